#include "order/common/product_picker.h"

#include <iterator>
#include <stdexcept>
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

void ProductPicker::Fill(std::vector<PickerProduct> products, std::string_view language) {
  products_ = std::move(products);
  // A catalogue without products still gives each list its one (empty) entry.
  if (products_.empty()) products_.push_back(PickerProduct{});
  struct List {
    forms::ComboBox& combo;
    lists::SortedColumn& column;
    std::string PickerProduct::*key;
  };
  const List lists[] = {{f_.name_list, name_order_, &PickerProduct::name},
                        {f_.ean_list, ean_order_, &PickerProduct::ean},
                        {f_.supplier_code_list, supplier_order_, &PickerProduct::supplier_code},
                        {f_.buyer_code_list, buyer_order_, &PickerProduct::buyer_code}};
  std::vector<std::vector<std::string_view>> keys(std::size(lists));
  for (std::vector<std::string_view>& list_keys : keys) list_keys.reserve(products_.size());
  // One walk over the products gives every list its keys.
  for (const PickerProduct& product : products_) {
    for (std::size_t k = 0; k < std::size(lists); ++k) keys[k].push_back(product.*lists[k].key);
  }
  std::vector<lists::ColumnSort> sorts;
  for (std::size_t k = 0; k < std::size(lists); ++k) sorts.push_back({lists[k].column, keys[k]});
  lists::SortColumns(sorts, language);
  for (std::size_t k = 0; k < std::size(lists); ++k) {
    lists[k].combo.SetItems(lists[k].column.Items(keys[k]));
  }
}

const PickerProduct* ProductPicker::ProductAtEan(int position) const {
  const int entry = ean_order_.EntryAt(position);
  return entry < 0 ? nullptr : &products_[static_cast<size_t>(entry)];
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
    const int entry = name_order_.EntryAt(f_.name_list.ListIndex());
    if (entry >= 0 && sync.Mode() != lists::kSyncEan) {
      SetKeyAndFollow(f_.ean_list, products_[static_cast<size_t>(entry)].ean,
                      &ProductPicker::cboxEANProd_Change);
    } else if (entry >= 0) {
      SetKey(f_.ean_list, products_[static_cast<size_t>(entry)].ean);
    }
  });
}

void ProductPicker::cboxKodAPP_Change() {
  ListChange("cboxKodAPP_Change", [this] {
    lists::ComboSyncScope sync(combo_sync_mode_, lists::kSyncBuyerCode);
    f_.buyer_code_text.SetText(f_.buyer_code_list.Text());
    const int entry = buyer_order_.EntryAt(f_.buyer_code_list.ListIndex());
    if (entry >= 0 && sync.Mode() != lists::kSyncName)
      SetKeyAndFollow(f_.name_list, products_[static_cast<size_t>(entry)].name,
                      &ProductPicker::cboxNazwaProd_Change);
  });
}

void ProductPicker::cboxKodSprzed_Change() {
  ListChange("cboxKodSprzed_Change", [this] {
    lists::ComboSyncScope sync(combo_sync_mode_, lists::kSyncSupplierCode);
    f_.supplier_code_text.SetText(f_.supplier_code_list.Text());
    const int entry = supplier_order_.EntryAt(f_.supplier_code_list.ListIndex());
    if (entry >= 0 && sync.Mode() != lists::kSyncName)
      SetKeyAndFollow(f_.name_list, products_[static_cast<size_t>(entry)].name,
                      &ProductPicker::cboxNazwaProd_Change);
  });
}

}  // namespace kvad::order
