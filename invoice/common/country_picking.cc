/*
 * Adapts IsoCodes into CountryPicking's two callbacks and uses them for the dialogs' country
 * button and country check. The callbacks hold codes by reference, so IsoCodes must outlive every
 * CountryPicking made from it.
 */
#include "invoice/common/country_picking.h"

#include "invoice/common/dlg_iso_codes.h"
#include "platform/forms/widgets.h"
#include "platform/text/text.h"

namespace kvad::invoice {

CountryPicking CountryPickingOf(IsoCodes& codes) {
  return {[&codes](forms::Form& owner) {
            codes.ShowPicker(&owner);
            // The picker has only hidden, so the result is read from IsoCodes after the modal show
            // returns.
            return codes.SelectedIsoCountry;
          },
          [&codes](const std::string& text) {
            // The check upper-cases the text it is given; the caller's stays as it is.
            std::string copy = text;
            codes.CheckIsoCode(copy);
            return IsoCodeCheck{codes.IsoCodeFound, codes.IsoCodeChecked};
          }};
}

void PickCountryInto(forms::ComboBox& combo, const CountryPicking& countries, forms::Form& owner) {
  if (!countries.pick) return;
  // The count is taken before picking so that only a grown list changes the selection.
  const int count_before = combo.ListCount();
  const std::string picked = countries.pick(owner);
  combo.SetText(picked);
  if (!picked.empty()) {
    const std::string wanted = text::UCase(picked);
    bool listed = false;
    for (int i = 0; i < combo.ListCount() && !listed; ++i) {
      // Compared in upper case, so "(ru)Россия" matches an entry "(RU)Россия".
      listed = text::UCase(combo.List(i)) == wanted;
    }
    if (!listed) combo.AddItem(picked);
  }
  if (combo.ListCount() > count_before) combo.SetListIndex(combo.ListCount() - 1);
}

IsoCodeCheck CheckCountry(const CountryPicking& countries, const std::string& text) {
  // Without a check the text is returned as given, not upper-cased.
  if (!countries.check) return {true, text};
  return countries.check(text);
}

}  // namespace kvad::invoice
