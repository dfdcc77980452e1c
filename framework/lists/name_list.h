#pragma once
// The product-name list of a line dialog whose name and EAN lists are linked: a change of the
// name list puts its text into the dialog's name box and brings the EAN list to the same
// product, unless the EAN list started the round.

#include <cstdint>
#include <functional>
#include <string>

#include "framework/lists/key_sort.h"
#include "platform/forms/forms.h"

namespace kvad::lists {

struct NameListChange {
  std::int16_t& sync_mode;  // the dialog's ComboSyncMode
  forms::ComboBox& names;
  forms::TextBox& name_box;
  const SortedColumn& name_order;  // the product of each position of the name list
  forms::ComboBox& eans;
  std::function<std::string(int product)> ean_of;
  // Writes the handler's trace lines ("cboxNazwaProd_Change start" and "... koniec").
  std::function<void(const std::string&)> trace;
};

// The name list's change handler, run within the title of its error box by the caller.
void FollowNameList(const NameListChange& change);

}  // namespace kvad::lists
