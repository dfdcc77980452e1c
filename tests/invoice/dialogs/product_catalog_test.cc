/*
 * Checks how ReadProductCatalog turns a loaded XML document into an optional list of catalog
 * items. The fixture fixes the locale to a comma separator, so numbers read back as "12,50000" and
 * "18,00". Read loads the text into the shared document, expecting the load to succeed, and then
 * reads that document.
 */
#include "invoice/dialogs/product_catalog.h"

#include <gtest/gtest.h>

#include "platform/locale/locale.h"
#include "platform/xml/document.h"
#include "tests/invoice/dialogs/dialogs_fixture.h"

namespace kvad::invoice {
namespace {

using testing::CatalogAnswer;

class ProductCatalogTest : public ::testing::Test {
 protected:
  void SetUp() override { locale::Override({",", "%d.%m.%Y", "%H:%M:%S"}); }
  void TearDown() override { locale::ClearOverride(); }
  std::optional<std::vector<CatalogItem>> Read(const std::string& xml) {
    EXPECT_TRUE(doc.LoadXml(xml));
    return ReadProductCatalog(doc);
  }
  xml::Document doc;
};

TEST_F(ProductCatalogTest, ReadsEachItemWithItsFallbacks) {
  // The first item has every field: its price gets five decimals, its rate two, and aap fills
  // buyer_code. In the second item, vat-code "e" gives the untaxed text despite rate 18. A missing
  // ean or name reads as "-1", but a missing price reads as empty. In the empty item, the missing
  // rate reads as "-1,00".
  auto items = Read(CatalogAnswer({
      "<ean>5901</ean><name>Mleko</name><suppliercode>S1</suppliercode>"
      "<unitnetprice>12.5</unitnetprice><vat-code>S</vat-code><vat-rate>18</vat-rate>"
      "<unitofmeasure>KG</unitofmeasure><aap>B1</aap><sww>11.1</sww>",
      "<vat-code>e</vat-code><vat-rate>18</vat-rate><buyercode>B2</buyercode><aap>X</aap>",
      "",
  }));
  ASSERT_TRUE(items);
  ASSERT_EQ(items->size(), 3u);
  const CatalogItem& first = (*items)[0];
  EXPECT_EQ(first.ean, "5901");
  EXPECT_EQ(first.name, "Mleko");
  EXPECT_EQ(first.supplier_code, "S1");
  EXPECT_EQ(first.unit_net_price, "12,50000");
  EXPECT_EQ(first.rate_text, "18,00");
  EXPECT_EQ(first.unit_code, "KG");
  EXPECT_EQ(first.buyer_code, "B1");
  EXPECT_EQ(first.classification, "11.1");
  const CatalogItem& untaxed = (*items)[1];
  EXPECT_EQ(untaxed.rate_text, "Неоподаткований");
  EXPECT_EQ(untaxed.buyer_code, "B2");
  EXPECT_EQ(untaxed.ean, "-1");
  EXPECT_EQ(untaxed.name, "-1");
  EXPECT_EQ(untaxed.unit_net_price, "");
  const CatalogItem& empty = (*items)[2];
  EXPECT_EQ(empty.rate_text, "-1,00");
  EXPECT_EQ(empty.unit_code, "");
}

// The comment under items yields no entry, but the product element still counts as one item, read
// with nothing found, so its ean is "-1".
TEST_F(ProductCatalogTest, ChildrenThatAreNoItemsReadAsEmptyItems) {
  auto items = Read(
      "<r><document-content><Document-ProductCatalog><items><!-- note -->"
      "<product><ean>1</ean></product><item><ean>2</ean></item></items>"
      "</Document-ProductCatalog></document-content></r>");
  ASSERT_TRUE(items);
  ASSERT_EQ(items->size(), 2u);
  EXPECT_EQ((*items)[0].ean, "-1");
  EXPECT_EQ((*items)[1].ean, "2");
}

// Without Document-ProductCatalog there is no catalog, and an unloaded document gives none either.
// A catalog with no items, or an empty items list, gives an empty list.
TEST_F(ProductCatalogTest, MissingPartsGiveNoCatalogOrNoProducts) {
  EXPECT_FALSE(Read("<r><document-content/></r>"));
  auto no_items = Read("<r><document-content><Document-ProductCatalog/></document-content></r>");
  ASSERT_TRUE(no_items);
  EXPECT_TRUE(no_items->empty());
  auto empty_items = Read(CatalogAnswer({}));
  ASSERT_TRUE(empty_items);
  EXPECT_TRUE(empty_items->empty());
  EXPECT_FALSE(ReadProductCatalog(xml::Document()));
}

}  // namespace
}  // namespace kvad::invoice
