// The document roads every control takes (load a document file, send, save), driven through a
// control with nothing of its own but a surface, so a fault of a road shows here and not only
// in one control's tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/dialog/dlg_wczytaj_zapisz.h"
#include "framework/shell/document_control_base.h"
#include "tests/framework/shell/bare_control.h"
#include "tests/support/fake_portal.h"
#include "tests/support/headless_container.h"
#include "tests/support/offline_test_folder.h"

namespace kvad::shell {
namespace {

namespace fs = std::filesystem;

// A control that offers a save name of its own, and one whose save name is a key.
constexpr store::ControlProfile kOwnNameProfile{.save_name_prefix = "СЧЁТ_"};
// With save_name_prefix_is_key the prefix goes through Translate, which BareControl answers with
// the key plus "!". So "order" becomes "order!" in the offered name.
constexpr store::ControlProfile kTranslatedNameProfile{.save_name_prefix = "order",
                                                       .save_name_prefix_is_key = true};

class DocumentRoadsTest : public ::testing::Test {
 protected:
  static constexpr char kUploadPage[] = "/app/Upload.aspx";

  // Each call emplaces a new control, destroying the previous one. Cases start from a fresh
  // control that still shares page_, portal_ and the folder.
  BareControl& Control(const store::ControlProfile& profile = kOwnNameProfile) {
    control_.emplace(page_, profile);
    return *control_;
  }
  // The bytes are written raw into the test folder, and the full path is returned for the road
  // under test.
  std::string Write(const std::string& name, const std::string& bytes) const {
    const fs::path path = folder_.folder() / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // The file dialog answers with this path, and tells which name it offered.
  void Choose(const std::string& path, std::string* offered = nullptr) {
    // The handler runs when the dialog is shown modally. It records the name the control put in
    // NameBox and answers with the given path. The tests pass an empty path to mean no file was
    // chosen.
    page_.OnModalAs<dialog::DlgWczytajZapisz>("DlgWczytajZapisz",
                                              [path, offered](dialog::DlgWczytajZapisz& d) {
                                                if (offered != nullptr) *offered = d.NameBox.Text();
                                                d.SelectedFilePath = path;
                                                d.Hide();
                                              });
  }
  // Within a test, EXPECT_TRUE fails that test when the text is not XML, but the document is
  // returned anyway.
  static xml::Document Doc(const std::string& text) {
    xml::Document doc;
    EXPECT_TRUE(doc.LoadXml(text));
    return doc;
  }
  static bool IsDoc(const xml::Document& doc) { return doc.Root().Name() == "Doc"; }

  support::OfflineTestFolder folder_{"kvad_roads_"};
  support::FakePortal portal_;
  headless::HeadlessContainer page_;
  std::optional<BareControl> control_;
};

// The accepts predicate decides whether a parsed document is of the control's kind. not_xml and
// wrong_kind are the box texts for the two refusals, and error_title titles the box for a file
// that cannot be read.
const LoadTexts kLoadTexts{
    .accepts = [](const xml::Document& doc) { return doc.Root().Name() == "Doc"; },
    .not_xml = "not xml",
    .wrong_kind = "wrong kind",
    .error_title = "Error in LoadDocument()"};

// A document of the accepted kind comes back with no box. Text that is not XML, and XML with
// another root, are each refused with one box carrying an exclamation icon.
TEST_F(DocumentRoadsTest, ALoadedFileIsCheckedBeforeTheControlGetsIt) {
  struct Case {
    const char* name;
    std::string bytes;
    bool loaded;
    std::vector<std::string> boxes;
  };
  const Case cases[] = {
      {"a document of the kind", "<Doc><A>1</A></Doc>", true, {}},
      {"no XML", "plain text", false, {"not xml"}},
      {"another kind", "<Other/>", false, {"wrong kind"}},
  };
  BareControl& c = Control();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    page_.ClearMessages();
    // The same file name is rewritten in every case, so each case reads only its own bytes.
    const std::optional<xml::Document> doc =
        c.LoadDocumentFile(Write("in.xml", k.bytes), kLoadTexts);
    EXPECT_EQ(doc.has_value(), k.loaded);
    EXPECT_EQ(page_.MessageTexts(), k.boxes);
    for (const headless::ShownMessage& box : page_.Messages()) {
      EXPECT_EQ(box.icon, forms::MsgIcon::kExclamation);
    }
  }
}

TEST_F(DocumentRoadsTest, AFileThatCannotBeReadIsBoxedUnderTheControlsTitle) {
  BareControl& c = Control();
  EXPECT_FALSE(c.LoadDocumentFile((folder_.folder() / "missing.xml").string(), kLoadTexts));
  // A missing file gives two boxes in this order: a critical box titled error_title, then the
  // not_xml box.
  ASSERT_EQ(page_.Messages().size(), 2u);
  EXPECT_EQ(page_.Messages()[0].title, "Error in LoadDocument()");
  EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);
  EXPECT_EQ(page_.Messages()[1].text, "not xml");
}

// The loader runs only when the dialog answers with a path. The second, empty answer calls
// nothing, so exactly one path is recorded.
TEST_F(DocumentRoadsTest, TheLoadButtonRunsTheLoaderOnlyForAChosenFile) {
  BareControl& c = Control();
  dialog::DlgWczytajZapisz dialog(&page_);
  std::vector<std::string> loaded;
  const auto load = [&loaded](const std::string& path) { loaded.push_back(path); };
  const std::string path = Write("in.xml", "<Doc/>");

  Choose(path);
  c.AskAndLoad(dialog, {dialog::Mode::kLoad, "Load", "", "OK"}, load);
  Choose("");
  c.AskAndLoad(dialog, {dialog::Mode::kLoad, "Load", "", "OK"}, load);
  EXPECT_EQ(loaded, std::vector<std::string>{path});
  // The surface is enabled again after the dialog, whatever the answer.
  EXPECT_TRUE(c.Surface().Enabled()) << "the surface is given back after the dialog";
}

// The question depends on the number: changed_question when it differs from LastSentNumber, and
// same_number_question when it matches. On No nothing is posted and LastSentNumber is unchanged.
TEST_F(DocumentRoadsTest, SendAsksPostsAndReportsTheVerdict) {
  const SendTexts texts{.changed_question = "send?",
                        .same_number_question = "again?",
                        .sent = "sent",
                        .failed = "refused: "};
  const std::string ok =
      "<send-document-response><submission-status>OK</submission-status>"
      "<submission-handle>H-7</submission-handle></send-document-response>";
  const std::string refused =
      "<send-document-response><submission-status>ERR</submission-status>"
      "</send-document-response>";
  struct Case {
    const char* name;
    std::string last_sent;  // before the send
    forms::MsgAnswer answer;
    std::string portal;
    std::vector<std::string> boxes;
    size_t requests;
    std::string last_sent_after;
  };
  // On Yes with status OK, the box is sent + "\rSubmission handle: \r" + the handle, and
  // LastSentNumber becomes the number. With status ERR, the box is failed + the status ("refused:
  // ERR"), and "N-0" stays.
  const Case cases[] = {
      {"a new number",
       "",
       forms::MsgAnswer::kYes,
       ok,
       {"send?", "sent\rSubmission handle: \rH-7"},
       1,
       "N-1"},
      {"the user says no", "", forms::MsgAnswer::kNo, ok, {"send?"}, 0, ""},
      {"the last sent number",
       "N-1",
       forms::MsgAnswer::kYes,
       ok,
       {"again?", "sent\rSubmission handle: \rH-7"},
       1,
       "N-1"},
      {"refused", "N-0", forms::MsgAnswer::kYes, refused, {"send?", "refused: ERR"}, 1, "N-0"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    BareControl& c = Control();
    // Setting LastSentNumber before the send chooses which question is asked.
    c.LastSentNumber = k.last_sent;
    page_.ClearMessages();
    portal_.ClearRequests();
    portal_.Answer(kUploadPage, k.portal);
    page_.QueueAnswer(k.answer);
    // The posted body is checked below to contain the document's Number element, so the document
    // itself is sent.
    c.SendDocument(Doc("<Doc><Number>N-1</Number></Doc>"), "N-1", portal_.Url(kUploadPage), texts);
    EXPECT_EQ(page_.MessageTexts(), k.boxes);
    EXPECT_EQ(portal_.RequestCount(), k.requests);
    if (k.requests == 1) {
      EXPECT_NE(portal_.LastRequest().body.find("<Number>N-1</Number>"), std::string::npos);
    }
    EXPECT_EQ(c.LastSentNumber, k.last_sent_after);
  }
}

// A question with no words (a translation without its text) is still a question: the document
// goes only on Yes.
TEST_F(DocumentRoadsTest, AQuestionWithoutTextIsStillAsked) {
  const SendTexts texts{.changed_question = "",
                        .same_number_question = "",
                        .sent = "sent",
                        .show_handle = false,
                        .failed = "refused: "};
  portal_.Answer(kUploadPage,
                 "<send-document-response><submission-status>OK</submission-status>"
                 "</send-document-response>");
  struct Case {
    const char* name;
    std::string last_sent;
    forms::MsgAnswer answer;
    std::vector<std::string> boxes;
    size_t requests;
  };
  const Case cases[] = {
      {"a new number, no", "", forms::MsgAnswer::kNo, {""}, 0},
      {"the last sent number, no", "N-1", forms::MsgAnswer::kNo, {""}, 0},
      {"a new number, yes", "", forms::MsgAnswer::kYes, {"", "sent"}, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    BareControl& c = Control();
    c.LastSentNumber = k.last_sent;
    page_.ClearMessages();
    portal_.ClearRequests();
    page_.QueueAnswer(k.answer);
    c.SendDocument(Doc("<Doc/>"), "N-1", portal_.Url(kUploadPage), texts);
    EXPECT_EQ(page_.MessageTexts(), k.boxes);
    // Even with an empty text, the first box is always the Yes/No question, with a question icon
    // and the "KVAD" title.
    ASSERT_FALSE(page_.Messages().empty());
    EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kQuestion);
    EXPECT_EQ(page_.Messages()[0].buttons, forms::MsgButtons::kYesNo);
    EXPECT_EQ(page_.Messages()[0].title, "KVAD");
    EXPECT_EQ(portal_.RequestCount(), k.requests);
  }
}

// With nullopt questions the document is posted without asking, and show_handle false leaves the
// handle out of the box.
TEST_F(DocumentRoadsTest, SendVariantsAreTheControlsTexts) {
  // No question, the verdict without the handle, and its own text for an answer without status.
  const SendTexts texts{.changed_question = std::nullopt,
                        .same_number_question = std::nullopt,
                        .sent = "sent",
                        .show_handle = false,
                        .unexpected = "no status",
                        .failed = "refused: "};
  BareControl& c = Control();
  portal_.Answer(kUploadPage,
                 "<send-document-response><submission-status>OK</submission-status>"
                 "<submission-handle>H-7</submission-handle></send-document-response>");
  c.SendDocument(Doc("<Doc/>"), "N-2", portal_.Url(kUploadPage), texts);
  portal_.Answer(kUploadPage, "<send-document-response/>");
  // An answer without submission-status is boxed with the unexpected text and a critical icon.
  // LastSentNumber keeps "N-2" from the first, successful send.
  c.SendDocument(Doc("<Doc/>"), "N-3", portal_.Url(kUploadPage), texts);
  EXPECT_EQ(page_.MessageTexts(), (std::vector<std::string>{"sent", "no status"}));
  EXPECT_EQ(page_.Messages()[1].icon, forms::MsgIcon::kCritical);
  EXPECT_EQ(c.LastSentNumber, "N-2");
}

// With an empty handle_prefix the sent text runs straight into the handle: "sent: " + "" + "H-7"
// gives "sent: H-7".
TEST_F(DocumentRoadsTest, TheHandleFollowsTheControlsOwnPrefix) {
  // A control whose text runs straight into the handle.
  const SendTexts texts{.changed_question = std::nullopt,
                        .same_number_question = std::nullopt,
                        .sent = "sent: ",
                        .handle_prefix = "",
                        .failed = "refused: "};
  portal_.Answer(kUploadPage,
                 "<send-document-response><submission-status>OK</submission-status>"
                 "<submission-handle>H-7</submission-handle></send-document-response>");
  Control().SendDocument(Doc("<Doc/>"), "N-4", portal_.Url(kUploadPage), texts);
  EXPECT_EQ(page_.MessageTexts(), std::vector<std::string>{"sent: H-7"});
}

// LinesReady is true only when every line is complete. A shortfall boxes the incomplete text.
TEST_F(DocumentRoadsTest, OnlyCompleteLinesLetADocumentGo) {
  struct Case {
    const char* name;
    int lines;
    int complete;
    std::optional<std::string> no_lines;
    bool ready;
    std::vector<std::string> boxes;
  };
  // With zero lines, the no_lines text is boxed and the document refused. nullopt means lines are
  // not needed and gives true. An empty text still refuses, with an empty box.
  const Case cases[] = {
      {"all complete", 2, 2, "no lines", true, {}},
      {"one incomplete", 2, 1, "no lines", false, {"incomplete"}},
      {"no lines where lines are needed", 0, 0, "no lines", false, {"no lines"}},
      {"no lines where none are needed", 0, 0, std::nullopt, true, {}},
      {"an empty text still refuses", 0, 0, "", false, {""}},
  };
  BareControl& c = Control();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    page_.ClearMessages();
    EXPECT_EQ(c.LinesReady(k.lines, k.complete, k.no_lines, "incomplete"), k.ready);
    EXPECT_EQ(page_.MessageTexts(), k.boxes);
  }
}

// The offered name is the prefix, then the number with "/" turned into "_", then ".xml": "N/1"
// gives "СЧЁТ_N_1.xml".
TEST_F(DocumentRoadsTest, SaveOffersTheProfilesNameAndWritesOnlyABuiltDocument) {
  struct Case {
    const char* name;
    const store::ControlProfile& profile;
    std::string offered;
  };
  const Case cases[] = {
      {"a name of its own", kOwnNameProfile, "СЧЁТ_N_1.xml"},
      {"a translated name", kTranslatedNameProfile, "order!N_1.xml"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    BareControl& c = Control(k.profile);
    dialog::DlgWczytajZapisz dialog(&page_);
    const std::string path = (folder_.folder() / "out.xml").string();
    fs::remove(path);
    std::string offered;
    Choose(path, &offered);
    // The builder's document is written to the chosen path, which was removed beforehand, so the
    // check reads only this save.
    c.SaveDocument(dialog, {dialog::Mode::kSave, "Save", "", "OK"}, "N/1",
                   [] { return std::optional<xml::Document>(Doc("<Doc>1</Doc>")); });
    EXPECT_EQ(offered, k.offered);
    EXPECT_NE(Read(path).find("<Doc>1</Doc>"), std::string::npos);
  }
}

// The builder runs only after a path is chosen. When it returns no document, the file already at
// the path is left as it was.
TEST_F(DocumentRoadsTest, ASaveThatBuildsNothingLeavesThePreviousFile) {
  BareControl& c = Control();
  dialog::DlgWczytajZapisz dialog(&page_);
  const std::string path = Write("out.xml", "<Doc>old</Doc>");
  int built = 0;

  // With no file chosen the builder is never called, so built stays 0.
  Choose("");  // no file chosen: nothing is built
  c.SaveDocument(dialog, {dialog::Mode::kSave, "Save", "", "OK"}, "N-1", [&built] {
    ++built;
    return std::optional<xml::Document>(Doc("<Doc>new</Doc>"));
  });
  EXPECT_EQ(built, 0);

  // An empty optional from the builder leaves "<Doc>old</Doc>" on disk, and the surface ends up
  // enabled.
  Choose(path);  // the document cannot be built: the old file stays
  c.SaveDocument(dialog, {dialog::Mode::kSave, "Save", "", "OK"}, "N-1",
                 [] { return std::optional<xml::Document>(); });
  EXPECT_EQ(Read(path), "<Doc>old</Doc>");
  EXPECT_TRUE(c.Surface().Enabled());
}

}  // namespace
}  // namespace kvad::shell
