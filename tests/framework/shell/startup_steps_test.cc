// The start-up steps every control takes (the user file, the partner from the off-line folder and
// from the portal, the pick-up of a waiting document, the refresh of a kept dictionary), driven
// through a control with nothing of its own but a surface, so a fault of a step shows here and not
// only in one control's tests.

#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/portal/protocol.h"
#include "framework/portal/xml_helpers.h"
#include "framework/shell/document_control_base.h"
#include "framework/shell/startup_steps.h"
#include "platform/text/text.h"
#include "tests/framework/shell/bare_control.h"
#include "tests/support/fake_portal.h"
#include "tests/support/fixed_locale.h"
#include "tests/support/headless_container.h"
#include "tests/support/offline_test_folder.h"

namespace kvad::shell {
namespace {

namespace fs = std::filesystem;

// The partner page on the fake portal; the tests give its answers with portal_.Answer and reach it
// through portal_.Url, so each refresh's request can be read back with LastRequest.
constexpr char kPartnersPage[] = "/app/Partners.aspx";
// A partner answer whose info holds an iln and the name "Partner"; the read callbacks take the
// name from it, and the kept file is searched for "<name>Partner</name>" to show the answer was
// written.
constexpr char kPartnerAnswer[] =
    "<partner-info-response><partner-info><info><iln>4607000000002</iln><name>Partner</name>"
    "</info></partner-info></partner-info-response>";

constexpr char kDictionaryPage[] = "/app/Dictionary.aspx";
// A CHANGED dictionary answer whose content holds one element A; the tests turn A's text into
// "turned" before keeping, so finding "<A>turned</A>" in a kept file shows the keeping callback
// ran before the write.
constexpr char kChangedDictionary[] =
    "<dictionary-response><status>CHANGED</status><document-content><A>new</A>"
    "</document-content></dictionary-response>";

// The box texts the steps show, each one different, so MessageTexts tells which step stopped; the
// dictionary boxes are not here but are given on each DictionaryRefresh.
const StartupTexts kTexts{.no_user_file = "no user",
                          .no_partner_file = "no partner file",
                          .no_partner_answer = "no partner answer",
                          .partner_not_stored = "partner not kept"};

// Each test gets its own temporary off-line folder, fake portal and headless page, with a
// BareControl drawn on that page, so no file, answer or box carries over between tests.
class StartupStepsTest : public ::testing::Test {
 protected:
  // The control's off-line folder is the temporary one, so userinfo.xml and the partner and
  // dictionary files are looked for and kept there.
  StartupStepsTest() { control_.OffLineFolder = folder_.folder().string(); }

  std::string Path(const std::string& name) const { return (folder_.folder() / name).string(); }
  // Bytes go out in binary mode so line ends and code page bytes stay as given; the stream is a
  // temporary, closed at the end of its statement, so the file is complete before its path is
  // returned and read.
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
  }
  // The whole file as bytes; a missing file reads as an empty string, because the unopened buffer
  // gives the stream nothing.
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // The partner step against the portal, reading the partner's name from the answer.
  std::optional<xml::Document> Refresh(const std::string& path, std::string* name) {
    // The name is set only from inside the callback, so a test sees it only if the step accepted
    // the answer and handed it on to be read.
    return control_.RefreshPartnerFile(portal_.Url(kPartnersPage), "4607000000002", path, kTexts,
                                       [name](const xml::Document& doc) {
                                         *name = PartyInfo(doc).SelectSingleNode("name").Text();
                                       });
  }

  // A refresh of a dictionary kept in new.xml that replaces old.xml.
  DictionaryRefresh Dictionary() const {
    // The five request values are checked in the request body by the tests; file is where a
    // changed dictionary is written and older_file the one removed once it is kept.
    return {.url = portal_.Url(kDictionaryPage),
            .partner_iln = "4607000000002",
            .type = "PRODUCTCATALOG",
            .version = "V2",
            .direction = "IN",
            .date_from = "2020-01-01",
            .file = Path("new.xml"),
            .older_file = Path("old.xml")};
  }

  support::OfflineTestFolder folder_{"kvad_steps_"};
  support::FakePortal portal_;
  headless::HeadlessContainer page_;
  // Declared after page_ because it takes page_ in its initializer, and members are built in
  // declaration order; above page_ it would be handed a container not yet constructed.
  BareControl control_{page_};
};

// With no userinfo.xml the step returns nothing, shows "no user" with the critical icon and
// disables the surface; once the file exists the same call returns it and shows no box.
TEST_F(StartupStepsTest, TheUserFileIsGivenOrItsBoxEndsTheRoad) {
  EXPECT_FALSE(control_.LoadUserFile(kTexts));
  EXPECT_EQ(page_.MessageTexts(), std::vector<std::string>{"no user"});
  EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);
  EXPECT_FALSE(control_.Surface().Enabled());

