#include "framework/grid/column_walk.h"

#include <gtest/gtest.h>

#include <vector>

namespace kvad::grid {
namespace {

// A small table declared out of the grid's order: a hidden column without a title, a column
// aligned its own way and one whose title is blank.
constexpr ColumnSpec kWalkColumns[] = {
    {.column = 2,
     .title = "Name",
     .width = 3000,
     .alignment = forms::CellAlign::kLeftCenter,
     .element = "Name",
     .required = true},
    {.column = 0, .title = "No", .width = 500, .element = "Number", .required = true},
    {.column = 1, .title = "", .width = 800, .element = "Code"},
    {.column = 3},
};

TEST(ColumnWalkTest, LaysTheGridOutFromItsTable) {
  forms::Grid grid;
  grid.SetRows(3);
  grid.SetCols(4);
  grid.SetColAlignment(0, forms::CellAlign::kRightCenter);
  grid.SetTextMatrix(0, 3, "kept");
  LayOutColumns(grid, kWalkColumns, 1);
  SetColumnTitles(grid, kWalkColumns, true);

  EXPECT_EQ(grid.Cols(), 4);
  EXPECT_EQ(grid.FixedRows(), 1);
  EXPECT_EQ(grid.FixedCols(), 1);
  struct Case {
    int col;
    int width;
    forms::CellAlign alignment;
    const char* title;
  };
  const Case cases[] = {
      {0, 500, forms::CellAlign::kRightCenter, "No"},  // the grid's own alignment stays
      {1, 800, forms::CellAlign::kGeneral, ""},
      {2, 3000, forms::CellAlign::kLeftCenter, "Name"},
      {3, 0, forms::CellAlign::kGeneral, "kept"},  // no title: the header cell is left alone
  };
  for (const Case& c : cases) {
    EXPECT_EQ(grid.ColWidth(c.col), c.width) << c.col;
    EXPECT_EQ(grid.ColAlignment(c.col), c.alignment) << c.col;
    EXPECT_EQ(grid.TextMatrix(0, c.col), c.title) << c.col;
  }
  grid.SetRow(0);
  grid.SetCol(2);
  EXPECT_TRUE(grid.CellFontBold());
  EXPECT_EQ(grid.CellAlignment(), forms::CellAlign::kCenterCenter);
}

TEST(ColumnWalkTest, TheLineCheckReadsTheRequiredColumnsInTheTablesOrder) {
  EXPECT_EQ(RequiredColumns(kWalkColumns), (std::vector<int>{2, 0}));
}

}  // namespace
}  // namespace kvad::grid
