/*
 * Finds an item's first position by text. Under 32 items it scans. Otherwise Find builds a
 * multimap from text hash to position on first need, which is why the members are mutable.
 * Appended keeps the map current only while it is valid. Invalidate drops it, so the next Find
 * rebuilds it.
 */
#include "platform/forms/item_index.h"

#include <algorithm>
#include <functional>

namespace kvad::forms::internal {
namespace {

// Below this many items a plain scan is as quick as the hash and needs no memory.
constexpr std::size_t kIndexedFrom = 32;

std::size_t HashOf(std::string_view text) { return std::hash<std::string_view>{}(text); }

}  // namespace

void FirstItemIndex::Invalidate() {
  valid_ = false;
  positions_.clear();
}

void FirstItemIndex::Appended(const std::vector<std::string>& items) {
  if (!valid_) return;
  // An invalid map is rebuilt whole by the next Find, so nothing is added here.
  positions_.emplace(HashOf(items.back()), static_cast<int>(items.size()) - 1);
}

int FirstItemIndex::Find(const std::vector<std::string>& items, std::string_view text) const {
  if (items.size() < kIndexedFrom) {
    auto it = std::find(items.begin(), items.end(), text);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
  }
  if (!valid_) {
    positions_.clear();
    positions_.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      positions_.emplace(HashOf(items[i]), static_cast<int>(i));
    }
    valid_ = true;
  }
  int first = -1;
  // One hash can belong to several texts and to one text at several positions, so each hit is
  // compared with the real text and the lowest matching position wins.
  auto [begin, end] = positions_.equal_range(HashOf(text));
  for (auto it = begin; it != end; ++it) {
    if ((first < 0 || it->second < first) && items[static_cast<std::size_t>(it->second)] == text) {
      first = it->second;
    }
  }
  return first;
}

}  // namespace kvad::forms::internal
