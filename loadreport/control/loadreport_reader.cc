// A LoadReport read into the emptied form: the generation date, the sending station and the
// producer of its first ROW, and one line per ROW.

#include "framework/numbers/picker_dates.h"
#include "framework/portal/xml_helpers.h"
#include "loadreport/common/catalogues.h"
#include "loadreport/control/date_cells.h"
#include "loadreport/control/kvad_load_report.h"

namespace kvad::loadreport {

bool KVADLoadReport::HeaderDatesHold(const xml::Document& doc) const {
  const xml::Node report = doc.SelectSingleNode("/LoadReport");
  return !report || !report.HasAttribute("GeneratedDate") ||
         ReportDate(report.Attribute("GeneratedDate")).has_value();
}

bool KVADLoadReport::Wczytaj_LoadReport(const xml::Document& doc) {
  return ReadGuarded([&] {
    LoadReportSurface& s = surface_;
    const xml::Node report = doc.SelectSingleNode("/LoadReport");
    if (!report) return false;
    s.txtGeneratedDate.SetCaption(report.HasAttribute("GeneratedDate")
                                      ? report.Attribute("GeneratedDate")
                                      : numbers::PickerXmlDate(numbers::PickerToday()));
    // The sending station of that name and code: of two stations of one name, the report's own.
    SelectEqualEntry(s.cboxStationSend, "");
    s.cboxStationSend.SetListIndex(
        StationPosition(s.cboxStationSend, s.cboxStationSendCode, Stations.name_order.order,
                        portal::GetNodeValue(doc, "/LoadReport/ROW/StationSend", true),
                        portal::GetNodeValue(doc, "/LoadReport/ROW/StationSendCode", true)));
    SelectEqualEntry(s.cboxPipeProducer,
                     portal::GetNodeValue(doc, "/LoadReport/ROW/PipeProducer", true));
    ReadLines(report.SelectNodes("ROW"), "ROW");
    return true;
  });
}

}  // namespace kvad::loadreport
