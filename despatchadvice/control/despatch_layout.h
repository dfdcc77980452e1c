#pragma once
// The columns of the despatch advice's grids, declared once: what each holds, how it is shown,
// how the order intake fills it and how the document builder writes it. The intake, the line
// check, the builder and (later) the file loader all read these tables.

#include <array>

#include "framework/grid/column_layout.h"
#include "platform/forms/basics.h"

namespace kvad::despatch {

// --- The lines grid grdPozycje --------------------------------------------------------------

enum LineCol : int {
  kColLineNumber = 0,
  kColEan = 1,
  kColName = 2,
  kColOrdered = 3,
  kColDespatched = 4,
  kColPrice = 5,
  kColBuyerCode = 6,
  kColSupplierCode = 7,
  kColWeight = 8,
  kColUnit = 9,
  kColOrderLine = 10,
  kColAmount = 11,
  kColTaxRate = 12,
  kColTaxCategory = 13,
  kColExpiry = 14,
  kColCountry = 15,
  kColCdn = 16,
  kColProduction = 17,
  kColPeriod = 18,
  kColPeriodFormat = 19,
  kColPackRefs = 20,
  kColPacked = 21,
  kLineCols = 23,  // column 22 is hidden and never written
};
// The columns a line's shade covers (the line number keeps its colour).
inline constexpr int kFirstShadedCol = 1;
inline constexpr int kLastShadedCol = 21;

// How the order intake fills a column from the order line's element.
using Intake = grid::Intake;

// How the builder writes a column into the line's Line-Item.
enum class Written {
  kNo,
  kAlways,            // the text, also when empty
  kIfNotEmpty,        // the text, left out when empty
  kNumberAlways,      // "," becomes "."
  kNumberIfNotEmpty,  // "," becomes ".", left out when empty
  kCData,             // in a CDATA section, left out when empty
  kTaxRate,           // "," becomes ".", left out when empty or "-1"
};

struct LineColumn {
  const char* title;  // nullptr: no title
  int width;          // twips; 0 hides the column
  bool centred;
  const char* order_element;  // under Line/Line-Item/ of an order line; nullptr: none
  Intake intake;
  const char* element;  // in the document's Line-Item; nullptr: not written
  Written written;
};

inline constexpr std::array<LineColumn, kLineCols> kLineColumns = {{
    {"№ п.п", 525, false, nullptr, Intake::kRowNumber, "LineNumber", Written::kAlways},
    {"EAN продукта", 1850, true, "EAN", Intake::kText, "EAN", Written::kAlways},
    {"Название продукта", 4625, true, "ItemDescription", Intake::kText, "ItemDescription",
     Written::kCData},
    {"Количество заказа", 0, false, "OrderedQuantity", Intake::kNumber3OrMinusOne,
     "OrderedQuantity", Written::kNumberIfNotEmpty},
    {"Количество отгружено", 2200, false, "OrderedQuantity", Intake::kNumber3OrMinusOne,
     "DespatchedQuantity", Written::kNumberAlways},
    {"Цена", 0, false, "OrderedUnitNetPrice", Intake::kNumber2, "UnitNetPrice",
     Written::kNumberIfNotEmpty},
    {"CodeByBuer", 0, false, "BuyerItemCode", Intake::kText, "BuyerItemCode", Written::kIfNotEmpty},
    {"CodeBySeller", 0, false, "SupplierItemCode", Intake::kText, "SupplierItemCode",
     Written::kIfNotEmpty},
    {"Weight", 0, false, "Weight", Intake::kNumber3OrMinusOne, nullptr, Written::kNo},
    {"UnitOfMeasure", 0, false, "UnitOfMeasure", Intake::kText, "UnitOfMeasure",
     Written::kIfNotEmpty},
    {"OrderLineNumber", 0, false, "LineNumber", Intake::kTextOrMinusOne, "OrderLineNumber",
     Written::kIfNotEmpty},
    {"NetAmount", 0, false, "NetAmount", Intake::kAmount, "NetAmount", Written::kNumberIfNotEmpty},
    {"TaxRate", 0, false, "TaxRate", Intake::kTextOrMinusOne, "TaxRate", Written::kTaxRate},
    {"TaxCategoryCode", 0, false, "TaxCategoryCode", Intake::kText, nullptr, Written::kNo},
    {"ExpiryDate", 0, false, nullptr, Intake::kExpiry, nullptr, Written::kNo},
    {"CountryOfOryginCode", 0, false, nullptr, Intake::kEmpty, "CountryOfOriginCode",
     Written::kIfNotEmpty},
    {"CustomsDeclarationNumber", 0, false, nullptr, Intake::kEmpty, "CustomsDeclarationNumber",
     Written::kIfNotEmpty},
    {"ProductionDate", 0, false, nullptr, Intake::kProductionDate, nullptr, Written::kNo},
    {"Period", 0, false, "Period", Intake::kText, nullptr, Written::kNo},
    {"PeriodFormat", 0, false, "PeriodFormat", Intake::kText, nullptr, Written::kNo},
    {nullptr, 0, false, nullptr, Intake::kEmpty, nullptr, Written::kNo},
    {"Упакованное кол-во", 1900, false, nullptr, Intake::kZeroQuantity, nullptr, Written::kNo},
    {nullptr, 0, false, nullptr, Intake::kEmpty, nullptr, Written::kNo},
}};

// The order of a Line-Item's children in the document, by column.
inline constexpr std::array<int, 14> kLineItemOrder = {
    kColLineNumber, kColOrderLine, kColEan,     kColBuyerCode, kColSupplierCode,
    kColDespatched, kColOrdered,   kColUnit,    kColName,      kColPrice,
    kColAmount,     kColTaxRate,   kColCountry, kColCdn};

// --- The totals grid grdSuma ----------------------------------------------------------------

enum SumCol : int { kSumLines = 0, kSumDespatched = 1, kSumAmount = 2, kSumCols = 3 };

struct SumColumn {
  const char* title;
  int width;
};
inline constexpr std::array<SumColumn, kSumCols> kSumColumns = {{
    {"Количество строк", 1800},
    {"Общее количество отгруженного", 3300},
    {nullptr, 0},
}};

// --- The package grid grdOpakowania ---------------------------------------------------------

enum PackageCol : int {
  kPackOrdinal = 0,
  kPackParentDescription = 1,
  kPackShownId = 2,
  kPackDescription = 3,
  kPackLevel = 4,
  kPackWeight = 5,
  kPackWidth = 6,
  kPackHeight = 7,
  kPackParentId = 8,  // GRD_OPAK_PARENT_SERIAL
  kPackType = 9,
  kPackSerial = 10,
  kPackDeliveryPlace = 11,
  kPackLength = 12,
  kPackId = 13,
  kPackCols = 15,  // column 14 is never written
};

struct PackageColumn {
  const char* title;  // nullptr: no title
  int width;
  bool centred;
  const char* element;  // in the document's Packing-Sequence; nullptr: not written
  bool number;          // written with "," turned into "."
};

inline constexpr std::array<PackageColumn, kPackCols> kPackageColumns = {{
    {"№ п.п", 525, false, nullptr, false},
    {nullptr, 0, false, nullptr, false},
    {"ID упаковки", 1150, true, nullptr, false},
    {"Описание упаковки", 4605, false, nullptr, false},
    {"Уровень", 950, true, nullptr, false},
    {nullptr, 0, false, "PackageWeight", true},
    {nullptr, 0, false, "PackageWidth", true},
    {nullptr, 0, false, "PackageHeight", true},
    {nullptr, 0, false, "ParentId", false},
    {nullptr, 0, false, "PackageType", false},
    {nullptr, 0, false, "SerialNumber", false},
    {nullptr, 0, false, "DeliveryPlace", false},
    {nullptr, 0, false, "PackageLength", true},
    {"ID упаковки", 0, true, "PackageId", false},
    {nullptr, 0, false, nullptr, false},
}};

// The children of a Packing-Sequence after PackageId, in document order, by column; each is
// written only when not empty.
inline constexpr std::array<int, 8> kPackingSequenceOrder = {
    kPackParentId, kPackType,   kPackSerial, kPackDeliveryPlace,
    kPackWeight,   kPackHeight, kPackLength, kPackWidth};

// The shade of a line that fails the line check, and of one that passes.
inline constexpr forms::Color kIncompleteLine = forms::Rgb(255, 192, 192);

}  // namespace kvad::despatch
