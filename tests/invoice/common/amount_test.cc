/*
 * Tests the invoice amount helpers: reading locale text, writing it rounded half away from zero,
 * rounding, and exact addition. Expected values are given as counts of ten-thousandths and turned
 * into decimals through Decimal::FromText. Each test sets the decimal separator through the locale
 * override. TearDown removes the override so that it does not carry into other tests.
 */
#include "invoice/common/amount.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/numbers/numbers.h"
#include "platform/locale/locale.h"

namespace kvad::invoice {
namespace {

class AmountTest : public ::testing::Test {
 protected:
  void TearDown() override { locale::ClearOverride(); }
  // Only the decimal separator varies; the date and time formats are fixed.
  static void UseSeparator(const char* sep) { locale::Override({sep, "%d.%m.%Y", "%H:%M:%S"}); }
  // An amount of that many ten-thousandths.
  static Amount TenThousandths(long long units) {
    // For example, 123400 becomes the text "123400E-4", which is 12.34.
    return *numbers::Decimal::FromText(std::to_string(units) + "E-4");
  }
  // Maps nullopt to nullopt, so a table entry can say that the text must not parse.
  static std::optional<Amount> TenThousandths(std::optional<long long> units) {
    if (!units) return std::nullopt;
    return TenThousandths(*units);
  }
};

TEST_F(AmountTest, ReadsLocaleTextIntoTenThousandths) {
  struct Case {
    const char* sep;
    const char* text;
    std::optional<long long> value;
  };
  // Traced from the cases: with ',' a '.' is rejected; blanks around the number are dropped;
  // 0,00005 reads as 1 ten-thousandth and 0,00004 as 0; an exponent is allowed; a thousands group
  // is rejected.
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
    EXPECT_EQ(ParseAmount(c.text), TenThousandths(c.value)) << c.sep << " " << c.text;
  }
  // As far as an exact decimal reaches, past what a 64-bit count of ten-thousandths held.
  UseSeparator(",");
  // 1E20 is far above 2^63 ten-thousandths (about 9.2E14 units), yet it reads and writes exactly.
  EXPECT_EQ(FormatAmount(*ParseAmount("1E20"), 2), "100000000000000000000,00");
  EXPECT_EQ(FormatAmount(*ParseAmount("12345678901234567890123,45675"), 4),
            "12345678901234567890123,4568");
}

// For example, 123450 is 12.345 and becomes 12,35, and -123450 becomes -12,35. -40 is -0.004 and
// is written 0,00 with no sign. 25000 is 2.5 and becomes 3 with no decimals.
TEST_F(AmountTest, WritesRoundedHalfAwayFromZero) {
  struct Case {
    const char* sep;
    long long value;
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
    EXPECT_EQ(FormatAmount(TenThousandths(c.value), c.decimals), c.text) << c.value;
    // Rounding without writing gives what reading the written text back gives.
    EXPECT_EQ(RoundAmount(TenThousandths(c.value), c.decimals), *ParseAmount(c.text)) << c.value;
  }
}

TEST_F(AmountTest, SumsStayExact) {
  UseSeparator(",");
  Amount sum;
  // Ten additions of 0,1 give exactly 1,00, with no binary drift.
  for (int i = 0; i < 10; ++i) sum = AddAmounts(sum, *ParseAmount("0,1"));
  EXPECT_EQ(FormatAmount(sum, 2), "1,00");
  sum = AddAmounts(*ParseAmount("999999999999999,99"), *ParseAmount("0,02"));
  EXPECT_EQ(FormatAmount(sum, 2), "1000000000000000,01");
  // Thirty-eight nines is the largest number read here. Doubling it gives 1, then 37 nines, then
  // 8.
  const Amount most = *ParseAmount(std::string(38, '9'));
  // Sums go past what a number read may reach, exactly.
  EXPECT_EQ(FormatAmount(AddAmounts(most, most), 2), "1" + std::string(37, '9') + "8,00");
}

}  // namespace
}  // namespace kvad::invoice
