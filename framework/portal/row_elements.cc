#include "framework/portal/row_elements.h"

#include <string_view>

#include "framework/numbers/numbers.h"
#include "framework/portal/protocol.h"
#include "framework/portal/xml_helpers.h"
#include "platform/text/text.h"

namespace kvad::portal {
namespace {

std::string NumberElement(std::string_view name, const std::string& number) {
  const std::string n(name);
  return "<" + n + ">" + EscapeXmlText(number) + "</" + n + ">";
}

// A text column's element. With keep_blank, an empty cell is the only blank one: a cell of
// blanks alone is written whole, and an empty CDATA element that stays holds an empty section.
std::string TextElement(const grid::ColumnSpec& spec, const std::string& cell) {
  const std::string value = WrittenText(spec, cell);
  const bool kept_as_it_is = spec.keep_blank && text::Trim(value).empty() &&
                             (!value.empty() || (spec.cdata && !spec.omit_if_blank));
  if (!kept_as_it_is) return MakeXmlElement(spec.element, value, spec.omit_if_blank, spec.cdata);
  const std::string n(spec.element);
  return "<" + n + ">" + (spec.cdata ? MakeCDATA(value) : EscapeXmlText(value)) + "</" + n + ">";
}

}  // namespace

std::string NumberAsShown(const std::string& cell) { return numbers::DocumentNumberText(cell); }

std::string WrittenText(const grid::ColumnSpec& spec, const std::string& cell) {
  const std::string value = spec.trim ? text::Trim(cell) : cell;
  // A column that keeps blanks takes a cell of white space alone as its content.
  const bool kept_blank = spec.keep_blank && CodeText(value).empty();
  return spec.code && !kept_blank ? TypedCode(value) : value;
}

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
    if (spec.decimals == grid::kText) {
      text += TextElement(spec, cell);
    } else if (!spec.omit_if_blank || !text::Trim(cell).empty()) {
      text += NumberElement(spec.element, number_form(spec, cell));
    }
  }
  return text;
}

}  // namespace kvad::portal
