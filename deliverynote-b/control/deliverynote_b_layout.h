#pragma once
// The gross-price edition's grids: its own columns of the lines grid and the column tables of
// its three grids (titles, widths, alignments, document elements) and of the order it takes in.

#include "deliverynote/common/shared_columns.h"
#include "deliverynote/common/shared_layout.h"
#include "framework/grid/column_layout.h"

namespace kvad::deliverynote_b {

using namespace kvad::deliverynote;  // NOLINT(build/namespaces): the shared columns and specs

// --- The lines grid grdPozycje: the columns of this edition beyond the shared ones ---
enum OwnLineColumn : int {
  kColGrossPrice = 22,
  kColGrossAmount = 23,
  kColCustomsNumber = 24,
  kColOrderLineNumber = 25,
  kColQor = 26,
};

// The lines grid: a Line-Item's elements in the document's order (the line number first, which
// the writer numbers over the lines it writes, and the order's line number; the product's
// elements; the prices, amounts and customs number), then the columns the note keeps for itself.
// The net values are hidden: this edition shows the prices with VAT.
inline constexpr grid::ColumnSpec kNumberColumns[] = {
    kNumberSpec,
    OrderLineNumberSpec(kColOrderLineNumber),
};
// The net and gross prices, the rate, the amounts and the customs number, and the QOR column.
inline constexpr grid::ColumnSpec kOwnLineColumns[] = {
    {.column = kColNetPrice,
     .title = "Цена",
     .element = "InvoiceUnitNetPrice",
     .decimals = 3,
     .omit_if_blank = true},
    {.column = kColGrossPrice,
     .title = "Цена c НДС",
     .width = 1400,
     .element = "InvoiceUnitGrossPrice",
     .decimals = 3},
    {.column = kColRate,
     .title = "НДС",
     .alignment = CellAlign::kCenterCenter,
     .element = "TaxRate",
     .decimals = 2,
     .omit_if_blank = true},
    {.column = kColTaxAmount,
     .title = "Сумма НДС",
     .element = "TaxAmount",
     .decimals = 3,
     .omit_if_blank = true},
    {.column = kColNetAmount,
     .title = "Сумма без НДС",
     .element = "NetAmount",
     .decimals = 3,
     .omit_if_blank = true},
    {.column = kColGrossAmount,
     .title = "Сумма c НДС",
     .width = 1600,
     .element = "GrossAmount",
     .decimals = 3},
    CustomsNumberSpec(kColCustomsNumber),
    {.column = kColQor},
};
inline constexpr auto kLineColumns =
    JoinColumns(kNumberColumns, ProductColumns(3050), kOwnLineColumns, kHiddenLineColumns);

// --- The rates grid grdStawki: the rate's category code in its last, hidden column ---
enum OwnRateColumn : int {
  kRateCode = 3,
};

// A Tax-Summary-Line's elements in the document's order.
inline constexpr grid::ColumnSpec kRateColumns[] = {
    kRateRateSpec,
    kRateTaxSpec,
    kRateNetSpec,
    {.column = kRateCode, .title = ""},
};

// --- The totals grid grdSuma: the Invoice-Summary's totals in the document's order ---
// The net and tax totals stay out while a line lacks its rate or net price.
inline constexpr grid::ColumnSpec kTotalColumns[] = {
    kSumLinesSpec,
    TotalSpec(kSumNetAmount, "Сумма без НДС", "TotalNetAmount", 2000, true),
    TotalSpec(kSumTaxAmount, "Сумма НДС", "TotalTaxAmount", 2000, true),
    TotalSpec(kSumGrossAmount, "Сумма с НДС", "TotalGrossAmount", 2000),
};

// An order line's elements taken into the lines grid, the order's own line number among them.
inline constexpr grid::ColumnSpec kOwnOrderIntakeColumns[] = {
    {.column = kColGrossPrice, .element = "OrderedUnitGrossPrice", .decimals = 3},
    {.column = kColOrderLineNumber, .element = "LineNumber", .code = true},
};
inline constexpr auto kOrderIntakeColumns = JoinColumns(kOrderIntakeShared, kOwnOrderIntakeColumns);

}  // namespace kvad::deliverynote_b
