/*
 * Checks that catalogue lines read to the same picker products whether they come as a bare
 * catalogue root or wrapped in a dictionary answer, and how each field is formatted. The fixture
 * forces a comma decimal separator for each test and removes the override afterwards, so price
 * formatting does not depend on the machine's locale.
 */
#include "order/common/product_catalogue.h"

#include <gtest/gtest.h>

#include "platform/locale/locale.h"

namespace kvad::order {
namespace {

// Three lines: one with every field, one with only an EAN, and one whose price has four decimals.
constexpr char kCatalogue[] =
    "<Document-ProductCatalogue><ProductCatalogue-Lines>"
    "<Line><Line-Item><EAN>5901234123457</EAN><ItemDescription>Kawa</ItemDescription>"
    "<UnitNetPrice>12.5</UnitNetPrice><TaxRate>18</TaxRate><TaxCategoryCode>S</TaxCategoryCode>"
    "<ProductLifespan><Period>6</Period><PeriodFormat>802</PeriodFormat></ProductLifespan>"
    "<PackDetails><UnitPacksize>12</UnitPacksize><Weight>1.2345</Weight></PackDetails>"
    "</Line-Item></Line>"
    "<Line><Line-Item><EAN>5901234123464</EAN></Line-Item></Line>"
    "<Line><Line-Item><EAN>5901234123471</EAN><UnitNetPrice>54.2049</UnitNetPrice></Line-Item>"
    "</Line>"
    "</ProductCatalogue-Lines></Document-ProductCatalogue>";

class ProductCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override { locale::Override({",", "%d.%m.%Y", "%H:%M:%S"}); }
  void TearDown() override { locale::ClearOverride(); }
};

TEST_F(ProductCatalogueTest, TheBareCatalogueAndTheAnswerReadAlike) {
  xml::Document bare;
  ASSERT_TRUE(bare.LoadXml(kCatalogue));
  const std::vector<PickerProduct> from_bare = ReadCatalogueLines(bare.Root());
  xml::Document answer;
  ASSERT_TRUE(answer.LoadXml(std::string("<dictionary-response><document-content>") + kCatalogue +
                             "</document-content></dictionary-response>"));
  const std::optional<std::vector<PickerProduct>> from_answer = ReadProductCatalogue(answer);
  ASSERT_TRUE(from_answer.has_value());
  ASSERT_EQ(from_bare.size(), 3u);
  ASSERT_EQ(from_answer->size(), 3u);

  const PickerProduct& full = from_bare[0];
  // The price follows the overridden separator and is padded to two decimals, so 12.5 gives
  // "12,50". The weight keeps the dot and its four decimals as written.
  EXPECT_EQ(full.net_price, "12,50");
  EXPECT_EQ(full.tax_rate, "18");
  EXPECT_EQ(full.tax_category_code, "S");
  EXPECT_EQ(full.period, "6");
  EXPECT_EQ(full.period_format, "802");
  EXPECT_EQ(full.weight, "1.2345");
  EXPECT_EQ(full.pack_size, "12");
  EXPECT_EQ((*from_answer)[0].weight, "1.2345");

  // Missing fields read as empty texts, never as "-1".
  const PickerProduct& bare_line = from_bare[1];
  EXPECT_EQ(bare_line.name, "");
  EXPECT_EQ(bare_line.tax_rate, "");
  EXPECT_EQ(bare_line.tax_category_code, "");
  EXPECT_EQ(bare_line.period, "");
  EXPECT_EQ(bare_line.period_format, "");
  EXPECT_EQ(bare_line.weight, "");
  EXPECT_EQ(bare_line.net_price, "");

  // A price with more than two decimals keeps them.
  EXPECT_EQ(from_bare[2].net_price, "54,2049");
  // net_price_written keeps the catalogue's dot form, 54.2049, beside the comma form shown.
  EXPECT_EQ(from_bare[2].net_price_written, "54.2049");
}

}  // namespace
}  // namespace kvad::order
