#include "framework/portal/request.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/portal/xml_helpers.h"
#include "platform/locale/locale.h"
#include "platform/settings/settings.h"
#include "platform/text/text.h"
#include "tests/support/fake_portal.h"
#include "tests/support/headless_container.h"
#include "tests/support/scoped_env.h"

namespace kvad::portal {
namespace {

namespace fs = std::filesystem;

class RequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log_path_ = fs::temp_directory_path() / ("kvad_request_" + std::to_string(::getpid()) + ".log");
    log_.StartLog(log_path_.string(), 4);
  }
  void TearDown() override { fs::remove(log_path_); }
  std::string LogText() const {
    std::ifstream in(log_path_, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static xml::Document Request(const std::string& text) {
    xml::Document doc;
    EXPECT_TRUE(doc.LoadXml(text));
    return doc;
  }
  // The text at `path` of the answer a page of the portal gives with `bytes`.
  std::string AnsweredText(const std::string& page, const std::string& bytes,
                           const std::string& path) {
    support::FakePortal portal;
    portal.Answer(page, bytes);
    RequestContext context{container_, nullptr, "c"};
    return GetNodeValue(SendXMLDOMRequest(context, portal.Url(page), Request("<x/>")), path, true);
  }

  headless::HeadlessContainer container_;
  debuglog::DebugLog log_;
  fs::path log_path_;
};

TEST_F(RequestTest, PostsTheXmlWithOnlyTheCookieAndParsesTheAnswer) {
  support::FakePortal portal;
  portal.Answer("/app/Upload.aspx",
                "<send-document-response><submission-status>OK</submission-status>"
                "</send-document-response>");
  RequestContext context{container_, &log_, "ASP.NET_SessionId=secret42"};
  xml::Document answer = SendXMLDOMRequest(context, portal.Url("/app/Upload.aspx"),
                                           Request("<order-request><deleteafter>true"
                                                   "</deleteafter></order-request>"));
  EXPECT_EQ(answer.RootName(), "send-document-response");
  ASSERT_EQ(portal.RequestCount(), 1u);
  const support::RecordedRequest& sent = portal.LastRequest();
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.body, "<order-request><deleteafter>true</deleteafter></order-request>");
  EXPECT_EQ(sent.HeaderValues("Cookie"), std::vector<std::string>{"ASP.NET_SessionId=secret42"});
  EXPECT_FALSE(sent.HasHeader("Content-Type"));
  EXPECT_TRUE(container_.Messages().empty());
  const std::string log = LogText();
  EXPECT_NE(log.find("Request: " + portal.Url("/app/Upload.aspx")), std::string::npos);
  EXPECT_NE(log.find("ResponseParsed: "), std::string::npos);
  EXPECT_EQ(log.find("secret42"), std::string::npos) << "the cookie must never reach the log";
}

TEST_F(RequestTest, AnswersAreReadInTheEncodingTheyDeclare) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  const std::string name = "Поставщик Łódź";
  auto declared = [](const char* encoding, const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"" + std::string(encoding) + "\"?>" + body;
  };
  const Case cases[] = {
      {"windows-1251",
       declared("windows-1251",
                "<a><n>" + text::FromUtf8("Поставщик", "windows-1251") + "</n></a>")},
      {"windows-1250",
       declared("windows-1250", "<a><n>" + text::FromUtf8("Łódź", "windows-1250") + "</n></a>")},
      {"UTF-8 declared", declared("UTF-8", "<a><n>" + name + "</n></a>")},
      {"UTF-8 undeclared", "<a><n>" + name + "</n></a>"},
      {"UTF-8 with a byte order mark", "\xEF\xBB\xBF<a><n>" + name + "</n></a>"},
  };
  const std::string expected[] = {"Поставщик", "Łódź", name, name, name};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    support::FakePortal portal;
    portal.Answer("/app/Partners.aspx", cases[i].bytes);
    RequestContext context{container_, nullptr, "c"};
    xml::Document answer =
        SendXMLDOMRequest(context, portal.Url("/app/Partners.aspx"), Request("<x/>"));
    EXPECT_EQ(GetNodeValue(answer, "/a/n", true), expected[i]);
  }
  EXPECT_TRUE(container_.Messages().empty());
}

