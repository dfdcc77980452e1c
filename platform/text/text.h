#pragma once
// Character-counting string functions on UTF-8 text, with the 1-based positions and the argument
// rules of the BASIC string functions the controls were written with, and conversion between
// UTF-8 and the legacy Windows code pages.
//
// A "character" is one Unicode code point. Text is never cut inside a character. Input that is
// not well-formed UTF-8 never crashes: each byte that does not begin a well-formed sequence
// counts as one character of its own and is carried through unchanged (Left, Mid, Replace and
// friends never lose or alter it).
//
// Arguments that BASIC rejected with "Invalid procedure call or argument" (a negative length, a
// start position below 1) throw std::invalid_argument here.

#include <string>
#include <string_view>

namespace kvad::text {

// Number of characters.
int Length(std::string_view s);

// The first / last n characters (all of s when n >= Length(s)). n < 0 throws.
std::string Left(std::string_view s, int n);
std::string Right(std::string_view s, int n);

// The characters from the 1-based position start to the end, or at most length of them.
// A start past the end gives "". start < 1 or length < 0 throws.
std::string Mid(std::string_view s, int start);
std::string Mid(std::string_view s, int start, int length);

// 1-based character position of the first occurrence of find in s at or after the position
// start (default 1), 0 when absent. Exact (binary) comparison. An empty find gives start when
// start <= Length(s), else 0; an empty s always gives 0. start < 1 throws.
int InStr(std::string_view s, std::string_view find);
int InStr(int start, std::string_view s, std::string_view find);

// Remove blanks (" ", U+0020 only; tabs and other white space stay) from both ends / the
// left end / the right end.
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
// The text without ASCII white space (blanks, tabs, line breaks) at either end, as values read
// from a document or typed into a cell may carry it.
std::string_view TrimWhiteSpace(std::string_view s);
// Whether a typed code is none: empty or white space alone, as a pasted empty spreadsheet cell
// brings a tab or a line break. A required box refuses it as an empty one.
bool IsBlankCode(std::string_view s);

// Upper / lower case of the Latin letters (ASCII, Latin-1 and Latin Extended-A, so Polish,
// Czech and the like) and the Cyrillic letters (including Ё/ё and the Ukrainian and Belarusian
// letters). Every other character is left as it is; the length in characters never changes.
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);

// Every non-overlapping occurrence of find, from left to right, replaced by with. An empty
// find leaves s unchanged.
std::string Replace(std::string_view s, std::string_view find, std::string_view with);

// Every line feed replaced by carriage return and line feed: XML reading leaves bare line feeds,
// the multi-line text boxes break lines at CR LF.
std::string LfToCrLf(std::string_view s);

// Code pages, by name, case-insensitive: "windows-1250" (alias "cp1250"), "windows-1251"
// ("cp1251"), "windows-1252" ("cp1252"), "windows-1257" ("cp1257") and "UTF-8" ("utf8"). Any
// other name throws std::runtime_error.
//
// ToUtf8: bytes in the code page to UTF-8. A byte the code page leaves undefined (such as 0x98
// in windows-1251) becomes U+FFFD; with "UTF-8" every byte that is not part of a well-formed
// sequence becomes U+FFFD.
std::string ToUtf8(std::string_view bytes, std::string_view code_page);
// FromUtf8: UTF-8 text to bytes in the code page. A character the code page cannot hold, and
// each byte of the input that is not well-formed UTF-8, becomes "?" (one byte per character,
// so the length in characters is kept). With "UTF-8" the text is returned with each such byte
// replaced by U+FFFD.
std::string FromUtf8(std::string_view text, std::string_view code_page);

// True when s is well-formed UTF-8.
bool IsValidUtf8(std::string_view s);
// True when bytes read as UTF-8 rather than as text in `code_page`, the single-byte code page
// ("windows-1250", "-1251", "-1252" or "-1257") they would be read in otherwise. Bytes that are
// well-formed UTF-8 read whole both ways, and the two readings are compared: each is judged by how
// much of it is the documents' own writing (their letters, in one case shape per word, and their
// signs), and the bytes are taken for the code page's text only where it reads them plainly better
// ("PÓŁKA" in windows-1250 reads "PӣKA" in UTF-8, "ЛЁД»" in windows-1251 "˨Ļ"). UTF-8's letters
// count one by one, by the alphabets that hold them, so a Latin look-alike in a Cyrillic word
// ("Cтол", "AБ-12") or the reverse, Uzbek or Kazakh capitals ("ЎЗБЕКИСТОН"), a unit with a capital
// inside ("кВт"), a letter past Latin Extended-A ("ț"), a combining mark or Greek stays UTF-8, and
// so does a lone Kazakh letter unless the code page reads its bytes as a plain word ("Ө12" is no
// "УЁ12", but "ТІ-77" no "Ҳ-77"); the code page's letters count only in words one language
// writes, as its reading of UTF-8 makes none ("AР‘-12"). A Latin letter of another language
// ("Ōzols", "Vũng") counts for UTF-8 in a Latin word. Bytes with some that are not well-formed read
// as UTF-8, damaged here and there, where the well-formed characters beyond ASCII outweigh the
// broken bytes (a character cut short counting once): a pair of the documents' writing, by the same
// list of letters and signs (Latin with marks, Romanian "ș", Cyrillic, Greek, dashes, quotes,
// currency signs), weighs one, a sign of three bytes (dashes, "€", "№", arrows, dingbats) or a
// character of four two, another character of three bytes one, another pair nothing: the letters of
// a single-byte code page stand side by side and break UTF-8 at nearly every byte, and where they
// happen to form a UTF-8 character, it is mostly one the documents do not write (a capital and the
// sign after it: a combining mark, historic Cyrillic, N'Ko; a small letter and two signs: CJK, a
// private use). A Cyrillic letter out of shape beside Latin ones weighs nothing either: it is a
// Central European capital and the dash or ellipsis after it ("POZNAŃ–KRAKÓW" reads "POZNAіKRAK"),
// where a look-alike keeps its word's shape ("AБ-12"). A tie reads as UTF-8 only when every broken
// byte is damage as UTF-8 shows it (a character cut short by ASCII or the end, a byte UTF-8 never
// uses), not a code page's sign or letter standing alone
// ("«Д»" in windows-1251: "Д»" is a chance pair, "«" the broken byte; "«её»": "её»" a chance
// triple). Bytes of ASCII alone do not read as UTF-8.
bool ReadsAsUtf8(std::string_view bytes, std::string_view code_page);

// Whether XML allows the character in a document: tab, line feed, carriage return and every
// character from U+0020 on, except the surrogates, U+FFFE and U+FFFF.
bool IsXmlChar(char32_t code_point);
// True when s is well-formed UTF-8 of characters XML allows.
bool IsXmlText(std::string_view s);
// s without the characters XML does not allow and without the bytes that are not well-formed
// UTF-8.
std::string XmlCharsOnly(std::string_view s);

// One character as UTF-8; a code point that is no character (a surrogate, past U+10FFFF) gives
// U+FFFD.
std::string CharToUtf8(char32_t code_point);

}  // namespace kvad::text
