#include "productcatalogue/dialogs/line_numbers.h"

#include <string_view>

#include "framework/numbers/digit_codes.h"
#include "framework/numbers/numbers.h"
#include "platform/text/text.h"

namespace kvad::products {
namespace {

// A plain non-negative number: digits with at most one decimal separator, "," or "." (the
// separator the user types, or the "." of a number read from a file), and no sign, exponent or
// blanks: what the document can carry as it stands once "," became ".".
bool IsPlainNumber(std::string_view text) {
  const std::size_t separator = text.find_first_of(",.");
  if (separator == std::string_view::npos) return numbers::IsDigitCode(text);
  const std::string_view whole = text.substr(0, separator);
  const std::string_view fraction = text.substr(separator + 1);
  return !(whole.empty() && fraction.empty()) && (whole.empty() || numbers::IsDigitCode(whole)) &&
         (fraction.empty() || numbers::IsDigitCode(fraction));
}

}  // namespace

// A price, a discount or a weight given is a number in the user's form, never below 0.
bool IsAcceptedLineNumber(LineNumber number, const std::string& text) {
  switch (number) {
    case LineNumber::kPrice:
      return !text::Trim(text).empty() && numbers::IsNonNegativeNumber(text);
    case LineNumber::kDiscount:
      return text.empty() || numbers::IsNonNegativeNumber(text);
    case LineNumber::kWeight: {
      const std::string weight = text::Trim(text);
      return weight.empty() || numbers::IsNonNegativeNumber(weight);
    }
    case LineNumber::kPackSize:
    case LineNumber::kLifespan:
      return text.empty() || IsPlainNumber(text);
  }
  return false;
}

}  // namespace kvad::products
