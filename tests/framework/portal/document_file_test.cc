#include "framework/portal/document_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/portal/xml_helpers.h"
#include "platform/locale/locale.h"
#include "platform/text/text.h"
#include "tests/support/headless_container.h"

namespace kvad::portal {
namespace {

namespace fs = std::filesystem;

class DocumentFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("kvad_docfile_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Write(const std::string& name, const std::string& bytes) {
    const fs::path p = dir_ / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
  }

  headless::HeadlessContainer container_;
  fs::path dir_;
};

TEST_F(DocumentFileTest, LoadsDirectlyThroughTheFallbackOrRefuses) {
  locale::OverrideLanguage("");  // the locale names no language: the control's own code page
  const std::string polish = "Bąd źródło";
  struct Case {
    std::string name;
    std::string bytes;
    bool loads;
    std::string text;
  };
  const Case cases[] = {
      {"utf8.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>Счёт</a>", true, "Счёт"},
      {"cp1250.xml", "<a>" + text::FromUtf8(polish, "windows-1250") + "</a>", true, polish},
      {"declared-bad.xml",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>" + text::FromUtf8(polish, "windows-1250") +
           "</a>",
       false, ""},
      {"html.xml", "<html><body><p>x<br></body></html>", false, ""},
  };
  for (const Case& c : cases) {
    xml::Document doc;
    EXPECT_EQ(LoadDocument(container_, doc, Write(c.name, c.bytes), "windows-1250"), c.loads)
        << c.name;
    if (c.loads) {
      EXPECT_EQ(doc.Root().Text(), c.text) << c.name;
    }
  }
  locale::ClearLanguageOverride();
  EXPECT_TRUE(container_.Messages().empty());
}

TEST_F(DocumentFileTest, AFileWithoutDeclarationIsReadInTheCodePageOfTheUsersLanguage) {
  const std::string russian = "Неоподаткований";
  const std::string polish = "Łosoś";
  const std::string lithuanian = "Šiaulių";
  struct Case {
    const char* language;  // "" : the locale names none
    const char* fallback;  // the control's own
    std::string bytes;
    std::string text;
  };
  auto in = [](const std::string& text, const char* code_page) {
    return "<a>" + text::FromUtf8(text, code_page) + "</a>";
  };
  const Case cases[] = {
      {"", "windows-1251", in(russian, "windows-1251"), russian},
      {"ru", "windows-1250", in(russian, "windows-1251"), russian},
      {"be", "windows-1250", in(russian, "windows-1251"), russian},
      {"", "windows-1250", in(polish, "windows-1250"), polish},
      {"pl", "windows-1251", in(polish, "windows-1250"), polish},
      {"cs", "windows-1251", in(polish, "windows-1250"), polish},
      {"lt", "windows-1251", in(lithuanian, "windows-1257"), lithuanian},
      // A language of no documents' code page is no guide: the control's own stands in.
      {"de", "windows-1251", in(russian, "windows-1251"), russian},
      {"en", "windows-1251", in(russian, "windows-1251"), russian},
      {"fr", "windows-1250", in(polish, "windows-1250"), polish},
      // UTF-8, declared or marked, is read as such whatever the language.
      {"ru", "windows-1251", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>" + polish + "</a>",
       polish},
      {"pl", "windows-1250", "\xEF\xBB\xBF<a>" + russian + "</a>", russian},
      {"pl", "windows-1250", "<a>" + russian + "</a>", russian},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.text);
    locale::OverrideLanguage(c.language);
    xml::Document doc;
    ASSERT_TRUE(LoadDocument(container_, doc, Write("f.xml", c.bytes), c.fallback));
    EXPECT_EQ(doc.Root().Text(), c.text);
  }
  locale::ClearLanguageOverride();
  EXPECT_TRUE(container_.Messages().empty());
}

