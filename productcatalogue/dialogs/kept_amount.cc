#include "productcatalogue/dialogs/kept_amount.h"

#include "framework/numbers/numbers.h"

namespace kvad::products {

std::string KeptAmount(std::string text) {
  // NormalizeNumber gives the text the user's separator, so that its decimals can be counted.
  numbers::NormalizeNumber(text, kAmountDecimals);
  return numbers::FormatDecimals(text,
                                 numbers::KeptDecimals(text, kAmountDecimals, kMaxAmountDecimals));
}

}  // namespace kvad::products
