#include "framework/dialog/unread_dates.h"

#include <string>

#include "framework/numbers/missing_value.h"
#include "platform/text/text.h"

namespace kvad::dialog {
namespace {

std::string Lines(const std::vector<UnreadDate>& dates) {
  std::string word;
  for (const UnreadDate& date : dates) {
    const std::string field =
        "поле '" + date.field + "'" +
        (date.line > 0 ? " в строке " + std::to_string(date.line) : std::string());
    // A value left out is named as missing; a text is quoted without the white space an XML
    // writer lays around it.
    if (numbers::MissingValue(date.text)) {
      word += "Не задано " + field;
    } else {
      word += "Не удалось прочитать " + field + ": \"" +
              std::string(text::TrimWhiteSpace(date.text)) + "\"";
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
  std::string field;
  for (const char c : text::Trim(caption)) {
    if (c != ' ' || field.empty() || field.back() != ' ') field += c;
  }
  return field;
}

}  // namespace kvad::dialog
