#include "platform/text/text.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <vector>

#include "platform/text/letter_case.h"
#include "platform/text/reading.h"
#include "platform/text/utf8.h"

namespace kvad::text {
namespace {

using utf8::DecodeAt;

[[noreturn]] void InvalidArgument(const char* function) {
  throw std::invalid_argument(std::string("Invalid procedure call or argument: ") + function);
}

// Byte offset of the character with 0-based index n, or s.size() when s has fewer characters.
size_t OffsetOfChar(std::string_view s, int n) {
  size_t i = 0;
  for (int k = 0; k < n && i < s.size(); ++k) i += DecodeAt(s, i).size;
  return i;
}

// Whether `holds` is true of every character of s (utf8::kInvalid for each byte that is not
// well-formed UTF-8).
template <typename Predicate>
bool EveryChar(std::string_view s, Predicate holds) {
  for (size_t i = 0; i < s.size();) {
    const utf8::Char ch = DecodeAt(s, i);
    if (!holds(ch.code_point)) return false;
    i += ch.size;
  }
  return true;
}

// boundary[i] is true when a character begins at byte i (and at s.size()).
std::vector<bool> Boundaries(std::string_view s) {
  std::vector<bool> boundary(s.size() + 1, false);
  for (size_t i = 0; i < s.size(); i += DecodeAt(s, i).size) boundary[i] = true;
  boundary[s.size()] = true;
  return boundary;
}

bool MatchesAt(std::string_view s, size_t i, std::string_view find,
               const std::vector<bool>& boundary) {
  return s.size() - i >= find.size() && s.compare(i, find.size(), find) == 0 &&
         boundary[i + find.size()];
}

template <typename Map>
std::string MapCase(std::string_view s, Map map) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const utf8::Char ch = DecodeAt(s, i);
    if (ch.code_point == utf8::kInvalid) {
      out += s[i];
    } else {
      utf8::Append(out, map(ch.code_point));
    }
    i += ch.size;
  }
  return out;
}

}  // namespace

int Length(std::string_view s) {
  int n = 0;
  for (size_t i = 0; i < s.size(); i += DecodeAt(s, i).size) ++n;
  return n;
}

std::string Left(std::string_view s, int n) {
  if (n < 0) InvalidArgument("Left");
  return std::string(s.substr(0, OffsetOfChar(s, n)));
}

std::string Right(std::string_view s, int n) {
  if (n < 0) InvalidArgument("Right");
  const int total = Length(s);
  if (n >= total) return std::string(s);
  return std::string(s.substr(OffsetOfChar(s, total - n)));
}

std::string Mid(std::string_view s, int start) {
  if (start < 1) InvalidArgument("Mid");
  return std::string(s.substr(OffsetOfChar(s, start - 1)));
}

std::string Mid(std::string_view s, int start, int length) {
  if (start < 1 || length < 0) InvalidArgument("Mid");
  std::string_view rest = s.substr(OffsetOfChar(s, start - 1));
  return std::string(rest.substr(0, OffsetOfChar(rest, length)));
}

int InStr(std::string_view s, std::string_view find) { return InStr(1, s, find); }

int InStr(int start, std::string_view s, std::string_view find) {
  if (start < 1) InvalidArgument("InStr");
  if (s.empty()) return 0;
  const std::vector<bool> boundary = Boundaries(s);
  int position = 1;
  size_t i = 0;
  for (; i < s.size() && position < start; ++position) i += DecodeAt(s, i).size;
  if (i >= s.size()) return 0;  // start lies past the last character
  if (find.empty()) return start;
  for (; i < s.size(); ++position) {
    if (MatchesAt(s, i, find, boundary)) return position;
    i += DecodeAt(s, i).size;
  }
  return 0;
}

std::string LTrim(std::string_view s) {
  const size_t first = s.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(s.substr(first));
}

std::string RTrim(std::string_view s) {
  const size_t last = s.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(s.substr(0, last + 1));
}

std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

