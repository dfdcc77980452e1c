/*
 * Two GLN length checks: IsValidGln counts characters with text::Length and needs a locale number,
 * while IsDigitGln counts bytes and needs a digit code.
 */
#include "framework/numbers/gln.h"

#include "framework/numbers/digit_codes.h"
#include "framework/numbers/numbers.h"
#include "platform/text/text.h"

namespace kvad::numbers {

bool IsValidGln(const std::string& gln) {
  const int length = text::Length(gln);
  return length >= 13 && length <= 14 && IsLocaleNumber(gln);
}

bool IsDigitGln(std::string_view gln) {
  return gln.size() >= 13 && gln.size() <= 14 && IsDigitCode(gln);
}

}  // namespace kvad::numbers
