/*
 * Each widget is a reference member that Add creates while the members are initialised, so
 * declaration order is creation order. A frame must come before its children, because its address
 * is passed as their parent. A widget with no parent sits directly on the form. The constructor
 * body never creates widgets; it only positions and captions the ones declared here. Code
 * elsewhere reaches the widgets through these named members.
 */
#pragma once
// The catalogue control's surface: the header frame with the catalogue's fields and its four
// parties, the lines frame with the lines grid and the line buttons, the summary frame with the
// count of lines, the document buttons, the mode label and the version label. Widgets are
// declared in tab order; positions are in twips.

#include "platform/forms/forms.h"

namespace kvad::catalogue {

class CatalogueSurface : public forms::Form {
 public:
  // Passes the host to Form with the name "KVADProdukty" and the surface kind. By the time the
  // body runs, every member below already exists.
  explicit CatalogueSurface(forms::FormHost* host);

  // Used for the form's background, for every frame and for the shared label placer, so the whole
  // surface shows one colour.
  static constexpr forms::Color kSurfaceColor = forms::Rgb(37, 145, 170);

  // --- Header ---
  forms::Frame& frmDaneNaglowka = Add<forms::Frame>("frmDaneNaglowka");
  // Caption that heads the header frame.
  forms::Label& Label4 = Add<forms::Label>("Label4", &frmDaneNaglowka);
  forms::Label& lblNrProd = Add<forms::Label>("lblNrProd", &frmDaneNaglowka);
  forms::TextBox& txtNrProd = Add<forms::TextBox>("txtNrProd", &frmDaneNaglowka);
  forms::Label& lblDataProd = Add<forms::Label>("lblDataProd", &frmDaneNaglowka);
  forms::DatePicker& txtDataProd = Add<forms::DatePicker>("txtDataProd", &frmDaneNaglowka);
  // Label1 and Label2 caption the two validity date pickers, and Label3 captions the document type
  // box.
  forms::Label& Label1 = Add<forms::Label>("Label1", &frmDaneNaglowka);
  forms::DatePicker& txtDataObowiazywaniaOd =
      Add<forms::DatePicker>("txtDataObowiazywaniaOd", &frmDaneNaglowka);
  forms::Label& lblPeriodStartTime = Add<forms::Label>("lblPeriodStartTime", &frmDaneNaglowka);
  forms::DatePicker& txtPeriodStartTime =
      Add<forms::DatePicker>("txtPeriodStartTime", &frmDaneNaglowka);
  forms::Label& Label2 = Add<forms::Label>("Label2", &frmDaneNaglowka);
  forms::DatePicker& txtDataObowiazywaniaDo =
      Add<forms::DatePicker>("txtDataObowiazywaniaDo", &frmDaneNaglowka);
  forms::Label& Label3 = Add<forms::Label>("Label3", &frmDaneNaglowka);
  forms::ComboBox& cboxTypDok = Add<forms::ComboBox>("cboxTypDok", &frmDaneNaglowka);
  forms::Label& lbCatalogueCurrency = Add<forms::Label>("lbCatalogueCurrency", &frmDaneNaglowka);
  forms::ComboBox& cboxCatalogueCurrency =
      Add<forms::ComboBox>("cboxCatalogueCurrency", &frmDaneNaglowka);
  forms::Label& lblLanguageCode = Add<forms::Label>("lblLanguageCode", &frmDaneNaglowka);
  forms::ComboBox& cboxLanguageCode = Add<forms::ComboBox>("cboxLanguageCode", &frmDaneNaglowka);
  forms::Label& lbComment = Add<forms::Label>("lbComment", &frmDaneNaglowka);
  forms::TextBox& txtComment = Add<forms::TextBox>("txtComment", &frmDaneNaglowka);

  // --- Parties: each label shows the party's name, or its GLN when it has none ---
  forms::Label& lblILNNadawca = Add<forms::Label>("lblILNNadawca", &frmDaneNaglowka);
  // The value half of each party row. The plain label before it holds only the caption, and the
  // image button after it opens the details.
  forms::Label& lblILNNadawcaWart = Add<forms::Label>("lblILNNadawcaWart", &frmDaneNaglowka);
  forms::ImageButton& btnSellerDetails =
      Add<forms::ImageButton>("btnSellerDetails", &frmDaneNaglowka);
  forms::Label& lblILNOdbiorca = Add<forms::Label>("lblILNOdbiorca", &frmDaneNaglowka);
  forms::Label& lblILNOdbiorcaWart = Add<forms::Label>("lblILNOdbiorcaWart", &frmDaneNaglowka);
  forms::ImageButton& btnBuyerDetails =
      Add<forms::ImageButton>("btnBuyerDetails", &frmDaneNaglowka);
  forms::Label& blbILNManufacturer = Add<forms::Label>("blbILNManufacturer", &frmDaneNaglowka);
  forms::Label& lblILNManufacturerWart =
      Add<forms::Label>("lblILNManufacturerWart", &frmDaneNaglowka);
  forms::ImageButton& btnManufactureDetails =
      Add<forms::ImageButton>("btnManufactureDetails", &frmDaneNaglowka);
  forms::Label& lblILNPayee = Add<forms::Label>("lblILNPayee", &frmDaneNaglowka);
  forms::Label& lblILNPayeeWart = Add<forms::Label>("lblILNPayeeWart", &frmDaneNaglowka);
  forms::ImageButton& btnPayeeDetails =
      Add<forms::ImageButton>("btnPayeeDetails", &frmDaneNaglowka);

  // These two have no parent and sit on the form itself. Declaring them here puts them between the
  // header and the lines in tab order, although they are drawn on the bottom row.
  forms::Label& lblOnLineStatus = Add<forms::Label>("lblOnLineStatus");
  forms::Label& lblVersion = Add<forms::Label>("lblVersion");

  // --- Lines ---
  forms::Frame& frmPozycje = Add<forms::Frame>("frmPozycje");
  forms::Label& LabPozycje = Add<forms::Label>("LabPozycje", &frmPozycje);
  forms::Grid& grdPozycje = Add<forms::Grid>("grdPozycje", &frmPozycje);
  // Declared in the lines frame next to the grid. It starts hidden.
  forms::TextBox& txtEdycja = Add<forms::TextBox>("txtEdycja", &frmPozycje);
  forms::CommandButton& btnDodaj = Add<forms::CommandButton>("btnDodaj", &frmPozycje);
  forms::CommandButton& btnEdytuj = Add<forms::CommandButton>("btnEdytuj", &frmPozycje);
  forms::CommandButton& btnUsun = Add<forms::CommandButton>("btnUsun", &frmPozycje);

  // --- Summary ---
  forms::Frame& frmPodsumowanie = Add<forms::Frame>("frmPodsumowanie");
  forms::Label& LabSumma = Add<forms::Label>("LabSumma", &frmPodsumowanie);
  // A single-row grid, 330 twips high, in the summary frame.
  forms::Grid& grdSuma = Add<forms::Grid>("grdSuma", &frmPodsumowanie);

  // --- Document buttons (pictures used as buttons) ---
  forms::ImageButton& btnNowy = Add<forms::ImageButton>("btnNowy");
  forms::ImageButton& btnWczytaj = Add<forms::ImageButton>("btnWczytaj");
  forms::ImageButton& btnZapisz = Add<forms::ImageButton>("btnZapisz");
  forms::ImageButton& btnPrzeslij = Add<forms::ImageButton>("btnPrzeslij");
};

}  // namespace kvad::catalogue