  // The first call's box is cleared so the check below sees only what the second call shows.
  page_.ClearMessages();
  // A user file holding only an iln is enough for the step to return it.
  Write("userinfo.xml",
        "<partner-info-response><partner-info><info><iln>4607000000001</iln></info></partner-info>"
        "</partner-info-response>");
  const std::optional<xml::Document> user = control_.LoadUserFile(kTexts);
  ASSERT_TRUE(user);
  EXPECT_EQ(PartyInfo(*user).SelectSingleNode("iln").Text(), "4607000000001");
  EXPECT_TRUE(page_.Messages().empty());
}

TEST_F(StartupStepsTest, TheOnLineRoadTakesThePortalsAddressesAndTheCookie) {
  page_.SetPageUrl("http://portal.test/app/Invoice/Faktura.aspx");
  page_.SetCookie("ASP.NET_SessionId=ab12");
  control_.PartnerURL = "Partner1";
  const PortalAddresses pages = control_.TakePortalAddresses();
  EXPECT_EQ(pages.base, "http://portal.test/app/");
  EXPECT_EQ(pages.partners, "http://portal.test/app/Partners.aspx?format=xml");
  EXPECT_EQ(pages.dictionary, "http://portal.test/app/Dictionary.aspx");
  EXPECT_EQ(pages.upload, "http://portal.test/app/Partner1/Upload.aspx");
  EXPECT_EQ(pages.order_data, "http://portal.test/app/Partner1/OrderData.aspx");
  EXPECT_EQ(control_.PageCookie, "ASP.NET_SessionId=ab12");

  // The second call overwrites the cookie taken by the first: once it cannot be read, PageCookie
  // is empty, not the earlier session value.
  page_.SetCookieUnreadable(true);
  control_.TakePortalAddresses();
  EXPECT_EQ(control_.PageCookie, "") << "an unreadable cookie is none";
}

// Off line, a partner file that is missing, is not XML or lacks its info stops the road with "no
// partner file" and a disabled surface. On line a missing file goes on without a document and
// without a box.
TEST_F(StartupStepsTest, APartnerFileThatNamesNoPartnerStopsOnlyOffLine) {
  struct Case {
    const char* name;
    const char* file;  // nullptr: no file
    const char* mode;
    bool go_on;
    bool document;
    std::vector<std::string> boxes;
  };
  const Case cases[] = {
      {"a partner file", kPartnerAnswer, "Off", true, true, {}},
      {"missing off line", nullptr, "Off", false, false, {"no partner file"}},
      {"no XML off line", "plain text", "Off", false, false, {"no partner file"}},
      {"without its info off line",
       "<partner-info-response><partner-info/></partner-info-response>",
       "Off",
       false,
       false,
       {"no partner file"}},
      {"missing on line", nullptr, "On", true, false, {}},
  };
  // Each case clears the boxes, re-enables the surface, sets its mode and removes partner.xml, so
  // no case inherits the one before; removing a file that is not there does not throw.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    page_.ClearMessages();
    control_.Surface().SetEnabled(true);
    control_.SetOnLine(k.mode);
    fs::remove(Path("partner.xml"));
    if (k.file != nullptr) Write("partner.xml", k.file);
    const PartnerFile partner = control_.LoadPartnerFile(Path("partner.xml"), kTexts);
    EXPECT_EQ(partner.go_on, k.go_on);
    EXPECT_EQ(partner.document.has_value(), k.document);
    EXPECT_EQ(page_.MessageTexts(), k.boxes);
    // The surface is disabled exactly where the step stops, so its state follows go_on.
    EXPECT_EQ(control_.Surface().Enabled(), k.go_on);
  }
}

