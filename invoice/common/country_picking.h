#pragma once
// What the line and party dialogs need of the ISO country picker: show it, and check a typed or
// picked country. The control hands its picker and code check in; tests hand in their own.

#include <functional>
#include <string>

namespace kvad::forms {
class ComboBox;
class Form;
}  // namespace kvad::forms

namespace kvad::invoice {

class IsoCodes;

struct IsoCodeCheck {
  bool found = false;
  std::string code;  // the bare two-letter code when found ("" for an empty text)
};

struct CountryPicking {
  // Shows the picker modally, owned by the form, and returns its choice (SelectedIsoCountry:
  // "(RU)Россия", or whatever it held when the user went back).
  std::function<std::string(forms::Form& owner)> pick;
  // CheckIsoCode of a text.
  std::function<IsoCodeCheck(const std::string& text)> check;
};

// The control's ISO picker and code check (IsoCodes, which must outlive the dialogs).
CountryPicking CountryPickingOf(IsoCodes& codes);

// The country button of a dialog: shows the picker, puts its choice into the combo's text,
// appends the choice to the list when no entry equals it (without regard to case), and selects
// the entry when the list grew. Without a picker nothing happens.
void PickCountryInto(forms::ComboBox& combo, const CountryPicking& countries, forms::Form& owner);

// CheckIsoCode through the service; without a check every text counts as found unchanged.
IsoCodeCheck CheckCountry(const CountryPicking& countries, const std::string& text);

// What the dialogs show when CheckCountry finds no country.
inline constexpr char kMsgBadIsoCode[] = "Код ISO неправильный";

}  // namespace kvad::invoice
