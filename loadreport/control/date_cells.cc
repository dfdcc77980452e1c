#include "loadreport/control/date_cells.h"

#include <cstddef>

#include "framework/numbers/document_date.h"
#include "framework/numbers/locale_dates.h"
#include "framework/numbers/picker_dates.h"
#include "platform/locale/locale.h"

namespace kvad::loadreport {
namespace {

std::optional<forms::DateTime> ShownDay(std::optional<forms::DateTime> date) {
  if (!date || !date->IsValid()) return std::nullopt;
  return date;
}

}  // namespace

void LineDateOrigins::Typed(int row) {
  if (row < 0) return;
  const auto at = static_cast<std::size_t>(row);
  if (typed_.size() <= at) typed_.resize(at + 1, false);
  typed_[at] = true;
}

void LineDateOrigins::Removed(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= typed_.size()) return;
  typed_.erase(typed_.begin() + row);
}

bool LineDateOrigins::IsTyped(int row) const {
  return row >= 0 && static_cast<std::size_t>(row) < typed_.size() &&
         typed_[static_cast<std::size_t>(row)];
}

std::optional<forms::DateTime> LineDate(const std::string& cell, bool typed) {
  if (!typed) return ShownDay(numbers::ReadDocumentDate(cell).date);
  std::optional<forms::DateTime> date = numbers::ReadLocaleDate(cell);
  if (!date) date = numbers::ReadDocumentDate(cell).date;
  return ShownDay(date);
}

std::optional<forms::DateTime> ReportDate(const std::string& text) {
  return ShownDay(numbers::ReadDocumentDate(text).date);
}

std::string DateCellText(const forms::DatePicker& picker) {
  return locale::ShortDate(numbers::PickerDate(picker));
}

}  // namespace kvad::loadreport
