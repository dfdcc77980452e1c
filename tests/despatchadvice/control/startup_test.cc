// The start-up road against the fake portal: the requests in their order, the catalogue and the
// locations held in memory, the waiting order, the shading of incomplete lines; and the
// refusals that leave a disabled control.

#include <gmock/gmock.h>

#include "tests/despatchadvice/control/despatch_fixture.h"

namespace kvad::despatch {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class StartUpTest : public DespatchTest {
 protected:
  // The targets are returned in the order the fake portal recorded them, so ElementsAre also
  // checks the order of the requests.
  std::vector<std::string> Targets() const {
    std::vector<std::string> targets;
    for (const support::RecordedRequest& r : portal_.Requests()) targets.push_back(r.target);
    return targets;
  }
};

TEST_F(StartUpTest, OnLineAsksFourPagesInOrderWithOneCookieEach) {
  WriteParties();
  AwizoWysylki& a = Start();
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_TRUE(a.Surface().Enabled());
  // The order is partners, catalogue, delivery locations, then waiting order. The double slash in
  // the catalogue page is matched as it stands.
  EXPECT_THAT(Targets(), ElementsAre("/app/Partners.aspx?format=xml", "/app//GetDocument.aspx",
                                     "/app/Dictionary.aspx", "/app/Partner1/OrderData.aspx"));
  const std::vector<support::RecordedRequest> sent = portal_.Requests();
  // Each of the first three bodies names the partner by kPartnerIln, and date-from is sent empty
  // in the catalogue and dictionary requests.
  EXPECT_EQ(sent[0].body,
            "<partners-request><partner-iln>4607000000001</partner-iln><info-name>INFO"
            "</info-name></partners-request>");
  EXPECT_EQ(sent[1].body,
            "<document-request><partner-iln>4607000000001</partner-iln><type>PRODUCTCATALOG"
            "</type><version>KVADV3R1</version><date-from></date-from><direction>OUT</direction>"
            "</document-request>");
  EXPECT_EQ(sent[2].body,
            "<dictionary-request><partner-iln>4607000000001</partner-iln><type>PARTYINFORMATION"
            "</type><version>KVADV0R0</version><date-from></date-from></dictionary-request>");
  // The order request carries no partner, only the deleteafter flag.
  EXPECT_EQ(sent[3].body, "<order-request><deleteafter>true</deleteafter></order-request>");
  for (const support::RecordedRequest& r : sent) {
    // There must be exactly one Cookie header per request, with the same cookie for all four.
    EXPECT_THAT(r.HeaderValues("Cookie"), ElementsAre(kCookie)) << r.target;
  }
  // The upload page sits under the same partner path as the order page.
  EXPECT_EQ(a.UploadUrl, portal_.Url("/app/Partner1/Upload.aspx"));
  EXPECT_EQ(a.OwnILN, kOwnIln);
  EXPECT_EQ(w().lblILNKupWart.Caption(), kPartnerIln);
  EXPECT_EQ(w().lblNameKupWart.Caption(), "АО «Покупатель»");
  EXPECT_EQ(w().lblNameSprzedWart.Caption(), "ООО «Продавец»");
  EXPECT_EQ(w().lblVersion.Caption(), "KVADDesAdv 1.0.0.0");
  EXPECT_EQ(w().lblOnLineStatus.Caption(), "On-Line");
  // After start-up the VAT rate list is hidden and the country list holds ten entries.
  EXPECT_FALSE(w().comboStawkaVAT.Visible());
  EXPECT_EQ(w().comboCountry.ListCount(), 10);
  EXPECT_EQ(w().cboxPackageDescription.Text(), "Упаковка");
  // The final start-up steps set the goods identity to 0 and the package description to its
  // default. The advice time and order date stay empty.
  EXPECT_EQ(w().txtGoodsIdentity.Text(), "0");
  EXPECT_TRUE(w().txtDespatchAdviceTime.IsNull());
  EXPECT_TRUE(w().dpDataZam.IsNull());
  // The partner's answer replaced the partner file; nothing else was written.
  EXPECT_EQ(ReadFile(Path(PartnerFileName())),
            PartnerAnswer(kPartnerIln, "АО «Покупатель»") + "\n");
  // Only the user and partner files are in the folder; the catalogue and the locations live in
  // memory only.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 2);
}

TEST_F(StartUpTest, TheCatalogueAndTheLocationsStayInMemoryByTheirStatus) {
  struct Case {
    const char* name;
    std::string catalogue_answer;
    std::string locations_answer;
    bool catalogue;
    bool locations;
  };
  const std::string catalogue = Catalogue({{"4607000001001", ""}});
  // Only a CHANGED status loads a part. ERROR, a missing status, UNCHANGED and an answer that is
  // not XML leave the part unloaded, and none of them shows a box.
  const Case cases[] = {
      {"both changed", CatalogueAnswer("CHANGED", catalogue), LocationsAnswer("CHANGED"), true,
       true},
      {"refused", CatalogueAnswer("ERROR", catalogue), LocationsAnswer("ERROR"), false, false},
      {"no status", "<document-response/>", LocationsAnswer("UNCHANGED"), false, false},
      {"no answer", "<html>500</html>", "<html/>", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each round restarts on the same folder. Rewriting the parties and clearing the boxes keeps
    // rounds apart, and the two-file count shows no round leaves a file behind.
    WriteParties();
    portal_.Answer(kGetDocumentPage, c.catalogue_answer);
    portal_.Answer(kDictionaryPage, c.locations_answer);
    page_.ClearMessages();
    AwizoWysylki& a = Start();
    EXPECT_THAT(page_.Messages(), IsEmpty());
    EXPECT_EQ(a.CatalogueLoaded, c.catalogue);
    EXPECT_EQ(a.xml_loc_loaded, c.locations);
    if (c.catalogue) {
      EXPECT_EQ(a.CatalogueDoc.RootName(), "Document-ProductCatalogue");
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 2);
  }
}

// The catalogue taken as the answer brings it, parsed once, completes an order and fills the line
// dialog's lists exactly as the same catalogue read on its own from its text.
TEST_F(StartUpTest, TheAnsweredCatalogueGivesTheIntakeOfTheCatalogueReadAlone) {
  // There are three products: one with most fields and an entity and guillemets in its name, one
  // whose CDATA name holds angle brackets, and one with nothing but its EAN.
  const std::string catalogue = Catalogue({
      {"4607000001001",
       "<UnitOfMeasure>KGM</UnitOfMeasure><ItemDescription>Чай &amp; «кофе»</ItemDescription>"
       "<UnitNetPrice>1.5</UnitNetPrice><BuyerItemCode>K-1</BuyerItemCode><TaxRate>18</TaxRate>"
       "<TaxCategoryCode>S</TaxCategoryCode><PackDetails><Weight>0.25</Weight></PackDetails>"
       "<ProductLifespan><Period>2</Period><PeriodFormat>803</PeriodFormat></ProductLifespan>"},
      {"4607000001002",
       "<ItemDescription><![CDATA[Трос <2 мм>]]></ItemDescription>"
       "<SupplierItemCode>S-2</SupplierItemCode>"},
      {"4607000001003", ""},
  });
  const std::string order = Order(OrderLine("1", "4607000001002", "3") +
                                  OrderLine("2", "4607000001001", "2", "<TaxRate>10</TaxRate>") +
                                  OrderLine("3", "4607000009999", "1"));
  struct Taken {
    std::vector<std::string> cells;
    std::vector<std::vector<std::string>> lists;
  };
  // This takes every cell from row 1 down and the entries of the line dialog's four lists, the two
  // places the catalogue feeds.
  const auto taken = [this] {
    Taken t;
    const forms::Grid& g = w().grdPozycje;
    for (int r = 1; r < g.Rows(); ++r) {
      for (int col = 0; col < g.Cols(); ++col) t.cells.push_back(g.TextMatrix(r, col));
    }
    DlgDodaj& d = c().LineDialog();
    for (const forms::ComboBox* list :
         {&d.cboxEANProd, &d.cboxNazwaProd, &d.cboxKodAPP, &d.cboxKodSprzed}) {
      t.lists.emplace_back();
      for (int i = 0; i < list->ListCount(); ++i) t.lists.back().push_back(list->List(i));
    }
    return t;
  };
  // The reference is a plain start, then the catalogue loaded from its text and marked loaded by
  // hand, then the order taken in directly.
  WriteParties();
  Start();
  ASSERT_TRUE(c().CatalogueDoc.LoadXml(catalogue));
  c().CatalogueLoaded = true;
  xml::Document alone;
  ASSERT_TRUE(alone.LoadXml(order));
  c().Wczytaj_Zamowienie(alone);
  const Taken expected = taken();
  ASSERT_EQ(Cell(1, kColName), "Трос <2 мм>");
  ASSERT_EQ(Cell(2, kColName), "Чай & «кофе»");

  // A bare answer, and a dressed one with a declaration, a comment, indentation, a send date and a
  // second, empty catalogue after the real one. Both must match the reference, so the first
  // catalogue is the one taken in.
  const struct {
    const char* name;
    std::string answer;
  } cases[] = {
      {"bare answer", CatalogueAnswer("CHANGED", catalogue)},
      {"declared, indented, fields around the catalogue",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- portal -->\n<document-response>\n"
       "  <status>CHANGED</status>\n  <send-date>2024-03-01</send-date>\n  <document-content>\n"
       "    " +
           catalogue +
           "\n    <Document-ProductCatalogue/>\n  </document-content>\n"
           "</document-response>"},
  };
  // The loop variable hides c(), so the control is reached through the reference that Start
  // returns.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    portal_.Answer(kGetDocumentPage, c.answer);
    // The waiting order makes Start take the order in itself, after the catalogue.
    portal_.Answer(kOrderDataPage, WaitingOrder(order));
    page_.ClearMessages();
    AwizoWysylki& a = Start();
    EXPECT_THAT(page_.Messages(), IsEmpty());
    EXPECT_TRUE(a.CatalogueLoaded);
    EXPECT_EQ(a.CatalogueDoc.RootName(), "Document-ProductCatalogue");
    const Taken answered = taken();
    EXPECT_EQ(answered.cells, expected.cells);
    EXPECT_EQ(answered.lists, expected.lists);
  }
}

TEST_F(StartUpTest, AChangedCatalogueWithoutContentEndsTheRoadInItsBox) {
  WriteParties();
  // The catalogue page says CHANGED but brings no content.
  portal_.Answer(kGetDocumentPage, CatalogueAnswer("CHANGED", ""));
  AwizoWysylki& a = Start();
  ASSERT_EQ(page_.Messages().size(), 1u);
  // The failure ends the start-up in one box named after the start-up routine, yet the control
  // stays enabled.
  EXPECT_EQ(page_.Messages()[0].title, "Произошла ошибка в UserControl_Show()");
  EXPECT_TRUE(a.Surface().Enabled());
  EXPECT_EQ(portal_.RequestCount(), 2u) << "no locations, no order";
  EXPECT_EQ(w().txtGoodsIdentity.Text(), "") << "the final steps are skipped";
}

TEST_F(StartUpTest, AWaitingOrderIsTakenInAndItsIncompleteLinesShaded) {
  WriteParties();
  portal_.Answer(kDictionaryPage, LocationsAnswer("CHANGED"));
  portal_.Answer(kOrderDataPage, WaitingOrder(Order(OrderLine("1", "4607000001001", "5") +
                                                    OrderLine("2", "ABC", "2") +
                                                    OrderLine("3", "4607000001003", "1.5"))));
  AwizoWysylki& a = Start();
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_EQ(a.LineCount, 3);
  EXPECT_EQ(a.CompleteLineCount, 2);
  const forms::Grid& g = w().grdPozycje;
  // In the incomplete row, columns 1 to 21 are shaded, while column 0 and any beyond stay white;
  // row 1 is not shaded at all. A cell without a colour of its own counts as white.
  for (int c = 0; c < kLineCols; ++c) {
    const forms::Color expected = c >= 1 && c <= 21 ? kIncompleteLine : forms::kWhite;
    EXPECT_EQ(g.FormatAt(2, c).back_color.value_or(forms::kWhite), expected) << c;
    EXPECT_EQ(g.FormatAt(1, c).back_color.value_or(forms::kWhite), forms::kWhite) << c;
  }
  // The grid's cursor ends on the first line's first data column.
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.Col(), 1);
  EXPECT_EQ(w().txtNrZam.Text(), "З-77");
  // The order's delivery point is found in the locations the dictionary answer brought.
  EXPECT_EQ(w().lblNazwaMiejscaDostawy.Caption(), "Склад 2");
  EXPECT_EQ(w().lblAdresMiejscaDostawy.Caption(), "ул. Складская, 2");
  // The header's reset runs after the intake.
  EXPECT_EQ(w().txtGoodsIdentity.Text(), "0");
  EXPECT_EQ(w().cboxPackageDescription.Text(), "Упаковка");
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumLines), "3");
  // The despatched sum is 5 + 2 + 1.5 = 8,500, shown with three decimals and a decimal comma.
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumDespatched), "8,500");
  EXPECT_EQ(page_.WaitCursorDepth(), 0);
}

