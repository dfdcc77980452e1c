// The gross-price edition's grids and what fills them: the layout and titles; an order's gross
// price and line number taken in; a saved note's gross columns, its customs number as given
// (one that cannot be split shades its line and keeps the note in), missing net values left empty,
// the rate grid's category, and the QOR column.

#include <gmock/gmock.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "tests/deliverynote-b/gross_fixture.h"
#include "tests/support/document_value_forms.h"

namespace kvad::deliverynote_b {
namespace {

TEST_F(OffLineGrossTest, TheGridsColumnsTitlesAndWidths) {
  const forms::Grid& lines = w().grdPozycje;
  EXPECT_EQ(lines.Cols(), 27);
  EXPECT_EQ(w().grdSuma.Cols(), 4);
  EXPECT_EQ(w().grdStawki.Cols(), 4);
  EXPECT_EQ(lines.TextMatrix(0, kColGrossPrice), "Цена c НДС");
  EXPECT_EQ(lines.TextMatrix(0, kColGrossAmount), "Сумма c НДС");
  EXPECT_EQ(lines.TextMatrix(0, kColCustomsNumber), "ГТД");
  EXPECT_EQ(w().grdSuma.TextMatrix(0, kSumGrossAmount), "Сумма с НДС");
  const std::pair<int, int> widths[] = {{kColName, 3050},         {kColNetPrice, 0},
                                        {kColNetAmount, 0},       {kColGrossPrice, 1400},
                                        {kColGrossAmount, 1600},  {kColCustomsNumber, 1670},
                                        {kColOrderLineNumber, 0}, {kColQor, 0}};
  for (const auto& [col, width] : widths) EXPECT_EQ(lines.ColWidth(col), width) << col;
  EXPECT_EQ(w().grdStawki.ColWidth(kRateCode), 0);
  EXPECT_FALSE(w().comboStawkaVAT.Visible());
  EXPECT_FALSE(w().btnUzupelnij.Visible());
  EXPECT_EQ(c().GetControlByName("txtNrFakt"), nullptr);
}

TEST_F(OffLineGrossTest, AnOrdersGrossPriceAndLineNumberAreTakenIn) {
  xml::Document order;
  ASSERT_TRUE(order.LoadXml(
      support::Order(support::OrderLine("3", "4600000000017", "2",
                                        "<OrderedUnitGrossPrice>11.8</OrderedUnitGrossPrice>") +
                     support::OrderLine("4", "4600000000024", "1"))));
  w().grdPozycje.SetRows(3);
  w().grdPozycje.SetTextMatrix(1, kColQor, "kept");
  w().grdPozycje.SetTextMatrix(1, kColCustomsNumber, "old");
  ASSERT_TRUE(c().Wczytaj_Zamowienie(order, false));
  EXPECT_EQ(Cell(1, kColGrossPrice), "11,800");
  EXPECT_EQ(Cell(1, kColGrossAmount), "");
  EXPECT_EQ(Cell(1, kColCustomsNumber), "");
  EXPECT_EQ(Cell(1, kColOrderLineNumber), "3");
  EXPECT_EQ(Cell(1, kColQor), "kept");
  EXPECT_EQ(Cell(1, kColNetPrice), "");
  EXPECT_EQ(Cell(2, kColGrossPrice), "");
  EXPECT_EQ(Cell(2, kColOrderLineNumber), "4");
}

// The order's gross price keeps its decimals into the line, its amount and the document.
TEST_F(OffLineGrossTest, AnOrdersGrossPriceKeepsItsDecimals) {
  xml::Document order;
  ASSERT_TRUE(order.LoadXml(
      support::Order(support::OrderLine("1", "4600000000017", "1234567.125",
                                        "<OrderedUnitGrossPrice>0.1234</OrderedUnitGrossPrice>"
                                        "<UnitOfMeasure>PCE</UnitOfMeasure>"))));
  ASSERT_TRUE(c().Wczytaj_Zamowienie(order, false));
  EXPECT_EQ(Cell(1, kColGrossPrice), "0,1234");
  c().btnPrzelicz_Click();
  EXPECT_EQ(Cell(1, kColGrossPrice), "0,1234");
  EXPECT_EQ(Cell(1, kColGrossAmount), "152345,583");
  const std::optional<xml::Document> note = c().MakeInvoice();
  ASSERT_TRUE(note.has_value());
  EXPECT_EQ(note->SelectSingleNode("//InvoiceUnitGrossPrice").Text(), "0.1234");
  EXPECT_EQ(note->SelectSingleNode("//GrossAmount").Text(), "152345.583");
}

// The gross amount is the exact product, rounded once: 1234.567 x 0.88489041097 is
// 1092.45649999..., which a double's 15 digits would round up.
TEST_F(OffLineGrossTest, AnOrdersGrossAmountIsTheExactProduct) {
  xml::Document order;
  ASSERT_TRUE(order.LoadXml(support::Order(
      support::OrderLine("1", "4600000000017", "1234.567",
                         "<OrderedUnitGrossPrice>0.88489041097</OrderedUnitGrossPrice>"
                         "<UnitOfMeasure>PCE</UnitOfMeasure>"))));
  ASSERT_TRUE(c().Wczytaj_Zamowienie(order, false));
  c().btnPrzelicz_Click();
  EXPECT_EQ(Cell(1, kColGrossAmount), "1092,456");
  const std::optional<xml::Document> note = c().MakeInvoice();
  ASSERT_TRUE(note.has_value());
  EXPECT_EQ(note->SelectSingleNode("//GrossAmount").Text(), "1092.456");
}

constexpr char kGetDocumentPage[] = "/app//GetDocument.aspx";

// A line of a saved gross-price note: its order line number, customs number and the net values
// given.
std::string NoteLine(const std::string& number, const std::string& cdn, const std::string& net) {
  return "<Line><Line-Item><LineNumber>" + number + "</LineNumber><OrderLineNumber>" + number +
         "1</OrderLineNumber><EAN>460000000001" + number +
         "</EAN><ItemType>RC</ItemType><InvoiceQuantity>2.000</InvoiceQuantity>" + net +
         "<InvoiceUnitGrossPrice>11.8</InvoiceUnitGrossPrice><GrossAmount>23.6</GrossAmount>"
         "<CustomsDeclarationNumber>" +
         cdn + "</CustomsDeclarationNumber></Line-Item></Line>";
}

class LoadTest : public OffLineGrossTest {
 protected:
  // A note without a tax summary, loaded as it stands: the order cannot be fetched, and the
  // note, incomplete, is not recalculated.
  void Load(const std::string& lines) {
    const std::string note =
        "<Document-Invoice><Invoice-Header><InvoiceNumber>Н-5</InvoiceNumber><InvoiceDate>"
        "2024-03-12</InvoiceDate><InvoiceCurrency>RUR</InvoiceCurrency></Invoice-Header>"
        "<Invoice-Reference><Order><BuyerOrderNumber>З-77</BuyerOrderNumber>"
        "<BuyerOrderDate>2024-03-10</BuyerOrderDate></Order>"
        "</Invoice-Reference><Invoice-Lines>" +
        lines +
        "</Invoice-Lines><Invoice-Summary><TotalLines>3</TotalLines><TotalGrossAmount>70.8"
        "</TotalGrossAmount></Invoice-Summary></Document-Invoice>";
    portal_.Answer(kGetDocumentPage, "<document-response/>");
    AnswerForms(forms_, 2);
    WriteFile("note.xml", note);
    ChooseFile(Path("note.xml"));
    ASSERT_TRUE(page_.Click(w().btnWczytaj));
  }
  std::vector<std::string> forms_;
};

TEST_F(LoadTest, TheGrossColumnsAndTheCustomsNumberAsGiven) {
  c().PartnerName = "QOR";
  Load(NoteLine("1", "10130010/150324/0001234",
                "<InvoiceUnitNetPrice>10</InvoiceUnitNetPrice>"
                "<TaxRate>18</TaxRate><TaxAmount>3.6</TaxAmount>"
                "<NetAmount>20</NetAmount>") +
       NoteLine("2", "10130010/150324", "") + NoteLine("3", "/150324/0001234", ""));
  ASSERT_EQ(c().LineCount, 3);
  const std::pair<int, std::string> first[] = {{kColNetPrice, "10,000"},
                                               {kColRate, "18,00"},
                                               {kColTaxAmount, "3,600"},
                                               {kColNetAmount, "20,000"},
                                               {kColGrossPrice, "11,800"},
                                               {kColGrossAmount, "23,600"},
                                               {kColOrderLineNumber, "11"},
                                               {kColCustomsNumber, "10130010/150324/0001234"},
                                               {kColQor, "RC"}};
  for (const auto& [col, text] : first) EXPECT_EQ(Cell(1, col), text) << "column " << col;
  // Missing net values stay empty.
  const int empty[] = {kColNetPrice, kColRate, kColTaxAmount, kColNetAmount};
  for (int col : empty) {
    EXPECT_EQ(Cell(2, col), "") << "column " << col;
    EXPECT_EQ(Cell(3, col), "") << "column " << col;
  }
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumNetAmount), "");
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumGrossAmount), "70,800");
}

