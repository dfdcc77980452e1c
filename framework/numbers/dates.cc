/*
 * Turns the local clock into a calendar date and writes dates as texts. Today builds a
 * year_month_day from LocalNow's fields, and the two formatters write one as "yyyy-mm-dd" or as
 * "ddmmyy".
 */
#include "framework/numbers/dates.h"

#include <cstdio>

#include "platform/locale/locale.h"

namespace kvad::numbers {

std::chrono::year_month_day Today() {
  kvad::locale::LocalTime now = kvad::locale::LocalNow();
  return std::chrono::year_month_day{std::chrono::year{now.year},
                                     std::chrono::month{static_cast<unsigned>(now.month)},
                                     std::chrono::day{static_cast<unsigned>(now.day)}};
}

std::string FormatXmlDate(const std::chrono::year_month_day& date) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return buf;
}

std::string FormatCDNDate(const std::chrono::year_month_day& date, debuglog::DebugLog* log) {
  char buf[32];
  // Only the last two digits of the year are kept: 2024-03-15 gives "150324".
  std::snprintf(buf, sizeof buf, "%02u%02u%02d", static_cast<unsigned>(date.day()),
                static_cast<unsigned>(date.month()), static_cast<int>(date.year()) % 100);
  std::string result = buf;
  if (log != nullptr) log->WriteLogLine("FormatCDNDate: " + result, debuglog::kLevelTrace);
  return result;
}

}  // namespace kvad::numbers
