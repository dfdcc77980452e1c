#pragma once
// The columns of the catalogue's lines grid, declared once (their numbers in
// catalogue_columns.h, which the line roads read too): their titles, widths and alignments,
// the element below the Line-Item the reader takes each from and the builder writes it as, and
// its number form. The lay-out, the reader and the builder walk the table; the hierarchy
// columns are the reader's and the builder's named steps.

#include "framework/grid/column_layout.h"
#include "platform/forms/basics.h"
#include "productcatalogue-ext/dialogs/catalogue_columns.h"

namespace kvad::catalogue {

// Every column of the lines grid, in the columns' order; only 0 to 3 are shown. An element
// deeper than a child of the Line-Item is named by its path. Numbers are shown in the user's
// form: the lifespan a whole number without a separator, written as it stands; the others with
// three decimals (the price with more when it has more: the reader's and the builder's named
// step), written with "." and "-1" for an empty cell. The line number is the row's.
// The titles past the shown columns are blank header cells.
inline constexpr grid::ColumnSpec kLineColumns[] = {
    {.column = col::kLineNumber, .title = "№", .width = 525, .element = "LineNumber", .code = true},
    {.column = col::kEan,
     .title = "Штрих-код товара",
     .width = 1800,
     .element = "EAN",
     .code = true},
    {.column = col::kName,
     .title = "Наименование товара",
     .width = 6250,
     .alignment = forms::CellAlign::kLeftCenter,
     .element = "ItemDescription"},
    {.column = col::kSupplierCode,
     .title = "Код товара у продавца",
     .width = 2500,
     .alignment = forms::CellAlign::kLeftCenter,
     .element = "SupplierItemCode",
     .code = true},
    {.column = col::kPreviousSupplierCode,
     .title = "Kod wew. kupuj№cego",
     .element = "PreviousSupplierItemCode",
     .code = true},
    {.column = col::kPreviousEan,
     .title = "Kod stawki VAT",
     .element = "PreviousEAN",
     .code = true},
    {.column = col::kExtendedName, .title = "Stawka VAT"},
    {.column = col::kProductType, .title = "PKWiU", .element = "ProductType", .code = true},
    {.column = col::kLifespan,
     .title = "Iloњж sztuk detal. w opakowaniu handlowym",
     .element = "ProductLifespan/Period",
     .decimals = 0},
    {.column = col::kUnit, .title = "Jednostka miary", .element = "UnitOfMeasure", .code = true},
    {.column = col::kDiscount,
     .title = "Identyfikator opakowania zwrotnego",
     .element = "Discount",
     .decimals = 3},
    {.column = col::kPrice, .title = "Cena netto", .element = "UnitNetPrice", .decimals = 3},
    {.column = col::kTaxRate, .title = "Rabat", .element = "TaxRate", .decimals = 3},
    {.column = col::kTaxCategory, .title = "", .element = "TaxCategoryCode", .code = true},
    {.column = col::kReferenceType,
     .title = "",
     .element = "TaxReference/ReferenceType",
     .code = true},
    {.column = col::kReferenceNumber,
     .title = "",
     .element = "TaxReference/ReferenceNumber",
     .code = true},
    {.column = col::kCustomsTariff, .title = ""},
    {.column = col::kWarranty, .title = ""},
    {.column = col::kPaletteLayerSize,
     .title = "",
     .element = "PackDetails/PaletteLayerSize",
     .decimals = 3},
    {.column = col::kPerLayer, .title = ""},
    {.column = col::kUnitPacksize,
     .title = "",
     .element = "PackDetails/UnitPacksize",
     .decimals = 3},
    {.column = col::kMinOrdered,
     .title = "",
     .element = "PackDetails/MinOrderedQuantity",
     .decimals = 3},
    {.column = col::kWeight, .title = "", .element = "PackDetails/Weight", .decimals = 3},
    {.column = col::kVolume, .title = "", .element = "PackDetails/Volume", .decimals = 3},
    {.column = col::kLength, .title = "", .element = "PackDetails/Length", .decimals = 3},
    {.column = col::kWidth, .title = "", .element = "PackDetails/Width", .decimals = 3},
    {.column = col::kHeight, .title = "", .element = "PackDetails/Height", .decimals = 3},
    {.column = col::kLineType, .title = "", .element = "LineType", .code = true},
    {.column = col::kReplacedName, .title = ""},
    {.column = col::kCountry, .title = "", .element = "CountryOfOrigin", .code = true},
    {.column = col::kCertificate, .title = "", .element = "CertificateOfConformity", .code = true},
    {.column = col::kHygienicCertificate,
     .title = "",
     .element = "HygenicCertificateNumber",
     .code = true},
    {.column = col::kClassification,
     .title = "",
     .element = "InternationalClassificationCode",
     .code = true},
    {.column = col::kBrand, .title = "", .element = "BrandName"},
    {.column = col::kSubbrand, .title = "", .element = "SubbrandName"},
    {.column = col::kVariant, .title = "", .element = "VariantName"},
    {.column = col::kFunctionalName, .title = "", .element = "FunctionalName"},
    {.column = col::kColor, .title = "", .element = "Color", .code = true},
    {.column = col::kSize, .title = "", .element = "Size", .code = true},
    {.column = col::kGrossWeight, .title = "", .element = "PackDetails/GrossWeight", .decimals = 3},
    {.column = col::kDrainedWeight,
     .title = "",
     .element = "PackDetails/DrainedWeight",
     .decimals = 3},
    {.column = col::kTemperature, .title = "", .element = "PackDetails/Temperature", .decimals = 3},
    {.column = col::kAlcohol,
     .title = "",
     .element = "PackDetails/PercentOfAlcohol",
     .decimals = 3},
    {.column = col::kStackingFactor, .title = "", .element = "PackDetails/StackingFactor"},
    {.column = col::kPackingType, .title = "", .element = "PackDetails/PackingType", .code = true},
    {.column = col::kBuyerCode, .title = "", .element = "BuyerItemCode", .code = true},
    {.column = col::kPreviousBuyerCode,
     .title = "",
     .element = "PreviousBuyerItemCode",
     .code = true},
    {.column = col::kItemType, .title = "", .element = "ItemType", .code = true},
    {.column = col::kEanTu, .title = "", .element = "EANTU", .code = true},
    {.column = col::kLink, .title = ""},
    {.column = col::kLinkItemType,
     .title = "",
     .element = "HierarchyInformation/Product/ItemType",
     .code = true},
    {.column = col::kLinkQuantity,
     .title = "",
     .element = "HierarchyInformation/Product/Quantity",
     .decimals = 3},
    {.column = col::kLinkEan,
     .title = "",
     .element = "HierarchyInformation/Product/EAN",
     .code = true},
    {.column = col::kCount - 1},  // hidden, without a title
};

// The shade of a line the line check refuses.
inline constexpr forms::Color kIncompleteLine = forms::Rgb(255, 192, 192);

// The totals grid grdSuma: one row, its title beside the count of complete lines.
enum SumColumn : int { kSumTitle = 0, kSumCount = 1, kSumCols = 2 };

inline constexpr grid::ColumnSpec kSumColumns[] = {
    {.column = kSumTitle, .width = 1800},
    {.column = kSumCount, .width = 1400},
};

}  // namespace kvad::catalogue
