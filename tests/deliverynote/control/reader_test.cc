// A saved note loaded back against its order, by the portal's answer: the lines the order holds
// kept with their ordered quantity, the others dropped with one warning; every line kept when
// the order could not be fetched; the refusals, each leaving the form as it was; an incomplete
// note left without recalculation; the QOR column and the rate grid's columns.

#include <gmock/gmock.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "tests/deliverynote/control/note_fixture.h"
#include "tests/support/document_value_forms.h"
#include "tests/support/laid_out.h"

namespace kvad::deliverynote {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr char kGetDocumentPage[] = "/app//GetDocument.aspx";

std::string NoteLine(const std::string& number, const std::string& ean, const std::string& net) {
  return "<Line><Line-Item><LineNumber>" + number + "</LineNumber><EAN>" + ean +
         "</EAN><ItemDescription><![CDATA[Товар " + number +
         "]]></ItemDescription><ItemType>RC</ItemType><InvoiceQuantity>2.000</InvoiceQuantity>"
         "<UnitOfMeasure>PCE</UnitOfMeasure><InvoiceUnitNetPrice>10.500</InvoiceUnitNetPrice>"
         "<TaxRate>18.00</TaxRate><TaxAmount>3.780</TaxAmount><NetAmount>" +
         net + "</NetAmount></Line-Item></Line>";
}

// A note of three lines (EANs ...17, ...24, ...31) for the order З-77.
std::string Note(const std::string& lines, const std::string& header =
                                               "<InvoiceNumber>Н-5"
                                               "</InvoiceNumber>"
                                               "<InvoiceDate>2024-03-12"
                                               "</InvoiceDate>") {
  return "<Document-Invoice><Invoice-Header>" + header +
         "<InvoiceCurrency>RUB</InvoiceCurrency><DocumentFunctionCode>D</DocumentFunctionCode>"
         "</Invoice-Header><Invoice-Reference><Order><BuyerOrderNumber>З-77</BuyerOrderNumber>"
         "<BuyerOrderDate>2024-03-10</BuyerOrderDate></Order></Invoice-Reference>"
         "<Invoice-Parties><DeliveryPoint><ILN>4607000000019</ILN></DeliveryPoint><Invoicee>"
         "<ILN>4607000000002</ILN></Invoicee><Payer><ILN>4607000000001</ILN></Payer>"
         "</Invoice-Parties><Invoice-Lines>" +
         lines +
         "</Invoice-Lines><Invoice-Summary><TotalLines>3</TotalLines><TotalNetAmount>63.000"
         "</TotalNetAmount><TotalTaxAmount>11.340</TotalTaxAmount><TotalGrossAmount>74.340"
         "</TotalGrossAmount><Tax-Summary><Tax-Summary-Line><TaxRate>18.00</TaxRate><TaxAmount>"
         "11.340</TaxAmount><TaxableBasis>63.000</TaxableBasis><TaxableAmount>63.000"
         "</TaxableAmount></Tax-Summary-Line></Tax-Summary></Invoice-Summary></Document-Invoice>";
}
const std::string kThreeLines = NoteLine("1", "4600000000017", "21.000") +
                                NoteLine("2", "4600000000024", "21.000") +
                                NoteLine("3", "4600000000031", "21.000");

// The note of three lines with its first `from` replaced by `to`.
std::string NoteWith(const std::string& from, const std::string& to) {
  std::string note = Note(kThreeLines);
  note.replace(note.find(from), from.size(), to);
  return note;
}
// The note naming a tax invoice, and the note with a delivery date in its header.
std::string NoteWithTaxInvoice(const std::string& date) {
  return NoteWith("</Order>",
                  "</Order><TaxInvoice><TaxInvoiceNumber>SF-1</TaxInvoiceNumber>"
                  "<TaxInvoiceDate>" +
                      date + "</TaxInvoiceDate></TaxInvoice>");
}
std::string NoteWithDeliveryDate(const std::string& date) {
  return NoteWith("</DocumentFunctionCode>", "</DocumentFunctionCode><Delivery><DeliveryDate>" +
                                                 date + "</DeliveryDate></Delivery>");
}

std::string OrderAnswer(const std::string& order_lines) {
  return "<document-response><status>CHANGED</status><document-content>" +
         support::Order(order_lines) + "</document-content></document-response>";
}

class ReaderTest : public OffLineNoteTest {
 protected:
  // On line from here on: the load asks the portal for the note's order.
  void SetUp() override {
    OffLineNoteTest::SetUp();
    c().SetOnLine("On");
  }
  // A form holding a note of its own, which a refused load leaves alone.
  void PutOwnNote() {
    w().txtNrFakt.SetText("OLD");
    PutRow(w().grdPozycje, 1, {{kColNumber, "1"}, {kColEan, "4600000000099"}});
    c().LineCount = 1;
    c().CompleteLineCount = 1;
  }
  void ExpectOwnNote() {
    EXPECT_EQ(w().txtNrFakt.Text(), "OLD");
    EXPECT_EQ(Cell(1, kColEan), "4600000000099");
    EXPECT_EQ(c().LineCount, 1);
    EXPECT_EQ(c().CompleteLineCount, 1);
    EXPECT_TRUE(c().Surface().Enabled());
  }
  void Load(const std::string& note) {
    WriteFile("note.xml", note);
    ChooseFile(Path("note.xml"));
    ASSERT_TRUE(page_.Click(w().btnWczytaj));
  }
  std::vector<std::string> forms_;
};

TEST_F(ReaderTest, TheOrdersLinesAreKeptTheOthersDroppedWithOneWarning) {
  // The order lacks ...24; it repeats ...31, and the note's line 3 is the order's line 3.
  portal_.Answer(kGetDocumentPage, OrderAnswer(support::OrderLine("1", "4600000000017", "2") +
                                               support::OrderLine("2", "4600000000031", "3") +
                                               support::OrderLine("3", "4600000000031", "9")));
  AnswerForms(forms_, 1);
  Load(Note(kThreeLines));
  EXPECT_THAT(forms_, ElementsAre("Внимание! Позиции товаров, не указанных в заказе удалены!"));
  EXPECT_THAT(page_.Messages(), IsEmpty());
  const support::RecordedRequest request = portal_.LastRequest();
  EXPECT_EQ(request.body,
            "<document-request><partner-iln>4607000000001</partner-iln><type>ORDER</type>"
            "<version>RU1</version><document-number>З-77</document-number></document-request>");
  EXPECT_EQ(c().LineCount, 2);
  EXPECT_EQ(Cell(1, kColNumber), "1");
  EXPECT_EQ(Cell(2, kColNumber), "3");
  EXPECT_EQ(Cell(2, kColOrderedQuantity), "9,000");
  EXPECT_EQ(Cell(1, kColItemType), "RC");
  EXPECT_EQ(Cell(1, first::kColQor), "");
  EXPECT_EQ(w().txtNrFakt.Text(), "Н-5");
  EXPECT_EQ(w().txtNrZamow.Text(), "З-77");
  EXPECT_EQ(w().txtDataZamow.Value(), forms::DateTime::Date(2024, 3, 10));
  EXPECT_TRUE(c().DialogMembers().OrderFlag);
  // Recalculated: the rate row and the totals follow the kept lines.
  EXPECT_EQ(c().CompleteLineCount, 2);
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumNetAmount), "42,000");
}