TEST_F(StartupStepsTest, TheControlKeepsThePartnerItReadsFromTheFileOrThePortal) {
  xml::Document kept;
  std::string name;
  auto read = [&name](const xml::Document& doc) {
    name = PartyInfo(doc).SelectSingleNode("name").Text();
  };
  // loaded starts true so the check below shows the step itself set it to false.
  bool loaded = true;
  control_.SetOnLine("On");
  // On line with no file the step goes on, keeps nothing and does not call read, so name stays
  // empty.
  EXPECT_TRUE(control_.KeepPartnerFile(Path("partner.xml"), kTexts, kept, read, &loaded));
  EXPECT_FALSE(loaded) << "no file: nothing kept, the road goes on on line";
  EXPECT_EQ(name, "");

  Write("partner.xml", kPartnerAnswer);
  EXPECT_TRUE(control_.KeepPartnerFile(Path("partner.xml"), kTexts, kept, read, &loaded));
  EXPECT_TRUE(loaded);
  EXPECT_EQ(name, "Partner");
  EXPECT_TRUE(PartyInfo(kept));

  // A partner-info without its info is refused: the refresh returns false and kept still holds the
  // partner read from the file.
  portal_.Answer(kPartnersPage, "<partner-info-response><partner-info/></partner-info-response>");
  EXPECT_FALSE(control_.RefreshKeptPartnerFile(portal_.Url(kPartnersPage), "4607000000002",
                                               Path("partner.xml"), kTexts, kept, read));
  EXPECT_TRUE(PartyInfo(kept)) << "a refused answer leaves the kept partner";

  // Cleared so the name checked below can only come from the portal's second answer.
  name.clear();
  portal_.Answer(kPartnersPage,
                 "<partner-info-response><partner-info><info><iln>4607000000002</iln>"
                 "<name>Renamed</name></info></partner-info></partner-info-response>");
  // An accepted answer replaces the kept document and is handed to read, so both now hold the new
  // name.
  EXPECT_TRUE(control_.RefreshKeptPartnerFile(portal_.Url(kPartnersPage), "4607000000002",
                                              Path("partner.xml"), kTexts, kept, read));
  EXPECT_EQ(name, "Renamed");
  EXPECT_EQ(PartyInfo(kept).SelectSingleNode("name").Text(), "Renamed");
}

// An accepted portal answer is read through the callback and written to partner.xml; the request
// body carries the partner's iln, no box is shown and the surface stays enabled.
TEST_F(StartupStepsTest, ThePortalsPartnerIsReadThenKept) {
  portal_.Answer(kPartnersPage, kPartnerAnswer);
  std::string name;
  const std::optional<xml::Document> answer = Refresh(Path("partner.xml"), &name);
  ASSERT_TRUE(answer);
  EXPECT_EQ(name, "Partner");
  EXPECT_NE(portal_.LastRequest().body.find("4607000000002"), std::string::npos);
  EXPECT_NE(Read(Path("partner.xml")).find("<name>Partner</name>"), std::string::npos);
  EXPECT_TRUE(page_.Messages().empty());
  EXPECT_TRUE(control_.Surface().Enabled());
}

// partner.xml holds bytes no answer would give, so any write to it shows in the comparison below.
TEST_F(StartupStepsTest, ARefusedPartnerAnswerNeverTouchesTheKeptFile) {
  const std::string kept =
      Write("partner.xml", "<partner-info-response>old</partner-info-response>");
  std::string name;

  portal_.Answer(kPartnersPage, "<partner-info-response><partner-info/></partner-info-response>");
  // A refused answer shows "no partner answer" with the critical icon and disables the surface, as
  // the user file step does.
  EXPECT_FALSE(Refresh(kept, &name));
  EXPECT_EQ(page_.MessageTexts(), std::vector<std::string>{"no partner answer"});
  EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);
  EXPECT_FALSE(control_.Surface().Enabled());

  // An answer the control's own reading refuses is not kept either.
  portal_.Answer(kPartnersPage, kPartnerAnswer);
  // The control's callback throws; the exception leaves RefreshPartnerFile, and the file still
  // holding its old bytes shows the callback runs before the answer is written.
  EXPECT_THROW(control_.RefreshPartnerFile(
                   portal_.Url(kPartnersPage), "4607000000002", kept, kTexts,
                   [](const xml::Document&) { throw std::runtime_error("Object required"); }),
               std::runtime_error);
  EXPECT_EQ(Read(kept), "<partner-info-response>old</partner-info-response>");
  // Neither call set the name: the first answer was refused, and the second call had its own
  // callback.
  EXPECT_TRUE(name.empty());
}

// With an empty path the answer is still read and no box is shown; there is no file to write it
// to.
TEST_F(StartupStepsTest, APartnerWhoseGlnNamesNoFileIsReadButNotKept) {
  portal_.Answer(kPartnersPage, kPartnerAnswer);
  std::string name;
  EXPECT_TRUE(Refresh("", &name));
  EXPECT_EQ(name, "Partner");
  EXPECT_TRUE(page_.Messages().empty());
}

