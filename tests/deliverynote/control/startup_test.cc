// The start-up road against the fake portal: the pages asked, the kept product dictionary and
// its refresh, the waiting order or order response, and the TORVANE partner's mode.

#include <gmock/gmock.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "tests/deliverynote/control/note_fixture.h"
#include "tests/support/document_value_forms.h"

namespace kvad::deliverynote {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds the exact body expected for one dictionary request. The partner ILN, type and version are
// fixed, so cases differ only in the start date and the direction, and an empty date_from gives an
// empty date-from element.
std::string DictionaryRequest(const std::string& date_from, const std::string& direction) {
  return "<dictionary-request><partner-iln>4607000000001</partner-iln><type>PRODUCTCATALOG"
         "</type><version>KVADV3R1</version><date-from>" +
         date_from + "</date-from><direction>" + direction + "</direction></dictionary-request>";
}

// A kept dictionary answer with that date element and one product.
std::string KeptDictionary(const std::string& date_element) {
  // Wraps a one-product catalogue in a CHANGED dictionary answer, the form the tests write as a
  // kept file. The date element passed in is what the start-up later reads to choose the date and
  // direction it asks with.
  return support::DictionaryAnswer("CHANGED", date_element,
                                   Catalogue({"<EAN>4600000000017</EAN><ItemDescription>Чай"
                                              "</ItemDescription>"}));
}

// Adds only a filter over the fake portal's recorded requests to the note fixture. Each test
// writes the party files, may queue portal answers, then calls Start or StartOffLine and inspects
// messages, header fields, grid cells and the control.
class StartUpTest : public NoteTest {
 protected:
  // Collects the bodies sent to the dictionary page in the order they were sent, so a case can
  // compare its whole sequence of retries against one expected list.
  std::vector<std::string> DictionaryBodies() const {
    std::vector<std::string> bodies;
    for (const support::RecordedRequest& r : portal_.Requests()) {
      if (r.Path() == kDictionaryPage) bodies.push_back(r.body);
    }
    return bodies;
  }
};

// With the party files written and no dictionary or order answer queued, the on-line start makes
// exactly three requests and fills both firms into the header from the partner data.
TEST_F(StartUpTest, OnLineAsksThePartnerTheDictionaryAndTheWaitingOrder) {
  WriteParties();
  KVADFakturaRU& n = Start();
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_TRUE(n.Surface().Enabled());
  // ElementsAre fixes the order as well as the count: partner page first, then the dictionary,
  // then the waiting order.
  EXPECT_THAT(Targets(), ElementsAre(kPartnersPage, kDictionaryPage, kOrderDataPage));
  for (const support::RecordedRequest& r : portal_.Requests()) {
    EXPECT_THAT(r.HeaderValues("Cookie"), ElementsAre(kCookie)) << r.target;
  }
  EXPECT_EQ(n.OwnILN, kOwnIln);
  EXPECT_EQ(n.OwnNIP, "7702000002");
  EXPECT_EQ(n.PartnerNIP, "7701000001");
  // The upload address is built on the fake portal's base, so it is compared through portal_.Url
  // rather than as a fixed string.
  EXPECT_EQ(n.UploadUrl, portal_.Url("/app/Partner1/Upload.aspx"));
  // The header names both firms.
  EXPECT_EQ(w().lblILNKupWart.Caption(), kPartnerIln);
  EXPECT_EQ(w().lblNIPKupWart.Caption(), "7701000001");
  EXPECT_EQ(w().lblILNSprzedWart.Caption(), kOwnIln);
  EXPECT_EQ(w().lblNIPSprzedWart.Caption(), "7702000002");
  EXPECT_EQ(w().txtILNPayer.Caption(), kPartnerIln);
  EXPECT_EQ(w().txtILNInvoicee.Caption(), kOwnIln);
  EXPECT_TRUE(w().txtTaxInvoiceDate.IsNull());
  EXPECT_TRUE(w().txtDataZamow.Enabled());
  EXPECT_FALSE(w().txtDeliveryDate.Visible());
  EXPECT_EQ(w().lblVersion.Caption(), shell::VersionCaption());
  // The rate combo holds four entries and the one at index 1 is 18,00, written with a comma as the
  // decimal mark; amounts default to three decimals.
  EXPECT_EQ(w().comboStawkaVAT.ListCount(), 4);
  EXPECT_EQ(w().comboStawkaVAT.List(1), "18,00");
  EXPECT_EQ(n.AmountDecimals, 3);
  // No order document was answered, so OrderFlag stays false. In AnOrderResponseIsNotTakenIn an
  // order response alone sets it, even though no line is taken in.
  EXPECT_FALSE(n.DialogMembers().OrderFlag);
}

// Off-line the partner data comes only from files. userinfo.xml alone leaves the partner file
// missing, which gives one message, disables the control and sends no request at all.
TEST_F(StartUpTest, OffLineWithoutThePartnerFileDisablesTheControl) {
  WriteFile("userinfo.xml", PartnerAnswer(kOwnIln, "7702000002"));
  KVADFakturaRU& n = StartOffLine();
  EXPECT_THAT(page_.MessageTexts(),
              ElementsAre("Отсутствует или некорректный XML формат файла о партнере."));
  EXPECT_FALSE(n.Surface().Enabled());
  EXPECT_EQ(portal_.RequestCount(), 0u);
}

// The dictionary requests by what the folder keeps and what the portal answers.
struct DictionaryCase {
  const char* name;
  const char* kept_v3;  // the file's date element; nullptr: no file
  // Same as kept_v3 for the older-version file. When both are kept, OwnFileBeforeTheOlderOne shows
  // that the V3 file's date is the one asked with.
  const char* kept_v2;
  std::vector<const char*> answers;  // the portal's statuses in turn ("" : no status)
  // The exact dictionary bodies expected, in order. In every case below, the number of answers
  // queued matches the number of requests listed.
  std::vector<std::string> requests;
};

class DictionaryRefreshTest : public StartUpTest,
                              public ::testing::WithParamInterface<DictionaryCase> {};

TEST_P(DictionaryRefreshTest, AsksByTheKeptDateAndDirection) {
  const DictionaryCase& c = GetParam();
  WriteParties();
  // Files must be written before Start, because the start-up reads them. A null pointer leaves
  // that version's file absent.
  if (c.kept_v3) WriteFile(DictionaryFileName("KVADV3R1"), KeptDictionary(c.kept_v3));
  if (c.kept_v2) WriteFile(DictionaryFileName("KVADV2R1"), KeptDictionary(c.kept_v2));
  // Statuses are queued in turn for the dictionary page. An empty status queues a bare
  // dictionary-response with no status element at all, not one with an empty status.
  for (const char* status : c.answers) {
    portal_.Enqueue(kDictionaryPage, *status ? support::DictionaryAnswer(status, "", std::nullopt)
                                             : std::string("<dictionary-response/>"));
  }
  Start();
  EXPECT_EQ(DictionaryBodies(), c.requests);
  EXPECT_THAT(page_.Messages(), IsEmpty());
  // When no V3 file was kept, the unchanged, refused or status-less answers used here must not
  // create one.
  EXPECT_FALSE(FileExists(DictionaryFileName("KVADV3R1")) && !c.kept_v3);
}

// Shared date elements for the kept-file tests. The element's name, send or receive, is what picks
// OUT or IN in the cases above.
const std::string kSendDate = "<send-date>2024-02-01</send-date>";
const std::string kReceiveDate = "<receive-date>2024-02-02</receive-date>";

// Each case is named by its name field through the lambda, so names must stay unique and made only
// of letters, digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(
    Cases, DictionaryRefreshTest,
    ::testing::Values(DictionaryCase{"SendDateAsksOut",
                                     "<send-date>2024-02-01</send-date>",
                                     nullptr,
                                     {"UNCHANGED"},
                                     {DictionaryRequest("2024-02-01", "OUT")}},
                      DictionaryCase{"ReceiveDateAsksIn",
                                     "<receive-date>2024-02-02</receive-date>",
                                     nullptr,
                                     {"UNCHANGED"},
                                     {DictionaryRequest("2024-02-02", "IN")}},
                      // A send-date given empty is a send-date: the request goes outward.
                      DictionaryCase{"EmptySendDateBeforeTheReceiveDateAsksOut",
                                     "<send-date/><receive-date>2024-02-02</receive-date>",
                                     nullptr,
                                     {"UNCHANGED"},
                                     {DictionaryRequest("", "OUT")}},
                      DictionaryCase{"NoneRefusedAsksInTwiceThenOut",
                                     nullptr,
                                     nullptr,
                                     {"ERROR", "", "ERROR"},
                                     {DictionaryRequest("", "IN"), DictionaryRequest("", "IN"),
                                      DictionaryRequest("", "OUT")}},
                      DictionaryCase{"OlderFileRefusedAsksInOnceThenOut",
                                     nullptr,
                                     "<receive-date>2024-01-05</receive-date>",
                                     {"ERROR", "ERROR"},
                                     {DictionaryRequest("2024-01-05", "IN"),
                                      DictionaryRequest("2024-01-05", "OUT")}},
                      DictionaryCase{"OwnFileBeforeTheOlderOne",
                                     "<send-date>2024-02-01</send-date>",
                                     "<send-date>2023-01-01</send-date>",
                                     {"UNCHANGED"},
                                     {DictionaryRequest("2024-02-01", "OUT")}}),
    [](const ::testing::TestParamInfo<DictionaryCase>& info) { return info.param.name; });

