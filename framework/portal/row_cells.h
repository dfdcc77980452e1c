#pragma once
// The way a document reader walks a grid row over its column table: the reverse of
// RowElements.

#include <span>

#include "framework/grid/column_layout.h"
#include "framework/portal/line_values.h"
#include "platform/forms/grid.h"

namespace kvad::portal {

// Each column of the table that is in the document takes its value in row `row` as the grid
// shows it (LineValues::Cell); a column without an element is left alone.
void ReadRowCells(forms::Grid& grid, int row, const LineValues& values,
                  std::span<const grid::ColumnSpec> columns);

}  // namespace kvad::portal
