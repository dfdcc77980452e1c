/*
 * The helpers a line's numbers pass through: the EAN test, a product rounded once and checked
 * against the reach of a number, prices kept with their own decimals, rates read against
 * kLineRates, and the quantity test that lets AllLinesHaveRateAndNet skip lines the note leaves
 * out.
 */
#include "deliverynote/common/line_numbers.h"

#include "deliverynote/common/shared_columns.h"
#include "framework/numbers/decimal.h"
#include "framework/numbers/digit_codes.h"
#include "framework/numbers/numbers.h"
#include "framework/portal/xml_helpers.h"
#include "platform/text/text.h"

namespace kvad::deliverynote {

bool IsNoteEan(const std::string& ean) {
  const std::string code = portal::CodeText(ean);
  const int length = text::Length(code);
  // The length is counted on the code text, not on the raw input, so the 2-to-14 bound is checked
  // before the digit test.
  return length >= 2 && length <= 14 && numbers::IsDigitCode(code);
}

numbers::Decimal RoundedAmount(const numbers::Decimal& a, const numbers::Decimal& b, int decimals) {
  return (a * b).Rounded(decimals);
}

bool AmountFits(const numbers::Decimal& a, const numbers::Decimal& b, int decimals) {
  // The reach is judged on the rounded product, not the exact one.
  return numbers::WithinReach(RoundedAmount(a, b, decimals), decimals);
}

bool AmountCellFits(const std::string& cell, int decimals) {
  const std::optional<numbers::Decimal> amount = numbers::ToLocaleDecimal(cell);
  // A cell that does not read as a number in the user's format fails as well.
  return amount && numbers::WithinReach(*amount, decimals);
}

std::string KeptPrice(const std::string& price, int min_decimals) {
  return numbers::NormalizedKeepingDecimals(price, min_decimals);
}

std::string KeptPriceXml(const std::string& price, int min_decimals) {
  std::string text = price;
  return numbers::FormatNumberXml(
      text, numbers::KeptDecimals(price, min_decimals, numbers::kMostKeptDecimals));
}

std::optional<numbers::Decimal> PriceValue(const std::string& price) {
  return numbers::DecimalWithEitherSeparator(price);
}

std::optional<numbers::Decimal> RateValue(const std::string& text) {
  return lists::RateOf(text, kLineRates);
}

std::string ListedRate(const std::string& rate) { return lists::TakenRate(rate, kLineRates); }

bool IsUnwrittenQuantity(const std::string& quantity) {
  // FormatNumberXml takes a changeable text, so the quantity is copied first.
  std::string text = quantity;
  return numbers::FormatNumberXml(text, 3) == "0.000";
}

bool AllLinesHaveRateAndNet(const forms::Grid& lines, int line_count) {
  auto blank = [&lines](int row, int col) {
    return text::Trim(lines.TextMatrix(row, col)).empty();
  };
  // Rows start at 1 because row 0 holds the titles; a cell of only white space counts as blank.
  for (int r = 1; r <= line_count; ++r) {
    if (IsUnwrittenQuantity(lines.TextMatrix(r, kColQuantity))) continue;
    if (blank(r, kColNetPrice) || blank(r, kColRate)) return false;
  }
  return true;
}

}  // namespace kvad::deliverynote
