// The Document-ProductCatalogue the control builds from its form.

#include <gtest/gtest.h>

#include "tests/productcatalogue-ext/catalogue_fixture.h"

namespace kvad::catalogue {
namespace {

// Each test starts off-line with both party files written, so Buyer and Seller carry names.
class WriterTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    WriteParties();
    StartOffLine();
  }
};

TEST_F(WriterTest, TheCatalogueOfAProductWithItsUnits) {
  CatalogueSurface& s = w();
  s.txtNrProd.SetText("К-7");
  s.txtDataProd.SetValue(forms::DateTime::Date(2024, 3, 14));
  s.txtDataObowiazywaniaOd.SetValue(forms::DateTime::Date(2024, 4, 1));
  // Only the time part of this value is written, as 08:05.
  s.txtPeriodStartTime.SetValue(forms::DateTime{1899, 12, 30, 8, 5, 0});
  s.txtDataObowiazywaniaDo.SetValue(forms::DateTime::Date(2024, 12, 31));
  s.cboxCatalogueCurrency.UserSelect(1);
  // The comment is written trimmed, as "Весна".
  s.txtComment.SetText("  Весна  ");
  s.cboxLanguageCode.SetText("RU");
  // The manufacturer and payee are set directly on the control rather than through their dialogs;
  // the payee's empty name goes out as an ILN alone.
  c().Manufacturer = {"4607000000033", "Фабрика"};
  c().Payee = {"4607000000040", ""};
  PutRows({
      {{col::kEan, "4607000001001"},
       {col::kName, "Чай & сахар"},
       {col::kSupplierCode, "S-1"},
       {col::kItemType, "CU"},
       {col::kLineType, "1"},
       {col::kUnit, "PCE"},
       {col::kPrice, "12,5"},
       {col::kTaxRate, "18,000"},
       {col::kTaxCategory, "S"},
       {col::kLifespan, "365"},
       {col::kWeight, "0,25"},
       {col::kLink, "2"},
       {col::kLinkItemType, "TU"},
       {col::kLinkQuantity, "12,000"}},
      {{col::kEan, "14607000001008"},
       {col::kItemType, "TU"},
       {col::kLineType, "1"},
       {col::kPaletteLayerSize, "12,000"},
       {col::kLink, "3"},
       {col::kLinkItemType, "DU"},
       {col::kLinkQuantity, ""}},
      {{col::kEan, "24607000001005"},
       {col::kItemType, "DU"},
       {col::kLineType, "1"},
       {col::kLink, "-1"}},
  });

  std::optional<xml::Document> doc = c().MakeProductCatalog();
  ASSERT_TRUE(doc);
  EXPECT_EQ(
      doc->Xml(),
      "<Document-ProductCatalogue><ProductCatalogue-Header><ProductCatalogueNumber>К-7"
      "</ProductCatalogueNumber><ProductCatalogueDate>2024-03-14</ProductCatalogueDate>"
      "<PeriodStartDate>2024-04-01</PeriodStartDate><PeriodStartTime>08:05</PeriodStartTime>"
      "<PeriodEndDate>2024-12-31</PeriodEndDate><DocumentFunctionCode>N</DocumentFunctionCode>"
      "<CatalogueCurrency>USD</CatalogueCurrency><Comment><Text>Весна</Text><LanguageCode>RU"
      "</LanguageCode></Comment></ProductCatalogue-Header><ProductCatalogue-Parties><Buyer><ILN>"
      "4607000000001</ILN><Name>АО «Покупатель»</Name></Buyer><Seller><ILN>4607000000002</ILN>"
      "<Name>ООО «Продавец»</Name></Seller><Manufacturer><ILN>4607000000033</ILN><Name>Фабрика"
      "</Name></Manufacturer><Payee><ILN>4607000000040</ILN></Payee></ProductCatalogue-Parties>"
      "<ProductCatalogue-Lines>"
      "<Line><Line-Item><LineNumber>1</LineNumber><LineType>1</LineType><EAN>4607000001001</EAN>"
      "<SupplierItemCode>S-1</SupplierItemCode><ItemDescription>Чай &amp; сахар</ItemDescription>"
      "<ItemType>CU</ItemType><ProductLifespan><PeriodFormat>804</PeriodFormat><Period>365"
      "</Period></ProductLifespan><UnitOfMeasure>PCE</UnitOfMeasure><UnitNetPrice>12.500"
      "</UnitNetPrice><TaxRate>18.000</TaxRate><TaxCategoryCode>S</TaxCategoryCode><PackDetails>"
      "<Weight>0.250</Weight></PackDetails><HierarchyInformation><Product><RelationshipCode>1"
      "</RelationshipCode><EAN>14607000001008</EAN><ItemType>TU</ItemType><Quantity>12.000"
      "</Quantity></Product></HierarchyInformation></Line-Item></Line>"
      "<Line><Line-Item><LineNumber>2</LineNumber><LineType>1</LineType><EAN>14607000001008</EAN>"
      "<ItemType>TU</ItemType><PackDetails><PaletteLayerSize>12.000</PaletteLayerSize>"
      "</PackDetails><HierarchyInformation><Product><RelationshipCode>1</RelationshipCode><EAN>"
      "24607000001005</EAN><ItemType>DU</ItemType></Product></HierarchyInformation></Line-Item>"
      "</Line>"
      "<Line><Line-Item><LineNumber>3</LineNumber><LineType>1</LineType><EAN>24607000001005</EAN>"
      "<ItemType>DU</ItemType><PackDetails/></Line-Item></Line>"
      "</ProductCatalogue-Lines><ProductCatalogue-Summary><TotalLines>3</TotalLines>"
      "</ProductCatalogue-Summary></Document-ProductCatalogue>");
}