// A note and its order whose codes stand on lines of their own, as a pretty-printing writer
// leaves them, load as the compact ones do and give the same note.
TEST_F(ReaderTest, CodesOnLinesOfTheirOwnLoadAsTheCompactNote) {
  const std::initializer_list<std::string_view> codes = {
      "InvoiceNumber",    "InvoiceCurrency", "DocumentFunctionCode",
      "BuyerOrderNumber", "OrderNumber",     "ILN",
      "LineNumber",       "OrderLineNumber", "EAN",
      "ItemType",         "UnitOfMeasure",   "TaxCategoryCode",
      "BuyerItemCode",    "SupplierItemCode"};
  const std::string order = OrderAnswer(support::OrderLine("1", "4600000000017", "2") +
                                        support::OrderLine("2", "4600000000031", "3"));
  const std::string note = NoteWith("<ItemType>RC</ItemType>",
                                    "<BuyerItemCode>B-1</BuyerItemCode><ItemType>RC</ItemType>");
  auto loaded = [&](const std::string& answer, const std::string& file) {
    portal_.Answer(kGetDocumentPage, answer);
    forms_.clear();
    AnswerForms(forms_, 1);
    Load(file);
    EXPECT_THAT(page_.Messages(), IsEmpty());
    std::vector<std::string> seen = {w().txtNrFakt.Text(), w().txtNrZamow.Text(),
                                     w().txtILNDeliveryPoint.Caption(), w().txtILNPayer.Caption()};
    for (int r = 1; r <= c().LineCount; ++r) {
      for (int col = 0; col < w().grdPozycje.Cols(); ++col) seen.push_back(Cell(r, col));
    }
    const std::optional<xml::Document> made = c().MakeInvoice();
    seen.push_back(made ? made->Xml() : "no note");
    return seen;
  };
  const std::vector<std::string> compact = loaded(order, note);
  EXPECT_EQ(c().LineCount, 2);
  EXPECT_EQ(loaded(support::LaidOut(order, codes), support::LaidOut(note, codes)), compact);
}

