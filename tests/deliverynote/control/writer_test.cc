// The note's document against small expected documents, byte for byte: its header, references
// and parties, two lines (one untaxed, one with a customs number), the totals and the tax
// summary; with and without a tax invoice, without lines, in the TORVANE mode; and values that
// need escaping.

#include <gmock/gmock.h>

#include <optional>

#include "tests/deliverynote/control/note_fixture.h"

namespace kvad::deliverynote {
namespace {

using first::kColCustomsNumber;
using first::kSumTaxableBasis;

// The parties block both full documents expect; the delivery point ILN is the one FillHeader puts
// into the header, while buyer and payer share one ILN and seller and invoicee share another.
const std::string kParties =
    "<Invoice-Parties><Buyer><ILN>4607000000001</ILN><TaxID>7701000001</TaxID></Buyer>"
    "<Seller><ILN>4607000000002</ILN><TaxID>7702000002</TaxID></Seller>"
    "<DeliveryPoint><ILN>4607000000019</ILN></DeliveryPoint>"
    "<Invoicee><ILN>4607000000002</ILN></Invoicee><Payer><ILN>4607000000001</ILN></Payer>"
    "</Invoice-Parties>";

// Each test starts from an off-line note with its header already filled; lines, rate rows and
// totals exist only where a test calls PutTwoLines, so a test without it writes an empty note.
class WriterTest : public OffLineNoteTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, so the header is written onto the note it starts and not onto a
    // note that a later start would replace.
    OffLineNoteTest::SetUp();
    FillHeader();
  }

  // The number, order number and order date written here come back as InvoiceNumber Н-1,
  // BuyerOrderNumber З-77 and BuyerOrderDate 2024-03-10 in every expected header.
  void FillHeader() {
    c().SetHeader();
    DeliveryNoteSurface& s = w();
    s.txtNrFakt.SetText("Н-1");
    s.txtNrZamow.SetText("З-77");
    s.txtDataZamow.SetValue(forms::DateTime::Date(2024, 3, 10));
    // The delivery point is set as a caption, not as text, and shows up as the DeliveryPoint ILN
    // in kParties.
    s.txtILNDeliveryPoint.SetCaption("4607000000019");
  }

  // Two lines, one of them untaxed and with a customs number, and their sums.
  void PutTwoLines(const std::string& amount_18, const std::string& amount_0) {
    // Cells are typed in the "," form, and the document writes them with "." and the same digits,
    // e.g. "10,500" becomes 10.500.
    forms::Grid& g = w().grdPozycje;
    // A taxed line: 2 x 10,500 = 21,000 net at 18 % gives 3,780 tax, so amount_18 is normally
    // "21,000"; the tax cell is given, not computed.
    PutRow(g, 1,
           {{kColNumber, "1"},
            {kColEan, "4600000000017"},
            {kColName, "Чай"},
            {kColQuantity, "2,000"},
            {kColNetPrice, "10,500"},
            {kColRate, "18,00"},
            {kColTaxAmount, "3,780"},
            {kColNetAmount, amount_18},
            {kColSupplierCode, "S-1"},
            {kColItemType, "CU"},
            {kColUnit, "PCE"}});
    // An untaxed line with no EAN, so it is written as an empty EAN element; only this line
    // carries a customs number, which follows NetAmount in the document.
    PutRow(g, 2,
           {{kColNumber, "2"},
            {kColBuyerCode, "B-2"},
            {kColSupplierCode, "S-2"},
            {kColName, "Соль"},
            {kColQuantity, "1,000"},
            {kColNetPrice, "5,000"},
            {kColRate, kUntaxed},
            {kColTaxAmount, "0,000"},
            {kColNetAmount, amount_0},
            {kColItemType, "CU"},
            {kColUnit, "KGM"},
            {kColCustomsNumber, "10130010/150324/0001234"}});
    // The count is set by hand to the two rows just put.
    c().LineCount = 2;
    // One rate row per line, its taxable basis equal to that line's net amount; the tax summary is
    // written from these rows.
    PutRow(w().grdStawki, 1,
           {{kRateRate, "18,00"},
            {kRateTaxAmount, "3,780"},
            {kRateNetAmount, amount_18},
            {first::kRateTaxableBasis, amount_18}});
    PutRow(w().grdStawki, 2,
           {{kRateRate, kUntaxed},
            {kRateTaxAmount, "0,000"},
            {kRateNetAmount, amount_0},
            {first::kRateTaxableBasis, amount_0}});
    // The totals are fixed and not derived from the lines: 21,000 + 5,000 = 26,000 net, plus 3,780
    // tax gives 29,780 gross, and they stay so even when amount_0 is passed as "".
    PutRow(w().grdSuma, 1,
           {{kSumLines, "2"},
            {kSumNetAmount, "26,000"},
            {kSumTaxAmount, "3,780"},
            {kSumGrossAmount, "29,780"},
            {kSumTaxableBasis, "26,000"}});
  }

