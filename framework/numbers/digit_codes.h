#pragma once
// Codes made of digits: GLNs and GTINs. The locale's number test would take a sign, a decimal
// separator, an exponent or blanks around the digits ("-123", "1,5E3", " 12"), none of which
// such a code may carry, and a document would carry them as typed.

#include <string_view>

namespace kvad::numbers {

// True when the text is not empty and every character is one of the digits 0 to 9.
bool IsDigitCode(std::string_view text);

}  // namespace kvad::numbers
