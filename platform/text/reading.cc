#include "platform/text/reading.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/text/code_page.h"
#include "platform/text/utf8.h"

namespace kvad::text::reading {
namespace {

// The letters beyond ASCII of the documents' languages, capitals and small letters apart. A
// language of Latin letters writes the letters of ASCII as well.
struct Alphabet {
  std::string_view capitals;
  std::string_view smalls;
  bool latin;
};
constexpr Alphabet kAlphabets[] = {
    {"ĄĆĘŁŃÓŚŹŻ", "ąćęłńóśźż", true},                  // Polish
    {"ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ", "áčďéěíňóřšťúůýž", true},      // Czech
    {"ÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ", "áäčďéíĺľňóôŕšťúýž", true},  // Slovak
    {"ÁÉÍÓÖŐÚÜŰ", "áéíóöőúüű", true},                  // Hungarian
    {"ČĆĐŠŽ", "čćđšž", true},                          // Slovene, Croatian
    {"ĂÂÎȘȚŞŢ", "ăâîșțşţ", true},                      // Romanian
    {"ĄČĘĖĮŠŲŪŽ", "ąčęėįšųūž", true},                  // Lithuanian
    {"ĀČĒĢĪĶĻŅŠŪŽ", "āčēģīķļņšūž", true},              // Latvian
    {"ÄÕÖÜŠŽ", "äõöüšž", true},                        // Estonian
    {"ÄÖÜ", "äöüß", true},                             // German
    {"ÀÂÆÇÈÉÊËÎÏÔŒÙÛÜŸ", "àâæçèéêëîïôœùûüÿ", true},    // French
    {"ÁÉÍÑÓÚÜ", "áéíñóúü", true},                      // Spanish
    {"ÀÁÂÃÇÉÊÍÓÔÕÚ", "àáâãçéêíóôõú", true},            // Portuguese
    {"ÀÈÉÌÍÎÒÓÙÚ", "àèéìíîòóùú", true},                // Italian
    {"ÄÅÆÐÖØÞ", "äåæðöøþ", true},                      // Nordic
    {"ÇĞİÖŞÜ", "çğıöşü", true},                        // Turkish
    {"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", "абвгдеёжзийклмнопрстуфхцчшщъыьэюя", false},  // Russian
    {"АБВГҐДЕЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЬЮЯ", "абвгґдеєжзиіїйклмнопрстуфхцчшщьюя", false},  // Ukrainian
    {"АБВГДЕЁЖЗІЙКЛМНОПРСТУЎФХЦЧШЫЬЭЮЯ", "абвгдеёжзійклмнопрстуўфхцчшыьэюя", false},  // Belarusian
    {"АБВГДЕЖЗИЍЙКЛМНОПРСТУФХЦЧШЩЪЬЮЯ", "абвгдежзиѝйклмнопрстуфхцчшщъьюя", false},    // Bulgarian
    {"АБВГДЂЕЖЗИЈКЛЉМНЊОПРСТЋУФХЦЧЏШ", "абвгдђежзијклљмнњопрстћуфхцчџш", false},      // Serbian
    {"АБВГДЃЕЀЖЗЅИЍЈКЛЉМНЊОПРСТЌУФХЦЧЏШ", "абвгдѓеѐжзѕиѝјклљмнњопрстќуфхцчџш",
     false},  // Macedonian
    {"ΑΆΒΓΔΕΈΖΗΉΘΙΊΪΚΛΜΝΞΟΌΠΡΣΤΥΎΫΦΧΨΩΏ", "αάβγδεέζηήθιίϊΐκλμνξοόπρσςτυύϋΰφχψωώ", false},  // Greek
};
using Languages = std::uint32_t;
static_assert(std::size(kAlphabets) <= 32);

// What a character of a reading is, for judging it.
enum class Kind : std::uint8_t {
  kLetter,  // of ASCII or of a language of the documents
  kMark,    // a combining mark
  kSign,    // a sign the documents write: punctuation, quotes, dashes, currency, "№", "°"
  kBlank,   // a space or a soft hyphen: neither the documents' writing nor against it
  kWide,    // another character of three or four bytes: CJK, emoji, a letter of another script
  kStray,   // a byte no character, a control, a letter of no language of the documents
};

struct Char {
  Kind kind = Kind::kStray;
  bool capital = false;     // of a letter
  bool small = false;       // of a letter ("ß" is neither)
  bool joins = false;       // of a sign: a hyphen, a dash or an apostrophe, which may join letters
  std::uint8_t bytes = 0;   // beyond ASCII, the bytes it counts; 0 for ASCII
  Languages languages = 0;  // of a letter: the languages whose alphabet holds it
};

// The letters of the documents' alphabets, by code point (all below kLettersEnd).
constexpr char32_t kLettersEnd = 0x530;
using LetterTable = std::array<Char, kLettersEnd>;

const LetterTable& Letters() {
  static const LetterTable letters = [] {
    LetterTable table{};
    Languages latin = 0;
    for (std::size_t k = 0; k < std::size(kAlphabets); ++k) {
      if (kAlphabets[k].latin) latin |= Languages{1} << k;
      for (const bool capital : {true, false}) {
        const std::string_view s = capital ? kAlphabets[k].capitals : kAlphabets[k].smalls;
        for (std::size_t i = 0; i < s.size();) {
          const utf8::Char ch = utf8::DecodeAt(s, i);
          Char& letter = table[ch.code_point];
          letter.kind = Kind::kLetter;
          letter.capital = capital;
          letter.small = !capital && ch.code_point != U'ß';
          letter.bytes = static_cast<std::uint8_t>(ch.size);
          letter.languages |= Languages{1} << k;
          i += ch.size;
        }
      }
    }
    for (char32_t c = 'A'; c <= 'z'; ++c) {
      const bool capital = c <= 'Z';
      if (capital || c >= 'a') table[c] = {Kind::kLetter, capital, !capital, false, 0, latin};
    }
    return table;
  }();
  return letters;
}

bool IsBlank(char32_t cp) {
  return cp == 0xA0 || cp == 0xAD || (cp >= 0x2000 && cp <= 0x200F) || cp == 0x202F || cp == 0x205F;
}

// The signs of Latin-1 and of the punctuation, currency, letterlike, arrow, mathematical,
// technical, box and shape blocks, but for the signs of a code page the documents hardly write
// (¤, ¦, ¨, ¬, ¯, ´, ¶, ¸, †, ‡), which mostly come of UTF-8 read in one.
bool IsSign(char32_t cp) {
  if (cp >= 0xA1 && cp <= 0xBF) {
    for (const char32_t rare : {0xA4, 0xA6, 0xA8, 0xAC, 0xAF, 0xB4, 0xB6, 0xB8}) {
      if (cp == rare) return false;
    }
    return true;
  }
  return cp == 0xD7 || cp == 0xF7 ||
         (cp >= 0x2010 && cp <= 0x205E && cp != 0x2020 && cp != 0x2021) ||
         (cp >= 0x20A0 && cp <= 0x20CF) || (cp >= 0x2100 && cp <= 0x214F) ||
         (cp >= 0x2190 && cp <= 0x2BFF);
}

// A character beyond ASCII of `bytes` bytes (utf8::kInvalid: a byte that is none).
Char Classify(char32_t cp, std::size_t bytes) {
  Char ch;
  if (cp < kLettersEnd && Letters()[cp].kind == Kind::kLetter) {
    ch = Letters()[cp];
  } else if (cp >= 0x300 && cp <= 0x36F) {
    ch.kind = Kind::kMark;
  } else if (IsBlank(cp)) {
    ch.kind = Kind::kBlank;
  } else if (IsSign(cp)) {
    ch.kind = Kind::kSign;
    ch.joins = (cp >= 0x2010 && cp <= 0x2015) || cp == 0x2019;
  } else if (bytes >= 3 && cp != utf8::kInvalid && cp != utf8::kReplacement) {
    ch.kind = Kind::kWide;
  }
  ch.bytes = static_cast<std::uint8_t>(bytes);
  return ch;
}

// Each byte of a code page as a character, judged.
using CodePageTable = std::array<Char, 256>;
CodePageTable CodePageReading(std::string_view code_page) {
  const std::array<char32_t, 256>& chars = CodePageChars(code_page);
  CodePageTable table{};
  for (std::size_t b = 0; b < 256; ++b) {
    table[b] = b < 0x80 ? Letters()[b] : Classify(chars[b], 1);
  }
  return table;
}

// How much of a stretch of a reading is the documents' writing, in bytes: each character beyond
// ASCII counts its bytes for, or against, or not at all. For: a letter of a word whose letters
// one language writes, a sign, a character of three or four bytes (a code page makes one only
// from a small letter and two signs). Against: a capital after a small letter of its word, a
// small letter after two capitals (a word is written in capitals, in small letters, or with a
// capital first), a sign other than a hyphen, dash or apostrophe between two letters, a combining
// mark on no letter, a stray character (a letter of no language of the documents, as a code
// page's capital and the sign after it read in UTF-8 mostly are). Not at all: a letter of a word
// no one language writes (a Cyrillic letter typed among Latin ones, "XМ-10"), a combining mark on
// a letter (it stands for a letter with a mark, but so does a code page's capital before it), a
// blank. The letters of ASCII read alike in every reading and count nothing themselves.
int Score(const std::vector<Char>& chars) {
  const auto in_word = [&](std::size_t k) {
    return k < chars.size() && (chars[k].kind == Kind::kLetter || chars[k].kind == Kind::kMark);
  };
  int score = 0;
  for (std::size_t start = 0; start < chars.size();) {
    if (!in_word(start)) {
      const Char& ch = chars[start];
      int value = ch.kind == Kind::kStray ? -1 : ch.kind == Kind::kBlank ? 0 : 1;
      if (ch.kind == Kind::kSign && !ch.joins && start > 0 && in_word(start - 1) &&
          in_word(start + 1)) {
        value = -1;
      }
      score += value * ch.bytes;
      ++start;
      continue;
    }
    std::size_t end = start;
    Languages languages = ~Languages{0};
    for (; in_word(end); ++end) {
      if (chars[end].kind == Kind::kLetter) languages &= chars[end].languages;
    }
    bool after_letter = false;
    bool after_small = false;
    int capitals = 0;  // the capitals just before, in a row
    for (std::size_t k = start; k < end; ++k) {
      const Char& ch = chars[k];
      int value;
      if (ch.kind == Kind::kMark) {
        value = after_letter ? 0 : -1;
      } else {
        const bool shapeless = (ch.capital && after_small) || (ch.small && capitals >= 2);
        value = shapeless ? -1 : languages != 0 ? 1 : 0;
        capitals = ch.capital ? capitals + 1 : ch.small ? 0 : capitals;
        after_small = ch.small || (after_small && !ch.capital);
        after_letter = true;
      }
      score += value * ch.bytes;
    }
    start = end;
  }
  return score;
}

// The stretches that hold a byte beyond ASCII, cut at the ASCII bytes other than letters: no
// character of UTF-8 holds such a byte, so every reading cuts its words there alike.
template <typename Visit>
void ForEachStretch(std::string_view bytes, Visit visit) {
  const auto ascii_other = [](unsigned char b) {
    return b < 0x80 && !((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z'));
  };
  for (std::size_t i = 0; i < bytes.size();) {
    if (ascii_other(static_cast<unsigned char>(bytes[i]))) {
      ++i;
      continue;
    }
    std::size_t end = i;
    bool beyond_ascii = false;
    for (; end < bytes.size() && !ascii_other(static_cast<unsigned char>(bytes[end])); ++end) {
      beyond_ascii = beyond_ascii || static_cast<unsigned char>(bytes[end]) >= 0x80;
    }
    if (beyond_ascii) visit(bytes.substr(i, end - i));
    i = end;
  }
}

// By how many bytes a code page's reading must outdo UTF-8's to be taken: more than one, so that
// a tie or a lone byte never takes well-formed UTF-8 for a code page's text.
constexpr int kPlainly = 1;

}  // namespace

bool ACodePageReadsPlainlyBetter(std::string_view bytes) {
  static const std::array<CodePageTable, 3> code_pages = {CodePageReading("windows-1250"),
                                                          CodePageReading("windows-1251"),
                                                          CodePageReading("windows-1257")};
  const LetterTable& letters = Letters();
  std::vector<Char> chars;
  // UTF-8's reading of a stretch, and whether it is the documents' writing whole.
  const auto utf8_score = [&](std::string_view stretch, bool& whole) {
    chars.clear();
    int best = 0;
    for (std::size_t i = 0; i < stretch.size();) {
      const utf8::Char ch = utf8::DecodeAt(stretch, i);
      chars.push_back(ch.code_point < 0x80 ? letters[ch.code_point]
                                           : Classify(ch.code_point, ch.size));
      best += chars.back().bytes;
      i += ch.size;
    }
    const int score = Score(chars);
    whole = score == best;
    return score;
  };
  // By how much each code page's reading of the stretches outdoes UTF-8's: first over those UTF-8
  // does not read whole, then, only where a code page outdoes it there, over all; a code page
  // reads a stretch at best whole, so where UTF-8 does, none reads it better.
  std::array<int, 3> leads{};
  const auto add_leads = [&](bool whole_ones) {
    ForEachStretch(bytes, [&](std::string_view stretch) {
      bool whole = false;
      const int score = utf8_score(stretch, whole);
      if (whole != whole_ones) return;
      for (std::size_t t = 0; t < code_pages.size(); ++t) {
        chars.clear();
        for (const char c : stretch) chars.push_back(code_pages[t][static_cast<unsigned char>(c)]);
        leads[t] += Score(chars) - score;
      }
    });
  };
  const auto plainly_better = [&] {
    return std::any_of(leads.begin(), leads.end(), [](int lead) { return lead > kPlainly; });
  };
  add_leads(false);
  if (!plainly_better()) return false;
  add_leads(true);
  return plainly_better();
}

}  // namespace kvad::text::reading
