// The grid's cells as the grid holds them: texts set and read back, formats shared between
// cells, and both following rows and columns as they are added, removed, cut off and sorted.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/forms/form.h"
#include "platform/forms/grid.h"

namespace kvad::forms {
namespace {

// Cells() recognises the marked cell by comparing its back colour with this one.
constexpr Color kMarked = Rgb(200, 0, 0);

// A 3 × 3 grid, row r holding "r.c" in column c, cell (1, 1) bold and cell (2, 2) marked red.
struct SampleGrid {
  // Format setters act on the current cell. That is why SetRow and SetCol come before each
  // SetCellFontBold or SetCellBackColor call.
  SampleGrid() {
    grid.SetCols(3);
    grid.SetRows(3);
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) {
        grid.SetTextMatrix(r, c, std::to_string(r) + "." + std::to_string(c));
      }
    }
    grid.SetRow(1);
    grid.SetCol(1);
    grid.SetCellFontBold(true);
    grid.SetRow(2);
    grid.SetCol(2);
    grid.SetCellBackColor(kMarked);
  }

  // Every cell, row by row: its text, "*" when bold, "!" when marked.
  std::vector<std::string> Cells() const {
    std::vector<std::string> cells;
    // A flat index i maps to row i / Cols() and column i % Cols(). In the 3 × 3 sample, i = 5
    // gives (1, 2).
    for (int i = 0; i < grid.Rows() * grid.Cols(); ++i) {
      const CellFormat& format = grid.FormatAt(i / grid.Cols(), i % grid.Cols());
      // value_or(false) makes an unset bold read as not bold, so "*" appears only where bold was
      // set to true.
      cells.push_back(grid.TextArray(i) + (format.font_bold.value_or(false) ? "*" : "") +
                      (format.back_color == kMarked ? "!" : ""));
    }
    return cells;
  }

  Form form{"ctl", nullptr, FormKind::kSurface};
  Grid& grid = form.Add<Grid>("grdPozycje");
};

TEST(GridCellsTest, TextsAndFormatsFollowTheCellsTheyBelongTo) {
  // 200 characters checks that a text longer than any sample text is stored and read back whole.
  const std::string long_text(200, 'x');
  struct Case {
    const char* name;
    std::function<void(Grid&)> change;
    std::vector<std::string> cells;
  };
  // Each case runs on a fresh SampleGrid, so no case sees another's changes.
  const Case cases[] = {
      {"nothing changed",
       [](Grid&) {},
       {"0.0", "0.1", "0.2", "1.0", "1.1*", "1.2", "2.0", "2.1", "2.2!"}},
      {"texts set, emptied and set again",
       [&](Grid& g) {
         // Emptying the text of (1, 1) keeps its bold format, which is why its entry reads "*".
         g.SetTextMatrix(1, 1, "");
         g.SetTextMatrix(0, 0, "");
         g.SetTextMatrix(0, 0, "again");
         // Flat index 5 is cell (1, 2), so long_text replaces "1.2".
         g.SetTextArray(5, long_text);
         g.SetTextMatrix(2, 0, "");
       },
       {"again", "0.1", "0.2", "1.0", "*", long_text, "", "2.1", "2.2!"}},
      {"a row added in the middle, empty past its texts",
       [](Grid& g) { g.AddItem("a\tb", 2); },
       {"0.0", "0.1", "0.2", "1.0", "1.1*", "1.2", "a", "b", "", "2.0", "2.1", "2.2!"}},
      {"a row added at the end",
       [](Grid& g) { g.AddItem("a\tb\tc\td"); },
       {"0.0", "0.1", "0.2", "1.0", "1.1*", "1.2", "2.0", "2.1", "2.2!", "a", "b", "c"}},
      {"a row removed",
       [](Grid& g) { g.RemoveItem(1); },
       {"0.0", "0.1", "0.2", "2.0", "2.1", "2.2!"}},
      {"rows cut off and grown again",
       [](Grid& g) {
         // Cutting to 2 rows drops row 2 with its texts and its red format. Growing again gives
         // plain, empty cells.
         g.SetRows(2);
         g.SetRows(3);
       },
       {"0.0", "0.1", "0.2", "1.0", "1.1*", "1.2", "", "", ""}},
      {"columns cut off and grown again",
       [](Grid& g) {
         // Column 2 is dropped the same way, including the red mark on (2, 2).
         g.SetCols(2);
         g.SetCols(3);
       },
       {"0.0", "0.1", "", "1.0", "1.1*", "", "2.0", "2.1", ""}},
      {"texts cleared, formats kept",
       [](Grid& g) { g.Clear(); },
       {"", "", "", "", "*", "", "", "", "!"}},
      {"rows sorted descending by the first column",
       [](Grid& g) {
         // This selects rows 1 to 2 in column 1 and sorts them by string, descending. "2.1" >
         // "1.1", so row 2 moves above row 1 and takes its format along; the fixed row 0 stays
         // put.
         g.SetRow(1);
         g.SetCol(1);
         g.SetRowSel(2);
         g.SetColSel(1);
         g.SetSort(GridSort::kStringDescending);
       },
       {"0.0", "0.1", "0.2", "2.0", "2.1", "2.2!", "1.0", "1.1*", "1.2"}},
  };
  for (const Case& c : cases) {
    // Names the failing case in any assertion message from this iteration.
    SCOPED_TRACE(c.name);
    SampleGrid sample;
    c.change(sample.grid);
    EXPECT_EQ(sample.Cells(), c.cells);
  }
}

