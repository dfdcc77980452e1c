#pragma once
// The translated catalogue's surface: the header (number, date, the seller's and the buyer's
// ILN), the lines grid with its hidden cell box, the one-row summary, the seven buttons and the
// status line. No widget carries wording of its own: every caption is a translated text, set at
// start-up.

#include "order/common/user_control1.h"
#include "platform/forms/forms.h"

namespace kvad::products {

class ProductsSurface : public forms::Form {
 public:
  explicit ProductsSurface(forms::FormHost* host);

  // Header.
  forms::Label& LabDaneNaglowka = Add<forms::Label>("LabDaneNaglowka");
  forms::Frame& frmNaglowek = Add<forms::Frame>("frmNaglowek");
  forms::Label& lblNrProd = Add<forms::Label>("lblNrProd", &frmNaglowek);
  forms::TextBox& txtNrProd = Add<forms::TextBox>("txtNrProd", &frmNaglowek);
  forms::Label& lblDataProd = Add<forms::Label>("lblDataProd", &frmNaglowek);
  forms::DatePicker& txtDataProd = Add<forms::DatePicker>("txtDataProd", &frmNaglowek);
  forms::Label& lblILNNadawca = Add<forms::Label>("lblILNNadawca", &frmNaglowek);
  forms::Label& lblILNNadawcaWart = Add<forms::Label>("lblILNNadawcaWart", &frmNaglowek);
  forms::Label& lblILNOdbiorca = Add<forms::Label>("lblILNOdbiorca", &frmNaglowek);
  forms::Label& lblILNOdbiorcaWart = Add<forms::Label>("lblILNOdbiorcaWart", &frmNaglowek);

  // Lines.
  forms::Label& LabPozycje = Add<forms::Label>("LabPozycje");
  forms::Grid& grdPozycje = Add<forms::Grid>("grdPozycje");
  forms::TextBox& txtEdycja = Add<forms::TextBox>("txtEdycja");
  order::UserControl1 btnDodaj{Add<forms::CompositeButton>("btnDodaj")};
  order::UserControl1 btnEdytuj{Add<forms::CompositeButton>("btnEdytuj")};
  order::UserControl1 btnUsun{Add<forms::CompositeButton>("btnUsun")};

  // Summary.
  forms::Label& LabSumma = Add<forms::Label>("LabSumma");
  forms::Grid& grdSuma = Add<forms::Grid>("grdSuma");

  // Document buttons.
  order::UserControl1 btnNowy{Add<forms::CompositeButton>("btnNowy")};
  order::UserControl1 btnWczytaj{Add<forms::CompositeButton>("btnWczytaj")};
  order::UserControl1 btnZapisz{Add<forms::CompositeButton>("btnZapisz")};
  order::UserControl1 btnPrzeslij{Add<forms::CompositeButton>("btnPrzeslij")};

  // Status line.
  forms::Label& lblOnLineStatus = Add<forms::Label>("lblOnLineStatus");
  forms::Label& lblVersion = Add<forms::Label>("lblVersion");
};

}  // namespace kvad::products
