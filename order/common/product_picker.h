#pragma once
// The four linked product lists of a line dialog: a product of the seller's catalogue is picked
// by any of four keys (EAN, name, the buyer's and the seller's item code). The dialog binds the
// picker to its four combos and the text boxes beside them; the picker connects the combos'
// change handlers.
//
// The four key lists are sorted each on its own, so entry k of one list and entry k of another
// are in general different products. Choosing an entry in one list (picked, or typed to an
// entry's text) moves each other list to the chosen product's own entry, whatever entries of
// equal text stand beside it, so that the four lists always name one product; then the
// dialog's own fill step gets that product. The sync mode marks the round: the lists it moves
// only copy their text into their boxes. An empty key (a product without a buyer's or seller's
// code) empties that list instead, since it names no product.
//
// Sorting the lists of a large catalogue takes a good part of a second, so the sorted lists
// (PickerLists) are made once and shared: a dialog made again, after its close box unloaded it,
// shows the lists its owner kept without sorting them again.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/lists/combo_sync.h"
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
    // The dialog's fill step, given the EAN list's position (-1 for a product without an EAN)
    // and the product chosen.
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
  // The EAN list's position of a line's product: of the entries of its EAN, the one of its
  // name, else the last; -1 when no entry has the EAN.
  int EanPositionOf(const std::string& ean, const std::string& name) const;

 private:
  // One of the four key lists as the handlers see it.
  struct KeyList {
    forms::ComboBox& list;
    forms::TextBox& text;  // the box beside it, holding its text
    lists::SortedColumn PickerLists::*column;
    std::string PickerProduct::*key;
    const char* handler;  // the change handler's name, in its trace lines and error box
    lists::ComboSyncMode mode;
  };
  std::array<KeyList, 4> KeyLists();
  // A list's change handler (cboxEANProd_Change, ...): its text into its box; when it starts a
  // round on a chosen entry, every other list to that product and the fields filled from it.
  void ListChanged(std::size_t which);
  // A pick raises Click also when the entry picked has the text the list showed (another
  // product of a shared key), which raises no Change: it starts a round unless the lists
  // already show that product or a round is running.
  void ListClicked(std::size_t which);
  // Moves every list but `from` to the product's own entry and fills the fields from it.
  void ShowProduct(int entry, std::size_t from);
  // Runs a change handler between its trace lines; an error ends it with its box.
  void ListChange(const char* handler, const std::function<void()>& body);
  void Trace(std::string_view message) const;

  container::Container& container_;
  Fields f_;
  Options options_;
  debuglog::DebugLog* log_;
  std::int16_t combo_sync_mode_ = 0;
  int shown_ = -1;  // the product the last round put the lists on; -1 none
  std::shared_ptr<const PickerLists> lists_ = std::make_shared<const PickerLists>();
};

}  // namespace kvad::order
