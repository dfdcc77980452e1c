#pragma once
// A grid's header row and column widths laid out from functions of the column, beneath the
// walkers that lay a grid out from its column table.

#include <functional>
#include <string>

#include "platform/forms/grid.h"

namespace kvad::grid {

// The header cell of column col takes title, centred, bold when asked; the current cell ends
// there.
void SetTitle(forms::Grid& grid, int col, const std::string& title, bool bold);

// Row 0: columns 0 to count - 1 take title_of(column), centred, bold when asked. The current
// cell ends on (0, count - 1).
void SetTitles(forms::Grid& grid, int count, const std::function<std::string(int)>& title_of,
               bool bold = false);

// Row 1 of a totals grid: columns 0 to count - 1 aligned right, where their sums stand. The
// current cell ends on (1, current_col).
void AlignTotalsRight(forms::Grid& totals, int count, int current_col);

// Columns 0 to count - 1 take width_of(column) twips (0 hides one); those centred_of takes are
// centred. The grid's column count is the caller's.
void SetWidths(forms::Grid& grid, int count, const std::function<int(int)>& width_of,
               const std::function<bool(int)>& centred_of = {});

}  // namespace kvad::grid
