/*
 * Percent-escapes an address byte by byte: a byte NeedsEscape marks, or a '%' without two hex
 * digits after it, becomes '%' and two upper-case hex digits; other bytes are copied.
 */
#include "platform/http/address_escape.h"

namespace kvad::http {
namespace {

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

bool StartsEscape(std::string_view address, size_t at) {
  // Both digits must lie inside the address: a trailing "%2" fails and comes out as "%252".
  return at + 2 < address.size() && IsHexDigit(address[at + 1]) && IsHexDigit(address[at + 2]);
}

bool NeedsEscape(unsigned char c) {
  return c <= 0x20 || c >= 0x7F || c == '"' || c == '<' || c == '>';
}

}  // namespace

std::string EscapeAddress(std::string_view address) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(address.size());
  for (size_t i = 0; i < address.size(); ++i) {
    const auto c = static_cast<unsigned char>(address[i]);
    if (NeedsEscape(c) || (c == '%' && !StartsEscape(address, i))) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace kvad::http
