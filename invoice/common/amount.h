#pragma once
// Money sums of a document, kept as exact decimals of four decimals at most. Grid cells hold
// amounts as text in the user's format; they are read exactly, added exactly and written back
// with the decimals of their column, so a column of sums never carries binary rounding noise and
// reaches as far as its cells do.

#include <optional>
#include <string>

#include "framework/numbers/decimal.h"

namespace kvad::invoice {

using Amount = numbers::Decimal;

// The text read as a number in the user's locale (as the number routines read it), rounded
// half away from zero to four decimals; nothing when it is no number.
std::optional<Amount> ParseAmount(const std::string& text,
                                  numbers::Reach reach = numbers::Reach::kNumber);
// The amount ParseAmount gives for a number already read.
Amount AmountOf(const numbers::Decimal& value);

// The value with exactly `decimals` decimals (0 to 4) and the user's separator, rounded half
// away from zero; no "-" when every written digit is 0. With 0 decimals no separator is written.
std::string FormatAmount(const Amount& value, int decimals);

// The value FormatAmount writes, as an amount: rounded half away from zero to `decimals` (0 to
// 4).
Amount RoundAmount(const Amount& value, int decimals);

// a + b, exact at any size.
Amount AddAmounts(const Amount& a, const Amount& b);

}  // namespace kvad::invoice
