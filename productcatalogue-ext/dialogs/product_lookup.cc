/*
 * Keeps the substitute picker's product lists and builds them only when first asked for. Rebuild
 * just stores the grid, line count, language and error handler and marks the lists unread. Lists()
 * then calls Read once, which copies four columns of every line and sorts three of them, and swaps
 * the result in. HasProductsToPick answers from the stored line count until the lists are read,
 * and from the EAN list afterwards.
 */
#include "productcatalogue-ext/dialogs/product_lookup.h"

#include <utility>

#include "framework/lists/key_sort.h"
#include "productcatalogue-ext/dialogs/catalogue_columns.h"

namespace kvad::catalogue {

void ProductLookup::Rebuild(const forms::Grid& grid, int line_count, std::string_view language,
                            ErrorReport on_error) {
  grid_ = &grid;
  line_count_ = line_count;
  language_ = std::string(language);
  on_error_ = std::move(on_error);
  unread_ = true;
}

bool ProductLookup::HasProductsToPick() const {
  // With 0 lines the default EAN list holds one empty entry, so the size is 1 and the answer is
  // false, the same as for line_count 1.
  return unread_ ? line_count_ >= 2 : lists_.LookupEAN.size() >= 2;
}

const ProductLists& ProductLookup::Lists() const {
  if (unread_) {
    // Cleared before reading so a failed read is not retried; later calls return the empty lists.
    unread_ = false;
    try {
      Read();
    } catch (const std::exception& e) {
      lists_ = ProductLists{};
      // The rethrow happens after the lists were reset and marked read.
      if (!on_error_) throw;
      on_error_(e);
    }
  }
  return lists_;
}

void ProductLookup::Read() const {
  ProductLists lists;
  // A count of 0 or less keeps the defaults: one empty entry in each list and a 0 in each order.
  if (line_count_ >= 1) {
    const std::size_t n = static_cast<std::size_t>(line_count_);
    for (auto* list :
         {&lists.LookupEAN, &lists.LookupName, &lists.LookupSupplierCode, &lists.LookupBuyerCode}) {
      list->resize(n);
    }
    // The keys view the strings already stored in the resized lists, which are not resized again
    // before sorting.
    std::vector<std::string_view> ean_keys(n), name_keys(n), code_keys(n);
    for (std::size_t k = 0; k < n; ++k) {
      const int row = static_cast<int>(k) + 1;
      ean_keys[k] = lists.LookupEAN[k] = grid_->TextMatrix(row, col::kEan);
      name_keys[k] = lists.LookupName[k] = grid_->TextMatrix(row, col::kName);
      code_keys[k] = lists.LookupSupplierCode[k] = grid_->TextMatrix(row, col::kSupplierCode);
      lists.LookupBuyerCode[k] = grid_->TextMatrix(row, col::kBuyerCode);
    }
    lists::SortedColumn by_ean, by_name, by_code;
    const lists::ColumnSort sorts[] = {
        {by_ean, ean_keys}, {by_name, name_keys}, {by_code, code_keys}};
    lists::SortColumns(sorts, language_);
    lists.OrderEAN = std::move(by_ean.order);
    lists.OrderName = std::move(by_name.order);
    lists.OrderSupplierCode = std::move(by_code.order);
  }
  // The lists are replaced only once every column has been read and sorted.
  lists_ = std::move(lists);
}

}  // namespace kvad::catalogue
