#pragma once
// What leaving a box of a dialog does to its text beyond dropping the white space around a value
// (forms::Holds): a number takes the user's number form, so the dialog's own check and the line it
// writes see the tidied text.

#include <string>

#include "framework/numbers/numbers.h"

namespace kvad::forms {
class TextBox;
}  // namespace kvad::forms

namespace kvad::dialog {

struct BoxTidy {
  enum class Kind {
    kNone,           // the text stays as typed
    kNumber,         // numbers::NormalizeNumber: text that is no number stays as typed
    kTrimmedNumber,  // trimmed first, so text that is no number stays trimmed
  };
  Kind kind = Kind::kNone;
  int decimals = 0;
  numbers::ZeroDecimals zero_decimals = numbers::ZeroDecimals::kKeepSeparator;
  // A number keeps the decimals it has beyond `decimals`, which is then the fewest it is shown
  // with (numbers::NormalizedKeepingDecimals): a price of 12.345 is not rounded to 12,35.
  bool keep_own_decimals = false;

  // A number box: the dialogs align it to the right.
  bool IsNumber() const { return kind == Kind::kNumber || kind == Kind::kTrimmedNumber; }
};

inline constexpr BoxTidy kKeepText{};
constexpr BoxTidy NumberTidy(
    int decimals, numbers::ZeroDecimals zero_decimals = numbers::ZeroDecimals::kKeepSeparator) {
  return {BoxTidy::Kind::kNumber, decimals, zero_decimals};
}
constexpr BoxTidy TrimmedNumberTidy(int decimals) {
  return {BoxTidy::Kind::kTrimmedNumber, decimals};
}
// The number tidies for a value that keeps its own decimals, at least min_decimals; one left with
// none is written as zero_decimals asks.
constexpr BoxTidy KeptNumberTidy(
    int min_decimals, numbers::ZeroDecimals zero_decimals = numbers::ZeroDecimals::kKeepSeparator) {
  return {BoxTidy::Kind::kNumber, min_decimals, zero_decimals, true};
}
constexpr BoxTidy TrimmedKeptNumberTidy(int min_decimals) {
  return {BoxTidy::Kind::kTrimmedNumber, min_decimals, numbers::ZeroDecimals::kKeepSeparator, true};
}

// The text as the tidy leaves it. Throws numbers::NumberError for decimals below 0 or above 255.
std::string TidiedText(std::string text, const BoxTidy& tidy);

// Tidies the box's text now (a check before accepting the dialog does it too); kKeepText leaves
// the box untouched. The caret stays after the same characters, whatever the tidy removed.
void TidyBox(forms::TextBox& box, const BoxTidy& tidy);

// Tidies the box's text each time the user leaves it. kKeepText connects nothing.
void TidyOnLeave(forms::TextBox& box, const BoxTidy& tidy);

}  // namespace kvad::dialog
