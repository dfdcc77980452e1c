/*
 * Tests the code-table helpers on two table shapes, text-and-code pairs and bare codes, which must
 * answer lookups by position and by code alike, and filling a combo box from the pairs.
 */
#include "framework/lists/code_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/forms/widgets.h"

namespace kvad::lists {
namespace {

constexpr CodeEntry kTable[] = {{"Штука", "PCE"}, {"Килограмм", "KGM"}, {"Пара", "PR"}};
constexpr std::string_view kCodes[] = {"PCE", "KGM", "PR"};

// Index -1 returns the typed text, here "kg", and any other index outside 0 to 2 returns an empty
// string.
TEST(CodeTablesTest, APositionGivesItsCodeTheTypedTextOrNothing) {
  struct Case {
    int index;
    const char* symbol;
  } cases[] = {{0, "PCE"}, {2, "PR"}, {-1, "kg"}, {3, ""}, {-2, ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(SymbolAt(kTable, c.index, "kg"), c.symbol) << c.index;
    EXPECT_EQ(SymbolAt(kCodes, c.index, "kg"), c.symbol) << c.index;
  }
}

// Case is ignored by default, so "kgm" finds 1, but kExact needs "KGM". A prefix such as "KG" or
// an empty code gives -1.
TEST(CodeTablesTest, ACodeGivesItsPositionInEitherCase) {
  struct Case {
    const char* symbol;
    int ignoring_case;
    int exact;
  } cases[] = {{"KGM", 1, 1}, {"kgm", 1, -1}, {"Pr", 2, -1}, {"KG", -1, -1}, {"", -1, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(IndexOfSymbol(kTable, c.symbol), c.ignoring_case) << c.symbol;
    EXPECT_EQ(IndexOfSymbol(kCodes, c.symbol), c.ignoring_case) << c.symbol;
    EXPECT_EQ(IndexOfSymbol(kTable, c.symbol, CodeCase::kExact), c.exact) << c.symbol;
    EXPECT_EQ(IndexOfSymbol(kCodes, c.symbol, CodeCase::kExact), c.exact) << c.symbol;
  }
}

TEST(CodeTablesTest, FillComboListsTheTextsAloneAndSelectsNothing) {
  forms::ComboBox combo;
  combo.AddItem("old");
  FillCombo(combo, kTable);
  ASSERT_EQ(combo.ListCount(), 3);
  EXPECT_EQ(combo.List(0), "Штука");
  EXPECT_EQ(combo.List(2), "Пара");
  EXPECT_EQ(combo.ListIndex(), -1);
}

}  // namespace
}  // namespace kvad::lists
