/*
 * Tests the grid cell helpers: flat cell indices checked against 16-bit and 32-bit limits, the
 * current row's height toggle, clearing the line and totals grids back to one empty row, and
 * appending numbered lines. Each test builds its own forms::Grid, so no state passes between
 * tests. FillLikeADocument fills every row below the header and shades each cell, so the clearing
 * tests can see what gets reset.
 */
#include "framework/grid/grid_cells.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace kvad::grid {
namespace {

// The index is r * cols + c, and std::overflow_error("Overflow") is thrown outside 16 bits. With
// 24 columns, (1365, 7) gives 32760 + 7 = 32767, while (1365, 8) reaches 32768 and throws. Rows
// may be negative down to -1365 * 24 = -32760, and -1366 throws.
TEST(IndexGrdTest, IndexIsRowTimesColsPlusColumnWithin16Bits) {
  struct Case {
    int cols;
    int r;
    int c;
    int index;  // -1: overflow
  };
  const Case cases[] = {
      {24, 2, 3, 51},         {5, 2, 3, 13},      {24, 0, 0, 0},         {24, 1364, 23, 32759},
      {24, 1365, 7, 32767},   {24, 1365, 8, -1},  {19, 1723, 18, 32755}, {27, 1213, 17, -1},
      {24, -1365, 0, -32760}, {24, -1366, 0, -1}, {5, 40000, 0, -1},     {5, 0, 40000, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cols) + " cols, (" + std::to_string(c.r) + ", " +
                 std::to_string(c.c) + ")");
    forms::Grid grid;
    grid.SetCols(c.cols);
    if (c.index == -1) {
      try {
        IndexGrd(grid, c.r, c.c);
        ADD_FAILURE() << "no overflow";
      } catch (const std::overflow_error& error) {
        EXPECT_STREQ(error.what(), "Overflow");
      }
    } else {
      EXPECT_EQ(IndexGrd(grid, c.r, c.c), c.index);
    }
  }
}

// Cell (2, 3) of a 24-column grid is flat index 2 * 24 + 3 = 51, so TextArray(51) reads what
// SetTextMatrix wrote there.
TEST(IndexGrdTest, TheIndexAddressesTheSameCellAsRowAndColumn) {
  forms::Grid grid;
  grid.SetCols(24);
  grid.SetRows(5);
  grid.SetTextMatrix(2, 3, "12,50");
  EXPECT_EQ(grid.TextArray(IndexGrd(grid, 2, 3)), "12,50");
}

// With 54 columns, row 39768215 gives 2147483610, so column 37 lands exactly on 2147483647 and
// column 38 throws. A column of 40000 is expected to throw even though the product is small. -3 *
// 54 = -162 shows that negatives pass.
TEST(IndexGrdTest, The32BitFormOverflowsOnlyBeyond32Bits) {
  struct Case {
    std::int32_t r;
    int c;
    long long index;  // -1: overflow
  };
  const Case cases[] = {
      {2, 5, 113},          {1365, 8, 73718},    {39768215, 37, 2147483647},
      {39768215, 38, -1LL}, {39768216, 0, -1LL}, {0, 40000, -1LL},
      {-3, 0, -162},
  };
  forms::Grid grid;
  grid.SetCols(54);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.r) + ", " + std::to_string(c.c));
    if (c.index == -1) {
      EXPECT_THROW(IndexGrd32(grid, c.r, c.c), std::overflow_error);
    } else {
      EXPECT_EQ(IndexGrd32(grid, c.r, c.c), c.index);
    }
  }
}

// The normal height of 300 doubles to 600 only from normal. Any other height, such as 900, returns
// to 300, and other rows keep kDefaultRowHeight.
TEST(ToggleRowHeightTest, TheCurrentRowSwitchesBetweenNormalAndTwiceNormal) {
  forms::Grid grid;
  grid.SetRows(3);
  grid.SetRow(2);
  ToggleRowHeight(grid, 300);
  EXPECT_EQ(grid.RowHeight(2), 600);
  EXPECT_EQ(grid.RowHeight(1), forms::kDefaultRowHeight);
  ToggleRowHeight(grid, 300);
  EXPECT_EQ(grid.RowHeight(2), 300);
  grid.SetRowHeight(2, 900);  // taller than twice: back to normal
  ToggleRowHeight(grid, 300);
  EXPECT_EQ(grid.RowHeight(2), 300);
}

