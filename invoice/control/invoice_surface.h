#pragma once
// The invoice control's own surface: the header fields, the four parties, the lines grid with
// its line and VAT buttons, the per-rate and total grids, the command buttons, the mode label
// and the version label. Widgets are declared in tab order; their positions are in twips.

#include "platform/forms/forms.h"

namespace kvad::invoice {

class InvoiceSurface : public forms::Form {
 public:
  explicit InvoiceSurface(forms::FormHost* host);

  // The colour of the surface, its labels and a read-only order number.
  static constexpr forms::Color kSurfaceColor = forms::Rgb(37, 145, 170);

  // --- Header ---
  forms::Label& lblNrFakt = Add<forms::Label>("lblNrFakt");
  forms::TextBox& txtNrFakt = Add<forms::TextBox>("txtNrFakt");
  forms::Label& lblDataFakt = Add<forms::Label>("lblDataFakt");
  forms::DatePicker& txtDataFakt = Add<forms::DatePicker>("txtDataFakt");
  forms::Label& lblWaluta = Add<forms::Label>("lblWaluta");
  forms::ComboBox& cboxWaluta = Add<forms::ComboBox>("cboxWaluta");
  forms::Label& lblDocumentFunctionCode = Add<forms::Label>("lblDocumentFunctionCode");
  forms::ComboBox& cboxDocumentFunctionCode = Add<forms::ComboBox>("cboxDocumentFunctionCode");
  forms::Label& lblOnLineStatus = Add<forms::Label>("lblOnLineStatus");
  forms::Label& lblVersion = Add<forms::Label>("lblVersion");

  forms::Label& lblBuyerOrderNumber = Add<forms::Label>("lblBuyerOrderNumber");
  forms::TextBox& txtBuyerOrderNumber = Add<forms::TextBox>("txtBuyerOrderNumber");
  forms::Label& lblBuyerOrderDate = Add<forms::Label>("lblBuyerOrderDate");
  // The order date: typed in the picker, or shown read-only in the text box once an order has
  // been taken into the invoice. Both sit in the same place; one is visible at a time.
  forms::DatePicker& dtpBuyerOrderDate = Add<forms::DatePicker>("dtpBuyerOrderDate");
  forms::TextBox& txtBuyerOrderDate = Add<forms::TextBox>("txtBuyerOrderDate");
  forms::Label& lblReceivingAdviceNumber = Add<forms::Label>("lblReceivingAdviceNumber");
  forms::TextBox& txtReceivingAdviceNumber = Add<forms::TextBox>("txtReceivingAdviceNumber");

  forms::Label& lblDefNrDost = Add<forms::Label>("lblDefNrDost");
  forms::TextBox& txtDefNrDost = Add<forms::TextBox>("txtDefNrDost");
  forms::Label& lblDefDataDost = Add<forms::Label>("lblDefDataDost");
  forms::DatePicker& txtDefDataDost = Add<forms::DatePicker>("txtDefDataDost");
  forms::Label& lblNrPaymentOrder = Add<forms::Label>("lblNrPaymentOrder");
  forms::TextBox& txtNrPaymentOrder = Add<forms::TextBox>("txtNrPaymentOrder");
  forms::Label& lblDataPaymentOrder = Add<forms::Label>("lblDataPaymentOrder");
  forms::DatePicker& txtDataPaymentOrder = Add<forms::DatePicker>("txtDataPaymentOrder");
  forms::Label& lblNrWayBill = Add<forms::Label>("lblNrWayBill");
  forms::TextBox& txtNrWayBill = Add<forms::TextBox>("txtNrWayBill");
  forms::Label& lblDataWayBill = Add<forms::Label>("lblDataWayBill");
  forms::DatePicker& txtDataWayBill = Add<forms::DatePicker>("txtDataWayBill");
  // Kept for the documents but never shown: the date of the taken order and the invoicee's GLN.
  forms::DatePicker& txtDataZamow = Add<forms::DatePicker>("txtDataZamow");
  forms::TextBox& txtILNInvoicee = Add<forms::TextBox>("txtILNInvoicee");

  // --- Parties ---
  forms::Frame& fraBuyer = Add<forms::Frame>("fraBuyer");
  forms::Label& lblNameBuyer = Add<forms::Label>("lblNameBuyer", &fraBuyer);
  forms::TextBox& txtNameBuyer = Add<forms::TextBox>("txtNameBuyer", &fraBuyer);
  forms::ImageButton& btnKupujacyDetale = Add<forms::ImageButton>("btnKupujacyDetale", &fraBuyer);
  forms::Label& lblILNBuyer = Add<forms::Label>("lblILNBuyer", &fraBuyer);
  forms::TextBox& txtILNBuyer = Add<forms::TextBox>("txtILNBuyer", &fraBuyer);

  forms::Frame& fraSeller = Add<forms::Frame>("fraSeller");
  forms::Label& lblNameSeller = Add<forms::Label>("lblNameSeller", &fraSeller);
  forms::TextBox& txtNameSeller = Add<forms::TextBox>("txtNameSeller", &fraSeller);
  forms::ImageButton& btnSprzedajacyDetale =
      Add<forms::ImageButton>("btnSprzedajacyDetale", &fraSeller);
  forms::Label& lblILNSeller = Add<forms::Label>("lblILNSeller", &fraSeller);
  forms::TextBox& txtILNSeller = Add<forms::TextBox>("txtILNSeller", &fraSeller);

  forms::Frame& fraDelivery = Add<forms::Frame>("fraDelivery");
  forms::Label& lblDeliveryPoint = Add<forms::Label>("lblDeliveryPoint", &fraDelivery);
  forms::TextBox& txtDeliveryPoint = Add<forms::TextBox>("txtDeliveryPoint", &fraDelivery);
  forms::ImageButton& btnDeliveryPointDetale =
      Add<forms::ImageButton>("btnDeliveryPointDetale", &fraDelivery);
  forms::Label& lblConsignorName = Add<forms::Label>("lblConsignorName", &fraDelivery);
  forms::TextBox& txtConsignorName = Add<forms::TextBox>("txtConsignorName", &fraDelivery);
  forms::ImageButton& btnConsignorNameDetale =
      Add<forms::ImageButton>("btnConsignorNameDetale", &fraDelivery);

  // --- Lines ---
  forms::Label& lblPozycje = Add<forms::Label>("lblPozycje");
  forms::Grid& grdPozycje = Add<forms::Grid>("grdPozycje");
  forms::TextBox& txtEdycja = Add<forms::TextBox>("txtEdycja");
  forms::CommandButton& btnDodaj = Add<forms::CommandButton>("btnDodaj");
  forms::CommandButton& btnEdytuj = Add<forms::CommandButton>("btnEdytuj");
  forms::CommandButton& btnUsun = Add<forms::CommandButton>("btnUsun");
  forms::CommandButton& btnPrzelicz = Add<forms::CommandButton>("btnPrzelicz");
  forms::Label& lblStawkaVAT = Add<forms::Label>("lblStawkaVAT");
  forms::ComboBox& cboxStawkaVAT = Add<forms::ComboBox>("cboxStawkaVAT");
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
  forms::CommandButton& btnLoadOrder = Add<forms::CommandButton>("btnLoadOrder");
  forms::CommandButton& btnWczytaj = Add<forms::CommandButton>("btnWczytaj");
  forms::CommandButton& btnZapisz = Add<forms::CommandButton>("btnZapisz");
  forms::ImageButton& btnPrzeslij = Add<forms::ImageButton>("btnPrzeslij");
};

}  // namespace kvad::invoice