// A customs number "-1", however laid out, is none: the line goes as the one without it.
TEST_F(ReaderTest, ACustomsNumberOfMinusOneIsNone) {
  const std::string order = OrderAnswer(support::OrderLine("1", "4600000000017", "2") +
                                        support::OrderLine("2", "4600000000031", "3"));
  auto complete_lines = [&](const std::string& file) {
    portal_.Answer(kGetDocumentPage, order);
    forms_.clear();
    AnswerForms(forms_, 1);
    Load(file);
    EXPECT_THAT(page_.Messages(), IsEmpty());
    return c().CompleteLineCount;
  };
  const int without = complete_lines(Note(kThreeLines));
  for (const char* none : {"-1", "\n      -1\n    "}) {
    SCOPED_TRACE(none);
    const std::string note =
        NoteWith("<ItemType>RC</ItemType>", std::string("<ItemType>RC</ItemType>"
                                                        "<CustomsDeclarationNumber>") +
                                                none + "</CustomsDeclarationNumber>");
    EXPECT_EQ(complete_lines(note), without);
    EXPECT_EQ(Cell(1, first::kColCustomsNumber), "");
  }
}

// A value of the note left out ("-1" or blank, however laid out) loads as the note without its
// element: an amount or price leaves its line incomplete, never counted as -1; a note without its
// order's number is refused; a party or a line's code is none. What the form shows, the boxes,
// the save's checks and the note a save writes are those of the note without it.
TEST_F(ReaderTest, AValueLeftOutLoadsAsTheNoteWithoutIt) {
  const std::string order = OrderAnswer(support::OrderLine("1", "4600000000017", "2") +
                                        support::OrderLine("2", "4600000000024", "2") +
                                        support::OrderLine("3", "4600000000031", "2"));
  const support::HeldElement cases[] = {
      {"<NetAmount>21.000</NetAmount>", "NetAmount"},
      {"<InvoiceUnitNetPrice>10.500</InvoiceUnitNetPrice>", "InvoiceUnitNetPrice"},
      {"<TaxAmount>3.780</TaxAmount>", "TaxAmount"},
      {"<BuyerOrderNumber>З-77</BuyerOrderNumber>", "BuyerOrderNumber"},
      {"<InvoiceNumber>Н-5</InvoiceNumber>", "InvoiceNumber"},
      {"<ILN>4607000000002</ILN>", "ILN"},  // the invoicee's
      {"<ILN>4607000000001</ILN>", "ILN"},  // the payer's
      {"<LineNumber>1</LineNumber>", "LineNumber"},
      {"<ItemType>RC</ItemType>", "ItemType"},
      {"<UnitOfMeasure>PCE</UnitOfMeasure>", "UnitOfMeasure"},
  };
  auto read = [&](const std::string& element, const std::string& in_place) {
    portal_.Answer(kGetDocumentPage, order);
    forms_.clear();
    AnswerForms(forms_, 3);
    page_.ClearMessages();
    Load(NoteWith(element, in_place));
    std::vector<std::string> seen = page_.MessageTexts();
    seen.insert(seen.end(), forms_.begin(), forms_.end());
    for (const std::string& text : {w().txtNrFakt.Text(), w().txtNrZamow.Text(),
                                    w().txtILNInvoicee.Caption(), w().txtILNPayer.Caption()}) {
      seen.push_back(text);
    }
    for (int r = 1; r <= c().LineCount; ++r) {
      for (int col = 0; col < w().grdPozycje.Cols(); ++col) seen.push_back(Cell(r, col));
    }
    for (const std::string& said : SaveOutcome()) seen.push_back(said);
    return seen;
  };
  support::ExpectLeftOutReadsAsWithout(cases, read);
}