// Without a start date the start time is dropped, a comment of blanks is dropped along with its
// language, and a cleared currency leaves no CatalogueCurrency. With no lines, the Lines element
// is empty and TotalLines is 0.
TEST_F(WriterTest, OptionalHeaderElementsFollowTheirFields) {
  CatalogueSurface& s = w();
  s.txtNrProd.SetText("К-8");
  s.txtPeriodStartTime.SetValue(forms::DateTime{1899, 12, 30, 12, 0, 0});  // without a date
  s.txtComment.SetText("   ");
  s.cboxLanguageCode.SetText("EN");  // without a comment
  c().CatalogueCurrency.clear();
  std::optional<xml::Document> doc = c().MakeProductCatalog();
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->SelectSingleNode("/Document-ProductCatalogue/ProductCatalogue-Header").Xml(),
            "<ProductCatalogue-Header><ProductCatalogueNumber>К-8</ProductCatalogueNumber>"
            "<ProductCatalogueDate>2024-03-15</ProductCatalogueDate><DocumentFunctionCode>N"
            "</DocumentFunctionCode></ProductCatalogue-Header>");
  EXPECT_EQ(doc->SelectSingleNode("//ProductCatalogue-Lines").Xml(), "<ProductCatalogue-Lines/>");
  EXPECT_EQ(doc->SelectSingleNode("//TotalLines").Text(), "0");
}

// With two rows, only "1,4", which rounds to row 1, names a line of the grid. Empty, zero, -1,
// non-numeric and past-the-end links give no hierarchy, because the row holds no unit GTIN of its
// own.
TEST_F(WriterTest, LinksOutsideTheGridGiveNoHierarchy) {
  for (const char* link : {"", "0", "-1", "abc", "3", "1,4"}) {
    SCOPED_TRACE(link);
    PutRows(
        {{{col::kEan, "1"}, {col::kLink, link}, {col::kLinkItemType, "TU"}}, {{col::kEan, "2"}}});
    std::optional<xml::Document> doc = c().MakeProductCatalog();
    ASSERT_TRUE(doc);
    const bool linked = std::string(link) == "1,4";  // rounds to row 1
    EXPECT_EQ(static_cast<bool>(doc->SelectSingleNode("//Line[1]//HierarchyInformation")), linked);
  }
}

