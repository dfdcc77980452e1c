#include "framework/lists/key_press.h"

#include <string>

#include "platform/text/text.h"

namespace kvad::lists {

int AnsiKeyToUnicode(int key_ascii, std::string_view code_page) {
  if (key_ascii < 128 || key_ascii > 255) return key_ascii;
  const std::string byte(1, static_cast<char>(key_ascii));
  const std::string utf8 = text::ToUtf8(byte, code_page);
  // One character of two or three bytes (the code pages hold the BMP only).
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
  int cp = key_ascii;
  if (utf8.size() == 2) {
    cp = ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
  } else if (utf8.size() == 3) {
    cp = ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
  }
  return cp == 0xFFFD ? key_ascii : cp;
}

}  // namespace kvad::lists
