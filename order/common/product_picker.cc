#include "order/common/product_picker.h"

#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/lists/combo_sync.h"
#include "platform/forms/error_box.h"

namespace kvad::order {

ProductPicker::ProductPicker(container::Container& container, Fields fields, Options options,
                             debuglog::DebugLog* log)
    : container_(container), f_(fields), options_(std::move(options)), log_(log) {
  f_.ean_list.on_change.Connect([this] { cboxEANProd_Change(); });
  f_.name_list.on_change.Connect([this] { cboxNazwaProd_Change(); });
  f_.buyer_code_list.on_change.Connect([this] { cboxKodAPP_Change(); });
  f_.supplier_code_list.on_change.Connect([this] { cboxKodSprzed_Change(); });
}

void ProductPicker::Trace(std::string_view message) const {
  if (log_ != nullptr) log_->WriteLogLine(message, debuglog::kLevelTrace);
}

namespace {

// The four key lists in the order they are filled: each one's sorted column and the product's
// key it orders.
struct KeyList {
  lists::SortedColumn PickerLists::*column;
  std::string PickerProduct::*key;
};
constexpr KeyList kKeyLists[] = {{&PickerLists::name_order, &PickerProduct::name},
                                 {&PickerLists::ean_order, &PickerProduct::ean},
                                 {&PickerLists::supplier_order, &PickerProduct::supplier_code},
                                 {&PickerLists::buyer_order, &PickerProduct::buyer_code}};

// Every key list's keys, in the products' order, taken in one walk over the products.
std::vector<std::vector<std::string_view>> KeysOf(const std::vector<PickerProduct>& products) {
  std::vector<std::vector<std::string_view>> keys(std::size(kKeyLists));
  for (std::vector<std::string_view>& list_keys : keys) list_keys.reserve(products.size());
  for (const PickerProduct& product : products) {
    for (std::size_t k = 0; k < std::size(kKeyLists); ++k) {
      keys[k].push_back(product.*kKeyLists[k].key);
    }
  }
  return keys;
}

}  // namespace

void ProductPicker::Fill(std::vector<PickerProduct> products, std::string_view language) {
  auto sorted = std::make_shared<PickerLists>();
  sorted->products = std::move(products);
  // A catalogue without products still gives each list its one (empty) entry.
  if (sorted->products.empty()) sorted->products.push_back(PickerProduct{});
  const std::vector<std::vector<std::string_view>> keys = KeysOf(sorted->products);
  std::vector<lists::ColumnSort> sorts;
  for (std::size_t k = 0; k < std::size(kKeyLists); ++k) {
    sorts.push_back({(*sorted).*kKeyLists[k].column, keys[k]});
  }
  lists::SortColumns(sorts, language);
  Show(std::move(sorted));
}

void ProductPicker::Show(std::shared_ptr<const PickerLists> lists) {
  lists_ = std::move(lists);
  forms::ComboBox* const combos[] = {&f_.name_list, &f_.ean_list, &f_.supplier_code_list,
                                     &f_.buyer_code_list};
  const std::vector<std::vector<std::string_view>> keys = KeysOf(lists_->products);
  for (std::size_t k = 0; k < std::size(kKeyLists); ++k) {
    combos[k]->SetItems(((*lists_).*kKeyLists[k].column).Items(keys[k]));
  }
}

const PickerProduct* ProductPicker::ProductAtEan(int position) const {
  const int entry = EanOrder().EntryAt(position);
  return entry < 0 ? nullptr : &Products()[static_cast<size_t>(entry)];
}

void ProductPicker::ListChange(const char* handler, const std::function<void()>& body) {
  forms::RunWithErrorBox(
      &container_, [&] { return std::string(options_.error_title(handler)); },
      [&] {
        Trace(std::string(handler) + " start");
        body();
        Trace(std::string(handler) + " koniec");
      });
}

void ProductPicker::SetKey(forms::ComboBox& list, const std::string& key) {
  if (key.empty()) {
    list.SetListIndex(-1);
  } else {
    list.SetValue(key);
  }
}

void ProductPicker::SetKeyAndFollow(forms::ComboBox& list, const std::string& key,
                                    void (ProductPicker::*follow)()) {
  const std::string before = list.Text();
  SetKey(list, key);
  // A list already showing the key raises no change, yet the fields may hold another product's
  // values by now: the step that fills them runs all the same.
  if (list.Text() == before) (this->*follow)();
}

void ProductPicker::cboxEANProd_Change() {
  ListChange("cboxEANProd_Change", [this] {
    lists::ComboSyncScope sync(combo_sync_mode_, lists::kSyncEan);
    f_.ean_text.SetText(f_.ean_list.Text());
    // The lists set in turn may move this one (a shared key): the product is read again
    // before each step.
    auto product = [this] { return ProductAtEan(f_.ean_list.ListIndex()); };
    if (product() == nullptr) return;
    if (sync.Mode() != lists::kSyncBuyerCode) SetKey(f_.buyer_code_list, product()->buyer_code);
    if (product() == nullptr) return;
    if (sync.Mode() != lists::kSyncName) SetKey(f_.name_list, product()->name);
    if (product() == nullptr) return;
    if (sync.Mode() != lists::kSyncSupplierCode)
      SetKey(f_.supplier_code_list, product()->supplier_code);
    const int position = f_.ean_list.ListIndex();
    if (const PickerProduct* chosen = ProductAtEan(position); chosen && options_.fill)
      options_.fill(position, *chosen);
  });
}

void ProductPicker::cboxNazwaProd_Change() {
  ListChange("cboxNazwaProd_Change", [this] {
    lists::ComboSyncScope sync(combo_sync_mode_, lists::kSyncName);
    f_.name_text.SetText(f_.name_list.Text());
    const int entry = NameOrder().EntryAt(f_.name_list.ListIndex());
    if (entry >= 0 && sync.Mode() != lists::kSyncEan) {
      SetKeyAndFollow(f_.ean_list, Products()[static_cast<size_t>(entry)].ean,
                      &ProductPicker::cboxEANProd_Change);
    } else if (entry >= 0) {
      SetKey(f_.ean_list, Products()[static_cast<size_t>(entry)].ean);
    }
  });
}

void ProductPicker::cboxKodAPP_Change() {
  ListChange("cboxKodAPP_Change", [this] {
    lists::ComboSyncScope sync(combo_sync_mode_, lists::kSyncBuyerCode);
    f_.buyer_code_text.SetText(f_.buyer_code_list.Text());
    const int entry = BuyerCodeOrder().EntryAt(f_.buyer_code_list.ListIndex());
    if (entry >= 0 && sync.Mode() != lists::kSyncName)
      SetKeyAndFollow(f_.name_list, Products()[static_cast<size_t>(entry)].name,
                      &ProductPicker::cboxNazwaProd_Change);
  });
}

void ProductPicker::cboxKodSprzed_Change() {
  ListChange("cboxKodSprzed_Change", [this] {
    lists::ComboSyncScope sync(combo_sync_mode_, lists::kSyncSupplierCode);
    f_.supplier_code_text.SetText(f_.supplier_code_list.Text());
    const int entry = SupplierCodeOrder().EntryAt(f_.supplier_code_list.ListIndex());
    if (entry >= 0 && sync.Mode() != lists::kSyncName)
      SetKeyAndFollow(f_.name_list, Products()[static_cast<size_t>(entry)].name,
                      &ProductPicker::cboxNazwaProd_Change);
  });
}

}  // namespace kvad::order