// An answer without a declaration is read by the one rule whatever the user's language: UTF-8
// where its bytes read as UTF-8, else in the code page the portal writes in, even where the bytes
// happen to be well-formed UTF-8 ("ЛЁД»" in windows-1251).
TEST_F(RequestTest, AnswersWithoutADeclarationAreReadAsThePortalWritesThem) {
  const std::string names[] = {
      "Поставщик «Восход»", "ЛЁД»", "ООО «ВОСХОД»", "«Д»", "РІО-12", "\"РІО\""};
  for (const char* language : {"", "ru", "pl", "lt", "en"}) {
    locale::OverrideLanguage(language);
    for (const std::string& name : names) {
      for (const char* encoding : {"UTF-8", "windows-1251"}) {
        SCOPED_TRACE(std::string(language) + " " + name + " " + encoding);
        EXPECT_EQ(AnsweredText("/app/Partners.aspx",
                               "<a><n>" + text::FromUtf8(name, encoding) + "</n></a>", "/a/n"),
                  name);
      }
    }
  }
  locale::ClearLanguageOverride();
  EXPECT_TRUE(container_.Messages().empty());
}

// Well-formed UTF-8 whose letters weigh nothing alone is read as UTF-8 by the portal's answers
// too, whatever the language; it was read in the Cyrillic code page ("ConstanИ›a").
TEST_F(RequestTest, AWellFormedUtf8AnswerIsReadAsUtf8) {
  for (const char* language : {"ru", "pl"}) {
    locale::OverrideLanguage(language);
    for (const char* name : {"Śruba XМ-10", "Constanța", "Αθήνα", "Ғ-1", "Қ-1", "ө", "қ", "Ө12",
                             "Һ ЖШС", "58×30 Ө Һ"}) {
      SCOPED_TRACE(std::string(language) + " " + name);
      EXPECT_EQ(
          AnsweredText("/app/Partners.aspx", "<a><n>" + std::string(name) + "</n></a>", "/a/n"),
          name);
    }
  }
  locale::ClearLanguageOverride();
  EXPECT_TRUE(container_.Messages().empty());
}

// An answer that names its language, a translation, is read without a declaration in that
// language's code page, as a file of that language is: a Polish one in windows-1250 ("Usuń", not
// "Usuс"), a Lithuanian one in windows-1257. One that declares its encoding, or is UTF-8, is read
// so whatever it names.
TEST_F(RequestTest, AnAnswerThatNamesItsLanguageIsReadInThatLanguagesCodePage) {
  struct Case {
    const char* lang;
    const char* encoding;
    const char* declaration;
    const char* text;
  };
  const Case cases[] = {
      {"pl", "windows-1250", "", "Usuń, Prześlij, Łącznie, SZTUKĘ"},
      {"lt", "windows-1257", "", "Ištrinti, Siųsti, Iš viso"},
      {"pl", "UTF-8", "", "Usuń, Prześlij, Łącznie, SZTUKĘ"},
      {"pl", "windows-1251", "<?xml version=\"1.0\" encoding=\"windows-1251\"?>", "Удалить"},
  };
  for (const char* language : {"ru", "pl"}) {
    locale::OverrideLanguage(language);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(language) + " " + c.lang + " " + c.encoding);
      EXPECT_EQ(AnsweredText("/app/Translation.aspx",
                             std::string(c.declaration) + "<translation-response><lang>" + c.lang +
                                 "</lang><item><t>" + text::FromUtf8(c.text, c.encoding) +
                                 "</t></item></translation-response>",
                             "/translation-response/item/t"),
                c.text);
    }
  }
  locale::ClearLanguageOverride();
  EXPECT_TRUE(container_.Messages().empty());
}

