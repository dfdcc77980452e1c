/*
 * Drives the invoice control's send and save buttons through a fake page and portal, and checks
 * the message boxes shown, the upload requests recorded and the files written. SendSaveTest::SetUp
 * writes the parties, answers the partners page, starts the control, clears what the start showed
 * and sent, and fills an invoice, so each test sees only the effects of its own clicks. Tests
 * queue message-box answers on the page before a click, so the control's questions are answered in
 * the order it asks them. Uploads filters the portal's recorded requests down to the upload page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/invoice/document/document_fixture.h"

namespace kvad::invoice {
namespace {

// Asked before a send whose invoice number differs from LastSentNumber; after a send under the
// same number the tests expect kSameNumberQuestion instead.
constexpr char kChangedQuestion[] = "Выслать измененный документ?";
// Asked in place of kChangedQuestion when the invoice number equals the number last sent
// successfully.
constexpr char kSameNumberQuestion[] =
    "Необходимо переслать счет-фактуру с тем же номером еще раз.\rПродолжить?";

// Builds the upload page's reply from a status and a submission handle; the handle element is
// written even when empty, as in RefusedUploads' ERROR case.
std::string UploadAnswer(const std::string& status, const std::string& handle = "") {
  return "<send-document-response><submission-status>" + status +
         "</submission-status><submission-handle>" + handle +
         "</submission-handle></send-document-response>";
}

// Every test here starts with a filled invoice, a started control and empty message and request
// logs.
class SendSaveTest : public DocumentTest {
 protected:
  // Order matters: the partners page is answered before Start, and messages and requests are
  // cleared after it, so later counts begin at the test's first click. DebugLevel 4 is set before
  // Start, and IncompleteInvoicesAreNeitherSentNorSaved reads the refusal back from the control's
  // log file.
  void SetUp() override {
    DocumentTest::SetUp();
    WriteParties();
    portal_.Answer(kPartnersPage, PartnerAnswer(kPartnerIln, "АО «Покупатель»"));
    Bag("DebugLevel", "4");
    Start();
    page_.ClearMessages();
    portal_.ClearRequests();
    FillInvoice();
  }
  // Keeps only requests to kUploadPage, in recorded order, so requests to any other page never
  // count as uploads.
  std::vector<support::RecordedRequest> Uploads() const {
    std::vector<support::RecordedRequest> uploads;
    for (const support::RecordedRequest& r : portal_.Requests()) {
      if (r.Path() == kUploadPage) uploads.push_back(r);
    }
    return uploads;
  }
};

// Nothing has been sent since SetUp, so the first question asked is kChangedQuestion.
TEST_F(SendSaveTest, SendAsksFirstAndPostsTheInvoiceWithTheCookie) {
  // No: nothing is posted and the control is enabled again.
  page_.QueueAnswer(forms::MsgAnswer::kNo);
  page_.Click(w().btnPrzeslij);
  EXPECT_TRUE(Uploads().empty());
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].text, kChangedQuestion);
  EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kQuestion);
  EXPECT_EQ(page_.Messages()[0].buttons, forms::MsgButtons::kYesNo);
  EXPECT_TRUE(w().Enabled());

  // Yes: the document goes to the partner folder's upload page.
  page_.ClearMessages();
  // Enqueued for the one upload this click makes; the answer's handle H-42 ends the success
  // message.
  portal_.Enqueue(kUploadPage, UploadAnswer("OK", "H-42"));
  page_.QueueAnswer(forms::MsgAnswer::kYes);
  page_.Click(w().btnPrzeslij);
  const std::vector<support::RecordedRequest> uploads = Uploads();
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_EQ(uploads[0].method, "POST");
  EXPECT_EQ(uploads[0].target, "/app/Partner1/Upload.aspx");
  // Exactly one Cookie header, carrying the page's cookie.
  EXPECT_EQ(uploads[0].HeaderValues("Cookie"), std::vector<std::string>{kCookie});
  // The posted body is the same XML that MakeInvoice builds from the current form.
  EXPECT_EQ(uploads[0].body, c().MakeInvoice()->Xml());
  EXPECT_EQ(page_.MessageTexts(),
            (std::vector<std::string>{kChangedQuestion,
                                      "Документ отправлен.\rSubmission handle: \rH-42"}));
  EXPECT_EQ(page_.Messages()[1].icon, forms::MsgIcon::kInformation);
  // LastSentNumber takes the invoice number only after an accepted upload; RefusedUploads expects
  // it to stay empty.
  EXPECT_EQ(c().LastSentNumber, "F-2024/17");
  EXPECT_TRUE(w().Enabled());
  // No wait cursor is left on once the send returns.
  EXPECT_EQ(page_.WaitCursorDepth(), 0);
}

TEST_F(SendSaveTest, TheSameNumberAgainAsksTheOtherQuestion) {
  // Answer, unlike Enqueue, serves every upload in this test, so the repeated sends below all
  // succeed.
  portal_.Answer(kUploadPage, UploadAnswer("OK", "H-1"));
  page_.Click(w().btnPrzeslij);  // the first box's default answer is Yes
  page_.ClearMessages();

  // No to kSameNumberQuestion drops the send, and the upload count stays at one.
  page_.QueueAnswer(forms::MsgAnswer::kNo);
  page_.Click(w().btnPrzeslij);
  EXPECT_EQ(page_.MessageTexts(), std::vector<std::string>{kSameNumberQuestion});
  EXPECT_EQ(Uploads().size(), 1u);

  page_.ClearMessages();
  // With nothing queued this question too takes its default Yes, so the document is posted a
  // second time under the same number.
  page_.Click(w().btnPrzeslij);
  EXPECT_EQ(page_.MessageTexts()[0], kSameNumberQuestion);
  EXPECT_EQ(Uploads().size(), 2u);

  // Another number is another document.
  page_.ClearMessages();
  // A new number makes the send ask kChangedQuestion again, and after the default Yes
  // LastSentNumber holds the new number.
  w().txtNrFakt.SetText("F-2024/18");
  page_.Click(w().btnPrzeslij);
  EXPECT_EQ(page_.MessageTexts()[0], kChangedQuestion);
  EXPECT_EQ(c().LastSentNumber, "F-2024/18");
}

// Each refused upload follows kChangedQuestion with a critical box. An answer with no status
// element, or no XML at all, is reported with code -1.
TEST_F(SendSaveTest, RefusedUploads) {
  struct Case {
    const char* name;
    std::string answer;
    const char* message;
  };
  const Case cases[] = {
      {"error status", UploadAnswer("ERROR"), "Произошла ошибка:ERROR"},
      {"no status", "<send-document-response/>", "Произошла ошибка:-1"},
      {"an error page", "<html><body>500</body></html>", "Произошла ошибка:-1"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    page_.ClearMessages();
    // Each case enqueues its own answer, so each click consumes exactly one.
    portal_.Enqueue(kUploadPage, test.answer);
    page_.Click(w().btnPrzeslij);
    EXPECT_EQ(page_.MessageTexts(), (std::vector<std::string>{kChangedQuestion, test.message}));
    EXPECT_EQ(page_.Messages()[1].icon, forms::MsgIcon::kCritical);
    // A refused upload never records a sent number.
    EXPECT_EQ(c().LastSentNumber, "");
    EXPECT_TRUE(w().Enabled());
  }
}

// An upload address on a local port nothing listens on makes the request itself fail. Three boxes
// follow: kChangedQuestion, the request's own error box, and the general error with code -1.
TEST_F(SendSaveTest, UnreachablePortalGivesTheRequestBoxThenTheError) {
  c().UploadUrl = "http://127.0.0.1:" + std::to_string(support::UnusedLocalPort()) + "/Upload.aspx";
  page_.Click(w().btnPrzeslij);
  ASSERT_EQ(page_.Messages().size(), 3u);
  EXPECT_EQ(page_.Messages()[1].title, "Ошибка в SendXMLDOMRequest()!");
  EXPECT_EQ(page_.Messages()[2].text, "Произошла ошибка:-1");
  EXPECT_EQ(c().LastSentNumber, "");
  EXPECT_TRUE(w().Enabled());
}

TEST_F(SendSaveTest, IncompleteInvoicesAreNeitherSentNorSaved) {
  // One line of two incomplete, then no lines at all. The refusal names the line so that the
  // user finds it: by its row where its number is missing or another line has it too.
  struct Case {
    const char* name;
    bool no_lines;
    const char* second_number;
    int emptied_col;
    const char* field;
    std::vector<std::string> send_messages, save_messages;
  };
  const Case cases[] = {
      {"an incomplete line",
       false,
       "2",
       22,
       "Jednostka miary",
       {"Не все товарные позиции отгружены целиком.\rПозиция номер 2, поле 'Jednostka miary'."},
       {"Не все товарные позиции отгружены целиком.\rПозиция номер 2, поле 'Jednostka miary'."}},
      {"a line without its number",
       false,
       "-1",
       18,
       "SupplierItemCode",
       {"Не все товарные позиции отгружены целиком.\rПозиция в строке 2, поле 'SupplierItemCode'."},
       {"Не все товарные позиции отгружены целиком.\rПозиция в строке 2, поле "
        "'SupplierItemCode'."}},
      {"two lines numbered 1",
       false,
       "1",
       22,
       "Jednostka miary",
       {"Не все товарные позиции отгружены целиком.\rПозиция номер 1 в строке 2, поле 'Jednostka "
        "miary'."},
       {"Не все товарные позиции отгружены целиком.\rПозиция номер 1 в строке 2, поле 'Jednostka "
        "miary'."}},
      {"no lines",
       true,
       nullptr,
       0,
       nullptr,
       {"Нет товарных позиции в высланной счете-фактуре."},
       {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The no_lines case clears the grids instead of refilling them. Every other case refills the
    // invoice, then breaks row 2 by setting its number cell and emptying one other column.
    if (test.no_lines) {
      c().ClearGrids();
    } else {
      FillInvoice();
      w().grdPozycje.SetTextMatrix(2, kColNumber, test.second_number);
      w().grdPozycje.SetTextMatrix(2, test.emptied_col, "");
      // The cells were set directly, not through the edit box, so the totals and counts are
      // recalculated before the click.
      c().RecalculateTotals();
    }
    page_.ClearMessages();
    page_.Click(w().btnPrzeslij);
    EXPECT_EQ(page_.MessageTexts(), test.send_messages);
    if (!test.no_lines) {
      // The log names the line as number 2 in every case, even where the box names it by row or by
      // a duplicate number.
      EXPECT_NE(ReadFile(Path("ACMEFaktura.log"))
                    .find(std::string("Pozycja nr 2: Nie wypelnione pole ") + test.field),
                std::string::npos);
    }
    page_.ClearMessages();
    // Counting modal forms before the click shows whether the save went on to open its file
    // dialog.
    const std::size_t dialogs = page_.ModalForms().size();
    page_.Click(w().btnZapisz);
    EXPECT_EQ(page_.MessageTexts(), test.save_messages);
    // An invoice without lines goes on to the file dialog (closed here without a choice).
    EXPECT_EQ(page_.ModalForms().size(), dialogs + (test.no_lines ? 1u : 0u));
    EXPECT_TRUE(Uploads().empty());
  }
}

// A quantity or rate edited in place is followed by the line's amounts, or, where the line
// dialog refuses the line (a country the ISO list lacks, a net beyond its box), the line is
// shaded and keeps the invoice in, named: it never leaves with the amounts of its old quantity
// or rate.
TEST_F(SendSaveTest, ALineItsAmountsCannotFollowKeepsTheInvoiceIn) {
  struct Case {
    const char* country;
    int col;
    const char* typed;
    const char* field;  // nullptr: the amounts follow and the invoice leaves
    const char* net;
    const char* tax;
  };
  // The expected amounts fit the filled line's price and tax: quantity 3 gives net 30,30 (3 ×
  // 10,10) and tax 5,45 (18% of 30,30 is 5,454). Rate 10 gives tax 2,53 from 2,525, so a half
  // rounds up. The 15-digit quantity checks that no digit is lost: 123456789012345 × 10,10 =
  // 1246913569024684,50.
  const Case cases[] = {
      {"RU", kColQuantity, "3", nullptr, "30,30", "5,45"},
      {"RU", kColRate, "10", nullptr, "25,25", "2,53"},
      {"RU", kColQuantity, "123456789012345", nullptr, "1246913569024684,50", "224444442424443,21"},
      {"XK", kColQuantity, "3", "CountryOfOriginCode", nullptr, nullptr},
      {"SU", kColRate, "10", "CountryOfOriginCode", nullptr, nullptr},
      {"EU", kColQuantity, "3", "CountryOfOriginCode", nullptr, nullptr},
      {"RU", kColQuantity, "99999999999999999999999999999999999999", "NetAmount", nullptr, nullptr},
  };
  forms::Grid& g = w().grdPozycje;
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.country) + " " + k.typed);
    FillInvoice();
    g.SetTextMatrix(1, kColCountry, k.country);
    c().RecalculateTotals();
    // The double click opens the in-place edit box over the cell; Return commits the typed text
    // and must hide the box again.
    ASSERT_TRUE(page_.DblClickCell(g, 1, k.col));
    ASSERT_TRUE(page_.ReplaceText(w().txtEdycja, k.typed));
    page_.PressKey(w().txtEdycja, forms::kKeyReturn);
    ASSERT_FALSE(w().txtEdycja.Visible());
    g.SetRow(1);
    g.SetCol(kColEan);
    if (k.field == nullptr) {
      EXPECT_EQ(g.TextMatrix(1, kColNetAmount), k.net);
      EXPECT_EQ(g.TextMatrix(1, kColTaxAmount), k.tax);
      EXPECT_EQ(g.CellBackColor(), forms::kWhite);
      EXPECT_EQ(c().CompleteLineCount, 2);
      EXPECT_TRUE(page_.MessageTexts().empty()) << "the totals add every digit";
      continue;
    }
    EXPECT_EQ(g.CellBackColor(), kIncompleteLine);
    EXPECT_EQ(c().CompleteLineCount, 1);
    // Totals cell (1,4) keeps 55,00, so the refused line's new amounts are not added in.
    EXPECT_EQ(w().grdSuma.TextMatrix(1, 4), "55,00") << "the line counts for nothing";
    const std::string refusal = std::string("Не все товарные позиции отгружены целиком.\r") +
                                "Позиция номер 1, поле '" + k.field + "'.";
    page_.ClearMessages();
    const std::size_t dialogs = page_.ModalForms().size();
    page_.Click(w().btnPrzeslij);
    page_.Click(w().btnZapisz);
    EXPECT_EQ(page_.MessageTexts(), (std::vector<std::string>{refusal, refusal}));
    // Neither button opens a dialog, because the save is refused before its file dialog.
    EXPECT_EQ(page_.ModalForms().size(), dialogs);
    EXPECT_TRUE(Uploads().empty());
  }
}

TEST_F(SendSaveTest, SaveOffersTheNumberAsFileNameAndWritesTheDocument) {
  // Both slash kinds in the number must be replaced to give a usable file name.
  w().txtNrFakt.SetText("12/3\\4");
  const std::string path = (root_ / "home" / "invoice.xml").string();
  std::string offered;
  // The handler runs while the dialog is modal, when the control is disabled. Setting
  // SelectedFilePath before Hide makes that path the chosen file.
  page_.OnModalAs<dialog::DlgWczytajZapisz>("DlgWczytajZapisz", [&](dialog::DlgWczytajZapisz& d) {
    offered = d.NameBox.Text();
    EXPECT_TRUE(d.NameBox.Enabled());
    EXPECT_EQ(d.Caption(), "Записать счет-фактуру");
    EXPECT_EQ(d.btnWczytaj.Caption(), "&Zapisz");
    EXPECT_FALSE(w().Enabled());
    d.SelectedFilePath = path;
    d.Hide();
  });
  page_.Click(w().btnZapisz);
  // The offered name is a fixed prefix, then the number with each slash and backslash turned into
  // an underscore: 12/3\4 becomes _12_3_4, then .xml.
  EXPECT_EQ(offered, "СЧЁТ_12_3_4.xml");
  // The file holds the invoice XML followed by one newline.
  EXPECT_EQ(ReadFile(path), c().MakeInvoice()->Xml() + "\n");
  EXPECT_TRUE(page_.MessageTexts().empty());
  EXPECT_TRUE(w().Enabled());
}

// Saving into a folder that does not exist shows one error box titled after the save handler,
// creates no file and enables the control again.
TEST_F(SendSaveTest, AFailedSaveIsReportedAndLeavesNoFile) {
  const std::string path = (root_ / "no such folder" / "invoice.xml").string();
  ChooseFile(path);
  page_.Click(w().btnZapisz);
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].title, "Ошибка в btnZapisz_Click()");
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(w().Enabled());
}

// Calling the handler directly while off line shows no box, not even kChangedQuestion, and posts
// nothing.
TEST_F(SendSaveTest, OffLineSendBuildsButPostsNothing) {
  c().SetOnLine("Off");
  c().btnPrzeslij_Click();
  EXPECT_TRUE(page_.MessageTexts().empty());
  EXPECT_TRUE(Uploads().empty());
}

}  // namespace
}  // namespace kvad::invoice
