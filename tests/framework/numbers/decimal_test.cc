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

TEST_F(DecimalTest, BeyondExactReachIsAnOverflow) {
  const Decimal big = *Decimal::FromText("99999999999999999999");
  EXPECT_THROW(big * big, NumberError);
  EXPECT_THROW(Decimal::FromText("1E40"), NumberError);
  EXPECT_EQ(Decimal::FromText("1E-60")->Text(2), "0,00");
  EXPECT_THROW(big.Text(-1), NumberError);
}

}  // namespace
}  // namespace kvad::numbers
