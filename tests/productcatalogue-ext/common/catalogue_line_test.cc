/*
 * Checks how a CatalogueLine becomes a Line element and how the catalogue skeleton is built.
 * ItemOf serialises a single line, checks the Line and Line-Item wrapper, and returns only the
 * children, so each case states just the elements its fields call for. The append test builds a
 * skeleton with NewProductCatalogXml and adds lines through AddProductCatalogLine, which needs a
 * ProductCatalogue-Lines element to exist. The skeleton test checks which header elements each
 * header shape opens and how the four parties are written.
 */
#include "productcatalogue-ext/common/catalogue_line.h"

#include <gtest/gtest.h>

#include <functional>

#include "productcatalogue-ext/common/catalogue_document.h"

namespace kvad::catalogue {
namespace {

// The children of Line-Item that the line gives, as the document holds them.
std::string ItemOf(const CatalogueLine& line) {
  // The line's text is parsed back first, so a line that is not well formed fails this expectation
  // rather than only the later comparison.
  xml::Document doc;
  EXPECT_TRUE(doc.LoadXml(CatalogueLineXml(line)));
  const std::string text = doc.Xml();
  const std::string open = "<Line><Line-Item>";
  const std::string close = "</Line-Item></Line>";
  EXPECT_EQ(text.substr(0, open.size()), open);
  EXPECT_EQ(text.substr(text.size() - close.size()), close);
  // Returns what lies between the wrapper's opening and closing tags, for example "<PackDetails/>"
  // for a line with nothing set.
  return text.substr(open.size(), text.size() - open.size() - close.size());
}

// PackDetails is written in every case, and it is empty when none of its values is set.
TEST(CatalogueLineTest, EachValueIsWrittenOnlyUnderItsCondition) {
  struct Case {
    const char* name;
    std::function<void(CatalogueLine&)> fill;
    const char* children;
  };
  const Case cases[] = {
      {"nothing", [](CatalogueLine&) {}, "<PackDetails/>"},
      {"a GTIN and a name",
       [](CatalogueLine& l) {
         l.EAN = "4601234510028";
         l.ItemDescription = "Кофе";
       },
       "<EAN>4601234510028</EAN><ItemDescription>Кофе</ItemDescription><PackDetails/>"},
      {"numbers: -1 and empty are no value, 0.000 and -1.000 are",
       [](CatalogueLine& l) {
         // Numbers are compared as text. Only "-1" and empty mean no value, so "0.000" and
         // "-1.000" are written, with Temperature placed inside PackDetails.
         l.UnitNetPrice = "-1";
         l.Discount = "";
         l.TaxRate = "0.000";
         l.Temperature = "-1.000";
         l.Weight = "-1";
       },
       "<TaxRate>0.000</TaxRate><PackDetails><Temperature>-1.000</Temperature></PackDetails>"},
      {"size and stacking factor of -1 are left out, packing type of -1 is written",
       [](CatalogueLine& l) {
         // A Size or StackingFactor of "-1" is left out, while PackingType and Color keep "-1" as
         // their value.
         l.Size = "-1";
         l.StackingFactor = "-1";
         l.PackingType = "-1";
         l.Color = "-1";
       },
       "<Color>-1</Color><PackDetails><PackingType>-1</PackingType></PackDetails>"},
      {"groups: lifespan in days, VAT category always S, classification as GN",
       [](CatalogueLine& l) {
         // The input category E still goes out as S, the period gets format 804, and the reference
         // number goes under a TaxReference of type GN.
         l.Period = "365";
         l.UnitOfMeasure = "PCE";
         l.TaxCategoryCode = "E";
         l.ReferenceNumber = "10.83";
       },
       "<ProductLifespan><PeriodFormat>804</PeriodFormat><Period>365</Period></ProductLifespan>"
       "<UnitOfMeasure>PCE</UnitOfMeasure><TaxCategoryCode>S</TaxCategoryCode><TaxReference>"
       "<ReferenceType>GN</ReferenceType><ReferenceNumber>10.83</ReferenceNumber></TaxReference>"
       "<PackDetails/>"},
      {"a related unit",
       [](CatalogueLine& l) {
         // With a relationship code of 1, the related unit goes out under HierarchyInformation
         // after PackDetails, with its GTIN, type and quantity.
         l.ItemType = "CU";
         l.RelationshipCode = "1";
         l.HierarchyEAN = "14601234510025";
         l.HierarchyItemType = "TU";
         l.HierarchyQuantity = "12.000";
       },
       "<ItemType>CU</ItemType><PackDetails/><HierarchyInformation><Product><RelationshipCode>1"
       "</RelationshipCode><EAN>14601234510025</EAN><ItemType>TU</ItemType><Quantity>12.000"
       "</Quantity></Product></HierarchyInformation>"},
      {"a hierarchy quantity of -1 keeps the rest",
       [](CatalogueLine& l) {
         // A quantity of -1 drops only Quantity; the other hierarchy elements stay.
         l.RelationshipCode = "1";
         l.HierarchyEAN = "14601234510025";
         l.HierarchyItemType = "TU";
         l.HierarchyQuantity = "-1";
       },
       "<PackDetails/><HierarchyInformation><Product><RelationshipCode>1</RelationshipCode>"
       "<EAN>14601234510025</EAN><ItemType>TU</ItemType></Product></HierarchyInformation>"},
      {"an item type without a related line",
       [](CatalogueLine& l) {
         // A blank relationship code writes no HierarchyInformation even though the related GTIN
         // and type are set; the line's own ItemType still goes out.
         l.ItemType = "TU";
         l.RelationshipCode = " ";
         l.HierarchyEAN = "14601234510025";
         l.HierarchyItemType = "DU";
         l.HierarchyQuantity = "-1";
       },
       "<ItemType>TU</ItemType><PackDetails/>"},
      {"values are escaped",
       [](CatalogueLine& l) {
         // Markup characters in text values come out as entities.
         l.ItemDescription = "Чай & <сахар>";
         l.BrandName = "A&B";
       },
       "<ItemDescription>Чай &amp; &lt;сахар&gt;</ItemDescription><BrandName>A&amp;B</BrandName>"
       "<PackDetails/>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CatalogueLine line;
    c.fill(line);
    EXPECT_EQ(ItemOf(line), c.children);
  }
}

// Each call appends after the lines already there, so the numbers read back as 1, 2, 3. A document
// without a ProductCatalogue-Lines element makes the call throw xml::Error.
TEST(CatalogueLineTest, LinesAreAppendedInOrder) {
  xml::Document doc = NewProductCatalogXml({}, {});
  for (const char* number : {"1", "2", "3"}) {
    CatalogueLine line;
    line.LineNumber = number;
    AddProductCatalogLine(doc, line);
  }
  const std::vector<xml::Node> numbers = doc.SelectNodes(
      "/Document-ProductCatalogue/ProductCatalogue-Lines/Line/Line-Item/LineNumber");
  ASSERT_EQ(numbers.size(), 3u);
  EXPECT_EQ(numbers[0].Text() + numbers[1].Text() + numbers[2].Text(), "123");

  xml::Document other;
  other.LoadXml("<Document-ProductCatalogue/>");
  EXPECT_THROW(AddProductCatalogLine(other, CatalogueLine{}), xml::Error);
}

TEST(CatalogueDocumentTest, TheSkeletonHoldsWhatTheHeaderCallsFor) {
  struct Case {
    CatalogueHeaderShape shape;
    const char* header;
  };
  // An empty shape opens only the number, the date and function code N. A start time opens nothing
  // without a start date. A comment, even one of blanks, opens Comment/Text, and a language adds
  // LanguageCode only inside such a comment.
  const Case cases[] = {
      {{},
       "<ProductCatalogueNumber/><ProductCatalogueDate/><DocumentFunctionCode>N"
       "</DocumentFunctionCode>"},
      {{"", "12:00", "", "", "   ", "RU"},
       "<ProductCatalogueNumber/><ProductCatalogueDate/><DocumentFunctionCode>N"
       "</DocumentFunctionCode><Comment><Text/><LanguageCode/></Comment>"},
      {{"2024-03-01", "", "2024-12-31", "RUB", "x", ""},
       "<ProductCatalogueNumber/><ProductCatalogueDate/><PeriodStartDate/><PeriodEndDate/>"
       "<DocumentFunctionCode>N</DocumentFunctionCode><CatalogueCurrency/><Comment><Text/>"
       "</Comment>"},
      {{"2024-03-01", "12:00", "", "", "", "RU"},
       "<ProductCatalogueNumber/><ProductCatalogueDate/><PeriodStartDate/><PeriodStartTime/>"
       "<DocumentFunctionCode>N</DocumentFunctionCode>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    const xml::Document doc = NewProductCatalogXml(c.shape, {});
    EXPECT_EQ(doc.SelectSingleNode("/Document-ProductCatalogue/ProductCatalogue-Header").Xml(),
              std::string("<ProductCatalogue-Header>") + c.header + "</ProductCatalogue-Header>");
  }
  // The parties come in the order Buyer, Seller, Manufacturer, Payee. An empty name leaves Name
  // out and names are escaped. The skeleton ends with an empty Lines element and a summary holding
  // an empty TotalLines.
  const xml::Document doc =
      NewProductCatalogXml({}, {{"1", "A & B"}, {"2", ""}, {"3", "<M>"}, {"4", "P"}});
  EXPECT_EQ(doc.Xml(),
            "<Document-ProductCatalogue><ProductCatalogue-Header><ProductCatalogueNumber/>"
            "<ProductCatalogueDate/><DocumentFunctionCode>N</DocumentFunctionCode>"
            "</ProductCatalogue-Header><ProductCatalogue-Parties><Buyer><ILN>1</ILN><Name>A &amp; "
            "B</Name></Buyer><Seller><ILN>2</ILN></Seller><Manufacturer><ILN>3</ILN><Name>&lt;M"
            "&gt;</Name></Manufacturer><Payee><ILN>4</ILN><Name>P</Name></Payee>"
            "</ProductCatalogue-Parties><ProductCatalogue-Lines/><ProductCatalogue-Summary>"
            "<TotalLines/></ProductCatalogue-Summary></Document-ProductCatalogue>");
}

}  // namespace
}  // namespace kvad::catalogue
