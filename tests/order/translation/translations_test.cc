/*
 * Tests for Translations, which holds the texts of one translation answer. Replace installs a
 * parsed answer: Text looks up an element under item by its exact name, Lang reads the lang
 * element, and ErrorTitle wraps a function name with the MsgBox1 text. Load builds a translation
 * request from the page address and the document name, then sends it and installs the reply. A
 * request that fails clears every text, shows the variant's title in a message and writes its
 * second text to the log. LanguageCharset maps a language code to a charset number.
 */
#include "order/translation/translations.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/locale/locale.h"
#include "tests/support/fake_portal.h"
#include "tests/support/headless_container.h"

namespace kvad::translation {
namespace {

namespace fs = std::filesystem;

// Handed to every Load call: the checks at 97 and 101 require that this cookie is neither sent
// with the request nor written to the log.
constexpr char kCookie[] = "ASP.NET_SessionId=p0rtal; .KVADAUTH=77AB";
// The first text is the title of the message box a failed request shows (checked at 112); the
// second text goes to the log (checked at 114).
const portal::RequestVariant kVariant{"Viga tekkis SendXMLDOMRequest()!",
                                      "Bі№d w SendXMLDOMRequest2():", true};

// A malformed fixture fails the test here, but its document is still returned, so the test goes on
// with an empty answer.
xml::Document Answer(const std::string& text) {
  xml::Document doc;
  EXPECT_TRUE(doc.LoadXml(text));
  return doc;
}

class TranslationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test processes that run at the same time from writing to
    // one log file.
    log_path_ =
        fs::temp_directory_path() / ("kvad_translations_" + std::to_string(::getpid()) + ".log");
    log_.StartLog(log_path_.string(), 4);
  }
  void TearDown() override { fs::remove(log_path_); }
  // Reads the whole log as raw bytes, so the searches at 101 and 114 match the bytes exactly as
  // written.
  std::string LogText() const {
    std::ifstream in(log_path_, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  headless::HeadlessContainer page_;
  debuglog::DebugLog log_;
  fs::path log_path_;
};

TEST_F(TranslationsTest, TextOfAKeyAsTheAnswerCarriesIt) {
  Translations t;
  // Before any answer is installed, every key and the language read as empty.
  EXPECT_EQ(t.Text("MsgBox1"), "") << "nothing fetched yet";
  EXPECT_EQ(t.Lang(), "");
  t.Replace(
      Answer("<translation-response><lang>pl</lang><item><MsgBox1>Błąd w </MsgBox1>"
             "<btnDodaj> Dodaj </btnDodaj><DlgDodaj.dodaj>Nowa pozycja</DlgDodaj.dodaj><empty/>"
             "</item></translation-response>"));
  EXPECT_EQ(t.Text("btnDodaj"), " Dodaj ") << "texts are not trimmed";
  EXPECT_EQ(t.Text("DlgDodaj.dodaj"), "Nowa pozycja");
  EXPECT_EQ(t.Text("btndodaj"), "") << "keys match exactly";
  EXPECT_EQ(t.Text("btnUsun"), "");
  EXPECT_EQ(t.Text("empty"), "");
  EXPECT_EQ(t.Text(""), "");
  EXPECT_EQ(t.Lang(), "pl");
  // ErrorTitle joins the MsgBox1 text, the optional separator, the name and "()". "Błąd w " + " "
  // + "SetHeader" + "()" gives the two blanks at 68.
  EXPECT_EQ(t.ErrorTitle("SetHeader"), "Błąd w SetHeader()");
  EXPECT_EQ(t.ErrorTitle("SetHeader", " "), "Błąd w  SetHeader()");
  // An empty document wipes the previous texts. ErrorTitle then has no MsgBox1 prefix and returns
  // the bare "MakeOrder()".
  t.Replace(xml::Document());
  EXPECT_EQ(t.Text("btnDodaj"), "");
  EXPECT_EQ(t.ErrorTitle("MakeOrder"), "MakeOrder()");
}

TEST_F(TranslationsTest, CharsetByLanguage) {
  struct Case {
    const char* lang;
    int charset;
  };
  // Matching is exact: "ET" in upper case, "ru " with a trailing blank and unknown codes all give
  // 0.
  const Case cases[] = {{"et", 186}, {"ru", 204}, {"lv", 238}, {"pl", 238}, {"lt", 238},
                        {"ET", 0},   {"de", 0},   {"", 0},     {"ru ", 0},  {"en", 0}};
  for (const Case& c : cases) EXPECT_EQ(LanguageCharset(c.lang), c.charset) << c.lang;
}

TEST_F(TranslationsTest, LoadAsksTheTranslationPageWithoutTheCookie) {
  support::FakePortal portal;
  portal.Answer("/app/Translation.aspx",
                "<translation-response><lang>ru</lang><item><btnNowy>Новый</btnNowy></item>"
                "</translation-response>");
  Translations t;
  // The page address "/app/Orders/Order.aspx" leads to the request target
  // "/app/Translation.aspx?format=xml", checked at 93.
  t.Load({page_, &log_, kCookie}, portal.Url("/app/Orders/Order.aspx"), "KVADOrder", kVariant);
  ASSERT_EQ(portal.RequestCount(), 1u);
  const support::RecordedRequest sent = portal.LastRequest();
  EXPECT_EQ(sent.target, "/app/Translation.aspx?format=xml");
  EXPECT_EQ(sent.body,
            "<translation-request><document-name>KVADOrder</document-name>"
            "</translation-request>");
  EXPECT_FALSE(sent.HasHeader("Cookie"));
  EXPECT_EQ(t.Text("btnNowy"), "Новый");
  EXPECT_EQ(t.Lang(), "ru");
  EXPECT_TRUE(page_.Messages().empty());
  EXPECT_EQ(LogText().find("p0rtal"), std::string::npos) << "the cookie never reaches the log";
}

TEST_F(TranslationsTest, FailedRequestLeavesEveryTextEmpty) {
  Translations t;
  t.Replace(Answer("<translation-response><item><a>old</a></item></translation-response>"));
  // Nothing listens on an unused local port, so the connection fails.
  const std::string page =
      "http://127.0.0.1:" + std::to_string(support::UnusedLocalPort()) + "/app/Orders/x.aspx";
  t.Load({page_, &log_, kCookie}, page, "KVADOrder", kVariant);
  // The failure also discards the text installed by the earlier Replace.
  EXPECT_EQ(t.Text("a"), "");
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].title, "Viga tekkis SendXMLDOMRequest()!");
  EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);
  EXPECT_NE(LogText().find("Bі№d w SendXMLDOMRequest2():"), std::string::npos);

  support::FakePortal portal;
  // A 500 status with an HTML body is not XML. The texts are cleared, but the message count stays
  // at the single one from the first failure.
  portal.Answer("/app/Translation.aspx", "<html><body>Server Error<br></body></html>", 500);
  t.Load({page_, &log_, kCookie}, portal.Url("/app/Orders/Order.aspx"), "KVADOrder", kVariant);
  EXPECT_EQ(t.Text("a"), "");
  EXPECT_EQ(page_.Messages().size(), 1u) << "an answer that is no XML is not reported";
}