// Each case swaps in a new answer on the order page. A receive-document-response fills order, a
// show-document-response fills order_response, and an answer without a document, even one of
// blanks and a line end, gives neither and no box.
TEST_F(StartupStepsTest, TheWaitingDocumentIsPickedUpForTheControlsIntake) {
  constexpr char kOrderPage[] = "/app/OrderData.aspx";
  struct Case {
    const char* name;
    std::string answer;
    std::string order_root;     // "" when no order is given
    std::string response_root;  // "" when no order response is given
  };
  const Case cases[] = {
      {"an order",
       "<receive-document-response><document-content><Document-Order><Order-Header/>"
       "</Document-Order></document-content></receive-document-response>",
       "Document-Order", ""},
      {"an order response",
       "<show-document-response><document-content><Document-OrderResponse/>"
       "</document-content></show-document-response>",
       "", "Document-OrderResponse"},
      {"nothing waits", "<receive-document-response/>", "", ""},
      {"nothing at all", " \r\n", "", ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    page_.ClearMessages();
    portal_.Answer(kOrderPage, k.answer);
    const WaitingDocument waiting = control_.PickUpWaitingDocument(portal_.Url(kOrderPage));
    // The root names are compared, with "" standing for a document not given.
    EXPECT_EQ(waiting.order ? waiting.order->Root().Name() : "", k.order_root);
    EXPECT_EQ(waiting.order_response ? waiting.order_response->Root().Name() : "", k.response_root);
    EXPECT_TRUE(page_.Messages().empty());
  }
  // Only the last request is checked: with no request of its own, the step sends this order
  // request, asking the portal to delete the document after sending it.
  EXPECT_EQ(portal_.LastRequest().body,
            "<order-request><deleteafter>true</deleteafter></order-request>");
}

// A waiting order in the old code page without a declaration is read as such a file is; an
// answer that holds a document but cannot be read (the portal let the document go when it gave
// it) is told, with the order's number where its bytes hold it; an error page is no document.
TEST_F(StartupStepsTest, AWaitingOrderInACodePageIsReadAndAnUnreadableAnswerIsTold) {
  constexpr char kOrderPage[] = "/app/OrderData.aspx";
  constexpr char kHtmlErrorPage[] =
      "<!DOCTYPE html>\r\n<html><head><meta charset=\"utf-8\"><title>Runtime Error</title>"
      "</head><body><h1>Server Error in '/' Application.</h1><hr width=100%>"
      "<p>An application error occurred on the server.&nbsp;</p></body></html>";
  // An order with a Cyrillic number and item description, in UTF-8.
  const std::string order =
      "<receive-document-response><document-content><Document-Order><Order-Header>"
      "<OrderNumber>З-77</OrderNumber></Order-Header><Order-Lines><Line><Line-Item>"
      "<ItemDescription>Чай</ItemDescription></Line-Item></Line></Order-Lines></Document-Order>"
      "</document-content></receive-document-response>";
  // The same order in windows-1251 bytes, with no XML declaration naming the code page, so the
  // reader must recognise it without one.
  const std::string code_page = text::FromUtf8(order, "windows-1251");
  // Cut just before "<Line-Item>", so the cut bytes still hold the whole OrderNumber element and
  // the box can name the number.
  const std::string cut = order.substr(0, order.find("<Line-Item>"));
  // Puts another number into the cut answer, to check which numbers the box still names.
  auto cut_with_number = [&cut](const std::string& number) {
    std::string with = cut;
    with.replace(with.find("З-77"), std::string("З-77").size(), number);
    return with;
  };
  // The box for an unreadable answer whose number could be read; it carries the number З-77.
  const std::string unreadable_order =
      "Не удалось прочитать заказ № З-77, полученный с портала. Запросите его повторно.";
  // The box for an unreadable answer without a number to name.
  const std::string unreadable =
      "Не удалось прочитать документ, полученный с портала. Запросите его повторно.";
  const struct {
    const char* name;
    std::string answer;
    bool taken;
    std::vector<std::string> texts;
  } cases[] = {
      {"windows-1251 without a declaration", code_page, true, {}},
      {"cut off", cut, false, {unreadable_order}},
      {"cut off, in windows-1251", text::FromUtf8(cut, "windows-1251"), false, {unreadable_order}},
      {"cut off within the number", order.substr(0, order.find("-77")), false, {unreadable}},
      // A number left out names no order, as an order without one.
      {"cut off, its number \"-1\"", cut_with_number("-1"), false, {unreadable}},
      {"cut off, its number \"-1\" on a line of its own",
       cut_with_number("\n  -1\n"),
       false,
       {unreadable}},
      {"a document's root, cut off", "<Document-Order><Order-Header>", false, {unreadable}},
      {"the answer's content, cut off",
       "<show-document-response><document-content>",
       false,
       {unreadable}},
      // Cut short anywhere, the answer held a document all the same.
      {"cut off within the answer's name", "<receive-document-respo", false, {unreadable}},
      {"a declaration, cut off within the answer's name",
       "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<receive-doc",
       false,
       {unreadable}},
      {"cut off within the declaration", "<?xml version=\"1.0\" enc", false, {unreadable}},
      {"cut off behind a byte order mark", "\xEF\xBB\xBF", false, {unreadable}},
      {"cut off at the answer's first letter", "<s", false, {unreadable}},
      {"a declaration, cut off at the answer's first letter",
       "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<s",
       false,
       {unreadable}},
      {"UTF-16, cut off within the answer's name",
       std::string("\xFF\xFE<\0r\0e\0c\0", 10),
       false,
       {unreadable}},
      // What the server answers with when it errs holds no document: nothing waited.
      {"an HTML error page", kHtmlErrorPage, false, {}},
      {"no XML", "plain text", false, {}},
      {"a text behind a byte order mark", "\xEF\xBB\xBFService Unavailable", false, {}},
      {"a text behind a declaration",
       "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\nService Unavailable",
       false,
       {}},
      {"a text that names the answer", "Error: receive-document-response not sent", false, {}},
  };
  // Every locale reads it as a Russian one does, whatever code page its language names.
  for (const char* language : {"ru", "", "en", "pl", "et"}) {
    // The user's language is set for this round only, so every case runs under each of the five
    // languages, the empty one included.
    const support::ScopedLanguage user_language(language);
    for (const auto& k : cases) {
      SCOPED_TRACE(std::string(k.name) + ", language '" + language + "'");
      page_.ClearMessages();
      portal_.Answer(kOrderPage, k.answer);
      const WaitingDocument waiting = control_.PickUpWaitingDocument(portal_.Url(kOrderPage));
      // An ASSERT: a wrong verdict on whether the order was taken ends the whole test at the first
      // case and language that fail.
      ASSERT_EQ(waiting.order.has_value(), k.taken);
      if (waiting.order) {
        // Only the windows-1251 answer is taken, and its description reads back as the UTF-8 text,
        // so its bytes were decoded from that code page.
        EXPECT_EQ(portal::GetNodeValue(*waiting.order, "//ItemDescription", true), "Чай");
      }
      EXPECT_EQ(page_.MessageTexts(), k.texts);
      for (const auto& message : page_.Messages()) {
        // Every box in these cases carries the exclamation icon, not the critical one of the user
        // and partner steps.
        EXPECT_EQ(message.icon, forms::MsgIcon::kExclamation);
      }
    }
  }
  const support::ScopedLanguage russian("ru");
  // The control's own request and path take the same reading.
  page_.ClearMessages();
  portal_.Answer(kOrderPage, code_page);
  // The overload that takes the control's request and path returns the document itself and reads
  // the answer by the same rules.
  EXPECT_TRUE(control_
                  .PickUpWaitingDocument(portal_.Url(kOrderPage), "<order-request/>",
                                         portal::kPathWaitingOrder)
                  .has_value());
  portal_.Answer(kOrderPage, cut);
  EXPECT_FALSE(control_
                   .PickUpWaitingDocument(portal_.Url(kOrderPage), "<order-request/>",
                                          portal::kPathWaitingOrder)
                   .has_value());
  // Only the cut answer showed a box, and it names the order's number.
  EXPECT_EQ(page_.MessageTexts(), std::vector<std::string>{unreadable_order});
}

// The pick-up of another kind of document: the control's request and the answer's path.
TEST_F(StartupStepsTest, APickUpByRequestAndPath) {
  constexpr char kOrderPage[] = "/app/OrderData.aspx";
  // The path selects the Document-Coacsu element inside the answer's content, so an answer holding
  // another document yields nothing.
  constexpr std::string_view kPath = "/receive-document-response/document-content/Document-Coacsu";
  const struct {
    const char* name;
    std::string answer;
    bool taken;
  } cases[] = {
      {"waiting",
       "<receive-document-response><document-content><Document-Coacsu><A>1</A></Document-Coacsu>"
       "</document-content></receive-document-response>",
       true},
      {"another kind waits",
       "<receive-document-response><document-content><Document-Order/></document-content>"
       "</receive-document-response>",
       false},
      {"nothing waits", "<receive-document-response/>", false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    portal_.Answer(kOrderPage, k.answer);
    const std::optional<xml::Document> taken =
        control_.PickUpWaitingDocument(portal_.Url(kOrderPage), "<coacsu-request/>", kPath);
    EXPECT_EQ(taken.has_value(), k.taken);
    if (taken) {
      // What is taken is the selected element as a document of its own, without the answer around
      // it.
      EXPECT_EQ(taken->Xml(), "<Document-Coacsu><A>1</A></Document-Coacsu>");
    }
    // Each request body is the one the control passed, not the default order request.
    EXPECT_EQ(portal_.LastRequest().body, "<coacsu-request/>");
  }
}

// A changed dictionary is handed to before_keeping, then written to new.xml, and then old.xml is
// removed; the request carries the partner, type, version, direction and starting date.
TEST_F(StartupStepsTest, AChangedDictionaryIsTurnedKeptAndReplacesTheOlderFile) {
  Write("old.xml", "<old/>");
  portal_.Answer(kDictionaryPage, kChangedDictionary);
  DictionaryRefresh refresh = Dictionary();
  refresh.before_keeping = [](xml::Document& doc) {
    doc.SelectSingleNode("/dictionary-response/document-content/A").SetText("turned");
  };
  const RefreshedDictionary refreshed = control_.RefreshDictionaryFile(refresh);

  EXPECT_EQ(refreshed.verdict.outcome, portal::DictionaryOutcome::kChanged);
  ASSERT_TRUE(refreshed.dictionary);
  EXPECT_NE(refreshed.dictionary->Xml().find("<A>turned</A>"), std::string::npos);
  EXPECT_NE(Read(Path("new.xml")).find("<A>turned</A>"), std::string::npos);
  // old.xml goes only after new.xml holds the turned dictionary.
  EXPECT_FALSE(fs::exists(Path("old.xml")));
  const std::string body = portal_.LastRequest().body;
  // Only the presence of each value is checked, not the element it sits in.
  for (const char* part : {"4607000000002", "PRODUCTCATALOG", "V2", "IN", "2020-01-01"}) {
    EXPECT_NE(body.find(part), std::string::npos) << part;
  }
}

// When before_keeping throws, the exception leaves RefreshDictionaryFile and both files keep their
// bytes, so no write or removal comes before that callback.
TEST_F(StartupStepsTest, AChangedDictionaryTheControlRefusesLeavesTheKeptFiles) {
  Write("new.xml", "<kept/>");
  Write("old.xml", "<old/>");
  portal_.Answer(kDictionaryPage, kChangedDictionary);
  DictionaryRefresh refresh = Dictionary();
  refresh.before_keeping = [](xml::Document&) { throw std::runtime_error("unusable"); };
  EXPECT_THROW(control_.RefreshDictionaryFile(refresh), std::runtime_error);
  EXPECT_EQ(Read(Path("new.xml")), "<kept/>");
  EXPECT_EQ(Read(Path("old.xml")), "<old/>");
}

TEST_F(StartupStepsTest, AChangedDictionaryTheControlCannotStartFromLeavesTheKeptFiles) {
  struct Case {
    const char* name;
    bool usable;
    std::vector<std::string> boxes;
    std::string kept;  // new.xml afterwards
  };
  const Case cases[] = {
      {"usable", true, {}, "<A>turned</A>"},
      {"not usable", false, {"not renewed"}, "<kept/>"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Both files are rewritten and the boxes cleared for each case, so the usable case's removal
    // of old.xml does not reach the next one.
    Write("new.xml", "<kept/>");
    Write("old.xml", "<old/>");
    page_.ClearMessages();
    portal_.Answer(kDictionaryPage, kChangedDictionary);
    DictionaryRefresh refresh = Dictionary();
    refresh.before_keeping = [](xml::Document& doc) {
      doc.SelectSingleNode("/dictionary-response/document-content/A").SetText("turned");
    };
    // The check sees the dictionary as it would be kept.
    std::string checked;
    refresh.usable = [&](const xml::Document& doc) {
      checked = doc.SelectSingleNode("/dictionary-response/document-content/A").Text();
      return k.usable;
    };
    refresh.refused_box = "not renewed";
    const RefreshedDictionary refreshed = control_.RefreshDictionaryFile(refresh);

    // "turned" shows usable saw the document after before_keeping, not the answer as it came.
    EXPECT_EQ(checked, "turned");
    // The portal's verdict stays kChanged when the control refuses the dictionary; the refusal has
    // its own flag.
    EXPECT_EQ(refreshed.verdict.outcome, portal::DictionaryOutcome::kChanged);
    EXPECT_EQ(refreshed.refused, !k.usable);
    EXPECT_EQ(refreshed.dictionary.has_value(), k.usable);
    EXPECT_EQ(page_.MessageTexts(), k.boxes);
    for (const headless::ShownMessage& box : page_.Messages()) {
      EXPECT_EQ(box.icon, forms::MsgIcon::kExclamation);
    }
    EXPECT_NE(Read(Path("new.xml")).find(k.kept), std::string::npos);
    // old.xml is removed only when the new dictionary is usable and kept.
    EXPECT_EQ(fs::exists(Path("old.xml")), !k.usable);
  }
}

TEST_F(StartupStepsTest, TheControlsOwnRequestGoesInsteadOfTheDatedOne) {
  portal_.Answer(kDictionaryPage, kChangedDictionary);
  DictionaryRefresh refresh = Dictionary();
  // The control's own request takes the place of the one the step builds from the partner, type,
  // version, direction and date.
  refresh.request = "<dictionary-request><type>PARTYINFORMATION</type></dictionary-request>";
  control_.RefreshDictionaryFile(refresh);
  EXPECT_EQ(portal_.LastRequest().body, refresh.request);
}

// An unchanged, refused or statusless answer gives no dictionary and leaves both files untouched;
// the description comes from the answer's description element, "why" here, and is empty when there
// is none.
TEST_F(StartupStepsTest, AnyOtherAnswerLeavesTheKeptFiles) {
  struct Case {
    const char* name;
    std::string answer;
    portal::DictionaryOutcome outcome;
    std::string description;
  };
  const Case cases[] = {
      {"unchanged", "<dictionary-response><status>OK</status></dictionary-response>",
       portal::DictionaryOutcome::kUnchanged, ""},
      {"refused",
       "<dictionary-response><status>ERROR</status><description>why</description>"
       "</dictionary-response>",
       portal::DictionaryOutcome::kError, "why"},
      {"no status", "<dictionary-response/>", portal::DictionaryOutcome::kNoStatus, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Write("new.xml", "<kept/>");
    Write("old.xml", "<old/>");
    portal_.Answer(kDictionaryPage, k.answer);
    const RefreshedDictionary refreshed = control_.RefreshDictionaryFile(Dictionary());
    EXPECT_EQ(refreshed.verdict.outcome, k.outcome);
    EXPECT_EQ(refreshed.verdict.description, k.description);
    EXPECT_FALSE(refreshed.dictionary);
    EXPECT_EQ(Read(Path("new.xml")), "<kept/>");
    EXPECT_EQ(Read(Path("old.xml")), "<old/>");
  }
}

TEST_F(StartupStepsTest, TheRefreshShowsTheBoxItsVerdictCallsFor) {
  struct Case {
    const char* name;
    std::string answer;
    std::vector<std::string> boxes;
    // Exclamation is the default; only the refused case expects the information icon.
    forms::MsgIcon icon = forms::MsgIcon::kExclamation;
  };
  const Case cases[] = {
      {"no status", "<dictionary-response/>", {"no status"}},
      {"refused",
       "<dictionary-response><status>ERROR</status></dictionary-response>",
       {"refused"},
       forms::MsgIcon::kInformation},
      {"unchanged", "<dictionary-response><status>OK</status></dictionary-response>", {}},
      {"changed", kChangedDictionary, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    page_.ClearMessages();
    portal_.Answer(kDictionaryPage, k.answer);
    DictionaryRefresh refresh = Dictionary();
    refresh.no_status_box = "no status";
    refresh.error_box = "refused";
    control_.RefreshDictionaryFile(refresh);
    EXPECT_EQ(page_.MessageTexts(), k.boxes);
    if (!k.boxes.empty()) {
      // Each case shows at most one box, so only the first one's icon is checked.
      EXPECT_EQ(page_.Messages()[0].icon, k.icon);
    }
  }
}

// A box given without words (a translation without its text) is still shown, so the user learns
// that the dictionary was not renewed; one not given is left to the control.
TEST_F(StartupStepsTest, ABoxWithoutTextIsStillShown) {
  struct Case {
    const char* name;
    std::string answer;
    bool given;
    std::vector<std::string> boxes;
  };
  const Case cases[] = {
      {"no status", "<dictionary-response/>", true, {""}},
      {"refused", "<dictionary-response><status>ERROR</status></dictionary-response>", true, {""}},
      {"not usable", kChangedDictionary, true, {""}},
      {"no status, no box", "<dictionary-response/>", false, {}},
      {"not usable, no box", kChangedDictionary, false, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    page_.ClearMessages();
    portal_.Answer(kDictionaryPage, k.answer);
    DictionaryRefresh refresh = Dictionary();
    // usable always refuses, so the changed answer becomes the "not usable" cases.
    refresh.usable = [](const xml::Document&) { return false; };
    // Empty texts still show one box each with "", while boxes left unset show nothing, so the
    // step tells an empty text from a box not given.
    if (k.given) {
      refresh.no_status_box = "";
      refresh.error_box = "";
      refresh.refused_box = "";
    }
    control_.RefreshDictionaryFile(refresh);
    EXPECT_EQ(page_.MessageTexts(), k.boxes);
  }
}

TEST_F(StartupStepsTest, AChangedDictionaryWithoutAFileNameKeepsNothingAndRemovesNothing) {
  Write("old.xml", "<old/>");
  portal_.Answer(kDictionaryPage, kChangedDictionary);
  DictionaryRefresh refresh = Dictionary();
  // Only the file name is cleared; older_file still names old.xml, and that file stays.
  refresh.file.clear();
  const RefreshedDictionary refreshed = control_.RefreshDictionaryFile(refresh);
  // The changed dictionary is still returned to the control, though nothing is written.
  EXPECT_TRUE(refreshed.dictionary);
  EXPECT_EQ(Read(Path("old.xml")), "<old/>");
}

// ReadOwnParty needs iln, nip, name and account and names the first missing one in that order: the
// second case lacks both iln and account, and its message names only iln.
TEST(OwnPartyTest, TheOwnFirmIsReadOrTheFirstMissingChildIsNamed) {
  struct Case {
    const char* info;
    const char* error;  // empty: read
  } cases[] = {
      {"<iln>4607000000001</iln><nip>7701</nip><name>Own</name><account>40702</account>", ""},
      {"<nip>7701</nip><name>Own</name>", "Object required: iln"},
      {"<iln>4607000000001</iln><name>Own</name>", "Object required: nip"},
      {"<iln>4607000000001</iln><nip>7701</nip><account>40702</account>", "Object required: name"},
      {"<iln>4607000000001</iln><nip>7701</nip><name>Own</name>", "Object required: account"},
  };
  for (const Case& c : cases) {
    xml::Document doc;
    // The root is <user>, not the partner answer's root, and PartyInfo still finds the info under
    // partner-info.
    ASSERT_TRUE(doc.LoadXml(std::string("<user><partner-info><info>") + c.info +
                            "</info></partner-info></user>"));
    // An empty error text marks the case that reads without throwing.
    if (*c.error == '\0') {
      const OwnParty own = ReadOwnParty(PartyInfo(doc));
      EXPECT_EQ(own.iln, "4607000000001");
      EXPECT_EQ(own.name, "Own");
      continue;
    }
    try {
      ReadOwnParty(PartyInfo(doc));
      // Reached only when ReadOwnParty did not throw.
      ADD_FAILURE() << c.info;
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), c.error) << c.info;
    }
  }
}

// NamedFirm gives an empty iln or name for each child that is missing, and empty fields, not an
// exception, for a file without info or an empty document.
TEST(OwnPartyTest, ANamedFirmIsReadLenientlyWhereTheFileGivesLess) {
  struct Case {
    const char* file;
    const char* iln;
    const char* name;
  } cases[] = {
      {"<user><partner-info><info><iln>4607000000001</iln><name>Own</name></info></partner-info>"
       "</user>",
       "4607000000001", "Own"},
      {"<user><partner-info><info><name>Own</name></info></partner-info></user>", "", "Own"},
      {"<user><partner-info><info/></partner-info></user>", "", ""},
      {"<user><other/></user>", "", ""},
  };
  for (const Case& c : cases) {
    xml::Document doc;
    ASSERT_TRUE(doc.LoadXml(c.file));
    const OwnParty firm = NamedFirm(doc);
    EXPECT_EQ(firm.iln, c.iln) << c.file;
    EXPECT_EQ(firm.name, c.name) << c.file;
  }
  EXPECT_EQ(NamedFirm(xml::Document()).name, "");
}

}  // namespace
}  // namespace kvad::shell
