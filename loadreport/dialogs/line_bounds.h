#pragma once
// The ranges a load report's pipe weight and railway tariff must lie in, the ends included: the
// line dialog refuses a value outside them and the line check counts such a line incomplete.

#include <optional>
#include <string>

#include "framework/numbers/numbers.h"

namespace kvad::loadreport {

inline constexpr double kMaxPipeWeight = 70000;
inline constexpr double kMaxRwTariff = 100000000;

// True when the text is a number of the user's form from 0 to `highest`.
inline bool NumberWithin(const std::string& text, double highest) {
  const std::optional<double> value = numbers::ToLocaleDouble(text);
  return value && *value >= 0 && *value <= highest;
}

}  // namespace kvad::loadreport
