#pragma once
// The current local date and time as a date picker takes them, and a picker's date and time
// as documents carry them.

#include <string>

#include "platform/forms/date_picker.h"

namespace kvad::numbers {

// Today's local date, with no time of day.
forms::DateTime PickerToday();
// The local date with the time of day.
forms::DateTime PickerNow();
// "yyyy-mm-dd" of a picker's date.
std::string PickerXmlDate(const forms::DateTime& date);
// The time of day as "hh:mm" on the 24-hour clock.
std::string FormatTime(const forms::DateTime& time);

}  // namespace kvad::numbers
