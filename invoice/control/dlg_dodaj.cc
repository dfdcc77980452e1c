/*
 * Lays out the line dialog and maps list positions to unit and country codes. The constructor
 * places the controls from top to bottom with a running y. For a single row, y grows by kRow. For
 * rows that stack a combo over a text box 345 units lower, y grows by 2*kRow-60. Computed amount
 * boxes are right-aligned, disabled and locked. The two lookups turn a combo index into an entry
 * of a fixed code table, with -1 standing for free text.
 */
#include "invoice/control/dlg_dodaj.h"

#include <array>
#include <string_view>

namespace kvad::invoice {
namespace {

// symbolJednostkiMiary and symbolKraj map position i to entry i, so the order of these tables
// fixes which code each list position yields.
constexpr std::array<std::string_view, 9> kUnitCodes = {"PCE", "KGM", "MTR", "KMT", "PA",
                                                        "SET", "PR",  "TNE", "LTR"};
constexpr std::array<std::string_view, 10> kCountryCodes = {"RU", "BY", "KZ", "CN", "LV",
                                                            "LT", "PL", "UA", "FI", "EE"};

constexpr int kRow = 390;  // distance between two rows of fields
constexpr int kBox = 315;
constexpr int kFieldLeft = 2580;

void Place(forms::Label& label, std::string caption, int top) {
  label.SetCaption(std::move(caption));
  // Each label sits 30 units below its field's top and uses a fixed left edge and width.
  label.Move(120, top + 30, 2400, 255);
}

void PlaceAmount(forms::TextBox& box, int left, int top, bool computed) {
  box.Move(left, top, 1500, kBox);
  box.SetAlignment(forms::TextAlign::kRight);
  if (computed) {
    // Computed amounts are both disabled and locked, so the user cannot type into them.
    box.SetEnabled(false);
    box.SetLocked(true);
  }
}

}  // namespace

DlgDodaj::DlgDodaj(forms::FormHost* host) : Form("DlgDodaj", host) {
  SetSize(7800, 6600);
  int y = 120;
  lblPozycjaTow.Move(120, y, 5000, 255);
  y += kRow;
  Place(lblNazwaProd, "Название продукта:", y);
  cboxNazwaProd.Move(kFieldLeft, y, 5000, kBox);
  txtNazwaProd.Move(kFieldLeft, y + 345, 5000, kBox);
  txtNazwaProd.SetMaxLength(35);
  // The name row holds the combo and a text box 345 below it, so it takes 2*390-60 = 720 units
  // instead of 390.
  y += 2 * kRow - 60;
  Place(lblEANProd, "EAN продукта:", y);
  cboxEANProd.Move(kFieldLeft, y, 2400, kBox);
  txtEANProd.Move(kFieldLeft, y + 345, 2400, kBox);
  txtEANProd.SetMaxLength(14);
  y += 2 * kRow - 60;
  Place(lblKodKup, "Внутренний код покупателя:", y);
  txtKodKup.Move(kFieldLeft, y, 2400, kBox);
  txtKodKup.SetMaxLength(18);
  y += kRow;
  Place(lblKodSprzed, "Внутренний код продавца:", y);
  txtKodSprzed.Move(kFieldLeft, y, 2400, kBox);
  txtKodSprzed.SetMaxLength(18);
  y += kRow;
  Place(lblIloscWart, "Количество по счету-фактуре:", y);
  // The quantity and the price stay editable (computed false); the net, tax and gross boxes below
  // are computed.
  PlaceAmount(txtIloscWart, kFieldLeft, y, false);
  txtIloscWart.SetMaxLength(10);
  lblJednostkaMiary.SetCaption("Единица измерения:");
  lblJednostkaMiary.Move(4200, y + 30, 1700, 255);
  cboxJednostkaMiary.Move(5940, y, 1680, kBox);
  y += kRow;
  Place(lblInvoiceUnitNetPrice, "Цена без НДС:", y);
  PlaceAmount(txtInvoiceUnitNetPrice, kFieldLeft, y, false);
  txtInvoiceUnitNetPrice.SetMaxLength(10);
  y += kRow;
  Place(lblNetAmount, "Сума без НДС:", y);
  PlaceAmount(txtNetAmount, kFieldLeft, y, true);
  y += kRow;
  Place(lblStawkaVAT, "Ставка НДС:", y);
  cboxStawkaVAT.Move(kFieldLeft, y, 1500, kBox);
  // The tax amount shares the rate row at x 4200, to the right of the rate combo.
  PlaceAmount(txtTaxAmount, 4200, y, true);
  y += kRow;
  Place(lblGrossAmount, "Сума с НДС:", y);
  PlaceAmount(txtGrossAmount, kFieldLeft, y, true);
  y += kRow;
  Place(lblCountry, "Код страны производителя:", y);
  comboCountry.Move(kFieldLeft, y, 2400, kBox);
  btnISOcodes.Move(5040, y, 330, kBox);
  btnISOcodes.SetToolTipText("ISO коды стран.");
  y += kRow;
  Place(lblCDN, "ГТД:", y);
  txtCDN1.Move(kFieldLeft, y, 1200, kBox);
  txtCDN1.SetMaxLength(8);
  dpCDN2.Move(3840, y, 1320, kBox);
  txtCDN3.Move(5220, y, 1080, kBox);
  txtCDN3.SetMaxLength(7);
  txtCDN4.Move(6360, y, 600, kBox);
  txtCDN4.SetMaxLength(3);
  // An extra 120 units separate the buttons from the last row of fields.
  y += kRow + 120;
  ImageDodaj.Move(kFieldLeft, y, 1200, 480);
  ImageDodaj.SetPicture("Добавить");
  // The add and modify images occupy the same spot; the modify image starts hidden, so only one of
  // the two shows at a time.
  ImageModyfikuj.Move(kFieldLeft, y, 1200, 480);
  ImageModyfikuj.SetPicture("Изменить");
  ImageModyfikuj.SetVisible(false);
  ImageZamknij.Move(4200, y, 1200, 480);
  ImageZamknij.SetPicture("Закрыть");
  frmHidden.SetCaption("Elementy ukryte");
  frmHidden.SetVisible(false);
  ckbOpakZwrotne.SetCaption("Возвратная тара");
  btnDodaj.SetCaption("&Dodaj");
}

std::string DlgDodaj::symbolJednostkiMiary(int index) const {
  // Worked example: index 1 gives "KGM", index 9 gives "", and -1 gives whatever the combo shows.
  if (index == -1) return cboxJednostkaMiary.Text();
  if (index >= 0 && index < static_cast<int>(kUnitCodes.size())) {
    return std::string(kUnitCodes[static_cast<std::size_t>(index)]);
  }
  return "";
}

std::string DlgDodaj::symbolKraj(int index, const std::string& country_text) {
  // As a static function it cannot read the combo, so the caller passes the text returned for -1.
  if (index == -1) return country_text;
  if (index >= 0 && index < static_cast<int>(kCountryCodes.size())) {
    return std::string(kCountryCodes[static_cast<std::size_t>(index)]);
  }
  return "";
}

}  // namespace kvad::invoice
