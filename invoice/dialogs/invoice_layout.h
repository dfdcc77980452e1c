#pragma once
// The columns of the invoice's three grids, declared once. The lay-out, the file reader, the
// writer and the order intake walk the tables; the line commands, the line check and the
// recalculation name the columns. It lives beside the line commands, the first of its readers.

#include "framework/grid/column_layout.h"
#include "platform/forms/basics.h"

namespace kvad::invoice {

// --- The lines grid grdPozycje ---------------------------------------------------------------

enum LineColumn : int {
  kColNumber = 0,
  kColEan = 1,
  kColName = 2,
  kColQuantity = 3,
  kColPrice = 4,
  kColRate = 5,
  kColPkwiu = 6,
  kColTaxAmount = 7,
  kColNetAmount = 8,
  kColOrderNumber = 9,
  kColOrderDate = 10,
  kColCorrectedNumber = 11,
  kColCorrectedDate = 12,
  kColShopIln = 13,
  kColDeliveryDate = 14,
  kColDeliveryNumber = 15,
  kColGrossAmount = 16,
  kColBuyerCode = 17,
  kColSupplierCode = 18,
  kColItemType = 19,
  kColCountry = 20,
  kColCustomsNumber = 21,
  kColUnit = 22,
  kLineCols = 24,  // column 23 is hidden and has no title
};

// Columns of a line that show whether it is complete.
inline constexpr int kFirstShadedCol = kColEan;
inline constexpr int kLastShadedCol = kColUnit;
// The shade of an incomplete line.
inline constexpr forms::Color kIncompleteLine = forms::Rgb(255, 192, 192);

// The columns of the lines grid: those of the document's Line-Item first, in the document's
// order, then those a document does not carry. A file without a required value reads "-1" there
// (and the line check fails the line); numbers are shown with their decimals in the user's
// format and written with two decimals and ".". An order taken in fills the columns that name
// an intake from its Line/Line-Item and leaves the others blank.
inline constexpr grid::ColumnSpec kLineItemColumns[] = {
    {.column = kColNumber,
     .title = "№",
     .width = 500,
     .element = "LineNumber",
     .required = true,
     .code = true,
     .intake = grid::Intake::kRowNumber},
    {.column = kColEan,
     .title = "EAN продукта",
     .width = 1750,
     .element = "EAN",
     .required = true,
     .code = true,
     .intake = grid::Intake::kText,
     .intake_element = "EAN"},
    {.column = kColBuyerCode,
     .title = "Kod produktu kupuj№cego",
     .element = "BuyerItemCode",
     .omit_if_blank = true,
     .code = true,
     .intake = grid::Intake::kText,
     .intake_element = "BuyerItemCode"},
    {.column = kColSupplierCode,
     .title = "Kod produktu sprzedaj№cego",
     .element = "SupplierItemCode",
     .code = true,
     .intake = grid::Intake::kText,
     .intake_element = "SupplierItemCode"},
    {.column = kColName,
     .title = "Название продукта",
     .width = 2900,
     .alignment = forms::CellAlign::kLeftCenter,
     .element = "ItemDescription",
     .cdata = true,
     .intake = grid::Intake::kText,
     .intake_element = "ItemDescription"},
    {.column = kColQuantity,
     .title = "Количество",
     .width = 1300,
     .element = "InvoiceQuantity",
     .decimals = 3,
     .required = true,
     .intake = grid::Intake::kNumber3,
     .intake_element = "OrderedQuantity"},
    {.column = kColUnit,
     .title = "",
     .element = "UnitOfMeasure",
     .code = true,
     .intake = grid::Intake::kText,
     .intake_element = "UnitOfMeasure"},
    {.column = kColPrice,
     .title = "Цена",
     .width = 1120,
     .element = "InvoiceUnitNetPrice",
     .decimals = 5,
     .required = true,
     .keeps_own_decimals = true,
     .intake = grid::Intake::kNumber,
     .intake_element = "OrderedUnitNetPrice"},
    {.column = kColCountry,
     .title = "",
     .element = "CountryOfOriginCode",
     .trim = true,
     .code = true},
    // A line of category "E" shows the not-taxed text instead of its rate.
    {.column = kColRate,
     .title = "НДС",
     .width = 850,
     .alignment = forms::CellAlign::kCenterCenter,
     .element = "TaxRate",
     .decimals = 2,
     .required = true},
    {.column = kColTaxAmount,
     .title = "Сумма НДС",
     .width = 1300,
     .element = "TaxAmount",
     .decimals = 2,
     .required = true},
    {.column = kColNetAmount,
     .title = "Сумма без НДС",
     .width = 1600,
     .element = "NetAmount",
     .decimals = 2,
     .required = true},
    {.column = kColGrossAmount,
     .title = "Kod Stawki VAT",
     .element = "GrossAmount",
     .decimals = 2,
     .required = true},
    {.column = kColCustomsNumber,
     .title = "",
     .element = "CustomsDeclarationNumber",
     .omit_if_blank = true,
     .code = true},
    // Not in a document.
    {.column = kColPkwiu, .title = "PKWiU"},
    {.column = kColOrderNumber, .title = "Numer zamуwienia"},
    {.column = kColOrderDate, .title = "Data zamуwienia"},
    {.column = kColCorrectedNumber, .title = "Numer faktury korygowanej"},
    {.column = kColCorrectedDate, .title = "Data faktury korygowanej"},
    {.column = kColShopIln, .title = "ILN sklepu"},
    {.column = kColDeliveryDate, .title = "Data dostawy"},
    {.column = kColDeliveryNumber, .title = "Numer dostawy"},
    {.column = kColItemType, .title = ""},
    {.column = kLineCols - 1},  // hidden, without a title
};

// The price column: how a unit price is kept wherever it comes from (typed, a catalogue, an order,
// a file), with its own decimals and five at least.
constexpr const grid::ColumnSpec& PriceColumn() {
  for (const grid::ColumnSpec& spec : kLineItemColumns) {
    if (spec.column == kColPrice) return spec;
  }
  return kLineItemColumns[0];
}

// --- The rates grid grdStawki ----------------------------------------------------------------

enum RateColumn : int {
  kRateRate = 0,
  kRateTaxAmount = 1,
  kRateTaxableBasis = 2,
  kRateTaxableAmount = 3,
  kRateGrossAmount = 4,
  kRateCols = 5,
};

// The columns of the rates grid, a Tax-Summary-Line's in the document's order.
inline constexpr grid::ColumnSpec kTaxSummaryColumns[] = {
    {.column = kRateRate,
     .title = "Ставка НДС",
     .width = 1500,
     .alignment = forms::CellAlign::kRightCenter,
     .element = "TaxRate",
     .decimals = 2,
     .required = true},
    {.column = kRateTaxAmount,
     .title = "Сумма НДС",
     .width = 2500,
     .element = "TaxAmount",
     .decimals = 2,
     .required = true},
    {.column = kRateTaxableBasis,
     .title = "Сумма налогооблажения",
     .width = 3000,
     .element = "TaxableBasis",
     .decimals = 2,
     .required = true},
    {.column = kRateTaxableAmount,
     .title = "Сумма без НДС",
     .width = 2000,
     .element = "TaxableAmount",
     .decimals = 2,
     .required = true},
    {.column = kRateGrossAmount,
     .title = "Сумма с НДС",
     .width = 2000,
     .element = "GrossAmount",
     .decimals = 2,
     .required = true},
};

// --- The totals grid grdSuma -----------------------------------------------------------------

enum SumColumn : int {
  kSumLines = 0,
  kSumNetAmount = 1,
  kSumTaxableBasis = 2,
  kSumTaxAmount = 3,
  kSumGrossAmount = 4,
  kSumCols = 5,
};

// The columns of the totals grid, the Invoice-Summary's in the document's order.
inline constexpr grid::ColumnSpec kSummaryColumns[] = {
    {.column = kSumLines,
     .title = "Количество строк",
     .width = 2200,
     .alignment = forms::CellAlign::kCenterCenter,
     .element = "TotalLines",
     .required = true},
    {.column = kSumNetAmount,
     .title = "Сумма без НДС",
     .width = 2000,
     .element = "TotalNetAmount",
     .decimals = 2,
     .required = true},
    {.column = kSumTaxableBasis,
     .title = "Сумма налогооблажения",
     .width = 2800,
     .element = "TotalTaxableBasis",
     .decimals = 2,
     .required = true},
    {.column = kSumTaxAmount,
     .title = "Сума НДС",
     .width = 2000,
     .element = "TotalTaxAmount",
     .decimals = 2,
     .required = true},
    {.column = kSumGrossAmount,
     .title = "Сума с НДС",
     .width = 2000,
     .element = "TotalGrossAmount",
     .decimals = 2,
     .required = true},
};

}  // namespace kvad::invoice
