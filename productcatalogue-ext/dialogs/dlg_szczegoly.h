#pragma once
// The party details of the catalogue: one small dialog shows the GLN and name of a party, read
// only for the Seller and the Buyer, editable for the Manufacturer and the Payee, whose GLN it
// checks before it accepts.

#include <cstdint>
#include <string>

#include "platform/forms/forms.h"

namespace kvad::container {
class Container;
}

namespace kvad::catalogue {

class DlgSzczegoly : public forms::Form {
 public:
  explicit DlgSzczegoly(forms::FormHost* host);

  std::int16_t bOK = 0;  // 2 accepted, 0 cancelled or closed

  // True when the GLN may be accepted; otherwise one message and the focus on the GLN box.
  bool Walidacja();

  forms::Label& lblNaglowek = Add<forms::Label>("lblNaglowek");
  forms::Label& lblILN = Add<forms::Label>("lblILN");
  forms::TextBox& ILN = Add<forms::TextBox>("ILN");
  forms::Label& lblName = Add<forms::Label>("lblName");
  forms::TextBox& Nazwa = Add<forms::TextBox>("Nazwa");
  forms::CommandButton& btnZmien = Add<forms::CommandButton>("btnZmien");
  forms::CommandButton& btnZamknij = Add<forms::CommandButton>("btnZamknij");

 private:
  // False, with a message, when the box is empty.
  bool SprawdzPole(const std::string& caption, forms::TextBox& box);
};

enum class CatalogueRole { kBuyer, kSeller, kManufacturer, kPayee };

// One details button: the control disabled meanwhile, the dialog set up for the role and shown
// with the party; an accepted edit (Manufacturer and Payee only) is written into gln and name.
// Returns whether the party changed.
bool ShowPartyDetails(forms::LazyForm<DlgSzczegoly>& dialog, forms::Form& surface,
                      container::Container& container, CatalogueRole role, std::string& gln,
                      std::string& name);

}  // namespace kvad::catalogue