// An answer that held XML the rule cannot read (UTF-8 damaged at a byte, a declared encoding its
// bytes break) is never dropped without a word: the routine's box says so, as for a failed send.
// A page the server errs with is no answer and shows none.
TEST_F(RequestTest, AnAnswerThatCannotBeReadSaysSo) {
  struct Case {
    const char* name;
    std::string bytes;
    bool box;
  };
  const Case cases[] = {
      {"damaged UTF-8", "<partners-response><n>Поставщик \xD0</n></partners-response>", true},
      {"damaged UTF-8 of a Latin name",
       "<partners-response><n>Ōzols \xC4"
       "ekava Talsi</n></partners-response>",
       true},
      {"declared UTF-8 in windows-1251",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><partners-response>" +
           text::FromUtf8("Чай", "windows-1251") + "</partners-response>",
       true},
      {"cut short", "<dictionary-response><status>CHANGED</status>", true},
      {"an HTML page", "<!DOCTYPE html><html><body>Ошибка<br></body></html>", false},
      {"an HTML page in capitals", "<HTML><BODY>Error<BR></BODY></HTML>", false},
      // What the answer is decides, not its first character: a page of the server's own with a
      // declaration, a byte order mark or no "html" element says nothing, a document of the
      // portal's cut short behind a comment or a DOCTYPE says so.
      {"an XHTML page with its declaration",
       "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML "
       "1.0 Strict//EN\" \"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n<html "
       "xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>503 Service Unavailable</title>"
       "</head><body><h1>Service Unavailable</h1></body></html>",
       false},
      {"an HTML page behind a byte order mark", "\xEF\xBB\xBF<html><body>Error<br></body></html>",
       false},
      {"an HTML page without its html element", "<head><title>Error</title></head><body>", false},
      {"cut short behind a comment",
       "<!-- KVAD portal --><translation-response><lang>ru</lang><item><btnDodaj>Добав", true},
      {"cut short behind a DOCTYPE",
       "<!DOCTYPE dictionary-response><dictionary-response><status>CHANGED</status>", true},
      // The server's page begins with any element of HTML, in any case; a portal's document
      // cut short anywhere, even at the start of its declaration, says so.
      {"an error page beginning with a heading", "<h1>Service Unavailable</h1><p>Try later</p>",
       false},
      {"an error page beginning with its title", "<title>Error</title><h1>Error</h1>", false},
      {"an error page in capitals without html", "<TITLE>Error</TITLE><H1>Error</H1>", false},
      {"an error page behind a comment", "<!-- IIS --><div class=err>Error<br></div>", false},
      {"an error page with a declaration", "<?xml version=\"1.0\"?><p>Error<br></p>", false},
      {"an error page of a paragraph", "<p>Try later", false},
      {"an error page beginning with a style", "<style>body{}</style><b>Error</b>", false},
      {"an error page beginning with a line break", "<br/>Error", false},
      {"a namespaced XHTML element", "<h:table xmlns:h=\"http://www.w3.org/1999/xhtml\">", false},
      {"cut at the start of a declaration", "<?xm", true},
      {"UTF-16 cut within the root's name", std::string("<\0d\0i\0c\0t\0", 10), true},
      {"a bare text", "Service Unavailable", false},
      {"nothing", "", false},
      // A text where the root should be is the server's word, whatever precedes it; a name the
      // bytes end within may have been any of the portal's, whose names begin as HTML ones do.
      {"a text behind a byte order mark", "\xEF\xBB\xBFService Unavailable", false},
      {"a JSON error behind a byte order mark", "\xEF\xBB\xBF{\"error\":\"Service Unavailable\"}",
       false},
      {"a text behind a declaration",
       "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\nService Unavailable", false},
      {"UTF-16 with its byte order mark, a text",
       std::string("\xFF\xFE"
                   "E\0r\0r\0",
                   8),
       false},
      {"cut within a root's first letter", "<s", true},
      {"cut within a root's first letter, p", "<p", true},
      {"cut within a root's second letter", "<tr", true},
      {"a declaration, then cut within a root's first letter",
       "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<s", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    container_.ClearMessages();
    support::FakePortal portal;
    portal.Answer("/app/Dictionary.aspx", c.bytes);
    RequestContext context{container_, &log_, "c"};
    const xml::Document answer =
        SendXMLDOMRequest(context, portal.Url("/app/Dictionary.aspx"), Request("<x/>"));
    EXPECT_TRUE(answer.Empty());
    ASSERT_EQ(container_.Messages().size(), c.box ? 1u : 0u);
    if (c.box) {
      EXPECT_EQ(container_.Messages()[0].title, "Ошибка в SendXMLDOMRequest()!");
      EXPECT_EQ(container_.Messages()[0].icon, forms::MsgIcon::kCritical);
      EXPECT_TRUE(container_.Messages()[0].text.starts_with(
          "Не удалось прочитать ответ портала " + portal.Url("/app/Dictionary.aspx") + ": "));
      EXPECT_NE(LogText().find("Bі№d w SendXMLDOMRequest():" + container_.Messages()[0].text),
                std::string::npos);
    }
  }
}

TEST_F(RequestTest, HtmlErrorPageGivesAnEmptyDocumentWithoutABox) {
  support::FakePortal portal;
  portal.Answer("/app/Dictionary.aspx", "<html><body><p>Server Error<br></body></html>", 500);
  RequestContext context{container_, &log_, "c"};
  xml::Document answer =
      SendXMLDOMRequest(context, portal.Url("/app/Dictionary.aspx"), Request("<x/>"));
  EXPECT_TRUE(answer.Empty());
  EXPECT_TRUE(container_.Messages().empty());
}

// An answer that would cost too much to read (100,000 attributes froze the start-up for 19 s,
// the bytes moving all the while) is taken as a malformed one: an empty document, and the box
// of an answer that cannot be read.
TEST_F(RequestTest, AnAnswerThatCostsTooMuchGivesAnEmptyDocumentAndSaysSo) {
  std::string attributes = "<partner-info-response";
  for (int i = 0; i < 100000; ++i) attributes += " a" + std::to_string(i) + "=\"\"";
  attributes += "><partner-info/></partner-info-response>";
  support::FakePortal portal;
  portal.Answer("/app/Partners.aspx", attributes);
  RequestContext context{container_, &log_, "c"};
  const auto start = std::chrono::steady_clock::now();
  xml::Document answer =
      SendXMLDOMRequest(context, portal.Url("/app/Partners.aspx"), Request("<x/>"));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_TRUE(answer.Empty());
  ASSERT_EQ(container_.Messages().size(), 1u);
  EXPECT_EQ(container_.Messages()[0].title, "Ошибка в SendXMLDOMRequest()!");
  EXPECT_TRUE(container_.Messages()[0].text.starts_with("Не удалось прочитать ответ портала " +
                                                        portal.Url("/app/Partners.aspx")));
}

// A variant may keep the failure out of the log; its box shows all the same.
TEST_F(RequestTest, RefusedConnectionShowsOneBoxAndLogsTheFailureWhenAsked) {
  RequestVariant silent;
  silent.error_title = "Произошла ошибка в SendXMLDOMRequest()!";
  silent.log_errors = false;
  struct Case {
    RequestVariant variant;
    const char* title;
  };
  const Case cases[] = {
      {RequestVariant{}, "Ошибка в SendXMLDOMRequest()!"},
      {PolishTitleVariant(), "Bі№d w SendXMLDOMRequest()!"},
      {silent, "Произошла ошибка в SendXMLDOMRequest()!"},
  };
  RequestContext context{container_, &log_, "c"};
  const std::string address =
      "http://127.0.0.1:" + std::to_string(support::UnusedLocalPort()) + "/app/Upload.aspx";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    container_.ClearMessages();
    const std::size_t logged_before = LogText().size();
    xml::Document answer = SendXMLDOMRequest(context, address, Request("<x/>"), c.variant);
    EXPECT_TRUE(answer.Empty());
    ASSERT_EQ(container_.Messages().size(), 1u);
    EXPECT_EQ(container_.Messages()[0].title, c.title);
    EXPECT_EQ(container_.Messages()[0].icon, forms::MsgIcon::kCritical);
    EXPECT_FALSE(container_.Messages()[0].text.empty());
    const std::string logged = LogText().substr(logged_before);
    EXPECT_EQ(logged.find("Bі№d w SendXMLDOMRequest():" + container_.Messages()[0].text) !=
                  std::string::npos,
              c.variant.log_errors);
  }
}

