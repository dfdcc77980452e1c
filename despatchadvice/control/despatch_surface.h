/*
 * Each widget is a reference member set by Add<T>(name) in its own declaration. Non-static members
 * are initialised in declaration order, so the widgets are created in the order listed and already
 * exist when the constructor body places them. The control reads and writes them directly through
 * these names. The start-up sets captions and picker values. The writer turns texts, picker
 * values, label captions and grid cells into the document.
 */
#pragma once
// The despatch-advice control's own surface: the header fields and party labels, the package
// grid with its buttons, the lines grid with its in-place box and the bulk-fill row, the totals,
// the command buttons, the mode and version labels. Widgets are declared in tab order; their
// positions are in twips.

#include "platform/forms/forms.h"

namespace kvad::despatch {

// Has no behaviour beyond layout: the widgets are public, and the control's code decides what they
// hold.
class DespatchSurface : public forms::Form {
 public:
  explicit DespatchSurface(forms::FormHost* host);

  // --- Header ---
  forms::Label& lblNrAwiza = Add<forms::Label>("lblNrAwiza");
  // The writer trims this through TypedCode, and the header check refuses it when only blanks
  // remain.
  forms::TextBox& txtNrAwiza = Add<forms::TextBox>("txtNrAwiza");
  forms::Label& lblDataAwiza = Add<forms::Label>("lblDataAwiza");
  // This picker has no check box, yet the header check still refuses a null value here.
  forms::DatePicker& txtDataAwiza = Add<forms::DatePicker>("txtDataAwiza");
  forms::Label& lblDespatchAdviceTime = Add<forms::Label>("lblDespatchAdviceTime");
  // When unchecked (null), the writer leaves DespatchAdviceTime out of the document; the same
  // holds for EstimatedDeliveryTime below.
  forms::DatePicker& txtDespatchAdviceTime = Add<forms::DatePicker>("txtDespatchAdviceTime");
  forms::Label& lblEstimatedDeliveryDate = Add<forms::Label>("lblEstimatedDeliveryDate");
  forms::DatePicker& txtEstimatedDeliveryDate = Add<forms::DatePicker>("txtEstimatedDeliveryDate");
  forms::Label& lblEstimatedDeliveryTime = Add<forms::Label>("lblEstimatedDeliveryTime");
  forms::DatePicker& txtEstimatedDeliveryTime = Add<forms::DatePicker>("txtEstimatedDeliveryTime");
  forms::Label& lblNrZam = Add<forms::Label>("lblNrZam");
  forms::TextBox& txtNrZam = Add<forms::TextBox>("txtNrZam");
  forms::Label& lblDataZam = Add<forms::Label>("lblDataZam");
  // The start-up sets today's date and then clears it, so it starts empty. An empty order date
  // leaves BuyerOrderDate out.
  forms::DatePicker& dpDataZam = Add<forms::DatePicker>("dpDataZam");
  forms::Label& lblCodeByBuyer = Add<forms::Label>("lblCodeByBuyer");
  // Optional. When filled it must be a locale number, and it is written as Seller/CodeByBuyer.
  forms::TextBox& txtCodeByBuyer = Add<forms::TextBox>("txtCodeByBuyer");
  forms::Label& lblGoodsIdentity = Add<forms::Label>("lblGoodsIdentity");
  forms::TextBox& txtGoodsIdentity = Add<forms::TextBox>("txtGoodsIdentity");
  forms::ComboBox& cboxPackageDescription = Add<forms::ComboBox>("cboxPackageDescription");

