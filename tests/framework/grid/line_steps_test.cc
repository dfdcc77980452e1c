#include "framework/grid/line_steps.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/grid/grid_cells.h"
#include "platform/locale/locale.h"

namespace kvad::grid {
namespace {

using ::testing::ElementsAreArray;

constexpr int kNumber = 0;
constexpr int kName = 1;

// Rows 1 to numbers.size() of grid become the lines numbered so and named "L<number>".
void FillLines(forms::Grid& grid, const std::vector<std::string>& numbers) {
  grid.SetCols(3);
  grid.SetRows(static_cast<int>(numbers.size()) + 1);
  for (int r = 1; r <= static_cast<int>(numbers.size()); ++r) {
    grid.SetTextMatrix(r, kNumber, numbers[static_cast<std::size_t>(r - 1)]);
    grid.SetTextMatrix(r, kName, "L" + numbers[static_cast<std::size_t>(r - 1)]);
  }
}

std::vector<std::string> Column(const forms::Grid& grid, int col) {
  std::vector<std::string> cells;
  for (int r = 1; r < grid.Rows(); ++r) cells.push_back(grid.TextMatrix(r, col));
  return cells;
}

TEST(DeleteCurrentLineTest, RemovesTheCurrentLineRenumberingOrKeepingNumbers) {
  struct Case {
    std::vector<std::string> numbers;
    int line_count;
    int current_row;
    bool renumber;
    int deleted;  // the row returned
    std::vector<std::string> numbers_after;
    std::vector<std::string> names_after;
    bool cleared;
  };
  const Case cases[] = {
      {{"1", "2", "3"}, 3, 2, true, 2, {"1", "2"}, {"L1", "L3"}, false},
      {{"1", "2", "3"}, 3, 2, false, 2, {"1", "3"}, {"L1", "L3"}, false},
      {{"1", "2", "3"}, 3, 3, true, 3, {"1", "2"}, {"L1", "L2"}, false},
      {{"1", "2", "3"}, 3, 1, false, 1, {"2", "3"}, {"L2", "L3"}, false},
      // The header row is no line: nothing changes.
      {{"1", "2", "3"}, 3, 0, true, 0, {"1", "2", "3"}, {"L1", "L2", "L3"}, false},
      // The last line is not removed but cleared, wherever the current row stands.
      {{"7"}, 1, 1, true, 1, {"7"}, {"L7"}, true},
      {{"7"}, 1, 0, false, 1, {"7"}, {"L7"}, true},
      // No lines: nothing to delete.
      {{""}, 0, 1, true, 0, {""}, {"L"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.line_count) + " lines, row " + std::to_string(c.current_row) +
                 (c.renumber ? ", renumbered" : ", numbers kept"));
    forms::Grid grid;
    FillLines(grid, c.numbers);
    grid.SetRow(c.current_row);
    int line_count = c.line_count;
    bool cleared = false;
    const int deleted = DeleteCurrentLine(
        grid, line_count,
        {.number_col = kNumber, .renumber = c.renumber, .clear_last = [&cleared, &line_count] {
           EXPECT_EQ(line_count, 0) << "the count is 0 before the clearing";
           cleared = true;
         }});
    EXPECT_EQ(deleted, c.deleted);
    EXPECT_EQ(cleared, c.cleared);
    const int count_after = c.cleared ? 0 : static_cast<int>(c.numbers_after.size());
    EXPECT_EQ(line_count, c.line_count == 0 ? 0 : count_after);
    EXPECT_EQ(grid.Rows(), static_cast<int>(c.numbers_after.size()) + 1);
    EXPECT_THAT(Column(grid, kNumber), ElementsAreArray(c.numbers_after));
    EXPECT_THAT(Column(grid, kName), ElementsAreArray(c.names_after));
  }
}

TEST(NextLineNumberTest, IsOneAboveTheHighestNumberInUse) {
  locale::Override({",", "%d.%m.%Y", "%H:%M:%S"});
  struct Case {
    std::vector<std::string> numbers;
    int line_count;
    int next;
  };
  const Case cases[] = {
      {{"1", "2", "3"}, 3, 4},
      {{"1", "3"}, 2, 4},  // line 2 deleted, numbers kept: the count would repeat 3
      {{"5", "2"}, 2, 6},
      {{"1", "x", ""}, 3, 2},  // a cell that is no number counts as none
      {{""}, 0, 1},
      {{"1", "9"}, 1, 2},  // only the lines count, not a row beyond them
      {{"1"}, 4, 2},       // a count beyond the grid's rows reads the rows there are
      {{"1", "2,9999999999999999"}, 2, 3},  // every digit counts: it is 2 and a part
  };
  for (const Case& c : cases) {
    forms::Grid grid;
    FillLines(grid, c.numbers);
    EXPECT_EQ(NextLineNumber(grid, c.line_count, kNumber), c.next)
        << testing::PrintToString(c.numbers) << " " << c.line_count;
  }
  locale::ClearOverride();
}

TEST(CountCompleteLinesTest, CountsTheLinesTheCheckTakesAmongTheLines) {
  std::vector<int> asked;
  const int complete = CountCompleteLines(4, [&asked](int row) {
    asked.push_back(row);
    return row != 2;
  });
  EXPECT_EQ(complete, 3);
  EXPECT_THAT(asked, ElementsAreArray({1, 2, 3, 4}));
  EXPECT_EQ(CountCompleteLines(0, [](int) { return true; }), 0);
}

// Of several totals, the line that first takes one past the reach is named with that total's
// field; where one line takes several past, the first listed.
TEST(LineTakingATotalPastReachTest, NamesTheEarliestLineAndItsTotal) {
  using numbers::Decimal;
  const Decimal big = *Decimal::FromText("6" + std::string(37, '0'));
  const Decimal one = *Decimal::FromText("1");
  const Decimal less = Decimal() - big;
  // What each line adds to a total, row by row; 0 adds nothing.
  auto total = [](std::string field, std::vector<Decimal> values) {
    return LineTotal{std::move(field), [values](int row) -> std::optional<Decimal> {
                       if (static_cast<std::size_t>(row) > values.size()) return std::nullopt;
                       const Decimal& v = values[static_cast<std::size_t>(row - 1)];
                       if (v == Decimal()) return std::nullopt;
                       return v;
                     }};
  };
  struct Case {
    const char* name;
    std::vector<LineTotal> totals;
    int row;
    const char* field;
  };
  const Case cases[] = {
      {"within", {total("Net", {big, one, Decimal()}), total("Gross", {one, big, one})}, 0, ""},
      {"the later total first",
       {total("Net", {one, big, big}), total("Gross", {big, big, one})},
       2,
       "Gross"},
      {"the same line", {total("Net", {big, big, one}), total("Gross", {big, big, one})}, 2, "Net"},
      // Only the total written is judged: a negative line may bring it back within the reach.
      {"past partway, within at the end", {total("Net", {big, big, less})}, 0, ""},
      {"past at the end, by the line that last took it past",
       {total("Net", {big, big, less, big})},
       4,
       "Net"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const LineTakingTotalPast past = LineTakingATotalPastReach(4, 2, k.totals);
    EXPECT_EQ(past.row, k.row);
    EXPECT_EQ(past.field, k.field);
  }
}

// Lines summed apart by their part (a rate), each part's sum written as the document writes it:
// every part's written sum judged alone, or their written sums added up into one total.
TEST(LineTakingATotalPastReachTest, JudgesThePartsAsWritten) {
  using numbers::Decimal;
  const Decimal big = *Decimal::FromText("6" + std::string(37, '0'));
  const Decimal one = *Decimal::FromText("1");
  const Decimal less = Decimal() - big;
  const Decimal under = *Decimal::FromText(std::string(38, '9') + ".99");
  const Decimal cent = *Decimal::FromText("0.01");
  const std::vector<std::string> parts = {"a", "b", "a"};
  // The part "b" written doubled.
  const std::function<Decimal(const std::string&, const Decimal&)> doubled =
      [](const std::string& part, const Decimal& sum) { return part == "b" ? sum + sum : sum; };
  struct Case {
    const char* name;
    std::vector<Decimal> values;  // 0 adds nothing
    bool each_part;
    bool doubled;
    int row;
  };
  const Case cases[] = {
      {"each part within, their sum past", {big, big, Decimal()}, true, false, 0},
      {"the parts added up past", {big, big, Decimal()}, false, false, 2},
      {"a part past by what is written of it", {one, big, Decimal()}, true, true, 2},
      {"the parts added up past partway, within at the end", {big, big, less}, false, false, 0},
      {"the last cent", {under, cent, Decimal()}, false, false, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    LineTotal total{.field = "Net",
                    .value = [&k](int row) -> std::optional<Decimal> {
                      const Decimal& v = k.values[static_cast<std::size_t>(row - 1)];
                      if (v == Decimal()) return std::nullopt;
                      return v;
                    },
                    .part = [&parts](int row) { return parts[static_cast<std::size_t>(row - 1)]; },
                    .written = k.doubled ? doubled : nullptr,
                    .each_part = k.each_part};
    EXPECT_EQ(LineTakingATotalPastReach(3, 2, {total}).row, k.row);
  }
}

// The refusal names the first line the check refuses so that the user can find it: by its
// number, or by its row where the number is missing or another line has it too.
TEST(NamingFirstIncompleteLineTest, NamesTheLineByItsNumberOrWhereThatFailsByItsRow) {
  struct Case {
    std::vector<std::string> numbers;
    int line_count;
    int refused;  // the first row the check refuses; 0: none
    const char* named;
  };
  const Case cases[] = {
      {{"1", "2", "3"}, 3, 2, "Позиция номер 2"},
      {{"1", "-1", "3"}, 3, 2, "Позиция в строке 2"},
      {{"1", "", "3"}, 3, 2, "Позиция в строке 2"},
      {{"1", " -1 ", "3"}, 3, 2, "Позиция в строке 2"},
      {{"1", "1"}, 2, 2, "Позиция номер 1 в строке 2"},
      {{"1", "1"}, 2, 1, "Позиция номер 1 в строке 1"},
      {{"1", " 1"}, 2, 2, "Позиция номер 1 в строке 2"},
      {{"1", " 2 "}, 2, 2, "Позиция номер 2"},
      // Only lines count: a row past the line count shares nothing.
      {{"1", "2", "2"}, 2, 2, "Позиция номер 2"},
      {{"1", "2"}, 2, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.numbers) + " " + std::to_string(c.refused));
    forms::Grid grid;
    FillLines(grid, c.numbers);
    std::vector<int> asked;
    const std::string text = NamingFirstIncompleteLine(
        "Не все товарные позиции заполнены правильно.", grid, c.line_count, kNumber,
        [&c, &asked](int row) {
          asked.push_back(row);
          return row >= c.refused && c.refused > 0 ? std::string("EAN") : std::string();
        });
    if (c.named == nullptr) {
      EXPECT_EQ(text, "Не все товарные позиции заполнены правильно.");
      EXPECT_THAT(asked, ElementsAreArray({1, 2}));
      continue;
    }
    EXPECT_EQ(text, std::string("Не все товарные позиции заполнены правильно.\r") + c.named +
                        ", поле 'EAN'.");
  }
}

TEST(KeepingCurrentCellTest, PutsTheCurrentCellBackAfterTheStep) {
  forms::Grid grid;
  FillLines(grid, {"1", "2", "3"});
  grid.SetRow(2);
  grid.SetCol(kName);
  KeepingCurrentCell(grid, [&grid] {
    grid.SetRow(3);
    grid.SetCol(kNumber);
  });
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(grid.Col(), kName);
}

TEST(ClearOneRowTotalsTest, LeavesTheTitleRowWithItsValueEmptied) {
  forms::Grid totals;
  totals.SetCols(2);
  totals.SetRows(3);
  totals.SetTextMatrix(0, 0, "Lines");
  totals.SetTextMatrix(0, 1, "12");
  ClearOneRowTotals(totals, 1);
  EXPECT_EQ(totals.Rows(), 1);
  EXPECT_EQ(totals.TextMatrix(0, 0), "Lines");
  EXPECT_EQ(totals.TextMatrix(0, 1), "");
}

}  // namespace
}  // namespace kvad::grid
