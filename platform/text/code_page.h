#pragma once
// The characters of a single-byte code page's bytes. Internal to kvad_text.

#include <array>
#include <string_view>

namespace kvad::text {

// The character of each byte in the code page (names as ToUtf8 takes them, UTF-8 excepted),
// utf8::kInvalid where the code page leaves the byte undefined.
const std::array<char32_t, 256>& CodePageChars(std::string_view code_page);

}  // namespace kvad::text
