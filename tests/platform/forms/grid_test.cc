// Grid shape, flat addressing, look, geometry and sorting.

#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/forms/form.h"
#include "platform/forms/grid.h"

namespace kvad::forms {
namespace {

using ::testing::ElementsAre;

// Collects every Change the form reports, in the order they arrive.
class Recorder : public FormObserver {
 public:
  void OnChange(const Change& change) override { changes.push_back(change); }
  std::vector<Change> changes;
};

class GridTest : public ::testing::Test {
 protected:
  // Row r holds "r.c" in column c.
  void Fill(int rows, int cols) {
    // Columns are set before rows, then every cell gets "r.c". Row 0 is filled too, although it is
    // the fixed row.
    grid.SetCols(cols);
    grid.SetRows(rows);
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < cols; ++c) {
        grid.SetTextMatrix(r, c, std::to_string(r) + "." + std::to_string(c));
      }
    }
  }
  // Reads one column top to bottom, including the fixed row 0.
  std::vector<std::string> Column(int col) const {
    std::vector<std::string> texts;
    for (int r = 0; r < grid.Rows(); ++r) texts.push_back(grid.TextMatrix(r, col));
    return texts;
  }

  Form form{"ctl", nullptr, FormKind::kSurface};
  Grid& grid = form.Add<Grid>("grdPozycje");
};

TEST_F(GridTest, FlatIndexIsRowTimesColsPlusColumn) {
  Fill(4, 24);
  // 2 * 24 + 3 = 51 addresses row 2, column 3.
  EXPECT_EQ(grid.TextArray(2 * 24 + 3), "2.3");
  grid.SetTextArray(3 * 24 + 23, "last");
  EXPECT_EQ(grid.TextMatrix(3, 23), "last");
  // 4 * 24 = 96 is one past the last cell of four rows and throws. Column 24 throws rather than
  // wrapping into the next row.
  EXPECT_THROW(grid.TextArray(4 * 24), Error);
  EXPECT_THROW(grid.TextArray(-1), Error);
  EXPECT_THROW(grid.TextMatrix(1, 24), Error);
}

// What a control read from a row holds while the row shows the same mark: every change of a
// text gives a new one, a move keeps it, a new row has one of its own.
TEST_F(GridTest, ARowsMarkFollowsItsTextsWhereverTheRowGoes) {
  Fill(4, 2);
  auto marks = [this] {
    std::vector<std::uint64_t> out;
    for (int r = 0; r < grid.Rows(); ++r) out.push_back(grid.RowMark(r));
    return out;
  };
  const std::vector<std::uint64_t> before = marks();

  // Writing the text a cell already holds is not a change, so no mark moves.
  grid.SetTextMatrix(2, 1, "2.1");  // the text it holds: nothing changes
  EXPECT_EQ(marks(), before);
  grid.SetTextMatrix(2, 1, "x");
  EXPECT_NE(grid.RowMark(2), before[2]);
  EXPECT_EQ(grid.RowMark(1), before[1]);
  EXPECT_EQ(grid.RowMark(3), before[3]);

  const std::uint64_t row3 = grid.RowMark(3);
  // Removing row 1 moves the old row 3 to index 2 with its mark. Inserting at 1 pushes it back to
  // 3, still with that mark.
  grid.RemoveItem(1);
  EXPECT_EQ(grid.RowMark(2), row3);
  grid.AddItem("new", 1);
  EXPECT_EQ(grid.RowMark(3), row3);
  for (int r = 0; r < grid.Rows(); ++r) {
    if (r != 1) {
      EXPECT_NE(grid.RowMark(1), grid.RowMark(r));
    }
  }

  // Sorted descending by column 1 ("", "x", "3.1" before): the rows take their marks along.
  const std::vector<std::uint64_t> unsorted = marks();
  // Before the sort, column 1 of rows 1 to 3 holds "", "x" and "3.1". Descending by string gives
  // "x", "3.1", "", i.e. the rows that were at 2, 3 and 1.
  grid.SetRow(1);
  grid.SetCol(1);
  grid.SetRowSel(3);
  grid.SetColSel(1);
  grid.SetSort(GridSort::kStringDescending);
  EXPECT_EQ(grid.TextMatrix(1, 1), "x");
  EXPECT_THAT(marks(), ElementsAre(unsorted[0], unsorted[2], unsorted[3], unsorted[1]));

  const std::vector<std::uint64_t> filled = marks();
  // Clear changes the texts of every row, including the fixed row, so every mark differs from
  // before.
  grid.Clear();
  for (int r = 0; r < grid.Rows(); ++r) EXPECT_NE(grid.RowMark(r), filled[r]);
  // An index one past the last row throws.
  EXPECT_THROW(grid.RowMark(grid.Rows()), Error);
}

