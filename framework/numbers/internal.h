#pragma once
// Shared by the number, date and customs-declaration-number routines; not for other modules.

#include <optional>
#include <string>

namespace kvad::numbers::detail {

// The first character of UTF-8 text (all of its bytes), empty for empty text.
std::string FirstChar(const std::string& text);

// An ASCII digit, and a blank that may stand around a number: XML's white space (space, tab,
// line feed, carriage return), as a document's writer lays a value out on a line of its own. A
// no-break space is a character of the text, not a blank.
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The number a text shows in the user's locale (blanks around it, a sign, digits with at most the
// locale's separator, an exponent) in the plain form "-12.5e3"; nothing for a text that is no
// number so read.
std::optional<std::string> PlainNumber(const std::string& text);

}  // namespace kvad::numbers::detail
