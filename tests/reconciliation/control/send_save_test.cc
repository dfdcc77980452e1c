// The send, save and load buttons with this control's texts: the header check, the send's
// questions and verdicts and the send button after them, the offered file name, and a saved
// response loaded back.

#include <gmock/gmock.h>

#include "tests/reconciliation/control/reconciliation_fixture.h"
#include "tests/support/laid_out.h"

namespace kvad::reconciliation {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The confirmation every send asks before uploading; each case that gets past the header and line
// checks lists it first.
constexpr char kSendQuestion[] = "Выслать ответный документ на Акт сверки?";
// Asked in place of kSendQuestion when the number on screen is the one in LastSentNumber, as the
// accepted-send test shows by getting this box and then the verdict, with no send question between
// them.
constexpr char kRepeatQuestion[] =
    "Пробуете еще раз переслать фактуру о том самом номере документа.\rПродолжить?";
// An upload answer with status OK, the only answer after which the send button goes off and
// LastSentNumber is set.
constexpr char kUploadOk[] =
    "<send-document-response><submission-status>OK</submission-status></send-document-response>";

// Each test starts on line with a two-line statement waiting. The upload page answers OK, and the
// start-up's boxes and requests are cleared, so that only what the test itself triggers is
// counted.
class SendSaveTest : public ReconciliationTest {
 protected:
  void SetUp() override {
    ReconciliationTest::SetUp();
    StartWith(support::Statement(
        StatementHeader(), BuyerLine("1", "1", "D", "120.5") + BuyerLine("2", "3", "C", "100")));
    portal_.Answer(kUploadPage, kUploadOk);
    page_.ClearMessages();
    portal_.ClearRequests();
  }
  // Counts recorded requests to the upload page; callers clear the request log first, so the count
  // belongs to one send.
  std::size_t Uploads() const {
    std::size_t uploads = 0;
    for (const support::RecordedRequest& r : portal_.Requests()) {
      if (r.target == kUploadPage) ++uploads;
    }
    return uploads;
  }
  // Saves through the dialog into `name` of the folder; gives the name the dialog offered.
  std::string SaveAs(const std::string& name) {
    // The handler runs while the save click shows the dialog modally, so `offered` is filled by
    // the time the click returns.
    std::string offered;
    page_.OnModalAs<dialog::DlgWczytajZapisz>("DlgWczytajZapisz", [&](dialog::DlgWczytajZapisz& d) {
      // The offered name is read before it is overwritten; for the statement number 12/3 it is
      // COACSU_12_3.xml, the slash becoming an underscore.
      offered = d.NameBox.Text();
      EXPECT_EQ(d.NameBox.Name(), "txtCOACSUPlik");
      EXPECT_EQ(d.Caption(), "Записать");
      // The full path in the test folder replaces the offered name, so the file lands where the
      // test reads it back.
      d.NameBox.SetText(Path(name));
      d.OK();
    });
    EXPECT_TRUE(page_.Click(w().btnZapisz));
    return offered;
  }
};

TEST_F(SendSaveTest, SendingByTheAnswersAndTheVerdict) {
  struct Case {
    const char* name;
    std::string number;
    bool lines;
    std::vector<forms::MsgAnswer> answers;
    std::string upload_answer;
    std::vector<std::string> texts;
    std::size_t uploads;
    bool button_on;
  };
  // With no number or no lines, the send stops at a box before asking anything. No stops after the
  // question without uploading. Yes uploads once, and only an OK status turns the button off. An
  // error status is shown in the box, and a response without a status shows -1.
  const Case cases[] = {
      {"no number",
       "",
       true,
       {},
       kUploadOk,
       {"В поле ‘Номер документа’ не указана величина"},
       0,
       true},
      {"no lines", "12/3", false, {}, kUploadOk, {"Отсутствие позиции в документе."}, 0, true},
      {"No", "12/3", true, {forms::MsgAnswer::kNo}, kUploadOk, {kSendQuestion}, 0, true},
      {"Yes, accepted",
       "12/3",
       true,
       {forms::MsgAnswer::kYes},
       kUploadOk,
       {kSendQuestion, "Документ отправлен."},
       1,
       false},
      {"Yes, refused",
       "12/3",
       true,
       {forms::MsgAnswer::kYes},
       "<send-document-response><submission-status>ERR</submission-status>"
       "</send-document-response>",
       {kSendQuestion, "Произошла ошибка:ERR"},
       1,
       true},
      {"Yes, no status",
       "12/3",
       true,
       {forms::MsgAnswer::kYes},
       "<send-document-response/>",
       {kSendQuestion, "Произошла ошибка:-1"},
       1,
       true},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    // Cleared so that the accepted case does not turn the next case's question into
    // kRepeatQuestion.
    c().LastSentNumber.clear();
    // Turned back on because the accepted case switches it off, and each later case checks whether
    // it stays on.
    w().btnPrzeslij.SetEnabled(true);
    // The send takes the document number from this label; an empty caption gives the "no number"
    // box.
    w().lbl_txtCaocsuNumber.SetCaption(t.number);
    const int lines = c().LineCount;
    // The line count is zeroed only for this call and restored right after it, so later cases
    // still see the two statement lines.
    if (!t.lines) c().LineCount = 0;
    // Queued answers are taken by the message boxes in the order they appear.
    for (forms::MsgAnswer answer : t.answers) page_.QueueAnswer(answer);
    portal_.Answer(kUploadPage, t.upload_answer);
    page_.ClearMessages();
    portal_.ClearRequests();
    c().btnPrzeslij_Click();
    c().LineCount = lines;
    EXPECT_EQ(page_.MessageTexts(), t.texts);
    EXPECT_EQ(Uploads(), t.uploads);
    EXPECT_EQ(w().btnPrzeslij.Enabled(), t.button_on);
    // Whatever the verdict, the control's surface stays usable.
    EXPECT_TRUE(c().Surface().Enabled());
  }
}

TEST_F(SendSaveTest, AnUnreachablePortalLeavesTheSendButtonOn) {
  // Nothing listens on an unused local port, so the upload request fails at connection.
  c().UploadUrl = "http://127.0.0.1:" + std::to_string(support::UnusedLocalPort()) + kUploadPage;
  page_.QueueAnswer(forms::MsgAnswer::kYes);
  c().btnPrzeslij_Click();
  // The boxes are the question, the request routine's own box, then the verdict with -1, the same
  // verdict as a response without a status.
  ASSERT_EQ(page_.Messages().size(), 3u);
  EXPECT_EQ(page_.Messages()[1].title, "Bі№d w SendXMLDOMRequest()!");
  EXPECT_EQ(page_.Messages()[2].text, "Произошла ошибка:-1");
  EXPECT_TRUE(w().btnPrzeslij.Enabled());
  // A failed upload leaves no sent number, so a retry is asked with the plain send question.
  EXPECT_EQ(c().LastSentNumber, "");
}

TEST_F(SendSaveTest, AfterAnAcceptedSendALoadSwitchesTheButtonOnAndTheRepeatIsAsked) {
  page_.QueueAnswer(forms::MsgAnswer::kYes);
  c().btnPrzeslij_Click();
  // An accepted send records the number and switches the button off until something is loaded.
  EXPECT_EQ(c().LastSentNumber, "12/3");
  EXPECT_FALSE(w().btnPrzeslij.Enabled());
  const std::string sent = portal_.Requests().back().body;
  EXPECT_NE(sent.find("<SupplierTotalGrossAmount>120.500</SupplierTotalGrossAmount>"),
            std::string::npos);

  EXPECT_EQ(SaveAs("response.xml"), "COACSU_12_3.xml");
  // Loading over lines already on screen asks first; Yes lets the file replace them.
  page_.QueueAnswer(forms::MsgAnswer::kYes);  // the user's lines are replaced
  ChooseFile(Path("response.xml"));
  ASSERT_TRUE(page_.Click(w().btnWczytaj));
  // The load switches the send button back on, even though LastSentNumber still holds 12/3.
  EXPECT_TRUE(w().btnPrzeslij.Enabled());

  page_.ClearMessages();
  page_.QueueAnswer(forms::MsgAnswer::kYes);
  c().btnPrzeslij_Click();
  // The same number sent again gets the repeat question instead of the send question, and Yes
  // still uploads.
  EXPECT_THAT(page_.MessageTexts(), ElementsAre(kRepeatQuestion, "Документ отправлен."));
}

TEST_F(SendSaveTest, ASavedResponseLoadedBackOverTheStatementsLines) {
  // The supplier's credit of line 1 changed, line 2's emptied, a line of its own added.
  forms::Grid& g = w().grdPozycje;
  g.SetTextMatrix(1, kColSupplierCredit, "118,500");
  g.SetTextMatrix(2, kColSupplierDebit, "");
  g.SetTextMatrix(2, kColSupplierBalanceType, "");
  w().txtDocumentNUmber.SetText("U-1");
  w().txtSuppTotalGrossAmountD.SetText("5");
  // The add button builds a third line from the entry fields: document U-1 with a supplier debit
  // of 5.
  ASSERT_TRUE(page_.Click(w().btnDodaj));
  EXPECT_EQ(SaveAs("response.xml"), "COACSU_12_3.xml");
  EXPECT_THAT(page_.Messages(), IsEmpty());
  xml::Document saved;
  ASSERT_TRUE(saved.Load(Path("response.xml")));
  // The saved summary counts the two statement lines plus the added one.
  EXPECT_EQ(saved.SelectSingleNode("/Document-Coacsu/Coacsu-Summary/TotalLines").Text(), "3");

  // Changed again, then the file loaded over the statement after the question: the statement's
  // lines take their supplier's side back, only the supplier's own line comes in.
  g.SetTextMatrix(1, kColSupplierCredit, "1,000");
  // The grid is changed again after saving, so the load has to bring back the saved supplier
  // values.
  g.SetTextMatrix(2, kColSupplierDebit, "2,000");
  g.SetTextMatrix(2, kColSupplierBalanceType, "D");
  // A second load over the first must give the same three lines; the user's own line must not be
  // added twice.
  for (int load = 1; load <= 2; ++load) {
    SCOPED_TRACE(load);
    page_.ClearMessages();
    page_.QueueAnswer(forms::MsgAnswer::kYes);
    ChooseFile(Path("response.xml"));
    ASSERT_TRUE(page_.Click(w().btnWczytaj));
    // Only the replace question is shown, with no error box.
    EXPECT_EQ(page_.Messages().size(), 1u);
    ASSERT_EQ(c().LineCount, 3);
    EXPECT_THAT(Cells(1, kColBuyerDebit, kColSupplierBalanceType),
                ElementsAre("120,500", "", "", "118,500", "D", "D", "C"));
    EXPECT_THAT(Cells(2, kColBuyerDebit, kColSupplierBalanceType),
                ElementsAre("", "100,000", "", "", "D", "C", "-1"));
    // The user's line comes in with origin U and the supplier debit 5,000.
    EXPECT_THAT(Cells(3, kColDocumentNumber, kColSupplierBalanceType),
                ElementsAre("U-1", "2024-03-15", "", "", "5,000", "", "U", "", "D"));
    EXPECT_EQ(Total(kSumSupplierDebit), "5,000");
    EXPECT_EQ(Total(kSumSupplierCredit), "118,500");
  }

  // Started afresh without the statement, the same file gives every line as the user's.
  WriteParties();
  StartOffLine();
  ChooseFile(Path("response.xml"));
  ASSERT_TRUE(page_.Click(w().btnWczytaj));
  ASSERT_EQ(c().LineCount, 3);
  EXPECT_EQ(Cell(1, kColOrigin), "U");
  EXPECT_EQ(Cell(1, kColSupplierCredit), "118,500");
}

// A line of a saved response, naming document `number` of operation `type` dated `date`, with
// the buyer's and the supplier's sides (each left out when its balance type is empty).
std::string ResponseLine(const std::string& number, const std::string& type,
                         const std::string& date, const std::string& buyer_type,
                         const std::string& buyer_amount, const std::string& supplier_type,
                         const std::string& supplier_amount) {
  // Every line carries LineNumber 1 and uses `type` for both the document type and the operation
  // type.
  std::string children = "<LineNumber>1</LineNumber><DocumentType>" + type +
                         "</DocumentType><DocumentNumber>" + number +
                         "</DocumentNumber><DocumentDate>" + date +
                         "</DocumentDate><OperationType>" + type + "</OperationType>";
  // An empty buyer type still writes an empty BuyerTotalGrossAmount element but no buyer balance
  // type.
  children += buyer_type.empty() ? "<BuyerTotalGrossAmount/>"
                                 : "<BuyerTotalGrossAmount>" + buyer_amount +
                                       "</BuyerTotalGrossAmount><BuyerBalanceType>" + buyer_type +
                                       "</BuyerBalanceType>";
  // An empty supplier type leaves out the whole supplier side.
  if (!supplier_type.empty()) {
    children += "<SupplierTotalGrossAmount>" + supplier_amount +
                "</SupplierTotalGrossAmount><SupplierBalanceType>" + supplier_type +
                "</SupplierBalanceType>";
  }
  return support::StatementLine(children);
}

// A saved response loaded over the statement on screen: a line naming one of the statement's
// documents (its operation, number and date) gives that line its supplier's side, whatever the
// buyer's side says now or in the file; only the other lines come in as the supplier's own, and
// the send carries each document once.
TEST_F(SendSaveTest, ASavedResponseAnswersTheStatementLinesByTheDocumentsTheyName) {
  struct Row {
    std::string number, origin, supplier_debit, supplier_credit;
  };
  struct Case {
    const char* name;
    std::string statement;
    std::string file;
    std::vector<Row> rows;
    std::string supplier_debit, supplier_credit;
  };
  const std::string sf1_saved = ResponseLine("СФ-1", "1", "2024-02-01", "D", "120.5", "C", "118.5");
  const std::string sf2_saved = ResponseLine("СФ-2", "3", "2024-02-02", "C", "100", "D", "100");
  const std::string own = ResponseLine("U-1", "5", "2024-03-10", "", "", "D", "5");
  const Case cases[] = {
      {"the buyer corrected an amount since",
       BuyerLine("1", "1", "D", "121") + BuyerLine("2", "3", "C", "100"),
       sf1_saved + sf2_saved + own,
       {{"СФ-1", "D", "", "118,500"}, {"СФ-2", "D", "100,000", ""}, {"U-1", "U", "5,000", ""}},
       "105,000",
       "118,500"},
      {"the buyer turned a debit into a credit",
       BuyerLine("1", "1", "C", "120.5"),
       sf1_saved,
       {{"СФ-1", "D", "", "118,500"}},
       "0,000",
       "118,500"},
      {"the supplier's side alone, a document the statement lacks",
       BuyerLine("1", "1", "D", "36210") + BuyerLine("2", "3", "C", "30000"),
       ResponseLine("СФ-1", "1", "2024-02-01", "", "", "C", "36210.000") +
           ResponseLine("СФ-2", "3", "2024-02-02", "", "", "D", "30000.000") +
           ResponseLine("УСЛ-7", "5", "2024-03-29", "", "", "C", "1250.500"),
       {{"СФ-1", "D", "", "36210,000"},
        {"СФ-2", "D", "30000,000", ""},
        {"УСЛ-7", "U", "", "1250,500"}},
       "30000,000",
       "37460,500"},
      {"another date or operation names another document",
       BuyerLine("1", "1", "D", "121"),
       ResponseLine("СФ-1", "1", "2024-02-09", "D", "121", "C", "7") +
           ResponseLine("СФ-1", "2", "2024-02-01", "D", "121", "C", "8"),
       {{"СФ-1", "D", "", "121,000"}, {"СФ-1", "U", "", "7,000"}, {"СФ-1", "U", "", "8,000"}},
       "0,000",
       "136,000"},
      {"one document on two statement lines, the first corrected",
       BuyerLine("1", "1", "D", "11") + BuyerLine("1", "1", "D", "20"),
       ResponseLine("СФ-1", "1", "2024-02-01", "D", "20", "C", "19") +
           ResponseLine("СФ-1", "1", "2024-02-01", "D", "10", "C", "9"),
       {{"СФ-1", "D", "", "9,000"}, {"СФ-1", "D", "", "19,000"}},
       "0,000",
       "28,000"},
      {"two lines of the file for one statement line",
       BuyerLine("1", "1", "D", "121"),
       sf1_saved + ResponseLine("СФ-1", "1", "2024-02-01", "", "", "D", "5"),
       {{"СФ-1", "D", "", "118,500"}, {"СФ-1", "U", "5,000", ""}},
       "5,000",
       "118,500"},
      {"a line without a document number answers only its own copy",
       support::StatementLine("<DocumentType>1</DocumentType><DocumentDate>2024-02-01"
                              "</DocumentDate><BuyerTotalGrossAmount>5</BuyerTotalGrossAmount>"
                              "<BuyerBalanceType>D</BuyerBalanceType>"),
       ResponseLine("", "1", "2024-02-01", "D", "4", "C", "4"),
       {{"", "D", "", "5,000"}, {"", "U", "", "4,000"}},
       "0,000",
       "9,000"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    // The control is started afresh for each case, so every case begins from its own statement.
    StartWith(support::Statement(StatementHeader(), t.statement));
    WriteFile("response.xml", support::Statement(StatementHeader(), t.file));
    page_.ClearMessages();
    page_.QueueAnswer(forms::MsgAnswer::kYes);
    ChooseFile(Path("response.xml"));
    ASSERT_TRUE(page_.Click(w().btnWczytaj));
    EXPECT_EQ(page_.Messages().size(), 1u) << "the question alone";
    EXPECT_EQ(c().LineCount, static_cast<int>(t.rows.size()));
    // Skips the row checks when the count differs, so the loop never reads rows that are not
    // there.
    if (c().LineCount != static_cast<int>(t.rows.size())) continue;
    std::vector<std::string> numbers;
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
      const int row = static_cast<int>(i) + 1;
      SCOPED_TRACE(row);
      EXPECT_EQ(Cell(row, kColDocumentNumber), t.rows[i].number);
      EXPECT_EQ(Cell(row, kColOrigin), t.rows[i].origin);
      EXPECT_EQ(Cell(row, kColSupplierDebit), t.rows[i].supplier_debit);
      EXPECT_EQ(Cell(row, kColSupplierCredit), t.rows[i].supplier_credit);
      numbers.push_back(t.rows[i].number);
    }
    EXPECT_EQ(Total(kSumSupplierDebit), t.supplier_debit);
    EXPECT_EQ(Total(kSumSupplierCredit), t.supplier_credit);

    portal_.Answer(kUploadPage, kUploadOk);
    portal_.ClearRequests();
    page_.ClearMessages();
    page_.QueueAnswer(forms::MsgAnswer::kYes);
    c().btnPrzeslij_Click();
    EXPECT_THAT(page_.MessageTexts(), ElementsAre(kSendQuestion, "Документ отправлен."));
    ASSERT_EQ(Uploads(), 1u);
    xml::Document sent;
    ASSERT_TRUE(sent.LoadXml(portal_.Requests().back().body));
    std::vector<std::string> sent_numbers;
    // The sent line items must name the grid's documents in grid order, so no document is sent
    // twice or dropped.
    for (const xml::Node& n : sent.SelectNodes("//Line-Item/DocumentNumber")) {
      sent_numbers.push_back(n.Text());
    }
    EXPECT_EQ(sent_numbers, numbers);
  }
}

// A statement and a saved response whose codes and balance types stand on lines of their own, as
// a pretty-printing writer leaves them, show and send what the compact ones do: no line loses
// its amount to a balance type with line breaks around it.
TEST_F(SendSaveTest, CodesOnLinesOfTheirOwnSendWhatTheCompactDocumentsSend) {
  // The opening balance of 5 D adds to the buyer's debit total. The compact totals are 120.5 + 5 =
  // 125,500 for buyer debit and 100 + 5 = 105,000 for supplier debit.
  const std::string statement =
      support::Statement(StatementHeader("<OpeningBalance>5</OpeningBalance><OpeningBalanceType>D"
                                         "</OpeningBalanceType>"),
                         BuyerLine("1", "1", "D", "120.5") + BuyerLine("2", "3", "C", "100"));
  const std::string response = support::Statement(
      StatementHeader(), ResponseLine("СФ-1", "1", "2024-02-01", "D", "120.5", "C", "118.5") +
                             ResponseLine("U-1", "5", "2024-03-10", "", "", "D", "5"));
  // Gives the document with the listed elements on lines of their own, as the test's opening
  // comment describes.
  auto laid_out = [](const std::string& document) {
    return support::LaidOut(
        document, {"LineNumber", "DocumentNumber", "BuyerBalanceType", "SupplierBalanceType",
                   "CoacsuNumber", "Currency", "CodeByBuyer", "OpeningBalanceType", "ILN"});
  };
  // Loads the file over the started statement and sends it. It returns the four totals and the
  // uploaded body, or an empty body unless exactly one upload was made.
  auto sent = [&](const std::string& waiting, const std::string& file) {
    StartWith(waiting);
    WriteFile("response.xml", file);
    page_.QueueAnswer(forms::MsgAnswer::kYes);
    ChooseFile(Path("response.xml"));
    EXPECT_TRUE(page_.Click(w().btnWczytaj));
    const std::vector<std::string> totals = {Total(kSumBuyerDebit), Total(kSumBuyerCredit),
                                             Total(kSumSupplierDebit), Total(kSumSupplierCredit)};
    portal_.Answer(kUploadPage, kUploadOk);
    portal_.ClearRequests();
    page_.ClearMessages();
    page_.QueueAnswer(forms::MsgAnswer::kYes);
    c().btnPrzeslij_Click();
    EXPECT_THAT(page_.MessageTexts(), ElementsAre(kSendQuestion, "Документ отправлен."));
    return std::pair(totals, Uploads() == 1 ? portal_.Requests().back().body : "");
  };
  const auto compact = sent(statement, response);
  EXPECT_THAT(compact.first, ElementsAre("125,500", "100,000", "105,000", "118,500"));
  struct Case {
    const char* name;
    std::string statement, response;
  };
  const Case cases[] = {
      {"the statement laid out", laid_out(statement), response},
      {"the saved response laid out", statement, laid_out(response)},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    const auto laid = sent(t.statement, t.response);
    EXPECT_EQ(laid.first, compact.first);
    // The laid-out input must produce the same body byte for byte as the compact one.
    EXPECT_EQ(laid.second, compact.second);
  }
}

// A file whose root is not a reconciliation statement is refused with an exclamation box before
// any replace question. The two statement lines and their values are kept.
TEST_F(SendSaveTest, AFileOfAnotherKindIsRefusedAndTheGridStaysAsItWas) {
  WriteFile("order.xml", "<Document-Order/>");
  ChooseFile(Path("order.xml"));
  ASSERT_TRUE(page_.Click(w().btnWczytaj));
  EXPECT_THAT(page_.MessageTexts(), ElementsAre("Документ не соответствует спецификации"));
  EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kExclamation);
  EXPECT_EQ(c().LineCount, 2);
  EXPECT_EQ(Cell(2, kColSupplierDebit), "100,000");
  EXPECT_TRUE(c().Surface().Enabled());
}

