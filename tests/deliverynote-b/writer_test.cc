// The gross-price note's lines and summary against small expected texts, byte for byte: lines
// of quantity zero left out and the rest renumbered, the order's line number, net values and
// the tax summary only where every line has them, and a note without lines.

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "tests/deliverynote-b/gross_fixture.h"

namespace kvad::deliverynote_b {
namespace {

// Sets up a note whose header MakeInvoice can write, so each case only fills the line, rate and
// total grids and compares the text from the lines on.
class WriterTest : public OffLineGrossTest {
 protected:
  void SetUp() override {
    OffLineGrossTest::SetUp();
    // The number, order and delivery point are set after SetHeader, so they are the values the
    // writer reads for the header.
    c().SetHeader();
    w().txtNrFakt.SetText("Н-1");
    w().txtNrZamow.SetText("З-77");
    w().txtILNDeliveryPoint.SetCaption("4607000000019");
  }

  // A line of quantity 2 at the gross price 11,8; its net price and rate only when given.
  void PutLine(int row, const std::string& quantity, bool with_net) {
    PutRow(w().grdPozycje, row,
           {{kColNumber, std::to_string(row)},
            {kColEan, "4600000000017"},
            {kColName, "Чай"},
            {kColQuantity, quantity},
            {kColItemType, "CU"},
            {kColUnit, "PCE"},
            {kColGrossPrice, "11,800"},
            {kColGrossAmount, "23,600"}});
    // Without the net columns the line has no net price, rate, tax or net amount, and the writer
    // leaves those elements out.
    if (!with_net) return;
    // The net values agree with the gross ones: 2 × 10,000 = 20,000 net, 18 % of it is 3,600 tax,
    // and together they make 23,600.
    PutRow(w().grdPozycje, row,
           {{kColNetPrice, "10,000"},
            {kColRate, "18"},
            {kColTaxAmount, "3,600"},
            {kColNetAmount, "20,000"}});
  }