std::string_view TrimWhiteSpace(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

bool IsBlankCode(std::string_view s) { return TrimWhiteSpace(s).empty(); }

std::string UCase(std::string_view s) { return MapCase(s, Upper); }
std::string LCase(std::string_view s) { return MapCase(s, Lower); }

std::string Replace(std::string_view s, std::string_view find, std::string_view with) {
  if (find.empty()) return std::string(s);
  const std::vector<bool> boundary = Boundaries(s);
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    if (MatchesAt(s, i, find, boundary)) {
      out += with;
      i += find.size();
    } else {
      const size_t size = DecodeAt(s, i).size;
      out += s.substr(i, size);
      i += size;
    }
  }
  return out;
}

std::string LfToCrLf(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

bool IsValidUtf8(std::string_view s) {
  return EveryChar(s, [](char32_t cp) { return cp != utf8::kInvalid; });
}

namespace {

// The bytes of a character cut short at `i` by ASCII or by the end of the text (its lead and the
// continuation bytes it kept), as a UTF-8 text cut in the middle of a character ends; 0 when the
// byte there is no lead so cut.
std::size_t CutShortAt(std::string_view bytes, std::size_t i) {
  const auto b = static_cast<unsigned char>(bytes[i]);
  if (b < 0xC2 || b > 0xF4) return 0;
  const std::size_t size = b <= 0xDF ? 2 : b <= 0xEF ? 3 : 4;
  for (std::size_t k = i + 1; k < i + size; ++k) {
    if (k == bytes.size()) return k - i;
    const auto next = static_cast<unsigned char>(bytes[k]);
    if (next < 0x80) return k - i;
    if ((next & 0xC0) != 0x80) return 0;
  }
  return 0;
}

// A byte UTF-8 never uses: C0, C1 and F5 to FF.
bool NeverInUtf8(unsigned char b) { return b == 0xC0 || b == 0xC1 || b >= 0xF5; }

// The signs of three bytes the documents write: punctuation, currency and letterlike signs ("—",
// "€", "№"), arrows, mathematical and technical signs, box drawing, shapes, symbols and dingbats.
// A small letter of a code page and two signs after it form a character of three bytes too
// ("её»" in windows-1251), but one of another script: CJK, Hangul, a private use.
bool SignOfDocuments(char32_t cp) { return cp >= 0x2000 && cp <= 0x2BFF; }

// The weight of a well-formed character beyond ASCII of `size` bytes at `i`, between the bytes
// before and after it.
std::size_t Weight(std::string_view bytes, std::size_t i, const utf8::Char& ch,
                   const reading::CodePageReading& page) {
  if (ch.size > 3) return 2;
  if (ch.size == 3) return SignOfDocuments(ch.code_point) ? 2 : 1;
  // A pair of the documents' writing: a code page's capital and the sign after it can happen to
  // make one ("Д»" in windows-1251 is "Ļ"), but mostly make a letter of no language of theirs
  // ("ЛЁ" is U+02E8, "ЦІ" U+05B2, "ÓŁ" in windows-1250 U+04E3): alone, beside the broken byte of
  // an opening sign, such a pair makes a tie, which the broken bytes decide.
  if (!reading::WrittenInDocuments(ch.code_point, ch.size)) return 0;
  if (reading::LoneLetterIsACodePagePair(bytes, i, page)) return 0;
  // A letter out of shape beside letters of ASCII is a code page's capital and the sign or letter
  // after it ("Ń–" in windows-1250 is "і", "Ń…" is "х": "POZNAŃ–KRAKÓW" reads "POZNAіKRAK";
  // "ĂŞ" is "ê": "ALMĂŞAN" reads "ALMêAN"): a small letter after two capitals or before a capital,
  // a capital after a small letter. A look-alike typed into a word keeps the word's shape ("AБ-12",
  // "КAMAZ", "Cтол") and counts.
  if (ch.code_point >= 0xC0 && ch.code_point <= 0x4FF) {
    const auto ascii = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const auto capital = [&](std::size_t k) { return ascii(k) >= 'A' && ascii(k) <= 'Z'; };
    const auto small = [&](std::size_t k) { return ascii(k) >= 'a' && ascii(k) <= 'z'; };
    const std::size_t after = i + ch.size;
    const bool is_small = Upper(ch.code_point) != ch.code_point;
    const bool is_capital = Lower(ch.code_point) != ch.code_point;
    const bool out_of_shape = is_small ? (i >= 2 && capital(i - 1) && capital(i - 2)) ||
                                             (after < bytes.size() && capital(after))
                                       : is_capital && i >= 1 && small(i - 1);
    if (out_of_shape) return 0;
  }
  return 1;
}

}  // namespace

bool ReadsAsUtf8(std::string_view bytes, std::string_view code_page) {
  // Well-formed throughout: the bytes read whole both as UTF-8 and in the code page, and the two
  // readings are compared.
  if (IsValidUtf8(bytes)) {
    const bool beyond_ascii = std::any_of(
        bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    return beyond_ascii && !reading::ReadsPlainlyBetterIn(bytes, code_page);
  }
  // The weight of the well-formed characters beyond ASCII (Weight): a pair of the documents'
  // writing counts one, a sign of three bytes or a character of four two, another character of
  // three bytes one (a code page makes one from a small letter and two signs in a row), another
  // pair, a letter out of shape beside letters of ASCII, or one the code page reads as a plain
  // word of its own, nothing (a code page's capital and the sign after it make one easily). It is
  // weighed only as far as it outweighs the broken bytes met so far, so a long file damaged at a
  // byte is weighed at its first letters, and anew where the broken bytes catch up.
  const reading::CodePageReading& page = reading::ReadingOf(code_page);
  std::size_t weight = 0;
  std::size_t broken = 0;  // bytes that begin no well-formed sequence, a cut character one
  bool weighed_all = true;
  // Whether each of them is damage as UTF-8 shows it (a character cut short, a byte UTF-8 never
  // uses) rather than what a code page's text is made of beside a chance pair: a sign standing
  // alone (the "«" of "«Д»"), or a capital before another letter.
  bool all_damage = true;
  const auto weigh = [&](bool count_broken) {
    for (std::size_t i = 0; i < bytes.size() && (count_broken || weight <= broken);) {
      const utf8::Char ch = DecodeAt(bytes, i);
      if (ch.code_point == utf8::kInvalid) {
        const std::size_t cut = CutShortAt(bytes, i);
        if (count_broken) {
          ++broken;
          all_damage = all_damage && (cut > 0 || NeverInUtf8(static_cast<unsigned char>(bytes[i])));
        }
        i += cut > 0 ? cut : 1;
        continue;
      }
      if (ch.size > 1) {
        if (!count_broken || weight <= broken) {
          weight += Weight(bytes, i, ch, page);
        } else {
          weighed_all = false;
        }
      }
      i += ch.size;
    }
  };
  weigh(true);
  if (!weighed_all && weight <= broken) {
    weight = 0;
    weigh(false);
  }
  if (weight != broken) return weight > broken;
  // A tie does not decide: the broken bytes do.
  return all_damage;
}

bool IsXmlChar(char32_t cp) {
  if (cp < 0x20) return cp == '\t' || cp == '\n' || cp == '\r';
  return cp <= 0xD7FF || (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
}

bool IsXmlText(std::string_view s) { return EveryChar(s, IsXmlChar); }

std::string XmlCharsOnly(std::string_view s) {
  if (IsXmlText(s)) return std::string(s);
  std::string out;
  for (size_t i = 0; i < s.size();) {
    const utf8::Char ch = DecodeAt(s, i);
    if (IsXmlChar(ch.code_point)) out.append(s.substr(i, ch.size));
    i += ch.size;
  }
  return out;
}

std::string CharToUtf8(char32_t code_point) {
  if (code_point > 0x10FFFF || (code_point >= 0xD800 && code_point <= 0xDFFF)) code_point = 0xFFFD;
  std::string out;
  utf8::Append(out, code_point);
  return out;
}

}  // namespace kvad::text