// A CHANGED answer is announced once and written under the V3 name. The kept V2 file stays in
// place, and the new catalogue is loaded into ProductCatalogDoc at once.
TEST_F(StartUpTest, AChangedDictionaryIsKeptUnderTheOwnNameAndNoFileGoes) {
  WriteParties();
  WriteFile(DictionaryFileName("KVADV2R1"), KeptDictionary(kReceiveDate));
  const std::string changed =
      support::DictionaryAnswer("CHANGED", kSendDate, Catalogue({"<EAN>4600000000024</EAN>"}));
  portal_.Answer(kDictionaryPage, changed);
  KVADFakturaRU& n = Start();
  EXPECT_THAT(page_.MessageTexts(), ElementsAre("Актуализирован справочник товаров."));
  EXPECT_TRUE(FileExists(DictionaryFileName("KVADV2R1")));
  ASSERT_TRUE(FileExists(DictionaryFileName("KVADV3R1")));
  EXPECT_NE(ReadFile(Path(DictionaryFileName("KVADV3R1"))).find("4600000000024"),
            std::string::npos);
  EXPECT_TRUE(n.xml_prod_loaded);
  EXPECT_NE(n.ProductCatalogDoc.Xml().find("4600000000024"), std::string::npos);
}

// A V2 file holding a Document-ProductCatalog layout gives no usable catalogue off-line, so
// xml_prod_loaded stays false.
TEST_F(StartUpTest, TheInvoicesOlderLayoutIsNotUsed) {
  WriteParties();
  // The invoice keeps its product list under the same name, in another layout.
  WriteFile(
      DictionaryFileName("KVADV2R1"),
      support::DictionaryAnswer("CHANGED", kSendDate,
                                "<Document-ProductCatalog><items/></Document-ProductCatalog>"));
  KVADFakturaRU& n = StartOffLine();
  EXPECT_FALSE(n.xml_prod_loaded);
}

