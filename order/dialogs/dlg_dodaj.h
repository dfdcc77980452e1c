#pragma once
// DlgDodaj, the order control's line dialog and product picker. The user picks a product of
// the seller's catalogue by any of four keys (order::ProductPicker), sees its codes, pack size,
// unit, net price and available quantity, types the quantity and accepts. The add and edit
// buttons of the control open it (DialogResult tells how it was closed); one instance serves
// the control's whole life, hidden between uses.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/dialog/line_mode.h"
#include "framework/lists/key_sort.h"
#include "framework/log/debug_log.h"
#include "order/common/product_catalogue.h"
#include "order/common/product_picker.h"
#include "order/translation/translations.h"
#include "platform/container/container.h"
#include "platform/forms/forms.h"

namespace kvad::order {

// The unit codes of the line dialog's unit list, in list order; each is also the key of its
// translated name.
inline constexpr std::string_view kUnitCodes[] = {"PCE", "KGM", "MTR", "KMT", "PA",
                                                  "SET", "PR",  "TNE", "LTR"};

class DlgDodaj : public forms::Form {
 public:
  // Messages, the wait cursor and the modal showing come from the container; the trace lines
  // go to the log when there is one.
  DlgDodaj(container::Container& container, const translation::Translations& translations,
           debuglog::DebugLog* log = nullptr);

  forms::Label& lblPozycjaTow = Add<forms::Label>("lblPozycjaTow");
  forms::Label& lblNazwaProd = Add<forms::Label>("lblNazwaProd");
  forms::ComboBox& cboxNazwaProd = Add<forms::ComboBox>("cboxNazwaProd");
  forms::TextBox& txtNazwaProd = Add<forms::TextBox>("txtNazwaProd");
  forms::Label& lblEANProd = Add<forms::Label>("lblEANProd");
  forms::ComboBox& cboxEANProd = Add<forms::ComboBox>("cboxEANProd");
  forms::TextBox& txtEANProd = Add<forms::TextBox>("txtEANProd");
  forms::Label& lblKodAPP = Add<forms::Label>("lblKodAPP");
  forms::ComboBox& cboxKodSprzed = Add<forms::ComboBox>("cboxKodSprzed");
  forms::TextBox& txtKodSprzed = Add<forms::TextBox>("txtKodSprzed");
  forms::Label& lblKodKup = Add<forms::Label>("lblKodKup");
  forms::ComboBox& cboxKodAPP = Add<forms::ComboBox>("cboxKodAPP");
  forms::TextBox& txtKodKup = Add<forms::TextBox>("txtKodKup");
  forms::Label& lblIlosc = Add<forms::Label>("lblIlosc");
  forms::TextBox& txtIloscWart = Add<forms::TextBox>("txtIloscWart");
  forms::Label& lblJendostkaMiary = Add<forms::Label>("lblJendostkaMiary");
  forms::ComboBox& cboxJednostkaMiary = Add<forms::ComboBox>("cboxJednostkaMiary");
  forms::Label& lblIloscWOpak = Add<forms::Label>("lblIloscWOpak");
  forms::TextBox& txtIloscWOpak = Add<forms::TextBox>("txtIloscWOpak");
  forms::Label& lblCenaNetto = Add<forms::Label>("lblCenaNetto");
  forms::TextBox& txtCenaNetto = Add<forms::TextBox>("txtCenaNetto");
  forms::Label& lblDostIlosc = Add<forms::Label>("lblDostIlosc");
  forms::TextBox& txtDostIlosc = Add<forms::TextBox>("txtDostIlosc");
  forms::Label& lblOpakZwrotne = Add<forms::Label>("lblOpakZwrotne");
  forms::CheckBox& ckbOpakZwrotne = Add<forms::CheckBox>("ckbOpakZwrotne");
  forms::CommandButton& btnDodaj = Add<forms::CommandButton>("btnDodaj");
  forms::CommandButton& btnZamknij = Add<forms::CommandButton>("btnZamknij");

  // 1 after an accepted add, 2 after an accepted edit, 0 after closing; kept until the next
  // accept or close.
  int DialogResult = 0;

  // The modes the add and edit buttons open the dialog in; an accepted OK reports the mode.
  void Dodaj() { mode_ = dialog::LineMode::kAdd; }
  void Edytuj() { mode_ = dialog::LineMode::kEdit; }
  bool AddMode() const { return mode_ == dialog::LineMode::kAdd; }
  bool EditMode() const { return mode_ == dialog::LineMode::kEdit; }

  // The unit code of a position of the unit list; -1 gives the list's typed text, a position
  // outside the list the empty text.
  std::string symbolJednostkiMiary(int index) const;
  // The position of a unit code in the unit list, without regard to case; -1 when not listed.
  int indexJednostkiMiary(std::string_view symbol) const;

  // The accept check, in order, stopping at the first failure with its box: the EAN, then the
  // quantity, the pack size and the price, each number box normalised first.
  bool Walidacja();

  // Fills the product table and the four key lists from the saved "PRODUCTCATALOG" answer.
  // Without a loaded answer the EAN and name lists are disabled and every list stays empty; an
  // answer without a catalogue leaves them empty; a catalogue without products gives each list
  // one empty entry. A catalogue of any size fills them.
  void LoadProducts(const xml::Document& catalog, bool loaded);

  // The products as loaded, and the sorted order of each key list.
  const std::vector<PickerProduct>& Products() const { return picker_.Products(); }
  const lists::SortedColumn& EanOrder() const { return picker_.EanOrder(); }
  const lists::SortedColumn& NameOrder() const { return picker_.NameOrder(); }
  const lists::SortedColumn& SupplierCodeOrder() const { return picker_.SupplierCodeOrder(); }
  const lists::SortedColumn& BuyerCodeOrder() const { return picker_.BuyerCodeOrder(); }
  // Which list started the synchronisation running now (lists::ComboSyncMode); 0 when none.
  std::int16_t ComboSyncMode() const { return picker_.ComboSyncMode(); }
  // The EAN list's position of a line's product (ProductPicker::EanPositionOf).
  int EanPositionOf(const std::string& ean, const std::string& name) const {
    return picker_.EanPositionOf(ean, name);
  }

 private:
  void Form_Load();
  void ConnectHandlers();
  void btnDodaj_Click();
  void btnZamknij_Click();
  void FocusProductName();
  void Refuse(std::string_view key);
  void Trace(std::string_view message) const;

  // Puts the codes, pack size, unit, price and available quantity of the chosen product into
  // the fields.
  void setFieldsValues(const PickerProduct& p);

  container::Container& container_;
  const translation::Translations& translations_;
  debuglog::DebugLog* log_;
  // None until a button opens the dialog: an OK then leaves DialogResult as it was.
  std::optional<dialog::LineMode> mode_;
  ProductPicker picker_;
};

}  // namespace kvad::order