TEST_F(GridTest, AddItemSplitsTabsFromColumnZero) {
  Fill(2, 3);
  // With no index the row is appended. Texts fill columns from 0, and columns without a text stay
  // empty.
  grid.AddItem("a\tb");            // fewer texts than columns
  grid.AddItem("x\ty\tz\textra");  // more: dropped
  // Index 1 inserts above the first data row: 2 filled rows plus 3 added make 5.
  grid.AddItem("top", 1);          // first data row
  EXPECT_EQ(grid.Rows(), 5);
  EXPECT_THAT(Column(0), ElementsAre("0.0", "top", "1.0", "a", "x"));
  EXPECT_EQ(grid.TextMatrix(3, 1), "b");
  EXPECT_EQ(grid.TextMatrix(3, 2), "");
  EXPECT_EQ(grid.TextMatrix(4, 2), "z");
}

TEST_F(GridTest, RemoveItemAtTheEdgesKeepsTheOtherRows) {
  Fill(5, 2);
  grid.RemoveItem(4);  // last row
  grid.RemoveItem(1);  // first data row
  EXPECT_THAT(Column(0), ElementsAre("0.0", "2.0", "3.0"));
  // With 3 rows left, index 0 is the fixed row and index 3 is outside, so both throw.
  EXPECT_THROW(grid.RemoveItem(0), Error);  // fixed row
  EXPECT_THROW(grid.RemoveItem(3), Error);  // outside
  grid.RemoveItem(1);
  // One fixed row plus one data row remain, and that data row cannot be removed.
  EXPECT_THROW(grid.RemoveItem(1), Error);  // the last non-fixed row stays
  EXPECT_THAT(Column(0), ElementsAre("0.0", "3.0"));
}

TEST_F(GridTest, RemovingRowsAboveTheCurrentOneFollowsIt) {
  Fill(5, 2);
  grid.SetRow(3);
  // Removing row 1, above the current row, shifts the current row from 3 to 2 so it stays on the
  // same data. Text() shows the current column is 1.
  grid.RemoveItem(1);
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(grid.Text(), "3.1");
  // Row 3 lies below the current row, so Row() stays 2.
  grid.RemoveItem(3);
  EXPECT_EQ(grid.Row(), 2);
}

TEST_F(GridTest, RowsAndColsShrinkAndGrowKeepingTheCellsThatRemain) {
  Fill(5, 4);
  grid.SetRow(4);
  grid.SetCol(3);
  grid.SetCellBackColor(Rgb(1, 2, 3));
  grid.SetRow(1);
  grid.SetCol(1);
  grid.SetCellBackColor(Rgb(9, 9, 9));

  // Shrinking to 3 × 2 and growing back to 5 × 4 keeps only rows 0–2 and columns 0–1. (4, 3) loses
  // its colour while (1, 1) keeps it.
  grid.SetRows(3);
  grid.SetCols(2);
  grid.SetRows(5);
  grid.SetCols(4);
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 4; ++c) {
      bool kept = r < 3 && c < 2;
      EXPECT_EQ(grid.TextMatrix(r, c), kept ? std::to_string(r) + "." + std::to_string(c) : "")
          << r << "," << c;
    }
  }
  EXPECT_FALSE(grid.FormatAt(4, 3).back_color.has_value());  // a new cell starts plain
  EXPECT_EQ(grid.FormatAt(1, 1).back_color, Rgb(9, 9, 9));
}

TEST_F(GridTest, ShrinkingBelowTheCurrentCellMovesItInside) {
  Fill(6, 5);
  grid.SetRow(5);
  grid.SetCol(4);
  // The current cell (5, 4) falls outside 3 × 2, so it moves to the last row 2 and the last column
  // 1.
  grid.SetRows(3);
  grid.SetCols(2);
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(grid.Col(), 1);
  // A grid needs at least one row.
  EXPECT_THROW(grid.SetRows(0), Error);
}

TEST_F(GridTest, ZeroWidthHidesAColumnButTheCurrentCellCanMoveIntoIt) {
  Fill(3, 4);
  grid.SetColWidth(0, 300);
  grid.SetColWidth(1, 1000);
  grid.SetColWidth(2, 0);
  grid.SetColWidth(3, 500);
  grid.SetCol(3);
  // CellLeft sums the widths of the columns left of column 3: 300 + 1000 + 0 = 1300.
  EXPECT_EQ(grid.CellLeft(), 1300);
  grid.SetCol(2);
  EXPECT_EQ(grid.Col(), 2);
  EXPECT_EQ(grid.CellWidth(), 0);
  // Column -1 reaches column 2 too, which then reports 700.
  grid.SetColWidth(-1, 700);
  EXPECT_EQ(grid.ColWidth(2), 700);
}