// The order's quantities keep their 3 decimals, on a comma locale too, and the whole of a
// fractional order can be delivered.
TEST_F(ReaderTest, AFractionalOrderedQuantityIsKeptWithItsDecimals) {
  portal_.Answer(kGetDocumentPage, OrderAnswer(support::OrderLine("1", "4600000000017", "2.5") +
                                               support::OrderLine("2", "4600000000024", "1.124") +
                                               support::OrderLine("3", "4600000000031", "1")));
  Load(Note(kThreeLines));
  EXPECT_EQ(c().LineCount, 3);
  EXPECT_EQ(Cell(1, kColOrderedQuantity), "2,500");
  EXPECT_EQ(Cell(2, kColOrderedQuantity), "1,124");
  w().grdPozycje.SetRow(2);
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [](DlgDodaj& d) {
    d.txtIloscWart.SetText("1,124");
    d.ImageModyfikuj.UserClick();
  });
  ASSERT_TRUE(page_.Click(w().btnEdytuj));
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_EQ(Cell(2, kColQuantity), "1,124");
}

TEST_F(ReaderTest, WithoutTheOrderEveryLineIsKeptUnchecked) {
  portal_.Answer(kGetDocumentPage, "<document-response/>");
  AnswerForms(forms_, 1);
  Load(Note(kThreeLines));
  EXPECT_THAT(forms_,
              ElementsAre("Внимание! Заказ не получен с портала: позиции товаров не проверены по "
                          "заказу."));
  EXPECT_EQ(c().LineCount, 3);
  EXPECT_EQ(Cell(3, kColEan), "4600000000031");
  EXPECT_EQ(Cell(3, kColOrderedQuantity), "-1,000");
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumNetAmount), "63,000");
}

