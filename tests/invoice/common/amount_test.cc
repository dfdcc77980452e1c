#include "invoice/common/amount.h"

#include <gtest/gtest.h>

#include "framework/numbers/numbers.h"
#include "platform/locale/locale.h"

namespace kvad::invoice {
namespace {

class AmountTest : public ::testing::Test {
 protected:
  void TearDown() override { locale::ClearOverride(); }
  static void UseSeparator(const char* sep) { locale::Override({sep, "%d.%m.%Y", "%H:%M:%S"}); }
};

TEST_F(AmountTest, ReadsLocaleTextIntoTenThousandths) {
  struct Case {
    const char* sep;
    const char* text;
    std::optional<Amount> value;
  };
  const Case cases[] = {
      {",", "12,34", 123400},
      {".", "12.34", 123400},
      {",", "12.34", std::nullopt},
      {",", "-0,5", -5000},
      {",", " 7 ", 70000},
      {",", "0,00005", 1},
      {",", "0,00004", 0},
      {",", "", std::nullopt},
      {",", "Неоподаткований", std::nullopt},
      {",", "1E3", 10000000},
      {".", "1,234.5", std::nullopt},
  };
  for (const Case& c : cases) {
    UseSeparator(c.sep);
    EXPECT_EQ(ParseAmount(c.text), c.value) << c.sep << " " << c.text;
  }
  EXPECT_THROW(ParseAmount("1E20"), numbers::NumberError);
}

TEST_F(AmountTest, WritesRoundedHalfAwayFromZero) {
  struct Case {
    const char* sep;
    Amount value;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {",", 123450, 2, "12,35"}, {",", -123450, 2, "-12,35"}, {".", 123449, 2, "12.34"},
      {",", 0, 2, "0,00"},       {",", -40, 2, "0,00"},       {",", 5, 3, "0,001"},
      {",", 70000, 0, "7"},      {".", 1, 4, "0.0001"},       {",", 25000, 0, "3"},
  };
  for (const Case& c : cases) {
    UseSeparator(c.sep);
    EXPECT_EQ(FormatAmount(c.value, c.decimals), c.text) << c.value;
    // Rounding without writing gives what reading the written text back gives.
    EXPECT_EQ(RoundAmount(c.value, c.decimals), *ParseAmount(c.text)) << c.value;
  }
  EXPECT_THROW(RoundAmount(INT64_MAX, 0), numbers::NumberError);
}

TEST_F(AmountTest, SumsStayExact) {
  UseSeparator(",");
  Amount sum = 0;
  for (int i = 0; i < 10; ++i) sum = AddAmounts(sum, *ParseAmount("0,1"));
  EXPECT_EQ(FormatAmount(sum, 2), "1,00");
  EXPECT_THROW(AddAmounts(INT64_MAX, 1), numbers::NumberError);
}

}  // namespace
}  // namespace kvad::invoice
