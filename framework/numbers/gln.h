#pragma once
// The two GLN rules of the controls' checks. Neither tests the check digit.

#include <string>
#include <string_view>

namespace kvad::numbers {

// 13 or 14 characters that read as a number in the user's locale (the invoice's party dialogs'
// rule).
bool IsValidGln(const std::string& gln);

// 13 or 14 digits and nothing else (the catalogue's parties, the order's ship-from).
bool IsDigitGln(std::string_view gln);

}  // namespace kvad::numbers