  // A failed build fails the test and yields "", so the comparisons that follow fail instead of
  // reading an empty optional.
  std::string Make() {
    std::optional<xml::Document> doc = c().MakeInvoice();
    EXPECT_TRUE(doc.has_value());
    return doc ? doc->Xml() : "";
  }
};

TEST_F(WriterTest, TwoLinesWithATaxInvoice) {
  PutTwoLines("21,000", "5,000");
  // The surrounding spaces are typed on purpose: the expected TaxInvoiceNumber is СФ-9 without
  // them.
  w().txtTaxInvoiceNumber.SetText(" СФ-9 ");
  w().txtTaxInvoiceDate.SetValue(forms::DateTime::Date(2024, 3, 14));
  const std::string expected =
      "<Document-Invoice><Invoice-Header><InvoiceNumber>Н-1</InvoiceNumber>"
      "<InvoiceDate>2024-03-15</InvoiceDate><InvoiceCurrency>RUB</InvoiceCurrency>"
      "<InvoicePostDate/><InvoicePostTime/><DocumentFunctionCode>D</DocumentFunctionCode>"
      "</Invoice-Header><Invoice-Reference><Order><BuyerOrderNumber>З-77</BuyerOrderNumber>"
      "<BuyerOrderDate>2024-03-10</BuyerOrderDate></Order><TaxInvoice><TaxInvoiceNumber>СФ-9"
      "</TaxInvoiceNumber><TaxInvoiceDate>2024-03-14</TaxInvoiceDate></TaxInvoice>"
      "</Invoice-Reference>" +
      kParties +
      "<Invoice-Lines>"
      "<Line><Line-Item><LineNumber>1</LineNumber><EAN>4600000000017</EAN><BuyerItemCode/>"
      "<SupplierItemCode>S-1</SupplierItemCode><ItemDescription><![CDATA[Чай]]>"
      "</ItemDescription><ItemType>CU</ItemType><InvoiceQuantity>2.000</InvoiceQuantity>"
      "<UnitOfMeasure>PCE</UnitOfMeasure><InvoiceUnitNetPrice>10.500</InvoiceUnitNetPrice>"
      "<TaxRate>18.00</TaxRate><TaxAmount>3.780</TaxAmount><NetAmount>21.000</NetAmount>"
      "</Line-Item></Line>"
      "<Line><Line-Item><LineNumber>2</LineNumber><EAN/><BuyerItemCode>B-2</BuyerItemCode>"
      "<SupplierItemCode>S-2</SupplierItemCode><ItemDescription><![CDATA[Соль]]>"
      "</ItemDescription><ItemType>CU</ItemType><InvoiceQuantity>1.000</InvoiceQuantity>"
      "<UnitOfMeasure>KGM</UnitOfMeasure><InvoiceUnitNetPrice>5.000</InvoiceUnitNetPrice>"
      "<TaxRate>0.00</TaxRate><TaxAmount>0.000</TaxAmount><NetAmount>5.000</NetAmount>"
      "<CustomsDeclarationNumber>10130010/150324/0001234</CustomsDeclarationNumber>"
      "</Line-Item></Line>"
      "</Invoice-Lines>"
      "<Invoice-Summary><TotalLines>2</TotalLines><TotalNetAmount>26.000</TotalNetAmount>"
      "<TotalTaxAmount>3.780</TotalTaxAmount><TotalGrossAmount>29.780</TotalGrossAmount>"
      "<Tax-Summary>"
      "<Tax-Summary-Line><TaxRate>18.00</TaxRate><TaxAmount>3.780</TaxAmount>"
      "<TaxableAmount>21.000</TaxableAmount></Tax-Summary-Line>"
      "<Tax-Summary-Line><TaxRate>0.00</TaxRate><TaxAmount>0.000</TaxAmount>"
      "<TaxableAmount>5.000</TaxableAmount></Tax-Summary-Line>"
      "</Tax-Summary></Invoice-Summary></Document-Invoice>";
  EXPECT_EQ(Make(), expected);
  // A document that builds must also leave no message behind.
  EXPECT_THAT(page_.Messages(), ::testing::IsEmpty());
}

