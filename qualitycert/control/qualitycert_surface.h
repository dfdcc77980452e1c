/*
 * Declares every widget of the surface as a member created in place by Add, each kept as a
 * reference that the control and its helpers use directly. Member initializers run in declaration
 * order, so each frame is declared before the widgets that name it as their parent. That order is
 * also the tab order, so moving a member changes both. Here only names and parents are fixed;
 * sizes, captions, colors and positions are all set in the constructor in qualitycert_surface.cc.
 */
#pragma once
// The certificate's own surface: the header (the certificate's number, the railway bill, the
// producers and parties, the wagon, the product and its sizes, the coating's standard and
// materials, the certificate's date, the sender's and the consignee's GLNs), the lines grid with
// its line buttons, the summary, the document buttons, the mode and the version. Widgets are
// declared in tab order; their positions are in twips.

#include "platform/forms/forms.h"

namespace kvad::qualitycert {

class QualityCertSurface : public forms::Form {
 public:
  // Places every widget declared below. The members already exist when its body runs, since
  // in-class initializers run before the constructor body.
  explicit QualityCertSurface(forms::FormHost* host);

  // The back color of the form and its frames, and the first color given to the caption placer.
  static constexpr forms::Color kSurfaceColor = forms::Rgb(37, 145, 170);

