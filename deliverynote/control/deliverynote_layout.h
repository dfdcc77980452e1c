#pragma once
// The first edition's grids: the lines grid's own columns and the column tables of its three
// grids (titles, widths, alignments, document elements) and of the order it takes in.

#include "deliverynote/common/shared_columns.h"
#include "deliverynote/common/shared_layout.h"
#include "framework/grid/column_layout.h"

namespace kvad::deliverynote::first {

// --- The lines grid grdPozycje: the columns of this edition beyond the shared ones ---
enum OwnLineColumn : int {
  kColCustomsNumber = 22,
  kColGrossPrice = 23,
  kColQor = 24,
  kColOrderLineNumber = 25,
};

// The lines grid: a Line-Item's elements in the document's order (the line number and the
// order's line number the line came from, the product's elements, then this edition's prices,
// amounts and customs number), then the columns the note keeps for itself.
inline constexpr grid::ColumnSpec kNumberColumns[] = {
    kNumberSpec,
    OrderLineNumberSpec(kColOrderLineNumber),
};
// The prices, amounts and customs number of this edition, and its own kept columns.
inline constexpr grid::ColumnSpec kOwnLineColumns[] = {
    {.column = kColNetPrice,
     .title = "Цена",
     .width = 900,
     .element = "InvoiceUnitNetPrice",
     .decimals = 3},
    {.column = kColRate,
     .title = "НДС",
     .width = 750,
     .alignment = CellAlign::kCenterCenter,
     .element = "TaxRate",
     .decimals = 2},
    {.column = kColTaxAmount, .title = "Сумма НДС", .element = "TaxAmount", .decimals = 3},
    {.column = kColNetAmount,
     .title = "Сумма без НДС",
     .width = 1600,
     .element = "NetAmount",
     .decimals = 3},
    CustomsNumberSpec(kColCustomsNumber),
    {.column = kColGrossPrice, .title = ""},
    {.column = kColQor},
};
inline constexpr auto kLineColumns =
    JoinColumns(kNumberColumns, ProductColumns(2800), kOwnLineColumns, kHiddenLineColumns);

// --- The rates grid grdStawki ---
enum OwnRateColumn : int {
  kRateTaxableBasis = 3,
  kRateCode = 4,
};

// A Tax-Summary-Line's elements in the document's order; the taxable basis only in the TORVANE
// mode.
inline constexpr grid::ColumnSpec kRateColumns[] = {
    kRateRateSpec,
    kRateTaxSpec,
    {.column = kRateTaxableBasis,
     .title = "Сумма к налогообложению",
     .element = "TaxableBasis",
     .decimals = 3},
    kRateNetSpec,
    {.column = kRateCode, .title = ""},
};

// --- The totals grid grdSuma ---
enum OwnTotalColumn : int {
  kSumTaxableBasis = 4,
};

// The Invoice-Summary's totals in the document's order; the taxable basis only in the TORVANE
// mode.
inline constexpr grid::ColumnSpec kTotalColumns[] = {
    kSumLinesSpec,
    TotalSpec(kSumNetAmount, "Сумма без НДС", "TotalNetAmount", 2000),
    {.column = kSumTaxableBasis,
     .title = "Итоговая сумма к налогообложению",
     .element = "TotalTaxableBasis",
     .decimals = 3},
    TotalSpec(kSumTaxAmount, "Сумма НДС", "TotalTaxAmount", 2000),
    TotalSpec(kSumGrossAmount, "Сумма с НДС", "TotalGrossAmount", 2200),
};

// An order line's elements taken into the lines grid. The row number, the order's number and
// date, the delivery point, the delivery references and the copy of the ordered quantity are
// the intake's own steps.
inline constexpr grid::ColumnSpec kOwnOrderIntakeColumns[] = {
    {.column = kColGrossPrice, .element = "OrderedUnitGrossPrice"},
    {.column = kColOrderLineNumber, .element = "LineNumber", .code = true},
};
inline constexpr auto kOrderIntakeColumns = JoinColumns(kOrderIntakeShared, kOwnOrderIntakeColumns);

}  // namespace kvad::deliverynote::first