// The stacking factor is kept as typed, not formatted; it leaves with the document's "." and its
// own digits, whichever separator was typed.
TEST_F(WriterTest, TheStackingFactorIsWrittenWithAPointAsTyped) {
  // Blanks around the text are ignored, so " 2 " and "\n -1\t" read as 2 and -1, and -1 means no
  // value.
  const struct {
    const char* cell;
    const char* written;
  } cases[] = {{"12,5", "12.5"},
               {"12.5", "12.5"},
               {" 2 ", "2"},
               {"-1", ""},
               {"\n -1\t", ""},
               // Any other form of a number leaves as the number itself.
               {"2e1", "20"},
               {"+2", "2"},
               {"-0", "0"},
               {",5", "0.5"},
               {"5,", "5"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.cell);
    // Each case puts one line holding only a GTIN and the stacking factor; a missing
    // StackingFactor element reads as empty.
    PutRows({{{col::kEan, "1"}, {col::kStackingFactor, k.cell}}});
    std::optional<xml::Document> doc = c().MakeProductCatalog();
    ASSERT_TRUE(doc);
    const xml::Node factor = doc->SelectSingleNode("//Line[1]//PackDetails/StackingFactor");
    EXPECT_EQ(factor ? factor.Text() : "", k.written);
  }
}

// A row may hold its unit without a line of it in the grid: read from a file that lists no
// such line, or whose line was deleted. The unit goes out from the row's own cells.
TEST_F(WriterTest, AUnitTheRowHoldsIsWrittenWithoutALineOfIt) {
  // The unit as the row's own cells give it: the GTIN, type TU, and the quantity 12 written as
  // 12.000.
  const std::string held =
      "<HierarchyInformation><Product><RelationshipCode>1</RelationshipCode><EAN>"
      "14607000001008</EAN><ItemType>TU</ItemType><Quantity>12.000</Quantity></Product>"
      "</HierarchyInformation>";
  struct Case {
    const char* link;
    const char* gtin;
    std::string hierarchy;  // empty: none
  };
  // Links of -1, empty, or past the last line fall back to the row's GTIN cell, and a blank or
  // empty GTIN gives no hierarchy. A link to row 2 writes row 2's GTIN, 2, in place of the cell's.
  const Case cases[] = {
      {"-1", "14607000001008", held},
      {"", "14607000001008", held},
      {"3", "14607000001008", held},  // past the last line
      {"-1", "  ", ""},
      {"-1", "", ""},
      // A line of the grid names the unit: its own GTIN is written.
      {"2", "14607000001008",
       "<HierarchyInformation><Product><RelationshipCode>1</RelationshipCode><EAN>2</EAN>"
       "<ItemType>TU</ItemType><Quantity>12.000</Quantity></Product></HierarchyInformation>"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.link) + "/" + k.gtin);
    PutRows({{{col::kEan, "1"},
              {col::kLink, k.link},
              {col::kLinkItemType, "TU"},
              {col::kLinkQuantity, "12"},
              {col::kLinkEan, k.gtin}},
             {{col::kEan, "2"}}});
    std::optional<xml::Document> doc = c().MakeProductCatalog();
    ASSERT_TRUE(doc);
    // A missing hierarchy reads as empty, which matches the empty expected text.
    xml::Node hierarchy = doc->SelectSingleNode("//Line[1]//HierarchyInformation");
    EXPECT_EQ(hierarchy ? hierarchy.Xml() : "", k.hierarchy);
  }
}

// With LineCount at 5 and one data row, the build fails: it shows one critical box titled with the
// method name and returns no document.
TEST_F(WriterTest, AFailureShowsItsBoxAndGivesNoDocument) {
  c().LineCount = 5;  // more lines than the grid holds
  EXPECT_FALSE(c().MakeProductCatalog());
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].title, "Ошибка в: MakeProductCatalog()");
  EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);
}

}  // namespace
}  // namespace kvad::catalogue
