/*
 * Checks that titling a one-row totals grid centres the title and turns the value cell into an
 * empty, white, right-aligned cell in kOneRowValueColor.
 */
#include "framework/grid/one_row_totals.h"

#include <gtest/gtest.h>

namespace kvad::grid {
namespace {

TEST(OneRowTotalsTest, TheTitleCentredAndTheValueCellEmptiedWhiteAndRight) {
  forms::Grid grid;
  grid.SetCols(2);
  grid.SetRows(1);
  grid.SetTextMatrix(0, 1, "7");
  TitleOneRowTotals(grid, 0, "Lines", 1);

  EXPECT_EQ(grid.TextMatrix(0, 0), "Lines");
  EXPECT_EQ(grid.TextMatrix(0, 1), "");
  grid.SetCol(0);
  EXPECT_EQ(grid.CellAlignment(), forms::CellAlign::kCenterCenter);
  grid.SetCol(1);
  EXPECT_EQ(grid.CellAlignment(), forms::CellAlign::kRightCenter);
  EXPECT_EQ(grid.CellBackColor(), forms::kWhite);
  EXPECT_EQ(grid.CellForeColor(), kOneRowValueColor);
}

}  // namespace
}  // namespace kvad::grid
