#include "framework/grid/column_titles.h"

namespace kvad::grid {

void SetTitles(forms::Grid& grid, int count, const std::function<std::string(int)>& title_of,
               bool bold) {
  grid.SetRow(0);
  for (int c = 0; c < count; ++c) {
    grid.SetCol(c);
    grid.SetText(title_of(c));
    grid.SetCellAlignment(forms::CellAlign::kCenterCenter);
    if (bold) grid.SetCellFontBold(true);
  }
}

void SetWidths(forms::Grid& grid, int count, const std::function<int(int)>& width_of,
               const std::function<bool(int)>& centred_of) {
  for (int c = 0; c < count; ++c) {
    grid.SetColWidth(c, width_of(c));
    if (centred_of && centred_of(c)) grid.SetColAlignment(c, forms::CellAlign::kCenterCenter);
  }
}

}  // namespace kvad::grid
