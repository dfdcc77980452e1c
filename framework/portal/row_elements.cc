#include "framework/portal/row_elements.h"

#include <string_view>

#include "framework/portal/protocol.h"
#include "framework/portal/xml_helpers.h"
#include "platform/text/text.h"

namespace kvad::portal {
namespace {

std::string NumberElement(std::string_view name, const std::string& number) {
  const std::string n(name);
  return "<" + n + ">" + EscapeXmlText(number) + "</" + n + ">";
}

}  // namespace

std::string RowElements(const forms::Grid& grid, int row, std::span<const grid::ColumnSpec> columns,
                        NumberForm number_form) {
  std::string text;
  text.reserve(640);
  for (const grid::ColumnSpec& spec : columns) {
    if (spec.element.empty()) continue;
    const std::string& cell = grid.TextMatrix(row, spec.column);
    if (spec.decimals != grid::kText && spec.omit_if_blank && text::Trim(cell).empty()) continue;
    text += spec.decimals != grid::kText
                ? NumberElement(spec.element, number_form(cell))
                : MakeXmlElement(spec.element, cell, spec.omit_if_blank, spec.cdata);
  }
  return text;
}

}  // namespace kvad::portal