// A customs number without its first or third part is kept as the note gave it, for the user to
// see and mend: its line is shaded and the note is neither saved nor sent until it is.
TEST_F(LoadTest, ACustomsNumberThatCannotBeSplitIsKeptAndKeepsTheNoteIn) {
  const struct {
    const char* number;
    const char* field;
  } cases[] = {{"10130010/010124", "CustomsDeclarationNumber_3"},
               {"/150324/0001234", "CustomsDeclarationNumber_1"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.number);
    Load(NoteLine("1", k.number, ""));
    ASSERT_EQ(c().LineCount, 1);
    EXPECT_EQ(Cell(1, kColCustomsNumber), k.number);
    EXPECT_FALSE(c().FirstEmptyLineField(1));
    EXPECT_EQ(c().EmptyLineFieldName, k.field);
    EXPECT_EQ(BackColor(1, kColEan), deliverynote::kIncompleteLine);
    w().txtILNDeliveryPoint.SetCaption("4607000000019");  // the header passes its check
    page_.ClearMessages();
    const std::size_t forms_shown = page_.ModalForms().size();
    ASSERT_TRUE(page_.Click(w().btnZapisz));
    EXPECT_THAT(page_.MessageTexts(),
                ::testing::ElementsAre("Не все обязательные поля заполнены в позициях продуктов."));
    EXPECT_EQ(page_.ModalForms().size(), forms_shown) << "no file dialog";
  }
}

