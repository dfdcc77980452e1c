#pragma once
// Typed characters of the product-name lists.

#include <string_view>

namespace kvad::lists {

// The character a key code stands for in a single-byte code page, as a Unicode code point: codes
// 128 to 255 are read as a byte of the code page (windows-1251 by default, so 0xC0 gives "А"),
// codes below 128 and codes that already are Unicode (above 255) come back as they are. A byte
// the code page leaves undefined also comes back as it is.
int AnsiKeyToUnicode(int key_ascii, std::string_view code_page = "windows-1251");

}  // namespace kvad::lists
