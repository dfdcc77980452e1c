#pragma once
// The walks over a grid's table of columns that need no document: laying the grid out, its
// header row, a column's element and the columns a document requires.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/grid/column_layout.h"
#include "framework/numbers/numbers.h"
#include "platform/forms/grid.h"

namespace kvad::grid {

// One column per table entry up to the highest column number, one fixed row and fixed_cols
// fixed columns; each column takes its width and, where it names one, its alignment.
void LayOutColumns(forms::Grid& grid, std::span<const ColumnSpec> columns, int fixed_cols);

// Row 0: each column with a title takes it, centred, bold when asked. The current cell ends on
// the header row; the caller places it.
void SetColumnTitles(forms::Grid& grid, std::span<const ColumnSpec> columns, bool bold = false);

// The element of column `column` in the table; empty when the table has none for it.
std::string_view ElementOf(std::span<const ColumnSpec> columns, int column);

// A number text in a column's form: the user's separator and the column's decimals, or more
// when the column keeps a number's own decimals (a price); a text that is no number, and one
// whose number in that form passes the reach of a number, comes back as it is, without the white
// space around it (numbers::KeptAsGiven).
std::string ColumnNumber(const ColumnSpec& column, const std::string& value);
// The same for a number of `decimals` decimals outside a column table, written as `zero_decimals`
// asks when it has none.
std::string NumberCell(const std::string& value, int decimals,
                       numbers::ZeroDecimals zero_decimals = numbers::ZeroDecimals::kKeepSeparator);
// The same for a number that keeps its own decimals, `min_decimals` at least (a price); one left
// with none is written as `zero_decimals` asks.
std::string NumberCellKeepingDecimals(
    const std::string& value, int min_decimals,
    numbers::ZeroDecimals zero_decimals = numbers::ZeroDecimals::kKeepSeparator);
// True when the text is a number that `decimals` decimals carry past the reach of a number, so
// that NumberCell and ColumnNumber give it back as it came: such a text is none, yet a reader
// keeps it, so that it is shown, named and never lost.
bool PastReach(const std::string& value, int decimals);

// The columns a document requires, in the table's order.
std::vector<int> RequiredColumns(std::span<const ColumnSpec> columns);

}  // namespace kvad::grid
