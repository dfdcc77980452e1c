/*
 * Tests the session start-up control by running it in a headless page against a fake portal,
 * inside a temporary root whose config and profile folders are pointed to by XDG_CONFIG_HOME and
 * USERPROFILE. Each test primes the portal's answers and calls Run, which reads the page's
 * properties and shows the control twice. It then checks the message boxes, the redirect script,
 * the recorded portal requests, the stored offline-folder setting and the files left in the KVAD
 * folder under the profile. The table-driven test first seeds old files, so a refused answer shows
 * up as an old file left untouched.
 */
#include "session/init/kvad_init_ctl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/store/offline_folder.h"
#include "platform/files/files.h"
#include "platform/registry/control.h"
#include "platform/xml/document.h"
#include "tests/support/fake_portal.h"
#include "tests/support/headless_container.h"
#include "tests/support/scoped_env.h"

namespace kvad::session {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

// The page hands this cookie to the control. Every portal request must carry it unchanged, and Run
// checks that no box text reveals it.
constexpr char kCookie[] = "ASP.NET_SessionId=k3v9q; .KVADAUTH=5F1E0A";
// The expected request bodies, compared byte for byte with what the portal received.
constexpr char kOwnFirmBody[] = "<partners-request><info-name>INFO</info-name></partners-request>";
constexpr char kRelationsBody[] = "<relations-request/>";

// The only fully accepted own-firm answer. Its non-ASCII firm name is used to check that the saved
// file still holds those characters as text.
constexpr char kGoodUserInfo[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><partner-info-response><info-name>INFO</info-name>"
    "<partner-info><info><iln>5900000000001</iln><name>Firma Łódź</name></info></partner-info>"
    "</partner-info-response>";
constexpr char kGoodRelations[] =
    "<relation-response><relation><relation-id>R-17</relation-id></relation></relation-response>";
constexpr char kHtmlPage[] =
    "<!DOCTYPE html><html><head><meta charset=utf-8><title>Login</title></head><body><p>Log in"
    "<br></body></html>";
// Stands for a file from the previous log-in. A file still equal to it after the run was not
// rewritten by the control.
constexpr char kOldFile[] = "<old/>\n";

constexpr char kBadUserInfo[] = "Nieprawidłowy format xml (informacje o użytkowniku)";
constexpr char kBadRelations[] =
    "Wystąpił bląd przy pobieraniu informacji o relacjach lub format xml jest nieprawidłowy ";
constexpr char kNoRelation[] = "Wystąpił bląd przy pobieraniu informacji o relacjach";
// Only the start of the box text. The tests also require the text to be longer, so some detail
// must follow the prefix.
constexpr char kInitError[] = "Error while initialization (KvadInit):\r";
constexpr char kUserInfoNotRenewed[] =
    "Nie zaktualizowano informacji o użytkowniku: odpowiedź portala nie zawiera danych firmy.";
constexpr char kPortalErrorBody[] =
    "<partner-info-response><info-name>INFO</info-name><error>Database unavailable</error>"
    "</partner-info-response>";

// These are the only scripts the page is expected to receive. In these tests, code 1 follows a
// folder or user file that cannot be made or written. Code 2 follows an info-name that is present
// but not exactly "INFO". Code 3 follows a missing info-name, an HTML page, or an unreachable
// portal.
constexpr char kToFrameset[] = "window.location.href=\"Frameset.aspx\"";
constexpr char kToError1[] = "window.location.href=\"Error.aspx?code=KvadInit0001\"";
constexpr char kToError2[] = "window.location.href=\"Error.aspx?code=KvadInit0002\"";
constexpr char kToError3[] = "window.location.href=\"Error.aspx?code=KvadInit0003\"";

using support::ScopedEnv;

std::string Read(const fs::path& path) { return files::ReadAll(path.string()); }

class KvadInitCtlTest : public ::testing::Test {
 protected:
  // The root's name carries the process id, so parallel test processes use separate folders. The
  // remove_all clears anything left by an earlier run that stopped before its destructor ran.
  KvadInitCtlTest()
      : root_(fs::temp_directory_path() / ("kvad_init_test_" + std::to_string(::getpid()))),
        folder_(root_ / "profile" / "KVAD") {
    fs::remove_all(root_);
    fs::create_directories(root_ / "config");
    fs::create_directories(root_ / "profile");
    // The ScopedEnv objects are held in optionals so the destructor can restore the environment
    // before the folders it named are deleted.
    config_.emplace("XDG_CONFIG_HOME", (root_ / "config").string());
    profile_.emplace("USERPROFILE", (root_ / "profile").string());
    // The portal requests checked below land under /app/ of this page URL.
    page_.SetPageUrl(portal_.Url("/app/Start.aspx"));
    page_.SetCookie(kCookie);
  }
  ~KvadInitCtlTest() override {
    config_.reset();
    profile_.reset();
    fs::remove_all(root_);
  }

  // The page shows the control (twice: the second show must not start over). Returns whether
  // the control says its start-up failed.
  static bool Run(headless::HeadlessContainer& page) {
    KvadInitCtl control(page);
    control.ReadProperties(page.Properties());
    control.Show();
    control.Show();
    // Any problem the page recorded fails the test, and every box must carry the critical icon.
    EXPECT_THAT(page.Problems(), IsEmpty());
    for (const headless::ShownMessage& box : page.Messages()) {
      EXPECT_EQ(box.icon, forms::MsgIcon::kCritical) << box.text;
      EXPECT_THAT(box.text, Not(HasSubstr(kCookie)));
    }
    return control.StartFailed();
  }

  bool Run() { return Run(page_); }

  // Collects the box titles in the order the page showed them, for comparison with an expected
  // list.
  static std::vector<std::string> Titles(const headless::HeadlessContainer& page) {
    std::vector<std::string> titles;
    for (const headless::ShownMessage& box : page.Messages()) titles.push_back(box.title);
    return titles;
  }

  fs::path root_;
  // The folder the control is expected to use: KVAD inside the profile folder.
  fs::path folder_;
  std::optional<ScopedEnv> config_;
  std::optional<ScopedEnv> profile_;
  support::FakePortal portal_;
  headless::HeadlessContainer page_;
};

// One portal scenario, with the expected boxes, script and file outcome. Only the own-firm answer
// can carry a status other than 200; the relations answer is always served with the default
// status.
struct AnswerCase {
  const char* name;
  const char* own_firm_answer;
  const char* relations_answer;
  std::vector<std::string> messages;
  const char* script;
  bool user_file_written;
  bool relations_file_written;
  int own_firm_status = 200;
};

TEST_F(KvadInitCtlTest, PortalAnswersDecideFilesMessagesAndTheNextPage) {
  const std::vector<AnswerCase> cases = {
      {"good answers", kGoodUserInfo, kGoodRelations, {}, kToFrameset, true, true},
      {"no info-name",
       "<partner-info-response><partner-info/></partner-info-response>",
       kGoodRelations,
       {kBadUserInfo},
       kToError3,
       false,
       false},
      {"info-name in lower case",
       "<partner-info-response><info-name>info</info-name></partner-info-response>",
       kGoodRelations,
       {kBadUserInfo},
       kToError2,
       false,
       false},
      // An info-name given empty or "-1" is there, and is no "INFO".
      {"empty info-name",
       "<partner-info-response><info-name/></partner-info-response>",
       kGoodRelations,
       {kBadUserInfo},
       kToError2,
       false,
       false},
      {"info-name \"-1\"",
       "<partner-info-response><info-name>-1</info-name></partner-info-response>",
       kGoodRelations,
       {kBadUserInfo},
       kToError2,
       false,
       false},
      {"HTML page instead of XML",
       kHtmlPage,
       kGoodRelations,
       {kBadUserInfo},
       kToError3,
       false,
       false},
      // The server's XHTML page is no answer of the portal's: the initialiser's own message alone.
      {"XHTML 503 page with its declaration",
       "<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 "
       "Strict//EN\" \"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\"><html "
       "xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>503</title></head><body>Service "
       "Unavailable</body></html>",
       kGoodRelations,
       {kBadUserInfo},
       kToError3,
       false,
       false,
       503},
      // Whatever element of HTML the server's page begins with.
      {"error page beginning with a heading",
       "<h1>Service Unavailable</h1><p>Try later</p>",
       kGoodRelations,
       {kBadUserInfo},
       kToError3,
       false,
       false,
       503},
      {"error page beginning with its title",
       "<title>Error</title><h1>Error</h1>",
       kGoodRelations,
       {kBadUserInfo},
       kToError3,
       false,
       false,
       500},
      {"relations without relation-id",
       kGoodUserInfo,
       "<relation-response/>",
       {kBadRelations},
       kToFrameset,
       true,
       false},
      {"empty relation-id",
       kGoodUserInfo,
       "<relation-response><relation><relation-id></relation-id></relation></relation-response>",
       {kNoRelation},
       kToFrameset,
       true,
       false},
      // An answer is no document: "-1" is an id like any other, and is kept.
      {"relation-id \"-1\"",
       kGoodUserInfo,
       "<relation-response><relation><relation-id>-1</relation-id></relation>"
       "</relation-response>",
       {},
       kToFrameset,
       true,
       true},
      // A firm without a tax number or a bank account is stored with the fields as sent: the
      // controls read their presence.
      {"an own firm with an empty tax number and account",
       "<partner-info-response><info-name>INFO</info-name><partner-info><info>"
       "<iln>5900000000001</iln><nip/><name>Firma Łódź</name><account></account></info>"
       "</partner-info></partner-info-response>",
       kGoodRelations,
       {},
       kToFrameset,
       true,
       true},
      // An answer that names no own firm keeps the previous log-in's file, with a word.
      {"portal error body with HTTP 500",
       kPortalErrorBody,
       kGoodRelations,
       {kUserInfoNotRenewed},
       kToFrameset,
       false,
       true,
       500},
      {"no partner-info/info",
       "<partner-info-response><info-name>INFO</info-name></partner-info-response>",
       kGoodRelations,
       {kUserInfoNotRenewed},
       kToFrameset,
       false,
       true},
      {"an info without its GLN",
       "<partner-info-response><info-name>INFO</info-name><partner-info><info><name>Firma</name>"
       "</info></partner-info></partner-info-response>",
       kGoodRelations,
       {kUserInfoNotRenewed},
       kToFrameset,
       false,
       true},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The files of the previous log-in are there.
    store::WriteOffLineFolder("");
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    files::WriteAtomically((folder_ / "userinfo.xml").string(), kOldFile);
    files::WriteAtomically((folder_ / "relations.xml").string(), kOldFile);
    // Clears the request log so the size check below counts only this case's requests.
    portal_.ClearRequests();
    portal_.Answer("/app/Partners.aspx", c.own_firm_answer, c.own_firm_status);
    portal_.Answer("/app/Relations.aspx", c.relations_answer);
    // Uses a fresh page per case, so messages and scripts from earlier cases do not pile up.
    headless::HeadlessContainer page;
    page.SetPageUrl(portal_.Url("/app/Start.aspx"));
    page.SetCookie(kCookie);

    // Only the road to the frame page is a start-up that worked.
    EXPECT_EQ(Run(page), std::string(c.script) != kToFrameset);

    EXPECT_THAT(page.MessageTexts(), ElementsAreArray(c.messages));
    for (const std::string& title : Titles(page)) EXPECT_EQ(title, "KVAD Initializer");
    EXPECT_THAT(page.Scripts(), ElementsAre(c.script));

    // The requests: own firm first, the relations only on the road to the frame page.
    std::vector<support::RecordedRequest> requests = portal_.Requests();
    // An ASSERT, so that requests[1] below is only read when it exists. For example, the
    // lower-case info-name case ends on kToError2, so it expects exactly one request: the
    // relations request is never sent.
    ASSERT_EQ(requests.size(), std::string(c.script) == kToFrameset ? 2u : 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/app/Partners.aspx?format=xml");
    EXPECT_EQ(requests[0].body, kOwnFirmBody);
    EXPECT_THAT(requests[0].HeaderValues("Cookie"), ElementsAre(kCookie));
    if (requests.size() == 2) {
      EXPECT_EQ(requests[1].method, "POST");
      EXPECT_EQ(requests[1].target, "/app/Relations.aspx?format=xml");
      EXPECT_EQ(requests[1].body, kRelationsBody);
      EXPECT_THAT(requests[1].HeaderValues("Cookie"), ElementsAre(kCookie));
    }

    // The setting names the folder; a refused answer leaves the previous file as it was.
    EXPECT_EQ(store::ReadOffLineFolder(), folder_.string());
    // The expected document is reparsed and reserialised, so only the content must match the
    // answer, not its byte layout in the file.
    xml::Document expected_user;
    expected_user.LoadXml(c.own_firm_answer);
    xml::Document user;
    if (c.user_file_written) {
      ASSERT_TRUE(user.Load((folder_ / "userinfo.xml").string()));
      EXPECT_EQ(user.Xml(), expected_user.Xml());
      // The raw bytes must contain the firm name in the same characters as the answer, not only an
      // equivalent once parsed.
      EXPECT_THAT(Read(folder_ / "userinfo.xml"), HasSubstr("Firma Łódź"));
    } else {
      EXPECT_EQ(Read(folder_ / "userinfo.xml"), kOldFile);
    }
    if (c.relations_file_written) {
      xml::Document expected_relations;
      expected_relations.LoadXml(c.relations_answer);
      xml::Document relations;
      ASSERT_TRUE(relations.Load((folder_ / "relations.xml").string()));
      EXPECT_EQ(relations.Xml(), expected_relations.Xml());
    } else {
      EXPECT_EQ(Read(folder_ / "relations.xml"), kOldFile);
    }
    // Nothing but the two files is left behind.
    EXPECT_THAT(files::ListFiles(folder_.string(), "*"),
                ElementsAre("relations.xml", "userinfo.xml"));
  }
}

// Starts with no stored setting and no KVAD folder. A good run must create the folder with the
// hidden and system attributes, write both files and store the folder in the setting.
TEST_F(KvadInitCtlTest, FirstLogInMakesTheFolderAndTheSetting) {
  portal_.Answer("/app/Partners.aspx", kGoodUserInfo);
  portal_.Answer("/app/Relations.aspx", kGoodRelations);
  Run();
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_THAT(page_.Scripts(), ElementsAre(kToFrameset));
  EXPECT_EQ(store::ReadOffLineFolder(), folder_.string());
  files::Attributes attributes = files::GetAttributes(folder_.string());
  EXPECT_TRUE(attributes.hidden && attributes.system);
  EXPECT_TRUE(fs::is_regular_file(folder_ / "userinfo.xml"));
  EXPECT_TRUE(fs::is_regular_file(folder_ / "relations.xml"));
}

// Nothing listens on the unused local port, so the own-firm request fails. The transport error box
// must come first, followed by the user-info message, and the run ends on error code 3 with no
// user file written.
TEST_F(KvadInitCtlTest, UnreachablePortalShowsTheRequestErrorThenTheUserInfoError) {
  page_.SetPageUrl("http://127.0.0.1:" + std::to_string(support::UnusedLocalPort()) +
                   "/app/Start.aspx");
  Run();
  ASSERT_EQ(page_.Messages().size(), 2u);
  EXPECT_EQ(page_.Messages()[0].title, "Błąd w SendXMLDOMRequest()!");
  EXPECT_THAT(page_.Messages()[0].text, Not(IsEmpty()));
  EXPECT_EQ(page_.Messages()[1].text, kBadUserInfo);
  EXPECT_EQ(page_.Messages()[1].title, "KVAD Initializer");
  EXPECT_THAT(page_.Scripts(), ElementsAre(kToError3));
  EXPECT_FALSE(fs::exists(folder_ / "userinfo.xml"));
}

TEST_F(KvadInitCtlTest, FolderThatCannotBeMadeEndsOnTheErrorPageOnlyInALivePage) {
  // A stored folder that exists under another name than "KVAD" cannot be made.
  for (bool live_page : {true, false}) {
    SCOPED_TRACE(live_page ? "live page" : "no readable cookie");
    headless::HeadlessContainer page;
    page.SetPageUrl(portal_.Url("/app/Start.aspx"));
    page.SetCookie(kCookie);
    // With the cookie unreadable the control is not treated as in a live page, so the box still
    // appears but no redirect script is sent.
    page.SetCookieUnreadable(!live_page);
    // Points the setting at the profile folder itself before each run.
    store::WriteOffLineFolder((root_ / "profile").string());

    EXPECT_TRUE(Run(page));

    ASSERT_EQ(page.Messages().size(), 1u);
    EXPECT_THAT(page.Messages()[0].text, StartsWith(kInitError));
    EXPECT_GT(page.Messages()[0].text.size(), std::string(kInitError).size());
    EXPECT_EQ(page.Messages()[0].title, "KVAD Initializer");
    if (live_page)
      EXPECT_THAT(page.Scripts(), ElementsAre(kToError1));
    else
      EXPECT_THAT(page.Scripts(), IsEmpty());
    // The failure comes before any portal request is made.
    EXPECT_EQ(portal_.RequestCount(), 0u);
  }
}

// Even with a good folder and a primed answer, an unreadable cookie stops the control before it
// contacts the portal: one box and no script.
TEST_F(KvadInitCtlTest, UnreadableCookieWithAGoodFolderShowsTheBoxOnly) {
  portal_.Answer("/app/Partners.aspx", kGoodUserInfo);
  page_.SetCookieUnreadable(true);
  EXPECT_TRUE(Run());
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_THAT(page_.Messages()[0].text, StartsWith(kInitError));
  EXPECT_THAT(page_.Scripts(), IsEmpty());
  EXPECT_EQ(portal_.RequestCount(), 0u);
}

TEST_F(KvadInitCtlTest, UserFileThatCannotBeWrittenEndsOnTheErrorPage) {
  portal_.Answer("/app/Partners.aspx", kGoodUserInfo);
  portal_.Answer("/app/Relations.aspx", kGoodRelations);
  // A directory at the user file's path makes the write fail after the own-firm answer has
  // arrived. So exactly one request is made, the relations request is never sent, no file is
  // written, and the directory is left as it was.
  fs::create_directories(folder_ / "userinfo.xml");
  Run();
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_THAT(page_.Messages()[0].text, StartsWith(kInitError));
  EXPECT_THAT(page_.Scripts(), ElementsAre(kToError1));
  EXPECT_EQ(portal_.RequestCount(), 1u);
  EXPECT_TRUE(fs::is_directory(folder_ / "userinfo.xml"));
  EXPECT_THAT(files::ListFiles(folder_.string(), "*"), IsEmpty());
}

// With USERPROFILE, HOME and windir all unset, the control finds no folder. It shows only its own
// message, makes no request, sends no redirect and leaves the setting empty.
TEST_F(KvadInitCtlTest, NoProfileAndNoWindowsFolderStopsWithoutRedirect) {
  ScopedEnv no_profile("USERPROFILE", std::nullopt);
  ScopedEnv no_home("HOME", std::nullopt);
  ScopedEnv no_windir("windir", std::nullopt);
  EXPECT_TRUE(Run());
  EXPECT_THAT(page_.MessageTexts(), ElementsAre("Niezdefiniowany katalog systemowy"));
  EXPECT_THAT(Titles(page_), ElementsAre("KVAD Initializer"));
  EXPECT_THAT(page_.Scripts(), IsEmpty());
  EXPECT_EQ(portal_.RequestCount(), 0u);
  EXPECT_EQ(store::ReadOffLineFolder(), "");
}

// Finding the entry by the lower-case name must yield the mixed-case registered name and a factory
// that builds a KvadInitCtl for the page.
TEST(KvadInitRegistrationTest, PageCreatesTheControlByItsRegisteredName) {
  const registry::ControlInfo* info = registry::Find("kvadinitializercontrol.kvadinitctl");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->registered_name, "KvadInitializerControl.KvadInitCtl");
  headless::HeadlessContainer page;
  std::unique_ptr<registry::Control> control = info->create(page);
  EXPECT_NE(dynamic_cast<KvadInitCtl*>(control.get()), nullptr);
}

}  // namespace
}  // namespace kvad::session
