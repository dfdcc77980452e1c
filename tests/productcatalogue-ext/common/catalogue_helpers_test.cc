/*
 * Checks the catalogue's number helpers under both decimal separators, and the combo-box text
 * helper. The parameterised suite overrides the locale with "," or "." before each test and clears
 * it afterwards. L rewrites each case's "." into the active separator, so one table of cases
 * serves both locales.
 */
#include "productcatalogue-ext/common/catalogue_helpers.h"

#include <gtest/gtest.h>

#include "framework/numbers/numbers.h"
#include "platform/locale/locale.h"

namespace kvad::catalogue {
namespace {

class LocaleTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { locale::Override({GetParam(), "%d.%m.%Y", "%H:%M:%S"}); }
  void TearDown() override { locale::ClearOverride(); }
  // The text with "." standing for the locale's separator.
  static std::string L(std::string text) {
    // Only the first character of the parameter is used as the separator.
    for (char& c : text)
      if (c == '.') c = GetParam()[0];
    return text;
  }
};

// MyInteger rounds halves to even, so 2.5 gives 2 and 3.5 gives 4. It returns the fallback when
// the text is empty, is not a number, or rounds outside -32768..32767, as 32767.5 and 40000 do.
TEST_P(LocaleTest, MyIntegerRoundsHalvesToEvenWithin16Bits) {
  struct Case {
    const char* text;
    int fallback;
    int result;
  };
  const Case cases[] = {{"2.5", 9, 2},     {"3.5", 9, 4},         {"-2.5", 9, -2},
                        {"7", 0, 7},       {"2.4", 0, 2},         {"32767.4", 5, 32767},
                        {"32767.5", 5, 5}, {"-32768", 5, -32768}, {"40000", 5, 5},
                        {"", 0, 0},        {"abc", 0, 0},         {"-1", 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(MyInteger(L(c.text), static_cast<std::int16_t>(c.fallback)), c.result);
  }
}

// FormatDecimals rounds halves away from zero instead, so 2.5 gives 3 and -2.5 gives -3. It leaves
// empty or non-numeric text as it is, and with zero decimals it writes no separator.
TEST_P(LocaleTest, ZeroDecimalsWriteNoSeparator) {
  struct Case {
    const char* value;
    int decimals;
    const char* result;
  };
  const Case cases[] = {{"7", 0, "7"},     {"7", 2, "7.00"},           {"", 3, ""},
                        {"2.5", 0, "3"},   {"-2.5", 0, "-3"},          {"12.3456", 3, "12.346"},
                        {"abc", 0, "abc"}, {"1234567.5", 0, "1234568"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(numbers::FormatDecimals(L(c.value), c.decimals, numbers::ZeroDecimals::kNoSeparator),
              L(c.result));
  }
}

INSTANTIATE_TEST_SUITE_P(CommaAndPoint, LocaleTest, ::testing::Values(",", "."));

// An index of -1 gives the box's own text; any other index gives the item at that index.
TEST(ComboTest, TextFollowsTheIndex) {
  forms::ComboBox combo;
  combo.AddItem("RUB");
  combo.AddItem("USD");
  combo.SetText("EUR");
  EXPECT_EQ(ComboText(combo, -1), "EUR");
  EXPECT_EQ(ComboText(combo, 0), "RUB");
}

}  // namespace
}  // namespace kvad::catalogue
