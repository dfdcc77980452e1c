/*
 * Holds three lookup tables for the catalogue lines grid: column titles, column widths, and a list
 * pairing grid columns with an element path below Line-Item, a cell form and a CatalogueLine
 * member. Each table is a function-local static built on the first call and returned by reference,
 * so every caller shares one instance. Every element path here that has a member is also a path
 * CatalogueLine::ValueOf accepts.
 */
#include "productcatalogue-ext/control/catalogue_layout.h"

namespace kvad::catalogue {

const std::vector<std::string>& LineTitles() {
  // The lambda runs once: it gives the first thirteen titles, and the rest come from the resize
  // below.
  static const std::vector<std::string> kTitles = [] {
    std::vector<std::string> titles = {"№",
                                       "Штрих-код товара",
                                       "Наименование товара",
                                       "Код товара у продавца",
                                       "Kod wew. kupuj№cego",
                                       "Kod stawki VAT",
                                       "Stawka VAT",
                                       "PKWiU",
                                       "Iloњж sztuk detal. w opakowaniu handlowym",
                                       "Jednostka miary",
                                       "Identyfikator opakowania zwrotnego",
                                       "Cena netto",
                                       "Rabat"};
    // Pads with empty strings up to 53 entries, giving the later columns blank titles; a longer
    // list would be cut to 53.
    titles.resize(53);
    return titles;
  }();
  return kTitles;
}

// Only the columns col::kLineNumber to col::kSupplierCode get a width. Any other number, including
// one outside the grid, falls through to 0.
int LineColumnWidth(int column) {
  switch (column) {
    case col::kLineNumber:
      return 525;
    case col::kEan:
      return 1800;
    case col::kName:
      return 6250;
    case col::kSupplierCode:
      return 2500;
    default:
      return 0;
  }
}

// Each entry holds the grid column, the element path, the cell form and the member pointer. A
// nullptr element (the line number) means the column comes from no element. A nullptr member (the
// tax reference type and the three hierarchy columns) means no CatalogueLine value stands behind
// it. Grid columns with no element have no entry at all.
const std::vector<LineColumnSpec>& LineColumns() {
  using F = CellForm;
  using L = CatalogueLine;
  // C++ initializes a function-local static once and makes that initialization thread-safe. The
  // lifespan uses F::kNumber0, most quantities use F::kNumber3, and codes and names, including
  // Size and the stacking factor, use F::kText.
  static const std::vector<LineColumnSpec> kColumns = {
      {col::kLineNumber, nullptr, F::kText, &L::LineNumber},
      {col::kEan, "EAN", F::kText, &L::EAN},
      {col::kName, "ItemDescription", F::kText, &L::ItemDescription},
      {col::kSupplierCode, "SupplierItemCode", F::kText, &L::SupplierItemCode},
      {col::kPreviousSupplierCode, "PreviousSupplierItemCode", F::kText,
       &L::PreviousSupplierItemCode},
      {col::kPreviousEan, "PreviousEAN", F::kText, &L::PreviousEAN},
      {col::kProductType, "ProductType", F::kText, &L::ProductType},
      {col::kLifespan, "ProductLifespan/Period", F::kNumber0, &L::Period},
      {col::kUnit, "UnitOfMeasure", F::kText, &L::UnitOfMeasure},
      {col::kDiscount, "Discount", F::kNumber3, &L::Discount},
      {col::kPrice, "UnitNetPrice", F::kNumber3, &L::UnitNetPrice},
      {col::kTaxRate, "TaxRate", F::kNumber3, &L::TaxRate},
      {col::kTaxCategory, "TaxCategoryCode", F::kText, &L::TaxCategoryCode},
      {col::kReferenceType, "TaxReference/ReferenceType", F::kText, nullptr},
      {col::kReferenceNumber, "TaxReference/ReferenceNumber", F::kText, &L::ReferenceNumber},
      {col::kPaletteLayerSize, "PackDetails/PaletteLayerSize", F::kNumber3, &L::PaletteLayerSize},
      {col::kUnitPacksize, "PackDetails/UnitPacksize", F::kNumber3, &L::UnitPacksize},
      {col::kMinOrdered, "PackDetails/MinOrderedQuantity", F::kNumber3, &L::MinOrderedQuantity},
      {col::kWeight, "PackDetails/Weight", F::kNumber3, &L::Weight},
      {col::kVolume, "PackDetails/Volume", F::kNumber3, &L::Volume},
      {col::kLength, "PackDetails/Length", F::kNumber3, &L::Length},
      {col::kWidth, "PackDetails/Width", F::kNumber3, &L::Width},
      {col::kHeight, "PackDetails/Height", F::kNumber3, &L::Height},
      {col::kLineType, "LineType", F::kText, &L::LineType},
      {col::kCountry, "CountryOfOrigin", F::kText, &L::CountryOfOrigin},
      {col::kCertificate, "CertificateOfConformity", F::kText, &L::CertificateOfConformity},
      {col::kHygienicCertificate, "HygenicCertificateNumber", F::kText,
       &L::HygenicCertificateNumber},
      {col::kClassification, "InternationalClassificationCode", F::kText,
       &L::InternationalClassificationCode},
      {col::kBrand, "BrandName", F::kText, &L::BrandName},
      {col::kSubbrand, "SubbrandName", F::kText, &L::SubbrandName},
      {col::kVariant, "VariantName", F::kText, &L::VariantName},
      {col::kFunctionalName, "FunctionalName", F::kText, &L::FunctionalName},
      {col::kColor, "Color", F::kText, &L::Color},
      {col::kSize, "Size", F::kText, &L::Size},
      {col::kGrossWeight, "PackDetails/GrossWeight", F::kNumber3, &L::GrossWeight},
      {col::kDrainedWeight, "PackDetails/DrainedWeight", F::kNumber3, &L::DrainedWeight},
      {col::kTemperature, "PackDetails/Temperature", F::kNumber3, &L::Temperature},
      {col::kAlcohol, "PackDetails/PercentOfAlcohol", F::kNumber3, &L::PercentOfAlcohol},
      {col::kStackingFactor, "PackDetails/StackingFactor", F::kText, &L::StackingFactor},
      {col::kPackingType, "PackDetails/PackingType", F::kText, &L::PackingType},
      {col::kBuyerCode, "BuyerItemCode", F::kText, &L::BuyerItemCode},
      {col::kPreviousBuyerCode, "PreviousBuyerItemCode", F::kText, &L::PreviousBuyerItemCode},
      {col::kItemType, "ItemType", F::kText, &L::ItemType},
      {col::kEanTu, "EANTU", F::kText, &L::EANTU},
      // The hierarchy columns: the builder names the related line from column 49 itself.
      {col::kLinkItemType, "HierarchyInformation/Product/ItemType", F::kText, nullptr},
      {col::kLinkQuantity, "HierarchyInformation/Product/Quantity", F::kNumber3, nullptr},
      {col::kLinkEan, "HierarchyInformation/Product/EAN", F::kText, nullptr},
  };
  return kColumns;
}

}  // namespace kvad::catalogue
