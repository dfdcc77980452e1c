#include "loadreport/common/wagon_number.h"

#include <gtest/gtest.h>

namespace kvad::loadreport {
namespace {

TEST(WagonNumberTest, TheCheckDigitCompletesTheSumToAMultipleOfTen) {
  struct Case {
    const char* number;
    bool valid;
  };
  const Case cases[] = {
      {"18", true},         // 2 + 8
      {"9", false},         // 18 counts 1 + 8
      {"0", true},          //
      {"00000000", true},   //
      {"52047321", true},   // 1+0 + 2 + 0 + 8 + 3 + 4 + 1 = 20 (5 doubled counts 1 + 0)
      {"52047322", false},  // the same with its check digit raised by one
      {"", false},          //
      {"   ", false},       //
      {" 18", false},       // a blank is no digit
      {"1 8", false},       //
      {"1,8", false},       //
      {"-18", false},       //
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckWagonNumber(c.number), c.valid) << "'" << c.number << "'";
  }
}

}  // namespace
}  // namespace kvad::loadreport
