#include "framework/numbers/picker_dates.h"

#include <chrono>
#include <cstdio>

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

std::string FormatTime(const forms::DateTime& time) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d:%02d", time.hour % 100, time.minute % 100);
  return buf;
}

}  // namespace kvad::numbers