// The waiting order's number fills the order field and is announced in a single message, and
// OrderFlag is set.
TEST_F(StartUpTest, AWaitingOrderIsTakenInAnnouncedRecalculatedAndChecked) {
  WriteParties();
  portal_.Answer(kOrderDataPage,
                 support::WaitingOrder(support::Order(
                     support::OrderLine("1", "4600000000017", "2",
                                        "<OrderedUnitNetPrice>10.5</OrderedUnitNetPrice>"
                                        "<TaxRate>18</TaxRate>") +
                     support::OrderLine("2", "4600000000024", "1",
                                        "<OrderedUnitNetPrice>5</OrderedUnitNetPrice>"))));
  KVADFakturaRU& n = Start();
  EXPECT_THAT(page_.MessageTexts(), ElementsAre("Введены позиции заказа : З-77"));
  EXPECT_EQ(n.LineCount, 2);
  EXPECT_EQ(w().txtNrZamow.Text(), "З-77");
  EXPECT_TRUE(n.DialogMembers().OrderFlag);
  // The first line is complete once recalculated; the second has no rate.
  EXPECT_EQ(Cell(1, kColNetAmount), "21,000");
  EXPECT_EQ(Cell(1, kColTaxAmount), "3,780");
  EXPECT_EQ(n.CompleteLineCount, 1);
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumGrossAmount), "24,780");
  EXPECT_EQ(BackColor(1, 23), forms::kWhite);
  EXPECT_EQ(BackColor(2, 23), kIncompleteLine);
  // Only column 23 of the rateless line takes the incomplete shade; column 24 of the same line
  // does not.
  EXPECT_NE(BackColor(2, 24), kIncompleteLine);
}

