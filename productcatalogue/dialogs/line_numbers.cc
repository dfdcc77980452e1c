/*
 * Gives each kind of line number its tidy form and its acceptance rule through a switch on the
 * kind. The dialog calls IsTypedPlainly, then tidies with LineNumberTidy, then calls
 * IsAcceptedLineNumber.
 */
#include "productcatalogue/dialogs/line_numbers.h"

#include <string_view>

#include "framework/numbers/digit_codes.h"
#include "framework/numbers/numbers.h"
#include "platform/text/text.h"

namespace kvad::products {

dialog::BoxTidy LineNumberTidy(LineNumber number) {
  if (number == LineNumber::kLifespan) {
    // Life time is a count: zero decimals and no separator. Every other kind keeps at least two
    // decimals.
    return dialog::KeptNumberTidy(0, numbers::ZeroDecimals::kNoSeparator);
  }
  return dialog::KeptNumberTidy(2);
}

// A number given is never below 0. Only the price is required; a weight of blanks is none, while
// blanks in the other boxes are text that is no number.
bool IsAcceptedLineNumber(LineNumber number, const std::string& text) {
  switch (number) {
    case LineNumber::kPrice:
      // The trimmed text is used only for the emptiness test; the number check gets the text as
      // given.
      return !text::Trim(text).empty() && numbers::IsNonNegativeNumber(text);
    case LineNumber::kWeight: {
      const std::string weight = text::Trim(text);
      return weight.empty() || numbers::IsNonNegativeNumber(weight);
    }
    case LineNumber::kDiscount:
    case LineNumber::kPackSize:
    case LineNumber::kLifespan:
      // Only a text that is truly empty passes here; a blank text goes to the number check.
      return text.empty() || numbers::IsNonNegativeNumber(text);
  }
  // This is reached only by a value outside the enumerators, which is refused.
  return false;
}

bool IsTypedPlainly(LineNumber number, const std::string& text) {
  if (number != LineNumber::kPackSize && number != LineNumber::kLifespan) return true;
  std::string_view plain = text::TrimWhiteSpace(text);
  if (plain.empty()) return true;
  if (plain.front() == '+') plain.remove_prefix(1);
  const std::size_t separator = plain.find_first_of(",.");
  if (separator == std::string_view::npos) return numbers::IsDigitCode(plain);
  const std::string_view whole = plain.substr(0, separator);
  const std::string_view fraction = plain.substr(separator + 1);
  // "," alone fails, while ",5" and "5," pass. "1,2,3" fails because its fraction "2,3" is not
  // digits alone, and "-1" fails because of the sign.
  return !(whole.empty() && fraction.empty()) && (whole.empty() || numbers::IsDigitCode(whole)) &&
         (fraction.empty() || numbers::IsDigitCode(fraction));
}

}  // namespace kvad::products
