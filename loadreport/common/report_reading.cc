// What the editions' readers share: the reader's error box and the lines read over the edition's
// column table.

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/grid/column_walk.h"
#include "framework/numbers/missing_value.h"
#include "framework/numbers/numbers.h"
#include "framework/portal/line_values.h"
#include "loadreport/common/report_control.h"

namespace kvad::loadreport {

bool ReportControl::ReadGuarded(const std::function<bool()>& read) {
  try {
    return read();
  } catch (const std::exception&) {
    widgets_.grdPozycje.SetRedraw(true);
    ShowReaderError();
    return false;
  }
}

void ReportControl::ShowReaderError() {
  Message("Загруженный рапорт по погрузке неправилен, либо не содержит всех необходимых полей.",
          forms::MsgIcon::kCritical);
}

void ReportControl::ReadLines(const std::vector<xml::Node>& nodes, std::string_view line_element) {
  forms::Grid& lines = widgets_.grdPozycje;
  const int count = static_cast<int>(nodes.size());
  lines.SetFixedRows(1);
  lines.SetRows(count == 0 ? 2 : count + 1);
  LineCount = count;
  lines.SetRedraw(false);
  for (int i = 0; i < count; ++i) {
    const int row = i + 1;
    const portal::LineValues values(nodes[static_cast<std::size_t>(i)], line_element, "");
    lines.SetTextMatrix(row, 0, std::to_string(row));
    for (const grid::ColumnSpec& spec : edition_.line_columns) {
      if (spec.element.empty()) continue;
      // A value the line lacks is an empty cell (the line check then refuses the line); a number
      // its decimals carry past the reach of a number stays as the report gave it, and so does
      // one its form would write as "-1" (-0.5 without decimals): written so, it would read back
      // as a value left out.
      std::string value = values.Text(spec, spec.element, true);
      if (spec.decimals != grid::kText) {
        std::string cell =
            grid::NumberCell(value, spec.decimals, numbers::ZeroDecimals::kNoSeparator);
        if (!numbers::MissingValue(cell)) value = std::move(cell);
      }
      lines.SetTextMatrix(row, spec.column, value);
    }
  }
  lines.SetRedraw(true);
}

}  // namespace kvad::loadreport