// A grid as a finished document leaves it: several lines, texts everywhere, shaded cells.
void FillLikeADocument(forms::Grid& grid, int rows) {
  grid.SetRows(rows);
  for (int r = 1; r < rows; ++r) {
    for (int c = 0; c < grid.Cols(); ++c) {
      grid.SetTextMatrix(r, c, std::to_string(r * 100 + c));
      grid.SetRow(r);
      grid.SetCol(c);
      grid.SetCellBackColor(forms::Rgb(255, 192, 192));
    }
  }
}

// Six rows shrink to the header and one empty line, which becomes the current row, and the reset
// callback runs exactly once.
TEST(ClearGridsTest, ClearGrdPozycjeLeavesOneEmptyWhiteLine) {
  forms::Grid grid;
  grid.SetCols(24);
  FillLikeADocument(grid, 6);
  int resets = 0;
  ClearGrdPozycje(grid, [&] { ++resets; });

  EXPECT_EQ(grid.Rows(), 2);
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(resets, 1);
  for (int c = 0; c < 24; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(grid.TextMatrix(1, c), "");
    // The fixed column keeps its own colour.
    EXPECT_EQ(grid.FormatAt(1, c).back_color, c == 0 ? forms::Rgb(255, 192, 192) : forms::kWhite);
  }
}

TEST(ClearGridsTest, ClearGrdPozycjeInTheControlsOwnColour) {
  forms::Grid grid;
  grid.SetCols(6);
  FillLikeADocument(grid, 3);
  constexpr forms::Color kReadOnly = forms::Rgb(37, 145, 170);
  ClearGrdPozycje(grid, {}, 1, kReadOnly);
  EXPECT_EQ(grid.Rows(), 2);
  for (int c = 1; c < 6; ++c) EXPECT_EQ(grid.FormatAt(1, c).back_color, kReadOnly) << c;
}

TEST(ClearGridsTest, TotalsGridsLoseTheValuesOfTheLastDocument) {
  forms::Grid stawki, suma;
  stawki.SetCols(5);
  suma.SetCols(5);
  FillLikeADocument(stawki, 4);
  FillLikeADocument(suma, 2);
  ClearGrdStawki(stawki);
  ClearGrdSuma(suma, 4);  // a control whose fifth total column keeps its text

  EXPECT_EQ(stawki.Rows(), 2);
  EXPECT_EQ(suma.Rows(), 2);
  for (int c = 0; c < 5; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(stawki.TextMatrix(1, c), "");
    // Row 1, column 4 held 1 * 100 + 4 = 104 from FillLikeADocument. With 4 passed, only columns 0
    // to 3 are emptied.
    EXPECT_EQ(suma.TextMatrix(1, c), c < 4 ? "" : "104");
  }
}

// A count of 0 numbers the existing blank row 1 in place, keeping its other cells. Each later call
// appends a row and returns its index, and a number given as text is written instead of the count.
TEST(AppendNumberedRowTest, TheFirstLineTakesTheBlankRowAndLaterOnesAreAdded) {
  forms::Grid grid;
  grid.SetCols(3);
  grid.SetRows(2);
  grid.SetTextMatrix(1, 2, "kept");
  int count = 0;
  EXPECT_EQ(AppendNumberedRow(grid, count), 1);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(grid.Rows(), 2);
  EXPECT_EQ(grid.TextMatrix(1, 0), "1");
  EXPECT_EQ(grid.TextMatrix(1, 2), "kept") << "the row is numbered, not emptied";

  EXPECT_EQ(AppendNumberedRow(grid, count), 2);
  EXPECT_EQ(AppendNumberedRow(grid, count), 3);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(grid.Rows(), 4);
  EXPECT_EQ(grid.TextMatrix(3, 0), "3");
  EXPECT_EQ(grid.TextMatrix(3, 2), "");

  // A control that numbers its lines itself (one above the highest in use) gives the number.
  EXPECT_EQ(AppendNumberedRow(grid, count, "7"), 4);
  EXPECT_EQ(grid.TextMatrix(4, 0), "7");
  forms::Grid empty;
  empty.SetCols(3);
  empty.SetRows(2);
  int none = 0;
  EXPECT_EQ(AppendNumberedRow(empty, none, "5"), 1);
  EXPECT_EQ(empty.TextMatrix(1, 0), "5");
}

}  // namespace
}  // namespace kvad::grid
