#pragma once
// The linked EAN and name lists of a line dialog filled from a catalogue: each list shows the
// products' keys in its own order, and its sorted column maps a position back to the product.

#include <span>
#include <string_view>

#include "framework/lists/key_sort.h"
#include "platform/forms/forms.h"

namespace kvad::lists {

struct LinkedProductLists {
  forms::ComboBox& eans;
  SortedColumn& ean_order;
  forms::ComboBox& names;
  SortedColumn& name_order;
};

// What a list shows for a catalogue without products.
enum class EmptyCatalogue { kNoEntry, kOneEmptyEntry };

// Sorts product k's EAN (eans[k]) and name (names[k]) in the language and lists them.
void ListProducts(const LinkedProductLists& lists, std::span<const std::string_view> eans,
                  std::span<const std::string_view> names, std::string_view language,
                  EmptyCatalogue empty = EmptyCatalogue::kNoEntry);

}  // namespace kvad::lists