TEST_F(GridTest, CellGeometryFollowsHeightsAndScrolling) {
  Fill(10, 3);
  grid.SetRowHeight(0, 300);
  grid.SetRowHeight(2, 600);
  grid.SetRow(3);
  grid.SetCol(2);
  // CellTop sums the heights of rows 0 to 2: 300 + kDefaultRowHeight + 600.
  EXPECT_EQ(grid.CellTop(), 300 + kDefaultRowHeight + 600);
  EXPECT_EQ(grid.CellHeight(), kDefaultRowHeight);
  EXPECT_EQ(grid.CellLeft(), 2 * kDefaultColWidth);
  grid.SetTopRow(3);  // rows 1 and 2 scrolled out
  // With rows 1 and 2 scrolled out, only fixed row 0's 300 remains above row 3.
  EXPECT_EQ(grid.CellTop(), 300);
  grid.SetTopRow(0);  // a fixed row cannot be scrolled to
  // With one fixed row, the lowest TopRow is 1.
  EXPECT_EQ(grid.TopRow(), 1);
}

TEST_F(GridTest, AnUnscrolledGridStaysUnscrolledWhenItsFixedPartChanges) {
  Fill(4, 3);
  grid.SetFixedCols(0);
  grid.SetFixedRows(0);
  EXPECT_EQ(grid.LeftCol(), 0);
  EXPECT_EQ(grid.TopRow(), 0);
  // The grid was showing column 0, so a new fixed column moves LeftCol to 1.
  grid.SetFixedCols(1);
  EXPECT_EQ(grid.LeftCol(), 1);
  // A scrolled grid keeps its place.
  grid.SetLeftCol(2);
  grid.SetFixedCols(0);
  EXPECT_EQ(grid.LeftCol(), 2);
}

TEST_F(GridTest, CellFormatActsOnTheCurrentCellOnly) {
  Fill(3, 3);
  grid.SetBackColorFixed(Rgb(30, 134, 159));
  grid.SetRow(1);
  grid.SetCol(2);
  grid.SetCellBackColor(Rgb(255, 0, 0));
  grid.SetCellFontBold(true);
  grid.SetCellAlignment(CellAlign::kRightCenter);
  grid.SetCol(1);
  // A cell never given a colour reports the grid's BackColor.
  EXPECT_EQ(grid.CellBackColor(), grid.BackColor());
  EXPECT_FALSE(grid.CellFontBold());
  grid.SetCol(2);
  EXPECT_EQ(grid.CellBackColor(), Rgb(255, 0, 0));
  EXPECT_TRUE(grid.CellFontBold());
  EXPECT_EQ(grid.CellAlignment(), CellAlign::kRightCenter);
  grid.SetRow(0);
  // Row 0 is fixed, so its cells report BackColorFixed.
  EXPECT_EQ(grid.CellBackColor(), Rgb(30, 134, 159));  // fixed cells take the fixed colour
}

TEST_F(GridTest, SortNumericDescendingOnColumnZeroMovesWholeRows) {
  grid.SetCols(2);
  grid.SetRows(1);
  // Row 0 stays as the empty fixed row, and the lines become rows 1 to 5.
  for (const char* line : {"9\tnine", "10\tten", "abc\tzero", "2,5\ttwo and a half", "10\tten2"}) {
    grid.AddItem(line);
  }
  grid.SetRow(1);
  grid.SetCol(0);  // moving the current cell collapses the selection onto it
  grid.SetRowSel(grid.Rows() - 1);
  // The sort uses column 0, the only selected column. The two "10" rows keep their order (ten
  // before ten2), "abc" goes last, and column 1 shows whole rows moving.
  grid.SetSort(GridSort::kNumericDescending);
  EXPECT_THAT(Column(0), ElementsAre("", "10", "10", "9", "2,5", "abc"));
  EXPECT_THAT(Column(1), ElementsAre("", "ten", "ten2", "nine", "two and a half", "zero"));
}

TEST_F(GridTest, ChangesAreReportedWithTheCellTheyConcern) {
  Recorder recorder;
  form.AddObserver(&recorder);
  grid.SetTextMatrix(1, 1, "x");
  // Repeating the same text reports nothing, so three calls give three changes.
  grid.SetTextMatrix(1, 1, "x");  // no change, no report
  grid.AddItem("row");
  grid.SetColWidth(1, 0);
  form.RemoveObserver(&recorder);
  ASSERT_EQ(recorder.changes.size(), 3u);
  EXPECT_EQ(recorder.changes[0].prop, Prop::kCell);
  EXPECT_EQ(recorder.changes[0].row, 1);
  EXPECT_EQ(recorder.changes[0].col, 1);
  // A new row is reported as a shape change, and a width as a column change that carries its
  // column.
  EXPECT_EQ(recorder.changes[1].prop, Prop::kShape);
  EXPECT_EQ(recorder.changes[2].prop, Prop::kColumn);
  EXPECT_EQ(recorder.changes[2].col, 1);
}

}  // namespace
}  // namespace kvad::forms
