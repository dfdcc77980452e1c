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

}  // namespace
}  // namespace kvad::portal
