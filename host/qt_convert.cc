/*
 * Translates the widget model's values to Qt's and back: UTF-8 text and QString, CR LF and LF line
 * breaks, caret positions, twips, colours, alignments, fonts and key events. The two caret
 * functions walk the UTF-8 text one code point at a time with DecodeAt and ask QtUnitsAt how many
 * UTF-16 units each takes. Their multi_line flag must match the text conversion used for the
 * widget, ToQtLines or ToQt, because only in multi-line text does a CR before an LF count as zero
 * units. No function here keeps state between calls.
 */
#include "host/qt_convert.h"

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <cmath>

namespace kvad::host {
namespace {

// Decodes one UTF-8 character at text[i]; returns its length in bytes and its code point.
std::size_t DecodeAt(std::string_view text, std::size_t i, char32_t* cp) {
  auto c = static_cast<unsigned char>(text[i]);
  // The lead byte sets the count of continuation bytes: at least 0xF0 gives three, 0xE0 two, 0xC0
  // one, and anything lower is taken as a single byte.
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  // 0x3F >> extra keeps the lead byte's payload bits: 0x1F for two-byte, 0x0F for three-byte and
  // 0x07 for four-byte sequences. For "é" (C3 A9), value starts at 3 and becomes (3 << 6) | 0x29 =
  // 0xE9.
  char32_t value = extra == 0 ? c : c & (0x3F >> extra);
  std::size_t k = 1;
  // Stops at the end of the text, so a sequence cut short yields fewer bytes and the read never
  // passes text.size().
  for (; k <= static_cast<std::size_t>(extra) && i + k < text.size(); ++k) {
    value = (value << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
  }
  *cp = value;
  // k counts the lead byte plus each continuation byte read, so the caller advances exactly past
  // this character.
  return k;
}

// How many UTF-16 units the model character at text[i] takes in Qt; 0 for the CR of a CR LF
// in multi-line text (the pair shows as one LF).
int QtUnitsAt(std::string_view text, std::size_t i, char32_t cp, bool multi_line) {
  // ToQtLines turns CR LF into one LF, so the pair must count as one unit; the CR takes none and
  // its LF takes one. A lone CR still counts 1, since it becomes one LF.
  if (multi_line && cp == U'\r' && i + 1 < text.size() && text[i + 1] == '\n') return 0;
  // Code points above 0xFFFF take a surrogate pair in a QString.
  return cp > 0xFFFF ? 2 : 1;
}

}  // namespace

QString ToQt(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string FromQt(const QString& text) { return text.toUtf8().toStdString(); }

QString ToQtLines(std::string_view utf8) {
  QString text = ToQt(utf8);
  // CR LF must be replaced before lone CRs; in the other order every CR LF would turn into two
  // LFs.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QChar(u'\r'), QChar(u'\n'));
  return text;
}

std::string FromQtLines(const QString& text) {
  QString copy = text;
  // Every LF goes back as CR LF, so a lone CR or LF the model held returns as CR LF.
  copy.replace(QChar(u'\n'), QStringLiteral("\r\n"));
  return FromQt(copy);
}

int QtPosition(std::string_view text, int chars, bool multi_line) {
  int position = 0;
  std::size_t i = 0;
  // Stops at the end of the text, so a count beyond it gives the full Qt length and a count of 0
  // or less gives 0. For "a😀b" and chars = 2 the result is 1 + 2 = 3.
  for (int n = 0; n < chars && i < text.size(); ++n) {
    char32_t cp = 0;
    std::size_t length = DecodeAt(text, i, &cp);
    position += QtUnitsAt(text, i, cp, multi_line);
    i += length;
  }
  return position;
}

int ModelPosition(std::string_view text, int qt_position, bool multi_line) {
  int position = 0;
  int units = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t cp = 0;
    std::size_t length = DecodeAt(text, i, &cp);
    int width = QtUnitsAt(text, i, cp, multi_line);
    // Stops before the character that would pass qt_position, so a position inside a surrogate
    // pair maps to the character before it. A zero-width CR never stops the walk: in "a\r\nb"
    // (multi-line) Qt position 1 gives 2, after the CR.
    if (width > 0 && units + width > qt_position) break;
    units += width;
    ++position;
    i += length;
  }
  return position;
}

int Px(int twips) {
  // std::lround rounds halves away from zero, so negative twips round the same way as positive
  // ones.
  return static_cast<int>(std::lround(static_cast<double>(twips) / forms::kTwipsPerPixel));
}

QColor ToQColor(forms::Color color) {
  return QColor(forms::RedOf(color), forms::GreenOf(color), forms::BlueOf(color));
}

QPalette OwnPalette(const QWidget* widget) {
  // Starts from the palette the application gives the widget's class; the loop below then pins
  // each of its brushes.
  QPalette palette = QApplication::palette(widget);
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      // NoRole names no colour and is skipped.
      if (role == QPalette::NoRole) continue;
      const auto color_role = static_cast<QPalette::ColorRole>(role);
      // Setting a brush, even the same one, marks it as the widget's own.
      palette.setBrush(group, color_role, palette.brush(group, color_role));
    }
  }
  return palette;
}

