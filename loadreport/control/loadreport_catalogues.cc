// The four catalogues of the off-line folder read into the header's and the line dialog's lists.

#include <functional>
#include <string>
#include <vector>

#include "framework/store/offline_folder.h"
#include "loadreport/control/kvad_load_report.h"
#include "platform/forms/error_box.h"
#include "platform/locale/locale.h"

namespace kvad::loadreport {

void KVADLoadReport::SortAndLoadDictionaries() {
  Page().PushWaitCursor();
  LoadReportSurface& s = surface_;
  DlgDodaj& d = LineDialog();
  auto path = [this](const char* name) { return store::FileInFolder(OffLineFolder, name); };
  // Each catalogue on its own: an error is shown and the next one still loads.
  const std::vector<std::function<void()>> steps = {
      [&] {
        Stations.Load(ReadCatalogueFile(path(kStationCatalogue)), locale::Language());
        Stations.Fill(s.cboxStationSend, s.cboxStationSendCode);
        Stations.Fill(d.cboxDestinationStation, d.cboxDestinationStationCode);
        d.StationCodeIndex = Stations.name_order.order;
      },
      [&] { FillNames(s.cboxPipeProducer, ReadCatalogueFile(path(kPipeProducerCatalogue))); },
      [&] { FillNames(d.cboxSender, ReadCatalogueFile(path(kSenderCatalogue))); },
      [&] { FillNames(d.cboxConsigner, ReadCatalogueFile(path(kConsignerCatalogue))); },
  };
  for (const std::function<void()>& step : steps) {
    forms::RunWithErrorBox(
        &Page(), [] { return std::string("Произошла ошибка в : SortAndLoadDictionaries() "); },
        step);
  }
  Page().PopWaitCursor();
}

}  // namespace kvad::loadreport
