// A LoadReport read into the emptied form: the generation date, the sending station and the
// producer of its first ROW, and one line per ROW.

#include <string>
#include <utility>
#include <vector>

#include "framework/dialog/unread_dates.h"
#include "framework/numbers/document_date.h"
#include "framework/numbers/missing_value.h"
#include "framework/numbers/picker_dates.h"
#include "framework/portal/xml_helpers.h"
#include "loadreport/common/catalogues.h"
#include "loadreport/control/kvad_load_report.h"

namespace kvad::loadreport {

namespace {

// The generation date as a document carries it: a day, perhaps with a time of day or a zone that
// say nothing more about it; blank or missing is none.
numbers::DocumentDate ReadGeneratedDate(const xml::Node& report) {
  return report && report.HasAttribute("GeneratedDate")
             ? numbers::ReadDocumentDate(report.Attribute("GeneratedDate"))
             : numbers::DocumentDate{};
}

}  // namespace

bool KVADLoadReport::HeaderDatesHold(const xml::Document& doc) const {
  return !ReadGeneratedDate(doc.SelectSingleNode("/LoadReport")).NoDate();
}

bool KVADLoadReport::Wczytaj_LoadReport(const xml::Document& doc) {
  return ReadGuarded([&] {
    LoadReportSurface& s = surface_;
    const xml::Node report = doc.SelectSingleNode("/LoadReport");
    if (!report) return false;
    // The day the report names, as the label shows a date; without one, today.
    const numbers::DocumentDate generated = ReadGeneratedDate(report);
    s.txtGeneratedDate.SetCaption(
        numbers::PickerXmlDate(generated.date.value_or(numbers::PickerToday())));
    // The sending station of that name and code: of two stations of one name, the report's own.
    SelectEqualEntry(s.cboxStationSend, "");
    s.cboxStationSend.SetListIndex(
        StationPosition(s.cboxStationSend, s.cboxStationSendCode, Stations.name_order.order,
                        portal::GetNodeValue(doc, "/LoadReport/ROW/StationSend", true),
                        portal::GetNodeCode(doc, "/LoadReport/ROW/StationSendCode", true)));
    // A producer the catalogue does not list (it changed, or is missing) stays as the report
    // names it, so that saving and sending the report again keeps it; one left out ("-1" too,
    // however laid out) is none.
    const std::string producer = portal::GetNodeValue(doc, "/LoadReport/ROW/PipeProducer", true);
    SelectEqualEntryOrKeepText(s.cboxPipeProducer, numbers::MissingValue(producer) ? "" : producer);
    date_origins_.AllFromDocument();
    ReadLines(report.SelectNodes("ROW"), "ROW");
    // A line's dates as the documents write them, read by the rule of every document date, so
    // that a cell reads back as the day the report names in any user's date form.
    forms::Grid& lines = s.grdPozycje;
    for (int row = 1; row <= LineCount; ++row) {
      for (const int col : {kColDateLoad, kColDateCustom}) {
        lines.SetTextMatrix(row, col, numbers::DocumentDateCell(lines.TextMatrix(row, col)));
      }
    }
    // A date that names no day is kept as the report gives it, and the line is incomplete; it is
    // named now, so that a save does not keep it unseen.
    std::vector<dialog::UnreadDate> unread;
    for (int row = 1; row <= LineCount; ++row) {
      for (dialog::UnreadDate date : UnreadLineDates(row)) {
        if (date.text.empty()) continue;
        date.line = row;
        unread.push_back(std::move(date));
      }
    }
    const std::string word = dialog::UnreadOrderDatesWord(unread);
    if (!word.empty()) Message(word, forms::MsgIcon::kExclamation);
    return true;
  });
}

}  // namespace kvad::loadreport
