/*
 * Delegates to the shared number normalizer with the catalogue's two-decimal minimum.
 */
#include "productcatalogue/dialogs/kept_amount.h"

#include <utility>

#include "framework/numbers/numbers.h"

namespace kvad::products {

std::string KeptAmount(std::string text) {
  return numbers::NormalizedKeepingDecimals(std::move(text), kAmountDecimals);
}

}  // namespace kvad::products
