/*
 * Converts between forms::DateTime and the user's short-date text through the locale module,
 * writing the CalendarDate of a value and rebuilding a DateTime from the year_month_day that is
 * read back.
 */
#include "framework/numbers/locale_dates.h"

#include "framework/numbers/picker_dates.h"
#include "platform/locale/locale.h"

namespace kvad::numbers {

std::string LocaleDateText(const forms::DateTime& value) {
  return locale::ShortDate(CalendarDate(value));
}

std::optional<forms::DateTime> ReadLocaleDate(const std::string& text) {
  const std::optional<std::chrono::year_month_day> date = locale::ReadShortDate(text);
  if (!date) return std::nullopt;
  // Month and day convert to unsigned first, since chrono gives only that conversion.
  return forms::DateTime::Date(static_cast<int>(date->year()),
                               static_cast<int>(static_cast<unsigned>(date->month())),
                               static_cast<int>(static_cast<unsigned>(date->day())));
}

}  // namespace kvad::numbers
