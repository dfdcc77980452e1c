// The send and save roads: their checks and questions, the upload and its verdicts, and the
// file a save writes.

#include <gtest/gtest.h>

#include "tests/productcatalogue-ext/catalogue_fixture.h"

namespace kvad::catalogue {
namespace {

// Drives the send and save buttons of a catalogue control and checks the results. Each test queues
// answers to the page's message boxes, sets the portal's replies or the modal dialog's behaviour,
// and clicks a button. It then checks the boxes shown, the requests portal_ recorded and the files
// in the fixture folder. Queued answers are used in the order the questions come, so the order of
// QueueAnswer calls must match the order of the boxes. SetUp leaves an enabled control with one
// line (EAN 100), number К-5 and an empty request log.
constexpr char kSendQuestion[] = "Bыслать образованный каталог продуктов ?";
constexpr char kSameNumber[] =
    "Пробуете еще раз переслать фактуру о том самом номере документа.\rПродолжать?";

// Wraps a status in the upload page's reply. The cases use it for every status except the missing
// one, which gets a response element with no status in it.
std::string Verdict(const std::string& status) {
  return "<send-document-response><submission-status>" + status +
         "</submission-status></send-document-response>";
}

// Every test starts after start-up, with both parties written, one line in the grid and the
// catalogue number filled in.
class SendSaveTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    WriteParties();
    // Both answers must be set before Start, because start-up sends its partner and dictionary
    // requests while it runs.
    portal_.Answer(kPartnersPage, PartnerAnswer(kPartnerIln, "АО «Покупатель»"));
    portal_.Answer(kDictionaryPage, DictionaryAnswer("UNCHANGED", "", ""));
    Start();
    w().txtNrProd.SetText("К-5");
    PutRows({{{col::kEan, "100"}, {col::kLineType, "1"}}});
    // Start-up's own requests are cleared, so each test counts only the uploads it causes itself.
    portal_.ClearRequests();
  }
};

TEST_F(SendSaveTest, VerdictsOfTheUpload) {
  struct Case {
    const char* answer;
    const char* message;
    forms::MsgIcon icon;
  };
  const Case cases[] = {
      {"OK", "Документ выслан.", forms::MsgIcon::kInformation},
      {"ERROR", "Ошибка в:ERROR", forms::MsgIcon::kCritical},
      {"   ", "непредвиденная ошибка", forms::MsgIcon::kCritical},
      {nullptr, "непредвиденная ошибка", forms::MsgIcon::kCritical},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.answer ? k.answer : "missing");
    // LastSentNumber is reset for each case. An OK case sets it to К-5, which would otherwise turn
    // the next case's first box into the same-number question.
    c().LastSentNumber.clear();
    page_.ClearMessages();
    portal_.ClearRequests();
    // A missing status gets the same unexpected-error box as a blank status of three spaces.
    portal_.Answer(kUploadPage, k.answer ? Verdict(k.answer) : "<send-document-response/>");
    // One Yes answers the send question. No second question follows, because the number differs
    // from LastSentNumber.
    page_.QueueAnswer(forms::MsgAnswer::kYes);
    c().btnPrzeslij_Click();
    ASSERT_EQ(page_.Messages().size(), 2u);
    EXPECT_EQ(page_.Messages()[0].text, kSendQuestion);
    EXPECT_EQ(page_.Messages()[1].text, k.message);
    EXPECT_EQ(page_.Messages()[1].icon, k.icon);
    // Only an OK verdict records the number as sent: the expected value is К-5 for OK and empty
    // for the other three cases.
    EXPECT_EQ(c().LastSentNumber, std::string(k.answer ? k.answer : "") == "OK" ? "К-5" : "");
    ASSERT_EQ(portal_.RequestCount(), 1u);
    const support::RecordedRequest request = portal_.LastRequest();
    // The upload goes to the partner's upload page with the page's cookie. Its body is the
    // catalogue XML holding the grid's line.
    EXPECT_EQ(request.target, "/app/Partner1/Upload.aspx");
    EXPECT_EQ(request.HeaderValues("Cookie"), std::vector<std::string>{kCookie});
    xml::Document body;
    ASSERT_TRUE(body.LoadXml(request.body));
    EXPECT_EQ(body.RootName(), "Document-ProductCatalogue");
    EXPECT_EQ(body.SelectSingleNode("//EAN").Text(), "100");
    // Whatever the verdict, the control is enabled again and the wait cursor depth is back to 0.
    EXPECT_TRUE(w().Enabled());
    EXPECT_EQ(page_.WaitCursorDepth(), 0);
  }
}

