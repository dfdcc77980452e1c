#pragma once
// The order control's surface. Its dialogs of its own are the line dialog DlgDodaj (the
// product picker, dlg_dodaj.h) and the delivery-location picker DlgLokalizacja
// (dlg_lokalizacja.h); the third, the file dialog, is the framework's.
//
// Widgets are declared in tab order; each has its place in twips so that a renderer shows the
// designed layout.

#include <string>
#include <string_view>

#include "order/common/user_control1.h"
#include "order/translation/translations.h"
#include "platform/forms/forms.h"

namespace kvad::order {

class OrderSurface : public forms::Form {
 public:
  explicit OrderSurface(forms::FormHost* host);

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

}  // namespace kvad::order
