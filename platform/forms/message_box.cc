/*
 * Turns a message box's text and buttons into what a container shows: its lines, its answers in
 * button order, and the answer for Esc or closing the box.
 */
#include "platform/forms/message_box.h"

namespace kvad::forms {

std::vector<std::string> MessageLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      // CR LF counts as one break, so "a\r\nb" gives "a" and "b" with no empty line between.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  // The last line is always added, so an empty text gives one empty line and a trailing break
  // gives a trailing empty line.
  lines.push_back(line);
  return lines;
}

std::vector<MsgAnswer> AnswersOf(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::kOkCancel:
      return {MsgAnswer::kOk, MsgAnswer::kCancel};
    case MsgButtons::kYesNo:
      return {MsgAnswer::kYes, MsgAnswer::kNo};
    case MsgButtons::kOk:
      break;
  }
  return {MsgAnswer::kOk};
}

MsgAnswer EscapeAnswer(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::kOkCancel:
      return MsgAnswer::kCancel;
    case MsgButtons::kYesNo:
      return MsgAnswer::kNo;
    case MsgButtons::kOk:
      break;
  }
  return MsgAnswer::kOk;
}

}  // namespace kvad::forms
