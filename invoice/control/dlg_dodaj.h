#pragma once
// The line dialog: one invoice line entered or changed. The control's row writer copies its
// fields into the lines grid (ZatwierdzPozycje); the buttons that add and edit lines fill it
// and show it. The dialog is made on first use and afterwards only hidden and shown again, so
// its fields and members keep their contents between uses.

#include <string>

#include "platform/forms/forms.h"

namespace kvad::invoice {

class DlgDodaj : public forms::Form {
 public:
  explicit DlgDodaj(forms::FormHost* host);

  // True once the product dictionary has been loaded into the dialog.
  bool dic_sorted = false;
  // 1 accepted in add mode, 2 accepted in modify mode, 0 closed without a result.
  int DialogResult = 0;
  // The line's correction flag, reset before each add or edit and with the invoice header.
  int correctflag = 0;

  // The unit code of a position of the unit list: -1 gives the list's own text, 0 to 8 the
  // codes PCE, KGM, MTR, KMT, PA, SET, PR, TNE, LTR, any other index the empty text.
  std::string symbolJednostkiMiary(int index) const;
  // The country code of a position of the country list: -1 gives country_text, 0 to 9 the
  // codes RU, BY, KZ, CN, LV, LT, PL, UA, FI, EE, any other index the empty text.
  static std::string symbolKraj(int index, const std::string& country_text);

  forms::Label& lblPozycjaTow = Add<forms::Label>("lblPozycjaTow");
  forms::Label& lblNazwaProd = Add<forms::Label>("lblNazwaProd");
  forms::ComboBox& cboxNazwaProd = Add<forms::ComboBox>("cboxNazwaProd");
  forms::TextBox& txtNazwaProd = Add<forms::TextBox>("txtNazwaProd");
  forms::Label& lblEANProd = Add<forms::Label>("lblEANProd");
  forms::ComboBox& cboxEANProd = Add<forms::ComboBox>("cboxEANProd");
  forms::TextBox& txtEANProd = Add<forms::TextBox>("txtEANProd");
  forms::Label& lblKodKup = Add<forms::Label>("lblKodKup");
  forms::TextBox& txtKodKup = Add<forms::TextBox>("txtKodKup");
  forms::Label& lblKodSprzed = Add<forms::Label>("lblKodSprzed");
  forms::TextBox& txtKodSprzed = Add<forms::TextBox>("txtKodSprzed");
  forms::Label& lblIloscWart = Add<forms::Label>("lblIloscWart");
  forms::TextBox& txtIloscWart = Add<forms::TextBox>("txtIloscWart");
  forms::Label& lblJednostkaMiary = Add<forms::Label>("lblJednostkaMiary");
  forms::ComboBox& cboxJednostkaMiary = Add<forms::ComboBox>("cboxJednostkaMiary");
  forms::Label& lblInvoiceUnitNetPrice = Add<forms::Label>("lblInvoiceUnitNetPrice");
  forms::TextBox& txtInvoiceUnitNetPrice = Add<forms::TextBox>("txtInvoiceUnitNetPrice");
  forms::Label& lblNetAmount = Add<forms::Label>("lblNetAmount");
  forms::TextBox& txtNetAmount = Add<forms::TextBox>("txtNetAmount");
  forms::Label& lblStawkaVAT = Add<forms::Label>("lblStawkaVAT");
  forms::ComboBox& cboxStawkaVAT = Add<forms::ComboBox>("cboxStawkaVAT");
  forms::TextBox& txtTaxAmount = Add<forms::TextBox>("txtTaxAmount");
  forms::Label& lblGrossAmount = Add<forms::Label>("lblGrossAmount");
  forms::TextBox& txtGrossAmount = Add<forms::TextBox>("txtGrossAmount");
  forms::Label& lblCountry = Add<forms::Label>("lblCountry");
  forms::ComboBox& comboCountry = Add<forms::ComboBox>("comboCountry");
  forms::ImageButton& btnISOcodes = Add<forms::ImageButton>("btnISOcodes");
  forms::Label& lblCDN = Add<forms::Label>("lblCDN");
  forms::TextBox& txtCDN1 = Add<forms::TextBox>("txtCDN1");
  forms::DatePicker& dpCDN2 = Add<forms::DatePicker>("dpCDN2");
  forms::TextBox& txtCDN3 = Add<forms::TextBox>("txtCDN3");
  forms::TextBox& txtCDN4 = Add<forms::TextBox>("txtCDN4");
  forms::ImageButton& ImageDodaj = Add<forms::ImageButton>("ImageDodaj");
  forms::ImageButton& ImageModyfikuj = Add<forms::ImageButton>("ImageModyfikuj");
  forms::ImageButton& ImageZamknij = Add<forms::ImageButton>("ImageZamknij");
  // Never shown: it carries the returnable-packaging mark and the mode button.
  forms::Frame& frmHidden = Add<forms::Frame>("frmHidden");
  forms::CheckBox& ckbOpakZwrotne = Add<forms::CheckBox>("ckbOpakZwrotne", &frmHidden);
  forms::CommandButton& btnDodaj = Add<forms::CommandButton>("btnDodaj", &frmHidden);
};

}  // namespace kvad::invoice
