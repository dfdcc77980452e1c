// The start-up road against the fake portal: the requests, the partner, the waiting order and
// the response type its lines call for; the refusals that leave a disabled control.

#include <gmock/gmock.h>

#include "platform/text/text.h"
#include "tests/orderresponse/control/orderresponse_fixture.h"

namespace kvad::orderresponse {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class StartUpTest : public OrderResponseTest {};

TEST_F(StartUpTest, TheFormAsInitialized) {
  WriteParties();
  Start();
  EXPECT_EQ(w().lblVersion.Caption(), "KVADПодтверждениеЗаказа 1.0.0.0");
  ASSERT_EQ(w().cboxTyp.ListCount(), 3);
  EXPECT_EQ(w().cboxTyp.List(0), "Изменение");
  EXPECT_EQ(w().cboxTyp.List(1), "Не акцептирован");
  EXPECT_EQ(w().cboxTyp.List(2), "Полная акцептация");
  ASSERT_EQ(w().cboxPrzyczyna.ListCount(), 3);
  EXPECT_EQ(w().cboxPrzyczyna.Text(), "Brak asortymentu");
  const forms::Grid& g = w().grdPozycje;
  EXPECT_EQ(g.Cols(), 19);
  EXPECT_EQ(g.TextMatrix(0, kColConfirmed), "Подтверждённое количество");
  EXPECT_EQ(g.TextMatrix(0, kColUnused), "");
  EXPECT_EQ(g.ColWidth(kColName), 3420);
  // The price column is zero wide for the default partner; ThePriceColumnShowsForItsPartnerOnly
  // shows it at 2000 when the form is opened as kSolmarIln.
  EXPECT_EQ(g.ColWidth(kColPrice), 0) << "only one partner sees prices";
  EXPECT_EQ(g.ColAlignment(kColUnit), forms::CellAlign::kCenterCenter);
  EXPECT_EQ(w().grdSuma.Cols(), 2);
  EXPECT_EQ(w().grdSuma.TextMatrix(0, kSumConfirmed), "Общее количество подтверждённых");
  EXPECT_EQ(w().grdSuma.ColWidth(kSumLines), 1800);
}

// Table-driven start-up: each case resets the party files and the portal's answers, starts the
// control, then checks the messages, enablement and request count, and for an enabled control the
// line count, chosen type and line colours.
TEST_F(StartUpTest, TheRoadByModeAndAnswers) {
  struct Case {
    const char* name;
    bool off_line;
    bool partner_file;
    std::string partners_answer;
    std::string order;  // "" : nothing waits
    std::vector<std::string> texts;
    bool enabled;
    size_t requests;
    int lines;
    int type;
    forms::Color colour;  // of the lines
  };
  // Both lines carry a unit, so both pass: they are coloured kSettledLine and the type stays
  // kTypeAccepted.
  const std::string all_pass = UnitLine("1", "5") + UnitLine("2", "2.5");
  // The second line is a plain OrderLine with no unit; one failing line is enough to switch the
  // type to kTypeChange and leave every line white.
  const std::string one_without_unit = UnitLine("1", "5") + OrderLine("2", "4607000001002", "2");
  // The request counts trace the road. Off line sends none. On line, a good partner answer is
  // followed by the order request, making 2, even without a partner file. A partner answer lacking
  // its node stops after the first request, so 1, with the format message and a disabled control.
  const Case cases[] = {
      {"off line", true, true, "", "", {}, true, 0, 0, kTypeAccepted, forms::kWhite},
      {"on line without a partner file",
       false,
       false,
       PartnerAnswer(kPartnerIln, "АО"),
       "",
       {},
       true,
       2,
       0,
       kTypeAccepted,
       forms::kWhite},
      {"a partner answer without its node",
       false,
       true,
       "<partner-info-response/>",
       "",
       {"Неправильный формат XML партнёр инфо."},
       false,
       1,
       0,
       kTypeAccepted,
       forms::kWhite},
      {"every line passes",
       false,
       true,
       PartnerAnswer(kPartnerIln, "АО"),
       support::Order(all_pass),
       {},
       true,
       2,
       2,
       kTypeAccepted,
       kSettledLine},
      {"one line without its unit",
       false,
       true,
       PartnerAnswer(kPartnerIln, "АО"),
       support::Order(one_without_unit),
       {},
       true,
       2,
       2,
       kTypeChange,
       forms::kWhite},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The user file is rewritten and the partner file removed on every pass, then written only
    // when the case asks, so no case sees the previous case's files.
    WriteFile("userinfo.xml", PartnerAnswer(kOwnIln, "ООО «Продавец»"));
    std::filesystem::remove(Path(PartnerFileName()));
    if (k.partner_file) WriteFile(PartnerFileName(), PartnerAnswer(kPartnerIln, "АО"));
    // The answers must be in place before Start, which is where the requests are made.
    portal_.Answer(kPartnersPage, k.partners_answer);
    // When no order waits, the order page answers with an empty receive-document-response.
    portal_.Answer(kOrderDataPage,
                   k.order.empty() ? "<receive-document-response/>" : WaitingOrder(k.order));
    // Requests and messages are cleared so that counts and texts belong to this case alone.
    portal_.ClearRequests();
    page_.ClearMessages();
    Bag("OnLine", k.off_line ? "Off" : "On");
    PotwierdzenieZam& c = Start();
    EXPECT_EQ(page_.MessageTexts(), k.texts);
    EXPECT_EQ(c.Surface().Enabled(), k.enabled);
    EXPECT_EQ(portal_.RequestCount(), k.requests);
    // The send button is visible only on line, whatever the answers.
    EXPECT_EQ(w().btnPrzeslij.Visible(), !k.off_line);
    // A disabled control is not examined further; its lines and type carry no expectation.
    if (!k.enabled) continue;
    EXPECT_EQ(c.LineCount, k.lines);
    EXPECT_EQ(w().cboxTyp.ListIndex(), k.type);
    for (int r = 1; r <= k.lines; ++r) {
      EXPECT_EQ(CellColor(r, kColEan), k.colour) << r;
      EXPECT_EQ(CellColor(r, kColDeliveryTime), k.colour) << r;
    }
    // The parties the answer names are known in either mode.
    EXPECT_EQ(c.DocBuyerILN, kPartnerIln);
    EXPECT_EQ(c.DocSellerILN, kOwnIln);
    EXPECT_EQ(w().lblILNSprzedWart.Caption(), "ООО «Продавец»");
    EXPECT_EQ(w().lblILNKupWart.Caption(), "АО");
  }
}

// With both party files present, start sends exactly two requests in this order. The partner query
// names the partner ILN; the order request asks for deletion after reading. Each carries the
// fixture's cookie once.
TEST_F(StartUpTest, OnLineAsksThePartnerThenTheOrderWithTheCookie) {
  WriteParties();
  PotwierdzenieZam& c = Start();
  EXPECT_THAT(page_.Messages(), IsEmpty());
  const std::vector<support::RecordedRequest> sent = portal_.Requests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].target, "/app/Partners.aspx?format=xml");
  EXPECT_EQ(sent[0].body,
            "<partners-request><partner-iln>4607000000001</partner-iln><info-name>INFO"
            "</info-name></partners-request>");
  EXPECT_EQ(sent[1].target, kOrderDataPage);
  EXPECT_EQ(sent[1].body, "<order-request><deleteafter>true</deleteafter></order-request>");
  for (const support::RecordedRequest& r : sent) {
    EXPECT_THAT(r.HeaderValues("Cookie"), ElementsAre(kCookie)) << r.target;
  }
  EXPECT_EQ(c.UploadUrl, portal_.Url(kUploadPage));
  EXPECT_EQ(c.DocBuyerName, "АО «Покупатель»");
  EXPECT_EQ(c.DocSellerName, "ООО «Продавец»");
  EXPECT_EQ(w().lblOnLineStatus.Caption(), "On-Line");
  EXPECT_EQ(w().txtDataPotw.Value(), forms::DateTime::Date(2024, 3, 15));
}

