#pragma once
// The values of one line element of a document, read once and asked for by name or by the grid
// column they fill.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/grid/column_layout.h"
#include "platform/xml/document.h"

namespace kvad::portal {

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
  // The value, or nothing when it is missing, empty or "-1".
  std::optional<std::string> Present(std::string_view name) const;
  // Get and Present of a code (CodeText): without the white space around it.
  std::string Code(std::string_view name, bool empty_if_missing) const;
  std::optional<std::string> PresentCode(std::string_view name) const;
  // The value of a grid column's element as the grid shows it: a missing required one "-1", a
  // missing optional one "", a number with the column's decimals in the user's format.
  std::string Cell(const grid::ColumnSpec& column) const;
  // The text of the column's element, "" or "-1" when missing as Get gives it: a code's
  // without the white space around it (ColumnSpec::code).
  std::string Text(const grid::ColumnSpec& column, std::string_view name,
                   bool empty_if_missing) const;

 private:
  void Take(const xml::Node& parent);
  const std::string* Find(std::string_view name) const;

  std::vector<std::pair<std::string, std::string>> values_;
};

}  // namespace kvad::portal
