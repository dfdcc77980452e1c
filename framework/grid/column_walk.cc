#include "framework/grid/column_walk.h"

#include <algorithm>
#include <optional>

#include "framework/grid/column_titles.h"
#include "framework/numbers/decimal.h"
#include "framework/numbers/numbers.h"

namespace kvad::grid {

void LayOutColumns(forms::Grid& grid, std::span<const ColumnSpec> columns, int fixed_cols) {
  int count = 0;
  for (const ColumnSpec& spec : columns) count = std::max(count, spec.column + 1);
  grid.SetCols(count);
  grid.SetFixedRows(1);
  grid.SetFixedCols(fixed_cols);
  for (const ColumnSpec& spec : columns) {
    grid.SetColWidth(spec.column, spec.width);
    if (spec.alignment) grid.SetColAlignment(spec.column, *spec.alignment);
  }
}

void SetColumnTitles(forms::Grid& grid, std::span<const ColumnSpec> columns, bool bold) {
  grid.SetRow(0);
  for (const ColumnSpec& spec : columns) {
    if (spec.title != nullptr) SetTitle(grid, spec.column, spec.title, bold);
  }
}

std::string_view ElementOf(std::span<const ColumnSpec> columns, int column) {
  for (const ColumnSpec& spec : columns) {
    if (spec.column == column) return spec.element;
  }
  return {};
}

std::vector<int> RequiredColumns(std::span<const ColumnSpec> columns) {
  std::vector<int> required;
  for (const ColumnSpec& spec : columns) {
    if (spec.required) required.push_back(spec.column);
  }
  return required;
}

namespace {

// `shown`, a number read into the user's form with `decimals`, unless that form carries it past
// the reach of a number (38 nines and ".9996" with 3 decimals, 1e38): then it is none, and the
// text is shown as it came, never as a number made from it.
bool ShownPastReach(const std::string& shown, int decimals) {
  const std::optional<numbers::Decimal> number =
      numbers::ToLocaleDecimal(shown, numbers::Reach::kComputed);
  return number && !numbers::WithinReach(*number, decimals);
}

// A text that is no number ("12,500.5" with both separators) is shown as it came too: with its
// separators changed it would be a text nobody wrote.
std::string ShownWithinReach(std::string shown, const std::string& given, int decimals) {
  if (!numbers::ToLocaleDecimal(shown, numbers::Reach::kComputed)) return given;
  return ShownPastReach(shown, decimals) ? given : shown;
}

}  // namespace

std::string ColumnNumber(const ColumnSpec& column, const std::string& value) {
  return column.keeps_own_decimals ? NumberCellKeepingDecimals(value, column.decimals)
                                   : NumberCell(value, column.decimals);
}

std::string NumberCellKeepingDecimals(const std::string& value, int min_decimals) {
  return ShownWithinReach(numbers::NormalizedKeepingDecimals(value, min_decimals), value,
                          min_decimals);
}

std::string NumberCell(const std::string& value, int decimals,
                       numbers::ZeroDecimals zero_decimals) {
  return ShownWithinReach(numbers::NormalizedNumber(value, decimals, zero_decimals), value,
                          decimals);
}

bool PastReach(const std::string& value, int decimals) {
  return ShownPastReach(numbers::NormalizedNumber(value, decimals), decimals);
}

}  // namespace kvad::grid