// A number that is no finite number, from the portal's statement or a saved file: its line is
// incomplete and shaded, the totals skip it without a box, and the response is neither saved
// nor sent, the box naming the line.
TEST_F(SendSaveTest, ANumberThatIsNoFiniteNumberKeepsTheResponseIn) {
  for (const char* value : {"NaN", "1e309", "Infinity", "0x1A", "1e-400", "."}) {
    for (const bool from_file : {false, true}) {
      SCOPED_TRACE(std::string(value) + (from_file ? " from a file" : " from the portal"));
      page_.ClearMessages();
      std::string message;
      if (!from_file) {
        StartWith(support::Statement(StatementHeader(), BuyerLine("1", "1", "D", "120.5") +
                                                            BuyerLine("2", "3", "C", value)));
        message = "В позиции № 2 неправильная величина в поле ‘По данным ТС - Кредит’";
      } else {
        StartWith(support::Statement(StatementHeader(), BuyerLine("1", "1", "D", "120.5") +
                                                            BuyerLine("2", "3", "C", "100")));
        WriteFile("response.xml",
                  support::Statement(
                      StatementHeader(),
                      support::StatementLine("<LineNumber>3</LineNumber><DocumentType>5"
                                             "</DocumentType><DocumentNumber>U-3</DocumentNumber>"
                                             "<SupplierTotalGrossAmount>" +
                                             std::string(value) +
                                             "</SupplierTotalGrossAmount><SupplierBalanceType>D"
                                             "</SupplierBalanceType>")));
        ChooseFile(Path("response.xml"));
        // The answer is queued before the click, since the load's replace question is shown during
        // it.
        page_.QueueAnswer(forms::MsgAnswer::kYes);
        ASSERT_TRUE(page_.Click(w().btnWczytaj));
        EXPECT_EQ(page_.Messages().size(), 1u) << "the question alone";
        ASSERT_EQ(c().LineCount, 3);
        message = "В позиции № 3 неправильная величина в поле ‘По данным поставщика - Дебет’";
      }
      const int row = c().LineCount;
      // The faulty value raises no box while it is read: none at start-up, and only the replace
      // question on a load.
      EXPECT_EQ(page_.Messages().size(), from_file ? 1u : 0u);
      EXPECT_FALSE(c().CheckLine(row));
      EXPECT_EQ(Colour(row, kColDocumentNumber), kFaultyLineColor);
      EXPECT_EQ(Total(kSumSupplierCredit), "120,500");

      portal_.Answer(kUploadPage, kUploadOk);
      portal_.ClearRequests();
      page_.ClearMessages();
      // The number of modal forms is recorded before saving, to prove the save never opens its
      // file dialog.
      const std::size_t dialogs = page_.ModalForms().size();
      ASSERT_TRUE(page_.Click(w().btnZapisz));
      c().btnPrzeslij_Click();
      // Save and send each stop with the same box naming the faulty line and column.
      EXPECT_THAT(page_.MessageTexts(), ElementsAre(message, message));
      EXPECT_EQ(page_.ModalForms().size(), dialogs) << "no file asked for";
      EXPECT_EQ(Uploads(), 0u);
      EXPECT_FALSE(FileExists("COACSU_12_3.xml"));
      // The faulty line stays in the grid; neither the save nor the send drops it.
      EXPECT_EQ(c().LineCount, row);
      EXPECT_TRUE(c().Surface().Enabled());
    }
  }
}

