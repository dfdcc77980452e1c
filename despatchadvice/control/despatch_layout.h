#pragma once
// The columns of the despatch advice's grids, declared once: what each holds, how it is shown,
// how the order intake fills it and how the document builder writes it. The lay-out, the
// intake and the builder walk these tables; the line check and the file loader name columns.

#include <cstddef>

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
// The packed quantity has no element of its own: the line check names it by the element its
// parts come from.
inline constexpr char kPackedQuantityField[] = "Package-Reference/Quantity";
// The columns a line's shade covers (the line number keeps its colour).
inline constexpr int kFirstShadedCol = kColEan;
inline constexpr int kLastShadedCol = kColPacked;

// How the order intake fills a column from the order line's element.
using Intake = grid::Intake;

// The columns of the lines grid: those of the document's Line-Item first, in the document's
// order, then those a document does not carry. Numbers are shown in the user's format and
// written with "." as they stand; texts as they stand (blanks alone too), an optional one left
// out when empty, the description in CDATA. The order intake fills each column from the order
// line's Line-Item as its `intake` says; the price (which keeps its own decimals, two at
// least), the amount it lacks and the expiry date are its own steps, as the price is the file
// loader's. The tax rate is written by a step of its own: "-1" there means no rate.
inline constexpr grid::ColumnSpec kLineColumns[] = {
    {.column = kColLineNumber,
     .title = "№ п.п",
     .width = 525,
     .element = "LineNumber",
     .keep_blank = true,
     .code = true,
     .intake = Intake::kRowNumber},
    {.column = kColOrderLine,
     .title = "OrderLineNumber",
     .element = "OrderLineNumber",
     .omit_if_blank = true,
     .keep_blank = true,
     .code = true,
     .intake = Intake::kText,
     .intake_element = "LineNumber"},
    {.column = kColEan,
     .title = "EAN продукта",
     .width = 1850,
     .alignment = forms::CellAlign::kCenterCenter,
     .element = "EAN",
     .keep_blank = true,
     .code = true,
     .intake = Intake::kText,
     .intake_element = "EAN"},
    {.column = kColBuyerCode,
     .title = "CodeByBuer",
     .element = "BuyerItemCode",
     .omit_if_blank = true,
     .keep_blank = true,
     .code = true,
     .intake = Intake::kText,
     .intake_element = "BuyerItemCode"},
    {.column = kColSupplierCode,
     .title = "CodeBySeller",
     .element = "SupplierItemCode",
     .omit_if_blank = true,
     .keep_blank = true,
     .code = true,
     .intake = Intake::kText,
     .intake_element = "SupplierItemCode"},
    {.column = kColDespatched,
     .title = "Количество отгружено",
     .width = 2200,
     .element = "DespatchedQuantity",
     .decimals = 3,
     .intake = Intake::kNumber3,
     .intake_element = "OrderedQuantity"},
    {.column = kColOrdered,
     .title = "Количество заказа",
     .element = "OrderedQuantity",
     .decimals = 3,
     .omit_if_blank = true,
     .intake = Intake::kNumber3,
     .intake_element = "OrderedQuantity"},
    {.column = kColUnit,
     .title = "UnitOfMeasure",
     .element = "UnitOfMeasure",
     .omit_if_blank = true,
     .keep_blank = true,
     .code = true,
     .intake = Intake::kText,
     .intake_element = "UnitOfMeasure"},
    {.column = kColName,
     .title = "Название продукта",
     .width = 4625,
     .alignment = forms::CellAlign::kCenterCenter,
     .element = "ItemDescription",
     .omit_if_blank = true,
     .cdata = true,
     .keep_blank = true,
     .intake = Intake::kText,
     .intake_element = "ItemDescription"},
    {.column = kColPrice,
     .title = "Цена",
     .element = "UnitNetPrice",
     .decimals = 2,
     .omit_if_blank = true,
     .intake = Intake::kNumber2,
     .intake_element = "OrderedUnitNetPrice"},
    {.column = kColAmount,
     .title = "NetAmount",
     .element = "NetAmount",
     .decimals = 2,
     .omit_if_blank = true,
     .intake = Intake::kAmount,
     .intake_element = "NetAmount"},
    {.column = kColTaxRate,
     .title = "TaxRate",
     .element = "TaxRate",
     .omit_if_blank = true,
     .code = true,
     .intake = Intake::kTextOrMinusOne,
     .intake_element = "TaxRate"},
    {.column = kColCountry,
     .title = "CountryOfOryginCode",
     .element = "CountryOfOriginCode",
     .omit_if_blank = true,
     .keep_blank = true,
     .code = true},
    {.column = kColCdn,
     .title = "CustomsDeclarationNumber",
     .element = "CustomsDeclarationNumber",
     .omit_if_blank = true,
     .keep_blank = true,
     .code = true},
    // Not in a document.
    {.column = kColWeight,
     .title = "Weight",
     .intake = Intake::kNumber3,
     .intake_element = "Weight"},
    {.column = kColTaxCategory,
     .title = "TaxCategoryCode",
     .code = true,
     .intake = Intake::kText,
     .intake_element = "TaxCategoryCode"},
    {.column = kColExpiry, .title = "ExpiryDate", .intake = Intake::kExpiry},
    {.column = kColProduction, .title = "ProductionDate", .intake = Intake::kProductionDate},
    {.column = kColPeriod,
     .title = "Period",
     .code = true,
     .intake = Intake::kText,
     .intake_element = "Period"},
    {.column = kColPeriodFormat,
     .title = "PeriodFormat",
     .code = true,
     .intake = Intake::kText,
     .intake_element = "PeriodFormat"},
    {.column = kColPackRefs, .title = ""},
    {.column = kColPacked,
     .title = "Упакованное кол-во",
     .width = 1900,
     .intake = Intake::kZeroQuantity},
    {.column = kLineCols - 1},  // hidden, never written
};
// Where the tax rate stands in kLineColumns: the writer's walk stops there for the rate's step.
inline constexpr std::size_t kTaxRateEntry = 11;
static_assert(kLineColumns[kTaxRateEntry].column == kColTaxRate);

