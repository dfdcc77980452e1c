#pragma once
// The current local date and time as a date picker takes them, and a picker's date and time
// as documents carry them.

#include <chrono>
#include <string>

#include "platform/forms/date_picker.h"

namespace kvad::numbers {

// Today's local date, with no time of day.
forms::DateTime PickerToday();
// The local date with the time of day.
forms::DateTime PickerNow();
// "yyyy-mm-dd" of a picker's date.
std::string PickerXmlDate(const forms::DateTime& date);
// "yyyy-mm-dd" of the date a picker holds; "" while it holds none.
std::string PickerXmlDateOrEmpty(const forms::DatePicker& picker);
// The calendar date of a date and time.
std::chrono::year_month_day CalendarDate(const forms::DateTime& value);
// The date a picker holds, or the date it shows while its value is null.
std::chrono::year_month_day PickerDate(const forms::DatePicker& picker);
// The text read as a date the way the date fields read it ("yyyy-mm-dd", "dd.mm.yyyy", ...),
// without its time of day; any other text is the run-time error "Type mismatch".
forms::DateTime ReadDate(const std::string& text);
// The time of day as "hh:mm" on the 24-hour clock.
std::string FormatTime(const forms::DateTime& time);

}  // namespace kvad::numbers
