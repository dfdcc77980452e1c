#include "framework/numbers/picker_dates.h"

#include <chrono>

#include "framework/numbers/dates.h"
#include "platform/locale/locale.h"

namespace kvad::numbers {

forms::DateTime PickerToday() {
  const locale::LocalTime now = locale::LocalNow();
  return forms::DateTime::Date(now.year, now.month, now.day);
}

forms::DateTime PickerNow() {
  const locale::LocalTime now = locale::LocalNow();
  return {now.year, now.month, now.day, now.hour, now.minute, now.second};
}

std::string PickerXmlDate(const forms::DateTime& date) {
  return FormatXmlDate(std::chrono::year{date.year} /
                       std::chrono::month{static_cast<unsigned>(date.month)} /
                       std::chrono::day{static_cast<unsigned>(date.day)});
}

}  // namespace kvad::numbers
