#pragma once
// The current local date and time as a date picker takes them.

#include <string>

#include "platform/forms/date_picker.h"

namespace kvad::numbers {

// Today's local date, with no time of day.
forms::DateTime PickerToday();
// The local date with the time of day.
forms::DateTime PickerNow();
// "yyyy-mm-dd" of a picker's date.
std::string PickerXmlDate(const forms::DateTime& date);

}  // namespace kvad::numbers
