#pragma once
// A message box as the controls ask for it. The container shows it and returns the answer.

#include <string>
#include <string_view>
#include <vector>

namespace kvad::forms {

enum class MsgIcon { kNone, kCritical, kQuestion, kExclamation, kInformation };
enum class MsgButtons { kOk, kOkCancel, kYesNo };
enum class MsgAnswer { kOk, kCancel, kYes, kNo };

struct MessageBox {
  std::string text;  // a CR (or CR LF, or LF) breaks the line
  std::string title;
  MsgIcon icon = MsgIcon::kNone;
  MsgButtons buttons = MsgButtons::kOk;
};

// The text split at its line breaks: CR LF, CR or LF.
std::vector<std::string> MessageLines(std::string_view text);

// The answers a box offers, in the order of its buttons; the first is the default.
std::vector<MsgAnswer> AnswersOf(MsgButtons buttons);

// The answer when the user closes the box by its frame or Esc: Cancel or No where offered,
// else OK.
MsgAnswer EscapeAnswer(MsgButtons buttons);

}  // namespace kvad::forms
