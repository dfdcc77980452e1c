/*
 * Checks LineValues, which reads one line element given the line's name and its item's name. Get
 * and Present give an element's raw text, and Cell gives it as a grid column shows it. The fixture
 * fixes the locale so that formatted cells do not depend on the machine.
 */
#include "framework/portal/line_values.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/locale/locale.h"

namespace kvad::portal {
namespace {

class LineValuesTest : public ::testing::Test {
 protected:
  // With "," as the decimal separator, a Price of 12.5 at two decimals shows as "12,50"; TearDown
  // clears the override so that later tests see the real locale.
  void SetUp() override { locale::Override({",", "%d.%m.%Y", "%H:%M:%S"}); }
  void TearDown() override { locale::ClearOverride(); }

  // The first element of the document's root, read as a line.
  static LineValues Read(const std::string& text, std::string_view root, std::string_view item) {
    xml::Document doc;
    EXPECT_TRUE(doc.LoadXml("<Lines>" + text + "</Lines>"));
    return LineValues(doc.Root().FirstChild(), root, item);
  }
};

// Each name reads its first element below any item, in document order; a line of another name
// reads as one without values.
TEST_F(LineValuesTest, TheFirstOfEachNameBelowAnyItem) {
  // EAN comes from the first Line-Item and Name from the second, which alone has it; the Name
  // under Other is not read. An absent element reads "" when Get's flag is true and "-1" when it
  // is false.
  const LineValues line = Read(
      "<Line><Line-Item><EAN>1</EAN></Line-Item><Other><Name>no</Name></Other>"
      "<Line-Item><EAN>2</EAN><Name>bolt</Name></Line-Item></Line>",
      "Line", "Line-Item");
  EXPECT_EQ(line.Get("EAN", true), "1");
  EXPECT_EQ(line.Get("Name", true), "bolt");
  EXPECT_EQ(line.Get("Missing", true), "");
  EXPECT_EQ(line.Get("Missing", false), "-1");

  const LineValues other =
      Read("<Row><Line-Item><EAN>1</EAN></Line-Item></Row>", "Line", "Line-Item");
  EXPECT_EQ(other.Get("EAN", false), "-1");

  // With an empty item name, the values are read directly below the line.
  const LineValues own = Read("<Tax><Rate>18</Rate></Tax>", "Tax", "");
  EXPECT_EQ(own.Get("Rate", true), "18");
}

TEST_F(LineValuesTest, CellsAsTheGridShowsThem) {
  const LineValues line = Read(
      "<Line><Line-Item><Name>bolt</Name><Price>12.5</Price><Blank/><Minus>-1</Minus>"
      "</Line-Item></Line>",
      "Line", "Line-Item");
  struct Case {
    grid::ColumnSpec column;
    std::string cell;
    std::optional<std::string> present;
  };
  // Present gives the raw text, or nothing for an absent, empty or -1 element. Cell shows an
  // absent element as "", or as "-1" when required, yet an empty required one stays "".
  const Case cases[] = {
      {{.column = 1, .element = "Name"}, "bolt", "bolt"},
      {{.column = 2, .element = "Price", .decimals = 2}, "12,50", "12.5"},
      {{.column = 3, .element = "Missing"}, "", std::nullopt},
      {{.column = 3, .element = "Missing", .required = true}, "-1", std::nullopt},
      {{.column = 4, .element = "Blank", .required = true}, "", std::nullopt},
      {{.column = 5, .element = "Minus"}, "-1", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(line.Cell(c.column), c.cell) << c.column.element;
    EXPECT_EQ(line.Present(c.column.element), c.present) << c.column.element;
  }
}

}  // namespace
}  // namespace kvad::portal
