#include "framework/lists/key_sort.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "framework/numbers/numbers.h"
#include "platform/collation/collation.h"

namespace kvad::lists {
namespace {

using collation::Collator;

int Sign(int v) { return (v > 0) - (v < 0); }

void CheckRange(std::span<const std::string> keys, std::span<std::int32_t> order,
                std::int32_t lower, std::int32_t upper) {
  if (lower > upper) return;
  if (lower < 0 || static_cast<std::size_t>(upper) >= order.size()) {
    throw std::out_of_range("Subscript out of range");
  }
  for (std::int32_t i = lower; i <= upper; ++i) {
    if (order[i] < 0 || static_cast<std::size_t>(order[i]) >= keys.size()) {
      throw std::out_of_range("Subscript out of range");
    }
  }
}

// A key made ready for comparison once, so the sort never folds or parses a text twice.
struct NumberKey {
  double value;  // -1: no number
  std::string text_key;
};

int CompareNumberKeys(const NumberKey& a, const NumberKey& b) {
  const bool a_number = a.value != -1;
  const bool b_number = b.value != -1;
  if (!a_number && !b_number) return Sign(a.text_key.compare(b.text_key));
  if (!a_number) return -1;
  if (!b_number) return 1;
  return (a.value > b.value) - (a.value < b.value);
}

NumberKey MakeNumberKey(const std::string& s, const Collator& collator) {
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

void QuickSort(std::span<const std::string> keys, std::span<std::int32_t> order, std::int32_t lower,
               std::int32_t upper, std::string_view language) {
  CheckRange(keys, order, lower, upper);
  if (lower >= upper) return;
  const Collator& collator = Collator::ForLanguage(language);
  std::vector<std::pair<std::string, std::int32_t>> items;
  items.reserve(static_cast<std::size_t>(upper - lower + 1));
  for (std::int32_t i = lower; i <= upper; ++i)
    items.emplace_back(collator.SortKey(keys[order[i]]), order[i]);
  std::stable_sort(items.begin(), items.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::int32_t i = lower; i <= upper; ++i) order[i] = items[i - lower].second;
}

void QuickSortNumbers(std::span<const std::string> keys, std::span<std::int32_t> order,
                      std::int32_t lower, std::int32_t upper, std::string_view language,
                      NumberOrder direction) {
  CheckRange(keys, order, lower, upper);
  if (lower >= upper) return;
  const Collator& collator = Collator::ForLanguage(language);
  std::vector<std::pair<NumberKey, std::int32_t>> items;
  items.reserve(static_cast<std::size_t>(upper - lower + 1));
  for (std::int32_t i = lower; i <= upper; ++i) {
    items.emplace_back(MakeNumberKey(keys[order[i]], collator), order[i]);
  }
  const int want = direction == NumberOrder::kDescending ? 1 : -1;
  std::stable_sort(items.begin(), items.end(), [want](const auto& a, const auto& b) {
    return CompareNumberKeys(a.first, b.first) == want;
  });
  for (std::int32_t i = lower; i <= upper; ++i) order[i] = items[i - lower].second;
}

void SortedColumn::Sort(std::string_view language) {
  order.resize(keys.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::int32_t>(i);
  QuickSort(keys, order, 0, static_cast<std::int32_t>(order.size()) - 1, language);
}

int SortedColumn::EntryAt(int position) const {
  if (position < 0 || position >= Count()) return -1;
  return order[position];
}

}  // namespace kvad::lists