// An order that lists one EAN on several lines: each note line has the quantity of its own
// order line, told by the order's line number the note keeps, or else by the place its own line
// number gives; a line whose number names no line of its EAN takes the first one still free.
TEST_F(ReaderTest, LinesOfOneEanAreToldApartByTheirOrderLine) {
  const std::string x = "4600000000017";
  const std::string y = "4600000000024";
  // A note line that keeps the order's own line number.
  const auto kept_number = [](const std::string& line, const std::string& order_line) {
    std::string with = line;
    with.insert(with.find("<EAN>"), "<OrderLineNumber>" + order_line + "</OrderLineNumber>");
    return with;
  };
  struct Case {
    const char* name;
    std::string order_lines;
    std::string note_lines;
    std::vector<std::string> ordered;  // column 21 of the kept rows
    bool dropped;                      // the warning of lines not ordered
  };
  const Case cases[] = {
      {"as taken in",
       support::OrderLine("1", x, "2") + support::OrderLine("2", x, "1.5"),
       NoteLine("1", x, "21.000") + NoteLine("2", x, "21.000"),
       {"2,000", "1,500"},
       false},
      {"lines in another order",
       support::OrderLine("1", x, "2") + support::OrderLine("2", x, "1.5"),
       NoteLine("2", x, "21.000") + NoteLine("1", x, "21.000"),
       {"1,500", "2,000"},
       false},
      {"renumbered after a deletion",
       support::OrderLine("1", x, "2") + support::OrderLine("2", y, "1") +
           support::OrderLine("3", x, "5"),
       NoteLine("1", x, "21.000") + NoteLine("2", x, "21.000"),
       {"2,000", "5,000"},
       false},
      {"the order's own numbers kept",
       support::OrderLine("10", x, "2") + support::OrderLine("20", x, "7"),
       kept_number(NoteLine("1", x, "21.000"), "20") +
           kept_number(NoteLine("2", x, "21.000"), "10"),
       {"7,000", "2,000"},
       false},
      {"an EAN not ordered, twice",
       support::OrderLine("1", x, "2"),
       NoteLine("1", x, "21.000") + NoteLine("2", y, "21.000") + NoteLine("3", y, "21.000"),
       {"2,000"},
       true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    page_.ClearMessages();
    forms_.clear();
    portal_.Answer(kGetDocumentPage, OrderAnswer(k.order_lines));
    if (k.dropped) AnswerForms(forms_, 1);
    Load(Note(k.note_lines));
    EXPECT_THAT(page_.Messages(), IsEmpty());
    EXPECT_EQ(forms_.size(), k.dropped ? 1u : 0u);
    ASSERT_EQ(c().LineCount, static_cast<int>(k.ordered.size()));
    for (std::size_t i = 0; i < k.ordered.size(); ++i) {
      EXPECT_EQ(Cell(static_cast<int>(i) + 1, kColOrderedQuantity), k.ordered[i]) << i;
    }
  }
}

struct RefusalCase {
  const char* name;
  std::string note;
  std::string answer;
  const char* form_text;  // in the confirmation form; nullptr: a message box
  const char* message;
};

class LoadRefusalTest : public ReaderTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(LoadRefusalTest, TheFormStaysAsItWas) {
  const RefusalCase& r = GetParam();
  PutOwnNote();
  portal_.Answer(kGetDocumentPage, r.answer);
  if (r.form_text) AnswerForms(forms_, 1);
  portal_.ClearRequests();
  Load(r.note);
  if (r.form_text) {
    EXPECT_THAT(forms_, ElementsAre(r.form_text));
    EXPECT_THAT(page_.Messages(), IsEmpty());
  } else {
    EXPECT_THAT(page_.MessageTexts(), ElementsAre(r.message));
  }
  ExpectOwnNote();
  // A note refused for itself asks the portal nothing.
  if (r.answer.empty()) {
    EXPECT_THAT(Targets(), IsEmpty());
  }
}

constexpr char kIncomplete[] =
    "Введенный документ заполнен некорректно или не содержит значения всех требуемых полей.";

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadRefusalTest,
    ::testing::Values(
        RefusalCase{"NoXml", "<Document-Invoice>", "", nullptr, "Некорректный XML формат файла"},
        RefusalCase{"NoNote", "<Document-Order/>", "", nullptr,
                    "Несоответствие документа со спецификацией накладной."},
        RefusalCase{"NoOrderNumber", "<Document-Invoice/>", "",
                    "Документ не был введен. Не указан номер заказа", nullptr},
        RefusalCase{"UnknownOrder", Note(kThreeLines),
                    "<document-response><status>ERROR</status></document-response>",
                    "Документ не был введен. Номер заказа, указанный в накладной  не существует",
                    nullptr},
        // Two lines of an EAN the order lists once: they cannot both be its line.
        RefusalCase{"AnEanOnMoreLinesThanOrdered",
                    Note(NoteLine("1", "4600000000017", "1") + NoteLine("2", "4600000000017", "1")),
                    OrderAnswer(support::OrderLine("1", "4600000000017", "2") +
                                support::OrderLine("2", "4600000000024", "1")),
                    nullptr,
                    "Документ не был введен. В накладной больше позиций с EAN 4600000000017, чем "
                    "в заказе: их не сопоставить с позициями заказа."},
        RefusalCase{"LinesWithoutEanBeyondTheOrders",
                    Note(NoteLine("1", "", "1") + NoteLine("2", "", "1")),
                    OrderAnswer(support::OrderLine("1", "", "2")), nullptr,
                    "Документ не был введен. В накладной больше позиций без EAN, чем в заказе: их "
                    "не сопоставить с позициями заказа."},
        // A header date that is present but no date, whichever date it is.
        RefusalCase{"NoteDateFebruary30",
                    NoteWith("<InvoiceDate>2024-03-12", "<InvoiceDate>2027-02-30"), "", nullptr,
                    kIncomplete},
        RefusalCase{"NoteDateZero", NoteWith("<InvoiceDate>2024-03-12", "<InvoiceDate>0000-00-00"),
                    "", nullptr, kIncomplete},
        RefusalCase{"OrderDateFebruary30",
                    NoteWith("<BuyerOrderDate>2024-03-10", "<BuyerOrderDate>2027-02-30"), "",
                    nullptr, kIncomplete},
        RefusalCase{"OrderDateText",
                    NoteWith("<BuyerOrderDate>2024-03-10", "<BuyerOrderDate>вчера"), "", nullptr,
                    kIncomplete},
        RefusalCase{"TaxInvoiceDateZero", NoteWithTaxInvoice("0000-00-00"), "", nullptr,
                    kIncomplete},
        RefusalCase{"DeliveryDateFebruary30", NoteWithDeliveryDate("2027-02-30"), "", nullptr,
                    kIncomplete}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// Off line, or in a page without a portal address, the load asks the portal nothing: it reads
// the note unchecked, with its one warning and no error box.
TEST_F(ReaderTest, OffLineOrWithoutAPortalAddressNothingIsAsked) {
  const char* cases[] = {"off line", "no address"};
  for (const std::string how : cases) {
    SCOPED_TRACE(how);
    if (how == "off line") {
      c().SetOnLine("Off");
    } else {
      c().SetOnLine("On");
      page_.SetPageUrl("");
    }
    portal_.ClearRequests();
    page_.ClearMessages();
    forms_.clear();
    AnswerForms(forms_, 1);
    Load(Note(kThreeLines));
    EXPECT_THAT(Targets(), IsEmpty());
    EXPECT_THAT(page_.Messages(), IsEmpty());
    EXPECT_THAT(forms_,
                ElementsAre("Внимание! Заказ не получен с портала: позиции товаров не проверены "
                            "по заказу."));
    EXPECT_EQ(c().LineCount, 3);
  }
}

// The header's dates as the file holds them: a blank order date, or its "-1" laid out on a line
// of its own, reads as a missing one (today, and the user is told so), a date with a time of day
// or a zone gives its date; a tax invoice without a date keeps its number.
TEST_F(ReaderTest, TheHeaderDatesAreReadAsSaved) {
  const std::string today_said =
      "Не задано поле 'Дата заказа'; поле заполнено сегодняшней датой.\rПроверьте эти поля "
      "перед сохранением и отправкой документа.";
  struct Case {
    std::string note;
    forms::DateTime order_date;
    std::optional<forms::DateTime> tax_invoice_date;
    std::vector<std::string> messages = {};
  };
  const Case cases[] = {
      {NoteWith("<BuyerOrderDate>2024-03-10", "<BuyerOrderDate>"),
       forms::DateTime::Date(2024, 3, 15),
       std::nullopt,
       {today_said}},
      {NoteWith("<BuyerOrderDate>2024-03-10", "<BuyerOrderDate>\n  -1\n"),
       forms::DateTime::Date(2024, 3, 15),
       std::nullopt,
       {today_said}},
      {NoteWith("<BuyerOrderDate>2024-03-10", "<BuyerOrderDate>2024-03-11T09:00:00"),
       forms::DateTime::Date(2024, 3, 11), std::nullopt},
      {NoteWith("<BuyerOrderDate>2024-03-10", "<BuyerOrderDate>2024-03-11 09:00:00 +03:00"),
       forms::DateTime::Date(2024, 3, 11), std::nullopt},
      {NoteWithTaxInvoice("2024-03-16"), forms::DateTime::Date(2024, 3, 10),
       forms::DateTime::Date(2024, 3, 16)},
      {NoteWithTaxInvoice(""), forms::DateTime::Date(2024, 3, 10), std::nullopt},
  };
  c().SetOnLine("Off");
  for (const Case& k : cases) {
    SCOPED_TRACE(k.note.substr(k.note.find("<Invoice-Reference>"), 200));
    AnswerForms(forms_, 1);
    page_.ClearMessages();
    Load(k.note);
    EXPECT_EQ(page_.MessageTexts(), k.messages);
    EXPECT_EQ(w().txtDataZamow.Value(), k.order_date);
    EXPECT_EQ(w().txtTaxInvoiceDate.Value(), k.tax_invoice_date);
    const bool named = k.note.find("SF-1") != std::string::npos;
    EXPECT_EQ(w().txtTaxInvoiceNumber.Text(), named ? "SF-1" : "");
  }
}

// A merge that fails (an order without its lines) ends in the merge's own box, titled by the
// routine's bare name, and in no other: the file is sound; the form stays as it was.
TEST_F(ReaderTest, AFailedMergeIsTitledByItsBareName) {
  PutOwnNote();
  portal_.Answer(kGetDocumentPage,
                 "<document-response><status>CHANGED</status><document-content>"
                 "<Document-Order/></document-content></document-response>");
  Load(Note(kThreeLines));
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].title, "Ошибка в OrderToDeliveryNote");
  EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);
  ExpectOwnNote();
}