TEST(GridCellsTest, CellsOfOneFormatShareIt) {
  SampleGrid sample;
  Grid& grid = sample.grid;
  // The current column is still 2 from SampleGrid, so the loop below marks column 2 in rows 1 to
  // 39.
  grid.SetRows(40);
  for (int r = 1; r < 40; ++r) {
    grid.SetRow(r);
    grid.SetCellBackColor(kMarked);
  }
  // Equal addresses show that cells with an equal format point at one shared CellFormat rather
  // than each holding a copy.
  EXPECT_EQ(&grid.FormatAt(3, 2), &grid.FormatAt(39, 2));
  EXPECT_EQ(&grid.FormatAt(3, 1), &grid.FormatAt(39, 1));  // both plain
  EXPECT_NE(&grid.FormatAt(3, 2), &grid.FormatAt(3, 1));
  // A cell given its format back shares the plain one again.
  grid.SetRow(1);
  grid.SetCol(1);
  EXPECT_TRUE(grid.CellFontBold());
  // Bold is turned off by storing false, not by clearing it. (1, 1) therefore keeps an engaged
  // font_bold while its back colour stays unset.
  grid.SetCellFontBold(false);
  EXPECT_FALSE(grid.CellFontBold());
  EXPECT_TRUE(grid.FormatAt(1, 1).font_bold.has_value());  // set to false, not unset
  EXPECT_EQ(grid.FormatAt(1, 1).back_color, std::nullopt);
}

TEST(GridCellsTest, ATextReadStaysWhileOtherCellsChange) {
  SampleGrid sample;
  Grid& grid = sample.grid;
  // A reference is kept across growth to 2000 rows and about 2000 writes. It must still read
  // "1.2", so writing other cells must not move this cell's text.
  const std::string& kept = grid.TextMatrix(1, 2);
  grid.SetRows(2000);
  for (int r = 3; r < 2000; ++r) grid.SetTextMatrix(r, 0, "row " + std::to_string(r));
  grid.SetTextMatrix(2, 0, "");
  EXPECT_EQ(kept, "1.2");
  EXPECT_EQ(grid.TextMatrix(1999, 0), "row 1999");
}

}  // namespace
}  // namespace kvad::forms
