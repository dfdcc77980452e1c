#include "framework/portal/row_cells.h"

namespace kvad::portal {

void ReadRowCells(forms::Grid& grid, int row, const LineValues& values,
                  std::span<const grid::ColumnSpec> columns) {
  for (const grid::ColumnSpec& spec : columns) {
    if (!spec.element.empty()) grid.SetTextMatrix(row, spec.column, values.Cell(spec));
  }
}

void ReadRowCells(std::vector<std::string>& row, const LineValues& values,
                  std::span<const grid::ColumnSpec> columns) {
  for (const grid::ColumnSpec& spec : columns) {
    if (!spec.element.empty()) row.at(static_cast<size_t>(spec.column)) = values.Cell(spec);
  }
}

}  // namespace kvad::portal