// A different two-line order is made to wait after the first start; Show must send nothing and
// keep the single line, so the order is fetched only at start.
TEST_F(StartUpTest, ShowingTheControlAgainTakesNoSecondOrder) {
  PotwierdzenieZam& c = StartWithOrder(support::Order(UnitLine("1", "5")));
  ASSERT_EQ(c.LineCount, 1);
  portal_.Answer(kOrderDataPage,
                 WaitingOrder(support::Order(UnitLine("1", "1") + UnitLine("2", "2"))));
  portal_.ClearRequests();
  c.Show();
  EXPECT_EQ(portal_.RequestCount(), 0u);
  EXPECT_EQ(c.LineCount, 1);
}

// A waiting order in the old code page without a declaration is taken in as the invoice takes
// it, in the Cyrillic code page whatever the user's locale; one cut off on its way says so,
// naming the order, and leaves the form empty.
TEST_F(StartUpTest, AWaitingOrderInACodePageIsTakenAndACutOneIsTold) {
  // The order number and a Cyrillic description make it visible whether the text survived the code
  // page.
  const std::string waiting = WaitingOrder(OrderWith(
      "<OrderNumber>З-77</OrderNumber>",
      UnitLine("1", "5", "<ItemDescription>Чай зелёный</ItemDescription>") + UnitLine("2", "2")));
  WriteParties();
  // The empty language and three locales must all give the same two lines, so decoding does not
  // follow the user's locale.
  for (const char* language : {"", "en", "pl", "ru"}) {
    SCOPED_TRACE(language);
    const support::ScopedLanguage user_language(language);
    // The waiting order is handed over re-encoded into windows-1251.
    portal_.Answer(kOrderDataPage, text::FromUtf8(waiting, "windows-1251"));
    PotwierdzenieZam& c = Start();
    EXPECT_THAT(page_.MessageTexts(), IsEmpty());
    EXPECT_EQ(c.LineCount, 2);
    EXPECT_EQ(w().lblNrZamWart.Caption(), "З-77");
    EXPECT_EQ(Cell(1, kColName), "Чай зелёный");
  }
  // The cut case runs under the Russian language, the one whose message text is checked.
  const support::ScopedLanguage russian("ru");

  page_.ClearMessages();
  // Cutting just before the first description keeps the order number readable, so the message can
  // still name З-77 while the lines are lost.
  portal_.Answer(kOrderDataPage,
                 text::FromUtf8(waiting.substr(0, waiting.find("Чай")), "windows-1251"));
  PotwierdzenieZam& cut = Start();
  EXPECT_THAT(page_.MessageTexts(),
              ElementsAre("Не удалось прочитать заказ № З-77, полученный с портала. Запросите "
                          "его повторно."));
  EXPECT_EQ(cut.LineCount, 0);
  // Unlike the refusals below, a cut order leaves the control enabled, only with no lines.
  EXPECT_TRUE(cut.Surface().Enabled());
}