// Amounts corrected by hand come back as saved; the rate row and the totals are the lines'.
TEST_F(ReaderTest, ALoadedNoteKeepsItsLinesAmounts) {
  portal_.Answer(kGetDocumentPage, OrderAnswer(support::OrderLine("1", "4600000000017", "2") +
                                               support::OrderLine("2", "4600000000024", "2")));
  std::string corrected = NoteLine("2", "4600000000024", "20.900");
  corrected.replace(corrected.find("<TaxAmount>3.780"), 16, "<TaxAmount>3.700");
  Load(Note(NoteLine("1", "4600000000017", "21.000") + corrected));
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_EQ(Cell(2, kColNetAmount), "20,900");
  EXPECT_EQ(Cell(2, kColTaxAmount), "3,700");
  EXPECT_EQ(w().grdStawki.TextMatrix(1, kRateNetAmount), "41,900");
  EXPECT_EQ(w().grdStawki.TextMatrix(1, kRateTaxAmount), "7,542");
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumLines), "2");
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumNetAmount), "41,900");
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumGrossAmount), "49,442");
  const std::optional<xml::Document> saved = c().MakeInvoice();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->SelectNodes("//Line-Item/NetAmount")[1].Text(), "20.900");
  EXPECT_EQ(saved->SelectSingleNode("//TotalNetAmount").Text(), "41.900");
}