// After К-5 has been sent, sending it again asks kSameNumber in place of the send question.
// Answering No stops before any second request.
TEST_F(SendSaveTest, TheSameNumberAsksTheOtherQuestionAlsoAfterANewCatalogue) {
  portal_.Answer(kUploadPage, Verdict("OK"));
  page_.QueueAnswer(forms::MsgAnswer::kYes);
  c().btnPrzeslij_Click();
  page_.ClearMessages();

  page_.QueueAnswer(forms::MsgAnswer::kNo);
  c().btnPrzeslij_Click();
  EXPECT_EQ(page_.MessageTexts(), std::vector<std::string>{kSameNumber});
  EXPECT_EQ(portal_.RequestCount(), 1u);

  // btnNowy_Click leaves LastSentNumber as it was, so the same number still asks kSameNumber. With
  // no lines, the empty-lines question comes first, and its Yes leads on to the same-number
  // question.
  c().btnNowy_Click();
  w().txtNrProd.SetText("К-5");
  page_.ClearMessages();
  page_.QueueAnswer(forms::MsgAnswer::kYes);
  page_.QueueAnswer(forms::MsgAnswer::kNo);
  c().btnPrzeslij_Click();
  EXPECT_EQ(page_.MessageTexts(),
            (std::vector<std::string>{"Нехватка продуктов на пересыланном каталоге продуктов."
                                      "\rПродолжать?",
                                      kSameNumber}));
}

TEST_F(SendSaveTest, NoLinesAsksFirstAndYesSendsAnEmptyCatalogue) {
  c().ClearLines();
  // With no lines the first box is the empty-lines question. No ends the send without any request.
  page_.QueueAnswer(forms::MsgAnswer::kNo);
  c().btnPrzeslij_Click();
  EXPECT_EQ(page_.MessageTexts(),
            std::vector<std::string>{"Нехватка продуктов на пересыланном каталоге продуктов."
                                     "\rПродолжать?"});
  EXPECT_EQ(portal_.RequestCount(), 0u);

  page_.ClearMessages();
  portal_.Answer(kUploadPage, Verdict("OK"));
  // The first Yes answers the empty-lines question and the second answers the send question. The
  // body then carries an empty lines element.
  page_.QueueAnswer(forms::MsgAnswer::kYes);
  page_.QueueAnswer(forms::MsgAnswer::kYes);
  c().btnPrzeslij_Click();
  EXPECT_EQ(page_.Messages().back().text, "Документ выслан.");
  EXPECT_NE(portal_.LastRequest().body.find("<ProductCatalogue-Lines/>"), std::string::npos);
}

// The header check runs before the line check. Once the number is set, a CompleteLineCount of 0
// against one line gives the incomplete-lines box. Neither failure sends anything.
TEST_F(SendSaveTest, AFailedHeaderCheckOrIncompleteLinesSendNothing) {
  w().txtNrProd.SetText("");
  c().btnPrzeslij_Click();
  EXPECT_EQ(page_.MessageTexts(),
            std::vector<std::string>{"Нет ценности для поля 'Номер каталога продуктаь'"});
  w().txtNrProd.SetText("К-5");
  page_.ClearMessages();
  c().CompleteLineCount = 0;
  c().btnPrzeslij_Click();
  EXPECT_EQ(page_.MessageTexts(),
            std::vector<std::string>{"Не все товарные позиции присутствует в подтверждении "
                                     "отгрузки."});
  EXPECT_EQ(portal_.RequestCount(), 0u);
}

