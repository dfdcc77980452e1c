#pragma once
// The certificate's line dialog: one pipe, with its quality-certificate number, its number, its
// length and weight, the coating's thickness, adhesion, impact strength and dielectric solidity,
// and the coating's batch. The line roads of the report core fill it, show it and read it back;
// the dialog tidies each number as the user leaves it and checks the line before its OK accepts
// it (Walidacja).
//
// Made on first use and afterwards only hidden and shown again. Its protocol members live
// outside the form (loadreport::LineDialogMembers).

#include <string>
#include <vector>

#include "loadreport/common/line_dialog.h"
#include "platform/forms/forms.h"

namespace kvad::qualitycert {

class DlgDodaj : public forms::Form {
 public:
  // The members must outlive the dialog.
  DlgDodaj(forms::FormHost* host, loadreport::LineDialogMembers& members);

  loadreport::LineDialogMembers& members() { return members_; }

  // The line check before OK: the first failing box's message (critical, "KVAD") and the focus
  // on it; true when none fails. The certificate number may stay empty.
  bool Walidacja();

  // The partner's short name the page gave; kept for the page, used by nothing.
  std::string PartnerName;

  // --- Fields, in tab order ---
  forms::Label& lblPozycjaTow = Add<forms::Label>("lblPozycjaTow");
  forms::Label& lblQualityPipeSertificateNo = Add<forms::Label>("lblQualityPipeSertificateNo");
  forms::TextBox& txtQualityPipeSertificateNo = Add<forms::TextBox>("txtQualityPipeSertificateNo");
  forms::Label& lblPipeNumber = Add<forms::Label>("lblPipeNumber");
  forms::TextBox& txtPipeNumber = Add<forms::TextBox>("txtPipeNumber");
  forms::Label& lblLength = Add<forms::Label>("lblLength");
  forms::TextBox& txtLength = Add<forms::TextBox>("txtLength");
  forms::Label& lblPipeWeight = Add<forms::Label>("lblPipeWeight");
  forms::TextBox& txtPipeWeight = Add<forms::TextBox>("txtPipeWeight");
  forms::Label& lblCoatingThickness = Add<forms::Label>("lblCoatingThickness");
  forms::TextBox& txtCoatingThickness = Add<forms::TextBox>("txtCoatingThickness");
  forms::Label& lblAdhesive = Add<forms::Label>("lblAdhesive");
  forms::TextBox& txtAdhesive = Add<forms::TextBox>("txtAdhesive");
  forms::Label& lblImpactStrength = Add<forms::Label>("lblImpactStrength");
  forms::TextBox& txtImpactStrength = Add<forms::TextBox>("txtImpactStrength");
  forms::Label& lblDielectricalSolidity = Add<forms::Label>("lblDielectricalSolidity");
  forms::TextBox& txtDielectricalSolidity = Add<forms::TextBox>("txtDielectricalSolidity");
  forms::Label& lblLotCoatingNo = Add<forms::Label>("lblLotCoatingNo");
  forms::TextBox& txtLotCoatingNo = Add<forms::TextBox>("txtLotCoatingNo");
  forms::CommandButton& btnDodaj = Add<forms::CommandButton>("btnDodaj");
  forms::CommandButton& btnZamknij = Add<forms::CommandButton>("btnZamknij");

 private:
  void LayOut();
  // The decimals a number box is shown with; -1 for a text box.
  int DecimalsOf(const forms::TextBox* box);
  struct NumberBox {
    forms::TextBox* box;
    int decimals;
  };
  std::vector<NumberBox> NumberBoxes();

  loadreport::LineDialogMembers& members_;
};

}  // namespace kvad::qualitycert