  // --- Header ---
  forms::Frame& frmDaneNaglowka = Add<forms::Frame>("frmDaneNaglowka");
  forms::Label& lblQualityPipeCoatingSertificateNo =
      Add<forms::Label>("lblQualityPipeCoatingSertificateNo", &frmDaneNaglowka);
  // A code field. The writer keeps only the typed code, without the blanks around it, and the
  // header check calls the field missing when that code is empty.
  forms::TextBox& txtQualityPipeCoatingSertificateNo =
      Add<forms::TextBox>("txtQualityPipeCoatingSertificateNo", &frmDaneNaglowka);
  forms::Label& lblRwBillNo = Add<forms::Label>("lblRwBillNo", &frmDaneNaglowka);
  forms::TextBox& txtRwBillNo = Add<forms::TextBox>("txtRwBillNo", &frmDaneNaglowka);
  forms::Label& lblRWBillDate = Add<forms::Label>("lblRWBillDate", &frmDaneNaglowka);
  // A date picker, not a text box, so the header check skips it; the writer turns its value into
  // an XML date, or nothing.
  forms::DatePicker& txtRWBillDate = Add<forms::DatePicker>("txtRWBillDate", &frmDaneNaglowka);
  forms::Label& lblPipeCoatingProduser =
      Add<forms::Label>("lblPipeCoatingProduser", &frmDaneNaglowka);
  forms::TextBox& txtPipeCoatingProduser =
      Add<forms::TextBox>("txtPipeCoatingProduser", &frmDaneNaglowka);
  forms::Label& lblConsigner = Add<forms::Label>("lblConsigner", &frmDaneNaglowka);
  forms::TextBox& txtConsigner = Add<forms::TextBox>("txtConsigner", &frmDaneNaglowka);
  forms::Label& lblClient = Add<forms::Label>("lblClient", &frmDaneNaglowka);
  forms::TextBox& txtClient = Add<forms::TextBox>("txtClient", &frmDaneNaglowka);
  forms::Label& lblPipeProducer = Add<forms::Label>("lblPipeProducer", &frmDaneNaglowka);
  forms::TextBox& txtPipeProducer = Add<forms::TextBox>("txtPipeProducer", &frmDaneNaglowka);
  forms::Label& lblVendor = Add<forms::Label>("lblVendor", &frmDaneNaglowka);
  forms::TextBox& txtVendor = Add<forms::TextBox>("txtVendor", &frmDaneNaglowka);
  forms::Label& lblWagon = Add<forms::Label>("lblWagon", &frmDaneNaglowka);
  // It takes at most 8 characters and is checked twice before a save: first as a code that must
  // not be blank, then for its check digit.
  forms::TextBox& txtWagon = Add<forms::TextBox>("txtWagon", &frmDaneNaglowka);
  forms::Label& lblProductDenomination =
      Add<forms::Label>("lblProductDenomination", &frmDaneNaglowka);
  forms::TextBox& txtProductDenomination =
      Add<forms::TextBox>("txtProductDenomination", &frmDaneNaglowka);
  forms::Label& lblDiameter = Add<forms::Label>("lblDiameter", &frmDaneNaglowka);
  // Diameter and thickness are right-aligned, shown with two decimals when read back, and must
  // pass a locale number check within kSizeDecimals before a save.
  forms::TextBox& txtDiameter = Add<forms::TextBox>("txtDiameter", &frmDaneNaglowka);
  forms::Label& lblThickness = Add<forms::Label>("lblThickness", &frmDaneNaglowka);
  forms::TextBox& txtThickness = Add<forms::TextBox>("txtThickness", &frmDaneNaglowka);
  forms::Label& lblCoatingStandard = Add<forms::Label>("lblCoatingStandard", &frmDaneNaglowka);
  forms::TextBox& txtCoatingStandard = Add<forms::TextBox>("txtCoatingStandard", &frmDaneNaglowka);
  forms::Label& lblBasicLayerMaterial =
      Add<forms::Label>("lblBasicLayerMaterial", &frmDaneNaglowka);
  forms::TextBox& txtBasicLayerMaterial =
      Add<forms::TextBox>("txtBasicLayerMaterial", &frmDaneNaglowka);
  forms::Label& lblBasicAdhesiveMaterial =
      Add<forms::Label>("lblBasicAdhesiveMaterial", &frmDaneNaglowka);
  forms::TextBox& txtBasicAdhesiveMaterial =
      Add<forms::TextBox>("txtBasicAdhesiveMaterial", &frmDaneNaglowka);
  forms::Label& lblBasicPrimerMaterial =
      Add<forms::Label>("lblBasicPrimerMaterial", &frmDaneNaglowka);
  forms::TextBox& txtBasicPrimerMaterial =
      Add<forms::TextBox>("txtBasicPrimerMaterial", &frmDaneNaglowka);
  forms::Label& lblQualityPipeCoatingSertificatesDate =
      Add<forms::Label>("lblQualityPipeCoatingSertificatesDate", &frmDaneNaglowka);
  forms::DatePicker& txtQualityPipeCoatingSertificatesDate =
      Add<forms::DatePicker>("txtQualityPipeCoatingSertificatesDate", &frmDaneNaglowka);
  forms::Label& lblILNNadawca = Add<forms::Label>("lblILNNadawca", &frmDaneNaglowka);
  // A label rather than a text box, so it cannot be typed into; its caption becomes the root's
  // SenderGLN attribute.
  forms::Label& lblILNNadawcaWart = Add<forms::Label>("lblILNNadawcaWart", &frmDaneNaglowka);
  forms::Label& lblILNOdbiorca = Add<forms::Label>("lblILNOdbiorca", &frmDaneNaglowka);
  // Its caption becomes the root's ConsignerGLN attribute.
  forms::Label& lblILNOdbiorcaWart = Add<forms::Label>("lblILNOdbiorcaWart", &frmDaneNaglowka);

  // --- Lines ---
  forms::Frame& frmPozycje = Add<forms::Frame>("frmPozycje");
  // One pipe per row; the writer reads rows 1 through LineCount, one column per kLineColumns
  // entry.
  forms::Grid& grdPozycje = Add<forms::Grid>("grdPozycje", &frmPozycje);
  // It starts hidden at the origin, one box high.
  forms::TextBox& txtEdycja = Add<forms::TextBox>("txtEdycja", &frmPozycje);
  // The three line buttons have no frame as parent; they are placed on the form itself, beside the
  // grid.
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
  // It starts with an empty caption, placed right of the document buttons.
  forms::Label& lblOnLineStatus = Add<forms::Label>("lblOnLineStatus");
  // It starts with an empty caption, right-aligned under the document buttons.
  forms::Label& lblVersion = Add<forms::Label>("lblVersion");
};

}  // namespace kvad::qualitycert
