#include "productcatalogue-ext/dialogs/product_lookup.h"

#include "framework/lists/key_sort.h"

namespace kvad::catalogue {
namespace {

constexpr int kColEan = 1;
constexpr int kColName = 2;
constexpr int kColSupplierCode = 3;
constexpr int kColBuyerCode = 45;

}  // namespace

void ProductLookup::Rebuild(int line_count,
                            const std::function<std::string(int row, int col)>& cell,
                            std::string_view language) {
  *this = ProductLookup{};
  if (line_count < 1) return;
  const std::size_t n = static_cast<std::size_t>(line_count);
  for (auto* list : {&LookupEAN, &LookupName, &LookupSupplierCode, &LookupBuyerCode}) {
    list->assign(n, "");
  }
  for (auto* order : {&OrderEAN, &OrderName, &OrderSupplierCode}) order->assign(n, 0);
  for (int k = 0; k < line_count; ++k) {
    const int row = k + 1;
    LookupName[k] = cell(row, kColName);
    LookupEAN[k] = cell(row, kColEan);
    LookupSupplierCode[k] = cell(row, kColSupplierCode);
    LookupBuyerCode[k] = cell(row, kColBuyerCode);
    OrderEAN[k] = OrderName[k] = OrderSupplierCode[k] = k;
  }
  const std::int32_t upper = line_count - 1;
  lists::QuickSort(LookupEAN, OrderEAN, 0, upper, language);
  lists::QuickSort(LookupName, OrderName, 0, upper, language);
  lists::QuickSort(LookupSupplierCode, OrderSupplierCode, 0, upper, language);
}

}  // namespace kvad::catalogue
