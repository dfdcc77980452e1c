#pragma once
// The key sorts of the line dialogs' lists (products by EAN, by name, by code; VAT rates).
//
// A sort orders an index list over a key list and never moves the keys, so one key list can be
// ordered by several index lists: after QuickSort(keys, order, lo, hi) the keys
// keys[order[lo]], keys[order[lo + 1]], ... ascend. Equal keys keep the order they had in the
// index list (a fresh index list 0, 1, 2, ... is the document's order), so a list built twice
// from the same dictionary always reads the same. Both sorts take n log n comparisons whatever
// order the keys arrive in; dictionaries usually arrive already sorted.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kvad::lists {

// Text comparison without regard to case, as the lists are ordered: -1, 0 or 1, in the order of
// the language (ISO 639 code, "pl", "ru", ...); texts that differ only in case are equal
// ("apple" and "Apple"); digits compare as characters ("10" < "9").
int CompareText(std::string_view a, std::string_view b, std::string_view language);

// The text read as a number in the user's locale; -1 when it cannot be read.
double ParseNumber(const std::string& text);

// Numeric comparison of two keys: -1, 0 or 1. A key whose ParseNumber is -1 counts as no number
// (so the text "-1" itself is none). Two numbers compare by value, two non-numbers by
// CompareText in the language, and a non-number is below every number.
int CompareNumbers(const std::string& a, const std::string& b, std::string_view language);

// Orders order[lower..upper] by CompareText in the language of the keys they point to,
// ascending. An empty range (lower > upper) or a single entry changes nothing. Throws
// std::out_of_range when the range leaves the index list or an entry points outside the keys.
void QuickSort(std::span<const std::string_view> keys, std::span<std::int32_t> order,
               std::int32_t lower, std::int32_t upper, std::string_view language);
void QuickSort(std::span<const std::string> keys, std::span<std::int32_t> order, std::int32_t lower,
               std::int32_t upper, std::string_view language);

// Which way QuickSortNumbers orders: the invoice's rate list reads greatest first, the delivery
// notes' smallest first (non-numbers then come first).
enum class NumberOrder { kDescending, kAscending };

// Orders order[lower..upper] by CompareNumbers of the keys they point to. Same range rules as
// QuickSort.
void QuickSortNumbers(std::span<const std::string> keys, std::span<std::int32_t> order,
                      std::int32_t lower, std::int32_t upper, std::string_view language,
                      NumberOrder direction = NumberOrder::kDescending);

// One key column ordered for a list: position k of the list shows keys[order[k]] of the keys
// it was sorted by (the column keeps no copy of them).
struct SortedColumn {
  std::vector<std::int32_t> order;

  // order becomes 0, 1, ... n-1 ordered by QuickSort in the language over all keys.
  void Sort(std::span<const std::string_view> keys, std::string_view language);
  int Count() const { return static_cast<int>(order.size()); }
  // The entry (index into the keys) shown at a list position; -1 outside 0..Count()-1.
  int EntryAt(int position) const;
  // The list position that shows an entry, wherever entries of equal key stand beside it; -1
  // when the column does not hold it.
  int PositionOf(int entry) const;
  // The keys in the column's order: the items of the list it orders.
  std::vector<std::string> Items(std::span<const std::string_view> keys) const;
};

// One column to sort and the keys to sort it by.
struct ColumnSort {
  SortedColumn& column;
  std::span<const std::string_view> keys;
};

// Sorts every column as SortedColumn::Sort does. The columns share nothing, so large ones sort
// side by side on threads of their own: a catalogue of 50,000 products has four lists to order
// before its dialog can open, and a collation key costs far more than the sort itself.
void SortColumns(std::span<const ColumnSort> sorts, std::string_view language);

}  // namespace kvad::lists
