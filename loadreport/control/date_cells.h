#pragma once
// The two date columns of a line (loading, customs release): written in the user's short-date
// form from the dialog's pickers, or as a file gives them, and read back by the same rule
// wherever a line's date is used (the report written, the dialog filled, the line check).

#include <optional>
#include <string>

#include "platform/forms/date_picker.h"

namespace kvad::loadreport {

// The date a cell or the generation date's label holds: the user's short-date form, or a date
// as documents carry it ("yyyy-mm-dd", perhaps with a time of day or a zone that say nothing
// more about the day), and a day a date picker can show; nothing for any other text.
std::optional<forms::DateTime> ReportDate(const std::string& text);

// A picker's date as a date cell holds it.
std::string DateCellText(const forms::DatePicker& picker);

}  // namespace kvad::loadreport
