/*
 * Fills one grid row, or a row of strings kept apart from the grid, from a document line by
 * walking the column table in order. A spec with an empty element leaves its cell untouched, and
 * ReadPresentCells also reports whether every required column found a value.
 */
#include "framework/portal/row_cells.h"

#include <optional>

#include "framework/grid/column_walk.h"
#include "framework/numbers/numbers.h"

namespace kvad::portal {

void ReadRowCells(forms::Grid& grid, int row, const LineValues& values,
                  std::span<const grid::ColumnSpec> columns) {
  for (const grid::ColumnSpec& spec : columns) {
    if (!spec.element.empty()) grid.SetTextMatrix(row, spec.column, values.Cell(spec));
  }
}

bool ReadPresentCells(forms::Grid& grid, int row, const LineValues& values,
                      std::span<const grid::ColumnSpec> columns) {
  bool complete = true;
  for (const grid::ColumnSpec& spec : columns) {
    if (spec.element.empty()) continue;
    const std::optional<std::string> value =
        spec.code ? values.PresentCode(spec.element) : values.Present(spec.element);
    if (!value && spec.required) complete = false;
    // A missing value and a text column both write the value as it stands (blank when missing), so
    // only a present value in a number column is reformatted with the column's decimals.
    grid.SetTextMatrix(row, spec.column,
                       !value || spec.decimals == grid::kText ? value.value_or("")
                                                              : grid::ColumnNumber(spec, *value));
  }
  return complete;
}

void ReadRowCells(std::vector<std::string>& row, const LineValues& values,
                  std::span<const grid::ColumnSpec> columns) {
  for (const grid::ColumnSpec& spec : columns) {
    if (!spec.element.empty()) row.at(static_cast<size_t>(spec.column)) = values.Cell(spec);
  }
}

}  // namespace kvad::portal
