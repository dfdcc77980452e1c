#pragma once
// The delivery note's surface: the header (note, order and tax-invoice numbers and dates, the
// delivery date), the parties' GLNs and tax numbers, the lines grid with its line and VAT
// buttons, the per-rate and total grids, the command buttons, the mode and version labels.
// Widgets are declared in tab order; positions are in twips.

#include "platform/forms/forms.h"

namespace kvad::deliverynote {

struct Edition;

class DeliveryNoteSurface : public forms::Form {
 public:
  // An edition without the VAT fill or the TORVANE delivery date keeps those widgets hidden.
  DeliveryNoteSurface(forms::FormHost* host, const Edition& edition);

  static constexpr forms::Color kSurfaceColor = forms::Rgb(37, 145, 170);

  // --- Header ---
  forms::Label& lblNrFakt = Add<forms::Label>("lblNrFakt");
  forms::TextBox& txtNrFakt = Add<forms::TextBox>("txtNrFakt");
  forms::Label& lblDataFakt = Add<forms::Label>("lblDataFakt");
  forms::DatePicker& txtDataFakt = Add<forms::DatePicker>("txtDataFakt");
  forms::Label& lblOnLineStatus = Add<forms::Label>("lblOnLineStatus");
  forms::Label& lblVersion = Add<forms::Label>("lblVersion");

  forms::Label& lblNrZamow = Add<forms::Label>("lblNrZamow");
  forms::TextBox& txtNrZamow = Add<forms::TextBox>("txtNrZamow");
  forms::Label& lblDataZamow = Add<forms::Label>("lblDataZamow");
  forms::DatePicker& txtDataZamow = Add<forms::DatePicker>("txtDataZamow");
  forms::Label& lblDeliveryDate = Add<forms::Label>("lblDeliveryDate");
  forms::DatePicker& txtDeliveryDate = Add<forms::DatePicker>("txtDeliveryDate");

  forms::Label& lblTaxInvoiceNumber = Add<forms::Label>("lblTaxInvoiceNumber");
  forms::TextBox& txtTaxInvoiceNumber = Add<forms::TextBox>("txtTaxInvoiceNumber");
  forms::Label& lblTaxInvoiceDate = Add<forms::Label>("lblTaxInvoiceDate");
  forms::DatePicker& txtTaxInvoiceDate = Add<forms::DatePicker>("txtTaxInvoiceDate");

  // --- Parties: captions and the values the note carries ---
  forms::Label& lblSprzedawca = Add<forms::Label>("lblSprzedawca");
  forms::Label& lblILNSprzed = Add<forms::Label>("lblILNSprzed");
  forms::Label& lblILNSprzedWart = Add<forms::Label>("lblILNSprzedWart");
  forms::Label& lblNIPSprzed = Add<forms::Label>("lblNIPSprzed");
  forms::Label& lblNIPSprzedWart = Add<forms::Label>("lblNIPSprzedWart");
  forms::Label& lblKupujacy = Add<forms::Label>("lblKupujacy");
  forms::Label& lblILNKup = Add<forms::Label>("lblILNKup");
  forms::Label& lblILNKupWart = Add<forms::Label>("lblILNKupWart");
  forms::Label& lblNIPKup = Add<forms::Label>("lblNIPKup");
  forms::Label& lblNIPKupWart = Add<forms::Label>("lblNIPKupWart");
  forms::Label& lblILNDeliveryPoint = Add<forms::Label>("lblILNDeliveryPoint");
  forms::Label& txtILNDeliveryPoint = Add<forms::Label>("txtILNDeliveryPoint");
  forms::Label& lblILNInvoicee = Add<forms::Label>("lblILNInvoicee");
  forms::Label& txtILNInvoicee = Add<forms::Label>("txtILNInvoicee");
  forms::Label& lblILNPayer = Add<forms::Label>("lblILNPayer");
  forms::Label& txtILNPayer = Add<forms::Label>("txtILNPayer");

  // --- Lines ---
  forms::Label& lblPozycje = Add<forms::Label>("lblPozycje");
  forms::Grid& grdPozycje = Add<forms::Grid>("grdPozycje");
  forms::TextBox& txtEdycja = Add<forms::TextBox>("txtEdycja");
  forms::CommandButton& btnDodaj = Add<forms::CommandButton>("btnDodaj");
  forms::CommandButton& btnEdytuj = Add<forms::CommandButton>("btnEdytuj");
  forms::CommandButton& btnUsun = Add<forms::CommandButton>("btnUsun");
  forms::CommandButton& btnPrzelicz = Add<forms::CommandButton>("btnPrzelicz");
  forms::Label& lblStawkaVAT = Add<forms::Label>("lblStawkaVAT");
  forms::ComboBox& comboStawkaVAT = Add<forms::ComboBox>("comboStawkaVAT");
  forms::CommandButton& btnNadpisz = Add<forms::CommandButton>("btnNadpisz");
  forms::CommandButton& btnUzupelnij = Add<forms::CommandButton>("btnUzupelnij");

  // --- Sums ---
  forms::Label& lblStawki = Add<forms::Label>("lblStawki");
  forms::Grid& grdStawki = Add<forms::Grid>("grdStawki");
  forms::TextBox& txtEdycjaStawki = Add<forms::TextBox>("txtEdycjaStawki");
  forms::Label& lblSuma = Add<forms::Label>("lblSuma");
  forms::Grid& grdSuma = Add<forms::Grid>("grdSuma");
  forms::TextBox& txtEdycjaSuma = Add<forms::TextBox>("txtEdycjaSuma");

  // --- Commands ---
  forms::CommandButton& btnNowy = Add<forms::CommandButton>("btnNowy");
  forms::CommandButton& btnWczytaj = Add<forms::CommandButton>("btnWczytaj");
  forms::CommandButton& btnZapisz = Add<forms::CommandButton>("btnZapisz");
  forms::ImageButton& btnPrzeslij = Add<forms::ImageButton>("btnPrzeslij");
};

}  // namespace kvad::deliverynote
