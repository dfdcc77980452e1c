/*
 * Lays out the line dialog in code, puts the translated captions and the unit list on it at load,
 * and hands the catalogue from LoadProducts to picker_, which calls setFieldsValues with each
 * product the user picks. Dodaj or Edytuj sets mode_ before the dialog is shown. btnDodaj_Click
 * runs Walidacja and turns mode_ into DialogResult; btnZamknij_Click and closing by the frame set
 * it to 0. Both buttons only hide the form, so the caller reads DialogResult and the fields
 * afterwards, and the same instance serves the next opening.
 */
#include "order/dialogs/dlg_dodaj.h"

#include <optional>
#include <stdexcept>

#include "framework/dialog/box_tidy.h"
#include "framework/lists/code_tables.h"
#include "framework/numbers/decimal.h"
#include "framework/numbers/numbers.h"
#include "order/common/form_layout.h"
#include "platform/forms/error_box.h"
#include "platform/text/text.h"

namespace kvad::order {

using layout::Place;
using layout::UseDesignCharset;

namespace {

// A number box left by the user shows its number with its decimals; the price keeps more than
// two when it has them.
constexpr dialog::BoxTidy kPriceTidy = dialog::KeptNumberTidy(2);
// The quantity and pack size boxes share this tidy, with three decimals; it runs when the user
// leaves either box and again in Walidacja.
constexpr dialog::BoxTidy kQuantityTidy = dialog::NumberTidy(3);

}  // namespace

// picker_ is declared after every widget member, so the eight key lists and text boxes handed to
// it are already built. Its fill callback ignores the position and passes the product to
// setFieldsValues.
DlgDodaj::DlgDodaj(container::Container& container, const translation::Translations& translations,
                   debuglog::DebugLog* log)
    : Form("DlgDodaj", &container),
      container_(container),
      translations_(translations),
      log_(log),
      picker_(
          container,
          {cboxEANProd, txtEANProd, cboxNazwaProd, txtNazwaProd, cboxKodAPP, txtKodKup,
           cboxKodSprzed, txtKodSprzed},
          {.fill = [this](int, const PickerProduct& p) { setFieldsValues(p); },
           .error_title = [](std::string_view handler) { return "KVAD: " + std::string(handler); }},
          log) {
  SetSize(8940, 5100);
  Place(lblPozycjaTow, 120, 120, 8640, 255);
  lblPozycjaTow.SetFontBold(true);
  auto row = [](int i) { return 480 + i * 390; };
  constexpr int kLabel = 120, kLabelWidth = 2400, kList = 2640, kText = 5760, kWidth = 3000;
  struct Line {
    forms::Label* label;
    forms::Widget* list;
    forms::Widget* text;
  };
  // Each entry names its label, its widget in the list column and its widget in the text column; a
  // null leaves that column empty.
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
      const bool check = lines[i].list == &ckbOpakZwrotne;
      Place(*lines[i].list, kList, row(i), check ? 300 : kWidth);
    }
    if (lines[i].text != nullptr) {
      // Quantities, prices and pack sizes stand in the list column, the chosen keys beside it.
      const bool number_only = lines[i].list == nullptr;
      // For example, txtIloscWart has no list and is placed at 2640 with width 1600, while
      // txtEANProd is placed at 5760 with width 3000.
      Place(*lines[i].text, number_only ? kList : kText, row(i), number_only ? 1600 : kWidth);
    }
  }
  for (forms::TextBox* number : {&txtIloscWart, &txtIloscWOpak, &txtCenaNetto, &txtDostIlosc}) {
    number->SetAlignment(forms::TextAlign::kRight);
  }
  // The available quantity is only shown here; setFieldsValues fills it from the chosen product.
  txtDostIlosc.SetLocked(true);
  forms::HoldFreeText({&cboxNazwaProd, &txtNazwaProd});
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
  // Only the three editable number boxes are tidied on leaving; the locked available quantity is
  // not.
  dialog::TidyOnLeave(txtCenaNetto, kPriceTidy);
  dialog::TidyOnLeave(txtIloscWart, kQuantityTidy);
  dialog::TidyOnLeave(txtIloscWOpak, kQuantityTidy);
  // Typed characters reach the lists as Unicode already; there is no code page to translate.
  // The four key lists are connected by the picker.
}

// Only labels and command buttons take a caption here, and an entry of any other kind is passed
// over without an error. lblPozycjaTow and btnDodaj are not in this table.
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
    if (auto* label = dynamic_cast<forms::Label*>(widget)) {
      label->SetCaption(translations_.Text(key));
    } else if (auto* button = dynamic_cast<forms::CommandButton*>(widget)) {
      button->SetCaption(translations_.Text(key));
    }
  }
  // Clearing first keeps a second load from adding a second set of units. The list positions then
  // match kUnitCodes, which indexJednostkiMiary and symbolJednostkiMiary rely on.
  cboxJednostkaMiary.Clear();
  for (std::string_view code : kUnitCodes) cboxJednostkaMiary.AddItem(translations_.Text(code));
}

std::string DlgDodaj::symbolJednostkiMiary(int index) const {
  return lists::SymbolAt(kUnitCodes, index, cboxJednostkaMiary.Text());
}