TEST_F(StartUpTest, ThePriceColumnShowsForItsPartnerOnly) {
  OpenAs(kSolmarIln);
  WriteParties();
  Start();
  EXPECT_EQ(w().grdPozycje.ColWidth(kColPrice), 2000);
}

// Off line, each refusal gives exactly one critical box and a disabled control. Without a user
// file the user message comes first, even though the partner file is missing as well. With a user
// file but no partner file, the partner message comes instead.
TEST_F(StartUpTest, TheRefusalsThatDisableTheControl) {
  struct Case {
    const char* name;
    bool user_file;
    std::string text;
  };
  const Case cases[] = {
      {"no user file", false, "Нет или неправильный формат файла XML о пользователе."},
      {"no partner file off line", true, "Нет или неправильный формат файла XML о партнёре."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    if (k.user_file) WriteFile("userinfo.xml", PartnerAnswer(kOwnIln, "ООО"));
    page_.ClearMessages();
    PotwierdzenieZam& c = StartOffLine();
    EXPECT_THAT(page_.MessageTexts(), ElementsAre(k.text));
    EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);
    EXPECT_FALSE(c.Surface().Enabled());
  }
}

// A portal on an unused local port cannot be reached. The failed request gives one box, and the
// empty result is then refused as partner info, giving exactly two messages and a disabled
// control.
TEST_F(StartUpTest, AnUnreachablePortalGivesOneBoxThenThePartnerRefusal) {
  WriteParties();
  page_.SetPageUrl("http://127.0.0.1:" + std::to_string(support::UnusedLocalPort()) +
                   "/app/Potwierdzenie/Potw.aspx");
  PotwierdzenieZam& c = Start();
  ASSERT_EQ(page_.Messages().size(), 2u);
  EXPECT_EQ(page_.Messages()[0].title, "Bі№d w SendXMLDOMRequest()!");
  EXPECT_EQ(page_.Messages()[1].text, "Неправильный формат XML партнёр инфо.");
  EXPECT_FALSE(c.Surface().Enabled());
}

}  // namespace
}  // namespace kvad::orderresponse