// A waiting order's value left out ("-1" or blank, however laid out) is taken in as the order
// without its element: no order number (the save asks for it), no quantity, no unit or code.
TEST_F(StartUpTest, AWaitingOrdersValueLeftOutIsTheOrderWithoutIt) {
  WriteParties();
  const std::string order = support::Order(
      support::OrderLine("1", "4600000000017", "2",
                         "<BuyerItemCode>B-1</BuyerItemCode><UnitOfMeasure>PCE</UnitOfMeasure>"
                         "<OrderedUnitNetPrice>10.5</OrderedUnitNetPrice><TaxRate>18</TaxRate>"));
  // Each entry pairs an element's full text in the order with its element name, for
  // support::ExpectLeftOutReadsAsWithout to vary.
  const support::HeldElement cases[] = {
      {"<OrderNumber>З-77</OrderNumber>", "OrderNumber"},
      {"<OrderedQuantity>2</OrderedQuantity>", "OrderedQuantity"},
      {"<ILN>4607000000019</ILN>", "ILN"},  // the delivery point's
      {"<LineNumber>1</LineNumber>", "LineNumber"},
      {"<BuyerItemCode>B-1</BuyerItemCode>", "BuyerItemCode"},
      {"<UnitOfMeasure>PCE</UnitOfMeasure>", "UnitOfMeasure"},
      {"<OrderedUnitNetPrice>10.5</OrderedUnitNetPrice>", "OrderedUnitNetPrice"},
  };
  // Replaces the first occurrence of element with in_place and restarts the note on that order. It
  // then gathers the messages, the order number, the delivery point, every cell of grid row 1 and
  // the save's outcome into one list, so two variants compare equal only if all of these match.
  // The element must occur in the order text, or find returns npos and replace throws
  // std::out_of_range.
  auto taken = [&](const std::string& element, const std::string& in_place) {
    std::string changed = order;
    changed.replace(changed.find(element), element.size(), in_place);
    portal_.Answer(kOrderDataPage, support::WaitingOrder(changed));
    page_.ClearMessages();
    Start();
    std::vector<std::string> seen = page_.MessageTexts();
    seen.push_back(w().txtNrZamow.Text());
    seen.push_back(w().txtILNDeliveryPoint.Caption());
    for (int col = 0; col < w().grdPozycje.Cols(); ++col) seen.push_back(Cell(1, col));
    // The note number is set before each save, so every variant is saved with the same header
    // number.
    w().txtNrFakt.SetText("Н-1");
    for (const std::string& said : SaveOutcome()) seen.push_back(said);
    return seen;
  };
  support::ExpectLeftOutReadsAsWithout(cases, taken);
}

