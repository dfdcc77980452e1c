/*
 * Checks a number box's text in two steps. It must be a locale number within reach at the given
 * decimals, and its formatted document text must not read as missing.
 */
#include "qualitycert/dialogs/pipe_numbers.h"

#include "framework/numbers/missing_value.h"
#include "framework/numbers/numbers.h"

namespace kvad::qualitycert {

bool IsPipeNumber(const std::string& text, int decimals) {
  if (!numbers::IsLocaleNumberWithin(text, decimals)) return false;
  const std::string written = numbers::DocumentNumberText(
      numbers::FormatDecimals(text, decimals, numbers::ZeroDecimals::kNoSeparator));
  return !numbers::MissingValue(written);
}

}  // namespace kvad::qualitycert
