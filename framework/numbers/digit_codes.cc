/*
 * Tests whether a text is a non-empty run of ASCII digits, as digit codes need.
 */
#include "framework/numbers/digit_codes.h"

#include <algorithm>

namespace kvad::numbers {

bool IsDigitCode(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace kvad::numbers