  // The document from its lines on.
  std::string LinesAndSummary() {
    const std::optional<xml::Document> doc = c().MakeInvoice();
    // A missing document fails here and yields an empty string, so the caller's comparison fails
    // as well.
    EXPECT_TRUE(doc.has_value());
    if (!doc) return "";
    const std::string xml = doc->Xml();
    EXPECT_NE(xml.find("<InvoiceCurrency>RUR</InvoiceCurrency>"), std::string::npos) << xml;
    return xml.substr(xml.find("<Invoice-Lines"));
  }
};

// This is the shared middle of each written line. The quantity appears with a point and three
// decimals whether the grid holds 2,000 or 2.
constexpr char kLineEnd[] =
    "<EAN>4600000000017</EAN><BuyerItemCode/><SupplierItemCode/><ItemDescription><![CDATA[Чай]]>"
    "</ItemDescription><ItemType>CU</ItemType><InvoiceQuantity>2.000</InvoiceQuantity>"
    "<UnitOfMeasure>PCE</UnitOfMeasure>";

TEST_F(WriterTest, ALineOfQuantityZeroIsLeftOutAndTheRestRenumbered) {
  PutLine(1, "0,000", true);
  PutLine(2, "2,000", true);
  w().grdPozycje.SetTextMatrix(2, kColOrderLineNumber, "7");
  w().grdPozycje.SetTextMatrix(2, kColCustomsNumber, "10130010/150324/0001234");
  PutLine(3, "2", true);
  w().grdPozycje.SetTextMatrix(3, kColRate, kUntaxed);
  c().LineCount = 3;
  // The rate row becomes the one Tax-Summary-Line. Its rate stays 18 as given, while the lines
  // write 18.00, and its net 20 comes out as TaxableAmount 20.000.
  PutRow(w().grdStawki, 1, {{kRateRate, "18"}, {kRateTaxAmount, "3,600"}, {kRateNetAmount, "20"}});
  // TotalLines comes out as 2, the lines actually written, though the grid says 3. The amounts are
  // the grid's, with points for commas.
  PutRow(w().grdSuma, 1,
         {{kSumLines, "3"},
          {kSumNetAmount, "40,000"},
          {kSumTaxAmount, "3,600"},
          {kSumGrossAmount, "47,200"}});
  const std::string prices =
      "<InvoiceUnitNetPrice>10.000</InvoiceUnitNetPrice><InvoiceUnitGrossPrice>11.800"
      "</InvoiceUnitGrossPrice>";
  const std::string amounts =
      "<TaxAmount>3.600</TaxAmount><NetAmount>20.000</NetAmount><GrossAmount>23.600</GrossAmount>";
  EXPECT_EQ(LinesAndSummary(),
            "<Invoice-Lines><Line><Line-Item><LineNumber>1</LineNumber><OrderLineNumber>7"
            "</OrderLineNumber>" +
                std::string(kLineEnd) + prices + "<TaxRate>18.00</TaxRate>" + amounts +
                "<CustomsDeclarationNumber>10130010/150324/0001234</CustomsDeclarationNumber>"
                "</Line-Item></Line><Line><Line-Item><LineNumber>2</LineNumber>" +
                kLineEnd + prices + "<TaxRate>0.00</TaxRate>" + amounts +
                "</Line-Item></Line></Invoice-Lines><Invoice-Summary><TotalLines>2</TotalLines>"
                "<TotalNetAmount>40.000</TotalNetAmount><TotalTaxAmount>3.600</TotalTaxAmount>"
                "<TotalGrossAmount>47.200</TotalGrossAmount><Tax-Summary><Tax-Summary-Line>"
                "<TaxRate>18</TaxRate><TaxAmount>3.600</TaxAmount><TaxableAmount>20.000"
                "</TaxableAmount></Tax-Summary-Line></Tax-Summary></Invoice-Summary>"
                "</Document-Invoice>");
}

TEST_F(WriterTest, ALineWithoutRateAndNetPriceLeavesOutTheNetValuesAndTheTaxSummary) {
  PutLine(1, "2,000", false);
  c().LineCount = 1;
  // Only the count and the gross total are in the grid, and only those appear in the summary, with
  // no Tax-Summary.
  PutRow(w().grdSuma, 1, {{kSumLines, "1"}, {kSumGrossAmount, "23,600"}});
  EXPECT_EQ(LinesAndSummary(),
            "<Invoice-Lines><Line><Line-Item><LineNumber>1</LineNumber>" + std::string(kLineEnd) +
                "<InvoiceUnitGrossPrice>11.800</InvoiceUnitGrossPrice><GrossAmount>23.600"
                "</GrossAmount></Line-Item></Line></Invoice-Lines><Invoice-Summary><TotalLines>1"
                "</TotalLines><TotalGrossAmount>23.600</TotalGrossAmount></Invoice-Summary>"
                "</Document-Invoice>");
}

TEST_F(WriterTest, WithoutLinesTheTotalsAreEmptyElements) {
  // With LineCount 0 the recalculation still writes a count of 0 and a gross total of 0,000, yet
  // the writer puts out empty elements for both.
  c().RecalculateTotals();
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumLines), "0");
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumGrossAmount), "0,000");
  EXPECT_EQ(LinesAndSummary(),
            "<Invoice-Lines/><Invoice-Summary><TotalLines/><TotalGrossAmount/><Tax-Summary/>"
            "</Invoice-Summary></Document-Invoice>");
  // A total the grid holds is there, empty as well.
  w().grdSuma.SetTextMatrix(1, kSumNetAmount, "1,000");
  // Holding a net total in the grid puts an empty TotalNetAmount between the count and the gross
  // total.
  EXPECT_NE(LinesAndSummary().find("<TotalLines/><TotalNetAmount/><TotalGrossAmount/>"),
            std::string::npos);
}

}  // namespace
}  // namespace kvad::deliverynote_b
