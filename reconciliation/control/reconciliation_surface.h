/*
 * Declares the surface as a form whose widgets are members, each created by `Add` with its name.
 * Because these are default member initialisers, they run in declaration order before the
 * constructor body. So every reference is bound before the constructor places anything. Other
 * classes reach the widgets by these member names.
 */
#pragma once
// The reconciliation-statement control's surface: the statement's header, the line-entry row,
// the lines grid with its in-place editors and delete button, the balance summary and the
// totals, the command pictures, the mode and version labels. Positions are in twips.

#include "order/common/user_control1.h"
#include "platform/forms/forms.h"

namespace kvad::reconciliation {

class ReconciliationSurface : public forms::Form {
 public:
  // The host is handed to the form base together with the form's own name and the surface kind.
  explicit ReconciliationSurface(forms::FormHost* host);

  // --- The statement's header ---
  forms::Label& lblTytul = Add<forms::Label>("lblTytul");
  forms::Label& lblCaocsuNumber = Add<forms::Label>("lblCaocsuNumber");
  forms::Label& lbl_txtCaocsuNumber = Add<forms::Label>("lbl_txtCaocsuNumber");
  forms::Label& lblCoacsuDate = Add<forms::Label>("lblCoacsuDate");
  // A date picker that can be null; the header check refuses sending or saving while it is, and
  // moves focus here.
  forms::DatePicker& dtCoacsuDate = Add<forms::DatePicker>("dtCoacsuDate");
  forms::Label& lblPeriod = Add<forms::Label>("lblPeriod");
  forms::Label& lbl_txtPeriodStartDate = Add<forms::Label>("lbl_txtPeriodStartDate");
  forms::Label& lbl_txtPeriodEndDate = Add<forms::Label>("lbl_txtPeriodEndDate");
  forms::Label& lblSeller = Add<forms::Label>("lblSeller");
  forms::Label& lbl_txtSellerILN = Add<forms::Label>("lbl_txtSellerILN");
  forms::Label& lblBuyer = Add<forms::Label>("lblBuyer");
  forms::Label& lbl_txtBuyerILN = Add<forms::Label>("lbl_txtBuyerILN");
  forms::Label& lblCurrency = Add<forms::Label>("lblCurrency");
  forms::Label& lbl_txtCurrency = Add<forms::Label>("lbl_txtCurrency");

  // --- The supplier's own line ---
  forms::Label& lblDocOperType = Add<forms::Label>("lblDocOperType");
  forms::ComboBox& cboxDocOperType = Add<forms::ComboBox>("cboxDocOperType");
  forms::Label& lblDocumentNumber = Add<forms::Label>("lblDocumentNumber");
  // Keep the field name and its `Add` name as they stand, since the two strings match.
  forms::TextBox& txtDocumentNUmber = Add<forms::TextBox>("txtDocumentNUmber");
  forms::Label& lblDocumentDate = Add<forms::Label>("lblDocumentDate");
  forms::DatePicker& dtDocumentDate = Add<forms::DatePicker>("dtDocumentDate");
  forms::Label& lblDebit = Add<forms::Label>("lblDebit");
  forms::TextBox& txtSuppTotalGrossAmountD = Add<forms::TextBox>("txtSuppTotalGrossAmountD");
  forms::Label& lblCredit = Add<forms::Label>("lblCredit");
  forms::TextBox& txtSuppTotalGrossAmountC = Add<forms::TextBox>("txtSuppTotalGrossAmountC");
  forms::ImageButton& btnDodaj = Add<forms::ImageButton>("btnDodaj");

  // --- Lines, their editors and the summaries ---
  forms::Label& lblPozycje = Add<forms::Label>("lblPozycje");
  forms::Grid& grdPozycje = Add<forms::Grid>("grdPozycje");
  // These four in-place editors are declared after the grid they sit over.
  forms::TextBox& txtEdycja = Add<forms::TextBox>("txtEdycja");
  forms::TextBox& txtEdycjaNum = Add<forms::TextBox>("txtEdycjaNum");
  forms::ComboBox& cboxDocOperTypeShow = Add<forms::ComboBox>("cboxDocOperTypeShow");
  forms::DatePicker& dtDocumentDateShow = Add<forms::DatePicker>("dtDocumentDateShow");
  // The delete button is not an `ImageButton`: a composite button is wrapped in
  // `order::UserControl1`, and the constructor positions it through `Face()`.
  order::UserControl1 btnUsun{Add<forms::CompositeButton>("btnUsun")};
  forms::Label& lblPodsumowanie = Add<forms::Label>("lblPodsumowanie");
  forms::Grid& grdPozycjePodsumowanie = Add<forms::Grid>("grdPozycjePodsumowanie");
  forms::Label& lblSuma = Add<forms::Label>("lblSuma");
  forms::Grid& grdSuma = Add<forms::Grid>("grdSuma");

  // --- Commands and status ---
  forms::ImageButton& btnWczytaj = Add<forms::ImageButton>("btnWczytaj");
  forms::ImageButton& btnZapisz = Add<forms::ImageButton>("btnZapisz");
  forms::ImageButton& btnPrzeslij = Add<forms::ImageButton>("btnPrzeslij");
  forms::Label& lblOnLineStatus = Add<forms::Label>("lblOnLineStatus");
  forms::Label& lblVersion = Add<forms::Label>("lblVersion");
};

}  // namespace kvad::reconciliation
