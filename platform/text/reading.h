#pragma once
// The documents' writing: which characters are theirs, and the two readings of well-formed UTF-8
// bytes without a declaration, the UTF-8 one and a code page's, judged by how much of each is
// that writing. Internal to kvad_text.

#include <cstddef>
#include <string_view>

namespace kvad::text::reading {

// Whether a character beyond ASCII of `bytes` bytes in UTF-8 is of the documents' writing: a
// letter of one of their alphabets, a sign they write, a blank. The one list of their letters,
// for bytes well-formed throughout and for damaged ones alike.
bool WrittenInDocuments(char32_t code_point, std::size_t bytes);

// Whether the letter of UTF-8 of two bytes at `i` of damaged `bytes`, with no letter beyond
// ASCII of its alphabets beside it, is rather a pair of characters of `code_page`: a letter no code
// page writes that it reads as a letter of its chief languages and a letter of the same or a sign
// ("ТІК" is no "Ҳ" and a broken byte), or a Cyrillic letter beside a letter of ASCII that it reads
// as two letters of one chief language ("MРІЯ" is no "Mв" and a broken byte).
bool LoneLetterIsACodePagePair(std::string_view bytes, std::size_t i, std::string_view code_page);

// Whether `code_page` (windows-1250, -1251, -1252 or -1257), the one the bytes would be read in
// when not as UTF-8, reads them, well-formed UTF-8, plainly better than UTF-8 does.
bool ReadsPlainlyBetterIn(std::string_view bytes, std::string_view code_page);

}  // namespace kvad::text::reading
