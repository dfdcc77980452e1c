#pragma once
// The columns of the order response's grids, declared once: how each is shown, which element of
// an order line fills it when an order is taken in, and which element of the answer's line
// holds it in a file.

#include "framework/grid/column_layout.h"
#include "platform/forms/basics.h"

namespace kvad::orderresponse {

// --- The lines grid grdPozycje ---------------------------------------------------------------

enum LineCol : int {
  kColLineNumber = 0,
  kColEan = 1,
  kColName = 2,
  kColOrdered = 3,
  kColConfirmed = 4,
  kColPrice = 5,
  kColBuyerCode = 6,
  kColSupplierCode = 7,
  kColItemType = 8,
  kColUnit = 9,
  kColPackSize = 10,
  kColSubstituteEan = 11,
  kColSubstituteName = 12,
  kColSubstituteBuyerCode = 13,
  kColSubstituteSupplierCode = 14,
  kColDiscount = 15,
  kColDeliveryDate = 16,
  kColDeliveryTime = 17,
  kColUnused = 18,  // only whole-row loops touch it
  kLineCols = 19,
};
// The columns a line's colour covers (the line number keeps its colour).
inline constexpr int kFirstShadedCol = kColEan;
inline constexpr int kLastShadedCol = kColDeliveryTime;
// The width of the price column for the partner who sees prices.
inline constexpr int kShownPriceWidth = 2000;

inline constexpr grid::ColumnSpec kLineColumns[] = {
    {.column = kColLineNumber, .title = "№ п.п", .width = 525},
    {.column = kColEan, .title = "EAN продукта", .width = 1450},
    {.column = kColName,
     .title = "Название продукта",
     .width = 3420,
     .alignment = forms::CellAlign::kCenterCenter},
    {.column = kColOrdered, .title = "Количество заказа", .width = 1850},
    {.column = kColConfirmed, .title = "Подтверждённое количество", .width = 2700},
    {.column = kColPrice, .title = "Цена з НДС", .width = 0},
    {.column = kColBuyerCode, .title = "Код продукта покупателя", .width = 2500},
    {.column = kColSupplierCode, .title = "Код продукта продавца", .width = 2500},
    {.column = kColItemType, .title = "Идентификатор возвратной упаковки"},
    {.column = kColUnit,
     .title = "Единица измерения",
     .width = 1000,
     .alignment = forms::CellAlign::kCenterCenter},
    {.column = kColPackSize, .title = "Iloњж sztuk detal. w opakowaniu handlowym"},
    {.column = kColSubstituteEan, .title = "EAN produktu zastкpuj№cego"},
    {.column = kColSubstituteName, .title = "Nazwa produktu zastкpuj№cego"},
    {.column = kColSubstituteBuyerCode, .title = "Kod produktu zastкpuj№cego kupuj№cego"},
    {.column = kColSubstituteSupplierCode, .title = "Kod produktu zastкpuj№cego sprzedaj№cego"},
    {.column = kColDiscount, .title = "Скидка"},
    {.column = kColDeliveryDate, .title = "Подтверждённая дата поставки"},
    {.column = kColDeliveryTime, .title = "Подтверждённое время поставки"},
    {.column = kColUnused},
};

// The columns an order line fills when the waiting order is taken in, from its Line/Line-Item.
// A value the order lacks comes in empty, never as a "-1" the answer would send: the line check
// names a line without its number or its quantity. The price, the confirmed quantity, the unit
// and the line's date are filled beside the walk.
inline constexpr grid::ColumnSpec kOrderIntakeColumns[] = {
    {.column = kColLineNumber, .element = "LineNumber", .code = true},
    {.column = kColEan, .element = "EAN", .code = true},
    {.column = kColName, .element = "ItemDescription"},
    {.column = kColOrdered, .element = "OrderedQuantity", .decimals = 3},
    {.column = kColBuyerCode, .element = "BuyerItemCode", .code = true},
    {.column = kColSupplierCode, .element = "SupplierItemCode", .code = true},
    {.column = kColItemType, .element = "ItemType", .code = true},
    {.column = kColUnit, .element = "UnitOfMeasure", .code = true},
    {.column = kColPackSize, .element = "OrderedUnitPacksize", .decimals = 3},
    {.column = kColDiscount, .element = "Discount", .decimals = 2},
    {.column = kColDeliveryTime, .element = "ExpectedDeliveryTime"},
};

// The price column by the element it is read from and written to: the gross price for the
// partners who trade in gross prices, the net price for every other.
inline constexpr grid::ColumnSpec kNetPriceColumn = {
    .column = kColPrice, .element = "OrderedUnitNetPrice", .decimals = 3};
inline constexpr grid::ColumnSpec kGrossPriceColumn = {
    .column = kColPrice, .element = "OrderedUnitGrossPrice", .decimals = 3};

// The quantities of an answer line. The line check lets no line leave without both (the format
// has no room to leave one out); a "-1" in a file, the mark an empty one once went out as, reads
// back as an empty cell.
inline constexpr grid::ColumnSpec kOrderedColumn = {
    .column = kColOrdered, .element = "OrderedQuantity", .decimals = 3, .required = true};
inline constexpr grid::ColumnSpec kConfirmedColumn = {
    .column = kColConfirmed, .element = "QuantityToBeDelivered", .decimals = 3, .required = true};

// The children of an answer line's Line-Item, in the document's order. The writer writes the
// first kWrittenLineItems of them, the line's status after the EAN; a file may carry the others
// too, and the reader takes them all. The price's element goes by partner (PriceColumn), a
// missing required text reads "-1".
inline constexpr grid::ColumnSpec kLineItemColumns[] = {
    {.column = kColLineNumber, .element = "LineNumber", .required = true, .code = true},
    {.column = kColEan, .element = "EAN", .required = true, .code = true},
    {.column = kColSupplierCode, .element = "SupplierItemCode", .cdata = true, .code = true},
    {.column = kColBuyerCode, .element = "BuyerItemCode", .cdata = true, .code = true},
    {.column = kColName, .element = "ItemDescription", .cdata = true},
    kOrderedColumn,
    kConfirmedColumn,
    {.column = kColUnit, .element = "UnitOfMeasure", .code = true},
    kNetPriceColumn,
    {.column = kColItemType, .element = "ItemType", .code = true},
    {.column = kColPackSize, .element = "OrderedUnitPacksize", .decimals = 3},
    {.column = kColSubstituteEan, .element = "SubstituteEAN", .code = true},
    {.column = kColSubstituteBuyerCode, .element = "BuyerSubstituteItemCode", .code = true},
    {.column = kColSubstituteSupplierCode, .element = "SupplierSubstituteItemCode", .code = true},
    {.column = kColSubstituteName, .element = "SubstituteItemDescription"},
    {.column = kColDiscount, .element = "Discount", .decimals = 2},
    {.column = kColDeliveryDate, .element = "ExpectedDeliveryDate"},
    {.column = kColDeliveryTime, .element = "ExpectedDeliveryTime"},
};
inline constexpr int kWrittenLineItems = 9;

// --- The totals grid grdSuma -----------------------------------------------------------------

enum SumCol : int { kSumLines = 0, kSumConfirmed = 1, kSumCols = 2 };

inline constexpr grid::ColumnSpec kSumColumns[] = {
    {.column = kSumLines,
     .title = "Количество линий",
     .width = 1800,
     .alignment = forms::CellAlign::kCenterCenter},
    {.column = kSumConfirmed,
     .title = "Общее количество подтверждённых",
     .width = 3300,
     .alignment = forms::CellAlign::kCenterCenter},
};

// --- Line colours ----------------------------------------------------------------------------

// The lines of an answer that is not a change (refused or fully accepted); a change's are white.
inline constexpr forms::Color kSettledLine = forms::Rgb(37, 145, 170);

}  // namespace kvad::orderresponse
