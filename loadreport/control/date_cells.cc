#include "loadreport/control/date_cells.h"

#include "framework/numbers/document_date.h"
#include "framework/numbers/locale_dates.h"
#include "framework/numbers/picker_dates.h"
#include "platform/locale/locale.h"

namespace kvad::loadreport {

std::optional<forms::DateTime> ReportDate(const std::string& text) {
  // The user's own form first, so that a cell the dialog wrote reads back as the day it gave,
  // whatever the order of its parts; a file's date is then read by its day.
  std::optional<forms::DateTime> date = numbers::ReadLocaleDate(text);
  if (!date) date = numbers::ReadDocumentDate(text).date;
  if (!date || !date->IsValid()) return std::nullopt;
  return date;
}

std::string DateCellText(const forms::DatePicker& picker) {
  return locale::ShortDate(numbers::PickerDate(picker));
}

}  // namespace kvad::loadreport
