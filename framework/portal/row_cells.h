#pragma once
// The way a document reader walks a grid row over its column table: the reverse of
// RowElements.

#include <span>
#include <string>
#include <vector>

#include "framework/grid/column_layout.h"
#include "framework/portal/line_values.h"
#include "platform/forms/grid.h"

namespace kvad::portal {

// Each column of the table that is in the document takes its value in row `row` as the grid
// shows it (LineValues::Cell); a column without an element is left alone.
void ReadRowCells(forms::Grid& grid, int row, const LineValues& values,
                  std::span<const grid::ColumnSpec> columns);

// Each column of the table that is in the document takes its value in row `row` when the line
// has one (LineValues::Present: not missing, empty or "-1"), a number with the column's
// decimals in the user's format; a column without one is left blank. False when a required
// column is left blank: the line is incomplete.
bool ReadPresentCells(forms::Grid& grid, int row, const LineValues& values,
                      std::span<const grid::ColumnSpec> columns);

// The same into a row kept apart from the grid (a file read whole before the form changes):
// `row` holds a cell for every column of the table.
void ReadRowCells(std::vector<std::string>& row, const LineValues& values,
                  std::span<const grid::ColumnSpec> columns);

}  // namespace kvad::portal
