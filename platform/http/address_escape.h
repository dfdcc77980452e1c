#pragma once
// Addresses are built from page parameters (a partner folder, a ping page) that may hold blanks
// or other characters an HTTP request line cannot carry. A browser sends such an address with
// those characters percent-escaped; the transport does the same before it sends.

#include <string>
#include <string_view>

namespace kvad::http {

// The address with every byte that cannot stand in a request line escaped as "%XX" (upper-case
// hex): blanks and other control characters, DEL, the bytes of non-ASCII characters, and
// '"', '<', '>'. A "%" that already starts an escape ("%20") stays; a "%" that does not becomes
// "%25". Every other character, the delimiters "/", "?", "#", "&", "=" included, is kept.
std::string EscapeAddress(std::string_view address);

}  // namespace kvad::http
