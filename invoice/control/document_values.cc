/*
 * Supplies the XML and date helpers of the document roads and LineValues, which turns one line
 * element into name and value pairs. The LineValues constructor checks the line's element name
 * against root. It then collects the children of the line itself (with an empty item name) or of
 * each item child, through Take. Take keeps the first occurrence of each name. Get and Cell then
 * search those pairs in order.
 */
#include "invoice/control/document_values.h"

#include <stdexcept>

#include "framework/numbers/dates.h"
#include "framework/numbers/numbers.h"
#include "framework/portal/xml_helpers.h"
#include "invoice/control/internal.h"

namespace kvad::invoice::internal {

void SetNodeText(const xml::Document& doc, std::string_view path, std::string_view text) {
  portal::RequiredNode(doc.DocumentNode(), path, kNoObject).SetText(text);
}

std::chrono::year_month_day PickerDate(const forms::DatePicker& picker) {
  const forms::DateTime& d = picker.Value() ? *picker.Value() : picker.Displayed();
  return std::chrono::year{d.year} / std::chrono::month{static_cast<unsigned>(d.month)} /
         std::chrono::day{static_cast<unsigned>(d.day)};
}

forms::DateTime ReadDate(const std::string& text) {
  std::optional<forms::DateTime> date = forms::ParseDateTime(text);
  if (!date) throw std::runtime_error("Type mismatch");
  // Only the date part is kept; any time of day the text carried is dropped.
  return forms::DateTime::Date(date->year, date->month, date->day);
}

LineValues::LineValues(const xml::Node& line, std::string_view root, std::string_view item) {
  // A null node, a non-element or a wrongly named line leaves values_ empty, so every Get reports
  // a missing value.
  if (!line || line.Type() != xml::NodeType::kElement || line.Name() != root) return;
  if (item.empty()) {
    Take(line);
    return;
  }
  for (xml::Node child = line.FirstChild(); child; child = child.NextSibling()) {
    if (child.Type() == xml::NodeType::kElement && child.Name() == item) Take(child);
  }
}

void LineValues::Take(const xml::Node& parent) {
  for (xml::Node child = parent.FirstChild(); child; child = child.NextSibling()) {
    if (child.Type() != xml::NodeType::kElement) continue;
    std::string name = child.Name();
    bool known = false;
    for (const auto& value : values_) {
      if (value.first == name) {
        known = true;
        break;
      }
    }
    // The first occurrence wins: with two item children that both hold Price, the text of the
    // first one is kept.
    if (!known) values_.emplace_back(std::move(name), child.Text());
  }
}

std::string LineValues::Get(std::string_view name, bool empty_if_missing) const {
  for (const auto& value : values_) {
    if (value.first == name) return value.second;
  }
  // Worked example: Get("X", false) on a line without X gives "-1"; Get("X", true) gives "".
  return empty_if_missing ? "" : "-1";
}

std::string LineValues::Cell(const grid::ColumnSpec& column) const {
  std::string value = Get(column.element, !column.required);
  // Text columns pass through unchanged; any other value, the missing-value "-1" included, goes
  // through NormalizedNumber with the column's decimals.
  if (column.decimals == grid::kText) return value;
  return numbers::NormalizedNumber(value, column.decimals);
}

}  // namespace kvad::invoice::internal
