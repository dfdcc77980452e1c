#pragma once
// Helpers of the invoice's document roads (writer, file reader, order intake, start-up): values
// set and read by path, dates as the documents write them, and the values of one line element.

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/grid/column_layout.h"
#include "platform/forms/forms.h"
#include "platform/xml/document.h"

namespace kvad::invoice::internal {

// The text of the node the absolute path selects in the document (same error).
void SetNodeText(const xml::Document& doc, std::string_view path, std::string_view text);

// The date a picker holds (the date it shows while its value is null).
std::chrono::year_month_day PickerDate(const forms::DatePicker& picker);
// The text read as a date the way the date fields read it ("yyyy-mm-dd", "dd.mm.yyyy", ...);
// any other text is the run-time error "Type mismatch".
forms::DateTime ReadDate(const std::string& text);

// The values of one line of a document (an invoice line, an order line, a tax-summary line),
// read as the paths "<root>/<item>/NAME" read them from the line parsed on its own: the first
// NAME element below an <item> child of the line, in document order. A line whose element is
// not named <root> has no values. With an empty item name the values are the line's own
// children ("<root>/NAME").
class LineValues {
 public:
  LineValues(const xml::Node& line, std::string_view root, std::string_view item);

  // The value; when missing, "" with empty_if_missing, else "-1".
  std::string Get(std::string_view name, bool empty_if_missing) const;
  // The value of a grid column's element as the grid shows it: a missing required one "-1", a
  // missing optional one "", a number with the column's decimals in the user's format.
  std::string Cell(const grid::ColumnSpec& column) const;

 private:
  void Take(const xml::Node& parent);

  std::vector<std::pair<std::string, std::string>> values_;
};

}  // namespace kvad::invoice::internal
