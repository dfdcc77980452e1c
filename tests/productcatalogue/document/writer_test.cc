// The catalogue built from the form, byte for byte.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/productcatalogue/products_fixture.h"

namespace kvad::products {
namespace {

using WriterTest = ProductsTest;

// The header and parties expected ahead of the lines in each whole-document comparison here. The
// Buyer ILN equals the fixture's kPartnerIln and the Seller ILN equals kOwnIln, so the parties
// come from what StartWithTexts writes and answers.
constexpr char kHeader[] =
    "<Document-ProductCatalogue><ProductCatalogue-Header><ProductCatalogueNumber>K-1"
    "</ProductCatalogueNumber><ProductCatalogueDate>2024-03-15</ProductCatalogueDate>"
    "<DocumentFunctionCode>P</DocumentFunctionCode></ProductCatalogue-Header>"
    "<ProductCatalogue-Parties><Buyer><ILN>4607000000001</ILN></Buyer><Seller><ILN>"
    "4607000000002</ILN></Seller></ProductCatalogue-Parties>";

// Two lines, one with every column filled and one with only name, price and rate. The second shows
// what a bare line gets: ItemType CU, empty ProductLifespan children and UnitOfMeasure, and no
// EAN, codes, discount or PackDetails.
TEST_F(WriterTest, ALineWithEveryElementAndOneWithNone) {
  // StartWithTexts writes userinfo.xml and the partner file and answers the portal before Start,
  // so the parties in kHeader are known when the catalogue is built.
  StartWithTexts();
  w().txtNrProd.SetText("K-1");
  // PutLines also sets LineCount and recounts complete lines, so the builder sees two lines
  // without any grid event firing.
  PutLines({{{kColEan, "4600000000017"},
             {kColName, "Milk ]]> & more"},
             {kColSupplierCode, "S&1"},
             {kColBuyerCode, "B<2"},
             {kColVatCategory, "Z"},
             {kColVatRate, "20"},
             {kColPkwiu, "10.51"},
             {kColPackSize, "6,00"},
             {kColUnit, "PCE"},
             {kColItemType, "RC"},
             {kColPrice, "12,50"},
             {kColDiscount, "1,50"},
             {kColWeight, "0,95"},
             {kColLifespanUnit, "D"},
             {kColLifespan, "10,5"}},
            {{kColName, "Bread"}, {kColPrice, "3,00"}, {kColVatRate, "10"}}});
  // MakeProductCatalog yields an empty optional when it builds nothing. The ASSERT stops the test
  // before `doc` is dereferenced.
  const std::optional<xml::Document> doc = c().MakeProductCatalog();
  ASSERT_TRUE(doc);
  // The whole text pins element order and escaping. "&" and "<" become entities in the item codes.
  // The name goes into CDATA, and its "]]>" is split across two CDATA sections, so no section
  // holds the closing marker. "12,50" and "6,00" are written with a point.
  EXPECT_EQ(doc->Xml(),
            std::string(kHeader) +
                "<ProductCatalogue-Lines><Line><Line-Item><LineNumber>1</LineNumber>"
                "<LineType>3</LineType><EAN>4600000000017</EAN><BuyerItemCode>B&lt;2"
                "</BuyerItemCode><SupplierItemCode>S&amp;1</SupplierItemCode><ItemDescription>"
                "<![CDATA[Milk ]]]]><![CDATA[> & more]]></ItemDescription><ItemType>RC</ItemType>"
                "<ProductLifespan><PeriodFormat>D</PeriodFormat><Period>10.5</Period>"
                "</ProductLifespan><UnitOfMeasure>PCE</UnitOfMeasure><UnitNetPrice>12.50"
                "</UnitNetPrice><Discount>1.50</Discount><TaxRate>20</TaxRate><TaxCategoryCode>S"
                "</TaxCategoryCode><PackDetails><Weight>0.95</Weight><UnitPacksize>6.00"
                "</UnitPacksize></PackDetails></Line-Item></Line><Line><Line-Item><LineNumber>2"
                "</LineNumber><LineType>3</LineType><ItemDescription><![CDATA[Bread]]>"
                "</ItemDescription><ItemType>CU</ItemType><ProductLifespan><PeriodFormat/>"
                "<Period/></ProductLifespan><UnitOfMeasure/><UnitNetPrice>3.00</UnitNetPrice>"
                "<TaxRate>10</TaxRate><TaxCategoryCode>S</TaxCategoryCode></Line-Item></Line>"
                "</ProductCatalogue-Lines><ProductCatalogue-Summary><TotalLines>2</TotalLines>"
                "</ProductCatalogue-Summary></Document-ProductCatalogue>");
  // The name reads back whole.
  EXPECT_EQ(doc->SelectSingleNode("//ItemDescription").Text(), "Milk ]]> & more");
}

// The pack size and the life time take either separator in the dialog and the line check: on
// either desktop they are written with ".", and without the blanks a paste brings.
TEST_F(WriterTest, NumbersTypedWithEitherSeparatorAreWrittenWithAPoint) {
  // Each case pairs a desktop separator with values typed in the other one. The third case also
  // wraps them in spaces, a newline and a tab, as a paste might.
  StartWithTexts();
  const struct {
    const char* sep;
    const char* pack;
    const char* lifespan;
  } cases[] = {{".", "1,14", "10,5"}, {",", "1.14", "10.5"}, {".", " 1,14\n", "\t10,5 "}};
  for (const auto& typed : cases) {
    // Switches the desktop's decimal separator for this case only, before the form is filled.
    support::UseSeparator(typed.sep);
    w().txtNrProd.SetText("K-1");
    // The grid is refilled on every pass, so each case builds from its own single line.
    PutLines({{{kColName, "Bread"}, {kColPackSize, typed.pack}, {kColLifespan, typed.lifespan}}});
    const std::optional<xml::Document> doc = c().MakeProductCatalog();
    ASSERT_TRUE(doc);
    // The trace names the typed pack size and the separator, so a failure shows which case broke.
    SCOPED_TRACE(std::string(typed.pack) + " in " + typed.sep);
    // Every case must give "1.14" and "10.5": the typed separator and the surrounding white space
    // both vanish.
    EXPECT_EQ(doc->SelectSingleNode("//UnitPacksize").Text(), "1.14");
    EXPECT_EQ(doc->SelectSingleNode("//Period").Text(), "10.5");
  }
}

// With no PutLines call, LineCount keeps its start value. The lines element then collapses to a
// self-closing tag, and TotalLines is empty rather than "0".
TEST_F(WriterTest, AnEmptyCatalogueHasNoLineAndAnEmptyCount) {
  StartWithTexts();
  w().txtNrProd.SetText("K-1");
  const std::optional<xml::Document> doc = c().MakeProductCatalog();
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->Xml(), std::string(kHeader) +
                            "<ProductCatalogue-Lines/><ProductCatalogue-Summary><TotalLines/>"
                            "</ProductCatalogue-Summary></Document-ProductCatalogue>");
}

// SprawdzNaglowek's result and the one message it shows, checked for each combination of number
// and date.
TEST_F(WriterTest, TheHeaderCheckWantsANumberAndADate) {
  StartWithTexts();
  struct Case {
    const char* number;
    bool date;
    const char* key;  // nullptr: passes
  };
  // A number is written without the white space around it: one of blanks alone is none.
  const Case cases[] = {{"", true, "MsgBox21"},
                        {"K-1", false, "MsgBox22"},
                        {" ", true, "MsgBox21"},
                        {"\t\n", true, "MsgBox21"},
                        {" K-1 ", true, nullptr}};
  // Each case sets both fields afresh, so no case inherits the number or date of the one before.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.number);
    // Messages are cleared so the comparison below sees only what this case's check showed.
    page_.ClearMessages();
    w().txtNrProd.SetText(k.number);
    if (k.date) {
      w().txtDataProd.SetValueText("2024-03-15");
    } else {
      // An empty optional clears the picker, the one case where the date is missing.
      w().txtDataProd.SetValue(std::nullopt);
    }
    // The check passes exactly when the case expects no message key. A failure shows one message
    // whose text is the bracketed key that T builds.
    EXPECT_EQ(c().SprawdzNaglowek(), k.key == nullptr);
    EXPECT_EQ(page_.MessageTexts(),
              k.key ? std::vector<std::string>{T(k.key)} : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace kvad::products
