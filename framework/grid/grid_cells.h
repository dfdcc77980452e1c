#pragma once
// Addressing and emptying the document grids.
//
// The controls address every cell of a grid as one element of its flat text array:
// index = row x Cols + column, row 0 being the header row. Index, row and column are 16-bit
// signed integers, so a grid can be addressed only as far as its index fits: the 24-column
// lines grid up to row 1364 in full.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/forms/basics.h"
#include "platform/forms/grid.h"

namespace kvad::grid {

// r x grid.Cols() + c as a 16-bit index (IndexGrdPozycje, IndexGrdSuma, IndexGrdStawki and their
// like are this function on their grid). Throws std::overflow_error("Overflow") when r, c or
// the index leaves the 16-bit signed range; callers show the description in their error box.
// The cell itself is not checked: the grid does that when the index is used.
std::int16_t IndexGrd(const forms::Grid& grid, int r, int c);
// The same with a 32-bit row and index (a control whose lines grid outgrows 16 bits): throws
// std::overflow_error("Overflow") when c leaves the 16-bit or the index the 32-bit signed range.
std::int32_t IndexGrd32(const forms::Grid& grid, std::int32_t r, int c);

// The tall-row toggle of a lines grid's description column: the current row becomes twice
// normal_height high, or normal_height again when it already is at least that tall.
void ToggleRowHeight(forms::Grid& grid, int normal_height);

// Every column, for the clear functions below.
inline constexpr int kAllCols = -1;

// Empties the lines grid for a new document: Rows = 2 (the header and one empty line row),
// current row 1, every cell of row 1 emptied; from first_white_col on each cell of row 1 is
// also made the current cell's column and given the back colour `color`, white unless the
// control shows an empty line otherwise (column 0 is the fixed column and keeps its colour), so
// the current column ends on the last one. Then reset_counters runs: the control sets its
// LineCount and CompleteLineCount to 0 there.
void ClearGrdPozycje(forms::Grid& grid, const std::function<void()>& reset_counters = {},
                     int first_white_col = 1, forms::Color color = forms::kWhite);

// Rows = 2, then the cells of row 1 in columns 0 to cols - 1 emptied (every column with
// kAllCols; a control whose last total column keeps its text passes the count it clears).
void ClearGrdStawki(forms::Grid& grid, int cols = kAllCols);
void ClearGrdSuma(forms::Grid& grid, int cols = kAllCols);
// A totals grid of one row, whose values stand in the title row beside their titles: Rows = 1
// and the value cell in value_col emptied.
void ClearOneRowTotals(forms::Grid& grid, int value_col);

// Adds the row of a new line after the lines (rows 1 to count) and returns it: count grows by
// one and the row's column 0 holds its number, the new count unless the control numbers its
// lines otherwise. An empty grid's blank row 1 is taken as it is.
int AppendNumberedRow(forms::Grid& grid, int& count);
int AppendNumberedRow(forms::Grid& grid, int& count, const std::string& number);

// Sets the back colour of the row's cells from column first_col to last_col: each becomes the
// current cell in turn, so the grid's current cell ends on (row, last_col).
void ShadeRow(forms::Grid& grid, int row, int first_col, int last_col, forms::Color color);

}  // namespace kvad::grid
