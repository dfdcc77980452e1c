// A LoadReport read into the emptied form: the generation date, the sending station and the
// producer of its first ROW, and one line per ROW.

#include <exception>
#include <string>
#include <vector>

#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "framework/portal/line_values.h"
#include "framework/portal/xml_helpers.h"
#include "loadreport/common/catalogues.h"
#include "loadreport/control/kvad_load_report.h"

namespace kvad::loadreport {

bool KVADLoadReport::Wczytaj_LoadReport(const xml::Document& doc) {
  LoadReportSurface& s = surface_;
  forms::Grid& lines = s.grdPozycje;
  try {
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

    const std::vector<xml::Node> rows = report.SelectNodes("ROW");
    const int count = static_cast<int>(rows.size());
    lines.SetFixedRows(1);
    lines.SetRows(count == 0 ? 2 : count + 1);
    LineCount = count;
    lines.SetRedraw(false);
    for (int i = 0; i < count; ++i) {
      const int row = i + 1;
      const portal::LineValues values(rows[static_cast<std::size_t>(i)], "ROW", "");
      lines.SetTextMatrix(row, kColNumber, std::to_string(row));
      for (const grid::ColumnSpec& spec : kLineColumns) {
        if (spec.element.empty()) continue;
        // A value the ROW lacks is an empty cell (the line check then refuses the line).
        std::string value = values.Get(spec.element, true);
        if (spec.decimals != grid::kText) {
          value =
              numbers::NormalizedNumber(value, spec.decimals, numbers::ZeroDecimals::kNoSeparator);
        }
        lines.SetTextMatrix(row, spec.column, value);
      }
    }
    lines.SetRedraw(true);
    return true;
  } catch (const std::exception&) {
    lines.SetRedraw(true);
    Message("Загруженный рапорт по погрузке неправилен, либо не содержит всех необходимых полей.",
            forms::MsgIcon::kCritical);
    return false;
  }
}

}  // namespace kvad::loadreport
