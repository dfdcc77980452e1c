/*
 * Lays a grid out from a table of ColumnSpec entries, writes its header row, and looks up a
 * column's element and the required columns. It also turns number texts into cell texts.
 * NumberCell and NumberCellKeepingDecimals normalise the text first, then pass it through
 * CellText, which falls back to the text as given when the normalised form does not read as a
 * decimal within reach.
 */
#include "framework/grid/column_walk.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "framework/grid/column_titles.h"
#include "framework/numbers/decimal.h"
#include "framework/numbers/numbers.h"

namespace kvad::grid {

void LayOutColumns(forms::Grid& grid, std::span<const ColumnSpec> columns, int fixed_cols) {
  int count = 0;
  // The count is one past the highest column number: columns 0 and 3 give 4 columns, and an empty
  // table gives 0.
  for (const ColumnSpec& spec : columns) count = std::max(count, spec.column + 1);
  grid.SetCols(count);
  grid.SetFixedRows(1);
  grid.SetFixedCols(fixed_cols);
  // Entries are applied in table order, so a column listed twice takes the later entry's width. A
  // column whose entry names no alignment keeps whatever alignment the grid already had.
  for (const ColumnSpec& spec : columns) {
    grid.SetColWidth(spec.column, spec.width);
    if (spec.alignment) grid.SetColAlignment(spec.column, *spec.alignment);
  }
}

void SetColumnTitles(forms::Grid& grid, std::span<const ColumnSpec> columns, bool bold) {
  // Row 0 is made current before any title is written and stays current afterwards.
  grid.SetRow(0);
  for (const ColumnSpec& spec : columns) {
    if (spec.title != nullptr) SetTitle(grid, spec.column, spec.title, bold);
  }
}

std::string_view ElementOf(std::span<const ColumnSpec> columns, int column) {
  for (const ColumnSpec& spec : columns) {
    // The first entry with that column number wins when the table repeats one.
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

// A cell's text for a number read as `given`: `shown` in the user's form, unless that is past the
// reach of a number or no number at all ("12,500.5" with both separators), which stays as it
// came (numbers::KeptAsGiven): with its separators changed it would be a text nobody wrote.
std::string CellText(std::string shown, const std::string& given, int decimals) {
  // The check runs on the normalised text, but the fallback uses the text as given, so nothing
  // normalised reaches the cell once the check fails.
  if (!numbers::ToLocaleDecimal(shown, numbers::Reach::kComputed)) {
    return numbers::KeptAsGiven(given);
  }
  return numbers::ShownWithinReach(std::move(shown), given, decimals);
}

}  // namespace

std::string ColumnNumber(const ColumnSpec& column, const std::string& value) {
  // With keeps_own_decimals, column.decimals is only a minimum; otherwise it is the exact count of
  // decimals shown.
  return column.keeps_own_decimals ? NumberCellKeepingDecimals(value, column.decimals)
                                   : NumberCell(value, column.decimals);
}

std::string NumberCellKeepingDecimals(const std::string& value, int min_decimals,
                                      numbers::ZeroDecimals zero_decimals) {
  // The kept decimals are capped at numbers::kMostKeptDecimals, while min_decimals is what
  // CellText passes on as the decimals to show.
  return CellText(numbers::NormalizedKeepingDecimals(value, min_decimals,
                                                     numbers::kMostKeptDecimals, zero_decimals),
                  value, min_decimals);
}

std::string NumberCell(const std::string& value, int decimals,
                       numbers::ZeroDecimals zero_decimals) {
  return CellText(numbers::NormalizedNumber(value, decimals, zero_decimals), value, decimals);
}

bool PastReach(const std::string& value, int decimals) {
  // The text is judged in NumberCell's fixed-decimals form, whatever the column's
  // keeps_own_decimals.
  return numbers::ShownPastReach(numbers::NormalizedNumber(value, decimals), decimals);
}

}  // namespace kvad::grid
