#pragma once
// The load report's own surface: the header (sending station and its code, the pipe producer,
// the generation date, the sender's and the consignee's GLNs), the lines grid with its line
// buttons, the summary, the document buttons, the mode and the version. Widgets are declared in
// tab order; their positions are in twips.

#include "platform/forms/forms.h"

namespace kvad::loadreport {

class LoadReportSurface : public forms::Form {
 public:
  explicit LoadReportSurface(forms::FormHost* host);

  static constexpr forms::Color kSurfaceColor = forms::Rgb(37, 145, 170);

  // --- Header ---
  forms::Frame& frmDaneNaglowka = Add<forms::Frame>("frmDaneNaglowka");
  forms::Label& lblStationSendCode = Add<forms::Label>("lblStationSendCode", &frmDaneNaglowka);
  forms::ComboBox& cboxStationSendCode =
      Add<forms::ComboBox>("cboxStationSendCode", &frmDaneNaglowka);
  forms::Label& lblStationSend = Add<forms::Label>("lblStationSend", &frmDaneNaglowka);
  forms::ComboBox& cboxStationSend = Add<forms::ComboBox>("cboxStationSend", &frmDaneNaglowka);
  forms::Label& lblPipeProducer = Add<forms::Label>("lblPipeProducer", &frmDaneNaglowka);
  forms::ComboBox& cboxPipeProducer = Add<forms::ComboBox>("cboxPipeProducer", &frmDaneNaglowka);
  forms::Label& lblGeneratedDate = Add<forms::Label>("lblGeneratedDate", &frmDaneNaglowka);
  forms::Label& txtGeneratedDate = Add<forms::Label>("txtGeneratedDate", &frmDaneNaglowka);
  forms::Label& lblILNNadawca = Add<forms::Label>("lblILNNadawca", &frmDaneNaglowka);
  forms::Label& lblILNNadawcaWart = Add<forms::Label>("lblILNNadawcaWart", &frmDaneNaglowka);
  forms::Label& lblILNOdbiorca = Add<forms::Label>("lblILNOdbiorca", &frmDaneNaglowka);
  forms::Label& lblILNOdbiorcaWart = Add<forms::Label>("lblILNOdbiorcaWart", &frmDaneNaglowka);

  // --- Lines ---
  forms::Frame& frmPozycje = Add<forms::Frame>("frmPozycje");
  forms::Grid& grdPozycje = Add<forms::Grid>("grdPozycje", &frmPozycje);
  forms::TextBox& txtEdycja = Add<forms::TextBox>("txtEdycja", &frmPozycje);
  forms::CommandButton& btnDodaj = Add<forms::CommandButton>("btnDodaj");
  forms::CommandButton& btnEdytuj = Add<forms::CommandButton>("btnEdytuj");
  forms::CommandButton& btnUsun = Add<forms::CommandButton>("btnUsun");

  // --- Summary and commands ---
  forms::Frame& frmPodsumowanie = Add<forms::Frame>("frmPodsumowanie");
  forms::Grid& grdSuma = Add<forms::Grid>("grdSuma", &frmPodsumowanie);
  forms::ImageButton& btnNowy = Add<forms::ImageButton>("btnNowy");
  forms::ImageButton& btnWczytaj = Add<forms::ImageButton>("btnWczytaj");
  forms::ImageButton& btnZapisz = Add<forms::ImageButton>("btnZapisz");
  forms::ImageButton& btnPrzeslij = Add<forms::ImageButton>("btnPrzeslij");
  forms::Label& lblOnLineStatus = Add<forms::Label>("lblOnLineStatus");
  forms::Label& lblVersion = Add<forms::Label>("lblVersion");
};

}  // namespace kvad::loadreport
