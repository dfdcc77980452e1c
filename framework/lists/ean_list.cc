/*
 * Follows a change of the EAN list: its text goes to the EAN box, its chosen product to the name
 * list and the dialog's fields.
 */
#include "framework/lists/ean_list.h"

#include "framework/lists/combo_sync.h"

namespace kvad::lists {

void FollowEanList(const EanListChange& change) {
  change.trace("cboxEANProd_Change start");
  {
    ComboSyncScope sync(change.sync_mode, kSyncEan);
    change.ean_box.SetText(change.eans.Text());
    const int position = change.eans.ListIndex();
    const int product = change.ean_order.EntryAt(position);
    // A position outside the list, such as -1 when no entry is chosen, gives -1, so nothing else
    // moves.
    if (product >= 0) {
      if (sync.Mode() != kSyncName) change.names.SetValue(change.name_of(product));
      change.fill(product, position);
    }
  }
  change.trace("cboxEANProd_Change koniec");
}

}  // namespace kvad::lists
