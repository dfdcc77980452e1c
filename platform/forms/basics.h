#pragma once
// Small shared types of the widget model: errors, colours, fonts, alignments, key codes.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace kvad::forms {

// A run-time error raised by a widget: an invalid property value, a cell outside the grid, the
// focus given to a widget that cannot take it, a date text the picker refuses. The controls
// catch it in their routines' error handlers like any other run-time error.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A colour as the controls write it: red in the low byte, then green, then blue (0x00BBGGRR).
using Color = std::uint32_t;

constexpr Color Rgb(int red, int green, int blue) {
  return static_cast<Color>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int RedOf(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }

inline constexpr Color kWhite = Rgb(255, 255, 255);
inline constexpr Color kBlack = Rgb(0, 0, 0);
inline constexpr Color kButtonFace = Rgb(212, 208, 200);
inline constexpr Color kHighlight = Rgb(10, 36, 106);

struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.25;  // points
  bool bold = false;
  bool italic = false;
  int charset = 0;  // the character set number the controls switch to the user's language
  bool operator==(const Font&) const = default;
};

// Alignment of the text in a text box or label.
enum class TextAlign { kLeft = 0, kRight = 1, kCenter = 2 };

// Alignment of a grid column or cell (the values the controls write).
enum class CellAlign {
  kLeftTop = 0,
  kLeftCenter = 1,
  kLeftBottom = 2,
  kCenterTop = 3,
  kCenterCenter = 4,
  kCenterBottom = 5,
  kRightTop = 6,
  kRightCenter = 7,
  kRightBottom = 8,
  kGeneral = 9,  // text left, numbers right
};

// Key codes of KeyDown/KeyUp, and the characters of KeyPress where they coincide.
inline constexpr int kKeyBack = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyShift = 16;
inline constexpr int kKeyControl = 17;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyPageUp = 33;
inline constexpr int kKeyPageDown = 34;
inline constexpr int kKeyEnd = 35;
inline constexpr int kKeyHome = 36;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeyDelete = 46;
inline constexpr int kKeyF1 = 112;

// Shift state of key and mouse events (a bit mask).
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

// Mouse buttons of MouseDown/MouseUp.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;

// Why a form is asked to close (QueryUnload).
inline constexpr int kUnloadByFrame = 0;  // the window's close box or Alt+F4
inline constexpr int kUnloadByCode = 1;

// Length in twips of one screen pixel at 96 dots per inch.
inline constexpr int kTwipsPerPixel = 15;

}  // namespace kvad::forms
