// An order taken into the lines grid: each column of a small order, the intake's own cells,
// and an order without lines.

#include <gmock/gmock.h>

#include <optional>

#include "framework/portal/document_file.h"
#include "tests/deliverynote/control/note_fixture.h"
#include "tests/support/document_value_forms.h"

namespace kvad::deliverynote {
namespace {

using first::kColGrossPrice;
using first::kColQor;

// (A comment between the order's lines is no line.)
TEST_F(OffLineNoteTest, TheOrdersColumnsForOneSmallOrder) {
  xml::Document order;
  ASSERT_TRUE(order.LoadXml(support::Order(
      support::OrderLine("1", "4600000000017", "2.5",
                         "<BuyerItemCode>B-1</BuyerItemCode><SupplierItemCode>S-1"
                         "</SupplierItemCode><ItemDescription>Чай &amp; кофе</ItemDescription>"
                         "<ItemType>CU</ItemType><UnitOfMeasure>PCE</UnitOfMeasure>"
                         "<OrderedUnitNetPrice>10.5</OrderedUnitNetPrice>"
                         "<OrderedUnitGrossPrice>12.39</OrderedUnitGrossPrice>"
                         "<TaxRate>18</TaxRate>") +
      "<!-- вторая позиция --><Line><Line-Item><EAN>4600000000024</EAN></Line-Item></Line>")));
  w().grdPozycje.SetRows(3);
  w().grdPozycje.SetTextMatrix(1, kColQor, "kept");
  ASSERT_TRUE(c().Wczytaj_Zamowienie(order, false));
  EXPECT_THAT(page_.Messages(), ::testing::IsEmpty());
  EXPECT_EQ(c().LineCount, 2);
  EXPECT_EQ(w().txtNrZamow.Text(), "З-77");
  EXPECT_EQ(w().txtDataZamow.Value(), forms::DateTime::Date(2024, 3, 10));
  EXPECT_EQ(w().txtILNDeliveryPoint.Caption(), "4607000000019");
  EXPECT_EQ(w().txtILNInvoicee.Caption(), "");
  const std::pair<int, std::string> first_line[] = {
      {kColNumber, "1"},
      {kColEan, "4600000000017"},
      {kColName, "Чай & кофе"},
      {kColQuantity, "2,500"},
      {kColNetPrice, "10,500"},
      {kColRate, "18,00"},
      {kColTaxAmount, ""},
      {kColNetAmount, ""},
      {kColOrderNumber, "З-77"},
      {kColOrderDate, "2024-03-10"},
      {kColShop, "4607000000019"},
      {kColDeliveryDate, ""},
      {kColBuyerCode, "B-1"},
      {kColSupplierCode, "S-1"},
      {kColItemType, "CU"},
      {kColUnit, "PCE"},
      {kColOrderedQuantity, "2,500"},
      {kColGrossPrice, "12.39"},
      {kColQor, "kept"},
  };
  for (const auto& [col, text] : first_line) EXPECT_EQ(Cell(1, col), text) << "column " << col;
  // A line without its quantity comes in without one, in the copy too, and is no complete line:
  // nobody gave its quantity.
  EXPECT_EQ(Cell(2, kColQuantity), "");
  EXPECT_EQ(Cell(2, kColOrderedQuantity), "");
  EXPECT_FALSE(c().FirstEmptyLineField(2));
  EXPECT_EQ(c().EmptyLineFieldName, "Zafakturowana ilosc");
  EXPECT_EQ(Cell(2, kColNetPrice), "");
  EXPECT_EQ(Cell(2, kColName), "");
}

// An order line's value left out ("-1" or blank, however laid out) is the line without its
// element: no EAN, no rate.
TEST_F(OffLineNoteTest, AnOrderLinesValueLeftOutIsTheLineWithoutIt) {
  const std::string extra =
      "<ItemDescription>Чай</ItemDescription><OrderedUnitNetPrice>10.5</OrderedUnitNetPrice>"
      "<TaxRate>18</TaxRate>";
  auto intake = [&](const std::string& ean, const std::string& rate) {
    std::string items = extra;
    items.replace(items.find("<TaxRate>18</TaxRate>"), 21, rate);
    std::string text = support::Order(support::OrderLine("1", "4600000000017", "2.5", items));
    text.replace(text.find("<EAN>4600000000017</EAN>"), 24, ean);
    // Read as the portal's waiting order is read.
    xml::Document order;
    EXPECT_TRUE(portal::ReadDocumentBytes(order, text, portal::kRussianCodePage));
    EXPECT_TRUE(c().Wczytaj_Zamowienie(order, false));
    std::vector<std::string> cells;
    for (int col = 0; col < w().grdPozycje.Cols(); ++col) cells.push_back(Cell(1, col));
    return cells;
  };
  const std::vector<std::string> without = intake("", "");
  for (const std::string& text : support::MissingTexts()) {
    SCOPED_TRACE(text);
    EXPECT_EQ(intake("<EAN>" + text + "</EAN>", "<TaxRate>" + text + "</TaxRate>"), without);
  }
}

TEST_F(OffLineNoteTest, DeliveryReferencesComeWithTheFlag) {
  xml::Document order;
  ASSERT_TRUE(order.LoadXml(support::Order(
      "<Line><Line-Item><EAN>4600000000017</EAN></Line-Item><WZ><ReceiptDate>2024-03-12"
      "</ReceiptDate><DespatchNumber>WZ-5</DespatchNumber></WZ></Line>")));
  ASSERT_TRUE(c().Wczytaj_Zamowienie(order, true));
  EXPECT_EQ(Cell(1, kColDeliveryDate), "2024-03-12");
  EXPECT_EQ(Cell(1, kColDeliveryNumber), "WZ-5");
}

// An order's price keeps its decimals into the line, its amounts and the document.
// The amount is the exact product of the order's quantity and net price, rounded once: a
// double's 15 digits would land 1234.567 x 0.989041097 (1221.03749999...) on the half. The
// order's own net price is kept beside its gross price; the gross price gives none then.
TEST_F(OffLineNoteTest, AnOrdersNetPriceGivesTheExactAmount) {
  struct Case {
    const char* prices;
    const char* price;
    const char* net;
    const char* tax;
  } cases[] = {
      {"<OrderedUnitNetPrice>0.989041097</OrderedUnitNetPrice>", "0.989041097", "1221.037",
       "219.787"},
      {"<OrderedUnitNetPrice>0.9890411</OrderedUnitNetPrice>"
       "<OrderedUnitGrossPrice>1.167</OrderedUnitGrossPrice>",
       "0.9890411", "1221.038", "219.787"},
  };
  for (const Case& k : cases) {
    xml::Document order;
    ASSERT_TRUE(order.LoadXml(support::Order(support::OrderLine(
        "1", "4600000000017", "1234.567",
        std::string(k.prices) + "<TaxRate>18</TaxRate><UnitOfMeasure>PCE</UnitOfMeasure>"))));
    ASSERT_TRUE(c().Wczytaj_Zamowienie(order, false));
    ASSERT_TRUE(page_.Click(w().btnPrzelicz));
    const std::optional<xml::Document> note = c().MakeInvoice();
    ASSERT_TRUE(note.has_value()) << k.price;
    EXPECT_EQ(note->SelectSingleNode("//InvoiceUnitNetPrice").Text(), k.price);
    EXPECT_EQ(note->SelectSingleNode("//NetAmount").Text(), k.net) << k.price;
    EXPECT_EQ(note->SelectSingleNode("//TaxAmount").Text(), k.tax) << k.price;
  }
}

TEST_F(OffLineNoteTest, AnOrdersPriceKeepsItsDecimals) {
  xml::Document order;
  ASSERT_TRUE(order.LoadXml(support::Order(
      support::OrderLine("1", "4600000000017", "1234567.125",
                         "<OrderedUnitNetPrice>0.1234</OrderedUnitNetPrice><TaxRate>18</TaxRate>"
                         "<UnitOfMeasure>PCE</UnitOfMeasure>"))));
  ASSERT_TRUE(c().Wczytaj_Zamowienie(order, false));
  EXPECT_EQ(Cell(1, kColNetPrice), "0,1234");
  ASSERT_TRUE(page_.Click(w().btnPrzelicz));
  EXPECT_EQ(Cell(1, kColNetPrice), "0,1234");
  EXPECT_EQ(Cell(1, kColNetAmount), "152345,583");
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumNetAmount), "152345,583");
  const std::optional<xml::Document> note = c().MakeInvoice();
  ASSERT_TRUE(note.has_value());
  EXPECT_EQ(note->SelectSingleNode("//InvoiceUnitNetPrice").Text(), "0.1234");
  EXPECT_EQ(note->SelectSingleNode("//NetAmount").Text(), "152345.583");
}

TEST_F(OffLineNoteTest, AnOrderWithoutLinesFillsTheHeaderOnly) {
  c().LineCount = 3;
  xml::Document order;
  ASSERT_TRUE(order.LoadXml(support::Order("")));
  ASSERT_TRUE(c().Wczytaj_Zamowienie(order, false));
  EXPECT_EQ(w().txtNrZamow.Text(), "З-77");
  EXPECT_EQ(w().grdPozycje.Rows(), 2);
  EXPECT_EQ(c().LineCount, 3);
  EXPECT_TRUE(c().Surface().Enabled());
}

}  // namespace
}  // namespace kvad::deliverynote
