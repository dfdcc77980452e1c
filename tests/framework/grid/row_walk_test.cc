// The document walks over a column table: a line read into a grid row and written back.

#include <gtest/gtest.h>

#include <cstddef>
#include <span>
#include <string>

#include "framework/numbers/dates.h"
#include "framework/numbers/numbers.h"
#include "framework/portal/row_cells.h"
#include "framework/portal/row_elements.h"
#include "framework/portal/row_intake.h"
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

// What RowElements writes for row 1 of a grid holding `cells` there, numbers as shown.
template <std::size_t N>
std::string WrittenRow(std::span<const ColumnSpec> columns, const char* const (&cells)[N]) {
  forms::Grid grid;
  grid.SetCols(static_cast<int>(N));
  grid.SetRows(2);
  for (std::size_t col = 0; col < N; ++col)
    grid.SetTextMatrix(1, static_cast<int>(col), cells[col]);
  return portal::RowElements(grid, 1, columns, portal::NumberAsShown);
}

class RowWalkTest : public ::testing::Test {
 protected:
  void SetUp() override { locale::Override({",", "%d.%m.%Y", "%H:%M:%S"}); }
  void TearDown() override { locale::ClearOverride(); }

  // Row 1 of a six-column grid whose last cell holds "kept", and the values of a line holding
  // `children` below its Line-Item.
  portal::LineValues FreshRowAndLine(const std::string& children) {
    grid_.SetCols(6);
    grid_.SetRows(2);
    for (int col = 0; col < 6; ++col) grid_.SetTextMatrix(1, col, col == 5 ? "kept" : "old");
    xml::Document doc;
    EXPECT_TRUE(doc.LoadXml("<Line><Line-Item>" + children + "</Line-Item></Line>"));
    return portal::LineValues(doc.Root(), "Line", "Line-Item");
  }

