/*
 * Tests for the invoice XML writer. The fixture writes the parties, starts the page off line and
 * clears its messages, so each test begins from a quiet page. From there a test fills the invoice,
 * changes single boxes, grid cells or party fields, and builds the document through `MakeInvoice`.
 * It then checks either the whole text or single nodes read by path. The last two tests build the
 * same document by hand from the public members, in the order a script would call them.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/portal/xml_helpers.h"
#include "tests/invoice/document/document_fixture.h"

namespace kvad::invoice {
namespace {

using portal::GetNodeValue;

class WriterTest : public DocumentTest {
 protected:
  // The base setup runs first. The messages raised while starting off line are cleared afterwards,
  // so a test's message checks see only what its own steps raised.
  void SetUp() override {
    DocumentTest::SetUp();
    WriteParties();
    StartOffLine();
    page_.ClearMessages();
  }
  // `EXPECT_TRUE` records the failure but lets the test go on; an empty document is returned in
  // that case, so the later checks fail against it instead of dereferencing an empty optional.
  xml::Document Make() {
    std::optional<xml::Document> doc = c().MakeInvoice();
    EXPECT_TRUE(doc.has_value());
    return doc ? std::move(*doc) : xml::Document();
  }
};

TEST_F(WriterTest, TwoLineInvoiceGivesExactlyTheDocument) {
  FillInvoice();
  // The buyer, the seller and the consignor share this address tail, so it is spliced into each of
  // them.
  const std::string place_tail = "<PostalCode>125047</PostalCode><Country>RU</Country>";
  const std::string expected =
      "<Document-Invoice>"
      "<Invoice-Header><InvoiceNumber>F-2024/17</InvoiceNumber><InvoiceDate>2024-03-14"
      "</InvoiceDate><InvoiceCurrency>RUB</InvoiceCurrency><DocumentFunctionCode>O"
      "</DocumentFunctionCode></Invoice-Header>"
      "<Order><BuyerOrderNumber/></Order>"
      "<Delivery><DeliveryNoteNumber/><ReceivingAdviceNumber>ПР-5</ReceivingAdviceNumber>"
      "</Delivery>"
      "<Invoice-Parties>"
      "<Buyer><ILN>4607000000001</ILN><TaxID>7701234567</TaxID><UtilizationRegisterNumber>"
      "780101001</UtilizationRegisterNumber><Name><![CDATA[АО «Покупатель»]]></Name>"
      "<StreetAndNumber><![CDATA[ул. Лесная, 1]]></StreetAndNumber><CityName><![CDATA[Москва]]>"
      "</CityName>" +
      place_tail +
      "</Buyer>"
      "<Seller><ILN>4607000000002</ILN><TaxID>7700000001</TaxID><UtilizationRegisterNumber>"
      "770101001</UtilizationRegisterNumber><CodeByBuyer>K-77</CodeByBuyer><Name><![CDATA["
      "ООО «Продавец»]]></Name><ManagingPerson><![CDATA[Иванов И. И.]]></ManagingPerson>"
      "<AccountingContact><![CDATA[Петрова А. А.]]></AccountingContact><StreetAndNumber>"
      "<![CDATA[ул. Лесная, 1]]></StreetAndNumber><CityName><![CDATA[Москва]]></CityName>" +
      place_tail +
      "</Seller>"
      "<DeliveryPoint><ILN>4607000000019</ILN><Name><![CDATA[Склад]]></Name><StreetAndNumber>"
      "<![CDATA[ул. Складская, 2]]></StreetAndNumber><CityName><![CDATA[Химки]]></CityName>"
      "<PostalCode>141400</PostalCode><Country>RU</Country></DeliveryPoint>"
      "<Consignor><ILN>4607000000002</ILN><Name><![CDATA[ООО «Продавец»]]></Name>"
      "<StreetAndNumber><![CDATA[ул. Лесная, 1]]></StreetAndNumber><CityName><![CDATA[Москва]]>"
      "</CityName>" +
      place_tail +
      "</Consignor>"
      "</Invoice-Parties>"
      "<Invoice-Lines>"
      "<Line><Line-Item><LineNumber>1</LineNumber><EAN>4607000001001</EAN><BuyerItemCode>B-1"
      "</BuyerItemCode><SupplierItemCode>S-1</SupplierItemCode><ItemDescription><![CDATA[Чай]]>"
      "</ItemDescription><InvoiceQuantity>2.500</InvoiceQuantity><UnitOfMeasure>PCE"
      "</UnitOfMeasure><InvoiceUnitNetPrice>10.10</InvoiceUnitNetPrice><CountryOfOriginCode>RU"
      "</CountryOfOriginCode><TaxRate>18.00</TaxRate><TaxAmount>4.55</TaxAmount><NetAmount>25.25"
      "</NetAmount><GrossAmount>29.80</GrossAmount></Line-Item></Line>"
      "<Line><Line-Item><LineNumber>2</LineNumber><EAN>4607000001002</EAN><SupplierItemCode>S-2"
      "</SupplierItemCode>"
      "<ItemDescription><![CDATA[Сахар]]></ItemDescription><InvoiceQuantity>1.000"
      "</InvoiceQuantity><UnitOfMeasure>KGM</UnitOfMeasure><InvoiceUnitNetPrice>50.00"
      "</InvoiceUnitNetPrice><CountryOfOriginCode/><TaxRate>10.00</TaxRate><TaxAmount>5.00"
      "</TaxAmount><NetAmount>50.00</NetAmount><GrossAmount>55.00</GrossAmount></Line-Item>"
      "</Line>"
      "</Invoice-Lines>"
      "<Invoice-Summary><TotalLines>2</TotalLines><TotalNetAmount>75.25</TotalNetAmount>"
      "<TotalTaxableBasis>75.25</TotalTaxableBasis><TotalTaxAmount>9.55</TotalTaxAmount>"
      "<TotalGrossAmount>84.80</TotalGrossAmount><Tax-Summary>"
      "<Tax-Summary-Line><TaxRate>18.00</TaxRate><TaxAmount>4.55</TaxAmount><TaxableBasis>25.25"
      "</TaxableBasis><TaxableAmount>25.25</TaxableAmount><GrossAmount>29.80</GrossAmount>"
      "</Tax-Summary-Line>"
      "<Tax-Summary-Line><TaxRate>10.00</TaxRate><TaxAmount>5.00</TaxAmount><TaxableBasis>50.00"
      "</TaxableBasis><TaxableAmount>50.00</TaxableAmount><GrossAmount>55.00</GrossAmount>"
      "</Tax-Summary-Line>"
      "</Tax-Summary></Invoice-Summary>"
      "</Document-Invoice>";
  // The text is compared whole, so any change of element order, of the empty-element form or of
  // CDATA wrapping fails here.
  EXPECT_EQ(Make().Xml(), expected);
  EXPECT_TRUE(page_.MessageTexts().empty());
}

// Codes typed or pasted with white space around them (a blank, a tab, a spreadsheet's line break)
// leave as the readers read them: the header's numbers, the parties' codes and the line's codes;
// a free text keeps its blanks.
TEST_F(WriterTest, CodesAreWrittenWithoutTheWhiteSpaceAroundThem) {
  // The filled invoice is the base; each of the following calls replaces one value with the same
  // code wrapped in white space.
  FillInvoice();
  w().txtNrFakt.SetText("\tF-2024/17\r\n");
  w().txtBuyerOrderNumber.SetText(" Z-9\n");
  w().txtDefNrDost.SetText("\tWZ-1 ");
  w().txtReceivingAdviceNumber.SetText(" ПР-5\t");
  c().Seller.SetCodeBySubject("\nK-77 ");
  c().Seller.SetUtilizationRegisterNumber(" 770101001 ");
  c().Buyer.SetUtilizationRegisterNumber("\t780101001\r\n");
  w().cboxDocumentFunctionCode.SetText("\r\nO\r\n");
  // Grid row 1 is the invoice's first line, read back below as `//Line[1]`.
  forms::Grid& lines = w().grdPozycje;
  lines.SetTextMatrix(1, kColEan, " 4607001234511 ");
  lines.SetTextMatrix(1, kColBuyerCode, " K-1 ");
  lines.SetTextMatrix(1, kColSupplierCode, "\tS-1\r\n");
  // The description has blanks outside and a double blank inside; all of them must survive, unlike
  // the codes.
  lines.SetTextMatrix(1, kColName, " Чай  зелёный ");
  const xml::Document doc = Make();
  // Each entry pairs a node path with the exact text it must hold.
  const struct {
    const char* path;
    const char* written;
  } cases[] = {
      {"/Document-Invoice/Invoice-Header/InvoiceNumber", "F-2024/17"},
      {"/Document-Invoice/Order/BuyerOrderNumber", "Z-9"},
      {"/Document-Invoice/Delivery/DeliveryNoteNumber", "WZ-1"},
      {"/Document-Invoice/Delivery/ReceivingAdviceNumber", "ПР-5"},
      {"/Document-Invoice/Invoice-Parties/Seller/CodeByBuyer", "K-77"},
      {"/Document-Invoice/Invoice-Parties/Seller/UtilizationRegisterNumber", "770101001"},
      {"/Document-Invoice/Invoice-Parties/Buyer/UtilizationRegisterNumber", "780101001"},
      {"/Document-Invoice/Invoice-Header/DocumentFunctionCode", "O"},
      {"//Line[1]/Line-Item/EAN", "4607001234511"},
      {"//Line[1]/Line-Item/BuyerItemCode", "K-1"},
      {"//Line[1]/Line-Item/SupplierItemCode", "S-1"},
      {"//Line[1]/Line-Item/ItemDescription", " Чай  зелёный "},
  };
  // Streaming the path names the failing case, since every entry goes through the same check.
  for (const auto& e : cases) EXPECT_EQ(GetNodeValue(doc, e.path, false), e.written) << e.path;
}

// Only the invoice number is set, and the grid is left without lines.
TEST_F(WriterTest, InvoiceWithoutLinesKeepsEveryHeaderElementAndEmptyTotals) {
  w().txtNrFakt.SetText("F-1");
  const std::string xml = Make().Xml();
  // With no lines, `Invoice-Lines` is written empty and every total is still present as an empty
  // element, `Tax-Summary` included.
  EXPECT_NE(xml.find("<Invoice-Lines/><Invoice-Summary><TotalLines/><TotalNetAmount/>"
                     "<TotalTaxableBasis/><TotalTaxAmount/><TotalGrossAmount/><Tax-Summary/>"
                     "</Invoice-Summary>"),
            std::string::npos)
      << xml;
  // The delivery note number is written even when empty.
  EXPECT_NE(xml.find("<DeliveryNoteNumber/>"), std::string::npos);
  // A seller without registration number has no such element; the buyer always has one.
  EXPECT_NE(xml.find("<Seller><ILN>4607000000002</ILN><TaxID>7700000001</TaxID><CodeByBuyer/>"),
            std::string::npos)
      << xml;
  // This empty element is the buyer's: the seller's element is absent, as the previous check
  // shows.
  EXPECT_NE(xml.find("<UtilizationRegisterNumber/>"), std::string::npos);
}

TEST_F(WriterTest, OrderDateComesFromThePickerOrFromTheTakenOrder) {
  FillInvoice();
  // The padded order number is trimmed, as in the white-space test.
  w().txtBuyerOrderNumber.SetText("  Z-9 ");
  // The picker value carries a time of 13:05; only the date part is written, and the leap day 29
  // February is taken as it is.
  w().dtpBuyerOrderDate.SetValue(forms::DateTime{2024, 2, 29, 13, 5, 0});
  xml::Document typed = Make();
  EXPECT_EQ(GetNodeValue(typed, "/Document-Invoice/Order/BuyerOrderNumber", false), "Z-9");
  EXPECT_EQ(GetNodeValue(typed, "/Document-Invoice/Order/BuyerOrderDate", false), "2024-02-29");

  // With the order number not editable, the date is read from the text box instead of the picker,
  // so the picker's 2024-02-29 must not appear.
  c().OrderNumberEditable = false;
  w().txtBuyerOrderDate.SetText("2024-01-31");
  xml::Document taken = Make();
  EXPECT_EQ(GetNodeValue(taken, "/Document-Invoice/Order/BuyerOrderDate", false), "2024-01-31");

  // A taken order's date that is no date stops the building with the writer's box.
  w().txtBuyerOrderDate.SetText("31 лютого");
  // `MakeInvoice` is called directly rather than through `Make`, because an empty result is
  // expected here and `Make` would record it as a failure.
  EXPECT_FALSE(c().MakeInvoice().has_value());
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].title, "Ошибка в MakeInvoice()");
  EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);
  // Only the last character of the text is checked: the box text ends with a carriage return.
  EXPECT_EQ(page_.Messages()[0].text.back(), '\r');
}

TEST_F(WriterTest, CellValueForms) {
  FillInvoice();
  PutLine(2, {"2",        "",
              "   ",      "",
              "50,00000", std::string(kNotTaxed),
              "",         "",
              "50,00",    "",
              "",         "",
              "",         "",
              "",         "",
              "55,00",    "",
              "",         "CU",
              "",         "10702030/140324/0012345",
              "KGM"});
  // The country cell is set apart, with blanks around it, after the row is put.
  w().grdPozycje.SetTextMatrix(2, kColCountry, " RU ");
  xml::Document doc = Make();
  const xml::Node line = doc.SelectSingleNode("/Document-Invoice/Invoice-Lines/Line[2]/Line-Item");
  ASSERT_TRUE(line);
  // A description of blanks only is written as `&nbsp;`, not left empty.
  EXPECT_EQ(GetNodeValue(line, "ItemDescription", false), "&nbsp;");
  // An empty numeric cell is written as -1; the tax amount below behaves the same way.
  EXPECT_EQ(GetNodeValue(line, "InvoiceQuantity", false), "-1");
  EXPECT_EQ(GetNodeValue(line, "TaxAmount", false), "-1");
  // The not-taxed marker passes through as the rate text.
  EXPECT_EQ(GetNodeValue(line, "TaxRate", false), kNotTaxed);
  EXPECT_EQ(GetNodeValue(line, "CustomsDeclarationNumber", false), "10702030/140324/0012345");
  EXPECT_EQ(GetNodeValue(line, "CountryOfOriginCode", false), "RU");  // without its blanks
  EXPECT_TRUE(line.SelectSingleNode("SupplierItemCode"));
  // On this line the supplier code element is present while the buyer code element is left out.
  EXPECT_FALSE(line.SelectSingleNode("BuyerItemCode"));
  // A blank rate row still becomes a tax summary line, of -1 values.
  w().grdStawki.AddItem("");
  xml::Document with_blank_row = Make();
  const std::vector<xml::Node> rows =
      with_blank_row.SelectNodes("/Document-Invoice/Invoice-Summary/Tax-Summary/Tax-Summary-Line");
  // The third row, built from the blank rate row, has -1 in every field.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2].Xml(),
            "<Tax-Summary-Line><TaxRate>-1</TaxRate><TaxAmount>-1</TaxAmount><TaxableBasis>-1"
            "</TaxableBasis><TaxableAmount>-1</TaxableAmount><GrossAmount>-1</GrossAmount>"
            "</Tax-Summary-Line>");
}

// Quantity and price keep what the grid shows, so that a line's quantity x price still gives
// the net amount written beside them; the amounts and the rate are written with 2 decimals.
TEST_F(WriterTest, LineNumberForms) {
  // Each case sets one cell of row 1 and names the element that cell feeds, with the text expected
  // there.
  struct Case {
    const char* cell;
    int column;
    const char* element;
    const char* written;
  };
  // Worked forms: a quantity keeps three decimals ("120" becomes 120.000). A price keeps its own
  // decimals with at least two ("0,31250" becomes 0.3125, "12" becomes 12.00). A rate or amount is
  // rounded to two (222.221 becomes 222.22). A comma is written as a dot.
  const Case cases[] = {
      {"1,125", kColQuantity, "InvoiceQuantity", "1.125"},
      {"2,500", kColQuantity, "InvoiceQuantity", "2.500"},
      {"120", kColQuantity, "InvoiceQuantity", "120.000"},
      {"85,12345", kColPrice, "InvoiceUnitNetPrice", "85.12345"},
      {"0,31250", kColPrice, "InvoiceUnitNetPrice", "0.3125"},
      {"85,50000", kColPrice, "InvoiceUnitNetPrice", "85.50"},
      {"12", kColPrice, "InvoiceUnitNetPrice", "12.00"},
      {"1,234567", kColPrice, "InvoiceUnitNetPrice", "1.234567"},  // all the grid keeps
      {"", kColPrice, "InvoiceUnitNetPrice", "-1"},
      {"10,5", kColRate, "TaxRate", "10.50"},
      {"222,221", kColTaxAmount, "TaxAmount", "222.22"},
  };
  // The invoice is filled once. Cells set by earlier cases stay in the grid, which is harmless
  // because each case reads only the element of the column it has just set.
  FillInvoice();
  for (const Case& c : cases) {
    // The trace names the element and the typed cell, because every case shares one `EXPECT_EQ`.
    SCOPED_TRACE(std::string(c.element) + " " + c.cell);
    w().grdPozycje.SetTextMatrix(1, c.column, c.cell);
    xml::Document doc = Make();
    EXPECT_EQ(
        GetNodeValue(doc,
                     std::string("/Document-Invoice/Invoice-Lines/Line[1]/Line-Item/") + c.element,
                     false),
        c.written);
  }
}

// A party name is trimmed before it goes into CDATA; a name of blanks only gives an empty element
// without CDATA.
TEST_F(WriterTest, PartyNamesAreTrimmedAndBlankOnesLeaveTheElementEmpty) {
  FillInvoice();
  c().DeliveryPoint.SetNameStr("  Склад № 3  ");
  c().Consignor.SetNameStr("   ");
  xml::Document doc = Make();
  EXPECT_EQ(doc.SelectSingleNode("/Document-Invoice/Invoice-Parties/DeliveryPoint/Name").Xml(),
            "<Name><![CDATA[Склад № 3]]></Name>");
  EXPECT_EQ(doc.SelectSingleNode("/Document-Invoice/Invoice-Parties/Consignor/Name").Xml(),
            "<Name/>");
}

// Values holding markup give a well-formed document that reads back as the same values.
TEST_F(WriterTest, MarkupInValuesStaysText) {
  // Columns 18 and 2 of row 1 are read back below as the supplier code and the description.
  FillInvoice();
  w().grdPozycje.SetTextMatrix(1, 18, "A&B<1>");
  // `]]>` inside a name would end a CDATA section early if written there unchanged; the read-back
  // checks that it stays text.
  w().grdPozycje.SetTextMatrix(1, 2, "Болт ]]> М8 & <гайка>");
  w().txtNrFakt.SetText("F&1<2>");
  w().txtBuyerOrderNumber.SetText("Z&<1");
  c().Seller.SetUtilizationRegisterNumber("77&<1");
  c().Buyer.SetNameStr("Name ]]> & <b>");
  w().cboxWaluta.SetText("R&B");
  page_.ClearMessages();  // the record's warning that the number is no number
  // `MakeInvoice` is called directly so that an empty result stops the test with `ASSERT` before
  // it is dereferenced.
  std::optional<xml::Document> doc = c().MakeInvoice();
  ASSERT_TRUE(doc.has_value());
  xml::Document again;
  // Parsing the text again proves the document is well formed; the checks then compare the parsed
  // values with the raw input.
  ASSERT_TRUE(again.LoadXml(doc->Xml())) << doc->Xml();
  const std::string line = "/Document-Invoice/Invoice-Lines/Line[1]/Line-Item/";
  EXPECT_EQ(GetNodeValue(again, line + "SupplierItemCode", false), "A&B<1>");
  EXPECT_EQ(GetNodeValue(again, line + "ItemDescription", false), "Болт ]]> М8 & <гайка>");
  EXPECT_EQ(GetNodeValue(again, "/Document-Invoice/Invoice-Header/InvoiceNumber", false), "F&1<2>");
  EXPECT_EQ(GetNodeValue(again, "/Document-Invoice/Invoice-Header/InvoiceCurrency", false), "R&B");
  EXPECT_EQ(GetNodeValue(again, "/Document-Invoice/Order/BuyerOrderNumber", false), "Z&<1");
  EXPECT_EQ(GetNodeValue(
                again, "/Document-Invoice/Invoice-Parties/Seller/UtilizationRegisterNumber", false),
            "77&<1");
  EXPECT_EQ(GetNodeValue(again, "/Document-Invoice/Invoice-Parties/Buyer/Name", false),
            "Name ]]> & <b>");
  // The build itself raises no message; the earlier one was cleared just before.
  EXPECT_TRUE(page_.MessageTexts().empty());
}

// A script that builds the invoice piece by piece gets the document MakeInvoice gives.
TEST_F(WriterTest, LinesAppendedOneByOneGiveTheSameDocument) {
  // The skeleton gets the seller's registration number, and then each part member fills its
  // section, as a script would.
  FillInvoice();
  xml::Document doc =
      KVADFakturaRU::NewInvoiceXml("", "RUB", c().Seller.UtilizationRegisterNumber());
  c().FillXmlInvoice_Header(doc);
  c().FillXmlDelivery(doc);
  c().FillXmlBuyer(doc);
  c().FillXmlSeller(doc);
  c().FillXmlDeliveryPoint(doc);
  c().FillXmlConsignor(doc);
  // The reference document is built the usual way, from the same filled invoice.
  xml::Document made = Make();
  for (const char* total : {"TotalLines", "TotalNetAmount", "TotalTaxableBasis", "TotalTaxAmount",
                            "TotalGrossAmount"}) {
    const std::string path = std::string("/Document-Invoice/Invoice-Summary/") + total;
    // The totals are copied over from the reference, so this test checks the skeleton, the fill
    // members and the two appenders, not the totals.
    doc.SelectSingleNode(path).SetText(GetNodeValue(made, path, false));
  }
  for (const xml::Node& line : made.SelectNodes("/Document-Invoice/Invoice-Lines/Line/Line-Item")) {
    std::string text;
    // A line's children are joined into one text; `AddInvoiceLine` must wrap them again so that
    // the result equals the reference line.
    for (const xml::Node& child : line.ChildNodes()) text += child.Xml();
    KVADFakturaRU::AddInvoiceLine(doc, text);
  }
  for (const xml::Node& row :
       made.SelectNodes("/Document-Invoice/Invoice-Summary/Tax-Summary/Tax-Summary-Line")) {
    std::string text;
    for (const xml::Node& child : row.ChildNodes()) text += child.Xml();
    // Tax summary rows are handed over the same way as the lines.
    KVADFakturaRU::AddTaxSummaryLine(doc, text);
  }
  // The two documents must match exactly, including the order of lines and summary rows.
  EXPECT_EQ(doc.Xml(), made.Xml());
}

TEST_F(WriterTest, PublicMembersFillAScriptsOwnDocument) {
  FillInvoice();
  xml::Document doc = KVADFakturaRU::NewInvoiceXml("", "RUB", "");
  // The delivery point is filled before the header; neither member needs the other to have run
  // first.
  c().FillXmlDeliveryPoint(doc);
  c().FillXmlInvoice_Header(doc);
  EXPECT_EQ(GetNodeValue(doc, "/Document-Invoice/Invoice-Parties/DeliveryPoint/ILN", false),
            "4607000000019");
  EXPECT_EQ(GetNodeValue(doc, "/Document-Invoice/Invoice-Header/InvoiceNumber", false),
            "F-2024/17");

  // A document without the party: the party member shows its own box and returns; the header
  // member leaves the failure to its caller.
  xml::Document other;
  // The loaded document has a header but no `Invoice-Parties` section.
  ASSERT_TRUE(other.LoadXml("<Document-Invoice><Invoice-Header/></Document-Invoice>"));
  c().FillXmlBuyer(other);
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].title, "Error");
  // The box shows the member's name as its text and `Error` as its title.
  EXPECT_EQ(page_.Messages()[0].text, "FillXmlBuyer()");
  // On the same document the header member throws instead of showing a box.
  EXPECT_THROW(c().FillXmlInvoice_Header(other), std::exception);
}

}  // namespace
}  // namespace kvad::invoice
