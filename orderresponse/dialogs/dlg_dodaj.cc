/*
 * Builds the line dialog entirely in code: eight label and field pairs stacked in rows, the
 * required-field marks, and the accept and cancel buttons. The unit combo is filled from the unit
 * table on load, so a combo position and a table position name the same unit, which
 * symbolJednostkiMiary and indexJednostkiMiary rely on. The number boxes are tidied when left and
 * again by Walidacja. Only a passing Walidacja sets bOK to 1; cancelling or closing by the frame
 * sets it to 0, and the dialog is then hidden.
 */
#include "orderresponse/dialogs/dlg_dodaj.h"

#include <iterator>
#include <optional>
#include <string>

#include "framework/dialog/box_tidy.h"
#include "framework/lists/code_tables.h"
#include "framework/numbers/numbers.h"
#include "orderresponse/dialogs/line_rules.h"
#include "platform/forms/error_box.h"
#include "platform/text/text.h"

namespace kvad::orderresponse {
namespace {

// Pairs of display name and unit code, listed in combo order.
constexpr lists::CodeEntry kUnits[] = {
    {"Sztuka", "PCE"},   {"Kilogram", "KGM"},       {"Metr", "MTR"},
    {"Kilometr", "KMT"}, {"Opakowanie", "PA"},      {"Komplet", "SET"},
    {"Para", "PR"},      {"Tona metryczna", "TNE"}, {"Litr", "LTR"},
};

// The confirmed quantity keeps the 3 decimals of its grid column, the discount its 2; the price
// shows 3 at least and keeps any it has beyond them.
constexpr dialog::BoxTidy kQuantityTidy = dialog::TrimmedNumberTidy(3);
constexpr dialog::BoxTidy kPriceTidy = dialog::TrimmedKeptNumberTidy(3);
constexpr dialog::BoxTidy kDiscountTidy = dialog::TrimmedNumberTidy(2);

// The height of every field box.
constexpr int kRowHeight = 315;

}  // namespace

DlgDodaj::DlgDodaj(container::Container& container)
    : Form("DlgDodaj", &container), container_(container) {
  SetCaption("Potwierdџ pozycjк towarow№");
  SetSize(6960, 4560);
  lblPozycjaTow.SetCaption("Pozycja towarowa nr ");
  lblPozycjaTow.Move(120, 120, 6600, 255);
  lblPozycjaTow.SetFontBold(true);
  // Row tops 390 apart: row(0) is 480, row(3) is 1650 and row(9) is 3990.
  auto row = [](int i) { return 480 + i * 390; };
  constexpr int kLabel = 120, kLabelWidth = 2520, kValue = 2760, kValueWidth = 3900;
  struct Line {
    forms::Label* label;
    const char* caption;
    forms::Widget* field;
    int width;
  };
  // The position in this array is the row index, which places the quantity at row 3 and the unit
  // at row 4, where the asterisks go.
  const Line lines[] = {
      {&lblEANProd, "EAN produktu:", &lblEANProdWart, kValueWidth},
      {&lblNazwaProd, "Nazwa produktu:", &lblNazwaProdWart, kValueWidth},
      {&lblIloscZam, "Zamawiana iloњж:", &lblIloscZamWart, 1600},
      {&lblIloscPotw, "Potwierdzana iloњж:", &txtIloscPotw, 1600},
      {&lblJendostkaMiary, "Jednostka miary:", &cboxJednostkaMiary, 2400},
      {&lblCenaNetto, "Cena netto:", &txtCenaNetto, 1600},
      {&Label1, "Rabat :", &txtRabat, 1600},
      {&lblDataDostawy, "Potwierdzona data dostawy:", &dtDataDostawy, 1600},
  };
  for (int i = 0; i < static_cast<int>(std::size(lines)); ++i) {
    lines[i].label->SetCaption(lines[i].caption);
    // Each label sits 30 below its field's top.
    lines[i].label->Move(kLabel, row(i) + 30, kLabelWidth, 255);
    lines[i].field->Move(kValue, row(i), lines[i].width, kRowHeight);
  }
  // The required fields.
  Label2.SetCaption("*");
  // Just past the quantity box: 2760 + 1680 = 4440, while the box ends at 2760 + 1600 = 4360.
  Label2.Move(kValue + 1680, row(3) + 30, 120, 255);
  Label3.SetCaption("*");
  // Just past the unit combo: 2760 + 2480 = 5240, while the combo ends at 5160.
  Label3.Move(kValue + 2480, row(4) + 30, 120, 255);
  Label6.SetCaption("Uwaga: pola oznaczone * s№ obowi№zkowe");
  Label6.Move(kLabel, row(8) + 30, 4200, 255);
  for (forms::TextBox* number : {&txtIloscPotw, &txtCenaNetto, &txtRabat}) {
    number->SetAlignment(forms::TextAlign::kRight);
  }
  dtDataDostawy.SetFormat(forms::DateFormat::kCustom);
  dtDataDostawy.SetCustomFormat("yyyy-MM-dd");
  // The check box lets the date be empty; Walidacja refuses an empty date.
  dtDataDostawy.SetCheckBox(true);
  btnDodaj.SetCaption("&Zatwierdџ");
  btnDodaj.Move(3840, row(9), 1380, 375);
  // The default button is pressed by Enter, and the cancel button below by Escape.
  btnDodaj.SetDefault(true);
  btnZamknij.SetCaption("&Anuluj");
  btnZamknij.Move(5340, row(9), 1380, 375);
  btnZamknij.SetCancel(true);

  on_load.Connect([this] {
    // A failure in Form_Load is shown in an error box; its title is built only when an error
    // occurs.
    forms::RunWithErrorBox(
        &container_, [] { return std::string("Bі№d w Form_Load() (Dodaj)"); },
        [this] { Form_Load(); });
  });
  // Closing by the window frame is closing without a change.
  on_query_unload.Connect([this](bool& /*cancel*/, int mode) {
    // cancel is left untouched, so the close still goes ahead.
    if (mode == forms::kUnloadByFrame) bOK = 0;
  });
  btnDodaj.on_click.Connect([this] { btnDodaj_Click(); });
  btnZamknij.on_click.Connect([this] { btnZamknij_Click(); });
  // Walidacja tidies these boxes again, because an accept need not leave the box first.
  dialog::TidyOnLeave(txtIloscPotw, kQuantityTidy);
  dialog::TidyOnLeave(txtCenaNetto, kPriceTidy);
  dialog::TidyOnLeave(txtRabat, kDiscountTidy);
}

void DlgDodaj::Form_Load() { lists::FillCombo(cboxJednostkaMiary, kUnits); }

std::string DlgDodaj::symbolJednostkiMiary(int index) const {
  // With index -1 this returns the combo's typed text.
  return lists::SymbolAt(kUnits, index, cboxJednostkaMiary.Text());
}

int DlgDodaj::indexJednostkiMiary(std::string_view symbol) const {
  return lists::IndexOfSymbol(kUnits, symbol);
}

void DlgDodaj::Refuse(const char* text, forms::Widget& field) {
  container_.Message(text, "KVAD", forms::MsgIcon::kCritical);
  // The focus moves only to a field that is enabled and can take it.
  if (field.Enabled() && field.CanTakeFocus()) field.SetFocus();
}

bool DlgDodaj::Walidacja() {
  // A locked quantity is the one the response type dictates: the dialog does not take it, so
  // there is nothing the user could mend here.
  if (!txtIloscPotw.Locked()) {
    // Tidied before it is checked, so the check sees the normalised text.
    dialog::TidyBox(txtIloscPotw, kQuantityTidy);
    // A quantity to deliver is never below 0.
    if (!numbers::IsNonNegativeNumber(txtIloscPotw.Text())) {
      Refuse("Brak lub bікdna wartoњж dla pola 'Potwierdzana iloњж'", txtIloscPotw);
      return false;
    }
    // Without a check set, only the not-below-0 rule applies. The check shows its own box, so this
    // step only moves the focus.
    if (ConfirmedQuantityFits && !ConfirmedQuantityFits(txtIloscPotw.Text())) {
      if (txtIloscPotw.CanTakeFocus()) txtIloscPotw.SetFocus();
      return false;
    }
  }
  if (text::IsBlankCode(cboxJednostkaMiary.Text())) {
    Refuse("Brak wartoњci dla pola 'Jednostka miary'.", cboxJednostkaMiary);
    return false;
  }
  dialog::TidyBox(txtCenaNetto, kPriceTidy);
  // A price is never below 0: a negative one is refused as one that is no number.
  if (!txtCenaNetto.Text().empty() && !numbers::IsNonNegativeNumber(txtCenaNetto.Text())) {
    Refuse("Bікdna wartoњж dla pola 'Cena Netto'", txtCenaNetto);
    return false;
  }
  dialog::TidyBox(txtRabat, kDiscountTidy);
  if (!IsLineDiscount(txtRabat.Text())) {
    Refuse("Bікdna wartoњж dla pola 'Rabat'", txtRabat);
    return false;
  }
  if (dtDataDostawy.IsNull()) {
    Refuse("Brak wartoњci dla pola 'Potwierdzona data dostawy'", dtDataDostawy);
    return false;
  }
  return true;
}

void DlgDodaj::btnDodaj_Click() {
  if (!Walidacja()) return;
  // Set to 1 only after every check has passed.
  bOK = 1;
  Hide();
}

void DlgDodaj::btnZamknij_Click() {
  bOK = 0;
  Hide();
}

}  // namespace kvad::orderresponse