// With no lines and no tax invoice number, the lines, totals and tax summary are written as empty
// elements and no TaxInvoice element appears in the references.
TEST_F(WriterTest, WithoutLinesOrTaxInvoiceTheTotalsStayEmpty) {
  const std::string expected =
      "<Document-Invoice><Invoice-Header><InvoiceNumber>Н-1</InvoiceNumber>"
      "<InvoiceDate>2024-03-15</InvoiceDate><InvoiceCurrency>RUB</InvoiceCurrency>"
      "<InvoicePostDate/><InvoicePostTime/><DocumentFunctionCode>D</DocumentFunctionCode>"
      "</Invoice-Header><Invoice-Reference><Order><BuyerOrderNumber>З-77</BuyerOrderNumber>"
      "<BuyerOrderDate>2024-03-10</BuyerOrderDate></Order></Invoice-Reference>" +
      kParties +
      "<Invoice-Lines/><Invoice-Summary><TotalLines/><TotalNetAmount/><TotalTaxAmount/>"
      "<TotalGrossAmount/><Tax-Summary/></Invoice-Summary></Document-Invoice>";
  EXPECT_EQ(Make(), expected);
}

TEST_F(WriterTest, WithoutOrderNumberTheReferenceIsEmpty) {
  // A number of blanks counts as no order number: the whole reference becomes one empty element,
  // not an Order element with an empty number.
  w().txtNrZamow.SetText("  ");
  EXPECT_NE(Make().find("<Invoice-Reference/>"), std::string::npos);
}

TEST_F(WriterTest, AnEmptyNumberCellIsWrittenMinusOne) {
  // The untaxed line's net amount and its rate row's amounts are left empty; the line's empty net
  // cell is written as -1, just before its customs number.
  PutTwoLines("21,000", "");
  const std::string xml = Make();
  EXPECT_NE(xml.find("<NetAmount>-1</NetAmount><CustomsDeclarationNumber>"), std::string::npos)
      << xml;
}

TEST_F(WriterTest, ValuesNeedingEscapesReadBackUnchanged) {
  PutTwoLines("21,000", "5,000");
  // The text holds &, < and >, which must be escaped in text, and ]]>, which would end the CDATA
  // section the description is written in.
  const std::string tricky = "A&B <C> ]]> D";
  w().txtNrFakt.SetText(tricky);
  w().grdPozycje.SetTextMatrix(1, kColName, tricky);
  w().grdPozycje.SetTextMatrix(1, kColSupplierCode, tricky);
  std::optional<xml::Document> doc = c().MakeInvoice();
  ASSERT_TRUE(doc.has_value());
  // Each value is read back through the parsed document, so only the round trip is fixed, not the
  // form of the escaping.
  EXPECT_EQ(doc->SelectSingleNode("/Document-Invoice/Invoice-Header/InvoiceNumber").Text(), tricky);
  EXPECT_EQ(doc->SelectSingleNode("//Line[1]/Line-Item/ItemDescription").Text(), tricky);
  EXPECT_EQ(doc->SelectSingleNode("//Line[1]/Line-Item/SupplierItemCode").Text(), tricky);
}

class TorvaneWriterTest : public WriterTest {
 protected:
  // The whole base set-up is skipped; the note is opened for the TORVANE ILN instead, then
  // parties, off-line start and header follow in the same order as the base uses.
  void SetUp() override {
    Open(kTorvaneIln);
    WriteParties();
    StartOffLine();
    page_.ClearMessages();
    FillHeader();
  }
};