TEST_F(ReaderTest, AnIncompleteNoteIsNotRecalculated) {
  portal_.Answer(kGetDocumentPage, "<document-response/>");
  AnswerForms(forms_, 1);
  Load(Note(NoteLine("1", "4600000000017", "99.000"), "<InvoiceDate>2024-03-12</InvoiceDate>"));
  EXPECT_THAT(page_.MessageTexts(),
              ElementsAre("Введенный документ заполнен некорректно или не содержит значения всех "
                          "требуемых полей."));
  // The amount as the file gave it: no recalculation.
  EXPECT_EQ(Cell(1, kColNetAmount), "99,000");
  EXPECT_EQ(w().txtNrFakt.Text(), "");
}

TEST_F(ReaderTest, TheRateRowsKeepTheTaxableBasisAndTheCategory) {
  portal_.Answer(kGetDocumentPage, "<document-response/>");
  AnswerForms(forms_, 1);
  // No line, so no recalculation rebuilds the rate grid.
  Load(Note(""));
  EXPECT_EQ(c().LineCount, 0);
  EXPECT_EQ(w().grdStawki.TextMatrix(1, kRateRate), "18,00");
  EXPECT_EQ(w().grdStawki.TextMatrix(1, first::kRateTaxableBasis), "63,000");
  EXPECT_EQ(w().grdStawki.TextMatrix(1, first::kRateCode), "-1");
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumLines), "3");
}

TEST_F(ReaderTest, ForTheQorPartnerTheItemTypeHasItsColumn) {
  c().PartnerName = "QOR";
  portal_.Answer(kGetDocumentPage, "<document-response/>");
  AnswerForms(forms_, 1);
  Load(Note(kThreeLines));
  EXPECT_EQ(Cell(1, first::kColQor), "RC");
}

}  // namespace
}  // namespace kvad::deliverynote
