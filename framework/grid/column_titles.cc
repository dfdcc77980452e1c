/*
 * Lays out header and totals rows by moving the grid's current cell and setting that cell's text,
 * alignment and boldness, so these functions leave the current cell where they last wrote; widths
 * and column alignments are set by column index instead.
 */
#include "framework/grid/column_titles.h"

namespace kvad::grid {

void SetTitle(forms::Grid& grid, int col, const std::string& title, bool bold) {
  grid.SetRow(0);
  grid.SetCol(col);
  grid.SetText(title);
  grid.SetCellAlignment(forms::CellAlign::kCenterCenter);
  // Bold is only ever switched on here: with bold false, a cell that is already bold stays bold.
  if (bold) grid.SetCellFontBold(true);
}

void SetTitles(forms::Grid& grid, int count, const std::function<std::string(int)>& title_of,
               bool bold) {
  grid.SetRow(0);
  for (int c = 0; c < count; ++c) SetTitle(grid, c, title_of(c), bold);
}

void AlignTotalsRight(forms::Grid& totals, int count, int current_col) {
  totals.SetRow(1);
  for (int c = 0; c < count; ++c) {
    totals.SetCol(c);
    totals.SetCellAlignment(forms::CellAlign::kRightCenter);
  }
  // Puts the current column back to the caller's; the row stays 1.
  totals.SetCol(current_col);
}

void SetWidths(forms::Grid& grid, int count, const std::function<int(int)>& width_of,
               const std::function<bool(int)>& centred_of) {
  for (int c = 0; c < count; ++c) {
    grid.SetColWidth(c, width_of(c));
    if (centred_of && centred_of(c)) grid.SetColAlignment(c, forms::CellAlign::kCenterCenter);
  }
}

}  // namespace kvad::grid
