/*
 * Follows a change of the name list: its text goes to the name box, and its chosen product's EAN
 * goes to the EAN list.
 */
#include "framework/lists/name_list.h"

#include "framework/lists/combo_sync.h"

namespace kvad::lists {

void FollowNameList(const NameListChange& change) {
  change.trace("cboxNazwaProd_Change start");
  {
    ComboSyncScope sync(change.sync_mode, kSyncName);
    change.name_box.SetText(change.names.Text());
    const int product = change.name_order.EntryAt(change.names.ListIndex());
    // Skipped when the EAN handler started the round, because that list already shows the product.
    if (product >= 0 && sync.Mode() != kSyncEan) change.eans.SetValue(change.ean_of(product));
  }
  change.trace("cboxNazwaProd_Change koniec");
}

}  // namespace kvad::lists
