#include "framework/numbers/digit_codes.h"

#include <gtest/gtest.h>

namespace kvad::numbers {
namespace {

TEST(DigitCodeTest, OnlyDigitsMakeACode) {
  EXPECT_TRUE(IsDigitCode("4607000000001"));
  EXPECT_TRUE(IsDigitCode("0"));
  // What a number may carry and a code may not.
  for (const char* text : {"", "-123456789012", "+1234567890123", "1,23456789012", "1.5", " -1,5E3",
                           "15E3", " 1234567890123", "1234567890123 ", "12 34", "١٢٣"}) {
    EXPECT_FALSE(IsDigitCode(text)) << text;
  }
}

}  // namespace
}  // namespace kvad::numbers
