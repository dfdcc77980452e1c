// Conversion between UTF-8 and the single-byte Windows code pages. The byte-to-character table
// of each code page is read from iconv once, on first use; converting is then a table look-up,
// so an undefined byte or a missing character is handled per character, never by aborting.

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/code_page.h"
#include "platform/text/text.h"
#include "platform/text/utf8.h"

namespace kvad::text {
namespace {

// kUtf8 names the pass-through case that no byte table serves.
enum class CodePage { kUtf8, kWindows1250, kWindows1251, kWindows1252, kWindows1257 };

CodePage Parse(std::string_view name) {
  std::string lower;
  // Only ASCII letters are lowered, so "CP1251" is accepted; any other name, the empty one
  // included, throws.
  for (char c : name) lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 0x20) : c;
  if (lower == "utf-8" || lower == "utf8") return CodePage::kUtf8;
  if (lower == "windows-1250" || lower == "cp1250") return CodePage::kWindows1250;
  if (lower == "windows-1251" || lower == "cp1251") return CodePage::kWindows1251;
  if (lower == "windows-1252" || lower == "cp1252") return CodePage::kWindows1252;
  if (lower == "windows-1257" || lower == "cp1257") return CodePage::kWindows1257;
  throw std::runtime_error("Unknown code page: " + std::string(name));
}

struct Table {
  std::array<char32_t, 256> to_unicode;                   // kInvalid: byte undefined
  // If two bytes map to the same code point, the lower byte sorts first, and FromUtf8's
  // lower_bound finds that one.
  std::vector<std::pair<char32_t, unsigned char>> bytes;  // sorted by code point
};

Table BuildTable(const char* iconv_name) {
  // Converting to UTF-32LE makes each defined byte yield exactly four output bytes.
  iconv_t cd = iconv_open("UTF-32LE", iconv_name);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    throw std::runtime_error(std::string("Code page not available: ") + iconv_name);
  }
  Table table;
  for (int b = 0; b < 256; ++b) {
    char in = static_cast<char>(b);
    unsigned char out[8] = {};
    char* in_ptr = &in;
    size_t in_left = 1;
    char* out_ptr = reinterpret_cast<char*>(out);
    size_t out_left = sizeof out;
    // Resetting the shift state before each byte keeps one byte's result from affecting the next.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    const size_t r = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
    // A byte that iconv rejects, or that yields anything but one code point, is marked undefined.
    if (r == static_cast<size_t>(-1) || sizeof out - out_left != 4) {
      table.to_unicode[b] = utf8::kInvalid;
      continue;
    }
    // Little-endian assembly; the top byte is widened to char32_t before the 24-bit shift so it
    // does not pass through a signed int.
    const char32_t cp = out[0] | (out[1] << 8) | (out[2] << 16) | (char32_t{out[3]} << 24);
    table.to_unicode[b] = cp;
    table.bytes.emplace_back(cp, static_cast<unsigned char>(b));
  }
  iconv_close(cd);
  std::sort(table.bytes.begin(), table.bytes.end());
  return table;
}

// Each table is built once, on first use; if BuildTable throws, the static stays unbuilt and the
// next call tries again.
const Table& TableOf(CodePage page) {
  switch (page) {
    case CodePage::kWindows1250: {
      static const Table table = BuildTable("WINDOWS-1250");
      return table;
    }
    case CodePage::kWindows1252: {
      static const Table table = BuildTable("WINDOWS-1252");
      return table;
    }
    case CodePage::kWindows1257: {
      static const Table table = BuildTable("WINDOWS-1257");
      return table;
    }
    // Covers kWindows1251; kUtf8 never arrives here, because every caller returns earlier for it.
    default: {
      static const Table table = BuildTable("WINDOWS-1251");
      return table;
    }
  }
}

// Well-formed UTF-8 kept, every other byte replaced by U+FFFD.
std::string SanitizedUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    // Each invalid sequence, as DecodeAt measures it, becomes one U+FFFD.
    const utf8::Char ch = utf8::DecodeAt(s, i);
    if (ch.code_point == utf8::kInvalid) {
      utf8::Append(out, utf8::kReplacement);
    } else {
      out += s.substr(i, ch.size);
    }
    i += ch.size;
  }
  return out;
}

}  // namespace

const std::array<char32_t, 256>& CodePageChars(std::string_view code_page) {
  const CodePage page = Parse(code_page);
  // UTF-8 has no 256-entry byte table, so it is refused here rather than falling through to the
  // windows-1251 table.
  if (page == CodePage::kUtf8) throw std::runtime_error("UTF-8 is no single-byte code page");
  return TableOf(page).to_unicode;
}

std::string ToUtf8(std::string_view bytes, std::string_view code_page) {
  const CodePage page = Parse(code_page);
  if (page == CodePage::kUtf8) return SanitizedUtf8(bytes);
  const Table& table = TableOf(page);
  std::string out;
  // Each byte becomes one UTF-8 character of one to three bytes; Cyrillic letters take two.
  out.reserve(bytes.size() * 2);
  for (char c : bytes) {
    const char32_t cp = table.to_unicode[static_cast<unsigned char>(c)];
    // Undefined bytes become U+FFFD, so the output is always well-formed UTF-8.
    utf8::Append(out, cp == utf8::kInvalid ? utf8::kReplacement : cp);
  }
  return out;
}

std::string FromUtf8(std::string_view text, std::string_view code_page) {
  const CodePage page = Parse(code_page);
  if (page == CodePage::kUtf8) return SanitizedUtf8(text);
  const Table& table = TableOf(page);
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const utf8::Char ch = utf8::DecodeAt(text, i);
    i += ch.size;
    const auto it = std::lower_bound(table.bytes.begin(), table.bytes.end(),
                                     std::make_pair(ch.code_point, static_cast<unsigned char>(0)));
    if (ch.code_point != utf8::kInvalid && it != table.bytes.end() && it->first == ch.code_point) {
      out += static_cast<char>(it->second);
    } else {
      // Invalid UTF-8, and characters the code page lacks, are each written as one "?".
      out += '?';
    }
  }
  return out;
}

}  // namespace kvad::text
