#ifndef KVAD_TESTS_SUPPORT_LIST_ITEMS_H_
#define KVAD_TESTS_SUPPORT_LIST_ITEMS_H_

#include <string>
#include <vector>

#include "platform/forms/widgets.h"

namespace kvad::support {

// Every entry of a combo or list box, in order.
inline std::vector<std::string> Items(const forms::ListControl& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
  return items;
}

}  // namespace kvad::support

#endif  // KVAD_TESTS_SUPPORT_LIST_ITEMS_H_
