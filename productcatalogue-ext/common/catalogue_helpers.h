#pragma once
// Small helpers of the catalogue controls: a whole number read from the user's text, and the
// combo-box lookup of the header.

#include <cstdint>
#include <string>

#include "platform/forms/widgets.h"

namespace kvad::catalogue {

// The text read as a number in the user's locale and rounded to a whole number, halves to the
// even neighbour (2.5 gives 2, 3.5 gives 4); `fallback` when the text is empty, no number, or
// its value leaves the 16-bit range.
std::int16_t MyInteger(const std::string& text, std::int16_t fallback);

// The combo's own text for index -1, else the list item at the index.
std::string ComboText(const forms::ComboBox& combo, int index);

}  // namespace kvad::catalogue
