#pragma once
// The header of a totals grid of one row, whose value stands in the title row beside its title
// (the catalogue controls' count of complete lines).

#include <string>

#include "platform/forms/grid.h"

namespace kvad::grid {

// The near-black the value is shown in.
inline constexpr forms::Color kOneRowValueColor = forms::Rgb(0, 0, 1);

// Row 0: the title in title_col, centred; the value cell in value_col emptied, white, in
// kOneRowValueColor and aligned right. The current cell ends on the value cell.
void TitleOneRowTotals(forms::Grid& grid, int title_col, const std::string& title, int value_col);

}  // namespace kvad::grid
