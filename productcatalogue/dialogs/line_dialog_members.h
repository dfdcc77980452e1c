#pragma once
// The line dialog's public members. The control owns them and hands them to the form it makes:
// the page's properties reach them before the translated texts have arrived, and touching the
// form then would load it with empty labels and lists for good.

#include <cstdint>
#include <string>

namespace kvad::products {

struct LineDialogMembers {
  std::int16_t bOK = 0;     // 0 closed, 1 accepted in add mode, 2 accepted in change mode
  std::string PartnerName;  // the page's partner; the dialog does not use it
};

}  // namespace kvad::products
