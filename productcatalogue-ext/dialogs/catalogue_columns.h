#pragma once
// The columns of the catalogue's lines grid by name. The control's layout (titles, widths, the
// reader's and the builder's tables) and the line roads of the dialogs library both name them.

namespace kvad::catalogue {

// Columns of grdPozycje. Only 0 to 3 are shown; the others hold the line's data.
namespace col {
inline constexpr int kLineNumber = 0;
inline constexpr int kEan = 1;
inline constexpr int kName = 2;
inline constexpr int kSupplierCode = 3;
inline constexpr int kPreviousSupplierCode = 4;
inline constexpr int kPreviousEan = 5;
inline constexpr int kExtendedName = 6;
inline constexpr int kProductType = 7;
inline constexpr int kLifespan = 8;
inline constexpr int kUnit = 9;
inline constexpr int kDiscount = 10;
inline constexpr int kPrice = 11;
inline constexpr int kTaxRate = 12;
inline constexpr int kTaxCategory = 13;
inline constexpr int kReferenceType = 14;
inline constexpr int kReferenceNumber = 15;
inline constexpr int kCustomsTariff = 16;
inline constexpr int kWarranty = 17;
inline constexpr int kPaletteLayerSize = 18;
inline constexpr int kPerLayer = 19;
inline constexpr int kUnitPacksize = 20;
inline constexpr int kMinOrdered = 21;
inline constexpr int kWeight = 22;
inline constexpr int kVolume = 23;
inline constexpr int kLength = 24;
inline constexpr int kWidth = 25;
inline constexpr int kHeight = 26;
inline constexpr int kLineType = 27;
inline constexpr int kReplacedName = 28;
inline constexpr int kCountry = 29;
inline constexpr int kCertificate = 30;
inline constexpr int kHygienicCertificate = 31;
inline constexpr int kClassification = 32;
inline constexpr int kBrand = 33;
inline constexpr int kSubbrand = 34;
inline constexpr int kVariant = 35;
inline constexpr int kFunctionalName = 36;
inline constexpr int kColor = 37;
inline constexpr int kSize = 38;
inline constexpr int kGrossWeight = 39;
inline constexpr int kDrainedWeight = 40;
inline constexpr int kTemperature = 41;
inline constexpr int kAlcohol = 42;
inline constexpr int kStackingFactor = 43;
inline constexpr int kPackingType = 44;
inline constexpr int kBuyerCode = 45;
inline constexpr int kPreviousBuyerCode = 46;
inline constexpr int kItemType = 47;
inline constexpr int kEanTu = 48;
// The packaging hierarchy: the row of the unit one level up ("-1": none), its kind ("TU",
// "DU"), how many of this row's items it holds, and its GTIN.
inline constexpr int kLink = 49;
inline constexpr int kLinkItemType = 50;
inline constexpr int kLinkQuantity = 51;
inline constexpr int kLinkEan = 52;
inline constexpr int kCount = 54;
}  // namespace col

}  // namespace kvad::catalogue
