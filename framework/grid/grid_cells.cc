/*
 * Computes the flat index of a grid cell with range checks, and empties, grows and shades rows
 * through the grid's current-cell setters. Clearing, shading and toggling act on the current row
 * or column, so several calls leave the current cell moved. AppendNumberedRow keeps the caller's
 * line count in step with Rows.
 */
#include "framework/grid/grid_cells.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace kvad::grid {
namespace {

// These are the bounds of a 16-bit signed value, -32768 to 32767.
constexpr int kMin16 = std::numeric_limits<std::int16_t>::min();
constexpr int kMax16 = std::numeric_limits<std::int16_t>::max();

bool Fits16(long long value) { return value >= kMin16 && value <= kMax16; }

// Rows = 2 and the first cols cells of row 1 emptied.
void ClearFirstRow(forms::Grid& grid, int cols) {
  grid.SetRows(2);
  // A negative cols (kAllCols) means every column, and a count above Cols() is clamped to Cols().
  int last = cols < 0 ? grid.Cols() : std::min(cols, grid.Cols());
  for (int c = 0; c < last; ++c) grid.SetTextMatrix(1, c, "");
}

}  // namespace

std::int16_t IndexGrd(const forms::Grid& grid, int r, int c) {
  // With Cols() = 24, r = 1365 and c = 7 give 32767, which fits, while c = 8 gives 32768 and
  // throws.
  if (!Fits16(r) || !Fits16(c)) throw std::overflow_error("Overflow");
  // The product is taken in long long, so it cannot overflow int before the range check.
  long long index = static_cast<long long>(r) * grid.Cols() + c;
  if (!Fits16(index)) throw std::overflow_error("Overflow");
  return static_cast<std::int16_t>(index);
}

std::int32_t IndexGrd32(const forms::Grid& grid, std::int32_t r, int c) {
  // r is already a 32-bit value, so only c needs the 16-bit check.
  if (!Fits16(c)) throw std::overflow_error("Overflow");
  long long index = static_cast<long long>(r) * grid.Cols() + c;
  if (index < std::numeric_limits<std::int32_t>::min() ||
      index > std::numeric_limits<std::int32_t>::max()) {
    throw std::overflow_error("Overflow");
  }
  return static_cast<std::int32_t>(index);
}

void ToggleRowHeight(forms::Grid& grid, int normal_height) {
  const int row = grid.Row();
  // With normal_height 15, a row of 20 becomes 30, a row of 30 becomes 15, and a row of 45 also
  // becomes 15.
  grid.SetRowHeight(row,
                    grid.RowHeight(row) < 2 * normal_height ? 2 * normal_height : normal_height);
}

void ClearGrdPozycje(forms::Grid& grid, const std::function<void()>& reset_counters,
                     int first_white_col, forms::Color color) {
  grid.SetRows(2);
  grid.SetRow(1);
  for (int c = 0; c < grid.Cols(); ++c) {
    grid.SetTextMatrix(1, c, "");
    if (c >= first_white_col) {
      // The colour applies to the current cell, so the column is made current first.
      grid.SetCol(c);
      grid.SetCellBackColor(color);
    }
  }
  // An empty reset_counters is skipped.
  if (reset_counters) reset_counters();
}

void ClearGrdStawki(forms::Grid& grid, int cols) { ClearFirstRow(grid, cols); }

void ClearGrdSuma(forms::Grid& grid, int cols) { ClearFirstRow(grid, cols); }

void ClearOneRowTotals(forms::Grid& grid, int value_col) {
  // Rows = 1 leaves only the title row, which also holds the value cell.
  grid.SetRows(1);
  grid.SetTextMatrix(0, value_col, "");
}

int AppendNumberedRow(forms::Grid& grid, int& count) {
  // The number is count + 1 taken before the call increments count, which is the new count.
  return AppendNumberedRow(grid, count, std::to_string(count + 1));
}

int AppendNumberedRow(forms::Grid& grid, int& count, const std::string& number) {
  // With count 0, the blank row 1 left by clearing is reused. With count 3, count becomes 4,
  // AddItem appends a row and Rows is set to 5.
  if (count != 0) {
    ++count;
    grid.AddItem(number);
    grid.SetRows(count + 1);
  } else {
    count = 1;
    grid.SetRows(2);
    grid.SetTextMatrix(1, 0, number);
  }
  return count;
}

void ShadeRow(forms::Grid& grid, int row, int first_col, int last_col, forms::Color color) {
  grid.SetRow(row);
  for (int c = first_col; c <= last_col; ++c) {
    grid.SetCol(c);
    grid.SetCellBackColor(color);
  }
}

}  // namespace kvad::grid