TEST_F(SendSaveTest, SaveOffersTheNumberAndWritesTheCatalogue) {
  // The offered file name turns the slash and the backslash into underscores (К/5\6 gives
  // Товары_К_5_6.xml). The saved XML keeps the number exactly as typed.
  w().txtNrProd.SetText("К/5\\6");
  std::string offered;
  std::string caption;
  // The handler records what the dialog offers, chooses k.xml in the fixture folder and hides the
  // dialog, which hands that choice back to btnZapisz_Click.
  page_.OnModalAs<dialog::DlgWczytajZapisz>("DlgWczytajZapisz", [&](dialog::DlgWczytajZapisz& d) {
    offered = d.NameBox.Text();
    caption = d.Caption();
    d.SelectedFilePath = (folder_ / "k.xml").string();
    d.Hide();
  });
  c().btnZapisz_Click();
  EXPECT_EQ(offered, "Товары_К_5_6.xml");
  EXPECT_EQ(caption, "Запиши каталог продуктов");
  EXPECT_TRUE(page_.Messages().empty());
  const std::string saved = ReadFile(Path("k.xml"));
  // rfind from position 0 returns 0 only when the file begins with the header and the number.
  EXPECT_EQ(saved.rfind("<Document-ProductCatalogue><ProductCatalogue-Header>"
                        "<ProductCatalogueNumber>К/5\\6</ProductCatalogueNumber>",
                        0),
            0u);
  EXPECT_TRUE(w().Enabled());

  // Closing the dialog saves nothing and says nothing.
  std::filesystem::remove(folder_ / "k.xml");
  // With an empty chosen path, btnZapisz_Click writes no file and shows no box.
  ChooseFile("");
  c().btnZapisz_Click();
  EXPECT_FALSE(std::filesystem::exists(folder_ / "k.xml"));
  EXPECT_TRUE(page_.Messages().empty());
}

TEST_F(SendSaveTest, SavingOverAnExistingFileAsksFirst) {
  WriteFile("old.xml", "previous");
  // The folder is set and old.xml typed. Clicking btnWczytaj on an existing file asks before
  // replacing it; No keeps the dialog open with nothing chosen, and btmZamknij then closes it.
  page_.OnModalAs<dialog::DlgWczytajZapisz>("DlgWczytajZapisz", [&](dialog::DlgWczytajZapisz& d) {
    d.DirList.SetPath(folder_.string());
    page_.ReplaceText(d.NameBox, "old.xml");
    page_.QueueAnswer(forms::MsgAnswer::kNo);
    page_.Click(d.btnWczytaj);  // No keeps the dialog open with nothing chosen
    EXPECT_TRUE(d.Visible());
    EXPECT_EQ(d.SelectedFilePath, "");
    page_.Click(*d.btmZamknij);
  });
  c().btnZapisz_Click();
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].text,
            "Желательный файл уже существует.\rНадо заменить его очередной версией ?");
  // The old file keeps its content, since no path was handed back.
  EXPECT_EQ(ReadFile(Path("old.xml")), "previous");
}

TEST_F(SendSaveTest, TheLoadDialogClosedWithoutAChoiceKeepsTheCatalogue) {
  std::string caption;
  page_.OnModalAs<dialog::DlgWczytajZapisz>("DlgWczytajZapisz", [&](dialog::DlgWczytajZapisz& d) {
    // The same dialog class serves loading; here its btnWczytaj caption is the read caption.
    caption = d.btnWczytaj.Caption();
    d.Hide();
  });
  c().btnWczytaj_Click();
  EXPECT_EQ(caption, "&Читать");
  // Hiding the dialog without a choice leaves the line, the number and the enabled state
  // untouched.
  EXPECT_EQ(c().LineCount, 1);
  EXPECT_EQ(w().txtNrProd.Text(), "К-5");
  EXPECT_TRUE(w().Enabled());
}

}  // namespace
}  // namespace kvad::catalogue
