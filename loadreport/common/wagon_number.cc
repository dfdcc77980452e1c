/*
 * Checks a wagon number by summing its digits, doubling those at even positions, and accepting
 * only a sum divisible by ten.
 */
#include "loadreport/common/wagon_number.h"

#include <cstddef>

namespace kvad::loadreport {

bool CheckWagonNumber(std::string_view number) {
  if (number.empty()) return false;
  int total = 0;
  for (std::size_t i = 0; i < number.size(); ++i) {
    const char c = number[i];
    if (c < '0' || c > '9') return false;
    int value = c - '0';
    if (i % 2 == 0) value *= 2;
    // A doubled digit adds its two digits: a 7 doubled to 14 adds 1 + 4 = 5.
    total += value / 10 + value % 10;
  }
  return total % 10 == 0;
}

}  // namespace kvad::loadreport
