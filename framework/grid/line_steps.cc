#include "framework/grid/line_steps.h"

#include <algorithm>
#include <climits>
#include <map>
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

namespace {

// A total as the lines come, one at a time: whether it is past the reach now, and the row at
// which it last came past it.
struct RunningTotal {
  bool past = false;
  int row_past = 0;

  void Take(const numbers::Decimal& total, int decimals, int row) {
    const bool now_past = !numbers::WithinReach(total, decimals);
    if (now_past && !past) row_past = row;
    past = now_past;
  }
  // The row that carries the written total past the reach; 0 when it ends within it.
  int Row() const { return past ? row_past : 0; }
};

int RowTakingLineTotalPastReach(int line_count, int decimals, const LineTotal& total) {
  const auto written = [&total](const std::string& part, const numbers::Decimal& sum) {
    return total.written ? total.written(part, sum) : sum;
  };
  std::map<std::string, numbers::Decimal> sums;
  std::map<std::string, RunningTotal> parts;
  numbers::Decimal whole;
  RunningTotal running;
  for (int r = 1; r <= line_count; ++r) {
    const std::optional<numbers::Decimal> v = total.value(r);
    if (!v) continue;
    const std::string part = total.part ? total.part(r) : std::string();
    numbers::Decimal& sum = sums[part];
    const numbers::Decimal before = written(part, sum);
    sum = sum + *v;
    const numbers::Decimal after = written(part, sum);
    if (total.each_part) {
      parts[part].Take(after, decimals, r);
    } else {
      whole = whole + (after - before);
      running.Take(whole, decimals, r);
    }
  }
  if (!total.each_part) return running.Row();
  int first = 0;
  for (const auto& [part, part_total] : parts) {
    const int row = part_total.Row();
    if (row != 0 && (first == 0 || row < first)) first = row;
  }
  return first;
}

}  // namespace

int RowTakingTotalPastReach(int line_count, int decimals,
                            const std::function<std::optional<numbers::Decimal>(int row)>& value) {
  return RowTakingLineTotalPastReach(line_count, decimals, {.field = "", .value = value});
}

LineTakingTotalPast LineTakingATotalPastReach(int line_count, int decimals,
                                              const std::vector<LineTotal>& totals) {
  LineTakingTotalPast first;
  for (const LineTotal& total : totals) {
    const int row = RowTakingLineTotalPastReach(line_count, decimals, total);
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
