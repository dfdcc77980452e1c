#pragma once
// The columns of the invoice's three grids, declared once. The file reader, the writer and the
// order intake walk the tables; the line commands, the line check and the recalculation name
// the columns. It lives beside the line commands, the first of its readers.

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

// The columns of the document's Line-Item, in the document's order. A file without a required
// value reads "-1" there (and the line check fails the line); numbers are shown with their
// decimals in the user's format and written with two decimals and ".".
inline constexpr grid::ColumnSpec kLineItemColumns[] = {
    {.column = kColNumber, .element = "LineNumber", .required = true},
    {.column = kColEan, .element = "EAN", .required = true},
    {.column = kColBuyerCode, .element = "BuyerItemCode", .omit_if_blank = true},
    {.column = kColSupplierCode, .element = "SupplierItemCode"},
    {.column = kColName, .element = "ItemDescription", .cdata = true},
    {.column = kColQuantity, .element = "InvoiceQuantity", .decimals = 3, .required = true},
    {.column = kColUnit, .element = "UnitOfMeasure"},
    {.column = kColPrice, .element = "InvoiceUnitNetPrice", .decimals = 5, .required = true},
    {.column = kColCountry, .element = "CountryOfOriginCode"},
    // A line of category "E" shows the not-taxed text instead of its rate.
    {.column = kColRate, .element = "TaxRate", .decimals = 2, .required = true},
    {.column = kColTaxAmount, .element = "TaxAmount", .decimals = 2, .required = true},
    {.column = kColNetAmount, .element = "NetAmount", .decimals = 2, .required = true},
    {.column = kColGrossAmount, .element = "GrossAmount", .decimals = 2, .required = true},
    {.column = kColCustomsNumber, .element = "CustomsDeclarationNumber", .omit_if_blank = true},
};

// The columns an order line fills when an order is taken into the invoice, from the order's
// Line/Line-Item; the others stay empty. A missing required value reads "-1".
inline constexpr grid::ColumnSpec kOrderIntakeColumns[] = {
    {.column = kColEan, .element = "EAN", .required = true},
    {.column = kColName, .element = "ItemDescription"},
    {.column = kColQuantity, .element = "OrderedQuantity", .decimals = 3, .required = true},
    {.column = kColPrice, .element = "OrderedUnitNetPrice", .decimals = 5},
    {.column = kColBuyerCode, .element = "BuyerItemCode"},
    {.column = kColSupplierCode, .element = "SupplierItemCode"},
    {.column = kColUnit, .element = "UnitOfMeasure"},
};

// --- The rates grid grdStawki ----------------------------------------------------------------

enum RateColumn : int {
  kRateRate = 0,
  kRateTaxAmount = 1,
  kRateTaxableBasis = 2,
  kRateTaxableAmount = 3,
  kRateGrossAmount = 4,
  kRateCols = 5,
};

// The columns of a Tax-Summary-Line, in the document's order.
inline constexpr grid::ColumnSpec kTaxSummaryColumns[] = {
    {.column = kRateRate, .element = "TaxRate", .decimals = 2, .required = true},
    {.column = kRateTaxAmount, .element = "TaxAmount", .decimals = 2, .required = true},
    {.column = kRateTaxableBasis, .element = "TaxableBasis", .decimals = 2, .required = true},
    {.column = kRateTaxableAmount, .element = "TaxableAmount", .decimals = 2, .required = true},
    {.column = kRateGrossAmount, .element = "GrossAmount", .decimals = 2, .required = true},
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

// The columns of the Invoice-Summary, in the document's order.
inline constexpr grid::ColumnSpec kSummaryColumns[] = {
    {.column = kSumLines, .element = "TotalLines", .required = true},
    {.column = kSumNetAmount, .element = "TotalNetAmount", .decimals = 2, .required = true},
    {.column = kSumTaxableBasis, .element = "TotalTaxableBasis", .decimals = 2, .required = true},
    {.column = kSumTaxAmount, .element = "TotalTaxAmount", .decimals = 2, .required = true},
    {.column = kSumGrossAmount, .element = "TotalGrossAmount", .decimals = 2, .required = true},
};

}  // namespace kvad::invoice
