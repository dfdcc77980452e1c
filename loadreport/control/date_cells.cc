#include "loadreport/control/date_cells.h"

#include "framework/numbers/locale_dates.h"
#include "framework/numbers/picker_dates.h"
#include "platform/locale/locale.h"

namespace kvad::loadreport {

std::optional<forms::DateTime> ReportDate(const std::string& text) {
  std::optional<forms::DateTime> date = numbers::ReadLocaleDate(text);
  if (!date || !date->IsValid()) return std::nullopt;
  return date;
}

std::string DateCellText(const forms::DatePicker& picker) {
  return locale::ShortDate(numbers::PickerDate(picker));
}

}  // namespace kvad::loadreport
