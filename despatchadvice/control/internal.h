#pragma once
// Helpers shared by the files of the despatch-advice control.

namespace kvad::despatch::internal {

// The bulk fills' error boxes have a shorter title than the control's other routines.
inline constexpr char kFillErrorTitlePrefix[] = "Ошибка в ";

}  // namespace kvad::despatch::internal
