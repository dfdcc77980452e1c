/*
 * Sets up the pipe-coating quality certificate control. The report base gets the surface's
 * widgets, the line dialog is built by a factory only when first needed, and the header's boxes
 * are tidied when left. AfterPropertyRead keeps DirectorySource and the dialog's partner name in
 * step with property reads, and touches the dialog only after it exists. ResetHeader clears the
 * header for a new document.
 */
#include "qualitycert/control/kvad_quality_pipe_cert.h"

#include <memory>

#include "framework/dialog/box_tidy.h"
#include "framework/numbers/picker_dates.h"
#include "loadreport/common/field_handlers.h"

namespace kvad::qualitycert {

KVADQualityPipeCert::KVADQualityPipeCert(container::Container& container)
    : QualityCertSurfaceOwner(&container),
      ReportControl(container, kProfile, kEdition, loadreport::SurfaceWidgets(surface_)),
      line_dialog_([this, &container] {
        auto dialog = std::make_unique<DlgDodaj>(&container, LineDialogState());
        // The partner name is copied when the dialog is made; later changes reach it through
        // AfterPropertyRead.
        dialog->PartnerName = PartnerName;
        return dialog;
      }) {
  ConnectHandlers();
  UserControl_Initialize();
}

KVADQualityPipeCert::~KVADQualityPipeCert() = default;

void KVADQualityPipeCert::ConnectHandlers() {
  // A handler's run-time error ends in its own box; nothing reaches the page's event loop.
  ConnectCommands();
  // The header's boxes tidied when left, and before a command: the wagon number loses every
  // blank, the sizes take the user's form with two decimals.
  TidyHeaderBox(surface_.txtWagon,
                [](const std::string& text) { return loadreport::WagonNumberText(text); });
  for (forms::TextBox* size : {&surface_.txtDiameter, &surface_.txtThickness}) {
    TidyHeaderBox(*size, [](const std::string& text) {
      // Both sizes take the report's number form with kSizeDecimals decimals.
      return dialog::TidiedText(text, loadreport::ReportNumberTidy(kSizeDecimals));
    });
  }
}

void KVADQualityPipeCert::AfterPropertyRead(std::string_view name, container::PropertyBag& bag) {
  if (name == "PartnerURL") DirectorySource = bag.Read("DirectorySource");
  // Checking IsLoaded first keeps a property read from building the dialog; before the dialog
  // exists, the factory copies the name when it makes it.
  if (name == "PartnerName" && line_dialog_.IsLoaded()) LineDialog().PartnerName = PartnerName;
}

loadreport::LineDialogParts KVADQualityPipeCert::LineDialogForm() {
  DlgDodaj& d = LineDialog();
  return {d, d.lblPozycjaTow, d.btnDodaj};
}

void KVADQualityPipeCert::ResetHeader() {
  QualityCertSurface& s = surface_;
  // The sender and receiver labels show the current ILN properties again.
  s.lblILNNadawcaWart.SetCaption(OwnILN);
  s.lblILNOdbiorcaWart.SetCaption(PartnerILN);
  for (forms::DatePicker* date : {&s.txtRWBillDate, &s.txtQualityPipeCoatingSertificatesDate}) {
    // Both dates go back to today.
    date->SetValue(numbers::PickerToday());
  }
  for (forms::TextBox* box :
       {&s.txtQualityPipeCoatingSertificateNo, &s.txtRwBillNo, &s.txtPipeCoatingProduser,
        &s.txtConsigner, &s.txtClient, &s.txtPipeProducer, &s.txtVendor, &s.txtWagon,
        &s.txtProductDenomination, &s.txtDiameter, &s.txtThickness, &s.txtCoatingStandard,
        &s.txtBasicLayerMaterial, &s.txtBasicAdhesiveMaterial, &s.txtBasicPrimerMaterial}) {
    box->SetText("");
  }
}

}  // namespace kvad::qualitycert
