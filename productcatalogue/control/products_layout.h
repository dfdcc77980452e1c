#pragma once
// The columns of the translated catalogue's grids, declared once. The lay-out, the file reader
// and the writer walk the lines grid's table; the line check reads its required columns.

#include <span>
#include <string_view>

#include "framework/grid/column_layout.h"

namespace kvad::products {

// --- The lines grid grdPozycje ---------------------------------------------------------------

enum ProductColumn : int {
  kColLineNumber = 0,
  kColEan = 1,
  kColName = 2,
  kColSupplierCode = 3,
  kColBuyerCode = 4,
  kColVatCategory = 5,
  kColVatRate = 6,
  kColPkwiu = 7,
  kColPackSize = 8,
  kColUnit = 9,
  kColItemType = 10,
  kColPrice = 11,
  kColDiscount = 12,
  kColWeight = 13,
  kColLifespanUnit = 14,
  kColLifespan = 15,
  kColUnused = 16,
  kLineCols = 17,
};

// The columns in the order of a Line-Item's elements (titles are translated: UstawNaglowki).
// Each element is named below its parent group (kLineItemGroups). Numbers are shown in the
// user's form with the decimals they have, at least as many as the column names (the life time
// none added), the form the line dialog gives them, and written with "."; a blank optional value
// is left out. The line check requires the name, the price and the VAT rate, and holds every
// number of the line to the line dialog's rules (productcatalogue/dialogs/line_numbers.h).
inline constexpr grid::ColumnSpec kLineItemColumns[] = {
    {.column = kColLineNumber, .width = 525},
    {.column = kColEan, .width = 1800, .element = "EAN", .omit_if_blank = true, .code = true},
    {.column = kColBuyerCode,
     .width = 2300,
     .element = "BuyerItemCode",
     .omit_if_blank = true,
     .code = true},
    {.column = kColSupplierCode,
     .width = 2300,
     .element = "SupplierItemCode",
     .omit_if_blank = true,
     .code = true},
    {.column = kColName,
     .width = 4250,
     .alignment = forms::CellAlign::kLeftCenter,
     .element = "ItemDescription",
     .required = true,
     .omit_if_blank = true,
     .cdata = true},
    {.column = kColItemType, .element = "ItemType", .code = true},
    {.column = kColLifespanUnit, .element = "PeriodFormat", .code = true},
    {.column = kColLifespan, .element = "Period", .decimals = 0},
    {.column = kColUnit, .element = "UnitOfMeasure", .code = true},
    {.column = kColPrice, .element = "UnitNetPrice", .decimals = 2, .required = true},
    {.column = kColDiscount, .element = "Discount", .decimals = 2, .omit_if_blank = true},
    {.column = kColVatRate, .element = "TaxRate", .required = true, .code = true},
    {.column = kColVatCategory, .element = "TaxCategoryCode", .code = true},
    {.column = kColPkwiu, .element = "ReferenceNumber", .code = true},
    {.column = kColWeight, .element = "Weight", .decimals = 2, .omit_if_blank = true},
    {.column = kColPackSize, .element = "UnitPacksize", .decimals = 2, .omit_if_blank = true},
    {.column = kColUnused},
};

// The runs of the table, in document order: a Line-Item's own elements, or those of one of its
// children.
constexpr std::span<const grid::ColumnSpec> Run(int first, int count) {
  return std::span<const grid::ColumnSpec>(kLineItemColumns).subspan(first, count);
}
inline constexpr std::span<const grid::ColumnSpec> kCodeColumns = Run(1, 4);  // EAN to the name
inline constexpr std::span<const grid::ColumnSpec> kItemTypeColumn = Run(5, 1);
inline constexpr std::span<const grid::ColumnSpec> kLifespanColumns = Run(6, 2);
inline constexpr std::span<const grid::ColumnSpec> kPriceColumns = Run(8, 4);  // unit to rate
inline constexpr std::span<const grid::ColumnSpec> kTaxCategoryColumn = Run(12, 1);
inline constexpr std::span<const grid::ColumnSpec> kTaxReferenceColumn = Run(13, 1);
inline constexpr std::span<const grid::ColumnSpec> kPackColumns = Run(14, 2);

// Where the reader finds each run: below Line-Item itself ("") or below one of its children.
struct ElementGroup {
  std::string_view parent;
  std::span<const grid::ColumnSpec> columns;
};
inline constexpr ElementGroup kLineItemGroups[] = {
    {"", kCodeColumns},
    {"", kItemTypeColumn},
    {"ProductLifespan", kLifespanColumns},
    {"", kPriceColumns},
    {"", kTaxCategoryColumn},
    {"TaxReference", kTaxReferenceColumn},
    {"PackDetails", kPackColumns},
};

// --- The summary grid grdSuma: its title and the count of complete lines in one row ---------

enum ProductSumColumn : int {
  kSumTitle = 0,
  kSumCount = 1,
  kSumCols = 2,
};

}  // namespace kvad::products
