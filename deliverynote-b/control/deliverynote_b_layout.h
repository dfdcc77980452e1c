#pragma once
// The gross-price edition's grids: its own columns of the lines grid and the column tables of
// its three grids (titles, widths, alignments, document elements) and of the order it takes in.

#include "deliverynote/common/shared_columns.h"
#include "framework/grid/column_layout.h"

namespace kvad::deliverynote_b {

using namespace kvad::deliverynote;  // NOLINT(build/namespaces): the shared column names
using forms::CellAlign;

// --- The lines grid grdPozycje: the columns of this edition beyond the shared ones ---
enum OwnLineColumn : int {
  kColGrossPrice = 22,
  kColGrossAmount = 23,
  kColCustomsNumber = 24,
  kColOrderLineNumber = 25,
  kColQor = 26,
};

// The lines grid: a Line-Item's elements in the document's order (the line number first, which
// the writer numbers over the lines it writes), then the columns the note keeps for itself. The
// net values are hidden: this edition shows the prices with VAT.
inline constexpr grid::ColumnSpec kLineColumns[] = {
    {.column = kColNumber,
     .title = "№",
     .width = 400,
     .alignment = CellAlign::kCenterCenter,
     .element = "LineNumber"},
    {.column = kColOrderLineNumber,
     .title = "",
     .element = "OrderLineNumber",
     .omit_if_blank = true},
    {.column = kColEan, .title = "EAN продукта", .width = 1650, .element = "EAN"},
    {.column = kColBuyerCode, .title = "Kod produktu kupuj№cego", .element = "BuyerItemCode"},
    {.column = kColSupplierCode,
     .title = "Kod produktu sprzedaj№cego",
     .element = "SupplierItemCode"},
    {.column = kColName,
     .title = "Название продукта",
     .width = 3050,
     .alignment = CellAlign::kLeftCenter,
     .element = "ItemDescription",
     .cdata = true},
    {.column = kColItemType, .title = "Jednostka miary", .element = "ItemType"},
    {.column = kColQuantity,
     .title = "Количество",
     .width = 1300,
     .element = "InvoiceQuantity",
     .decimals = 3},
    {.column = kColUnit, .title = "", .element = "UnitOfMeasure"},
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
    {.column = kColCustomsNumber,
     .title = "ГТД",
     .width = 1670,
     .element = "CustomsDeclarationNumber",
     .omit_if_blank = true},
    {.column = kColClassification, .title = "PKWiU"},
    {.column = kColOrderNumber, .title = "Numer zamуwienia"},
    {.column = kColOrderDate, .title = "Data zamуwienia"},
    {.column = kColCorrectedNumber, .title = "Numer faktury korygowanej"},
    {.column = kColCorrectedDate, .title = "Data faktury korygowanej"},
    {.column = kColShop, .title = "ILN sklepu"},
    {.column = kColDeliveryDate, .title = "Data dostawy"},
    {.column = kColDeliveryNumber, .title = "Numer dostawy"},
    {.column = kColRateCode, .title = "Kod Stawki VAT"},
    {.column = kColOrderedQuantity, .title = ""},
    {.column = kColQor},
};

// --- The rates grid grdStawki: the rate's category code in its last, hidden column ---
enum OwnRateColumn : int {
  kRateCode = 3,
};

// A Tax-Summary-Line's elements in the document's order.
inline constexpr grid::ColumnSpec kRateColumns[] = {
    {.column = kRateRate,
     .title = "НДС",
     .width = 750,
     .alignment = CellAlign::kRightCenter,
     .element = "TaxRate",
     .decimals = 2},
    {.column = kRateTaxAmount,
     .title = "Сумма НДС для ставки",
     .width = 2500,
     .element = "TaxAmount",
     .decimals = 3},
    {.column = kRateNetAmount,
     .title = "Сумма без НДС для ставки",
     .width = 3000,
     .element = "TaxableAmount",
     .decimals = 3},
    {.column = kRateCode, .title = ""},
};

// --- The totals grid grdSuma: the Invoice-Summary's totals in the document's order ---
// The net and tax totals stay out while a line lacks its rate or net price.
inline constexpr grid::ColumnSpec kTotalColumns[] = {
    {.column = kSumLines,
     .title = "Количество строк",
     .width = 2200,
     .alignment = CellAlign::kCenterCenter,
     .element = "TotalLines"},
    {.column = kSumNetAmount,
     .title = "Сумма без НДС",
     .width = 2000,
     .element = "TotalNetAmount",
     .decimals = 3,
     .omit_if_blank = true},
    {.column = kSumTaxAmount,
     .title = "Сумма НДС",
     .width = 2000,
     .element = "TotalTaxAmount",
     .decimals = 3,
     .omit_if_blank = true},
    {.column = kSumGrossAmount,
     .title = "Сумма с НДС",
     .width = 2000,
     .element = "TotalGrossAmount",
     .decimals = 3},
};

// An order line's elements taken into the lines grid, the order's own line number among them.
inline constexpr grid::ColumnSpec kOrderIntakeColumns[] = {
    {.column = kColEan, .element = "EAN"},
    {.column = kColName, .element = "ItemDescription"},
    {.column = kColQuantity, .element = "OrderedQuantity", .decimals = 3, .required = true},
    {.column = kColNetPrice, .element = "OrderedUnitNetPrice", .decimals = 3},
    {.column = kColRate, .element = "TaxRate", .decimals = 2},
    {.column = kColBuyerCode, .element = "BuyerItemCode"},
    {.column = kColSupplierCode, .element = "SupplierItemCode"},
    {.column = kColItemType, .element = "ItemType"},
    {.column = kColUnit, .element = "UnitOfMeasure"},
    {.column = kColGrossPrice, .element = "OrderedUnitGrossPrice", .decimals = 3},
    {.column = kColOrderLineNumber, .element = "LineNumber"},
};

}  // namespace kvad::deliverynote_b
