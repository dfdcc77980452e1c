/*
 * Both checks share one reading: text that parses within reach at 3 decimals and is not negative.
 */
#include "despatchadvice/common/line_rules.h"

#include <optional>

#include "framework/numbers/decimal.h"
#include "framework/numbers/numbers.h"

namespace kvad::despatch {

bool IsLineQuantity(const std::string& text) {
  const std::optional<numbers::Decimal> value = numbers::WrittenWithinReach(text, 3);
  return value && !value->IsNegative();
}

bool IsShownQuantity(const std::string& text) {
  // The user's-format test runs first, and && skips the shared rule when it fails.
  return numbers::IsLocaleNumber(text) && IsLineQuantity(text);
}

}  // namespace kvad::despatch
