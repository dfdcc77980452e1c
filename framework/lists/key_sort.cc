/*
 * Orders index lists over key lists, by collation or by number, without moving the keys. QuickSort
 * builds each key's collation sort key once into one arena string, or copies the raw text when
 * every key is ASCII digits, then sorts small records by byte comparison with the old place
 * breaking ties. QuickSortNumbers parses each key once and stable-sorts. SortedColumn keeps one
 * such index list; SortColumns sorts several, on threads when they are large.
 */
#include "framework/lists/key_sort.h"

#include <algorithm>
#include <cstdint>
#include <future>
#include <optional>
#include <stdexcept>
#include <utility>

#include "framework/numbers/numbers.h"
#include "platform/collation/collation.h"

namespace kvad::lists {
namespace {

using collation::Collator;

int Sign(int v) { return (v > 0) - (v < 0); }

void CheckRange(std::size_t key_count, std::span<std::int32_t> order, std::int32_t lower,
                std::int32_t upper) {
  // An empty range returns before the bounds check, so lower 0 and upper -1 over an empty index
  // list pass.
  if (lower > upper) return;
  if (lower < 0 || static_cast<std::size_t>(upper) >= order.size()) {
    throw std::out_of_range("Subscript out of range");
  }
  // Every entry in the range is checked up front, so the later keys[order[i]] never reads outside
  // the keys.
  for (std::int32_t i = lower; i <= upper; ++i) {
    if (order[i] < 0 || static_cast<std::size_t>(order[i]) >= key_count) {
      throw std::out_of_range("Subscript out of range");
    }
  }
}

// A key made ready for comparison once, so the sort never folds or parses a text twice.
struct NumberKey {
  double value;  // -1: no number
  std::string text_key;
};

// Non-numbers sort below numbers; among themselves they compare by the bytes of their collation
// sort keys, which follow the collator's order.
int CompareNumberKeys(const NumberKey& a, const NumberKey& b) {
  const bool a_number = a.value != -1;
  const bool b_number = b.value != -1;
  if (!a_number && !b_number) return Sign(a.text_key.compare(b.text_key));
  if (!a_number) return -1;
  if (!b_number) return 1;
  return (a.value > b.value) - (a.value < b.value);
}

NumberKey MakeNumberKey(const std::string& s, const Collator& collator) {
  // Only a text that fails to parse pays for a sort key, so "12" keeps an empty text_key and
  // compares by value alone.
  NumberKey key{ParseNumber(s), {}};
  if (key.value == -1) key.text_key = collator.SortKey(s);
  return key;
}

}  // namespace

int CompareText(std::string_view a, std::string_view b, std::string_view language) {
  return Collator::ForLanguage(language).Compare(a, b);
}

double ParseNumber(const std::string& text) {
  std::optional<double> value = numbers::ToLocaleDouble(text);
  return value ? *value : -1;
}

int CompareNumbers(const std::string& a, const std::string& b, std::string_view language) {
  const Collator& collator = Collator::ForLanguage(language);
  return CompareNumberKeys(MakeNumberKey(a, collator), MakeNumberKey(b, collator));
}

void QuickSort(std::span<const std::string_view> keys, std::span<std::int32_t> order,
               std::int32_t lower, std::int32_t upper, std::string_view language) {
  // Checked before the early return, so a single entry that lies outside the index list still
  // throws.
  CheckRange(keys.size(), order, lower, upper);
  if (lower >= upper) return;
  const Collator& collator = Collator::ForLanguage(language);
  // All the sort keys in one string, each made once; the sort moves small records only.
  struct Item {
    // offset and length are 32-bit to keep records small; the length check below keeps them from
    // wrapping.
    std::uint32_t offset;
    std::uint32_t length;
    std::int32_t entry;
    std::int32_t place;
  };
  // Texts of ASCII digits alone (a list of EANs) order by their characters in every language,
  // so such a list needs no collation keys.
  const bool all_digits =
      std::all_of(order.begin() + lower, order.begin() + upper + 1, [&keys](std::int32_t entry) {
        return std::all_of(keys[entry].begin(), keys[entry].end(),
                           [](char c) { return c >= '0' && c <= '9'; });
      });
  std::string arena;
  std::vector<Item> items;
  items.reserve(static_cast<std::size_t>(upper - lower + 1));
  for (std::int32_t i = lower; i <= upper; ++i) {
    const std::size_t offset = arena.size();
    if (all_digits) {
      // Raw digits compare by byte order as they would by collation, so "10" comes before "9".
      arena.append(keys[order[i]]);
    } else {
      collator.AppendSortKey(keys[order[i]], arena);
    }
    // Checked after every append, so no offset or length cast to 32 bits can wrap.
    if (arena.size() > UINT32_MAX) throw std::length_error("The keys are too long to sort");
    items.push_back({static_cast<std::uint32_t>(offset),
                     static_cast<std::uint32_t>(arena.size() - offset), order[i], i});
  }
  const auto key = [&arena](const Item& item) {
    return std::string_view(arena).substr(item.offset, item.length);
  };
  // Equal keys keep their places in the range: the place breaks the tie.
  std::sort(items.begin(), items.end(), [&key](const Item& a, const Item& b) {
    const int by_key = key(a).compare(key(b));
    // The place tie-break makes std::sort, which is not stable, keep equal keys in their range
    // order.
    return by_key != 0 ? by_key < 0 : a.place < b.place;
  });
  for (std::int32_t i = lower; i <= upper; ++i) order[i] = items[i - lower].entry;
}

void QuickSort(std::span<const std::string> keys, std::span<std::int32_t> order, std::int32_t lower,
               std::int32_t upper, std::string_view language) {
  // The views point into keys and are used only during this call.
  const std::vector<std::string_view> views(keys.begin(), keys.end());
  QuickSort(std::span<const std::string_view>(views), order, lower, upper, language);
}

void QuickSortNumbers(std::span<const std::string> keys, std::span<std::int32_t> order,
                      std::int32_t lower, std::int32_t upper, std::string_view language,
                      NumberOrder direction) {
  CheckRange(keys.size(), order, lower, upper);
  if (lower >= upper) return;
  const Collator& collator = Collator::ForLanguage(language);
  std::vector<std::pair<NumberKey, std::int32_t>> items;
  items.reserve(static_cast<std::size_t>(upper - lower + 1));
  for (std::int32_t i = lower; i <= upper; ++i) {
    items.emplace_back(MakeNumberKey(keys[order[i]], collator), order[i]);
  }
  // want is the CompareNumberKeys result that puts a before b: 1 for descending and -1 for
  // ascending. Equal keys give false, so stable_sort leaves them in place.
  const int want = direction == NumberOrder::kDescending ? 1 : -1;
  std::stable_sort(items.begin(), items.end(), [want](const auto& a, const auto& b) {
    return CompareNumberKeys(a.first, b.first) == want;
  });
  for (std::int32_t i = lower; i <= upper; ++i) order[i] = items[i - lower].second;
}

void SortedColumn::Sort(std::span<const std::string_view> keys, std::string_view language) {
  // Resizing and then refilling 0..n-1 discards any earlier order. With no keys, upper is -1 and
  // QuickSort returns at once.
  order.resize(keys.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::int32_t>(i);
  QuickSort(keys, order, 0, static_cast<std::int32_t>(order.size()) - 1, language);
}

void SortColumns(std::span<const ColumnSort> sorts, std::string_view language) {
  // Below this many keys in all, starting threads costs more than it saves.
  constexpr std::size_t kKeysWorthThreads = 4096;
  std::size_t total = 0;
  for (const ColumnSort& sort : sorts) total += sort.keys.size();
  // With a single column, or fewer keys than the threshold in all, the columns sort one after
  // another on this thread.
  if (sorts.size() < 2 || total < kKeysWorthThreads) {
    for (const ColumnSort& sort : sorts) sort.column.Sort(sort.keys, language);
    return;
  }
  // Every column but the first on a thread of its own, the first on this one; get() hands on
  // what a thread threw.
  std::vector<std::future<void>> others;
  for (const ColumnSort& sort : sorts.subspan(1)) {
    // Each lambda holds a reference into sorts, which stays alive until the get() calls below
    // return.
    others.push_back(std::async(std::launch::async,
                                [&sort, language] { sort.column.Sort(sort.keys, language); }));
  }
  sorts.front().column.Sort(sorts.front().keys, language);
  // Waiting on every future before returning keeps sorts and its columns alive until every thread
  // is done. If the first column throws, the futures' destructors still wait for their threads.
  for (std::future<void>& other : others) other.get();
}

int SortedColumn::EntryAt(int position) const {
  // This also catches the -1 that a combo reports when nothing is chosen.
  if (position < 0 || position >= Count()) return -1;
  return order[position];
}

int SortedColumn::PositionOf(int entry) const {
  const auto at = std::find(order.begin(), order.end(), entry);
  return at == order.end() ? -1 : static_cast<int>(at - order.begin());
}

std::vector<std::string> SortedColumn::Items(std::span<const std::string_view> keys) const {
  std::vector<std::string> items;
  items.reserve(order.size());
  // entry indexes keys without a check, so keys must be the span the column was sorted by.
  for (std::int32_t entry : order) items.emplace_back(keys[static_cast<std::size_t>(entry)]);
  return items;
}

}  // namespace kvad::lists
