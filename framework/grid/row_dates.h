#pragma once
// A line's date cell read by where its text came from. A file's text is read as documents write
// dates (ReadDocumentDate), never in the user's own form; the user's short-date form is for what
// the user gave. Under a day-first dash form ("%d-%m-%y") a file's "24-02-30", which names no
// day, is the very text the user's form writes for 2030-02-24: so a control remembers which of
// its lines hold a date in the user's form.

#include <optional>
#include <string>
#include <vector>

#include "platform/forms/date_picker.h"

namespace kvad::grid {

// Which rows of a lines grid hold a date in the user's form; every other row's came from a
// document.
class TypedDateRows {
 public:
  // Every line came from a document.
  void AllFromDocument() { typed_.clear(); }
  // The line in `row` holds a date in the user's form, or (typed false) a document's again.
  void Set(int row, bool typed = true);
  // The line in `row` was deleted: the lines below it move up.
  void Removed(int row);
  bool IsTyped(int row) const;

 private:
  std::vector<bool> typed_;  // by row
};

// The day a date cell names: one the user gave in the user's short-date form (or
// "yyyy-mm-dd"); a document's as a document date. A day a date picker can show; nothing for any
// other text.
std::optional<forms::DateTime> CellDate(const std::string& cell, bool typed);

}  // namespace kvad::grid