TEST_F(StartUpTest, EachLineKeepsItsOwnSupplierCode) {
  WriteParties();
  // The catalogue is kept as a V3 file before Start, so the EAN lookup uses it. The expectations
  // below need kCatalogueProducts to hold the second line's EAN with code S-3 and not to hold the
  // third line's EAN.
  WriteFile(DictionaryFileName("KVADV3R1"),
            support::DictionaryAnswer("CHANGED", "", Catalogue(kCatalogueProducts)));
  // The order's own code, the catalogue's code, and a product the catalogue does not hold; each
  // line complete, so that the recalculation writes it.
  const std::string priced = "<OrderedUnitNetPrice>5</OrderedUnitNetPrice><TaxRate>18</TaxRate>";
  portal_.Answer(kOrderDataPage,
                 support::WaitingOrder(support::Order(
                     support::OrderLine("1", "4600000000017", "1",
                                        priced + "<SupplierItemCode>S-9</SupplierItemCode>") +
                     support::OrderLine("2", "4600000000031", "1", priced) +
                     support::OrderLine("3", "4600000000093", "1", priced))));
  Start();
  // All three lines are complete, so no line is skipped by the recalculation that writes the
  // codes.
  EXPECT_EQ(c().CompleteLineCount, 3);
  EXPECT_EQ(Cell(1, kColSupplierCode), "S-9");
  EXPECT_EQ(Cell(2, kColSupplierCode), "S-3");
  EXPECT_EQ(Cell(3, kColSupplierCode), "");
}

TEST_F(StartUpTest, TheStartUpRecalculatesAsTheLaterRecalculationsDo) {
  Open(kSolmarIln);
  WriteParties();
  portal_.Answer(kOrderDataPage,
                 support::WaitingOrder(support::Order(support::OrderLine(
                     "1", "4600000000017", "1",
                     "<OrderedUnitNetPrice>95</OrderedUnitNetPrice><OrderedUnitGrossPrice>110"
                     "</OrderedUnitGrossPrice><TaxRate>10</TaxRate>"))));
  Start();
  // The rate list is there already: the line is complete at once, with the order's own net
  // price (the gross price would give 100).
  EXPECT_EQ(Cell(1, kColNetPrice), "95,000");
  EXPECT_EQ(Cell(1, kColNetAmount), "95,000");
  ASSERT_TRUE(page_.Click(w().btnPrzelicz));
  EXPECT_EQ(Cell(1, kColNetPrice), "95,000");
  // Worked through: 95 at 10 % adds 9,5 of tax, giving a gross of 104,500. The order's gross price
  // of 110 plays no part, and the explicit recalculation leaves the net price as the start-up set
  // it.
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumGrossAmount), "104,500");
}
// An order fetched from the portal is gone from it: one whose date is no date (or none) is taken
// in whole, its date left empty, and the note is not written until the user gives one. A date
// the order gave that names no day is named at once with its text; one left out is not.
struct NoDateCase {
  const char* name;
  const char* order_date;  // the OrderDate element whole; "" none
  // The ILN opened before the start. The TorvaneZero case runs the same date handling for the
  // partner whose order date is locked.
  const char* partner;
  const char* unread = nullptr;  // the text named; nullptr: none is
};

class OrderWithoutDateTest : public StartUpTest,
                             public ::testing::WithParamInterface<NoDateCase> {};

