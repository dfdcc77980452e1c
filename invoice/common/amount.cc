/*
 * Reads, rounds and writes money amounts as numbers::Decimal; parsing goes through AmountOf, so a
 * stored amount never has more than four decimals.
 */
#include "invoice/common/amount.h"

#include "framework/numbers/numbers.h"

namespace kvad::invoice {
namespace {

constexpr int kAmountDecimals = 4;

void CheckDecimals(int decimals) {
  // Formatting or rounding to fewer than 0 or more than 4 decimals throws NumberError rather than
  // producing a value.
  if (decimals < 0 || decimals > kAmountDecimals)
    throw numbers::NumberError("Invalid procedure call or argument");
}

}  // namespace

std::optional<Amount> ParseAmount(const std::string& text, numbers::Reach reach) {
  const std::optional<Amount> value = numbers::ToLocaleDecimal(text, reach);
  if (!value) return std::nullopt;
  return AmountOf(*value);
}

Amount AmountOf(const numbers::Decimal& value) { return value.Rounded(kAmountDecimals); }

std::string FormatAmount(const Amount& value, int decimals) {
  CheckDecimals(decimals);
  // With 0 decimals kNoSeparator omits the separator, so 12.5 rounds to "13".
  return value.Text(decimals, numbers::ZeroDecimals::kNoSeparator);
}

Amount RoundAmount(const Amount& value, int decimals) {
  CheckDecimals(decimals);
  return value.Rounded(decimals);
}

Amount AddAmounts(const Amount& a, const Amount& b) { return a + b; }

}  // namespace kvad::invoice
