#include "deliverynote/common/line_numbers.h"

#include <cmath>

#include "deliverynote/common/shared_columns.h"
#include "framework/numbers/decimal.h"
#include "framework/numbers/numbers.h"
#include "invoice/common/rate_list.h"

namespace kvad::deliverynote {

bool AmountFits(double a, double b, int decimals) {
  const double amount = a * b;
  // Beyond 15 significant digits the amount's last decimals would no longer be its own.
  return std::isfinite(amount) && std::fabs(amount) < std::pow(10.0, 15 - decimals);
}

double RoundedAmount(double a, double b, int decimals) {
  if (!AmountFits(a, b, decimals)) throw numbers::NumberError("Overflow");
  return numbers::RoundedProduct(a, b, decimals);
}

std::string KeptPrice(const std::string& price, int min_decimals) {
  return numbers::NormalizedKeepingDecimals(price, min_decimals);
}

std::string KeptPriceXml(const std::string& price, int min_decimals) {
  std::string text = price;
  return numbers::FormatNumberXml(
      text, numbers::KeptDecimals(price, min_decimals, numbers::kMostKeptDecimals));
}

std::optional<double> PriceValue(const std::string& price) {
  return numbers::ToDoubleWithEitherSeparator(price);
}

std::optional<double> RateValue(const std::string& text) {
  if (text == kUntaxed) return 0.0;
  const std::optional<double> rate = numbers::ToLocaleDouble(text);
  if (!rate || *rate < 0) return std::nullopt;
  return rate;
}

std::string ListedRate(const std::string& rate) {
  if (rate == kUntaxed || !RateValue(rate)) return rate;
  return invoice::RateInListForm(rate);
}

bool IsUnwrittenQuantity(const std::string& quantity) {
  std::string text = quantity;
  return numbers::FormatNumberXml(text, 3) == "0.000";
}

}  // namespace kvad::deliverynote