TEST_P(OrderWithoutDateTest, IsTakenInWholeWithTheDateLeftToTheUser) {
  const NoDateCase& k = GetParam();
  Open(k.partner);
  WriteParties();
  std::string order = support::Order(support::OrderLine("1", "4600000000017", "2") +
                                     support::OrderLine("2", "4600000000024", "1"));
  // The default order carries exactly this OrderDate element. Replacing it with the case's text,
  // or with nothing, is the only change made to the order.
  const std::string dated = "<OrderDate>2024-03-10</OrderDate>";
  order.replace(order.find(dated), dated.size(), k.order_date);
  portal_.Answer(kOrderDataPage, support::WaitingOrder(order));
  KVADFakturaRU& n = Start();
  std::vector<std::string> said;
  // Only a date that is given but unreadable adds the warning, and it comes before the order
  // announcement. Forms treated as left out, such as a missing element, an empty element or -1,
  // add no warning. LaidOut shows that the surrounding whitespace is trimmed from the quoted text.
  if (k.unread != nullptr) {
    said.push_back(std::string("Не удалось прочитать поле 'Дата заказа': \"") + k.unread +
                   "\"; поле оставлено пустым.\rПроверьте эти поля перед сохранением и "
                   "отправкой документа.");
  }
  said.push_back("Введены позиции заказа : З-77");
  EXPECT_EQ(page_.MessageTexts(), said);
  EXPECT_EQ(n.LineCount, 2);
  EXPECT_EQ(w().txtNrZamow.Text(), "З-77");
  EXPECT_TRUE(w().txtDataZamow.IsNull());
  EXPECT_TRUE(w().txtDataZamow.Enabled());
  EXPECT_EQ(Cell(2, kColEan), "4600000000024");
  EXPECT_EQ(Cell(1, kColOrderDate), "");
  page_.ClearMessages();
  w().txtNrFakt.SetText("Н-1");
  w().txtILNDeliveryPoint.SetCaption("4607000000019");
  // With the number and delivery point filled, the header check still refuses an empty order date
  // with its own message. It passes once a date is set.
  EXPECT_FALSE(n.SprawdzNaglowek());
  EXPECT_THAT(page_.MessageTexts(), ElementsAre("Пожалуйста, введите дату заказа."));
  w().txtDataZamow.SetValue(forms::DateTime::Date(2024, 3, 11));
  EXPECT_TRUE(n.SprawdzNaglowek());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OrderWithoutDateTest,
    ::testing::Values(
        NoDateCase{"February30", "<OrderDate>2027-02-30</OrderDate>", kPartnerIln, "2027-02-30"},
        NoDateCase{"Zero", "<OrderDate>0000-00-00</OrderDate>", kPartnerIln, "0000-00-00"},
        NoDateCase{"Text", "<OrderDate>10 марта</OrderDate>", kPartnerIln, "10 марта"},
        NoDateCase{"LaidOut", "<OrderDate>\n\t\t24-03-14\n\t</OrderDate>", kPartnerIln, "24-03-14"},
        NoDateCase{"Missing", "", kPartnerIln}, NoDateCase{"Empty", "<OrderDate/>", kPartnerIln},
        NoDateCase{"MinusOneLaidOut", "<OrderDate>\n  -1\n</OrderDate>", kPartnerIln},
        NoDateCase{"TorvaneZero", "<OrderDate>0000-00-00</OrderDate>", kTorvaneIln, "0000-00-00"}),
    [](const ::testing::TestParamInfo<NoDateCase>& info) { return info.param.name; });

// An order response on the order page sets OrderFlag but brings no lines and gives no message.
TEST_F(StartUpTest, AnOrderResponseIsNotTakenIn) {
  WriteParties();
  portal_.Answer(kOrderDataPage,
                 "<show-document-response><document-content><Document-OrderResponse>"
                 "<OrderResponse-Header/></Document-OrderResponse></document-content>"
                 "</show-document-response>");
  KVADFakturaRU& n = Start();
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_EQ(n.LineCount, 0);
  EXPECT_TRUE(n.DialogMembers().OrderFlag);
}

// An order gone from the portal once fetched is not lost for its missing date.
TEST_F(StartUpTest, AnOrderWithoutDateIsTakenInWithTheDateLeftEmpty) {
  // An order that has a number but no lines and no date is still taken in and announced, and the
  // control stays enabled.
  WriteParties();
  portal_.Answer(kOrderDataPage,
                 support::WaitingOrder(
                     "<Document-Order><Order-Header><OrderNumber>З-5</OrderNumber></Order-Header>"
                     "<Order-Lines/></Document-Order>"));
  Start();
  EXPECT_THAT(page_.MessageTexts(), ElementsAre("Введены позиции заказа : З-5"));
  EXPECT_EQ(w().txtNrZamow.Text(), "З-5");
  EXPECT_TRUE(w().txtDataZamow.IsNull());
  EXPECT_TRUE(c().Surface().Enabled());
}

