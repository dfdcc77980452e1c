#pragma once
// The documents' writing: which characters are theirs, and the two readings of well-formed UTF-8
// bytes without a declaration, the UTF-8 one and a code page's, judged by how much of each is
// that writing. Internal to kvad_text.

#include <cstddef>
#include <string_view>

namespace kvad::text::reading {

// How a code page reads each byte, looked up once for the many letters of one text.
struct CodePageReading;
// The reading of `code_page` (windows-1250, -1251, -1252 or -1257).
const CodePageReading& ReadingOf(std::string_view code_page);

// Whether a character beyond ASCII of `bytes` bytes in UTF-8 is of the documents' writing: a
// letter of one of their alphabets or another Latin one, a sign they write, a blank. The one list
// of their letters, for bytes well-formed throughout and for damaged ones alike.
bool WrittenInDocuments(char32_t code_point, std::size_t bytes);

// Whether the letter of UTF-8 of two bytes at `i` of damaged `bytes`, with no letter beyond
// ASCII of its alphabets beside it, is rather a pair of characters of `code_page`: one that the
// code page reads, with the letters around it, as a plain word of its chief languages ("ТІК" is
// no "Ҳ" and a broken byte, "MРІЯ" no "Mв" and one, "BRÂNZĂ…" no "BR", one and "NZÅ"), or a Kazakh
// or Uzbek letter beside a letter of ASCII. Any other letter counts, whether or not the documents'
// languages write it ("Ōzols" is no "ЕЊzols").
bool LoneLetterIsACodePagePair(std::string_view bytes, std::size_t i, const CodePageReading& page);

// Whether `code_page` (windows-1250, -1251, -1252 or -1257), the one the bytes would be read in
// when not as UTF-8, reads them, well-formed UTF-8, plainly better than UTF-8 does.
bool ReadsPlainlyBetterIn(std::string_view bytes, std::string_view code_page);

}  // namespace kvad::text::reading
