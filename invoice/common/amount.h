#pragma once
// Money sums of a document, kept in four-decimal fixed point. Grid cells hold amounts as text in
// the user's format; they are read into ten-thousandths, added exactly and written back with the
// decimals of their column, so a column of sums never carries binary rounding noise.

#include <cstdint>
#include <optional>
#include <string>

namespace kvad::invoice {

// Ten-thousandths of a unit.
using Amount = std::int64_t;
inline constexpr Amount kAmountScale = 10000;

// The text read as a number in the user's locale (as the number routines read it), rounded
// half away from zero to four decimals; nothing when it is no number. Throws
// numbers::NumberError("Overflow") for a value beyond about 9.2E14.
std::optional<Amount> ParseAmount(const std::string& text);

// The value with exactly `decimals` decimals (0 to 4) and the user's separator, rounded half
// away from zero; no "-" when every written digit is 0. With 0 decimals no separator is written.
std::string FormatAmount(Amount value, int decimals);

// The value FormatAmount writes, as an amount: rounded half away from zero to `decimals` (0 to
// 4). Throws numbers::NumberError("Overflow") when the rounded value leaves the range.
Amount RoundAmount(Amount value, int decimals);

// a + b; throws numbers::NumberError("Overflow") when the sum leaves the range.
Amount AddAmounts(Amount a, Amount b);

}  // namespace kvad::invoice
