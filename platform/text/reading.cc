#include "platform/text/reading.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/code_page.h"
#include "platform/text/letter_case.h"
#include "platform/text/utf8.h"

namespace kvad::text::reading {

struct CodePageReading {
  std::size_t index;  // of the code page among those read
};

namespace {

// How a code page the documents come in holds an alphabet: its chief languages' words read
// plainly; Serbian and Macedonian letters sit mostly where a code page's reading of UTF-8 puts
// one by chance ("Тљ" of "Қ"); Kazakh, Uzbek and Greek only UTF-8 writes.
enum class InCodePage : std::uint8_t { kChiefly, kByChance, kNever };
struct Alphabet {
  std::string_view capitals;
  std::string_view smalls;
  bool latin;
  InCodePage in_code_page = InCodePage::kChiefly;
};
// The letters beyond ASCII of the documents' languages, capitals and small letters apart. A
// language of Latin letters writes the letters of ASCII as well.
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
    {"АБВГДЂЕЖЗИЈКЛЉМНЊОПРСТЋУФХЦЧЏШ", "абвгдђежзијклљмнњопрстћуфхцчџш", false,
     InCodePage::kByChance},  // Serbian
    {"АБВГДЃЕЀЖЗЅИЍЈКЛЉМНЊОПРСТЌУФХЦЧЏШ", "абвгдѓеѐжзѕиѝјклљмнњопрстќуфхцчџш", false,
     InCodePage::kByChance},  // Macedonian
    {"АӘБВГҒДЕЁЖЗИЙКҚЛМНҢОӨПРСТУҰҮФХҺЦЧШЩЪЫІЬЭЮЯ", "аәбвгғдеёжзийкқлмнңоөпрстуұүфхһцчшщъыіьэюя",
     false, InCodePage::kNever},  // Kazakh, and so Kyrgyz
    {"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЪЬЭЮЯЎҚҒҲ", "абвгдеёжзийклмнопрстуфхцчшъьэюяўқғҳ", false,
     InCodePage::kNever},  // Uzbek
    {"ΑΆΒΓΔΕΈΖΗΉΘΙΊΪΚΛΜΝΞΟΌΠΡΣΤΥΎΫΦΧΨΩΏ", "αάβγδεέζηήθιίϊΐκλμνξοόπρσςτυύϋΰφχψωώ", false,
     InCodePage::kNever},  // Greek
    // The other Latin letters of Latin-1 and Latin Extended-A (Latgalian "Ō", Maltese "Ġ",
    // Vietnamese "ũ", Esperanto "ĉ"), as Letters() fills them in: UTF-8 writes every language.
    {"", "", true, InCodePage::kNever},
};
using Languages = std::uint32_t;
static_assert(std::size(kAlphabets) <= 32);

constexpr Languages AlphabetsIn(InCodePage in_code_page) {
  Languages languages = 0;
  for (std::size_t k = 0; k < std::size(kAlphabets); ++k) {
    if (kAlphabets[k].in_code_page == in_code_page) languages |= Languages{1} << k;
  }
  return languages;
}
// The code pages' chief languages, with the letters of ASCII among the Latin ones.
constexpr Languages kChief = AlphabetsIn(InCodePage::kChiefly);
// The languages no code page writes.
constexpr Languages kNoCodePage = AlphabetsIn(InCodePage::kNever);
// The languages of Latin letters.
constexpr Languages kLatin = [] {
  Languages latin = 0;
  for (std::size_t k = 0; k < std::size(kAlphabets); ++k) {
    if (kAlphabets[k].latin) latin |= Languages{1} << k;
  }
  return latin;
}();
constexpr Languages kGreek = [] {
  for (std::size_t k = 0; k < std::size(kAlphabets); ++k) {
    if (kAlphabets[k].capitals.starts_with("Α")) return Languages{1} << k;
  }
  return Languages{0};
}();
static_assert(kGreek != 0 && (kGreek & kNoCodePage) == kGreek);
constexpr Languages kOtherLatin = Languages{1} << (std::size(kAlphabets) - 1);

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
  // Of a letter of UTF-8 no code page writes: the code page reads its two bytes, with the
  // letters around them, as a plain word of its chief languages ("ТІ" of "Ҳ", "ÎŞI" of "ΪI").
  bool chance_pair = false;
  bool vowel = false;  // of a letter: a vowel that follows a consonant in a syllable
};

