/*
 * Translates between the forms model's enumerations and the words scenario scripts read and print.
 * Enum values become fixed names, answer and key words are parsed without regard to letter case,
 * and colours and truth values become text. ParseKey strips any Shift+, Ctrl+ and Alt+ prefixes
 * before matching a key name, an F-key, a letter or a digit.
 */
#include "tests/support/scenario/names.h"

#include <cctype>
#include <cstdio>
#include <utility>

namespace kvad::scenario {

// The cast to unsigned char keeps bytes above 127, as in UTF-8 text, from reaching std::tolower as
// negative values, which is undefined behaviour.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Each enumerator has a case. The name after the switch covers a value outside the enumeration,
// such as one cast from a number.
const char* KindName(forms::Kind kind) {
  switch (kind) {
    case forms::Kind::kLabel:
      return "Label";
    case forms::Kind::kTextBox:
      return "TextBox";
    case forms::Kind::kComboBox:
      return "ComboBox";
    case forms::Kind::kCheckBox:
      return "CheckBox";
    case forms::Kind::kOptionButton:
      return "OptionButton";
    case forms::Kind::kFrame:
      return "Frame";
    case forms::Kind::kCommandButton:
      return "CommandButton";
    case forms::Kind::kImageButton:
      return "ImageButton";
    case forms::Kind::kCompositeButton:
      return "CompositeButton";
    case forms::Kind::kListBox:
      return "ListBox";
    case forms::Kind::kDatePicker:
      return "DatePicker";
    case forms::Kind::kUpDown:
      return "UpDown";
    case forms::Kind::kDriveList:
      return "DriveList";
    case forms::Kind::kFolderList:
      return "FolderList";
    case forms::Kind::kFileList:
      return "FileList";
    case forms::Kind::kTimer:
      return "Timer";
    case forms::Kind::kGrid:
      return "Grid";
  }
  return "Widget";
}

const char* IconName(forms::MsgIcon icon) {
  switch (icon) {
    case forms::MsgIcon::kNone:
      return "None";
    case forms::MsgIcon::kCritical:
      return "Critical";
    case forms::MsgIcon::kQuestion:
      return "Question";
    case forms::MsgIcon::kExclamation:
      return "Exclamation";
    case forms::MsgIcon::kInformation:
      return "Information";
  }
  return "?";
}

const char* ButtonsName(forms::MsgButtons buttons) {
  switch (buttons) {
    case forms::MsgButtons::kOk:
      return "OK";
    case forms::MsgButtons::kOkCancel:
      return "OKCancel";
    case forms::MsgButtons::kYesNo:
      return "YesNo";
  }
  return "?";
}

const char* AnswerName(forms::MsgAnswer answer) {
  switch (answer) {
    case forms::MsgAnswer::kOk:
      return "OK";
    case forms::MsgAnswer::kCancel:
      return "Cancel";
    case forms::MsgAnswer::kYes:
      return "Yes";
    case forms::MsgAnswer::kNo:
      return "No";
  }
  return "?";
}

// Case does not matter: "YES", "Yes" and "yes" give the same answer. Any other word gives no
// value, which the runner's checking turns into a script error.
std::optional<forms::MsgAnswer> ParseAnswer(std::string_view word) {
  std::string w = Lower(word);
  if (w == "ok") return forms::MsgAnswer::kOk;
  if (w == "cancel") return forms::MsgAnswer::kCancel;
  if (w == "yes") return forms::MsgAnswer::kYes;
  if (w == "no") return forms::MsgAnswer::kNo;
  return std::nullopt;
}

// The outer loop repeats until a pass strips no prefix, so modifiers may come in any order and may
// repeat. "Ctrl+Shift+F5" leaves "f5" with shift holding the Ctrl and Shift masks, and a repeated
// prefix ORs the same mask in again.
std::optional<KeyStroke> ParseKey(std::string_view word) {
  std::string w = Lower(word);
  KeyStroke key;
  for (bool more = true; more;) {
    more = false;
    for (auto [prefix, mask] :
         {std::pair{"shift+", forms::kShiftMask}, std::pair{"ctrl+", forms::kCtrlMask},
          std::pair{"alt+", forms::kAltMask}}) {
      if (w.starts_with(prefix)) {
        key.shift |= mask;
        w.erase(0, std::string_view(prefix).size());
        more = true;
      }
    }
  }
  // Several spellings map to one code, as "esc" and "escape" or "pgdn" and "pagedown".
  static const std::pair<const char*, int> kNames[] = {
      {"enter", forms::kKeyReturn},
      {"return", forms::kKeyReturn},
      {"esc", forms::kKeyEscape},
      {"escape", forms::kKeyEscape},
      {"tab", forms::kKeyTab},
      {"back", forms::kKeyBack},
      {"backspace", forms::kKeyBack},
      {"space", forms::kKeySpace},
      {"delete", forms::kKeyDelete},
      {"del", forms::kKeyDelete},
      {"insert", 45},
      {"ins", 45},
      {"up", forms::kKeyUp},
      {"down", forms::kKeyDown},
      {"left", forms::kKeyLeft},
      {"right", forms::kKeyRight},
      {"home", forms::kKeyHome},
      {"end", forms::kKeyEnd},
      {"pageup", forms::kKeyPageUp},
      {"pgup", forms::kKeyPageUp},
      {"pagedown", forms::kKeyPageDown},
      {"pgdn", forms::kKeyPageDown},
  };
  for (auto [name, code] : kNames) {
    if (w == name) {
      key.code = code;
      return key;
    }
  }
  // F-keys are "f" then one or two digits from 1 to 12. "f5" gives kKeyF1 + 4, while "f0", "f13"
  // and "f1x" give no key. A bare "f" has size 1 and is taken as the letter below.
  if (w.size() >= 2 && w.size() <= 3 && w[0] == 'f') {
    int n = 0;
    for (std::size_t i = 1; i < w.size(); ++i) {
      if (w[i] < '0' || w[i] > '9') return std::nullopt;
      n = n * 10 + (w[i] - '0');
    }
    if (n < 1 || n > 12) return std::nullopt;
    key.code = forms::kKeyF1 + n - 1;
    return key;
  }
  // A letter's code is its upper-case ASCII code, so "ctrl+c" gives 'C' with the Ctrl mask.
  if (w.size() == 1 && w[0] >= 'a' && w[0] <= 'z') {
    key.code = w[0] - 'a' + 'A';
    return key;
  }
  // A digit's code is its own character code: "5" gives '5'.
  if (w.size() == 1 && w[0] >= '0' && w[0] <= '9') {
    key.code = w[0];
    return key;
  }
  return std::nullopt;
}

// Two upper-case hex digits per component, so red 255, green 128, blue 0 gives "#FF8000". snprintf
// never writes past the 16 bytes of the buffer.
std::string ColorText(forms::Color color) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", forms::RedOf(color), forms::GreenOf(color),
                forms::BlueOf(color));
  return buf;
}

// The words expect compares against for truth values.
std::string BoolText(bool value) { return value ? "true" : "false"; }

}  // namespace kvad::scenario
