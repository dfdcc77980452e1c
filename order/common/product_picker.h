#pragma once
// The four linked product lists of a line dialog: a product of the seller's catalogue is picked
// by any of four keys (EAN, name, the buyer's and the seller's item code). The dialog binds the
// picker to its four combos and the text boxes beside them; the picker connects the combos'
// change handlers.
//
// The four key lists are sorted each on its own, so entry k of one list and entry k of another
// are in general different products. Choosing an entry in one list moves the others to the
// chosen product, and the EAN list's handler hands the product to the dialog's own fill step;
// the sync mode keeps the lists that are set in turn from setting the first one back. A list
// set to a key that several products share goes to the first entry of that key, as the user
// would see it; an empty key (a product without a buyer's or seller's code) empties that list
// instead, since it names no product.
//
// Sorting the lists of a large catalogue takes a good part of a second, so the sorted lists
// (PickerLists) are made once and shared: a dialog made again, after its close box unloaded it,
// shows the lists its owner kept without sorting them again.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/lists/key_sort.h"
#include "framework/log/debug_log.h"
#include "order/common/product_catalogue.h"
#include "platform/container/container.h"
#include "platform/forms/forms.h"

namespace kvad::order {

// A catalogue's products and the sorted order of each of the four key lists.
struct PickerLists {
  std::vector<PickerProduct> products;
  lists::SortedColumn ean_order;
  lists::SortedColumn name_order;
  lists::SortedColumn supplier_order;
  lists::SortedColumn buyer_order;
};

class ProductPicker {
 public:
  struct Fields {
    forms::ComboBox& ean_list;
    forms::TextBox& ean_text;
    forms::ComboBox& name_list;
    forms::TextBox& name_text;
    forms::ComboBox& buyer_code_list;
    forms::TextBox& buyer_code_text;
    forms::ComboBox& supplier_code_list;
    forms::TextBox& supplier_code_text;
  };
  struct Options {
    // The dialog's fill step, given the EAN list's position and the product standing there.
    std::function<void(int position, const PickerProduct& product)> fill;
    // The title of the box that ends a failed change handler, given the handler's name.
    std::function<std::string(std::string_view handler)> error_title;
  };

  // Error boxes come from the container; the trace lines go to the log when there is one.
  ProductPicker(container::Container& container, Fields fields, Options options,
                debuglog::DebugLog* log = nullptr);
  ProductPicker(const ProductPicker&) = delete;
  ProductPicker& operator=(const ProductPicker&) = delete;

  // The products into the four key lists, each sorted in the language (the control's) and
  // cleared first. No products still give each list its one empty entry.
  void Fill(std::vector<PickerProduct> products, std::string_view language);
  // Lists sorted before (Lists() of a picker filled earlier) into the four key lists.
  void Show(std::shared_ptr<const PickerLists> lists);
  // The lists shown now, to be kept for a picker made later.
  const std::shared_ptr<const PickerLists>& Lists() const { return lists_; }

  // The products as filled, and the sorted order of each key list.
  const std::vector<PickerProduct>& Products() const { return lists_->products; }
  const lists::SortedColumn& EanOrder() const { return lists_->ean_order; }
  const lists::SortedColumn& NameOrder() const { return lists_->name_order; }
  const lists::SortedColumn& SupplierCodeOrder() const { return lists_->supplier_order; }
  const lists::SortedColumn& BuyerCodeOrder() const { return lists_->buyer_order; }
  // Which list started the synchronisation running now (lists::ComboSyncMode); 0 when none.
  std::int16_t ComboSyncMode() const { return combo_sync_mode_; }
  void ResetSyncMode() { combo_sync_mode_ = 0; }
  // The product at a position of the EAN list; nullptr outside it.
  const PickerProduct* ProductAtEan(int position) const;

 private:
  void cboxEANProd_Change();
  void cboxNazwaProd_Change();
  void cboxKodAPP_Change();
  void cboxKodSprzed_Change();
  // Runs a change handler between its trace lines; an error ends it with its box.
  void ListChange(const char* handler, const std::function<void()>& body);
  // Moves a key list to the first entry of the key, or to no entry for an empty key.
  static void SetKey(forms::ComboBox& list, const std::string& key);
  // SetKey, then the list's change handler when the list's text stayed as it was.
  void SetKeyAndFollow(forms::ComboBox& list, const std::string& key,
                       void (ProductPicker::*follow)());
  void Trace(std::string_view message) const;

  container::Container& container_;
  Fields f_;
  Options options_;
  debuglog::DebugLog* log_;
  std::int16_t combo_sync_mode_ = 0;
  std::shared_ptr<const PickerLists> lists_ = std::make_shared<const PickerLists>();
};

}  // namespace kvad::order
