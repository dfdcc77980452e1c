/*
 * Checks IsValidGln and IsDigitGln together on texts of twelve to fifteen characters under a comma
 * decimal separator; the twelve- and fifteen-character texts fail both.
 */
#include "framework/numbers/gln.h"

#include <gtest/gtest.h>

#include "platform/locale/locale.h"

namespace kvad::numbers {
namespace {

TEST(GlnTest, EachRuleTakesThirteenOrFourteenOfItsCharacters) {
  // Under a comma separator "4607000,000001" passes IsValidGln and "4607000.000001" fails it;
  // IsDigitGln refuses both, as it does a sign or a leading blank.
  locale::Override({",", "%d.%m.%Y", "%H:%M:%S"});
  struct Case {
    const char* text;
    bool valid;   // IsValidGln
    bool digits;  // IsDigitGln
  } cases[] = {
      {"4607000000001", true, true},
      {"46070000000012", true, true},
      {"460700000000", false, false},
      {"460700000000123", false, false},
      {"", false, false},
      {"-460700000000", true, false},
      {"4607000,000001", true, false},
      {" 460700000000", true, false},
      {"460700000000a", false, false},
      {"4607000.000001", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsValidGln(c.text), c.valid) << c.text;
    EXPECT_EQ(IsDigitGln(c.text), c.digits) << c.text;
  }
  locale::ClearOverride();
}

}  // namespace
}  // namespace kvad::numbers
