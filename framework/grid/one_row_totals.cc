/*
 * Sets up row 0 of a one-row totals grid, with its title and an emptied value cell.
 */
#include "framework/grid/one_row_totals.h"

namespace kvad::grid {

void TitleOneRowTotals(forms::Grid& grid, int title_col, const std::string& title, int value_col) {
  grid.SetRow(0);
  grid.SetCol(title_col);
  grid.SetText(title);
  grid.SetCellAlignment(forms::CellAlign::kCenterCenter);
  // The value cell is made current before its text, colours and alignment are set, since each
  // setter acts on the current cell.
  grid.SetCol(value_col);
  grid.SetText("");
  grid.SetCellBackColor(forms::kWhite);
  grid.SetCellForeColor(kOneRowValueColor);
  grid.SetCellAlignment(forms::CellAlign::kRightCenter);
}

}  // namespace kvad::grid
