#pragma once
// The rules a despatched line's quantities meet, held once: the line dialog takes only what they
// take, and the line check refuses by its field a line a file, an order or a cell brought in
// that they refuse.

#include <string>

namespace kvad::despatch {

// A quantity a line may hold, however it came (either separator read): a number not below 0
// that its 3 decimals write within the reach of a number. Nobody despatches less than nothing.
bool IsLineQuantity(const std::string& text);
// The same, in the user's number form alone, as the line dialog shows an ordered or despatched
// quantity.
bool IsShownQuantity(const std::string& text);

}  // namespace kvad::despatch