// Off-line no request goes out at all, so OrderFlag keeps its initial false and the status label
// reads Off-Line.
TEST_F(StartUpTest, OffLineTheOrderFlagIsLeftAlone) {
  WriteParties();
  KVADFakturaRU& n = StartOffLine();
  EXPECT_EQ(portal_.RequestCount(), 0u);
  EXPECT_FALSE(n.DialogMembers().OrderFlag);
  EXPECT_EQ(w().lblOnLineStatus.Caption(), "Off-Line");
}

class TorvaneTest : public StartUpTest {
 protected:
  // Every test in this group starts with this partner opened, before its party files are written
  // and before the start.
  void SetUp() override { Open(kTorvaneIln); }
};

// For this partner both decimal counts are five, so the price 1.23456 is shown whole as 1,23456.
// The order date is disabled, the delivery date and its label are shown, and two grid columns take
// the widths checked.
TEST_F(TorvaneTest, TheOrdersPricesKeepFiveDecimalsAndTheOrderDateIsLocked) {
  WriteParties();
  portal_.Answer(
      kOrderDataPage,
      support::WaitingOrder(support::Order(support::OrderLine(
          "1", "4600000000017", "2", "<OrderedUnitNetPrice>1.23456</OrderedUnitNetPrice>"))));
  KVADFakturaRU& n = Start();
  EXPECT_EQ(n.AmountDecimals, 5);
  EXPECT_EQ(n.PriceDecimals, 5);
  EXPECT_EQ(Cell(1, kColNetPrice), "1,23456");
  EXPECT_FALSE(w().txtDataZamow.Enabled());
  EXPECT_TRUE(w().txtDeliveryDate.Visible());
  EXPECT_TRUE(w().lblDeliveryDate.Visible());
  EXPECT_EQ(w().grdStawki.ColWidth(3), 3100);
  EXPECT_EQ(w().grdSuma.ColWidth(4), 4100);
}

// The mode follows the opened partner, not the portal: off-line gives the same decimals and the
// same date fields.
TEST_F(TorvaneTest, OffLineTooTheModeHolds) {
  WriteParties();
  KVADFakturaRU& n = StartOffLine();
  EXPECT_EQ(n.AmountDecimals, 5);
  EXPECT_TRUE(w().txtDeliveryDate.Visible());
  EXPECT_FALSE(w().txtDataZamow.Enabled());
}

// The portal's answers in its old code page without a declaration (the partner, the catalogue,
// the waiting order) start the note as their UTF-8 twins do, whatever the user's language.
TEST_F(StartUpTest, AnswersInTheOldCodePageStartTheNoteAsTheirUtf8Twins) {
  // Three user languages are tried: empty, Russian and Polish. SCOPED_TRACE names the language in
  // any failure, and ScopedLanguage sets it for one iteration.
  for (const char* language : {"", "ru", "pl"}) {
    SCOPED_TRACE(std::string("language '") + language + "'");
    const support::ScopedLanguage user_language(language);
    // std::nullopt runs the start on UTF-8 answers. The expected list mixes the start-up messages
    // with values read from the note, including Cyrillic text with ё, and the windows-1251 run
    // must produce the identical list.
    const std::vector<std::string> utf8 = StartOnLineAnsweredIn(std::nullopt);
    EXPECT_THAT(utf8,
                ElementsAre("Актуализирован справочник товаров.", "Введены позиции заказа : З-77",
                            "7701000001", "Чай", "Чай зелёный", "241,000"));
    EXPECT_EQ(StartOnLineAnsweredIn("windows-1251"), utf8);
  }
}

}  // namespace
}  // namespace kvad::deliverynote
