#pragma once
// How scripts write the model's values: widget kinds, message-box icons, buttons and answers,
// key names, colours and truth values.

#include <optional>
#include <string>
#include <string_view>

#include "platform/forms/forms.h"

namespace kvad::scenario {

std::string Lower(std::string_view s);

// "TextBox", "Grid", ...
const char* KindName(forms::Kind kind);
// "Exclamation", "YesNo", "Cancel", ...
const char* IconName(forms::MsgIcon icon);
const char* ButtonsName(forms::MsgButtons buttons);
const char* AnswerName(forms::MsgAnswer answer);
// OK, Cancel, Yes, No, in any letter case.
std::optional<forms::MsgAnswer> ParseAnswer(std::string_view word);

struct KeyStroke {
  int code = 0;
  int shift = 0;
};
// Enter, Esc, Tab, F1..F12, arrows, letters, digits..., with Shift+, Ctrl+, Alt+ before them.
std::optional<KeyStroke> ParseKey(std::string_view word);

// "#RRGGBB".
std::string ColorText(forms::Color color);
std::string BoolText(bool value);

}  // namespace kvad::scenario
