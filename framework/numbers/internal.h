#pragma once
// Shared by the number, date and customs-declaration-number routines; not for other modules.

#include <string>

namespace kvad::numbers::detail {

// The first character of UTF-8 text (all of its bytes), empty for empty text.
std::string FirstChar(const std::string& text);

}  // namespace kvad::numbers::detail
