#include "framework/lists/typed_rate.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/forms/widgets.h"
#include "tests/support/fixed_locale.h"

namespace kvad::lists {
namespace {

constexpr RateRules kRules{.untaxed = "Без НДС", .decimals = 2};

class TypedRateTest : public ::testing::Test {
 protected:
  support::FixedLocaleAndClock fixed_;  // decimal ","
};

// A rate is judged as typed: either separator, white space around it and a zero decimal are
// its form; a decimal more than a document carries, or a step past either bound, makes no rate,
// however little rounding would take it back.
TEST_F(TypedRateTest, ATextIsARateOnlyAsTyped) {
  struct Case {
    const char* typed;
    const char* taken;  // TakenRate with the list 18,00 / 10,00 / Без НДС
    bool rate;
  };
  const Case cases[] = {
      {"18", "18,00", true},
      {"18.0", "18,00", true},
      {"\t18,000\r\n", "18,00", true},
      {"+18", "18,00", true},
      {"1,8e1", "18,00", true},
      {"15.5", "15,50", true},
      {"0", "0,00", true},
      {"-0", "0,00", true},
      {"100", "100,00", true},
      {" Без НДС ", "Без НДС", true},
      {"18,005", "18,005", false},
      {"99,999", "99,999", false},
      {"100,001", "100,001", false},
      {"100,004", "100,004", false},
      {"-0,001", "-0,001", false},
      {" abc ", "abc", false},
      {"", "", false},
      {"без ндс", "без ндс", false},
  };
  forms::ComboBox list;
  for (const char* entry : {"18,00", "10,00", "Без НДС"}) list.AddItem(entry);
  for (const Case& t : cases) {
    SCOPED_TRACE(t.typed);
    EXPECT_EQ(RateOf(t.typed, kRules).has_value(), t.rate);
    EXPECT_EQ(TakenRate(t.typed, kRules, &list), t.taken);
    EXPECT_EQ(TakenRate(t.typed, kRules), t.taken);
  }
}

// A listed rate keeps the list's own text, whatever form the list writes it in.
TEST_F(TypedRateTest, AListedRateIsTheListsEntry) {
  forms::ComboBox list;
  for (const char* entry : {"", "20", "7,5"}) list.AddItem(entry);
  EXPECT_EQ(TakenRate("20,00", kRules, &list), "20");
  EXPECT_EQ(TakenRate("7.50", kRules, &list), "7,5");
  EXPECT_EQ(TakenRate("7.25", kRules, &list), "7,25");
}

}  // namespace
}  // namespace kvad::lists
