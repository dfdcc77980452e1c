/*
 * Builds the control and ties its core to the surface. The surface is made first, by the private
 * base listed before ReportControl, so the core is handed widgets that already exist. The line
 * dialog is created lazily and takes the partner name and station order current at that moment;
 * later property reads keep its name in step.
 */
#include "loadreport/control/kvad_load_report.h"

#include <memory>

#include "framework/numbers/picker_dates.h"

namespace kvad::loadreport {

KVADLoadReport::KVADLoadReport(container::Container& container)
    : LoadReportSurfaceOwner(&container),
      ReportControl(container, kProfile, kEdition, SurfaceWidgets(surface_)),
      line_dialog_([this, &container] {
        auto dialog = std::make_unique<DlgDodaj>(&container, LineDialogState());
        dialog->PartnerName = PartnerName;
        dialog->StationCodeIndex = Stations.name_order.order;
        return dialog;
      }) {
  ConnectHandlers();
  UserControl_Initialize();
}

KVADLoadReport::~KVADLoadReport() = default;

void KVADLoadReport::ConnectHandlers() {
  // A handler's run-time error ends in its own box; nothing reaches the page's event loop.
  ConnectCommands();
  // The sending station's name and code name one station; the handlers trap nothing.
  LinkStationLists(surface_.cboxStationSend, surface_.cboxStationSendCode,
                   Stations.name_order.order);
}

void KVADLoadReport::AfterPropertyRead(std::string_view name, container::PropertyBag& bag) {
  if (name == "PartnerURL") DirectorySource = bag.Read("DirectorySource");
  // Only a loaded dialog is updated; an unloaded one takes PartnerName when it is first built.
  if (name == "PartnerName" && line_dialog_.IsLoaded()) LineDialog().PartnerName = PartnerName;
}

LineDialogParts KVADLoadReport::LineDialogForm() {
  DlgDodaj& d = LineDialog();
  return {d, d.lblPozycjaTow, d.btnDodaj};
}

void KVADLoadReport::ResetHeader() {
  LoadReportSurface& s = surface_;
  s.lblILNNadawcaWart.SetCaption(OwnILN);
  s.lblILNOdbiorcaWart.SetCaption(PartnerILN);
  // Today in the xml date form, which GeneratedDate later reads back through ReportDate.
  s.txtGeneratedDate.SetCaption(numbers::PickerXmlDate(numbers::PickerToday()));
  for (forms::ComboBox* list : {&s.cboxStationSendCode, &s.cboxStationSend, &s.cboxPipeProducer}) {
    // An index of -1 selects no entry, so each list starts blank.
    list->SetListIndex(-1);
  }
}

}  // namespace kvad::loadreport
