/*
 * Runs the dialog for adding or editing one order line. The constructor lays out its widgets and
 * wires their events; Form_Load puts translated captions and the unit list on it, and LoadProducts
 * reads the product catalogue into four lists, each sorted on its own key. The four change
 * handlers keep those lists on one product through combo_sync_mode_, which each handler's
 * ComboSyncScope marks for its round, and the EAN handler ends a round by filling the line's
 * fields. btnDodaj checks the boxes with Walidacja, sets DialogResult and hides the dialog for its
 * owner to read.
 */
#include "order/control/dlg_dodaj.h"

#include <optional>
#include <stdexcept>

#include "framework/numbers/numbers.h"
#include "invoice/dialogs/combo_sync.h"
#include "order/control/form_layout.h"
#include "platform/text/text.h"

namespace kvad::order {

using layout::Place;
using layout::UseDesignCharset;

DlgDodaj::DlgDodaj(container::Container& container, const translation::Translations& translations,
                   debuglog::DebugLog* log)
    : Form("DlgDodaj", &container), container_(container), translations_(translations), log_(log) {
  SetSize(8940, 5100);
  Place(lblPozycjaTow, 120, 120, 8640, 255);
  lblPozycjaTow.SetFontBold(true);
  // Rows step 390 down from 480: row 0 is at 480, row 9 (ckbOpakZwrotne) at 3990, and row 10, used
  // by the two buttons, at 4380.
  auto row = [](int i) { return 480 + i * 390; };
  constexpr int kLabel = 120, kLabelWidth = 2400, kList = 2640, kText = 5760, kWidth = 3000;
  struct Line {
    forms::Label* label;
    forms::Widget* list;
    forms::Widget* text;
  };
  // Each row pairs a label with a list-column widget and a text-column widget; nullptr marks a row
  // with nothing in that column, and the order here fixes each row's vertical place.
  const Line lines[] = {
      {&lblNazwaProd, &cboxNazwaProd, &txtNazwaProd},
      {&lblEANProd, &cboxEANProd, &txtEANProd},
      {&lblKodAPP, &cboxKodSprzed, &txtKodSprzed},
      {&lblKodKup, &cboxKodAPP, &txtKodKup},
      {&lblIlosc, nullptr, &txtIloscWart},
      {&lblJendostkaMiary, &cboxJednostkaMiary, nullptr},
      {&lblIloscWOpak, nullptr, &txtIloscWOpak},
      {&lblCenaNetto, nullptr, &txtCenaNetto},
      {&lblDostIlosc, nullptr, &txtDostIlosc},
      {&lblOpakZwrotne, &ckbOpakZwrotne, nullptr},
  };
  for (int i = 0; i < static_cast<int>(std::size(lines)); ++i) {
    Place(*lines[i].label, kLabel, row(i), kLabelWidth);
    if (lines[i].list != nullptr) {
      // The check box sits in the list column but is 300 wide instead of the lists' 3000.
      const bool check = lines[i].list == &ckbOpakZwrotne;
      Place(*lines[i].list, kList, row(i), check ? 300 : kWidth);
    }
    if (lines[i].text != nullptr) {
      // Quantities, prices and pack sizes stand in the list column, the chosen keys beside it.
      const bool number_only = lines[i].list == nullptr;
      // For txtIloscWart (no list) this gives x 2640 and width 1600; for txtEANProd it gives x
      // 5760 and width 3000.
      Place(*lines[i].text, number_only ? kList : kText, row(i), number_only ? 1600 : kWidth);
    }
  }
  for (forms::TextBox* number : {&txtIloscWart, &txtIloscWOpak, &txtCenaNetto, &txtDostIlosc}) {
    number->SetAlignment(forms::TextAlign::kRight);
  }
  // Locked; setFieldsValues writes it from the chosen product's available value.
  txtDostIlosc.SetLocked(true);
  cboxJednostkaMiary.SetToolTipText(
      "W przypadku wprowadzania nie predefiniowanej jednostki miary proszę o podanie jej symbolu "
      "zamiast nazwy");
  Place(btnDodaj, 5760, row(10), 1440, 375);
  Place(btnZamknij, 7320, row(10), 1440, 375);
  btnDodaj.SetDefault(true);
  btnZamknij.SetCancel(true);

  UseDesignCharset(*this);
  on_load.Connect([this] { Form_Load(); });
  // Closing by the window frame is closing without accepting; a result left from an earlier
  // accept must not add or change a line.
  on_query_unload.Connect([this](bool& /*cancel*/, int mode) {
    if (mode == forms::kUnloadByFrame) DialogResult = 0;
  });
  ConnectHandlers();
}

void DlgDodaj::ConnectHandlers() {
  btnDodaj.on_click.Connect([this] { btnDodaj_Click(); });
  btnZamknij.on_click.Connect([this] { btnZamknij_Click(); });
  // Leaving the price box rounds it to 2 decimals, the quantity and pack-size boxes to 3; the
  // cancel flag is left untouched.
  txtCenaNetto.on_validate.Connect([this](bool&) { NormalizeBox(txtCenaNetto, 2); });
  txtIloscWart.on_validate.Connect([this](bool&) { NormalizeBox(txtIloscWart, 3); });
  txtIloscWOpak.on_validate.Connect([this](bool&) { NormalizeBox(txtIloscWOpak, 3); });
  // Typed characters reach the lists as Unicode already; there is no code page to translate.
  cboxEANProd.on_change.Connect([this] { cboxEANProd_Change(); });
  cboxNazwaProd.on_change.Connect([this] { cboxNazwaProd_Change(); });
  cboxKodAPP.on_change.Connect([this] { cboxKodAPP_Change(); });
  cboxKodSprzed.on_change.Connect([this] { cboxKodSprzed_Change(); });
}

void DlgDodaj::Form_Load() {
  const std::pair<std::string_view, forms::Widget*> captions[] = {
      {"DlgDodaj.lblNazwaProd", &lblNazwaProd},
      {"DlgDodaj.lblEANProd", &lblEANProd},
      {"DlgDodaj.lblIlosc", &lblIlosc},
      {"DlgDodaj.lblJendostkaMiary", &lblJendostkaMiary},
      {"DlgDodaj.lblIloscWOpak", &lblIloscWOpak},
      {"DlgDodaj.lblKodAPP", &lblKodAPP},
      {"DlgDodaj.lblKodKup", &lblKodKup},
      {"DlgDodaj.lblCenaNetto", &lblCenaNetto},
      {"DlgDodaj.lblOpakZwrotne", &lblOpakZwrotne},
      {"DlgDodaj.btnZamknij", &btnZamknij},
      {"DlgDodaj.lblDostIlosc", &lblDostIlosc},
  };
  for (const auto& [key, widget] : captions) {
    // dynamic_cast picks the caption setter for the widget's type; a widget that is neither a
    // Label nor a CommandButton gets no caption.
    if (auto* label = dynamic_cast<forms::Label*>(widget)) {
      label->SetCaption(translations_.Text(key));
    } else if (auto* button = dynamic_cast<forms::CommandButton*>(widget)) {
      button->SetCaption(translations_.Text(key));
    }
  }
  // Cleared first so a second load does not append the units again; entries go in kUnitCodes
  // order, which keeps entry i of the list matching kUnitCodes[i] for symbolJednostkiMiary and
  // indexJednostkiMiary.
  cboxJednostkaMiary.Clear();
  for (std::string_view code : kUnitCodes) cboxJednostkaMiary.AddItem(translations_.Text(code));
}

// Maps a list index back to its unit code: -1 (no entry chosen) returns whatever text was typed
// into the combo, and an index outside kUnitCodes returns an empty string.
std::string DlgDodaj::symbolJednostkiMiary(int index) const {
  if (index == -1) return cboxJednostkaMiary.Text();
  if (index < 0 || index >= static_cast<int>(std::size(kUnitCodes))) return "";
  return std::string(kUnitCodes[index]);
}

int DlgDodaj::indexJednostkiMiary(std::string_view symbol) const {
  // The symbol is upper-cased before comparing, so it matches a code equal to its upper-case form;
  // -1 when none matches, which setFieldsValues takes as a unit to put in as text.
  const std::string wanted = text::UCase(symbol);
  for (int i = 0; i < static_cast<int>(std::size(kUnitCodes)); ++i) {
    if (wanted == kUnitCodes[i]) return i;
  }
  return -1;
}

// ---------------------------------------------------------------------------------------------
// The product dictionary

void DlgDodaj::Trace(std::string_view message) const {
  if (log_ != nullptr) log_->WriteLogLine(message, debuglog::kLevelTrace);
}

void DlgDodaj::LoadProducts(const xml::Document& catalog, bool loaded) {
  // The sync mode is reset before new lists go in, so the next handler starts its round from no
  // mode.
  combo_sync_mode_ = invoice::kSyncNone;
  Trace("Form_Load start");
  {
    // The wait cursor lasts until this block closes, which is before the last trace line.
    container::WaitCursor wait(container_);
    Trace("Form_Load utworzono obiekty MSXML2 ");
    // Without a loaded catalogue the name and EAN lists are disabled and every list keeps its old
    // contents.
    if (!loaded) {
      cboxNazwaProd.SetEnabled(false);
      cboxEANProd.SetEnabled(false);
    } else {
      Trace("Form_Load start przetwarzania slownika produktow");
      // A catalogue that ReadProductCatalogue cannot read leaves products_ and the lists as they
      // were.
      if (std::optional<std::vector<PickerProduct>> read = ReadProductCatalogue(catalog)) {
        // More than INT16_MAX products throws before products_ is replaced, so the earlier
        // products stay with their lists; the exception leaves LoadProducts.
        if (read->size() > static_cast<size_t>(INT16_MAX)) throw std::overflow_error("Overflow");
        products_ = std::move(*read);
        // A catalogue without products still gives each list its one (empty) entry.
        if (products_.empty()) products_.push_back(PickerProduct{});
        struct List {
          forms::ComboBox& combo;
          invoice::SortedColumn& column;
          std::string PickerProduct::*key;
        };
        const List lists[] = {{cboxNazwaProd, name_order_, &PickerProduct::name},
                              {cboxEANProd, ean_order_, &PickerProduct::ean},
                              {cboxKodSprzed, supplier_order_, &PickerProduct::supplier_code},
                              {cboxKodAPP, buyer_order_, &PickerProduct::buyer_code}};
        for (const List& list : lists) {
          // Keys are pushed in product order, so before sorting key k belongs to products_[k];
          // after Sort, EntryAt maps a sorted position back to that product index.
          list.column.keys.clear();
          for (const PickerProduct& product : products_)
            list.column.keys.push_back(product.*list.key);
          list.column.Sort();
        }
        for (const List& list : lists) {
          // Combos are filled from the sorted keys, so a combo's ListIndex is a sorted position.
          // With products_ = [A: EAN "2", name "a"], [B: EAN "1", name "b"], position 0 of the EAN
          // list is B while position 0 of the name list is A.
          list.combo.Clear();
          for (int k = 0; k < list.column.Count(); ++k) list.combo.AddItem(list.column.KeyAt(k));
        }
      }
      Trace("Form_Load przetworzono slownik produktow");
    }
  }
  Trace("Form_Load zmiana kursora na poczatkowy");
}

// Runs a handler body between start and end trace lines; a std::exception skips the end line and
// shows a critical box titled "KVAD: " plus the handler's name, so it does not leave the change
// event.
void DlgDodaj::ListChange(const char* handler, const std::function<void()>& body) {
  try {
    Trace(std::string(handler) + " start");
    body();
    Trace(std::string(handler) + " koniec");
  } catch (const std::exception& e) {
    container_.Message(e.what(), std::string("KVAD: ") + handler, forms::MsgIcon::kCritical);
  }
}

// An empty key names no product, so the list is left with no entry chosen; any other key is chosen
// by its text.
void DlgDodaj::SetKey(forms::ComboBox& list, const std::string& key) {
  if (key.empty()) {
    list.SetListIndex(-1);
  } else {
    list.SetValue(key);
  }
}

void DlgDodaj::SetKeyAndFollow(forms::ComboBox& list, const std::string& key,
                               void (DlgDodaj::*follow)()) {
  const std::string before = list.Text();
  SetKey(list, key);
  // A list already showing the key raises no change, yet the fields may hold another product's
  // values by now: the step that fills them runs all the same.
  if (list.Text() == before) (this->*follow)();
}

// Ends each round: copies the EAN into its box, moves the buyer-code, name and supplier-code lists
// to the chosen product, skipping the one whose mode the scope reports, then fills the fields from
// the EAN list's position.
void DlgDodaj::cboxEANProd_Change() {
  ListChange("cboxEANProd_Change", [this] {
    invoice::ComboSyncScope sync(combo_sync_mode_, invoice::kSyncEan);
    txtEANProd.SetText(cboxEANProd.Text());
    // The lists set in turn may move this one (a shared key): the product is read again
    // before each step.
    auto product = [this]() -> const PickerProduct* {
      // EntryAt turns the EAN list's sorted position into a product index; a negative result
      // (nothing chosen, or the list emptied) means no product, and the handler stops.
      const int entry = ean_order_.EntryAt(cboxEANProd.ListIndex());
      return entry < 0 ? nullptr : &products_[static_cast<size_t>(entry)];
    };
    if (product() == nullptr) return;
    if (sync.Mode() != invoice::kSyncBuyerCode) SetKey(cboxKodAPP, product()->buyer_code);
    if (product() == nullptr) return;
    if (sync.Mode() != invoice::kSyncName) SetKey(cboxNazwaProd, product()->name);
    if (product() == nullptr) return;
    if (sync.Mode() != invoice::kSyncSupplierCode) SetKey(cboxKodSprzed, product()->supplier_code);
    setFieldsValues(cboxEANProd.ListIndex());
  });
}

// A name moves the EAN list to that product's EAN. When the round did not come from the EAN list,
// SetKeyAndFollow makes the EAN handler run even if the EAN text is unchanged; when it did, the
// EAN list is only set, since its handler is the one running.
void DlgDodaj::cboxNazwaProd_Change() {
  ListChange("cboxNazwaProd_Change", [this] {
    invoice::ComboSyncScope sync(combo_sync_mode_, invoice::kSyncName);
    txtNazwaProd.SetText(cboxNazwaProd.Text());
    const int entry = name_order_.EntryAt(cboxNazwaProd.ListIndex());
    if (entry >= 0 && sync.Mode() != invoice::kSyncEan) {
      SetKeyAndFollow(cboxEANProd, products_[static_cast<size_t>(entry)].ean,
                      &DlgDodaj::cboxEANProd_Change);
    } else if (entry >= 0) {
      SetKey(cboxEANProd, products_[static_cast<size_t>(entry)].ean);
    }
  });
}

// A buyer code moves only the name list; the name handler then moves the EAN list, whose handler
// sets the remaining lists and fills the fields. Nothing moves when the round's mode is the name
// list's.
void DlgDodaj::cboxKodAPP_Change() {
  ListChange("cboxKodAPP_Change", [this] {
    invoice::ComboSyncScope sync(combo_sync_mode_, invoice::kSyncBuyerCode);
    txtKodKup.SetText(cboxKodAPP.Text());
    const int entry = buyer_order_.EntryAt(cboxKodAPP.ListIndex());
    if (entry >= 0 && sync.Mode() != invoice::kSyncName)
      SetKeyAndFollow(cboxNazwaProd, products_[static_cast<size_t>(entry)].name,
                      &DlgDodaj::cboxNazwaProd_Change);
  });
}

// The same chain as the buyer code: supplier code to name, name to EAN, EAN to the rest.
void DlgDodaj::cboxKodSprzed_Change() {
  ListChange("cboxKodSprzed_Change", [this] {
    invoice::ComboSyncScope sync(combo_sync_mode_, invoice::kSyncSupplierCode);
    txtKodSprzed.SetText(cboxKodSprzed.Text());
    const int entry = supplier_order_.EntryAt(cboxKodSprzed.ListIndex());
    if (entry >= 0 && sync.Mode() != invoice::kSyncName)
      SetKeyAndFollow(cboxNazwaProd, products_[static_cast<size_t>(entry)].name,
                      &DlgDodaj::cboxNazwaProd_Change);
  });
}

// Fills the line's boxes from the product at the EAN list's position; a position with no product
// leaves them as they are, and a std::exception is shown under the translated error title.
void DlgDodaj::setFieldsValues(int position) {
  try {
    const int entry = ean_order_.EntryAt(position);
    if (entry < 0) return;
    const PickerProduct& p = products_[static_cast<size_t>(entry)];
    txtKodSprzed.SetText(p.supplier_code);
    txtKodKup.SetText(p.buyer_code);
    txtIloscWOpak.SetText(p.pack_size);
    // A code found in kUnitCodes selects its entry; any other code, an empty one too, is put into
    // the combo as text, which symbolJednostkiMiary(-1) returns as it stands.
    const int unit = indexJednostkiMiary(p.unit_code);
    if (unit < 0) {
      cboxJednostkaMiary.SetText(p.unit_code);
    } else {
      cboxJednostkaMiary.SetListIndex(unit);
    }
    txtCenaNetto.SetText(p.net_price);
    txtDostIlosc.SetText(p.available);
  } catch (const std::exception& e) {
    container_.Message(e.what(), translations_.ErrorTitle("setFieldsValues"),
                       forms::MsgIcon::kCritical);
  }
}

// ---------------------------------------------------------------------------------------------
// Accepting and closing

void DlgDodaj::NormalizeBox(forms::TextBox& box, int decimals) {
  // Copied first, since the normalized result replaces the text of the same box.
  std::string text = box.Text();
  box.SetText(numbers::NormalizeNumber(text, decimals));
}

void DlgDodaj::Refuse(std::string_view key) {
  container_.Message(translations_.Text(key), "KVAD", forms::MsgIcon::kCritical);
}

// Checks EAN, quantity, pack size and price in that order; the first failure shows its message,
// moves focus for the EAN, quantity and price where the widget can take it, and returns false. The
// number boxes are normalized as they are checked, so an accepted dialog holds the normalized
// texts.
bool DlgDodaj::Walidacja() {
  const std::string& ean = txtEANProd.Text();
  // The EAN must be non-empty, shorter than 15 characters by text::Length and a number in the
  // locale: 13 digits pass, 15 digits are refused.
  if (ean.empty() || text::Length(ean) >= 15 || !numbers::IsLocaleNumber(ean)) {
    Refuse("MsgBox31");
    if (cboxEANProd.Enabled() && cboxEANProd.CanTakeFocus()) cboxEANProd.SetFocus();
    return false;
  }
  NormalizeBox(txtIloscWart, 3);
  if (!numbers::IsLocaleNumber(txtIloscWart.Text())) {
    Refuse("MsgBox32");
    if (txtIloscWart.CanTakeFocus()) txtIloscWart.SetFocus();
    return false;
  }
  NormalizeBox(txtIloscWOpak, 3);
  // Trimmed so a pack size of only spaces counts as empty and is allowed.
  const std::string pack = text::Trim(txtIloscWOpak.Text());
  if (!pack.empty()) {
    const std::optional<double> size = numbers::ToLocaleDouble(pack);
    if (!size) {
      Refuse("MsgBox34");
      return false;
    }
    // A pack size that parses but is zero or negative gets a different message from one that does
    // not parse.
    if (*size <= 0) {
      Refuse("MsgBox33");
      return false;
    }
  }
  NormalizeBox(txtCenaNetto, 2);
  const std::string& price = txtCenaNetto.Text();
  if (!price.empty() && !numbers::IsLocaleNumber(price)) {
    Refuse("MsgBox35");
    if (txtCenaNetto.CanTakeFocus()) txtCenaNetto.SetFocus();
    return false;
  }
  return true;
}

void DlgDodaj::FocusProductName() {
  forms::Widget& target = cboxNazwaProd.Enabled() ? static_cast<forms::Widget&>(cboxNazwaProd)
                                                  : static_cast<forms::Widget&>(txtNazwaProd);
  if (target.CanTakeFocus()) target.SetFocus();
}

void DlgDodaj::btnDodaj_Click() {
  if (!Walidacja()) return;
  // Add mode sets 1, edit mode 2; with neither set, DialogResult keeps whatever value it had.
  if (add_mode_) {
    DialogResult = 1;
  } else if (edit_mode_) {
    DialogResult = 2;
  }
  // Focus goes to the name list, or to its box when the list is disabled, before the dialog hides.
  FocusProductName();
  Hide();
}

void DlgDodaj::btnZamknij_Click() {
  DialogResult = 0;
  if (cboxNazwaProd.Enabled() && cboxNazwaProd.CanTakeFocus()) cboxNazwaProd.SetFocus();
  Hide();
}

}  // namespace kvad::order
