#pragma once
// The order control's surface and its two dialogs of its own: the line dialog DlgDodaj (the
// product picker) and the delivery-location picker DlgLokalizacja. The third dialog, the file
// dialog, is the framework's.
//
// Widgets are declared in tab order; each has its place in twips so that a renderer shows the
// designed layout.

#include <string>
#include <string_view>

#include "order/common/user_control1.h"
#include "order/translation/translations.h"
#include "platform/forms/forms.h"

namespace kvad::order {

class OrderForm : public forms::Form {
 public:
  explicit OrderForm(forms::FormHost* host);

  // Header.
  forms::Frame& labDaneNaglowka = Add<forms::Frame>("labDaneNaglowka");
  forms::Label& lblNrZam = Add<forms::Label>("lblNrZam", &labDaneNaglowka);
  forms::TextBox& txtNrZam = Add<forms::TextBox>("txtNrZam", &labDaneNaglowka);
  forms::Label& lblDataZam = Add<forms::Label>("lblDataZam", &labDaneNaglowka);
  forms::DatePicker& txtDataZam = Add<forms::DatePicker>("txtDataZam", &labDaneNaglowka);
  forms::Label& lblDataDost = Add<forms::Label>("lblDataDost", &labDaneNaglowka);
  forms::DatePicker& txtDataDost = Add<forms::DatePicker>("txtDataDost", &labDaneNaglowka);
  forms::Label& lblCzasDost = Add<forms::Label>("lblCzasDost", &labDaneNaglowka);
  forms::DatePicker& txtCzasDost = Add<forms::DatePicker>("txtCzasDost", &labDaneNaglowka);
  forms::Label& lblILNPunktuWys = Add<forms::Label>("lblILNPunktuWys", &labDaneNaglowka);
  forms::TextBox& txtILNPunktuWys = Add<forms::TextBox>("txtILNPunktuWys", &labDaneNaglowka);
  forms::Label& lblILNPunktuWysWart = Add<forms::Label>("lblILNPunktuWysWart", &labDaneNaglowka);
  forms::Label& lblILNKup = Add<forms::Label>("lblILNKup", &labDaneNaglowka);
  forms::Label& lblILNKupWart = Add<forms::Label>("lblILNKupWart", &labDaneNaglowka);
  forms::Label& Label4 = Add<forms::Label>("Label4", &labDaneNaglowka);
  forms::Label& lblNazwaKupWart = Add<forms::Label>("lblNazwaKupWart", &labDaneNaglowka);
  forms::Label& lblILNSprzed = Add<forms::Label>("lblILNSprzed", &labDaneNaglowka);
  forms::Label& lblILNSprzedWart = Add<forms::Label>("lblILNSprzedWart", &labDaneNaglowka);
  forms::Label& lblILNMiejscaDost = Add<forms::Label>("lblILNMiejscaDost", &labDaneNaglowka);
  forms::ComboBox& cboxDPILN = Add<forms::ComboBox>("cboxDPILN", &labDaneNaglowka);
  forms::Label& lblILNMiejscaDostWart =
      Add<forms::Label>("lblILNMiejscaDostWart", &labDaneNaglowka);
  forms::Label& Label5 = Add<forms::Label>("Label5", &labDaneNaglowka);
  forms::ComboBox& cboxDPName = Add<forms::ComboBox>("cboxDPName", &labDaneNaglowka);
  forms::Label& Label1 = Add<forms::Label>("Label1", &labDaneNaglowka);
  forms::ComboBox& cboxDPAddress = Add<forms::ComboBox>("cboxDPAddress", &labDaneNaglowka);

  // Lines.
  forms::Frame& labPozycje = Add<forms::Frame>("labPozycje");
  forms::Grid& grdPozycje = Add<forms::Grid>("grdPozycje", &labPozycje);
  forms::TextBox& txtEdycja = Add<forms::TextBox>("txtEdycja", &labPozycje);

  // Remarks and totals.
  forms::Frame& labUwagi = Add<forms::Frame>("labUwagi");
  forms::TextBox& txtUwagi = Add<forms::TextBox>("txtUwagi", &labUwagi);
  forms::Frame& labSumma = Add<forms::Frame>("labSumma");
  forms::Grid& grdSuma = Add<forms::Grid>("grdSuma", &labSumma);
  forms::TextBox& txtEdycjaSuma = Add<forms::TextBox>("txtEdycjaSuma", &labSumma);

  // Buttons: the document group on the left, the line group on the right.
  UserControl1 btnNoweZam{Add<forms::CompositeButton>("btnNoweZam")};
  UserControl1 btnWczytaj{Add<forms::CompositeButton>("btnWczytaj")};
  UserControl1 btnZapisz{Add<forms::CompositeButton>("btnZapisz")};
  UserControl1 btnPrzeslij{Add<forms::CompositeButton>("btnPrzeslij")};
  UserControl1 btnDodaj{Add<forms::CompositeButton>("btnDodaj")};
  UserControl1 btnUsun{Add<forms::CompositeButton>("btnUsun")};
  UserControl1 btnEdytuj{Add<forms::CompositeButton>("btnEdytuj")};

  // Status line.
  forms::Label& lblOnLineStatus = Add<forms::Label>("lblOnLineStatus");
  forms::Label& lblVersion = Add<forms::Label>("lblVersion");
};

// The line dialog: the product picker the add and edit buttons open.
class DlgDodaj : public forms::Form {
 public:
  DlgDodaj(forms::FormHost* host, const translation::Translations& translations);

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

  void Dodaj() {
    add_mode_ = true;
    edit_mode_ = false;
  }
  void Edytuj() {
    edit_mode_ = true;
    add_mode_ = false;
  }
  bool AddMode() const { return add_mode_; }
  bool EditMode() const { return edit_mode_; }

  // The unit code of a position of the unit list; -1 gives the list's typed text, a position
  // outside the list the empty text.
  std::string symbolJednostkiMiary(int index) const;
  // The position of a unit code in the unit list, without regard to case; -1 when not listed.
  int indexJednostkiMiary(std::string_view symbol) const;

 private:
  void Form_Load();

  const translation::Translations& translations_;
  bool add_mode_ = false;
  bool edit_mode_ = false;
};

// The delivery-location picker; the control fills it at start-up and never shows it.
class DlgLokalizacja : public forms::Form {
 public:
  DlgLokalizacja(forms::FormHost* host, const translation::Translations& translations);

  forms::Label& lblNazwaMiejscaDost = Add<forms::Label>("lblNazwaMiejscaDost");
  forms::ComboBox& cboxILNLokalizacje = Add<forms::ComboBox>("cboxILNLokalizacje");
  forms::Label& lblILNMiejscaDost = Add<forms::Label>("lblILNMiejscaDost");
  forms::TextBox& txtILNLokalizacje = Add<forms::TextBox>("txtILNLokalizacje");
  forms::CommandButton& btnOK = Add<forms::CommandButton>("btnOK");
  forms::CommandButton& btnCancel = Add<forms::CommandButton>("btnCancel");

 private:
  void Form_Load();

  const translation::Translations& translations_;
};

// The unit codes of the line dialog's unit list, in list order; each is also the key of its
// translated name.
inline constexpr std::string_view kUnitCodes[] = {"PCE", "KGM", "MTR", "KMT", "PA",
                                                  "SET", "PR",  "TNE", "LTR"};

}  // namespace kvad::order
