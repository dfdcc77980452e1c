#pragma once
// The columns of the order control's grids, declared once. The lay-out, the file reader and the
// writer walk the tables; the line check and the line commands name the columns.

#include <string_view>

#include "framework/grid/column_layout.h"
#include "platform/forms/basics.h"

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

// The line's price: two decimals at least, and those it has beyond them (KeptPrice), which the
// file reader gives it after the table's walk.
inline constexpr std::string_view kPriceElement = "OrderedUnitNetPrice";

// The columns of the lines grid: those of the document's Line/Line-Item first, in the
// document's order, then those a document does not carry. Titles come from the translations.
// Numbers are shown in the user's format with their decimals and written with "." as they
// stand; texts are written as they stand (blanks too), the item codes trimmed, the description
// in CDATA. A file without a required value is incomplete and leaves its cell empty. The line
// value (kColValue) is computed, never read.
inline constexpr grid::ColumnSpec kLineItemColumns[] = {
    {.column = kColLineNumber,
     .width = 525,
     .element = "LineNumber",
     .required = true,
     .keep_blank = true,
     .code = true},
    {.column = kColEan,
     .width = 1600,
     .element = "EAN",
     .required = true,
     .keep_blank = true,
     .code = true},
    {.column = kColBuyerCode, .element = "BuyerItemCode", .trim = true, .code = true},
    {.column = kColSupplierCode, .element = "SupplierItemCode", .trim = true, .code = true},
    {.column = kColDescription,
     .width = 5300,
     .alignment = forms::CellAlign::kLeftCenter,
     .element = "ItemDescription",
     .cdata = true,
     .keep_blank = true},
    {.column = kColItemType, .element = "ItemType", .keep_blank = true, .code = true},
    {.column = kColQuantity,
     .width = 1000,
     .element = "OrderedQuantity",
     .decimals = 3,
     .required = true},
    {.column = kColPackSize, .element = "OrderedUnitPacksize", .decimals = 3},
    {.column = kColUnit,
     .alignment = forms::CellAlign::kCenterCenter,
     .element = "UnitOfMeasure",
     .keep_blank = true,
     .code = true},
    // A line without a price could only be sent with a made-up one: it stays empty and the line
    // check keeps the line from being sent until a price is given.
    {.column = kColPrice, .width = 1250, .element = kPriceElement, .decimals = 2, .required = true},
    // Not in a document.
    {.column = kColValue, .width = 1400},
    {.column = kLineCols - 1},  // hidden
};

// --- The totals grid grdSuma -----------------------------------------------------------------

enum OrderSumColumn : int {
  kSumLines = 0,     // complete lines
  kSumQuantity = 1,  // the quantity sum; a loaded file's TotalOrderedAmount
  kSumAmount = 2,
  kSumCols = 3,
};

// The columns of the totals grid, centred; titles come from the translations.
inline constexpr grid::ColumnSpec kSumColumns[] = {
    {.column = kSumLines, .width = 1600, .alignment = forms::CellAlign::kCenterCenter},
    {.column = kSumQuantity, .width = 1600, .alignment = forms::CellAlign::kCenterCenter},
    {.column = kSumAmount, .width = 2000, .alignment = forms::CellAlign::kCenterCenter},
};

}  // namespace kvad::order
