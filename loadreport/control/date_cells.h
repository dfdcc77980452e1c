#pragma once
// The two date columns of a line (loading, customs release): written in the user's short-date
// form from the dialog's pickers, or as a file gives them, and read back by the same rule
// wherever a line's date is used (the report written, the dialog filled, the line check).
// A line the dialog wrote reads in the user's form, one from a file as documents write dates
// (grid::CellDate).

#include <optional>
#include <string>

#include "platform/forms/date_picker.h"

namespace kvad::loadreport {

// The generation date's label, "yyyy-mm-dd" as the reader or the header sets it.
std::optional<forms::DateTime> ReportDate(const std::string& text);

// A picker's date as a date cell holds it.
std::string DateCellText(const forms::DatePicker& picker);

}  // namespace kvad::loadreport
