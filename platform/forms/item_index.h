#pragma once
// Where each text first stands in a list's items. A product list holds tens of thousands of
// entries and is searched by text for every line a recalculation loads and every key the user
// types, so the search goes through a hash of the texts, built when first needed and kept up
// to date while items are appended; any other change rebuilds it on the next search.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kvad::forms::internal {

class FirstItemIndex {
 public:
  // The items changed other than by an append.
  void Invalidate();
  // items.back() was just appended.
  void Appended(const std::vector<std::string>& items);
  // The first position of text in items, -1 when it is none of them.
  int Find(const std::vector<std::string>& items, std::string_view text) const;

 private:
  mutable bool valid_ = false;
  mutable std::unordered_multimap<std::size_t, int> positions_;  // hash of a text -> position
};

}  // namespace kvad::forms::internal
