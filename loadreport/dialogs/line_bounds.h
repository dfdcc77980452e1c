#pragma once
// The ranges a load report's pipe weight and railway tariff must lie in, the ends included: the
// line dialog refuses a value outside them and the line check counts such a line incomplete.

#include <optional>
#include <string>

#include "framework/numbers/decimal.h"

namespace kvad::loadreport {

inline constexpr char kMaxPipeWeight[] = "70000";
inline constexpr char kMaxRwTariff[] = "100000000";

// True when the text is a number of the user's form from 0 to `highest`, every digit counted.
inline bool NumberWithin(const std::string& text, const char* highest) {
  const std::optional<numbers::Decimal> value = numbers::ToLocaleDecimal(text);
  return value && !value->IsNegative() && !(*value > *numbers::Decimal::FromText(highest));
}

}  // namespace kvad::loadreport
