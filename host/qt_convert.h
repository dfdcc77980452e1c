#pragma once
// Conversions between the widget model and Qt: texts (UTF-8 <-> QString), caret positions
// (characters <-> UTF-16 units), twips, colours, alignments, fonts and keys.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <Qt>
#include <string>
#include <string_view>

#include "platform/forms/basics.h"

class QKeyEvent;
class QWidget;

namespace kvad::host {

QString ToQt(std::string_view utf8);
std::string FromQt(const QString& text);

// Multi-line text: the model breaks lines with CR LF (a lone CR or LF also breaks), Qt with LF.
QString ToQtLines(std::string_view utf8);
std::string FromQtLines(const QString& text);

// A caret position counted in the model's characters of text, as a position in the QString
// that shows text (ToQt, or ToQtLines when multi_line), and back.
int QtPosition(std::string_view text, int chars, bool multi_line);
int ModelPosition(std::string_view text, int qt_position, bool multi_line);

// Twips to pixels at 96 dots per inch, rounded.
int Px(int twips);

QColor ToQColor(forms::Color color);
// The application's palette for widget with every colour of it set, so that the widget takes
// none from its parent. A model widget has colours of its own (BackColor, ForeColor), which a
// frame's or a form's colours never change; Qt, though, hands a parent's palette down to the
// children that do not set their own, so a frame's white caption colour would otherwise turn
// the text of the boxes inside it white on white.
QPalette OwnPalette(const QWidget* widget);

Qt::Alignment ToQtAlignment(forms::TextAlign alignment);
// A grid cell's alignment; kGeneral puts numbers right and other texts left.
Qt::Alignment ToQtAlignment(forms::CellAlign alignment, std::string_view text);
// Whether the text reads as a number (sign, digits, one "." or ",").
bool LooksNumeric(std::string_view text);

// The model's font on top of base: the family only when it is installed (the original
// families seldom are), the size, bold and italic.
QFont ToQFont(const forms::Font& font, const QFont& base);

// Shift state of a key or mouse event, as the model counts it (kShiftMask, kCtrlMask,
// kAltMask).
int ShiftOf(Qt::KeyboardModifiers modifiers);

// A key as the model takes it: the key code of KeyDown (0 when the key has none), the shift
// state, and the character it types (0 for none; 13 Enter, 8 Backspace, 27 Esc).
struct ModelKey {
  int key_code = 0;
  int shift = 0;
  int ch = 0;
};
ModelKey TranslateKey(const QKeyEvent& event);

}  // namespace kvad::host