// UTF-8 damaged at one byte is refused, not read in the code page of the user's language, which
// would garble every letter without a word; a file written in that code page still loads.
TEST_F(DocumentFileTest, DamagedUtf8IsRefusedNotReadInTheCodePage) {
  locale::OverrideLanguage("ru");
  const std::string number = "С-15";
  const std::string name = "Сертификат качества «ВЕКТОР»";
  auto file = [&](const std::string& damage) {
    return "<Certificate><No>" + number + "</No><Name>" + name + damage + "</Name></Certificate>";
  };
  struct Case {
    const char* damage;
    std::string bytes;
  };
  const Case cases[] = {
      {"a pair cut short", file("\xC3\x28")},
      {"a stray continuation byte", file("\x80")},
      {"an overlong slash", file("\xC0\xAF")},
      {"an encoded surrogate", file("\xED\xA0\x80")},
      {"U+FFFE", file("\xEF\xBF\xBE")},
      {"a Kazakh letter and a sign, then a stray byte",
       "<Certificate><No>1</No><Name>Қ✅\xFF</Name></Certificate>"},
      {"a Romanian letter, then one cut short",
       "<Certificate><No>Iași-5\xD0</No><Name>Oțel</Name></Certificate>"},
      {"a Latgalian name, its last letter cut short",
       "<Certificate><No>1</No><Name>Ōzols \xC4"
       "ekava Talsi</Name></Certificate>"},
      {"a Maltese name, its last letter cut short",
       "<Certificate><No>1</No><Name>Ġ\xC5ira</Name></Certificate>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    xml::Document doc;
    EXPECT_FALSE(LoadDocument(container_, doc, Write("f.xml", c.bytes), "windows-1251"));
    EXPECT_TRUE(doc.Empty());
  }
  EXPECT_TRUE(container_.Messages().empty());

  xml::Document doc;
  ASSERT_TRUE(LoadDocument(
      container_, doc, Write("f.xml", text::FromUtf8(file(""), "windows-1251")), "windows-1251"));
  EXPECT_EQ(doc.SelectSingleNode("/Certificate/No").Text(), number);
  EXPECT_EQ(doc.SelectSingleNode("/Certificate/Name").Text(), name);
  locale::ClearLanguageOverride();
}

// An order of Latin-lettered lines whose one product is "Мёд", "SER ŻÓŁTY GOUDA" or "PÓŁKA": the
// pair "Мё" or "ÓŁ" happens to be well-formed UTF-8, even every byte of the file, yet the file is
// one of the code page and loads whole, whether the user's language names it or the control's own
// code page stands in.
TEST_F(DocumentFileTest, ACodePageFileWithFewLettersBeyondASCIILoads) {
  struct Case {
    const char* language;
    const char* code_page;
    const char* name;
  };
  const Case cases[] = {
      {"ru", "windows-1251", "Мёд"},
      {"", "windows-1251", "Мёд"},
      {"ru", "windows-1251", "ЛЁН 100%"},
      {"ru", "windows-1251", "«Я»"},
      {"ru", "windows-1251", "«Д»"},
      {"", "windows-1251", "«Р»"},
      {"ru", "windows-1251", "ЛІС"},
      {"", "windows-1251", "Мёд, Лён"},
      {"pl", "windows-1250", "SER ŻÓŁTY GOUDA"},
      {"", "windows-1250", "MLEKO PÓŁTŁUSTE 2% 1L"},
      // Every byte well-formed UTF-8: the weighing decides, not the parser.
      {"pl", "windows-1250", "PÓŁKA"},
      {"", "windows-1250", "STÓŁ"},
      {"cs", "windows-1250", "RÓŻA"},
      {"pl", "windows-1250", "GĘŚ"},
      {"pl", "windows-1250", "KSIĘŻYC"},
      {"", "windows-1250", "MĘŻCZYZNA"},
      {"pl", "windows-1250", "ABC SPÓŁKA Z O.O."},
      {"lt", "windows-1257", "GATVĖ»"},
      {"ru", "windows-1251", "ЛЁД»"},
      {"", "windows-1251", "ЛЁД»"},
      // A word and a sign where UTF-8 reads a letter and a byte it cuts short.
      {"pl", "windows-1250", "BRÂNZĂ…"},
      {"", "windows-1250", "ROMÂNEASCĂ»"},
      {"pl", "windows-1250", "FĂLTICENI, ALMĂŞAN"},
      {"ru", "windows-1251", "РІО-12"},
      {"", "windows-1251", "\"РІО\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.name);
    locale::OverrideLanguage(c.language);
    const std::string order = "<Order><Line><Name>Sunflower oil 1L</Name></Line><Line><Name>" +
                              std::string(c.name) + "</Name></Line></Order>";
    xml::Document doc;
    ASSERT_TRUE(LoadDocument(container_, doc,
                             Write("order.xml", text::FromUtf8(order, c.code_page)), c.code_page));
    EXPECT_EQ(doc.SelectSingleNode("/Order/Line[2]/Name").Text(), c.name);
  }
  locale::ClearLanguageOverride();
  EXPECT_TRUE(container_.Messages().empty());
}

// A file of well-formed UTF-8 whose letters weigh nothing alone or mix alphabets in a word, and
// its twin as the code page of the user's language writes it, each load as written: the UTF-8 one
// was read in the code page ("Ељruba XРњ-10", "AР‘-12") or, where the code page leaves a byte
// undefined, refused ("ЎЗБЕКИСТОН").
TEST_F(DocumentFileTest, AWellFormedUtf8FileAndItsCodePageTwinEachLoadAsWritten) {
  struct Case {
    const char* language;
    const char* code_page;
    const char* utf8;
    const char* twin;
  };
  const Case cases[] = {
      {"ru", "windows-1251", "Śruba XМ-10", "Болт XМ-10"},
      {"pl", "windows-1250", "Śruba XМ-10", "Śruba XM-10"},
      {"ru", "windows-1251", "Ștefan cel Mare, Iași", "Штефан чел Маре, Яссы"},
      {"pl", "windows-1250", "Constanța", "Constanţa"},
      {"ru", "windows-1251", "ЕЁ", "ЕЁ"},
      {"ru", "windows-1251", "AБ-12", "AБ-12"},
      {"pl", "windows-1250", "Mолоко 3,2%", "Mleko 3,2% SPÓŁKA"},
      {"ru", "windows-1251", "ЎЗБЕКИСТОН", "ЎЗБЕКИСТОН"},
      {"pl", "windows-1250", "BUDURĂŞTI-12", "BUDURĂŞTI-12"},
      {"ru", "windows-1251", "БТІ-12", "БТІ-12"},
      // A lone Kazakh letter, and a code page's two-letter word of the same bytes' shape.
      {"ru", "windows-1251", "Ғ-1", "ТІ-77"},
      {"ru", "windows-1251", "Ө12", "ТІ-77"},
      {"ru", "windows-1251", "Һ ЖШС", "ТІК"},
      {"pl", "windows-1250", "Қ-1", "ŢARĂ…"},
      {"pl", "windows-1250", "58×30 Ө Һ", "BUDURĂŞTI CÂMPULUNG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.utf8);
    locale::OverrideLanguage(c.language);
    const auto invoice = [](const std::string& street) {
      return "<Document-Invoice><Buyer><StreetAndNumber>" + street +
             "</StreetAndNumber></Buyer></Document-Invoice>";
    };
    for (const auto& [bytes, text] : {std::pair<std::string, std::string>{invoice(c.utf8), c.utf8},
                                      {invoice(text::FromUtf8(c.twin, c.code_page)), c.twin}}) {
      xml::Document doc;
      ASSERT_TRUE(LoadDocument(container_, doc, Write("invoice.xml", bytes), c.code_page)) << text;
      EXPECT_EQ(doc.SelectSingleNode("/Document-Invoice/Buyer/StreetAndNumber").Text(), text);
    }
  }
  locale::ClearLanguageOverride();
  EXPECT_TRUE(container_.Messages().empty());
}

TEST_F(DocumentFileTest, MissingFileShowsItsDescription) {
  xml::Document doc;
  EXPECT_FALSE(LoadDocument(container_, doc, (dir_ / "none.xml").string(), "windows-1250"));
  ASSERT_EQ(container_.Messages().size(), 1u);
  EXPECT_EQ(container_.Messages()[0].title, "Ошибка в LoadDocument()");
  EXPECT_NE(container_.Messages()[0].text.find("none.xml"), std::string::npos);
}

TEST_F(DocumentFileTest, SetCdataCases) {
  xml::Document doc;
  ASSERT_TRUE(doc.LoadXml("<r><t>old</t><c><![CDATA[old]]></c><e/></r>"));
  SetCDATA(container_, doc.SelectSingleNode("/r/t"), " x ");
  SetCDATA(container_, doc.SelectSingleNode("/r/c"), "y");
  SetCDATA(container_, doc.SelectSingleNode("/r/e"), " z ");
  EXPECT_EQ(doc.Root().Xml(), "<r><t>x</t><c><![CDATA[y]]></c><e><![CDATA[z]]></e></r>");
  SetCDATA(container_, doc.SelectSingleNode("/r/t"), "  ");
  SetCDATA(container_, doc.SelectSingleNode("/r/missing"), "w");
  EXPECT_EQ(doc.Root().Xml(), "<r><t/><c><![CDATA[y]]></c><e><![CDATA[z]]></e></r>");
  SetCDATA(container_, doc.SelectSingleNode("/r/t"), "");
  EXPECT_TRUE(container_.Messages().empty());
}

// A CR inside a CDATA section would read back lost (CR LF becomes LF): it is written between two
// sections as the element writer writes it, and the value reads back as it was.
TEST_F(DocumentFileTest, SetCdataKeepsALineBreakAsTheElementWriterDoes) {
  const std::string value = "ООО\r\n«Северный Луч»";
  struct Case {
    const char* name;
    const char* element;
  };
  const Case cases[] = {
      {"a placeholder section", "<v><![CDATA[&nbsp;]]></v>"},
      {"no child", "<v/>"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    xml::Document doc;
    ASSERT_TRUE(doc.LoadXml(test.element));
    SetCDATA(container_, doc.SelectSingleNode("/v"), " " + value + " ");
    EXPECT_EQ(doc.Root().Xml(), MakeXmlElement("v", value, false, true));
    xml::Document reread;
    ASSERT_TRUE(reread.LoadXml(doc.Xml()));
    EXPECT_EQ(reread.Root().Text(), value);
  }
  EXPECT_TRUE(container_.Messages().empty());
}

}  // namespace
}  // namespace kvad::portal
