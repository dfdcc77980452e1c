#pragma once
// The column specs both editions' tables hold alike: the lines grid's shared elements and its
// hidden columns, the rate grid's rate, tax and net columns, the totals' count, and the order
// line's elements both intakes read. Each edition joins them into its own tables.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "deliverynote/common/shared_columns.h"
#include "framework/grid/column_layout.h"

namespace kvad::deliverynote {

using forms::CellAlign;

// How many specs a table holds, a plain array or one joined below.
template <class Table>
inline constexpr std::size_t kSpecCount = std::extent_v<Table>;
template <std::size_t N>
inline constexpr std::size_t kSpecCount<std::array<grid::ColumnSpec, N>> = N;

// One table of several, in order.
template <class... Tables>
constexpr auto JoinColumns(const Tables&... tables) {
  std::array<grid::ColumnSpec, (kSpecCount<Tables> + ...)> joined{};
  std::size_t at = 0;
  ((std::ranges::copy(tables, joined.begin() + at), at += kSpecCount<Tables>), ...);
  return joined;
}

// --- The lines grid ---
inline constexpr grid::ColumnSpec kNumberSpec{.column = kColNumber,
                                              .title = "№",
                                              .width = 400,
                                              .alignment = CellAlign::kCenterCenter,
                                              .element = "LineNumber",
                                              .code = true};
// The order's own number of the line a note line came from, in the column the edition gives it:
// a load pairs the note line with that order line again, whatever deletions renumbered.
constexpr grid::ColumnSpec OrderLineNumberSpec(int column) {
  return {.column = column,
          .title = "",
          .element = "OrderLineNumber",
          .omit_if_blank = true,
          .code = true};
}
// The product's elements, from its EAN to its unit, in the document's order; the name as wide as
// the edition shows it.
constexpr std::array<grid::ColumnSpec, 7> ProductColumns(int name_width) {
  return {{
      {.column = kColEan, .title = "EAN продукта", .width = 1650, .element = "EAN", .code = true},
      {.column = kColBuyerCode,
       .title = "Kod produktu kupuj№cego",
       .element = "BuyerItemCode",
       .code = true},
      {.column = kColSupplierCode,
       .title = "Kod produktu sprzedaj№cego",
       .element = "SupplierItemCode",
       .code = true},
      {.column = kColName,
       .title = "Название продукта",
       .width = name_width,
       .alignment = CellAlign::kLeftCenter,
       .element = "ItemDescription",
       .cdata = true},
      {.column = kColItemType, .title = "Jednostka miary", .element = "ItemType", .code = true},
      {.column = kColQuantity,
       .title = "Количество",
       .width = 1300,
       .element = "InvoiceQuantity",
       .decimals = 3},
      {.column = kColUnit, .title = "", .element = "UnitOfMeasure", .code = true},
  }};
}

// The customs number, in the column the edition gives it.
constexpr grid::ColumnSpec CustomsNumberSpec(int column) {
  return {.column = column,
          .title = "ГТД",
          .width = 1670,
          .element = "CustomsDeclarationNumber",
          .omit_if_blank = true,
          .code = true};
}

// The columns the note keeps for itself, hidden and outside the document's lines.
inline constexpr grid::ColumnSpec kHiddenLineColumns[] = {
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
};

// --- The rates grid ---
inline constexpr grid::ColumnSpec kRateRateSpec{.column = kRateRate,
                                                .title = "НДС",
                                                .width = 750,
                                                .alignment = CellAlign::kRightCenter,
                                                .element = "TaxRate",
                                                .decimals = 2};
inline constexpr grid::ColumnSpec kRateTaxSpec{.column = kRateTaxAmount,
                                               .title = "Сумма НДС для ставки",
                                               .width = 2500,
                                               .element = "TaxAmount",
                                               .decimals = 3};
inline constexpr grid::ColumnSpec kRateNetSpec{.column = kRateNetAmount,
                                               .title = "Сумма без НДС для ставки",
                                               .width = 3000,
                                               .element = "TaxableAmount",
                                               .decimals = 3};

// --- The totals grid ---
inline constexpr grid::ColumnSpec kSumLinesSpec{.column = kSumLines,
                                                .title = "Количество строк",
                                                .width = 2200,
                                                .alignment = CellAlign::kCenterCenter,
                                                .element = "TotalLines"};

// A total with 3 decimals; an optional one is left out of the document while its cell is empty.
constexpr grid::ColumnSpec TotalSpec(int column, const char* title, std::string_view element,
                                     int width, bool optional = false) {
  return {.column = column,
          .title = title,
          .width = width,
          .element = element,
          .decimals = 3,
          .omit_if_blank = optional};
}

// --- An order line's elements both intakes take in ---
inline constexpr grid::ColumnSpec kOrderIntakeShared[] = {
    {.column = kColEan, .element = "EAN", .code = true},
    {.column = kColName, .element = "ItemDescription"},
    {.column = kColQuantity, .element = "OrderedQuantity", .decimals = 3},
    {.column = kColNetPrice, .element = "OrderedUnitNetPrice", .decimals = 3},
    {.column = kColRate, .element = "TaxRate", .decimals = 2},
    {.column = kColBuyerCode, .element = "BuyerItemCode", .code = true},
    {.column = kColSupplierCode, .element = "SupplierItemCode", .code = true},
    {.column = kColItemType, .element = "ItemType", .code = true},
    {.column = kColUnit, .element = "UnitOfMeasure", .code = true},
};

}  // namespace kvad::deliverynote