TEST_F(StartUpTest, RefusalsShowTheirBoxAndLeaveADisabledControl) {
  struct Case {
    const char* name;
    bool folder_setting;
    bool user_file;
    bool partner_file;
    bool off_line;
    std::string partners_answer;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"no folder", false, true, true, false, "", {"Нет определённого пути доступа к запасам."}},
      {"no user file",
       true,
       false,
       true,
       false,
       "",
       {"Нет или неправильный формат файла XML о пользователе."}},
      {"off line without partner file",
       true,
       true,
       false,
       true,
       "",
       {"Нет или неправильный формат файла XML о партнёре."}},
      {"partners answer without info",
       true,
       true,
       true,
       false,
       "<partner-info-response><info-name>INFO</info-name></partner-info-response>",
       {"Неправильный формат XML партнёр инфо."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each round starts from an empty folder, so files from an earlier round cannot satisfy this
    // one.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    // An empty path setting makes the no-folder case.
    settings::Set("KVAD", "KvadActiveX", "OffLinePath", c.folder_setting ? folder_.string() : "");
    if (c.user_file) WriteFile("userinfo.xml", PartnerAnswer(kOwnIln, "ООО «Продавец»"));
    if (c.partner_file) WriteFile(PartnerFileName(), PartnerAnswer(kPartnerIln, "Старое имя"));
    // The off-line case is refused without a partner file; the unreadable-cookie test shows the
    // on-line road starts without one.
    Bag("OnLine", c.off_line ? "Off" : "On");
    // Only a case with an answer of its own replaces the fixture's partners answer.
    if (!c.partners_answer.empty()) portal_.Answer(kPartnersPage, c.partners_answer);
    page_.ClearMessages();
    AwizoWysylki& a = Start();
    EXPECT_EQ(page_.MessageTexts(), c.texts);
    EXPECT_FALSE(a.Surface().Enabled());
    // Only the partners-answer case both has a partner file and gets an answer.
    if (c.partner_file && !c.partners_answer.empty()) {
      EXPECT_EQ(ReadFile(Path(PartnerFileName())), PartnerAnswer(kPartnerIln, "Старое имя"))
          << "a bad answer never replaces the partner file";
    }
  }
}

TEST_F(StartUpTest, AnUnreachablePortalGivesOneBoxThenThePartnerRefusal) {
  WriteParties();
  // The page now points at a local port that nothing listens on, so the portal cannot be reached.
  page_.SetPageUrl("http://127.0.0.1:" + std::to_string(support::UnusedLocalPort()) +
                   "/app/Despatch/Awizo.aspx");
  AwizoWysylki& a = Start();
  ASSERT_EQ(page_.Messages().size(), 2u);
  // The first box comes from the failed request, and its title is compared as it stands. The
  // second is the partner refusal that follows it.
  EXPECT_EQ(page_.Messages()[0].title, "Bі№d w SendXMLDOMRequest()!");
  EXPECT_EQ(page_.Messages()[1].text, "Неправильный формат XML партнёр инфо.");
  EXPECT_FALSE(a.Surface().Enabled());
  // The road stopped at the partners, so no catalogue is loaded and no lines are taken in.
  EXPECT_FALSE(a.CatalogueLoaded);
  EXPECT_EQ(a.LineCount, 0);
}

TEST_F(StartUpTest, OnLineWithoutPartnerFileAndAnUnreadableCookieShowsThePartnerIlnOnly) {
  WriteFile("userinfo.xml", PartnerAnswer(kOwnIln, "ООО «Продавец»"));
  page_.SetCookieUnreadable(true);
  AwizoWysylki& a = Start();
  EXPECT_THAT(page_.Messages(), IsEmpty());
  // With the cookie unreadable not a single request is made, yet the start-up succeeds without a
  // box.
  EXPECT_EQ(portal_.RequestCount(), 0u);
  EXPECT_TRUE(a.Surface().Enabled());
  EXPECT_EQ(w().lblILNKupWart.Caption(), kPartnerIln);
  // The buyer's ILN is shown but no name, since neither a partner answer nor a partner file
  // supplied one.
  EXPECT_EQ(w().lblNameKupWart.Caption(), "");
}

// The portal's answers in its old code page without a declaration (the partner, the catalogue,
// the delivery locations, the waiting order) start the despatch advice as their UTF-8 twins do,
// whatever the user's language: the picked-up line has its name, price and unit, and the order's
// delivery point its place.
TEST_F(StartUpTest, AnswersInTheOldCodePageStartTheAdviceAsTheirUtf8Twins) {
  const std::string catalogue =
      Catalogue({{"4607000001001",
                  "<UnitOfMeasure>KGM</UnitOfMeasure><ItemDescription>Чай зелёный</ItemDescription>"
                  "<UnitNetPrice>120.50</UnitNetPrice><TaxRate>18</TaxRate>"}});
  // The boxes shown, the delivery place, then every cell of the picked-up line.
  const auto start = [&](const std::optional<std::string>& code_page) {
    // A fresh folder per run means the second run cannot use a partner file the first one left.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    WriteParties();
    // The code page applies only to the answers of this start and is reset straight after Start.
    portal_.AnswerInCodePage(code_page);
    portal_.Answer(kPartnersPage, PartnerAnswer(kPartnerIln, "АО «Покупатель»"));
    portal_.Answer(kGetDocumentPage, CatalogueAnswer("CHANGED", catalogue));
    portal_.Answer(kDictionaryPage, LocationsAnswer("CHANGED"));
    portal_.Answer(kOrderDataPage, WaitingOrder(Order(OrderLine("1", "4607000001001", "2"))));
    page_.ClearMessages();
    AwizoWysylki& a = Start();
    portal_.AnswerInCodePage(std::nullopt);
    std::vector<std::string> outcome = page_.MessageTexts();
    outcome.push_back(w().lblNazwaMiejscaDostawy.Caption());
    const forms::Grid& g = w().grdPozycje;
    // Without a picked-up line no cell is added, so the two runs' outcomes differ in length and
    // the comparison fails plainly.
    for (int col = 0; col < g.Cols() && a.LineCount > 0; ++col) {
      outcome.push_back(g.TextMatrix(1, col));
    }
    return outcome;
  };
  for (const char* language : {"", "ru", "pl"}) {
    SCOPED_TRACE(std::string("language '") + language + "'");
    const support::ScopedLanguage user_language(language);
    const std::vector<std::string> utf8 = start(std::nullopt);
    // The UTF-8 run itself must show the place, the name, the price with a decimal comma and the
    // unit; otherwise the equality below would prove nothing.
    EXPECT_THAT(utf8, ::testing::Contains("Склад 2"));
    EXPECT_THAT(utf8, ::testing::Contains("Чай зелёный"));
    EXPECT_THAT(utf8, ::testing::Contains("120,50"));
    EXPECT_THAT(utf8, ::testing::Contains("KGM"));
    // The old code page must give the same boxes, place and cells, element for element.
    EXPECT_EQ(start("windows-1251"), utf8);
  }
}

}  // namespace
}  // namespace kvad::despatch
