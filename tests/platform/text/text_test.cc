#include "platform/text/text.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>

namespace kvad::text {
namespace {

TEST(TextTest, CyrillicAndPolishLettersCountAsOneCharacter) {
  const std::string s = "Счёт-фактура №12 żółć";
  EXPECT_EQ(Length(s), 21);
  EXPECT_EQ(Length(""), 0);
  EXPECT_EQ(Left(s, 4), "Счёт");
  EXPECT_EQ(Left(s, 0), "");
  EXPECT_EQ(Left(s, 100), s);
  EXPECT_EQ(Right(s, 4), "żółć");
  EXPECT_EQ(Right(s, 100), s);
  EXPECT_EQ(Mid(s, 6), "фактура №12 żółć");
  EXPECT_EQ(Mid(s, 3, 2), "ёт");
  EXPECT_EQ(Mid(s, 14, 100), "№12 żółć");
  EXPECT_EQ(Mid(s, 22), "");
  EXPECT_EQ(Mid(s, 5, 0), "");
}

TEST(TextTest, InStrGivesCharacterPositions) {
  struct Case {
    int start;
    const char* s;
    const char* find;
    int expected;
  } cases[] = {
      {1, "Błąd: Ошибка XML", "Ошибка", 7},
      {1, "Błąd: Ошибка XML", "XML", 14},
      {1, "ЁжЁ", "Ё", 1},
      {2, "ЁжЁ", "Ё", 3},
      {4, "ЁжЁ", "Ё", 0},
      {1, "ЁжЁ", "ё", 0},  // exact comparison
      {1, "abc", "", 1},
      {3, "abc", "", 3},
      {4, "abc", "", 0},
      {1, "", "", 0},
      {1, "", "a", 0},
      {1, "ab", "abc", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InStr(c.start, c.s, c.find), c.expected) << c.start << " " << c.s << " " << c.find;
  }
  EXPECT_EQ(InStr("Błąd: Ошибка", "ка"), 11);
}

TEST(TextTest, ArgumentsBasicRejectedThrow) {
  EXPECT_THROW(Left("ab", -1), std::invalid_argument);
  EXPECT_THROW(Right("ab", -1), std::invalid_argument);
  EXPECT_THROW(Mid("ab", 0), std::invalid_argument);
  EXPECT_THROW(Mid("ab", 1, -1), std::invalid_argument);
  EXPECT_THROW(InStr(0, "ab", "a"), std::invalid_argument);
}

TEST(TextTest, TrimRemovesBlanksOnly) {
  EXPECT_EQ(Trim("  Ошибка  "), "Ошибка");
  EXPECT_EQ(LTrim("  a b  "), "a b  ");
  EXPECT_EQ(RTrim("  a b  "), "  a b");
  EXPECT_EQ(Trim("\t a \t"), "\t a \t");
  EXPECT_EQ(Trim("    "), "");
}

TEST(TextTest, CaseMapsLatinAndCyrillic) {
  EXPECT_EQ(UCase("счёт Faktura żółć gęś ґанок ў ї 12"), "СЧЁТ FAKTURA ŻÓŁĆ GĘŚ ҐАНОК Ў Ї 12");
  EXPECT_EQ(LCase("СЧЁТ FAKTURA ŻÓŁĆ GĘŚ ҐАНОК Ў Ї 12"), "счёт faktura żółć gęś ґанок ў ї 12");
  EXPECT_EQ(UCase("ß×÷µ"), "ß×÷µ");
  EXPECT_EQ(UCase("ÿ"), "Ÿ");
  EXPECT_EQ(LCase("Ÿ"), "ÿ");
}

TEST(TextTest, ReplaceEveryOccurrence) {
  EXPECT_EQ(Replace("СЧЁТ_12/34\\5", "/", "_"), "СЧЁТ_12_34\\5");
  EXPECT_EQ(Replace("ааа", "аа", "б"), "ба");
  EXPECT_EQ(Replace("abc", "", "x"), "abc");
  EXPECT_EQ(Replace("", "a", "x"), "");
  EXPECT_EQ(Replace("Ё-Ё", "Ё", ""), "-");
}

TEST(TextTest, LfToCrLfBreaksLinesAsTheTextBoxesDo) {
  EXPECT_EQ(LfToCrLf("a\nb\n"), "a\r\nb\r\n");
  EXPECT_EQ(LfToCrLf("żółw"), "żółw");
  EXPECT_EQ(LfToCrLf(""), "");
}

TEST(TextTest, MalformedUtf8IsCarriedThroughByteByByte) {
  const std::string bad = "О\xFFк\xD0";  // a stray byte and a cut-off sequence
  EXPECT_FALSE(IsValidUtf8(bad));
  EXPECT_TRUE(IsValidUtf8("Ошибка"));
  EXPECT_EQ(Length(bad), 4);
  EXPECT_EQ(Left(bad, 2), "О\xFF");
  EXPECT_EQ(Mid(bad, 3), "к\xD0");
  EXPECT_EQ(UCase(bad), "О\xFFК\xD0");
  // A piece of a character never matches inside that character.
  EXPECT_EQ(InStr("é", "\xC3"), 0);
  EXPECT_EQ(Replace("é", "\xC3", "x"), "é");
  EXPECT_EQ(InStr(bad, "\xD0"), 4);
}

TEST(TextTest, XmlCharacters) {
  struct Case {
    std::string text;
    bool xml;
    std::string kept;
  } cases[] = {
      {"Счёт\t1\r\n2 \uFFFD \U0010FFFF", true, "Счёт\t1\r\n2 \uFFFD \U0010FFFF"},
      {"a\uFFFEb\uFFFFc", false, "abc"},
      {std::string("a\0b\x01\x1F", 5) + "c\x7F", false, "abc\x7F"},
      {"a\xED\xA0\x80"
       "b",
       false, "ab"},  // an encoded surrogate
      {"a\xFF"
       "b\xD0",
       false, "ab"},  // bytes that are no UTF-8
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsXmlText(c.text), c.xml) << c.text;
    EXPECT_EQ(XmlCharsOnly(c.text), c.kept) << c.text;
  }
  EXPECT_FALSE(IsXmlChar(0xD800));
  EXPECT_FALSE(IsXmlChar(0x110000));
  EXPECT_TRUE(IsXmlChar(0x10000));
}

TEST(CodePageTest, RoundTripsThroughTheLegacyCodePages) {
  struct Case {
    const char* text;
    const char* code_page;
    std::string bytes;
  } cases[] = {
      {"Błąd", "windows-1250",
       "B\xB3\xB9"
       "d"},
      {"Zażółć gęślą jaźń", "windows-1250", "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1"},
      {"Ошибка", "windows-1251", "\xCE\xF8\xE8\xE1\xEA\xE0"},
      {"Ёё №1 €", "WINDOWS-1251",
       "\xA8\xB8 \xB9"
       "1 \x88"},
      {"€", "cp1250", "\x80"},
      {"Šiaulių", "windows-1257", "\xD0iauli\xF8"},
      {"Øre é", "cp1252", "\xD8re \xE9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FromUtf8(c.text, c.code_page), c.bytes) << c.text;
    EXPECT_EQ(ToUtf8(c.bytes, c.code_page), c.text) << c.text;
  }
  // The same bytes read in the other code page: how Polish log texts look in Cyrillic.
  EXPECT_EQ(ToUtf8(FromUtf8("Błąd", "windows-1250"), "windows-1251"), "Bі№d");
}

TEST(CodePageTest, WhatACodePageCannotHoldIsReplaced) {
  EXPECT_EQ(FromUtf8("Ошибка.", "windows-1250"), "??????.");
  EXPECT_EQ(FromUtf8("a\xFF"
                     "b",
                     "windows-1251"),
            "a?b");
  EXPECT_EQ(ToUtf8("a\x98"
                   "b",
                   "windows-1251"),
            "a\uFFFD"
            "b");
  EXPECT_EQ(ToUtf8("a\xFF"
                   "b",
                   "UTF-8"),
            "a\uFFFD"
            "b");
  EXPECT_EQ(FromUtf8("Ошибка", "utf8"), "Ошибка");
}

// Damaged UTF-8 must not pass for a code page's text, nor a code page's text for damaged UTF-8,
// including where a capital and the sign after it happen to form a UTF-8 character ("Р»",
// "ЦІ", "Ё" after a capital).
TEST(CodePageTest, DamagedUtf8IsToldFromTextInACodePage) {
  const std::string russian = "Сертификат № С-15 «ВЕКТОР», ВСЁ — ЦІНА, счёт";
  struct Case {
    const char* name;
    std::string bytes;
    bool utf8;
  };
  const Case cases[] = {
      {"a pair cut short", "Счёт \xC3\x28 " + russian, true},
      {"a stray continuation byte", russian + "\x80", true},
      {"an overlong slash", "<a>\xC0\xAF</a>" + russian, true},
      {"an encoded surrogate", "Акт приёмки \xED\xA0\x80", true},
      {"a letter cut at the end", "Счёт\xD0", true},
      {"U+FFFE in ASCII", "<a>\xEF\xBF\xBE</a>", true},
      // Characters no code page pairs up by chance, and a stray byte.
      {"a Kazakh letter and a sign, then a stray byte", "<a>Қ✅\xFF</a>", true},
      {"a sign of three bytes cut short", "<a>№\xE2\x9C</a>", true},
      // As many well-formed letters as broken bytes: a byte UTF-8 never uses, or a letter cut
      // short, is damage.
      {"one letter and a byte UTF-8 never uses", "<a>café\xFF</a>", true},
      {"one letter and one cut short", "<a>Ą\xD0</a>", true},
      {"windows-1251", FromUtf8(russian, "windows-1251"), false},
      {"windows-1251, one word", FromUtf8("«ВЕКТОР»", "windows-1251"), false},
      {"windows-1250", FromUtf8("Łódź, Zażółć gęślą jaźń, ŹRÓDŁO", "windows-1250"), false},
      {"windows-1257", FromUtf8("Šiaulių ŽŪB", "windows-1257"), false},
      {"windows-1252", FromUtf8("Größe, Ärger", "windows-1252"), false},
      {"ASCII", "<a>plain</a>", false},
      {"ASCII and one stray byte", "<a>\x80</a>", false},
      {"nothing", "", false},
  };
  for (const Case& c : cases) {
    for (const char* code_page : {"windows-1250", "windows-1251", "windows-1257"}) {
      EXPECT_EQ(ReadsAsUtf8(c.bytes, code_page), c.utf8) << c.name << " against " << code_page;
    }
  }
}

// A file in a code page whose only letters beyond ASCII are a word or two: a capital and the
// sign after it ("Мё", "ЛЁ", "ÓŁ", "ŃŻ") form a well-formed UTF-8 character and may outnumber the
// bytes that break UTF-8, yet the file is no UTF-8.
TEST(CodePageTest, AFewCodePageWordsAmongASCIIAreNoUtf8) {
  struct Case {
    const char* text;
    const char* code_page;
  };
  const Case cases[] = {
      {"Мёд", "windows-1251"},
      {"Лён", "windows-1251"},
      {"МЁД", "windows-1251"},
      {"ЛЁН 100%", "windows-1251"},
      {"«Я»", "windows-1251"},
      // The capital and the closing guillemet pair up into one well-formed UTF-8 character, as
      // many as the one broken byte of the opening guillemet: a tie, which is no UTF-8.
      {"«Д»", "windows-1251"},
      {"«В»", "windows-1251"},
      {"«Г»", "windows-1251"},
      {"«Е»", "windows-1251"},
      {"«Р»", "windows-1251"},
      {"ЛІС", "windows-1251"},
      {"Мёд, Лён", "windows-1251"},
      {"ВСЁ", "windows-1251"},
      {"Сыр «Российский» 45%, №7", "windows-1251"},
      {"Мёд липовый натуральный, 250 г", "windows-1251"},
      {"MLEKO PÓŁTŁUSTE 2% 1L", "windows-1250"},
      {"SER ŻÓŁTY GOUDA", "windows-1250"},
      {"KOŃ", "windows-1250"},
      {"ZAKŁAD MLECZARSKI „ŁOWICZ” SPÓŁDZIELNIA", "windows-1250"},
      // A small letter and the two signs after it form a character of three bytes ("её»" is
      // U+5E3B, "оё»" U+EE3B, "д…»" U+417B), beside the broken byte of the letter or sign before.
      {"Chaj «её»", "windows-1251"},
      {"Chaj моё»", "windows-1251"},
      {"Моё»", "windows-1251"},
      {"и т.д…»", "windows-1251"},
      // "Ń" and the dash or ellipsis after it form a Cyrillic letter inside a Latin word, as
      // many as the one capital cut short after it.
      {"POZNAŃ–KRAKÓW", "windows-1250"},
      {"TORUŃ–POZNAŃ", "windows-1250"},
      {"Trasa POZNAŃ—GDAŃSK", "windows-1250"},
      {"KOŃ–KĘTY", "windows-1250"},
      {"POZNAŃ… KRAKÓW", "windows-1250"},
      // Every byte well-formed UTF-8, and no character of it one the documents write: "ÓŁ" is
      // U+04E3, "ÓŻ" U+04EF, "ĘŚ" U+028C, "ĘŻ" U+02AF, "Ė»" U+02FB, a letter of another script.
      {"PÓŁKA", "windows-1250"},
      {"STÓŁ", "windows-1250"},
      {"RÓŻA", "windows-1250"},
      {"GĘŚ", "windows-1250"},
      {"KSIĘŻYC", "windows-1250"},
      {"MĘŻCZYZNA", "windows-1250"},
      {"ABC SPÓŁKA Z O.O.", "windows-1250"},
      {"GATVĖ»", "windows-1257"},
      // "Д»" is U+013B, a letter the documents write, beside "ЛЁ", U+02E8, which weighs nothing.
      {"ЛЁД»", "windows-1251"},
  };
  for (const Case& c : cases) {
    const std::string order = "<Order><Line><Name>" + FromUtf8(c.text, c.code_page) +
                              "</Name><EAN>4600000000017</EAN></Line></Order>";
    EXPECT_FALSE(ReadsAsUtf8(order, c.code_page)) << c.text << " in " << c.code_page;
    // The same text in UTF-8 stays UTF-8, whole or damaged.
    EXPECT_TRUE(ReadsAsUtf8("<Name>" + std::string(c.text) + "</Name>", c.code_page)) << c.text;
    EXPECT_TRUE(ReadsAsUtf8("<Name>" + std::string(c.text) + "\xD0</Name>", c.code_page)) << c.text;
  }
}

// A name in well-formed UTF-8, the code page its file would be read in otherwise, and beside it a
// guard: a name as that code page writes it, which must keep the code page (nullptr: none).
struct TwoReadings {
  const char* utf8;
  const char* code_page;
  const char* guard;
};

// An order whose one name is each UTF-8 one reads as UTF-8, one whose name is its guard in the
// code page.
void ExpectEachReadAsWritten(std::initializer_list<TwoReadings> cases) {
  const auto order = [](const std::string& name) {
    return "<Order><Line><Name>" + name + "</Name><EAN>4600000000017</EAN></Line></Order>";
  };
  for (const TwoReadings& c : cases) {
    EXPECT_TRUE(ReadsAsUtf8(order(c.utf8), c.code_page)) << c.utf8 << " against " << c.code_page;
    if (c.guard != nullptr) {
      EXPECT_FALSE(ReadsAsUtf8(order(FromUtf8(c.guard, c.code_page)), c.code_page))
          << c.guard << " in " << c.code_page;
    }
  }
}

// Bytes that are well-formed UTF-8 read whole two ways, and the better reading is taken: a name
// in UTF-8 whose letters weigh nothing alone (a Cyrillic letter typed in a Latin model code, a
// letter past Latin Extended-A, a combining mark, Greek) stays UTF-8, and its twin as a code page
// writes it stays in the code page, even where its bytes too are well-formed UTF-8 ("ЕЁ").
TEST(CodePageTest, WellFormedBytesTakeTheBetterOfTheirTwoReadings) {
  ExpectEachReadAsWritten({
      {"Śruba XМ-10", "windows-1250", "Śruba XM-10"},  // a Cyrillic М in the UTF-8 one
      {"Constanța", "windows-1250", "Constanţa"},
      {"Ștefan cel Mare, Iași", "windows-1250", "Ştefan cel Mare, Iaşi"},
      {"Cafe\u0301 Złota", "windows-1250", "Café Złota"},  // "e" and a combining acute
      {"Αθήνα", "windows-1251", "Афины"},
      {"ЕЁ", "windows-1251", "ЕЁ"},
  });
}

// A name whose only letters beyond ASCII are in a word that mixes a Latin look-alike with
// Cyrillic letters, or a unit written with a capital inside, stays UTF-8 whichever code page its
// file would be read in otherwise ("AБ-12" was read "AР‘-12"); beside each, a name of like shape
// as that code page writes it keeps its code page.
TEST(CodePageTest, AWordMixingScriptsInUtf8StaysUtf8) {
  ExpectEachReadAsWritten({
      {"AБ-12", "windows-1251", "AБ-12"},
      // "Ń–" is "і" in UTF-8: a small Cyrillic letter after Latin capitals is no look-alike.
      {"AБ-12", "windows-1250", "POZNAŃ–KIELCE"},
      {"AБ-77", "windows-1257", nullptr},
      {"Cтол", "windows-1251", "Cтол"},
      {"Кinder Chocolate", "windows-1251", "Кinder Chocolate"},
      {"Mолоко", "windows-1251", "Mолоко"},
      {"OOO Pомашка", "windows-1250", "TORUŃ…"},
      {"КAMAZ", "windows-1257", nullptr},
      {"Motor 5,5 кВт", "windows-1251", nullptr},
      {"МВт", "windows-1251", nullptr},
  });
}

// Uzbek and Kazakh words in well-formed UTF-8 stay UTF-8: their letters are the documents' own,
// also where no one alphabet holds the whole word ("ЎЗБЕКИСТОН": "Ў" is Belarusian and Uzbek,
// "И" not Belarusian); the same word as windows-1251 writes it, where it can, keeps the code page.
TEST(CodePageTest, UzbekAndKazakhWordsInUtf8StayUtf8) {
  ExpectEachReadAsWritten({
      {"ЎЗБЕКИСТОН", "windows-1251", "ЎЗБЕКИСТОН"},
      {"ЎРИК", "windows-1251", "ЎРИК"},
      {"ҒЎЗА", "windows-1251", nullptr},
      {"ҚОҒАМ", "windows-1251", nullptr},
      {"Қ-1", "windows-1251", nullptr},
      {"ҮЙ", "windows-1251", nullptr},
      {"Шұжық", "windows-1251", nullptr},
      {"Жаңа", "windows-1250", nullptr},
      // A lone letter that the code page reads as a letter and a sign, two vowels, or letters no
      // syllable holds: "Т’-1", "У©", "УЁ12", "Тє", "Ňš-1" are no code page's words.
      {"Ғ-1", "windows-1251", nullptr},
      {"Ғ-1", "windows-1250", nullptr},
      {"Қ-1", "windows-1250", nullptr},
      {"ө", "windows-1251", nullptr},
      {"қ", "windows-1251", nullptr},
      {"қ", "windows-1250", nullptr},
      {"Ө12", "windows-1251", "ТІ-77"},
      {"Ө12", "windows-1250", nullptr},
      {"Һ ЖШС", "windows-1251", nullptr},
      {"58×30 Ө Һ", "windows-1251", nullptr},
      {"58×30 Ө Һ", "windows-1257", nullptr},
  });
}

// A word whose code page reading is a plain word of that code page's language keeps the code page
// where its UTF-8 reading is a small letter amid capitals ("BUDURêTI-12" of "BUDURĂŞTI-12"), a
// letter only UTF-8 writes standing alone or beside letters of ASCII ("Ҳ-77" of "ТІ-77", "ΪI" of
// "ÎŞI"), or a look-alike beside bytes that break UTF-8 ("Mв" of "MРІЯ"); each word written in
// UTF-8 stays UTF-8.
TEST(CodePageTest, APlainCodePageWordKeepsItsCodePage) {
  ExpectEachReadAsWritten({
      {"BUDURĂŞTI-12", "windows-1250", "BUDURĂŞTI-12"},
      {"ALMĂŞAN", "windows-1250", "ALMĂŞAN"},
      {"ARMĂŞENI", "windows-1250", "ARMĂŞENI"},
      {"ÎŞI", "windows-1250", "ÎŞI"},
      {"AFRICĂ»", "windows-1250", "AFRICĂ»"},
      {"ALIŇ°", "windows-1250", "ALIŇ°"},
      {"БТІ-12", "windows-1251", "БТІ-12"},
      {"ТІК", "windows-1251", "ТІК"},
      {"ТІ-77", "windows-1251", "ТІ-77"},
      {"СТІВІ", "windows-1251", "СТІВІ"},
      {"«РІО»", "windows-1251", "«РІО»"},
      {"«ГІТ»", "windows-1251", "«ГІТ»"},
      {"ГІС’", "windows-1251", "ГІС’"},
      {"MРІЯ", "windows-1251", "MРІЯ"},
      {"TРЁТ", "windows-1251", "TРЁТ"},
      {"ТІK", "windows-1251", "ТІK"},
      // Beside a sign, or beside a word whose letter UTF-8 cuts short ("BR" + a broken byte +
      // "NZÅ", "в" + a broken byte).
      {"BRÂNZĂ…", "windows-1250", "BRÂNZĂ…"},
      {"ROMÂNEASCĂ»", "windows-1250", "ROMÂNEASCĂ»"},
      {"ŢARĂ…", "windows-1250", "ŢARĂ…"},
      {"FĂLTICENI, ALMĂŞAN", "windows-1250", "FĂLTICENI, ALMĂŞAN"},
      {"BUDURĂŞTI CÂMPULUNG", "windows-1250", "BUDURĂŞTI CÂMPULUNG"},
      {"Alexandria BUDURĂŞTI Zalău", "windows-1250", "Alexandria BUDURĂŞTI Zalău"},
      {"РІО", "windows-1251", "РІО"},
      {"РІО-12", "windows-1251", "РІО-12"},
      {"\"РІО\"", "windows-1251", "\"РІО\""},
  });
}

// Bytes damaged at one byte are weighed by the same letters as well-formed ones: a Romanian "ș"
// or "ț", a Kazakh letter or a look-alike in its word's shape is UTF-8 as the cut byte is damage
// ("Iași-5" was read "IaИ™i-5Р"), and so is a Latin letter of a language the documents hardly
// write ("Ōzols" was read "ЕЊzols", "ĹŚzols"); a code page's capital and letter that make such a
// letter inside a word of the code page ("ДІ" of "ДІМ" is U+0132) weigh nothing against the byte
// left alone.
TEST(CodePageTest, DamagedBytesWeighTheLettersOfWellFormedOnes) {
  struct Case {
    std::string bytes;
    const char* code_page;
    bool utf8;
  };
  const Case cases[] = {
      {"<No>Iași-5\xD0</No>", "windows-1251", true},
      {"<No>Țara\xD0</No>", "windows-1250", true},
      {"<No>Қ-1\xD0</No>", "windows-1251", true},
      {"<No>AБ-12\xD0</No>", "windows-1251", true},
      // The last continuation byte of "Ķ", "ż" or "à" lost.
      {"<Name>Ōzols \xC4"
       "ekava Talsi</Name>",
       "windows-1251", true},
      {"<Name>Ōzols \xC4"
       "ekava Talsi</Name>",
       "windows-1250", true},
      {"<Name>Ōzols \xC4"
       "ekava Talsi</Name>",
       "windows-1257", true},
      {"<Name>Ġ\xC5ira</Name>", "windows-1251", true},
      {"<Name>Ġ\xC5ira</Name>", "windows-1250", true},
      {"<Name>Vũng T\xC3u</Name>", "windows-1251", true},
      {"<Name>Vũng T\xC3u</Name>", "windows-1250", true},
      // The broken byte's reading in the code page makes no word of the good letters beside it:
      // between two characters where a byte was lost, or across letters of ASCII in a code page
      // whose letters are no Latin ones.
      {"<Name>\xD0\xA1\xD1\xD1\x80</Name>", "windows-1250", true},
      {"<Name>\xD0\xA7\xD0\xD0\xB9-1</Name>", "windows-1251", true},
      {"<Name>KR\xC3LOV\xC3\x89,</Name>", "windows-1251", true},
      {"<Name>\xC4"
       "ESK\xC3\x89</Name>",
       "windows-1251", true},
      {"<Name>\xC5"
       "AR\xC4\x82-1</Name>",
       "windows-1251", true},
      {"<Name>Kalni\xC5\x86\xC5\xC5\xA1</Name>", "windows-1251", true},
      {"<Name>" + FromUtf8("Дім", "windows-1251") + "</Name>", "windows-1251", false},
      {"<Name>" + FromUtf8("ДІМ", "windows-1251") + "</Name>", "windows-1251", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadsAsUtf8(c.bytes, c.code_page), c.utf8) << ToUtf8(c.bytes, c.code_page);
  }
}

TEST(CodePageTest, UnknownCodePageThrows) {
  EXPECT_THROW(ToUtf8("a", "koi8-r"), std::runtime_error);
  EXPECT_THROW(FromUtf8("a", ""), std::runtime_error);
}

}  // namespace
}  // namespace kvad::text
