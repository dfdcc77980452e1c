#include "framework/portal/row_elements.h"

#include <string_view>

#include "framework/portal/protocol.h"
#include "framework/portal/xml_helpers.h"

namespace kvad::portal {
namespace {

std::string NumberElement(std::string_view name, const std::string& number) {
  const std::string n(name);
  return "<" + n + ">" + EscapeXmlText(number) + "</" + n + ">";
}

}  // namespace

std::string RowElements(const forms::Grid& grid, int row, std::span<const grid::ColumnSpec> columns,
                        NumberForm number_form) {
  return RowElementsByColumn(grid, row, columns,
                             [number_form](const grid::ColumnSpec&, const std::string& cell) {
                               return number_form(cell);
                             });
}

std::string RowElementsByColumn(const forms::Grid& grid, int row,
                                std::span<const grid::ColumnSpec> columns,
                                const ColumnNumberForm& number_form) {
  std::string text;
  text.reserve(640);
  for (const grid::ColumnSpec& spec : columns) {
    if (spec.element.empty()) continue;
    const std::string& cell = grid.TextMatrix(row, spec.column);
    text += spec.decimals != grid::kText
                ? NumberElement(spec.element, number_form(spec, cell))
                : MakeXmlElement(spec.element, cell, spec.omit_if_blank, spec.cdata);
  }
  return text;
}

}  // namespace kvad::portal
