#include "deliverynote/common/line_numbers.h"

#include "deliverynote/common/shared_columns.h"
#include "framework/numbers/numbers.h"

namespace kvad::deliverynote {

bool AmountFits(double a, double b, int decimals) {
  try {
    numbers::MyRound(a * b, decimals);
    return true;
  } catch (const numbers::NumberError&) {
    return false;
  }
}

std::optional<double> RateValue(const std::string& text) {
  if (text == kUntaxed) return 0.0;
  const std::optional<double> rate = numbers::ToLocaleDouble(text);
  if (!rate || *rate < 0) return std::nullopt;
  return rate;
}

bool IsUnwrittenQuantity(const std::string& quantity) {
  std::string text = quantity;
  return numbers::FormatNumberXml(text, 3) == "0.000";
}

}  // namespace kvad::deliverynote
