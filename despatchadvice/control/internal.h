#pragma once
// Helpers shared by the files of the despatch-advice control.

#include <chrono>

#include "platform/forms/date_picker.h"

namespace kvad::despatch::internal {

// The bulk fills' error boxes have a shorter title than the control's other routines.
inline constexpr char kFillErrorTitlePrefix[] = "Ошибка в ";

// The date part of a picker's value.
inline std::chrono::year_month_day DateOf(const forms::DateTime& value) {
  return std::chrono::year{value.year} / value.month / value.day;
}

}  // namespace kvad::despatch::internal
