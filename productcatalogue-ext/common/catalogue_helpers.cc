/*
 * Reads user text as a rounded 16-bit whole number with a fallback, and picks a combo box's own
 * text or one of its list items.
 */
#include "productcatalogue-ext/common/catalogue_helpers.h"

#include <cmath>
#include <limits>

#include "framework/numbers/numbers.h"

namespace kvad::catalogue {

std::int16_t MyInteger(const std::string& text, std::int16_t fallback) {
  const std::optional<double> value = numbers::ToLocaleDouble(text);
  if (!value) return fallback;
  // The default rounding mode rounds halves to the even neighbour.
  const double rounded = std::nearbyint(*value);
  // The range is checked on the double before the cast, which would be undefined out of range:
  // "40000" gives the fallback, and "32767.4" rounds to 32767.
  if (rounded < std::numeric_limits<std::int16_t>::min() ||
      rounded > std::numeric_limits<std::int16_t>::max()) {
    return fallback;
  }
  return static_cast<std::int16_t>(rounded);
}

std::string ComboText(const forms::ComboBox& combo, int index) {
  return index == -1 ? combo.Text() : combo.List(index);
}

}  // namespace kvad::catalogue