// A line amount past the reach of a number (1e40, or 38 nines that 3 decimals round past it) is
// kept as the note gave it and names its line, which keeps the note in: never written as digits
// the note did not hold.
TEST_F(LoadTest, AnAmountPastTheReachIsKeptAndKeepsTheNoteIn) {
  const std::string b = std::string(38, '9') + ".9996";
  const struct {
    const char* element;
    int column;
    const char* field;
  } cases[] = {{"TaxAmount", kColTaxAmount, "Wartosc VAT"},
               {"NetAmount", kColNetAmount, "Wartosc Netto"}};
  for (const auto& k : cases) {
    for (const std::string& given : {std::string("1e40"), b}) {
      SCOPED_TRACE(std::string(k.element) + " " + given);
      std::string net =
          "<InvoiceUnitNetPrice>10</InvoiceUnitNetPrice><TaxRate>18</TaxRate>"
          "<TaxAmount>3.6</TaxAmount><NetAmount>20</NetAmount>";
      const std::string open = std::string("<") + k.element + ">";
      const std::size_t at = net.find(open) + open.size();
      net.replace(at, net.find('<', at) - at, given);
      Load(NoteLine("1", "", net));
      ASSERT_EQ(c().LineCount, 1);
      EXPECT_EQ(Cell(1, k.column), given);
      EXPECT_FALSE(c().FirstEmptyLineField(1));
      EXPECT_EQ(c().EmptyLineFieldName, k.field);
      w().txtILNDeliveryPoint.SetCaption("4607000000019");  // the header passes its check
      page_.ClearMessages();
      const std::size_t forms_shown = page_.ModalForms().size();
      ASSERT_TRUE(page_.Click(w().btnZapisz));
      EXPECT_THAT(
          page_.MessageTexts(),
          ::testing::ElementsAre("Не все обязательные поля заполнены в позициях продуктов."));
      EXPECT_EQ(page_.ModalForms().size(), forms_shown) << "no file dialog";
    }
  }
}