  // --- Parties and the delivery point ---
  forms::Label& lblKup = Add<forms::Label>("lblKup");
  // The partner refresh fills this caption, and the writer copies it into Buyer/ILN. The seller's
  // ILN label below feeds Seller/ILN the same way.
  forms::Label& lblILNKupWart = Add<forms::Label>("lblILNKupWart");
  forms::Label& lblNameKupWart = Add<forms::Label>("lblNameKupWart");
  forms::Label& lblSprzed = Add<forms::Label>("lblSprzed");
  forms::Label& lblILNSprzedWart = Add<forms::Label>("lblILNSprzedWart");
  forms::Label& lblNameSprzedWart = Add<forms::Label>("lblNameSprzedWart");
  forms::Label& lblILNMiejscaDost = Add<forms::Label>("lblILNMiejscaDost");
  forms::Label& lblILNMiejscaDostValue = Add<forms::Label>("lblILNMiejscaDostValue");
  forms::Label& lblMiejsceDostawy = Add<forms::Label>("lblMiejsceDostawy");
  // Filled from the location catalogue by the delivery point's ILN. The name and address labels
  // are set empty when no location matches.
  forms::Label& lblNazwaMiejscaDostawy = Add<forms::Label>("lblNazwaMiejscaDostawy");
  forms::Label& lblAdresMiejsca = Add<forms::Label>("lblAdresMiejsca");
  forms::Label& lblAdresMiejscaDostawy = Add<forms::Label>("lblAdresMiejscaDostawy");
  forms::Label& lblCurrency = Add<forms::Label>("lblCurrency");
  forms::Label& lblCurrencyWart = Add<forms::Label>("lblCurrencyWart");

  // --- Packages ---
  forms::Label& lblOpakowania = Add<forms::Label>("lblOpakowania");
  // Rows 1 to IloscPozycjiOpak each become one Packing-Sequence.
  forms::Grid& grdOpakowania = Add<forms::Grid>("grdOpakowania");
  forms::CommandButton& btnDodajOpak = Add<forms::CommandButton>("btnDodajOpak");
  forms::CommandButton& btnEdytujOpak = Add<forms::CommandButton>("btnEdytujOpak");
  forms::CommandButton& btnUsunOpak = Add<forms::CommandButton>("btnUsunOpak");

  // --- Lines ---
  forms::Label& lblPozycje = Add<forms::Label>("lblPozycje");
  // Rows 1 to LineCount each become one Line.
  forms::Grid& grdPozycje = Add<forms::Grid>("grdPozycje");
  forms::TextBox& txtEdycja = Add<forms::TextBox>("txtEdycja");
  forms::CommandButton& btnDodaj = Add<forms::CommandButton>("btnDodaj");
  forms::CommandButton& btnEdytuj = Add<forms::CommandButton>("btnEdytuj");
  forms::CommandButton& btnUsun = Add<forms::CommandButton>("btnUsun");
  forms::Label& lblKraj = Add<forms::Label>("lblKraj");
  forms::ComboBox& comboCountry = Add<forms::ComboBox>("comboCountry");
  forms::ImageButton& Image2 = Add<forms::ImageButton>("Image2");
  forms::CommandButton& btnNadpisz2 = Add<forms::CommandButton>("btnNadpisz2");
  forms::CommandButton& btnUzupelnij2 = Add<forms::CommandButton>("btnUzupelnij2");
  forms::Label& lblStawkaVAT = Add<forms::Label>("lblStawkaVAT");
  // The start-up fills this with the rates "", "0", "10" and "18", then hides it.
  forms::ComboBox& comboStawkaVAT = Add<forms::ComboBox>("comboStawkaVAT");
  forms::CommandButton& btnUzupelnij = Add<forms::CommandButton>("btnUzupelnij");
  forms::CommandButton& btnNadpisz = Add<forms::CommandButton>("btnNadpisz");
  forms::Label& lblNiepelnaWagaKom = Add<forms::Label>("lblNiepelnaWagaKom");

  // --- Totals ---
  forms::Grid& grdSuma = Add<forms::Grid>("grdSuma");
  forms::TextBox& txtEdycjaSuma = Add<forms::TextBox>("txtEdycjaSuma");

  // --- Commands and status ---
  forms::CommandButton& btnWczytaj = Add<forms::CommandButton>("btnWczytaj");
  forms::CommandButton& btnZapisz = Add<forms::CommandButton>("btnZapisz");
  // An image button rather than a command button, so it is placed with Move, not through the
  // placer.
  forms::ImageButton& btnPrzeslij = Add<forms::ImageButton>("btnPrzeslij");
  forms::Label& lblOnLineStatus = Add<forms::Label>("lblOnLineStatus");
  forms::Label& lblVersion = Add<forms::Label>("lblVersion");
};

}  // namespace kvad::despatch
