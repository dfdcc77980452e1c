/*
 * Sorts the catalogue's EAN and name columns together, then fills each combo with its keys in that
 * column's order, so list position k maps back through the column to product order[k].
 */
#include "framework/lists/product_lists.h"

#include <string>
#include <utility>
#include <vector>

namespace kvad::lists {

void ListProducts(const LinkedProductLists& lists, std::span<const std::string_view> eans,
                  std::span<const std::string_view> names, std::string_view language,
                  EmptyCatalogue empty) {
  const ColumnSort sorts[] = {{lists.ean_order, eans}, {lists.name_order, names}};
  SortColumns(sorts, language);
  std::vector<std::string> name_items = lists.name_order.Items(names);
  std::vector<std::string> ean_items = lists.ean_order.Items(eans);
  // Only on request does an empty column still give its list one blank entry.
  if (empty == EmptyCatalogue::kOneEmptyEntry) {
    if (name_items.empty()) name_items.emplace_back();
    if (ean_items.empty()) ean_items.emplace_back();
  }
  lists.names.SetItems(std::move(name_items));
  lists.eans.SetItems(std::move(ean_items));
}

}  // namespace kvad::lists
