/*
 * Writes a picker's day as short-date cell text and reads the generation label as a date.
 */
#include "loadreport/control/date_cells.h"

#include "framework/grid/row_dates.h"
#include "framework/numbers/picker_dates.h"
#include "platform/locale/locale.h"

namespace kvad::loadreport {

std::optional<forms::DateTime> ReportDate(const std::string& text) {
  // Read as documents write dates, not in the user's form.
  return grid::CellDate(text, /*typed=*/false);
}

std::string DateCellText(const forms::DatePicker& picker) {
  return locale::ShortDate(numbers::PickerDate(picker));
}

}  // namespace kvad::loadreport
