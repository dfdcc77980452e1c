#include "productcatalogue-ext/control/catalogue_layout.h"

namespace kvad::catalogue {

const std::vector<std::string>& LineTitles() {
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
    titles.resize(53);
    return titles;
  }();
  return kTitles;
}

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

const std::vector<ReadColumn>& ReadColumns() {
  using F = CellForm;
  static const std::vector<ReadColumn> kColumns = {
      {col::kEan, "EAN", F::kText},
      {col::kName, "ItemDescription", F::kText},
      {col::kSupplierCode, "SupplierItemCode", F::kText},
      {col::kPreviousSupplierCode, "PreviousSupplierItemCode", F::kText},
      {col::kPreviousEan, "PreviousEAN", F::kText},
      {col::kProductType, "ProductType", F::kText},
      {col::kLifespan, "ProductLifespan/Period", F::kNumber0},
      {col::kUnit, "UnitOfMeasure", F::kText},
      {col::kDiscount, "Discount", F::kNumber3},
      {col::kPrice, "UnitNetPrice", F::kNumber3},
      {col::kTaxRate, "TaxRate", F::kNumber3},
      {col::kTaxCategory, "TaxCategoryCode", F::kText},
      {col::kReferenceType, "TaxReference/ReferenceType", F::kText},
      {col::kReferenceNumber, "TaxReference/ReferenceNumber", F::kText},
      {col::kPaletteLayerSize, "PackDetails/PaletteLayerSize", F::kNumber3},
      {col::kUnitPacksize, "PackDetails/UnitPacksize", F::kNumber3},
      {col::kMinOrdered, "PackDetails/MinOrderedQuantity", F::kNumber3},
      {col::kWeight, "PackDetails/Weight", F::kNumber3},
      {col::kVolume, "PackDetails/Volume", F::kNumber3},
      {col::kLength, "PackDetails/Length", F::kNumber3},
      {col::kWidth, "PackDetails/Width", F::kNumber3},
      {col::kHeight, "PackDetails/Height", F::kNumber3},
      {col::kLineType, "LineType", F::kText},
      {col::kCountry, "CountryOfOrigin", F::kText},
      {col::kCertificate, "CertificateOfConformity", F::kText},
      {col::kHygienicCertificate, "HygenicCertificateNumber", F::kText},
      {col::kClassification, "InternationalClassificationCode", F::kText},
      {col::kBrand, "BrandName", F::kText},
      {col::kSubbrand, "SubbrandName", F::kText},
      {col::kVariant, "VariantName", F::kText},
      {col::kFunctionalName, "FunctionalName", F::kText},
      {col::kColor, "Color", F::kText},
      {col::kSize, "Size", F::kText},
      {col::kGrossWeight, "PackDetails/GrossWeight", F::kNumber3},
      {col::kDrainedWeight, "PackDetails/DrainedWeight", F::kNumber3},
      {col::kTemperature, "PackDetails/Temperature", F::kNumber3},
      {col::kAlcohol, "PackDetails/PercentOfAlcohol", F::kNumber3},
      {col::kStackingFactor, "PackDetails/StackingFactor", F::kText},
      {col::kPackingType, "PackDetails/PackingType", F::kText},
      {col::kBuyerCode, "BuyerItemCode", F::kText},
      {col::kPreviousBuyerCode, "PreviousBuyerItemCode", F::kText},
      {col::kItemType, "ItemType", F::kText},
      {col::kEanTu, "EANTU", F::kText},
      {col::kLinkItemType, "HierarchyInformation/Product/ItemType", F::kText},
      {col::kLinkQuantity, "HierarchyInformation/Product/Quantity", F::kNumber3},
      {col::kLinkEan, "HierarchyInformation/Product/EAN", F::kText},
  };
  return kColumns;
}

const std::vector<WriteColumn>& WriteColumns() {
  using L = CatalogueLine;
  static const std::vector<WriteColumn> kColumns = {
      {&L::LineNumber, col::kLineNumber, false},
      {&L::LineType, col::kLineType, false},
      {&L::EAN, col::kEan, false},
      {&L::EANTU, col::kEanTu, false},
      {&L::BuyerItemCode, col::kBuyerCode, false},
      {&L::SupplierItemCode, col::kSupplierCode, false},
      {&L::PreviousEAN, col::kPreviousEan, false},
      {&L::PreviousBuyerItemCode, col::kPreviousBuyerCode, false},
      {&L::PreviousSupplierItemCode, col::kPreviousSupplierCode, false},
      {&L::ItemDescription, col::kName, false},
      {&L::ItemType, col::kItemType, false},
      {&L::CountryOfOrigin, col::kCountry, false},
      {&L::CertificateOfConformity, col::kCertificate, false},
      {&L::HygenicCertificateNumber, col::kHygienicCertificate, false},
      {&L::InternationalClassificationCode, col::kClassification, false},
      {&L::BrandName, col::kBrand, false},
      {&L::SubbrandName, col::kSubbrand, false},
      {&L::VariantName, col::kVariant, false},
      {&L::FunctionalName, col::kFunctionalName, false},
      {&L::Color, col::kColor, false},
      {&L::Size, col::kSize, false},
      {&L::ProductType, col::kProductType, false},
      {&L::Period, col::kLifespan, false},
      {&L::UnitOfMeasure, col::kUnit, false},
      {&L::UnitNetPrice, col::kPrice, true},
      {&L::Discount, col::kDiscount, true},
      {&L::TaxRate, col::kTaxRate, true},
      {&L::TaxCategoryCode, col::kTaxCategory, false},
      {&L::ReferenceNumber, col::kReferenceNumber, false},
      {&L::MinOrderedQuantity, col::kMinOrdered, true},
      {&L::Weight, col::kWeight, true},
      {&L::Volume, col::kVolume, true},
      {&L::Length, col::kLength, true},
      {&L::Width, col::kWidth, true},
      {&L::Height, col::kHeight, true},
      {&L::UnitPacksize, col::kUnitPacksize, true},
      {&L::GrossWeight, col::kGrossWeight, true},
      {&L::DrainedWeight, col::kDrainedWeight, true},
      {&L::Temperature, col::kTemperature, true},
      {&L::PercentOfAlcohol, col::kAlcohol, true},
      {&L::StackingFactor, col::kStackingFactor, false},
      {&L::PackingType, col::kPackingType, false},
      {&L::PaletteLayerSize, col::kPaletteLayerSize, true},
  };
  return kColumns;
}

}  // namespace kvad::catalogue