  forms::Grid grid_;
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

// A reader that takes only the values present leaves a missing, empty or "-1" value blank, and
// calls the line incomplete when a required one is among them.
TEST_F(RowWalkTest, OnlyPresentValuesAreReadAndAMissingRequiredOneMakesTheLineIncomplete) {
  struct Case {
    const char* line;
    const char* cells[6];
    bool complete;
  };
  const Case cases[] = {
      {"<Number>1</Number><Price>12.5</Price><Code>A7</Code><Name>n</Name><Unit>-1</Unit>",
       {"1", "12,50", "A7", "n", "", "kept"},
       true},
      {"<Number>-1</Number><Price>3</Price>", {"", "3,00", "", "", "", "kept"}, false},
      {"<Number>2</Number><Price></Price>", {"2", "", "", "", "", "kept"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(portal::ReadPresentCells(grid_, 1, FreshRowAndLine(c.line), kColumns), c.complete);
    for (int col = 0; col < 6; ++col) EXPECT_EQ(grid_.TextMatrix(1, col), c.cells[col]) << col;
  }
}

// A table that keeps blanks writes a text of blanks alone as it stands (in CDATA too) and
// leaves out only an empty cell; a trimmed column loses its blanks; an empty number is left
// out where the table says so.
TEST_F(RowWalkTest, BlanksKeptTrimmedOrLeftOutAsTheTableSays) {
  constexpr ColumnSpec kKept[] = {
      {.column = 0, .element = "Code", .omit_if_blank = true, .keep_blank = true},
      {.column = 1, .element = "Name", .omit_if_blank = true, .cdata = true, .keep_blank = true},
      {.column = 2, .element = "Note", .cdata = true, .keep_blank = true},
      {.column = 3, .element = "Buyer", .trim = true},
      {.column = 4, .element = "Price", .decimals = 2, .omit_if_blank = true},
  };
  struct Case {
    const char* cells[5];
    const char* written;
  };
  const Case cases[] = {
      {{"", "", "", "", ""}, "<Note><![CDATA[]]></Note><Buyer/>"},
      {{" ", "  ", " ", "  B7 ", "1,5"},
       "<Code> </Code><Name><![CDATA[  ]]></Name><Note><![CDATA[ ]]></Note><Buyer>B7</Buyer>"
       "<Price>1.5</Price>"},
      {{"a&b", "x]]>y", "n", "", ""},
       "<Code>a&amp;b</Code><Name><![CDATA[x]]]]><![CDATA[>y]]></Name><Note><![CDATA[n]]></Note>"
       "<Buyer/>"},
  };
  for (const Case& c : cases) EXPECT_EQ(WrittenRow(kKept, c.cells), c.written);
}

// A code column is written as the readers read it, without the white space a paste brings
// around it, in CDATA too; a free text keeps its blanks; a code of blanks alone keeps the table's
// blank rules.
TEST_F(RowWalkTest, ACodeIsWrittenWithoutTheWhiteSpaceAroundIt) {
  constexpr ColumnSpec kCodes[] = {
      {.column = 0, .element = "EAN", .code = true},
      {.column = 1, .element = "Code", .omit_if_blank = true, .cdata = true, .code = true},
      {.column = 2, .element = "Name", .cdata = true},
      {.column = 3, .element = "Lot", .omit_if_blank = true, .keep_blank = true, .code = true},
  };
  struct Case {
    const char* cells[4];
    const char* written;
  };
  const Case cases[] = {
      {{" 4607001234511 ", "\tK-1\r\n", " Чай ", "\n  L-7\n  "},
       "<EAN>4607001234511</EAN><Code><![CDATA[K-1]]></Code><Name><![CDATA[ Чай ]]></Name>"
       "<Lot>L-7</Lot>"},
      {{"4607001234511", "K 1", "Чай", " "},
       "<EAN>4607001234511</EAN><Code><![CDATA[K 1]]></Code><Name><![CDATA[Чай]]></Name>"
       "<Lot> </Lot>"},
  };
  for (const Case& c : cases) EXPECT_EQ(WrittenRow(kCodes, c.cells), c.written);
}

// An intake fills each column as its kind says from the other document's line: a missing
// element blank (or "-1" where that means none), numbers in the user's form whatever separator the
// line used, the columns the control computes (amount when missing, expiry) and those no intake
// fills blank.
TEST_F(RowWalkTest, AnIntakeFillsEachColumnAsItsKindSays) {
  using enum Intake;
  struct Case {
    ColumnSpec column;
    const char* present;  // the cell when the line holds <Value>2.5</Value>
    const char* missing;  // the cell when it holds nothing
  };
  const std::string today = numbers::FormatXmlDate(numbers::Today());
  const Case cases[] = {
      {{.column = 0, .intake = kRowNumber}, "7", "7"},
      {{.column = 0, .intake = kText, .intake_element = "Value"}, "2.5", ""},
      {{.column = 0, .intake = kTextOrMinusOne, .intake_element = "Value"}, "2.5", "-1"},
      {{.column = 0, .intake = kNumber3, .intake_element = "Value"}, "2,500", ""},
      {{.column = 0, .intake = kNumber2, .intake_element = "Value"}, "2,50", ""},
      {{.column = 0, .decimals = 4, .intake = kNumber, .intake_element = "Value"}, "2,5000", ""},
      {{.column = 0, .intake = kAmount, .intake_element = "Value"}, "2,50", ""},
      {{.column = 0, .intake = kExpiry, .intake_element = "Value"}, "", ""},
      {{.column = 0, .intake = kProductionDate}, today.c_str(), today.c_str()},
      {{.column = 0, .intake = kZeroQuantity}, "0,000", "0,000"},
      {{.column = 0, .element = "Value"}, "", ""},
  };
  xml::Document doc;
  ASSERT_TRUE(
      doc.LoadXml("<Lines><Line><Line-Item><Value>2.5</Value></Line-Item></Line>"
                  "<Line><Line-Item/></Line></Lines>"));
  const std::vector<xml::Node> lines = doc.Root().ChildNodes();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.column.intake));
    forms::Grid grid;
    grid.SetCols(1);
    grid.SetRows(8);
    grid.SetTextMatrix(7, 0, "old");
    const ColumnSpec table[] = {c.column};
    portal::TakeRowCells(grid, 7, portal::LineValues(lines[0], "Line", "Line-Item"), table);
    EXPECT_EQ(grid.TextMatrix(7, 0), c.present);
    portal::TakeRowCells(grid, 7, portal::LineValues(lines[1], "Line", "Line-Item"), table);
    EXPECT_EQ(grid.TextMatrix(7, 0), c.missing);
  }
}

// The lines of an order taken in are its Order-Lines' elements, whatever lies between them.
TEST_F(RowWalkTest, AnOrdersLinesAreTheElementsOfItsOrderLines) {
  xml::Document order;
  ASSERT_TRUE(order.LoadXml(
      "<Document-Order><Order-Lines>\n  <Line><Line-Item><EAN>1</EAN></Line-Item></Line>\n"
      "  <!-- the second line -->\n  <Line><Line-Item><EAN>2</EAN></Line-Item></Line>\n"
      "  <?note x?></Order-Lines></Document-Order>"));
  const std::vector<xml::Node> lines = portal::OrderLines(order);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(portal::LineValues(lines[1], "Line", "Line-Item").Get("EAN", true), "2");

  xml::Document none;
  ASSERT_TRUE(none.LoadXml("<Document-Order/>"));
  EXPECT_THROW(portal::OrderLines(none), xml::Error);
}

}  // namespace
}  // namespace kvad::grid