int DlgDodaj::indexJednostkiMiary(std::string_view symbol) const {
  return lists::IndexOfSymbol(kUnitCodes, symbol);
}

// ---------------------------------------------------------------------------------------------
// The product dictionary

void DlgDodaj::Trace(std::string_view message) const {
  if (log_ != nullptr) log_->WriteLogLine(message, debuglog::kLevelTrace);
}

// The WaitCursor object is destroyed at the end of the inner block, before the last trace line.
// Without a loaded answer, the EAN and name lists are disabled and the picker is given nothing.
void DlgDodaj::LoadProducts(const xml::Document& catalog, bool loaded) {
  picker_.ResetSyncMode();
  Trace("Form_Load start");
  {
    container::WaitCursor wait(container_);
    Trace("Form_Load utworzono obiekty MSXML2 ");
    if (!loaded) {
      cboxNazwaProd.SetEnabled(false);
      cboxEANProd.SetEnabled(false);
    } else {
      Trace("Form_Load start przetwarzania slownika produktow");
      // An answer without a catalogue leaves the picker unfilled. Otherwise the key lists are
      // sorted by the rules of the design language.
      if (std::optional<std::vector<PickerProduct>> read = ReadProductCatalogue(catalog))
        picker_.Fill(std::move(*read), translations_.Language(layout::kDesignLanguage));
      Trace("Form_Load przetworzono slownik produktow");
    }
  }
  Trace("Form_Load zmiana kursora na poczatkowy");
}

void DlgDodaj::setFieldsValues(const PickerProduct& p) {
  forms::RunWithErrorBox(
      &container_, [&] { return std::string(translations_.ErrorTitle("setFieldsValues")); },
      [&] {
        txtKodSprzed.SetText(p.supplier_code);
        txtKodKup.SetText(p.buyer_code);
        txtIloscWOpak.SetText(p.pack_size);
        // A listed code selects its list position; for example, "KGM" gives 1. A code the list
        // lacks is set as typed text, which symbolJednostkiMiary(-1) reads back from the combo.
        const int unit = indexJednostkiMiary(p.unit_code);
        if (unit < 0) {
          cboxJednostkaMiary.SetText(p.unit_code);
        } else {
          cboxJednostkaMiary.SetListIndex(unit);
        }
        txtCenaNetto.SetText(p.net_price);
        txtDostIlosc.SetText(p.available);
      });
}

// ---------------------------------------------------------------------------------------------
// Accepting and closing

void DlgDodaj::Refuse(std::string_view key) {
  // Every refusal uses the critical icon and the title "KVAD"; moving the focus is left to the
  // caller.
  container_.Message(translations_.Text(key), "KVAD", forms::MsgIcon::kCritical);
}

bool DlgDodaj::Walidacja() {
  // The EAN is checked first. The focus goes to the EAN list only when that list is enabled, and
  // LoadProducts disables it when no catalogue was loaded.
  if (!IsOrderableEan(txtEANProd.Text())) {
    Refuse("MsgBox31");
    if (cboxEANProd.Enabled() && cboxEANProd.CanTakeFocus()) cboxEANProd.SetFocus();
    return false;
  }
  // Each number box is tidied before its check, so the value tested is the one the box then shows
  // and the caller later reads.
  dialog::TidyBox(txtIloscWart, kQuantityTidy);
  // Nobody orders less than nothing.
  if (!numbers::IsNonNegativeNumber(txtIloscWart.Text())) {
    Refuse("MsgBox32");
    if (txtIloscWart.CanTakeFocus()) txtIloscWart.SetFocus();
    return false;
  }
  dialog::TidyBox(txtIloscWOpak, kQuantityTidy);
  const std::string pack = text::Trim(txtIloscWOpak.Text());
  // An empty pack size passes. Text that does not parse gets MsgBox34, and a negative size or one
  // equal to a default numbers::Decimal gets MsgBox33; neither refusal moves the focus.
  if (!pack.empty()) {
    const std::optional<numbers::Decimal> size = numbers::ToLocaleDecimal(pack);
    if (!size) {
      Refuse("MsgBox34");
      return false;
    }
    if (size->IsNegative() || *size == numbers::Decimal()) {
      Refuse("MsgBox33");
      return false;
    }
  }
  dialog::TidyBox(txtCenaNetto, kPriceTidy);
  // Nobody is paid for taking goods: a price below nothing is refused as one that is no number.
  const std::string& price = txtCenaNetto.Text();
  // An empty price passes, so a line can be accepted without one.
  if (!price.empty() && !numbers::IsNonNegativeNumber(price)) {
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
  // With mode_ unset, DialogResult keeps its last value; with it set, AcceptedResult gives the add
  // or edit result.
  if (mode_) DialogResult = dialog::AcceptedResult(*mode_);
  FocusProductName();
  Hide();
}

void DlgDodaj::btnZamknij_Click() {
  // A 0 tells the caller to add or change nothing, whatever an earlier accept left.
  DialogResult = 0;
  if (cboxNazwaProd.Enabled() && cboxNazwaProd.CanTakeFocus()) cboxNazwaProd.SetFocus();
  Hide();
}

}  // namespace kvad::order
