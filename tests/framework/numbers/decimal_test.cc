#include "framework/numbers/decimal.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/locale/locale.h"

namespace kvad::numbers {
namespace {

class DecimalTest : public ::testing::Test {
 protected:
  void SetUp() override { kvad::locale::Override({",", "%d.%m.%Y", "%H:%M:%S"}); }
  void TearDown() override { kvad::locale::ClearOverride(); }
};

// Products whose exact value lies just off a half at the last decimal: a double holds them to
// 15 significant digits, which lands on the half and rounds the wrong way.
TEST_F(DecimalTest, ProductIsRoundedOnceFromItsExactValue) {
  struct Case {
    const char* a;
    const char* b;
    int decimals;
    const char* expected;
  } cases[] = {
      {"10000,001", "1004,99999", 2, "10050000,90"},  // 10050000,9049999...
      {"10000.001", "1004.99999", 3, "10050000,905"},
      {"3000,001", "3334,99999", 2, "10005003,30"},
      {"1234.567", "0.989041097", 3, "1221,037"},       // 1221,0374999999...
      {"1234.567", "0.88489041097", 3, "1092,456"},     // 1092,4564999999...
      {"1234,567", "8100,00597", 5, "10000000,07036"},  // 10000000,070364...
      {"1234,567", "0,9890411", 3, "1221,038"},
      {"3", "0,335", 2, "1,01"},
      {"-2,345", "1", 2, "-2,35"},
      {"0,001", "10,462", 3, "0,010"},
      {"-0,001", "1", 2, "0,00"},
      {"100000", "0,123456", 2, "12345,60"},
      {"7", "1E3", 0, "7000,"},
      {" 2,5 ", "2", 2, "5,00"},
      {"0", "123,456", 2, "0,00"},
      {"abc", "1", 2, ""},
      {"1,2,3", "1", 2, ""},
      {"", "1", 2, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundedProductText(c.a, c.b, c.decimals), c.expected) << c.a << " x " << c.b;
  }
}

TEST_F(DecimalTest, DoublesEnterAsTheDecimalsTheyWereReadFrom) {
  EXPECT_EQ(RoundedProduct(10000.001, 1004.99999, 2), 10050000.90);
  EXPECT_EQ(RoundedProduct(1234.567, 0.989041097, 3), 1221.037);
  EXPECT_EQ(RoundedProduct(1221.037, 0.18, 3), 219.787);
  EXPECT_THROW(RoundedProduct(std::numeric_limits<double>::infinity(), 1, 2), NumberError);
}

TEST_F(DecimalTest, SumsAndRatesStayExact) {
  const Decimal net = *Decimal::FromText("10,00499");
  const Decimal tax = (net * *Decimal::FromText("18")).Percent();
  EXPECT_EQ(tax.Text(5), "1,80090");
  EXPECT_EQ((net + tax).Text(5), "11,80589");
  EXPECT_EQ((net - tax).Text(2), "8,20");
  EXPECT_EQ(Decimal::FromText("0,1")->ToDouble(), 0.1);
  EXPECT_EQ(*Decimal::FromText("1,50"), *Decimal::FromText("1.5"));
  EXPECT_EQ(Decimal::FromText("2,5")->Text(0, ZeroDecimals::kNoSeparator), "3");
}

// Sums, products, differences, comparisons and quotients far past 128 bits stay exact: nothing
// fails for size, and a value is rounded once where it is written.
TEST_F(DecimalTest, ArithmeticIsExactAtAnySize) {
  const auto d = [](const char* text) { return *Decimal::FromText(text); };
  const Decimal nines = d("99999999999999999999999999999999999999");  // 38 digits
  EXPECT_EQ((nines * nines).Text(0, ZeroDecimals::kNoSeparator),
            "9999999999999999999999999999999999999800000000000000000000000000000000000001");
  EXPECT_EQ((nines + d("1")).Text(0, ZeroDecimals::kNoSeparator),
            "100000000000000000000000000000000000000");
  EXPECT_EQ((nines + d("1") - nines).Text(2), "1,00");
  EXPECT_EQ((d("-1") - nines).Text(0, ZeroDecimals::kNoSeparator),
            "-100000000000000000000000000000000000000");
  struct Product {
    const char* a;
    const char* b;
    int decimals;
    const char* expected;
  } products[] = {
      // A .NET decimal quotient has 28 decimals; a buyer's system writes such prices.
      {"123456789.123", "0.123456789012345678901234567891", 2, "15241578,77"},
      {"99999999999999999.999", "0.99999999999999999999", 2, "100000000000000000,00"},
      {"123456.789", "0.98765432109876543210987654321098", 2, "121932,63"},
      {"123456789012.123", "0.12345678901234567890123456789", 2, "15241578753,21"},
      {"3", "0,3333333333333333333333333333", 2, "1,00"},
      {"1000000000000000000000", "1000000000000000000,5", 0,
       "1000000000000000000500000000000000000000,"},
      // The rounding digit lies past 38 digits of the product.
      {"0.00000000000000000001", "0.0000000000000000000000000000000000005", 2, "0,00"},
      {"12345678901234567890.12345678901234567", "-1.5", 30,
       "-18518518351851851835,185185183518518505000000000000"},
  };
  for (const Product& p : products) {
    EXPECT_EQ(RoundedProductText(p.a, p.b, p.decimals), p.expected) << p.a << " x " << p.b;
  }
  EXPECT_TRUE(d("37000000000000000000000000000000000000") < nines);
  EXPECT_TRUE(d("0.001") < d("12345678901234567890123456789012345678"));
  EXPECT_TRUE(d("-12345678901234567890123456789012345678") < d("-0.001"));
  EXPECT_EQ(d("1").DividedBy(d("3"), 28).Text(28), "0,3333333333333333333333333333");
  EXPECT_EQ(nines.DividedBy(d("0.00000000000000000000000000000000000001"), 0)
                .Text(0, ZeroDecimals::kNoSeparator),
            "9999999999999999999999999999999999999900000000000000000000000000000000000000");
  EXPECT_EQ(nines.WholeUnits(), std::nullopt);
  EXPECT_EQ(d("-12,9").WholeUnits(), -12);
  EXPECT_THROW(nines.DividedBy(Decimal(), 2), NumberError);
  EXPECT_THROW(nines.Text(-1), NumberError);
}

// A number reaches 38 whole digits and 38 decimals, wherever it comes from: one past either is no
// number, whatever its form; zeros that say nothing do not count.
TEST_F(DecimalTest, ANumberReachesItsDigitsAndDecimals) {
  struct Case {
    const char* text;
    bool is_number;
  } cases[] = {
      {"99999999999999999999999999999999999999", true},    // 38 whole digits
      {"100000000000000000000000000000000000000", false},  // 39
      {"170000000000000000000000000000000000000", false},
      {"180000000000000000000000000000000000000", false},
      {"-99999999999999999999999999999999999999,5", true},
      {"000099999999999999999999999999999999999999", true},
      {"0,00000000000000000000000000000000000001", true},    // 38 decimals
      {"0,000000000000000000000000000000000000001", false},  // 39
      {"1,50000000000000000000000000000000000000000000", true},
      {"99999999999999999999999999999999999999,99999999999999999999999999999999999999", true},
      {"1E37", true},
      {"1E38", false},
      {"1E-38", true},
      {"1E-40", false},
      {"0E99999999", true},
      {"1E99999999999", false},
      {"1E-99999999999", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Decimal::FromText(c.text).has_value(), c.is_number) << c.text;
    EXPECT_EQ(ToLocaleDecimal(c.text).has_value(), c.is_number) << c.text;
  }
  // An exponent of many digits moves as many digits as a long text gives, exactly.
  const std::string zeros(1000000, '0');
  EXPECT_EQ(ToLocaleDecimal("1" + zeros + "E-1000000")->Text(3), "1,000");
  EXPECT_EQ(ToLocaleDecimal("0," + zeros + "1E1000001")->Text(3), "1,000");
  EXPECT_EQ(ToLocaleDecimal("0," + zeros + "1E1000000")->Text(3), "0,100");
  EXPECT_FALSE(ToLocaleDecimal("0," + zeros + "1E1234567").has_value());
  EXPECT_FALSE(ToLocaleDecimal("1E1234567890123456789").has_value());
  EXPECT_FALSE(ToLocaleDecimal("1E-1234567890123456789").has_value());
  EXPECT_EQ(ToLocaleDecimal("0E1234567890123456789")->Text(0), "0,");
}

// A number past the reach of every reading still has a number's form: a box keeps it for a check
// to name. A text that is no number has none, with either separator.
TEST_F(DecimalTest, ANumbersFormHoldsAtAnySize) {
  struct Case {
    std::string text;
    bool has_form;
  } cases[] = {
      {std::string(40, '9'), true},
      {std::string(150, '7') + ".5", true},
      {" -" + std::string(40, '9') + ",25 ", true},
      {"1e40", true},
      {"1E1234567890123456789", true},
      {"1,5", true},
      {"1.5", true},
      {"", false},
      {"abc", false},
      {"8 kg", false},
      {"1,2,3", false},
      {"1e", false},
      {"-", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HasNumberFormWithEitherSeparator(c.text), c.has_form) << c.text;
  }
}

}  // namespace
}  // namespace kvad::numbers
