#pragma once
// The catalogue's numbers (price, discount, weight, units in a pack) keep their own decimals: a
// number with two or fewer is shown with two, one with more keeps them, so that nothing the
// portal, a file or the user gave is rounded away before it is saved or sent.

#include <string>

namespace kvad::products {

// The fewest decimals a catalogue number is shown with.
inline constexpr int kAmountDecimals = 2;

// The text with "," or "." as the user's separator and the decimals it keeps; an empty text
// stays empty and a text that is no number comes back with only its separators changed, as
// NormalizeNumber leaves it.
std::string KeptAmount(std::string text);

}  // namespace kvad::products