// In this mode amounts are written with five decimals while the rate keeps two, the header gains a
// Delivery element, and the totals and tax summary carry the taxable bases from their grid cells.
TEST_F(TorvaneWriterTest, TheDeliveryDateAndTaxableBasesWithFiveDecimals) {
  PutTwoLines("21,000", "5,000");
  w().txtDeliveryDate.SetValue(forms::DateTime::Date(2024, 3, 20));
  const std::string xml = Make();
  EXPECT_NE(xml.find("<DocumentFunctionCode>D</DocumentFunctionCode><Delivery><DeliveryDate>"
                     "2024-03-20</DeliveryDate></Delivery></Invoice-Header>"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<InvoiceUnitNetPrice>10.50000</InvoiceUnitNetPrice><TaxRate>18.00"
                     "</TaxRate><TaxAmount>3.78000</TaxAmount><NetAmount>21.00000</NetAmount>"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<TotalNetAmount>26.00000</TotalNetAmount><TotalTaxableBasis>26.00000"
                     "</TotalTaxableBasis><TotalTaxAmount>3.78000</TotalTaxAmount>"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<Tax-Summary-Line><TaxRate>18.00</TaxRate><TaxAmount>3.78000</TaxAmount>"
                     "<TaxableBasis>21.00000</TaxableBasis><TaxableAmount>21.00000"
                     "</TaxableAmount></Tax-Summary-Line>"),
            std::string::npos)
      << xml;
}

// A saved note read back names its tax invoice and keeps the TORVANE delivery date: written
// again, its header and references are what was saved. The load's file dialog shows no name
// box.
TEST_F(TorvaneWriterTest, TheTaxInvoiceAndTheDeliveryDateReadBackAsSaved) {
  PutTwoLines("21,000", "5,000");
  w().txtTaxInvoiceNumber.SetText("SF-1");
  w().txtTaxInvoiceDate.SetValue(forms::DateTime::Date(2024, 3, 16));
  w().txtDeliveryDate.SetValue(forms::DateTime::Date(2024, 3, 20));
  const std::string saved = Make();
  WriteFile("note.xml", saved);
  // A new note keeps the tax invoice number, so it is cleared by hand; otherwise the checks after
  // loading could pass without the load restoring it.
  ASSERT_TRUE(page_.Click(w().btnNowy));
  ASSERT_EQ(w().txtTaxInvoiceNumber.Text(), "SF-1");  // a new note keeps the number
  w().txtTaxInvoiceNumber.SetText("");
  // Starts true so that a load that never shows the file dialog also fails the check below.
  bool name_box_shown = true;
  // The handler records whether the name box is visible, points the dialog at the saved file and
  // hides it, which the load takes as the choice made.
  page_.OnModalAs<dialog::DlgWczytajZapisz>("DlgWczytajZapisz", [&](dialog::DlgWczytajZapisz& d) {
    name_box_shown = d.NameBox.Visible();
    d.SelectedFilePath = Path("note.xml");
    d.Hide();
  });
  std::vector<std::string> texts;
  AnswerForms(texts, 1);
  ASSERT_TRUE(page_.Click(w().btnWczytaj));
  EXPECT_FALSE(name_box_shown);
  EXPECT_EQ(w().txtTaxInvoiceNumber.Text(), "SF-1");
  EXPECT_EQ(w().txtTaxInvoiceDate.Value(), forms::DateTime::Date(2024, 3, 16));
  EXPECT_EQ(w().txtDeliveryDate.Value(), forms::DateTime::Date(2024, 3, 20));
  // The loaded header must pass the controller's own header check before it is written again.
  EXPECT_TRUE(c().SprawdzNaglowek());
  const std::string again = Make();
  // Only the text before the parties is compared: header and references, not parties, lines or
  // totals.
  auto part = [](const std::string& xml) { return xml.substr(0, xml.find("<Invoice-Parties>")); };
  EXPECT_EQ(part(again), part(saved));
  // Both dates must be in the saved text, so the equality above cannot hold merely because both
  // documents lack them.
  EXPECT_NE(part(saved).find("<TaxInvoiceDate>2024-03-16</TaxInvoiceDate>"), std::string::npos);
  EXPECT_NE(part(saved).find("<DeliveryDate>2024-03-20</DeliveryDate>"), std::string::npos);
}

}  // namespace
}  // namespace kvad::deliverynote
