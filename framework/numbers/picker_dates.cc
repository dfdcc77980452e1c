/*
 * Turns the local clock into values a date picker takes, and a picker's value into the text
 * documents carry. A picker's DateTime becomes a std::chrono calendar date through CalendarDate,
 * and FormatXmlDate writes that date. Date text is read back with its time of day dropped.
 */
#include "framework/numbers/picker_dates.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <stdexcept>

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

std::string PickerXmlDate(const forms::DateTime& date) { return FormatXmlDate(CalendarDate(date)); }

std::string PickerXmlDateOrEmpty(const forms::DatePicker& picker) {
  return picker.IsNull() ? "" : PickerXmlDate(*picker.Value());
}

std::chrono::year_month_day CalendarDate(const forms::DateTime& value) {
  return std::chrono::year{value.year} / std::chrono::month{static_cast<unsigned>(value.month)} /
         std::chrono::day{static_cast<unsigned>(value.day)};
}

std::chrono::year_month_day PickerDate(const forms::DatePicker& picker) {
  // A picker whose value is null still gives the date it displays, so an empty picker yields a
  // date rather than failing.
  return CalendarDate(picker.Value() ? *picker.Value() : picker.Displayed());
}

forms::DateTime ReadDate(const std::string& text) {
  std::optional<forms::DateTime> date = forms::ParseDateTime(text);
  // Text that ParseDateTime cannot read becomes the run-time error "Type mismatch". Any time of
  // day it parsed is dropped by DateTime::Date.
  if (!date) throw std::runtime_error("Type mismatch");
  return forms::DateTime::Date(date->year, date->month, date->day);
}

std::string FormatTime(const forms::DateTime& time) {
  char buf[8];
  // The "% 100" keeps each field to two digits, so "hh:mm" and its terminator fit the 8-byte
  // buffer. For example, 9:05 is written "09:05".
  std::snprintf(buf, sizeof buf, "%02d:%02d", time.hour % 100, time.minute % 100);
  return buf;
}

}  // namespace kvad::numbers