// The vowels beyond ASCII of the code pages' chief languages that follow a consonant in a
// syllable (Ukrainian "є" and "ї" and Belarusian "ў" follow a vowel or an apostrophe).
constexpr std::string_view kVowels =
    "АЕЁИІОУЫЭЮЯаеёиіоуыэюяÁÀÂÃÄÅĂĄÆÉÈÊËĚĘĖĒÍÌÎÏĮĪÓÒÔÕÖŐØŒÚÙÛÜŮŰŲŪÝŸáàâãäåăąæéèêëěęėēíìîïįīóòôõöőøœ"
    "úùûüůűųūýÿ";

// The letters of the documents' alphabets, by code point (all below kLettersEnd).
constexpr char32_t kLettersEnd = 0x530;
using LetterTable = std::array<Char, kLettersEnd>;

const LetterTable& Letters() {
  static const LetterTable letters = [] {
    LetterTable table{};
    for (std::size_t k = 0; k < std::size(kAlphabets); ++k) {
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
      if (capital || c >= 'a') table[c] = {Kind::kLetter, capital, !capital, false, 0, kLatin};
    }
    for (char32_t c = 0xC0; c <= 0x17F; ++c) {
      if (table[c].kind == Kind::kLetter || c == U'×' || c == U'÷') continue;
      table[c] = {Kind::kLetter, Lower(c) != c, Upper(c) != c, false, 2, kOtherLatin};
    }
    for (const std::string_view vowels : {std::string_view("AEIOUYaeiouy"), kVowels}) {
      for (std::size_t i = 0; i < vowels.size();) {
        const utf8::Char ch = utf8::DecodeAt(vowels, i);
        table[ch.code_point].vowel = true;
        i += ch.size;
      }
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

CodePageTable ReadingTable(std::string_view code_page) {
  const std::array<char32_t, 256>& chars = CodePageChars(code_page);
  CodePageTable table{};
  for (std::size_t b = 0; b < 256; ++b) {
    table[b] = b < 0x80 ? Letters()[b] : Classify(chars[b], 1);
  }
  return table;
}

// The scripts of a letter: Latin, Cyrillic, Greek. UTF-8's word may mix a letter of ASCII with
// letters of another script, a look-alike typed in ("AБ-12", "КAMAZ"), but hardly letters beyond
// ASCII of two scripts ("òђ" of "ГІС’" in windows-1251).
using Scripts = std::uint8_t;
Scripts ScriptsOf(Languages languages) {
  constexpr Languages kCyrillic = ~(kLatin | kGreek);
  return ((languages & kLatin) != 0 ? 1 : 0) | ((languages & kCyrillic) != 0 ? 2 : 0) |
         ((languages & kGreek) != 0 ? 4 : 0);
}

// What a letter only UTF-8 writes counts with no letter of its alphabets beside it in its word.
// A Greek one counts alone ("ω-3") and among letters of ASCII ("μm"), but for one there that the
// code page reads as a letter of its chief languages and a letter or sign ("ΪI" of "ÎŞI"). A
// Kazakh or Uzbek one among letters of ASCII, as none of their words is written, counts against;
// alone it counts ("Қ-1"), but for such a chance pair ("Ҳ-77" of "ТІ-77"). Another Latin one
// counts in a word of Latin letters ("Ħamrun"), but for such a chance pair, and alone nothing ("Ũ"
// is rather "ЕЁ" of windows-1251).
int Alone(const Char& letter, bool among_letters) {
  if ((letter.languages & kGreek) != 0) return among_letters && letter.chance_pair ? 0 : 1;
  if ((letter.languages & kOtherLatin) != 0) return among_letters && !letter.chance_pair ? 1 : 0;
  if (among_letters) return -1;
  return letter.chance_pair ? 0 : 1;
}

// How much of a stretch of a reading is the documents' writing, in bytes: each character beyond
// ASCII counts its bytes for, or against, or not at all. For: a letter (in a code page's reading,
// only of a word whose letters one language writes), a sign, a character of three or four bytes
// (a code page makes one only from a small letter and two signs). Against: a letter out of its
// word's shape, a sign other than a hyphen, dash or apostrophe between two letters, a combining
// mark on no letter, a stray character (a letter of no language of the documents, as a code
// page's capital and the sign after it read in UTF-8 mostly are). Not at all: in a code page's
// reading a letter of a word no one language writes, a combining mark on a letter (it stands for
// a letter with a mark, but so does a code page's capital before it), a blank. The letters of
// ASCII read alike in every reading and count nothing themselves.
//
// UTF-8's letters count one by one, by the alphabets that hold each: UTF-8 writes every alphabet,
// and real names mix them, a Latin look-alike in a Cyrillic word or the reverse ("Cтол", "AБ-12",
// "КAMAZ") or letters of two Cyrillic alphabets ("ЎЗБЕКИСТОН"). A code page's letters count by
// the word: its reading of UTF-8 strings together letters of alphabets no language writes side
// by side ("AĐ‘", "Р‘", "CС‚РѕР»").
//
// A code page's word is written in capitals, in small letters, or with a capital first: a capital
// after a small letter and a small letter after two capitals are out of shape, as the capitals
// and small letters of its reading of UTF-8 alternate ("РєР’С‚"). UTF-8 also writes units and
// names with capitals inside ("кВт", "МВт", "ЭкоНива"): only a small letter after two capitals
// that no alphabet writes with the capital before it is out of shape there, as a code page's
// capital and the sign after it read in UTF-8 make one ("POZNAх" of "POZNAŃ…" in windows-1250).
enum class Reading { kUtf8, kCodePage };
int Score(const std::vector<Char>& chars, Reading reading) {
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
    Scripts beyond_ascii = ~Scripts{0};  // of its letters beyond ASCII
    std::size_t letters = 0;
    for (; in_word(end); ++end) {
      if (chars[end].kind != Kind::kLetter) continue;
      languages &= chars[end].languages;
      if (chars[end].bytes > 0) beyond_ascii &= ScriptsOf(chars[end].languages);
      ++letters;
    }
    // Whether another letter beyond ASCII of the word is of an alphabet of the one at `k`.
    const auto kin = [&](std::size_t k) {
      for (std::size_t j = start; j < end; ++j) {
        if (j != k && chars[j].bytes > 0 && (chars[j].languages & chars[k].languages) != 0) {
          return true;
        }
      }
      return false;
    };
    bool after_letter = false;
    bool after_small = false;
    int capitals = 0;            // the capitals just before, in a row
    Languages capital = 0;       // the alphabets of the last of them
    bool ascii_capital = false;  // whether it is of ASCII
    for (std::size_t k = start; k < end; ++k) {
      const Char& ch = chars[k];
      int value;
      if (ch.kind == Kind::kMark) {
        value = after_letter ? 0 : -1;
      } else {
        const bool utf8 = reading == Reading::kUtf8;
        const bool before_capital = k + 1 < end && chars[k + 1].capital;
        const bool shapeless =
            (ch.capital && after_small && !utf8) ||
            (ch.small && capitals >= 2 &&
             (!utf8 || ascii_capital || before_capital || (ch.languages & capital) == 0));
        value = shapeless ? -1 : (utf8 ? beyond_ascii != 0 : languages != 0) ? 1 : 0;
        if (utf8 && value > 0 && (ch.languages & ~kNoCodePage) == 0 && !kin(k)) {
          value = Alone(ch, letters > 1);
        }
        if (ch.capital) {
          capital = ch.languages;
          ascii_capital = ch.bytes == 0;
        }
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

// Whether the byte at `k` belongs to a well-formed character of UTF-8: one that begins at most
// three bytes before it reaches it. A lead byte is never a continuation byte, so a character found
// so is the one UTF-8 reads there, wherever the reading starts.
bool InWellFormedUtf8(std::string_view bytes, std::size_t k) {
  for (std::size_t back = 0; back < 4 && back <= k; ++back) {
    const utf8::Char ch = utf8::DecodeAt(bytes, k - back);
    if (ch.code_point != utf8::kInvalid && ch.size > back) return true;
  }
  return false;
}

// Whether the code page reads the two bytes at `i` of `bytes`, with the letters around them, as a
// plain word of its chief languages: a letter and a letter of its word, or the word's last letter
// and a sign after it; its letters beyond ASCII of one chief language, in its shape, and one more
// letter beside those two, or the two alone a syllable, a consonant and a vowel ("ТІ" of "Ҳ",
// "ГІТ»" of "òһ", "BRÂNZĂ…" of "BR" and "NZÅ"). Letters of ASCII count as that one more only where
// `ascii_letters_count`: a letter of the documents' languages among them is their own word
// ("Śliwowski" is no "Ĺšliwowski"). A code page's text is made of such words, UTF-8 read in a code
// page seldom: a capital and a sign ("Т’" of "Ғ"), two vowels ("УЁ" of "Ө"), letters of two
// languages ("ЕЊzols" of "Ōzols"), a sign inside a word ("VЕ©ng" of "Vũng"). A byte of no
// well-formed character of UTF-8 counts as that one more letter only where it touches the two
// and nothing else well-formed beyond ASCII: a code page's letter beside a chance pair ("м" of
// "Дім"). Between two characters it is where a byte was lost ("ŃŃ€" of "Сыр" cut); farther off
// it counts only where the letters of ASCII between share the code page's alphabet ("BRÂNZĂ…"),
// not across Latin ones in a Cyrillic word ("ДESKГ‰" of "ČESKÉ" cut).
bool ReadsAsACodePageWord(std::string_view bytes, std::size_t i, const CodePageTable& page,
                          bool ascii_letters_count) {
  const auto at = [&](std::size_t k) -> const Char& {
    return page[static_cast<unsigned char>(bytes[k])];
  };
  const auto letter = [&](std::size_t k) {
    return k < bytes.size() && at(k).kind == Kind::kLetter;
  };
  if (!letter(i) || i + 1 >= bytes.size()) return false;
  const auto broken = [&](std::size_t k) { return !InWellFormedUtf8(bytes, k); };
  // A broken byte right beside the two, with nothing well-formed beyond ASCII on its other side.
  const auto lone_beside = [&](std::size_t k) {
    const auto alone_at = [&](std::size_t o) {
      return o >= bytes.size() || static_cast<unsigned char>(bytes[o]) < 0x80 || broken(o);
    };
    return (k + 1 == i && (k == 0 || alone_at(k - 1))) || (k == i + 2 && alone_at(k + 1));
  };
  std::size_t end = i + 1;
  if (letter(end)) {
    while (letter(end)) ++end;
  } else if (at(end).kind != Kind::kSign || letter(end + 1)) {
    return false;
  }
  std::size_t start = i;
  while (start > 0 && letter(start - 1)) --start;
  Languages languages = kChief;
  std::size_t others = 0;         // letters of the word besides the two
  std::size_t broken_across = 0;  // broken bytes farther from the two than beside them
  Languages ascii_languages = ~Languages{0};
  bool after_small = false;
  int capitals = 0;
  for (std::size_t k = start; k < end; ++k) {
    const Char& ch = at(k);
    if ((ch.capital && after_small) || (ch.small && capitals >= 2)) return false;
    after_small = ch.small;
    capitals = ch.capital ? capitals + 1 : 0;
    if (ch.bytes > 0) languages &= ch.languages;
    if (ch.bytes == 0) ascii_languages &= ch.languages;
    if (k == i || k == i + 1) continue;
    if (ch.bytes == 0 ? ascii_letters_count : !broken(k) || lone_beside(k)) {
      ++others;
    } else if (ch.bytes > 0 && k + 1 != i && k != i + 2) {
      ++broken_across;
    }
  }
  if (languages == 0) return false;
  if (others > 0 || (broken_across > 0 && (languages & ascii_languages) != 0)) return true;
  return end - start == 2 && !at(i).vowel && at(i + 1).vowel;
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

// By how many bytes the code page's reading must outdo UTF-8's to be taken: more than one, so
// that a tie or a lone byte never takes well-formed UTF-8 for a code page's text.
constexpr int kPlainly = 1;

// The reading of each byte in the code page, one table per code page, made on first use.
// The code pages' readings, made on first use.
constexpr std::string_view kCodePages[] = {"windows-1250", "windows-1251", "windows-1252",
                                           "windows-1257"};
const std::array<CodePageTable, std::size(kCodePages)>& Readings() {
  static const std::array<CodePageTable, std::size(kCodePages)> readings = [] {
    std::array<CodePageTable, std::size(kCodePages)> all{};
    for (std::size_t k = 0; k < all.size(); ++k) all[k] = ReadingTable(kCodePages[k]);
    return all;
  }();
  return readings;
}

const CodePageTable& ReadingIn(std::string_view code_page) {
  return Readings()[ReadingOf(code_page).index];
}

}  // namespace

const CodePageReading& ReadingOf(std::string_view code_page) {
  static const std::array<CodePageReading, std::size(kCodePages)> readings = [] {
    std::array<CodePageReading, std::size(kCodePages)> all{};
    for (std::size_t k = 0; k < all.size(); ++k) all[k].index = k;
    return all;
  }();
  const std::array<char32_t, 256>* chars = &CodePageChars(code_page);
  for (std::size_t k = 0; k < std::size(kCodePages); ++k) {
    if (&CodePageChars(kCodePages[k]) == chars) return readings[k];
  }
  throw std::runtime_error("No reading of the code page " + std::string(code_page));
}

bool WrittenInDocuments(char32_t code_point, std::size_t bytes) {
  const Kind kind = Classify(code_point, bytes).kind;
  return kind == Kind::kLetter || kind == Kind::kSign || kind == Kind::kBlank;
}

bool LoneLetterIsACodePagePair(std::string_view bytes, std::size_t i,
                               const CodePageReading& reading) {
  const utf8::Char ch = utf8::DecodeAt(bytes, i);
  if (ch.size != 2 || ch.code_point >= kLettersEnd) return false;
  const Languages languages = Letters()[ch.code_point].languages;
  if (Letters()[ch.code_point].kind != Kind::kLetter) return false;
  const CodePageTable& page = Readings()[reading.index];
  // Two letters of one chief language of the code page.
  const auto chief_word = [&](std::size_t k) {
    const Char& first = page[static_cast<unsigned char>(bytes[k])];
    const Char& second = page[static_cast<unsigned char>(bytes[k + 1])];
    return first.kind == Kind::kLetter && second.kind == Kind::kLetter &&
           (first.languages & second.languages & kChief) != 0;
  };
  // A letter of its alphabets beside it, that the code page does not read as its own word's
  // letters; or a character the end of the bytes cuts short, mostly a letter as well.
  const auto kin_at = [&](std::size_t k) {
    const utf8::Char other = utf8::DecodeAt(bytes, k);
    if (other.code_point == utf8::kInvalid) {
      const auto lead = static_cast<unsigned char>(bytes[k]);
      std::size_t end = k + 1;
      while (end < bytes.size() && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80) ++end;
      return lead >= 0xC2 && lead <= 0xF4 && end == bytes.size() && end - k < 4;
    }
    return other.size == 2 && other.code_point < kLettersEnd &&
           (Letters()[other.code_point].languages & languages) != 0 && !chief_word(k);
  };
  if ((i >= 2 && kin_at(i - 2)) || (i + 2 < bytes.size() && kin_at(i + 2))) return false;
  // A Kazakh or Uzbek letter beside a letter of ASCII is no word of theirs.
  const auto ascii_letter = [&](std::size_t k) {
    return k < bytes.size() && static_cast<unsigned char>(bytes[k]) < 0x80 &&
           Letters()[static_cast<unsigned char>(bytes[k])].kind == Kind::kLetter;
  };
  const bool kazakh_or_uzbek = (languages & (kNoCodePage & ~kGreek & ~kOtherLatin)) == languages;
  if (kazakh_or_uzbek && ((i >= 1 && ascii_letter(i - 1)) || ascii_letter(i + 2))) return true;
  const bool only_utf8 = (languages & ~kNoCodePage) == 0 && (languages & kOtherLatin) == 0;
  return ReadsAsACodePageWord(bytes, i, page, only_utf8);
}

bool ReadsPlainlyBetterIn(std::string_view bytes, std::string_view code_page) {
  const CodePageTable& page = ReadingIn(code_page);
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
      const Languages languages = chars.back().languages;
      if (ch.size == 2 && (languages & ~kNoCodePage) == 0) {
        chars.back().chance_pair =
            ReadsAsACodePageWord(stretch, i, page, (languages & kOtherLatin) == 0);
      }
      best += chars.back().bytes;
      i += ch.size;
    }
    const int score = Score(chars, Reading::kUtf8);
    whole = score == best;
    return score;
  };
  // By how much the code page's reading of the stretches outdoes UTF-8's: first over those UTF-8
  // does not read whole, then, only where the code page outdoes it there, over all; a code page
  // reads a stretch at best whole, so where UTF-8 does, it reads it no better.
  int lead = 0;
  const auto add_lead = [&](bool whole_ones) {
    ForEachStretch(bytes, [&](std::string_view stretch) {
      bool whole = false;
      const int score = utf8_score(stretch, whole);
      if (whole != whole_ones) return;
      chars.clear();
      for (const char c : stretch) chars.push_back(page[static_cast<unsigned char>(c)]);
      lead += Score(chars, Reading::kCodePage) - score;
    });
  };
  add_lead(false);
  if (lead <= kPlainly) return false;
  add_lead(true);
  return lead > kPlainly;
}

}  // namespace kvad::text::reading
