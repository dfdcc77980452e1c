#include "framework/grid/line_steps.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string>

#include "framework/numbers/decimal.h"
#include "framework/numbers/numbers.h"
#include "platform/text/text.h"

namespace kvad::grid {

int DeleteCurrentLine(forms::Grid& grid, int& line_count, const LineDeletion& deletion) {
  if (line_count <= 0) return 0;
  if (line_count == 1) {
    line_count = 0;
    if (deletion.clear_last) deletion.clear_last();
    return 1;
  }
  const int row = grid.Row();
  // Checked before anything changes, so the count never parts from the grid's rows.
  if (row < 1 || row > line_count) return 0;
  grid.RemoveItem(row);
  --line_count;
  grid.SetRows(line_count + 1);
  if (deletion.renumber) {
    for (int r = 1; r <= line_count; ++r) {
      grid.SetTextMatrix(r, deletion.number_col, std::to_string(r));
    }
  }
  return row;
}

int NextLineNumber(const forms::Grid& grid, int line_count, int number_col) {
  long long highest = 0;
  for (int r = 1; r <= line_count && r < grid.Rows(); ++r) {
    const std::optional<numbers::Decimal> n =
        numbers::ToLocaleDecimal(grid.TextMatrix(r, number_col));
    const std::optional<long long> whole = n ? n->WholeUnits() : std::nullopt;
    // A number past what a line number holds counts as the highest one.
    if (whole && *whole > highest) highest = std::min<long long>(*whole, INT_MAX - 1);
  }
  return static_cast<int>(highest + 1);
}

int CountCompleteLines(int line_count, const std::function<bool(int row)>& complete) {
  int complete_lines = 0;
  for (int r = 1; r <= line_count; ++r) {
    if (complete(r)) ++complete_lines;
  }
  return complete_lines;
}

int RowTakingTotalPastReach(int line_count, int decimals,
                            const std::function<std::optional<numbers::Decimal>(int row)>& value) {
  numbers::Decimal total;
  for (int r = 1; r <= line_count; ++r) {
    const std::optional<numbers::Decimal> v = value(r);
    if (!v) continue;
    total = total + *v;
    if (!numbers::WithinReach(total, decimals)) return r;
  }
  return 0;
}

LineTakingTotalPast LineTakingATotalPastReach(int line_count, int decimals,
                                              const std::vector<LineTotal>& totals) {
  LineTakingTotalPast first;
  for (const LineTotal& total : totals) {
    const int row = RowTakingTotalPastReach(line_count, decimals, total.value);
    if (row != 0 && (first.row == 0 || row < first.row)) first = {row, total.field};
  }
  return first;
}

namespace {

// The line of that row as NamingFirstIncompleteLine names it.
std::string LineNamed(const forms::Grid& grid, int line_count, int number_col, int row) {
  const std::string number = text::Trim(grid.TextMatrix(row, number_col));
  // No number (or the -1 a missing one reads as) names no line: its row does.
  if (number.empty() || number == "-1") return "Позиция в строке " + std::to_string(row);
  for (int r = 1; r <= line_count; ++r) {
    if (r != row && text::Trim(grid.TextMatrix(r, number_col)) == number) {
      return "Позиция номер " + number + " в строке " + std::to_string(row);
    }
  }
  return "Позиция номер " + number;
}

}  // namespace

std::string NamingFirstIncompleteLine(std::string text, const forms::Grid& grid, int line_count,
                                      int number_col,
                                      const std::function<std::string(int row)>& failed_field) {
  for (int r = 1; r <= line_count; ++r) {
    const std::string field = failed_field(r);
    if (!field.empty()) {
      return text + "\r" + LineNamed(grid, line_count, number_col, r) + ", поле '" + field + "'.";
    }
  }
  return text;
}

void KeepingCurrentCell(forms::Grid& grid, const std::function<void()>& step) {
  const int row = grid.Row();
  const int col = grid.Col();
  step();
  grid.SetRow(row);
  grid.SetCol(col);
}

}  // namespace kvad::grid
