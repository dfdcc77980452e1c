// The document walks over a column table: a line read into a grid row and written back.

#include <gtest/gtest.h>

#include <string>

#include "framework/numbers/numbers.h"
#include "framework/portal/row_cells.h"
#include "framework/portal/row_elements.h"
#include "platform/locale/locale.h"

namespace kvad::grid {
namespace {

constexpr ColumnSpec kColumns[] = {
    {.column = 0, .element = "Number", .required = true},
    {.column = 1, .element = "Price", .decimals = 2, .required = true},
    {.column = 2, .element = "Code", .omit_if_blank = true},
    {.column = 3, .element = "Name", .cdata = true},
    {.column = 4, .element = "Unit"},
    {.column = 5},  // not in a document
};

std::string PointNumber(const std::string& cell) {
  std::string text = cell;
  return numbers::FormatNumberXml(text, 2);
}

class RowWalkTest : public ::testing::Test {
 protected:
  void SetUp() override { locale::Override({",", "%d.%m.%Y", "%H:%M:%S"}); }
  void TearDown() override { locale::ClearOverride(); }
};

// A line's values come into the row as the grid shows them (a number in the user's form, a
// missing required value "-1", a missing optional one blank) and go out in the table's order
// with "." in numbers, a blank optional element left out and a text in CDATA (a blank one
// as the writer's CDATA placeholder).
TEST_F(RowWalkTest, ALineReadIntoTheGridAndWrittenBack) {
  struct Case {
    const char* line;
    const char* cells[6];
    const char* written;
  };
  const Case cases[] = {
      {"<Number>1</Number><Price>12.5</Price><Code>A7</Code>"
       "<Name>a&lt;b</Name><Unit>PCE</Unit>",
       {"1", "12,50", "A7", "a<b", "PCE", "kept"},
       "<Number>1</Number><Price>12.50</Price><Code>A7</Code><Name><![CDATA[a<b]]></Name>"
       "<Unit>PCE</Unit>"},
      {"<Price>3</Price><Code></Code>",
       {"-1", "3,00", "", "", "", "kept"},
       "<Number>-1</Number><Price>3.00</Price><Name><![CDATA[&nbsp;]]></Name><Unit/>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    xml::Document doc;
    ASSERT_TRUE(doc.LoadXml(std::string("<Line><Line-Item>") + c.line + "</Line-Item></Line>"));
    forms::Grid grid;
    grid.SetCols(6);
    grid.SetRows(2);
    grid.SetTextMatrix(1, 5, "kept");
    portal::ReadRowCells(grid, 1, portal::LineValues(doc.Root(), "Line", "Line-Item"), kColumns);
    for (int col = 0; col < 6; ++col) EXPECT_EQ(grid.TextMatrix(1, col), c.cells[col]) << col;
    EXPECT_EQ(portal::RowElements(grid, 1, kColumns, PointNumber), c.written);
  }
}

}  // namespace
}  // namespace kvad::grid
