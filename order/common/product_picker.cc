/*
 * Keeps four linked product lists (EAN, name, buyer code and supplier code) over one shared,
 * immutable list of products. Fill sorts the products into each list's column and Show puts the
 * items into the combos. Picking an entry in one list sets the other three to the same product
 * through ShowProduct, and then the fill option receives the product. combo_sync_mode_ marks a
 * round in progress, so the changes that round raises in the other lists do not start rounds of
 * their own.
 */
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
  // The index k given to the handlers counts in KeyLists order (EAN, name, buyer, supplier), not
  // in kKeyLists order; each entry pairs a list with its own column, so the two orders never mix.
  const std::array<KeyList, 4> key_lists = KeyLists();
  for (std::size_t k = 0; k < key_lists.size(); ++k) {
    key_lists[k].list.on_change.Connect([this, k] { ListChanged(k); });
    key_lists[k].list.on_click.Connect([this, k] { ListClicked(k); });
  }
}

// Rebuilt on every call from the fields, each entry holding references to its combo, its text box,
// its column and its key.
std::array<ProductPicker::KeyList, 4> ProductPicker::KeyLists() {
  return {{{f_.ean_list, f_.ean_text, &PickerLists::ean_order, &PickerProduct::ean,
            "cboxEANProd_Change", lists::kSyncEan},
           {f_.name_list, f_.name_text, &PickerLists::name_order, &PickerProduct::name,
            "cboxNazwaProd_Change", lists::kSyncName},
           {f_.buyer_code_list, f_.buyer_code_text, &PickerLists::buyer_order,
            &PickerProduct::buyer_code, "cboxKodAPP_Change", lists::kSyncBuyerCode},
           {f_.supplier_code_list, f_.supplier_code_text, &PickerLists::supplier_order,
            &PickerProduct::supplier_code, "cboxKodSprzed_Change", lists::kSyncSupplierCode}}};
}

void ProductPicker::Trace(std::string_view message) const {
  if (log_ != nullptr) log_->WriteLogLine(message, debuglog::kLevelTrace);
}

namespace {

// The four key lists in the order they are filled: each one's sorted column and the product's
// key it orders.
struct KeyColumn {
  lists::SortedColumn PickerLists::*column;
  std::string PickerProduct::*key;
};
// Fill and Show go through the lists in this order and index keys and combos by it.
constexpr KeyColumn kKeyLists[] = {{&PickerLists::name_order, &PickerProduct::name},
                                   {&PickerLists::ean_order, &PickerProduct::ean},
                                   {&PickerLists::supplier_order, &PickerProduct::supplier_code},
                                   {&PickerLists::buyer_order, &PickerProduct::buyer_code}};

// Every key list's keys, in the products' order, taken in one walk over the products.
std::vector<std::vector<std::string_view>> KeysOf(const std::vector<PickerProduct>& products) {
  // The views point into the products' strings, so they stay valid only while that products vector
  // lives unchanged.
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

// Sorts a new set of lists and shows it. The sort uses the language given, and an empty catalogue
// still yields one empty product.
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
  // -1 means no product is shown until a list is picked.
  shown_ = -1;
  forms::ComboBox* const combos[] = {&f_.name_list, &f_.ean_list, &f_.supplier_code_list,
                                     &f_.buyer_code_list};
  const std::vector<std::vector<std::string_view>> keys = KeysOf(lists_->products);
  for (std::size_t k = 0; k < std::size(kKeyLists); ++k) {
    combos[k]->SetItems(((*lists_).*kKeyLists[k].column).Items(keys[k]));
  }
}

// Maps a position in the EAN list to its product; a position with no entry, such as -1, gives
// nullptr.
const PickerProduct* ProductPicker::ProductAtEan(int position) const {
  const int entry = EanOrder().EntryAt(position);
  return entry < 0 ? nullptr : &Products()[static_cast<size_t>(entry)];
}

// Returns the first position whose EAN and name both match, or else the last position with a
// matching EAN, or -1. With EAN X named A at position 2 and X named B at 5: (X, A) gives 2 and (X,
// C) gives 5.
int ProductPicker::EanPositionOf(const std::string& ean, const std::string& name) const {
  int found = -1;
  for (int position = 0; position < EanOrder().Count(); ++position) {
    const PickerProduct& product = *ProductAtEan(position);
    if (product.ean != ean) continue;
    if (product.name == name) return position;
    found = position;
  }
  return found;
}

// Runs a handler inside an error box titled by options_.error_title, tracing its start and its
// end.
void ProductPicker::ListChange(const char* handler, const std::function<void()>& body) {
  forms::RunWithErrorBox(
      &container_, [&] { return std::string(options_.error_title(handler)); },
      [&] {
        Trace(std::string(handler) + " start");
        body();
        Trace(std::string(handler) + " koniec");
      });
}

void ProductPicker::ListChanged(std::size_t which) {
  const KeyList changed = KeyLists()[which];
  ListChange(changed.handler, [&] {
    lists::ComboSyncScope sync(combo_sync_mode_, changed.mode);
    // The list's text is copied to its box before the round check, so even a list the round moves
    // shows its text.
    changed.text.SetText(changed.list.Text());
    // A list the round moves has nothing more to move: the round sets every list itself.
    if (!sync.Started()) return;
    // The new index is turned into a product entry; a negative entry leaves the other lists as
    // they are.
    shown_ = ((*lists_).*changed.column).EntryAt(changed.list.ListIndex());
    if (shown_ >= 0) ShowProduct(shown_, which);
  });
}

void ProductPicker::ListClicked(std::size_t which) {
  // Clicks are ignored during a round, and otherwise re-run the change only when they pick a
  // product other than the one shown.
  if (combo_sync_mode_ != lists::kSyncNone) return;
  const KeyList clicked = KeyLists()[which];
  const int entry = ((*lists_).*clicked.column).EntryAt(clicked.list.ListIndex());
  if (entry >= 0 && entry != shown_) ListChanged(which);
}

void ProductPicker::ShowProduct(int entry, std::size_t from) {
  const PickerProduct& product = Products()[static_cast<std::size_t>(entry)];
  const std::array<KeyList, 4> key_lists = KeyLists();
  for (std::size_t k = 0; k < key_lists.size(); ++k) {
    if (k == from) continue;
    const KeyList& other = key_lists[k];
    // The product's own entry, never the first of equal text, which may be another product's.
    other.list.SetListIndex(
        (product.*other.key).empty() ? -1 : ((*lists_).*other.column).PositionOf(entry));
    // A list whose text stays raises no change: its box is set here.
    other.text.SetText(other.list.Text());
  }
  // Called after every other list is set; it gets the EAN list's index, which may be -1 when the
  // product has no EAN.
  if (options_.fill) options_.fill(f_.ean_list.ListIndex(), product);
}

}  // namespace kvad::order
