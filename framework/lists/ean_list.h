#pragma once
// The EAN list of a line dialog whose name and EAN lists are linked: a change of the EAN list
// puts its text into the dialog's EAN box, brings the name list to the same product, unless the
// name list started the round, and has the dialog fill its own fields from that product.

#include <cstdint>
#include <functional>
#include <string>

#include "framework/lists/key_sort.h"
#include "platform/forms/forms.h"

namespace kvad::lists {

struct EanListChange {
  std::int16_t& sync_mode;  // the dialog's ComboSyncMode
  forms::ComboBox& eans;
  forms::TextBox& ean_box;
  const SortedColumn& ean_order;  // the product of each position of the EAN list
  forms::ComboBox& names;
  std::function<std::string(int product)> name_of;
  // The dialog's own fields from the product at that position of the EAN list.
  std::function<void(int product, int position)> fill;
  // Writes the handler's trace lines ("cboxEANProd_Change start" and "... koniec").
  std::function<void(const std::string&)> trace;
};

// The EAN list's change handler, run within the title of its error box by the caller.
void FollowEanList(const EanListChange& change);

}  // namespace kvad::lists
