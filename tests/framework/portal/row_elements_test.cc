#include "framework/portal/row_elements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvad::portal {
namespace {

// A number form that shows which cells went through it.
std::string Bracketed(const std::string& cell) { return "[" + cell + "]"; }

// Each cell of the row becomes its column's element, in the table's order (not the grid's): a
// number in the control's form and escaped, a text escaped or in CDATA, a blank one left out
// only where its column says so.
TEST(RowElementsTest, ElementsInTheTablesOrder) {
  struct Case {
    grid::ColumnSpec column;
    std::string cell;
    std::string element;
  };
  const Case cases[] = {
      {{.column = 2, .element = "Name"}, "a & b", "<Name>a &amp; b</Name>"},
      {{.column = 1, .element = "Price", .decimals = 2}, "1,5", "<Price>[1,5]</Price>"},
      {{.column = 1, .element = "Rate", .decimals = 2}, "<e>", "<Rate>[&lt;e&gt;]</Rate>"},
      {{.column = 3, .element = "Code"}, "", "<Code/>"},
      {{.column = 3, .element = "Code", .omit_if_blank = true}, " ", ""},
      {{.column = 1, .element = "Discount", .decimals = 2, .omit_if_blank = true}, " ", ""},
      {{.column = 1, .element = "Discount", .decimals = 2, .omit_if_blank = true},
       "1,5",
       "<Discount>[1,5]</Discount>"},
      {{.column = 4, .element = "Text", .cdata = true}, "x<y", "<Text><![CDATA[x<y]]></Text>"},
  };
  forms::Grid grid;
  grid.SetCols(5);
  grid.SetRows(2);
  std::vector<grid::ColumnSpec> columns;
  for (const Case& c : cases) {
    grid.SetTextMatrix(1, c.column.column, c.cell);
    EXPECT_EQ(RowElements(grid, 1, {&c.column, 1}, Bracketed), c.element) << c.column.element;
    columns.push_back(c.column);
  }
  grid.SetTextMatrix(1, 1, "7");
  grid.SetTextMatrix(1, 3, "");
  // Once more as one table, over the cells as they stand last.
  EXPECT_EQ(RowElements(grid, 1, columns, Bracketed),
            "<Name>a &amp; "
            "b</Name><Price>[7]</Price><Rate>[7]</Rate><Code/><Discount>[7]</Discount>"
            "<Discount>[7]</Discount><Text><![CDATA[x<y]]></Text>");
}

// A code leaves without the white space typed or pasted around it, and one of white space alone
// is no code, unless its column keeps blanks as content; a free text keeps its blanks.
TEST(RowElementsTest, ACodeIsWrittenWithoutTheWhiteSpaceAroundIt) {
  constexpr grid::ColumnSpec kCode = {.column = 1, .element = "EAN", .code = true};
  constexpr grid::ColumnSpec kKeptCode = {
      .column = 1, .element = "ItemType", .keep_blank = true, .code = true};
  constexpr grid::ColumnSpec kText = {.column = 1, .element = "Name"};
  const struct {
    const grid::ColumnSpec& column;
    const char* cell;
    const char* written;
  } cases[] = {
      {kCode, " K-1\r\n", "K-1"}, {kCode, "   ", ""},        {kCode, "\t\n", ""},
      {kKeptCode, "   ", "   "},  {kKeptCode, " TU ", "TU"}, {kText, "  ", "  "},
      {kText, " a ", " a "},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(WrittenText(k.column, k.cell), k.written)
        << k.column.element << " '" << k.cell << "'";
  }
}

}  // namespace
}  // namespace kvad::portal