// A portal that stops answering, trickles, or floods, ends like a failed send: one box, the
// level-2 log line, an empty answer. The limits are per-user settings.
TEST_F(RequestTest, StalledOrFloodingPortalTakesTheFailureRoad) {
  const fs::path config =
      fs::temp_directory_path() / ("kvad_request_cfg_" + std::to_string(::getpid()));
  support::ScopedEnv env("XDG_CONFIG_HOME", config.string());
  settings::Set("KVAD", "KvadActiveX", kMaxAnswerBytesSetting, "1000");
  support::FakePortal portal;
  support::CannedAnswer stalled;
  stalled.stall = true;
  portal.Answer("/app/Ping.aspx", stalled);
  support::CannedAnswer trickle;  // a byte every 20 ms: 20 s for the whole answer
  trickle.body = "<dictionary-response>" + std::string(1000, ' ') + "</dictionary-response>";
  trickle.chunked = true;
  trickle.pause_per_byte = std::chrono::milliseconds(20);
  portal.Answer("/app/Dictionary.aspx", trickle);
  portal.Answer("/app/Partners.aspx",
                "<partner-info-response>" + std::string(2000, ' ') + "</partner-info-response>");
  RequestContext context{container_, &log_, "c"};
  // Each limit is the only one that can cut its case, however slowly a loaded machine moves
  // the trickled bytes.
  struct Case {
    const char* page;
    const char* stall_seconds;
    const char* exchange_seconds;
    const char* says;
  };
  const Case cases[] = {
      {"/app/Ping.aspx", "0.3", "300", "timed out"},
      {"/app/Dictionary.aspx", "60", "0.5", "took longer than 500 ms"},
      {"/app/Partners.aspx", "60", "300", "longer than the limit of 1000 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    settings::Set("KVAD", "KvadActiveX", kStallSecondsSetting, c.stall_seconds);
    settings::Set("KVAD", "KvadActiveX", kExchangeSecondsSetting, c.exchange_seconds);
    container_.ClearMessages();
    xml::Document answer = SendXMLDOMRequest(context, portal.Url(c.page), Request("<x/>"));
    EXPECT_TRUE(answer.Empty());
    ASSERT_EQ(container_.Messages().size(), 1u);
    EXPECT_EQ(container_.Messages()[0].title, "Ошибка в SendXMLDOMRequest()!");
    EXPECT_NE(container_.Messages()[0].text.find(c.says), std::string::npos)
        << container_.Messages()[0].text;
    EXPECT_NE(LogText().find("Bі№d w SendXMLDOMRequest():" + container_.Messages()[0].text),
              std::string::npos);
  }
  fs::remove_all(config);
  ApplyExchangeSettings();  // back to the defaults for the tests that follow
}

TEST_F(RequestTest, LogHoldsTheStartOfALongAnswerAndAnyStatusOtherThan200) {
  support::FakePortal portal;
  const std::string long_answer =
      "<dictionary-response>" + std::string(100 * 1024, 'x') + "</dictionary-response>";
  portal.Answer("/app/Dictionary.aspx", long_answer, 500);
  RequestContext context{container_, &log_, "c"};
  xml::Document answer =
      SendXMLDOMRequest(context, portal.Url("/app/Dictionary.aspx"), Request("<x/>"));
  EXPECT_EQ(answer.RootName(), "dictionary-response");
  const std::string log = LogText();
  EXPECT_NE(log.find("Bі№d w SendXMLDOMRequest():HTTP status 500"), std::string::npos);
  EXPECT_NE(log.find("... (" + std::to_string(long_answer.size()) + " bytes)"), std::string::npos);
  EXPECT_LT(log.size(), 3 * 64 * 1024u);
  EXPECT_TRUE(container_.Messages().empty());
}

TEST_F(RequestTest, TranslationVariantSendsNoCookieAndHasItsOwnTitle) {
  support::FakePortal portal;
  portal.Answer("/app/Translation.aspx", "<translation-response/>");
  RequestContext context{container_, nullptr, "secret"};
  RequestVariant variant{"Viga tekkis SendXMLDOMRequest()!", "Bі№d w SendXMLDOMRequest2():", false};
  SendXMLDOMRequest(context, portal.Url("/app/Translation.aspx?format=xml"), Request("<t/>"),
                    variant);
  EXPECT_FALSE(portal.LastRequest().HasHeader("Cookie"));
  EXPECT_EQ(portal.LastRequest().target, "/app/Translation.aspx?format=xml");
}

}  // namespace
}  // namespace kvad::portal
