#pragma once
// DlgdodajPule, the package-quantity dialog of the despatch line dialog: the user picks one of
// the packages and the quantity of the line that travels in it. The quantity may be any number
// above 0 up to the free quantity of the line, checked with 3 decimals; the up-down beside the
// box steps by whole units within that range.

#include <cstdint>
#include <string>

#include "framework/numbers/decimal.h"
#include "platform/container/container.h"
#include "platform/forms/forms.h"

namespace kvad::despatch {

class DlgdodajPule : public forms::Form {
 public:
  explicit DlgdodajPule(container::Container& container);

  forms::Label& lblPackages = Add<forms::Label>("lblPackages");
  forms::ComboBox& cboxPackages = Add<forms::ComboBox>("cboxPackages");
  forms::Label& lblQuantity = Add<forms::Label>("lblQuantity");
  forms::TextBox& txtQuantity = Add<forms::TextBox>("txtQuantity");
  forms::UpDown& UpDown1 = Add<forms::UpDown>("UpDown1");
  forms::CommandButton& btnDodaj = Add<forms::CommandButton>("btnDodaj");
  forms::CommandButton& btnZamknij = Add<forms::CommandButton>("btnZamknij");

  // 1 after an accepted choice, 0 after going back or the window's close box.
  std::int16_t bOK = 0;

  // The quantities the box accepts, 0.001 to `maximum` (3 decimals), and the up-down's whole
  // steps within them; the up-down is disabled when no whole unit fits.
  void SetRange(const numbers::Decimal& maximum);
  const numbers::Decimal& Minimum() const { return minimum_; }
  const numbers::Decimal& Maximum() const { return maximum_; }
  // "Введено неправильное значение (... от <min> до <max>)." with the bounds as shown.
  std::string RangeMessage() const;

  // The accept check: a package chosen, a quantity within the range.
  bool Walidacja();

 private:
  void txtQuantity_Change();
  void Refuse(const std::string& text, forms::Widget& focus);
  bool InRange(const std::string& text) const;

  container::Container& container_;
  numbers::Decimal minimum_ = *numbers::Decimal::FromText("0.001");
  numbers::Decimal maximum_;
  // Set while the change handler resets the box, so the reset is not checked again.
  bool resetting_ = false;
};

}  // namespace kvad::despatch
