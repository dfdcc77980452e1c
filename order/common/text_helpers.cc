/*
 * Implements the text helpers, each as one pass that builds a new string from its input.
 */
#include "order/common/text_helpers.h"

#include <cstdio>

namespace kvad::order {

std::string CommaToDot(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == ',') c = '.';
  return out;
}

std::string LfToCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::string FormatTime(const forms::DateTime& time) {
  char buf[8];
  // The % 100 keeps each field short enough that the whole text always fits the eight-byte buffer.
  std::snprintf(buf, sizeof buf, "%02d:%02d", time.hour % 100, time.minute % 100);
  return buf;
}

}  // namespace kvad::order
