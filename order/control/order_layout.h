#pragma once
// The columns of the order control's grids, declared once. The file reader and the writer walk
// the table of the lines grid; the line check and the line commands name its columns.

#include "framework/grid/column_layout.h"

namespace kvad::order {

// --- The lines grid grdPozycje ---------------------------------------------------------------

enum OrderColumn : int {
  kColLineNumber = 0,
  kColEan = 1,
  kColDescription = 2,
  kColQuantity = 3,
  kColPrice = 4,
  kColItemType = 5,
  kColBuyerCode = 6,
  kColSupplierCode = 7,
  kColUnit = 8,
  kColPackSize = 9,
  kColValue = 10,
  kLineCols = 12,  // column 11 is hidden
};

// The columns of a line carried by the document's Line/Line-Item, in the order a file is read.
// Numbers are shown in the user's format with their decimals and written with "."; a file
// without a required value is incomplete and leaves its cell empty. The line value (kColValue)
// is computed, never read.
inline constexpr grid::ColumnSpec kLineItemColumns[] = {
    {.column = kColLineNumber, .element = "LineNumber", .required = true},
    {.column = kColEan, .element = "EAN", .required = true},
    {.column = kColDescription, .element = "ItemDescription"},
    {.column = kColQuantity, .element = "OrderedQuantity", .decimals = 3, .required = true},
    // A line without a price could only be sent with a made-up one: it stays empty and the line
    // check keeps the line from being sent until a price is given.
    {.column = kColPrice, .element = "OrderedUnitNetPrice", .decimals = 2, .required = true},
    {.column = kColItemType, .element = "ItemType"},
    {.column = kColBuyerCode, .element = "BuyerItemCode"},
    {.column = kColSupplierCode, .element = "SupplierItemCode"},
    {.column = kColUnit, .element = "UnitOfMeasure"},
    {.column = kColPackSize, .element = "OrderedUnitPacksize", .decimals = 3},
};

// --- The totals grid grdSuma -----------------------------------------------------------------

enum OrderSumColumn : int {
  kSumLines = 0,     // complete lines
  kSumQuantity = 1,  // the quantity sum; a loaded file's TotalOrderedAmount
  kSumAmount = 2,
  kSumCols = 3,
};

}  // namespace kvad::order