// The load asks for a file in this control's dialog, its name box hidden and empty.
TEST_F(SendSaveTest, TheLoadsNameBoxIsHiddenAndEmpty) {
  bool shown = false;
  page_.OnModalAs<dialog::DlgWczytajZapisz>("DlgWczytajZapisz", [&](dialog::DlgWczytajZapisz& d) {
    shown = true;
    EXPECT_EQ(d.NameBox.Name(), "txtCOACSUPlik");
    EXPECT_FALSE(d.NameBox.Visible());
    EXPECT_EQ(d.NameBox.Text(), "");
    EXPECT_EQ(d.Caption(), "Вчитай");
    // Hiding the dialog closes it without a file, so the load does nothing and shows no box.
    d.Hide();
  });
  ASSERT_TRUE(page_.Click(w().btnWczytaj));
  EXPECT_TRUE(shown);
  EXPECT_THAT(page_.Messages(), IsEmpty());
}

TEST_F(SendSaveTest, SavingWithoutADateRefusesAndAsksForNoFile) {
  w().dtCoacsuDate.SetCheckBox(true);
  // The date box is ticked but has no value, which the save refuses before opening its dialog.
  w().dtCoacsuDate.SetValue(std::nullopt);
  ASSERT_TRUE(page_.Click(w().btnZapisz));
  EXPECT_THAT(page_.MessageTexts(), ElementsAre("В поле ‘Дата создания’ не указана величина"));
  EXPECT_THAT(page_.ModalForms(), IsEmpty());
}

}  // namespace
}  // namespace kvad::reconciliation
