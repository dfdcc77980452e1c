#pragma once
// The way an intake of another document (an order taken into the control) walks a grid row over
// the control's column table: each column filled as its `intake` says from the other
// document's line.

#include <span>
#include <string>
#include <vector>

#include "framework/grid/column_layout.h"
#include "framework/portal/line_values.h"
#include "platform/forms/grid.h"
#include "platform/xml/document.h"

namespace kvad::portal {

// The lines of an order taken in: the element children of its Order-Lines, in document order.
// A comment or a blank between two lines is no line. An order without Order-Lines is the
// run-time error of a missing object (kNoObject).
std::vector<xml::Node> OrderLines(const xml::Document& order);

// The value an intake gives column `column` of grid row `row` from the other document's line.
// A kAmount column reads as kNumber2; a kExpiry column reads blank: both are the control's own
// steps after the walk, as they need the row's other cells.
std::string IntakeCell(const LineValues& line, const grid::ColumnSpec& column, int row);

// Each column of the table takes its IntakeCell in row `row`, in the table's order.
void TakeRowCells(forms::Grid& grid, int row, const LineValues& line,
                  std::span<const grid::ColumnSpec> columns);

}  // namespace kvad::portal
