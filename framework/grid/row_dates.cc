/*
 * Keeps, per row, whether a line's date was typed in the user's form. CellDate reads a cell by
 * that flag.
 */
#include "framework/grid/row_dates.h"

#include <cstddef>

#include "framework/numbers/document_date.h"
#include "framework/numbers/locale_dates.h"

namespace kvad::grid {

void TypedDateRows::Set(int row, bool typed) {
  if (row < 0) return;
  const auto at = static_cast<std::size_t>(row);
  // Growing fills with false, so rows between the old end and `row` count as document dates.
  if (typed_.size() <= at) typed_.resize(at + 1, false);
  typed_[at] = typed;
}

void TypedDateRows::Removed(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= typed_.size()) return;
  // Erasing shifts the flags of the rows below up by one, matching the grid's rows.
  typed_.erase(typed_.begin() + row);
}

bool TypedDateRows::IsTyped(int row) const {
  return row >= 0 && static_cast<std::size_t>(row) < typed_.size() &&
         typed_[static_cast<std::size_t>(row)];
}

std::optional<forms::DateTime> CellDate(const std::string& cell, bool typed) {
  std::optional<forms::DateTime> date;
  // A typed date is tried in the user's form first and falls back to the document form. An untyped
  // one is read only as a document date.
  if (typed) date = numbers::ReadLocaleDate(cell);
  if (!date) date = numbers::ReadDocumentDate(cell).date;
  if (!date || !date->IsValid()) return std::nullopt;
  return date;
}

}  // namespace kvad::grid
