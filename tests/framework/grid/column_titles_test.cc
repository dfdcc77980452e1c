/*
 * Checks that SetWidths takes each column's width and centring from functions of the column index,
 * and that SetTitles writes row 0's titles, centred and bold as asked, only for the count of
 * columns it is given.
 */
#include "framework/grid/column_titles.h"

#include <array>
#include <cstddef>
#include <string>

#include <gtest/gtest.h>

namespace kvad::grid {
namespace {

struct Column {
  const char* title;  // nullptr: no title
  int width;
  bool centred;
};

// A titled column, a centred one, an untitled zero-width one, and a titled one hidden by its zero
// width.
constexpr std::array<Column, 4> kColumns = {{
    {"No", 500, false},
    {"Name", 3000, true},
    {nullptr, 0, false},
    {"Hidden title", 0, true},
}};

TEST(ColumnTitlesTest, TitlesAndWidthsComeFromFunctionsOfTheColumn) {
  struct Case {
    int last_col;
    bool bold;
  };
  // With last_col 2, SetTitles gets a count of 3, so column 3 keeps "before"; with last_col 3, all
  // four titles are written.
  for (const Case c : {Case{2, true}, Case{3, false}}) {
    SCOPED_TRACE(std::to_string(c.last_col) + (c.bold ? " bold" : ""));
    forms::Grid grid;
    grid.SetCols(static_cast<int>(kColumns.size()));
    grid.SetRows(3);
    // Set before SetTitles so that a column it skips can be told from one it wrote.
    grid.SetTextMatrix(0, 3, "before");
    auto column = [](int i) -> const Column& { return kColumns[static_cast<std::size_t>(i)]; };
    SetWidths(
        grid, static_cast<int>(kColumns.size()), [&](int i) { return column(i).width; },
        [&](int i) { return column(i).centred; });
    SetTitles(
        grid, c.last_col + 1,
        [&](int i) { return std::string(column(i).title != nullptr ? column(i).title : ""); },
        c.bold);

    for (int col = 0; col < static_cast<int>(kColumns.size()); ++col) {
      const Column& column = kColumns[static_cast<std::size_t>(col)];
      EXPECT_EQ(grid.ColWidth(col), column.width) << col;
      EXPECT_EQ(grid.ColAlignment(col) == forms::CellAlign::kCenterCenter, column.centred) << col;
      if (col > c.last_col) {
        EXPECT_EQ(grid.TextMatrix(0, col), "before") << "a column past the last keeps its title";
        continue;
      }
      EXPECT_EQ(grid.TextMatrix(0, col), column.title != nullptr ? column.title : "") << col;
      // Cell alignment and bold are read from the current cell, so each title cell is made current
      // first.
      grid.SetRow(0);
      grid.SetCol(col);
      EXPECT_EQ(grid.CellAlignment(), forms::CellAlign::kCenterCenter) << col;
      EXPECT_EQ(grid.CellFontBold(), c.bold) << col;
    }
  }
}

}  // namespace
}  // namespace kvad::grid
