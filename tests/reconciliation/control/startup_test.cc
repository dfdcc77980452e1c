// The start-up road against the fake portal: the requests, the parties' labels, the statement
// taken in, and the refusals that leave a disabled control.

#include <gmock/gmock.h>

#include <filesystem>

#include "tests/reconciliation/control/reconciliation_fixture.h"

namespace kvad::reconciliation {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Uses the fixture unchanged; each test chooses an off-line or on-line start itself.
class StartUpTest : public ReconciliationTest {};

TEST_F(StartUpTest, InitialisationLaysOutTheFormAndItsGrids) {
  // An off-line start lays out the form without asking the portal, so its default captions can be
  // checked.
  CAOCSU& a = StartOffLine();
  const ReconciliationSurface& s = a.Widgets();
  EXPECT_FALSE(s.btnUsun.Face().Visible());
  EXPECT_EQ(s.btnUsun.Caption(), "Удалить строку");
  EXPECT_EQ(s.lblVersion.Caption(), "Ответ на Акт сверки 1.0.0.0");
  EXPECT_EQ(s.lbl_txtPeriodStartDate.Caption(), "2007-01-01");
  EXPECT_EQ(s.lbl_txtPeriodEndDate.Caption(), "2007-01-01");
  EXPECT_EQ(s.lblCurrency.Caption(), "Валота:");
  for (const forms::ComboBox* combo : {&s.cboxDocOperType, &s.cboxDocOperTypeShow}) {
    ASSERT_EQ(combo->ListCount(), 5);
    EXPECT_EQ(combo->Text(), "Приход товара, счет - фактура");
    EXPECT_EQ(combo->List(4), "Начисление услуг, счет - фактура");
  }
  const forms::Grid& lines = s.grdPozycje;
  EXPECT_EQ(lines.Cols(), kLineCols);
  EXPECT_EQ(lines.RowHeight(0), 750);
  EXPECT_EQ(lines.TextMatrix(0, kColOperation), "Наименование операции, Тип документа");
  EXPECT_EQ(lines.TextMatrix(0, kColSupplierCredit), "По данным поставщика - Кредит");
  EXPECT_EQ(lines.ColWidth(kColNumber), 525);
  // The origin and operation-code columns have zero width: they hold values that other code reads
  // back but are never shown.
  EXPECT_EQ(lines.ColWidth(kColOrigin), 0);
  EXPECT_EQ(lines.ColWidth(kColOperationCode), 0);
  // The standard row height is taken from the first data row of the lines grid.
  EXPECT_EQ(a.StandardRowHeight, lines.RowHeight(1));
  const forms::Grid& summary = s.grdPozycjePodsumowanie;
  EXPECT_EQ(summary.Cols(), kLineCols);
  EXPECT_EQ(summary.Rows(), 4);
  EXPECT_EQ(summary.TextMatrix(2, kColOperation), "Оборот за период");
  EXPECT_EQ(summary.ColWidth(kColNumber), 0);
  EXPECT_EQ(summary.ColWidth(kColBuyerDebit), 1400);
  // The summary's operation-code column keeps a fresh grid's default width.
  EXPECT_EQ(summary.ColWidth(kColOperationCode), forms::Grid().ColWidth(1));
  const forms::Grid& totals = s.grdSuma;
  EXPECT_EQ(totals.Cols(), kSumCols);
  EXPECT_EQ(totals.RowHeight(0), 550);
  EXPECT_EQ(totals.FixedCols(), 0);
  EXPECT_EQ(totals.TextMatrix(0, kSumBuyerCredit), "По данным ТС - Кредит");
  EXPECT_EQ(totals.ColAlignment(kSumSupplierCredit), forms::CellAlign::kRightCenter);
  EXPECT_EQ(totals.FormatAt(0, kSumSupplierCredit).alignment, forms::CellAlign::kCenterCenter);
  // Operation names must match the combo entries exactly; a lowercase short form gives -1.
  EXPECT_EQ(OperationCode("Оплата, платежное поручение"), 3);
  EXPECT_EQ(OperationCode("оплата"), -1);
  // Only codes 1 to 5 have names, matching the five combo entries; 0 and 6 give an empty name.
  EXPECT_EQ(OperationName(0), "");
  EXPECT_EQ(OperationName(6), "");
  EXPECT_EQ(OperationName(2), "Возврат товара, счет - фактура");
}

// An on-line start makes exactly two requests in order: the partners page as XML, then the
// statement request. Both carry the page's cookie.
TEST_F(StartUpTest, OnLineAsksThePartnerThenTheStatementAndReadsIt) {
  CAOCSU& a = StartWith(support::Statement(StatementHeader(), BuyerLine("1", "1", "D", "120.5")));
  EXPECT_THAT(page_.Messages(), IsEmpty());
  ASSERT_EQ(portal_.Requests().size(), 2u);
  EXPECT_EQ(portal_.Requests()[0].target, "/app/Partners.aspx?format=xml");
  EXPECT_EQ(portal_.Requests()[1].target, "/app/Partner1/OrderData.aspx");
  EXPECT_EQ(portal_.Requests()[1].body,
            "<coacsu-request><deleteafter>true</deleteafter></coacsu-request>");
  for (const support::RecordedRequest& r : portal_.Requests()) {
    EXPECT_THAT(r.HeaderValues("Cookie"), ElementsAre(kCookie)) << r.target;
  }
  // The upload address is built from the partner's URL, Partner1.
  EXPECT_EQ(a.UploadUrl, portal_.Url("/app/Partner1/Upload.aspx"));
  EXPECT_EQ(w().lbl_txtSellerILN.Caption(), "ООО «Поставщик»");
  EXPECT_EQ(w().lbl_txtBuyerILN.Caption(), "АО «Покупатель»");
  EXPECT_EQ(w().lbl_txtCaocsuNumber.Caption(), "12/3");
  EXPECT_EQ(w().lblOnLineStatus.Caption(), "On-Line");
  // The one buyer line is read into the grid, and the send button is on.
  EXPECT_EQ(a.LineCount, 1);
  EXPECT_TRUE(w().btnPrzeslij.Enabled());
  EXPECT_TRUE(a.Surface().Enabled());
}

TEST_F(StartUpTest, ASecondShowAsksNothing) {
  CAOCSU& a = StartWith(support::Statement(StatementHeader(), BuyerLine("1", "1", "D", "5")));
  const std::size_t asked = portal_.Requests().size();
  // The start-up runs once; a second Show makes no request and keeps the lines.
  a.Show();
  EXPECT_EQ(portal_.Requests().size(), asked);
  EXPECT_EQ(a.LineCount, 1);
}

// The failed partners request shows the request routine's box, then the partner-info refusal, and
// leaves the control disabled.
TEST_F(StartUpTest, AnUnreachablePortalGivesTheRequestRoutinesBoxThenThePartnerRefusal) {
  WriteParties();
  page_.SetPageUrl("http://127.0.0.1:" + std::to_string(support::UnusedLocalPort()) +
                   "/app/Coacsu/Caocsu.aspx");
  CAOCSU& a = Start();
  ASSERT_EQ(page_.Messages().size(), 2u);
  EXPECT_EQ(page_.Messages()[0].title, "Bі№d w SendXMLDOMRequest()!");
  EXPECT_EQ(page_.Messages()[1].text, "Неправильный формат XML партнёр инфо.");
  EXPECT_FALSE(a.Surface().Enabled());
}

// The road's cases that end without a statement: the box, if any, and whether the control
// stays usable; the partner file is never touched by a refused answer.
TEST_F(StartUpTest, RoadsWithoutAStatement) {
  struct Case {
    const char* name;
    bool folder_setting;
    bool user_file;
    bool partner_file;
    bool off_line;
    bool cookie;
    std::string partners_answer;
    std::string statement_answer;
    std::vector<std::string> texts;
    bool enabled;
    std::size_t requests;
  };
  const std::string partner = PartyAnswer(kPartnerIln, "АО «Покупатель»");
  // A missing folder setting, user file or partner-info answer disables the control. Off line, a
  // missing partner file also disables it. Off line, or with an unreadable cookie, no request is
  // made. On line, both requests are made whatever the statement answer.
  const Case cases[] = {
      {"no setting",
       false,
       true,
       true,
       false,
       true,
       partner,
       "",
       {"Нет определённого пути доступа к запасам."},
       false,
       0},
      {"no user file",
       true,
       false,
       true,
       false,
       true,
       partner,
       "",
       {"Нет или неправильный формат файла XML о пользователе."},
       false,
       0},
      {"off line without partner file",
       true,
       true,
       false,
       true,
       true,
       partner,
       "",
       {"Нет или неправильный формат файла XML о партнёре."},
       false,
       0},
      {"partners answer without info",
       true,
       true,
       true,
       false,
       true,
       "<partner-info-response><info-name>INFO</info-name></partner-info-response>",
       "",
       {"Неправильный формат XML партнёр инфо."},
       false,
       1},
      {"off line", true, true, true, true, true, partner, "", {}, true, 0},
      {"on line without partner file",
       true,
       true,
       false,
       false,
       true,
       partner,
       "<receive-document-response/>",
       {},
       true,
       2},
      {"no statement waiting",
       true,
       true,
       true,
       false,
       true,
       partner,
       "<receive-document-response/>",
       {},
       true,
       2},
      {"an error page", true, true, true, false, true, partner, "<html>500</html>", {}, true, 2},
      {"an unreadable cookie", true, true, true, false, false, partner, "", {}, true, 0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    // The folder is rebuilt for each case so files from earlier cases cannot leak in.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    // An empty setting stands for no off-line path.
    settings::Set("KVAD", "KvadActiveX", "OffLinePath", t.folder_setting ? folder_.string() : "");
    if (t.user_file) WriteFile("userinfo.xml", PartyAnswer(kOwnIln, "ООО «Поставщик»"));
    // The partner file carries an old name, so any rewrite of it shows.
    if (t.partner_file) WriteFile(PartnerFileName(), PartyAnswer(kPartnerIln, "Старое имя"));
    // The Off property value makes the start off line, with no requests at all.
    Bag("OnLine", t.off_line ? "Off" : "On");
    page_.SetCookieUnreadable(!t.cookie);
    portal_.Answer(kPartnersPage, t.partners_answer);
    portal_.Answer(kOrderDataPage, t.statement_answer);
    portal_.ClearRequests();
    page_.ClearMessages();
    CAOCSU& a = Start();
    EXPECT_EQ(page_.MessageTexts(), t.texts);
    EXPECT_EQ(a.Surface().Enabled(), t.enabled);
    EXPECT_EQ(portal_.Requests().size(), t.requests);
    EXPECT_EQ(a.LineCount, 0);
    EXPECT_EQ(w().lbl_txtCaocsuNumber.Caption(), "");
    // A refused start leaves an existing partner file as it was.
    if (t.partner_file && !t.enabled) {
      EXPECT_EQ(ReadFile(Path(PartnerFileName())), PartyAnswer(kPartnerIln, "Старое имя"));
    }
    // Two requests mean the partner answer was taken. It is written to the partner file with a
    // trailing newline and names the buyer label.
    if (t.requests == 2) {
      EXPECT_EQ(ReadFile(Path(PartnerFileName())), partner + "\n") << "the answer is kept";
      EXPECT_EQ(w().lbl_txtBuyerILN.Caption(), "АО «Покупатель»");
    } else {
      // Without that answer the buyer label stays empty, even off line with a partner file
      // present.
      EXPECT_EQ(w().lbl_txtBuyerILN.Caption(), "");
    }
  }
}

}  // namespace
}  // namespace kvad::reconciliation
