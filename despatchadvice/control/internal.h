#pragma once
// Helpers shared by the files of the despatch-advice control.

#include <chrono>

#include "framework/numbers/dates.h"
#include "platform/forms/date_picker.h"

namespace kvad::despatch::internal {

inline forms::DateTime PickerDate(const std::chrono::year_month_day& d) {
  return forms::DateTime::Date(static_cast<int>(d.year()), static_cast<int>(unsigned(d.month())),
                               static_cast<int>(unsigned(d.day())));
}

// Today's date as the date pickers take it.
inline forms::DateTime PickerToday() { return PickerDate(numbers::Today()); }

// The date part of a picker's value.
inline std::chrono::year_month_day DateOf(const forms::DateTime& value) {
  return std::chrono::year{value.year} / value.month / value.day;
}

}  // namespace kvad::despatch::internal