Qt::Alignment ToQtAlignment(forms::TextAlign alignment) {
  // Vertical centring is applied for each alignment; kLeft, and any value outside the enum, falls
  // through to left.
  switch (alignment) {
    case forms::TextAlign::kRight:
      return Qt::AlignRight | Qt::AlignVCenter;
    case forms::TextAlign::kCenter:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case forms::TextAlign::kLeft:
      break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

bool LooksNumeric(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  bool digits = false;
  bool separator = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if ((c == '.' || c == ',') && !separator) {
      separator = true;
    } else if (c == ' ') {
      // A space ends the number; the loop below then allows only more spaces, so "1 2" is not
      // numeric.
      break;
    } else {
      return false;
    }
  }
  for (; i < text.size(); ++i) {
    if (text[i] != ' ') return false;
  }
  // At least one digit is needed: "", "-" and "." alone are not numbers, while " -1,5 " is.
  return digits;
}

Qt::Alignment ToQtAlignment(forms::CellAlign alignment, std::string_view text) {
  using forms::CellAlign;
  switch (alignment) {
    case CellAlign::kLeftTop:
      return Qt::AlignLeft | Qt::AlignTop;
    case CellAlign::kLeftCenter:
      return Qt::AlignLeft | Qt::AlignVCenter;
    case CellAlign::kLeftBottom:
      return Qt::AlignLeft | Qt::AlignBottom;
    case CellAlign::kCenterTop:
      return Qt::AlignHCenter | Qt::AlignTop;
    case CellAlign::kCenterCenter:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case CellAlign::kCenterBottom:
      return Qt::AlignHCenter | Qt::AlignBottom;
    case CellAlign::kRightTop:
      return Qt::AlignRight | Qt::AlignTop;
    case CellAlign::kRightCenter:
      return Qt::AlignRight | Qt::AlignVCenter;
    case CellAlign::kRightBottom:
      return Qt::AlignRight | Qt::AlignBottom;
    case CellAlign::kGeneral:
      break;
  }
  // kGeneral, and any value outside the enum, chooses by the text, always vertically centred.
  return (LooksNumeric(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

QFont ToQFont(const forms::Font& font, const QFont& base) {
  QFont out = base;
  QString family = ToQt(font.name);
  // An empty name or one not among the installed families, compared without regard to case, keeps
  // base's family.
  if (!family.isEmpty() && QFontDatabase::families().contains(family, Qt::CaseInsensitive)) {
    out.setFamily(family);
  }
  // A size of 0 or less keeps base's point size; bold and italic are always taken from the model.
  if (font.size > 0) out.setPointSizeF(font.size);
  out.setBold(font.bold);
  out.setItalic(font.italic);
  return out;
}

int ShiftOf(Qt::KeyboardModifiers modifiers) {
  int shift = 0;
  // Only Shift, Control and Alt are counted; the keypad and other modifiers are dropped.
  if (modifiers & Qt::ShiftModifier) shift |= forms::kShiftMask;
  if (modifiers & Qt::ControlModifier) shift |= forms::kCtrlMask;
  if (modifiers & Qt::AltModifier) shift |= forms::kAltMask;
  return shift;
}

ModelKey TranslateKey(const QKeyEvent& event) {
  ModelKey key;
  key.shift = ShiftOf(event.modifiers());
  const int qt_key = event.key();
  // The keypad modifier separates keypad keys from main-keyboard keys with the same Qt key.
  const bool keypad = (event.modifiers() & Qt::KeypadModifier) != 0;
  if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) {
    key.key_code = qt_key;  // the letters' key codes are their capitals, in both systems
  } else if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) {
    // Keypad digits are offset by their value: keypad 5 gives 96 + 5 = 101.
    key.key_code = keypad ? 96 + (qt_key - Qt::Key_0) : qt_key;
  } else if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24) {
    // Qt's F1 to F24 are consecutive, so each maps by its distance from F1.
    key.key_code = forms::kKeyF1 + (qt_key - Qt::Key_F1);
  } else {
    switch (qt_key) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        key.key_code = forms::kKeyReturn;
        break;
      case Qt::Key_Escape:
        key.key_code = forms::kKeyEscape;
        break;
      case Qt::Key_Tab:
        key.key_code = forms::kKeyTab;
        break;
      case Qt::Key_Backtab:
        key.key_code = forms::kKeyTab;
        // Backtab comes for Shift+Tab; the Shift bit is set whether or not the modifiers carried
        // it.
        key.shift |= forms::kShiftMask;
        break;
      case Qt::Key_Backspace:
        key.key_code = forms::kKeyBack;
        break;
      case Qt::Key_Space:
        key.key_code = forms::kKeySpace;
        break;
      case Qt::Key_Delete:
        // A keypad Delete that types text gets the same code as the keypad period below.
        key.key_code = keypad && !event.text().isEmpty() ? 110 : forms::kKeyDelete;
        break;
      case Qt::Key_Insert:
        key.key_code = 45;
        break;
      case Qt::Key_Left:
        key.key_code = forms::kKeyLeft;
        break;
      case Qt::Key_Right:
        key.key_code = forms::kKeyRight;
        break;
      case Qt::Key_Up:
        key.key_code = forms::kKeyUp;
        break;
      case Qt::Key_Down:
        key.key_code = forms::kKeyDown;
        break;
      case Qt::Key_Home:
        key.key_code = forms::kKeyHome;
        break;
      case Qt::Key_End:
        key.key_code = forms::kKeyEnd;
        break;
      case Qt::Key_PageUp:
        key.key_code = forms::kKeyPageUp;
        break;
      case Qt::Key_PageDown:
        key.key_code = forms::kKeyPageDown;
        break;
      case Qt::Key_Shift:
        key.key_code = forms::kKeyShift;
        break;
      case Qt::Key_Control:
        key.key_code = forms::kKeyControl;
        break;
      case Qt::Key_Alt:
        key.key_code = 18;
        break;
      case Qt::Key_Asterisk:
        // The main-keyboard asterisk has no key code.
        key.key_code = keypad ? 106 : 0;
        break;
      case Qt::Key_Plus:
        // The main-keyboard Plus shares its code with Equal.
        key.key_code = keypad ? 107 : 187;
        break;
      case Qt::Key_Minus:
        key.key_code = keypad ? 109 : 189;
        break;
      case Qt::Key_Period:
        key.key_code = keypad ? 110 : 190;
        break;
      case Qt::Key_Slash:
        key.key_code = keypad ? 111 : 191;
        break;
      case Qt::Key_Comma:
        key.key_code = 188;
        break;
      case Qt::Key_Semicolon:
        key.key_code = 186;
        break;
      case Qt::Key_Equal:
        key.key_code = 187;
        break;
      case Qt::Key_QuoteLeft:
        key.key_code = 192;
        break;
      case Qt::Key_BracketLeft:
        key.key_code = 219;
        break;
      case Qt::Key_Backslash:
        key.key_code = 220;
        break;
      case Qt::Key_BracketRight:
        key.key_code = 221;
        break;
      case Qt::Key_Apostrophe:
        key.key_code = 222;
        break;
      default:
        // Any other key keeps key_code 0, but may still type a character below.
        break;
    }
  }
  switch (key.key_code) {
    case forms::kKeyReturn:
    case forms::kKeyEscape:
    case forms::kKeyBack:
      // With Ctrl or Alt held these keys type nothing; returning here keeps event.text() from
      // setting ch.
      key.ch = (key.shift & (forms::kCtrlMask | forms::kAltMask)) == 0 ? key.key_code : 0;
      return key;
    // Tab never types a character, with or without modifiers.
    case forms::kKeyTab:
      return key;
    default:
      break;
  }
  const QString text = event.text();
  if (!text.isEmpty()) {
    char32_t cp = text.at(0).unicode();
    // A character outside the BMP arrives as a surrogate pair and is joined into one code point.
    if (text.size() > 1 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate()) {
      cp = QChar::surrogateToUcs4(text.at(0), text.at(1));
    }
    // Control characters come with Ctrl and a letter (Ctrl+C is 3), as the original gave them.
    if (cp != 127) key.ch = static_cast<int>(cp);
  }
  return key;
}

}  // namespace kvad::host
