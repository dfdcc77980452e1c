/*
 * Accepts an empty EAN, or one that the shared digit-code check accepts.
 */
#include "productcatalogue/dialogs/line_codes.h"

#include "framework/numbers/digit_codes.h"

namespace kvad::products {

bool IsAcceptedEan(const std::string& ean) { return ean.empty() || numbers::IsDigitCode(ean); }

}  // namespace kvad::products
