#pragma once
// The check digit of a railway wagon number.

#include <string_view>

namespace kvad::loadreport {

// True when the number is digits only (no blank, sign or separator) and its digits add up to a
// multiple of 10, the first, third, fifth ... digit counted doubled (a doubled digit of 10 or more
// by its two digits). The check knows no length: an eight-digit wagon number ends in the digit
// that completes the sum. An empty or blank number is invalid.
bool CheckWagonNumber(std::string_view number);

}  // namespace kvad::loadreport
