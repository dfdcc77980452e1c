#include "invoice/common/amount.h"

#include <cstdint>
#include <stdexcept>

#include "framework/numbers/numbers.h"

namespace kvad::invoice {
namespace {

constexpr char kOverflow[] = "Overflow";

// The magnitude of value in units of 10^-decimals, rounded half away from zero.
std::uint64_t RoundedUnits(Amount value, int decimals) {
  if (decimals < 0 || decimals > 4)
    throw numbers::NumberError("Invalid procedure call or argument");
  Amount divisor = 1;
  for (int i = decimals; i < 4; ++i) divisor *= 10;
  // Work on the magnitude as unsigned so the most negative value cannot overflow.
  const std::uint64_t magnitude = value < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(value)
                                            : static_cast<std::uint64_t>(value);
  std::uint64_t units = magnitude / static_cast<std::uint64_t>(divisor);
  if ((magnitude % static_cast<std::uint64_t>(divisor)) * 2 >=
      static_cast<std::uint64_t>(divisor)) {
    ++units;
  }
  return units;
}

}  // namespace

std::optional<Amount> ParseAmount(const std::string& text) {
  if (!numbers::IsLocaleNumber(text)) return std::nullopt;
  // The number routines' own rounding to four decimals gives "[-]digits<sep>dddd".
  const std::string fixed =
      numbers::FormatNumber(text, {1, 4, numbers::ZeroDecimals::kNoSeparator});
  bool negative = false;
  Amount value = 0;
  for (char c : fixed) {
    if (c == '-') {
      negative = true;
    } else if (c >= '0' && c <= '9') {
      if (__builtin_mul_overflow(value, Amount{10}, &value) ||
          __builtin_add_overflow(value, Amount{c - '0'}, &value)) {
        throw numbers::NumberError(kOverflow);
      }
    }
  }
  return negative ? -value : value;
}

std::string FormatAmount(Amount value, int decimals) {
  const bool negative = value < 0;
  const std::uint64_t units = RoundedUnits(value, decimals);
  std::uint64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  std::string out = negative && units != 0 ? "-" : "";
  out += std::to_string(units / scale);
  if (decimals > 0) {
    std::string fraction = std::to_string(units % scale);
    out += numbers::GetDecimalSeparator();
    out += std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') + fraction;
  }
  return out;
}

Amount RoundAmount(Amount value, int decimals) {
  const std::uint64_t units = RoundedUnits(value, decimals);
  std::uint64_t scale = 1;
  for (int i = decimals; i < 4; ++i) scale *= 10;
  std::uint64_t magnitude;
  if (__builtin_mul_overflow(units, scale, &magnitude) ||
      magnitude > static_cast<std::uint64_t>(INT64_MAX)) {
    throw numbers::NumberError(kOverflow);
  }
  const Amount rounded = static_cast<Amount>(magnitude);
  return value < 0 ? -rounded : rounded;
}

Amount AddAmounts(Amount a, Amount b) {
  Amount sum;
  if (__builtin_add_overflow(a, b, &sum)) throw numbers::NumberError(kOverflow);
  return sum;
}

}  // namespace kvad::invoice
