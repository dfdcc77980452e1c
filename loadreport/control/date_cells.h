#pragma once
// The two date columns of a line (loading, customs release): written in the user's short-date
// form from the dialog's pickers, or as a file gives them, and read back by the same rule
// wherever a line's date is used (the report written, the dialog filled, the line check).
//
// A file's text is read as documents write dates, never in the user's own form: under a day-first
// dash form ("%d-%m-%y") a report's "24-02-30", which names no day, is the very text the dialog
// writes for 2030-02-24. So the lines remember which of them the dialog wrote.

#include <optional>
#include <string>
#include <vector>

#include "platform/forms/date_picker.h"

namespace kvad::loadreport {

// Which lines' date cells the dialog wrote; every other line's came from a file.
class LineDateOrigins {
 public:
  // Every line was read from a file.
  void AllFromFile() { typed_.clear(); }
  // The dialog wrote the line in `row`.
  void Typed(int row);
  // The line in `row` was deleted: the lines below it move up.
  void Removed(int row);
  bool IsTyped(int row) const;

 private:
  std::vector<bool> typed_;  // by row
};

// The date a line's cell holds: a cell the dialog wrote in the user's short-date form (or
// "yyyy-mm-dd"); a file's as a document date (ReadDocumentDate); a day a date picker can show.
// Nothing for any other text.
std::optional<forms::DateTime> LineDate(const std::string& cell, bool typed);

// The generation date's label, "yyyy-mm-dd" as the reader or the header sets it.
std::optional<forms::DateTime> ReportDate(const std::string& text);

// A picker's date as a date cell holds it.
std::string DateCellText(const forms::DatePicker& picker);

}  // namespace kvad::loadreport
