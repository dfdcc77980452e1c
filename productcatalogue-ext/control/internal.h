#pragma once
// Helpers shared by the files of the catalogue control.

#include <string>

#include "platform/forms/forms.h"

namespace kvad::catalogue::internal {

// The start of the titles of the control's error boxes, followed by the routine and "()".
inline constexpr char kErrorTitlePrefix[] = "Ошибка в: ";

// Today's date as the date pickers take it.
forms::DateTime Today();
// "yyyy-mm-dd" of a picker's date.
std::string XmlDate(const forms::DateTime& date);

}  // namespace kvad::catalogue::internal