// A line's value left out ("-1" or blank, however laid out) reads as the line without its
// element, as the order intake reads it: shown, judged and written so. An amount or price left
// out leaves the line incomplete, never counted as -1.
TEST_F(LoadTest, ALineValueLeftOutReadsAsTheLineWithoutItsElement) {
  const std::string line = NoteLine("1", "10130010/150324/0001234",
                                    "<InvoiceUnitNetPrice>10</InvoiceUnitNetPrice>"
                                    "<TaxRate>18</TaxRate><TaxAmount>3.6</TaxAmount>"
                                    "<NetAmount>20</NetAmount>");
  const support::HeldElement cases[] = {
      {"<TaxRate>18</TaxRate>", "TaxRate"},
      {"<CustomsDeclarationNumber>10130010/150324/0001234</CustomsDeclarationNumber>",
       "CustomsDeclarationNumber"},
      {"<NetAmount>20</NetAmount>", "NetAmount"},
      {"<InvoiceUnitNetPrice>10</InvoiceUnitNetPrice>", "InvoiceUnitNetPrice"},
      {"<TaxAmount>3.6</TaxAmount>", "TaxAmount"},
      {"<GrossAmount>23.6</GrossAmount>", "GrossAmount"},
      {"<InvoiceUnitGrossPrice>11.8</InvoiceUnitGrossPrice>", "InvoiceUnitGrossPrice"},
      {"<LineNumber>1</LineNumber>", "LineNumber"},
      {"<OrderLineNumber>11</OrderLineNumber>", "OrderLineNumber"},
      {"<EAN>4600000000011</EAN>", "EAN"},
      {"<ItemType>RC</ItemType>", "ItemType"}};
  auto read = [&](const std::string& element, const std::string& in_place) {
    std::string changed = line;
    changed.replace(changed.find(element), element.size(), in_place);
    page_.ClearMessages();
    Load(changed);
    std::vector<std::string> seen = page_.MessageTexts();
    for (int col = 0; col < w().grdPozycje.Cols(); ++col) seen.push_back(Cell(1, col));
    seen.push_back(c().FirstEmptyLineField(1) ? "complete" : c().EmptyLineFieldName);
    const std::optional<xml::Document> made = c().MakeInvoice();
    seen.push_back(made ? made->Xml() : "no note");
    return seen;
  };
  support::ExpectLeftOutReadsAsWithout(cases, read);
}

// Amounts corrected by hand come back as saved; the totals are the lines'.
TEST_F(LoadTest, ALoadedNoteKeepsItsLinesAmounts) {
  std::string corrected = NoteLine("2", "",
                                   "<InvoiceUnitNetPrice>10</InvoiceUnitNetPrice>"
                                   "<TaxRate>18</TaxRate><TaxAmount>3.5</TaxAmount>"
                                   "<NetAmount>19.9</NetAmount>");
  corrected.replace(corrected.find("<GrossAmount>23.6"), 17, "<GrossAmount>23.4");
  Load(NoteLine("1", "",
                "<InvoiceUnitNetPrice>10</InvoiceUnitNetPrice><TaxRate>18</TaxRate>"
                "<TaxAmount>3.6</TaxAmount><NetAmount>20</NetAmount>") +
       corrected);
  EXPECT_THAT(page_.MessageTexts(), ::testing::IsEmpty());
  EXPECT_EQ(Cell(2, kColNetAmount), "19,900");
  EXPECT_EQ(Cell(2, kColTaxAmount), "3,500");
  EXPECT_EQ(Cell(2, kColGrossAmount), "23,400");
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumNetAmount), "39,900");
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumGrossAmount), "47,000");
}

TEST_F(LoadTest, ANoteWithoutTaxSummaryIsWholeAndRecalculated) {
  // As this edition writes a note whose line has a gross price and no net price.
  Load(NoteLine("1", "", "") + NoteLine("2", "", ""));
  EXPECT_THAT(page_.MessageTexts(), ::testing::IsEmpty());
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumLines), "2");
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumGrossAmount), "47,200");
}

}  // namespace
}  // namespace kvad::deliverynote_b
