#include "framework/dialog/unread_dates.h"

#include "platform/text/text.h"

namespace kvad::dialog {

std::string UnreadDatesWord(const std::vector<UnreadDate>& dates) {
  if (dates.empty()) return "";
  std::string word;
  for (const UnreadDate& date : dates) {
    if (text::Trim(date.text).empty()) {
      word += "Не задано поле '" + date.field + "'.\r";
    } else {
      word += "Не удалось прочитать поле '" + date.field + "': \"" + date.text + "\".\r";
    }
  }
  return word + "Окно строки предложит сегодняшнюю дату; выберите нужную.";
}

}  // namespace kvad::dialog