// --- The totals grid grdSuma ----------------------------------------------------------------

enum SumCol : int { kSumLines = 0, kSumDespatched = 1, kSumAmount = 2, kSumCols = 3 };

// The columns of the totals grid, centred.
inline constexpr grid::ColumnSpec kSumColumns[] = {
    {.column = kSumLines,
     .title = "Количество строк",
     .width = 1800,
     .alignment = forms::CellAlign::kCenterCenter},
    {.column = kSumDespatched,
     .title = "Общее количество отгруженного",
     .width = 3300,
     .alignment = forms::CellAlign::kCenterCenter},
    {.column = kSumAmount, .alignment = forms::CellAlign::kCenterCenter},
};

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

// The columns of the package grid: those of the document's Packing-Sequence first, in the
// document's order (the package id always, the others when not empty; numbers with "."), then
// those a document does not carry.
inline constexpr grid::ColumnSpec kPackageColumns[] = {
    {.column = kPackId,
     .title = "ID упаковки",
     .alignment = forms::CellAlign::kCenterCenter,
     .element = "PackageId",
     .keep_blank = true,
     .code = true},
    {.column = kPackParentId,
     .title = "",
     .element = "ParentId",
     .omit_if_blank = true,
     .keep_blank = true,
     .code = true},
    {.column = kPackType,
     .title = "",
     .element = "PackageType",
     .omit_if_blank = true,
     .keep_blank = true,
     .code = true},
    {.column = kPackSerial,
     .title = "",
     .element = "SerialNumber",
     .omit_if_blank = true,
     .keep_blank = true,
     .code = true},
    {.column = kPackDeliveryPlace,
     .title = "",
     .element = "DeliveryPlace",
     .omit_if_blank = true,
     .keep_blank = true,
     .code = true},
    {.column = kPackWeight,
     .title = "",
     .element = "PackageWeight",
     .decimals = 3,
     .omit_if_blank = true},
    {.column = kPackHeight,
     .title = "",
     .element = "PackageHeight",
     .decimals = 3,
     .omit_if_blank = true},
    {.column = kPackLength,
     .title = "",
     .element = "PackageLength",
     .decimals = 3,
     .omit_if_blank = true},
    {.column = kPackWidth,
     .title = "",
     .element = "PackageWidth",
     .decimals = 3,
     .omit_if_blank = true},
    // Not in a document.
    {.column = kPackOrdinal, .title = "№ п.п", .width = 525},
    {.column = kPackParentDescription, .title = ""},
    {.column = kPackShownId,
     .title = "ID упаковки",
     .width = 1150,
     .alignment = forms::CellAlign::kCenterCenter},
    {.column = kPackDescription, .title = "Описание упаковки", .width = 4605},
    {.column = kPackLevel,
     .title = "Уровень",
     .width = 950,
     .alignment = forms::CellAlign::kCenterCenter},
    {.column = kPackCols - 1},  // never written
};

// The shade of a line that fails the line check, and of one that passes.
inline constexpr forms::Color kIncompleteLine = forms::Rgb(255, 192, 192);

}  // namespace kvad::despatch
