/*
 * Reads one document line's element children once into name/value pairs, then answers every later
 * question from that list: by name through Get, Present, Code and PresentCode, and by grid column
 * through Text and Cell. All of them go through Find, which scans for the first pair stored under
 * a name.
 */
#include "framework/portal/line_values.h"

#include "framework/grid/column_walk.h"
#include "framework/numbers/numbers.h"
#include "framework/portal/xml_helpers.h"

namespace kvad::portal {

LineValues::LineValues(const xml::Node& line, std::string_view root, std::string_view item) {
  // A null node, a non-element or a line of another name leaves values_ empty, so Get then gives
  // "" or "-1" for every name.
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
    // Only the first element of a name is kept, even across several item children: with two <item>
    // children that each hold NAME, the first one's text wins.
    if (!Find(name)) values_.emplace_back(std::move(name), child.Text());
  }
}

const std::string* LineValues::Find(std::string_view name) const {
  for (const auto& value : values_) {
    if (value.first == name) return &value.second;
  }
  return nullptr;
}

std::string LineValues::Get(std::string_view name, bool empty_if_missing) const {
  if (const std::string* value = Find(name)) return *value;
  return empty_if_missing ? "" : "-1";
}

std::optional<std::string> LineValues::Present(std::string_view name) const {
  const std::string* value = Find(name);
  return value ? PresentValue(*value) : std::nullopt;
}

std::string LineValues::Code(std::string_view name, bool empty_if_missing) const {
  return CodeText(Get(name, empty_if_missing));
}

std::optional<std::string> LineValues::PresentCode(std::string_view name) const {
  return PresentValue(Code(name, /*empty_if_missing=*/true));
}

std::string LineValues::Text(const grid::ColumnSpec& column, std::string_view name,
                             bool empty_if_missing) const {
  return column.code ? Code(name, empty_if_missing) : Get(name, empty_if_missing);
}

std::string LineValues::Cell(const grid::ColumnSpec& column) const {
  // A required column's missing value comes back as "-1" and an optional one's as ""; a text
  // column returns the value as is, and any other goes through ColumnNumber with its decimals.
  std::string value = Text(column, column.element, !column.required);
  if (column.decimals == grid::kText) return value;
  return grid::ColumnNumber(column, value);
}

}  // namespace kvad::portal
