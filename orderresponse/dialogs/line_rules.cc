/*
 * Accepts a discount text when it is empty or when numbers::IsNumberWithEitherSeparator accepts
 * it.
 */
#include "orderresponse/dialogs/line_rules.h"

#include "framework/numbers/numbers.h"

namespace kvad::orderresponse {

bool IsLineDiscount(const std::string& text) {
  return text.empty() || numbers::IsNumberWithEitherSeparator(text);
}

}  // namespace kvad::orderresponse