// A translation answer in the portal's old code page without a declaration gives the texts of
// its UTF-8 twin, whatever the user's language.
TEST_F(TranslationsTest, AnAnswerInTheOldCodePageGivesTheTextsOfItsUtf8Twin) {
  const std::string answer =
      "<translation-response><lang>ru</lang><item><MsgBox1>Ошибка в </MsgBox1>"
      "<btnDodaj>Добавить «строку»</btnDodaj></item></translation-response>";
  for (const char* language : {"", "ru", "pl"}) {
    // The language override is process-wide. It is cleared at 144 so that later tests do not
    // inherit it.
    locale::OverrideLanguage(language);
    for (const std::optional<std::string>& code_page :
         {std::optional<std::string>(), std::optional<std::string>("windows-1251")}) {
      // An empty code page is traced as "UTF-8", which is how the portal answers when no code page
      // is set.
      SCOPED_TRACE(std::string(language) + " " + code_page.value_or("UTF-8"));
      support::FakePortal portal;
      // The same answer is served once in UTF-8 and once in windows-1251. Both must decode to
      // identical texts under every user language.
      portal.AnswerInCodePage(code_page);
      portal.Answer("/app/Translation.aspx", answer);
      Translations t;
      t.Load({page_, &log_, kCookie}, portal.Url("/app/Orders/Order.aspx"), "KVADOrder", kVariant);
      EXPECT_EQ(t.Lang(), "ru");
      EXPECT_EQ(t.Text("MsgBox1"), "Ошибка в ");
      EXPECT_EQ(t.Text("btnDodaj"), "Добавить «строку»");
    }
  }
  locale::ClearLanguageOverride();
  EXPECT_TRUE(page_.Messages().empty());
}

}  // namespace
}  // namespace kvad::translation
