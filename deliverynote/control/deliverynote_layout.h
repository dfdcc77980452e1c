#pragma once
// The first edition's grids: the lines grid's own columns and the column tables of its three
// grids (titles, widths, alignments, document elements) and of the order it takes in.

#include "deliverynote/common/shared_columns.h"
#include "framework/grid/column_layout.h"

namespace kvad::deliverynote::first {

// --- The lines grid grdPozycje: the columns of this edition beyond the shared ones ---
enum OwnLineColumn : int {
  kColCustomsNumber = 22,
  kColGrossPrice = 23,
  kColQor = 24,
};

using forms::CellAlign;

// The lines grid: a Line-Item's elements in the document's order, then the columns the note
// keeps for itself.
inline constexpr grid::ColumnSpec kLineColumns[] = {
    {.column = kColNumber,
     .title = "№",
     .width = 400,
     .alignment = CellAlign::kCenterCenter,
     .element = "LineNumber"},
    {.column = kColEan, .title = "EAN продукта", .width = 1650, .element = "EAN"},
    {.column = kColBuyerCode, .title = "Kod produktu kupuj№cego", .element = "BuyerItemCode"},
    {.column = kColSupplierCode,
     .title = "Kod produktu sprzedaj№cego",
     .element = "SupplierItemCode"},
    {.column = kColName,
     .title = "Название продукта",
     .width = 2800,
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
    {.column = kColGrossPrice, .title = ""},
    {.column = kColQor},
};

// --- The rates grid grdStawki ---
enum OwnRateColumn : int {
  kRateTaxableBasis = 3,
  kRateCode = 4,
};

// A Tax-Summary-Line's elements in the document's order; the taxable basis only in the TORVANE
// mode.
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
    {.column = kRateTaxableBasis,
     .title = "Сумма к налогообложению",
     .element = "TaxableBasis",
     .decimals = 3},
    {.column = kRateNetAmount,
     .title = "Сумма без НДС для ставки",
     .width = 3000,
     .element = "TaxableAmount",
     .decimals = 3},
    {.column = kRateCode, .title = ""},
};

// --- The totals grid grdSuma ---
enum OwnTotalColumn : int {
  kSumTaxableBasis = 4,
};

// The Invoice-Summary's totals in the document's order; the taxable basis only in the TORVANE
// mode.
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
     .decimals = 3},
    {.column = kSumTaxableBasis,
     .title = "Итоговая сумма к налогообложению",
     .element = "TotalTaxableBasis",
     .decimals = 3},
    {.column = kSumTaxAmount,
     .title = "Сумма НДС",
     .width = 2000,
     .element = "TotalTaxAmount",
     .decimals = 3},
    {.column = kSumGrossAmount,
     .title = "Сумма с НДС",
     .width = 2200,
     .element = "TotalGrossAmount",
     .decimals = 3},
};

// An order line's elements taken into the lines grid. The row number, the order's number and
// date, the delivery point, the delivery references and the copy of the ordered quantity are
// the intake's own steps.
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
    {.column = kColGrossPrice, .element = "OrderedUnitGrossPrice"},
};

}  // namespace kvad::deliverynote::first
