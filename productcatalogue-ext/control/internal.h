#pragma once
// Helpers shared by the files of the catalogue control.

namespace kvad::catalogue::internal {

// The start of the titles of the control's error boxes, followed by the routine and "()".
inline constexpr char kErrorTitlePrefix[] = "Ошибка в: ";

}  // namespace kvad::catalogue::internal
