#include "framework/dialog/unread_dates.h"

#include <string>
#include <string_view>

#include "framework/numbers/missing_value.h"
#include "platform/text/text.h"

namespace kvad::dialog {
namespace {

// The text on one line, as a word quotes it: without the white space laid around it, and each
// run of blanks, tabs and line breaks inside it one blank.
std::string OneLine(std::string_view text) {
  std::string quoted;
  for (const char c : text::TrimWhiteSpace(text)) {
    const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
    if (!blank) {
      quoted += c;
    } else if (!quoted.empty() && quoted.back() != ' ') {
      quoted += ' ';
    }
  }
  return quoted;
}

std::string Lines(const std::vector<UnreadDate>& dates) {
  std::string word;
  for (const UnreadDate& date : dates) {
    const std::string field =
        "поле '" + date.field + "'" +
        (date.line > 0 ? " в строке " + std::to_string(date.line) : std::string());
    // A value left out is named as missing; a text is quoted as it reads, without the white
    // space an XML writer lays around it.
    if (numbers::MissingValue(date.text)) {
      word += "Не задано " + field;
    } else {
      word += "Не удалось прочитать " + field + ": \"" + OneLine(date.text) + "\"";
    }
    word += date.instead.empty() ? ".\r" : "; " + date.instead + ".\r";
  }
  return word;
}

}  // namespace

std::string UnreadDatesWord(const std::vector<UnreadDate>& dates) {
  if (dates.empty()) return "";
  return Lines(dates) + "Окно строки предложит сегодняшнюю дату; выберите нужную.";
}

std::string UnreadOrderDatesWord(const std::vector<UnreadDate>& dates) {
  if (dates.empty()) return "";
  return Lines(dates) + "Проверьте эти поля перед сохранением и отправкой документа.";
}

std::string FieldOf(const forms::Label& label) {
  std::string caption = text::Trim(label.Caption());
  if (!caption.empty() && caption.back() == ':') caption.pop_back();
  // A caption spaced out for its layout names its field with single blanks.
  return OneLine(caption);
}

}  // namespace kvad::dialog
