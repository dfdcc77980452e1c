/*
 * Fills a grid row from a line of another document, chiefly an order's, giving each column the
 * value its intake kind asks for. TakeRowCells visits every column, with no check for an empty
 * element, and asks IntakeCell for each cell. IntakeCell either reads the line element named by
 * intake_element or makes the value itself: the row number, today's date or a zero quantity.
 * OrderLines supplies the lines that are walked.
 */
#include "framework/portal/row_intake.h"

#include "framework/grid/column_walk.h"
#include "framework/numbers/dates.h"
#include "framework/numbers/numbers.h"
#include "framework/portal/xml_helpers.h"

namespace kvad::portal {

std::string IntakeCell(const LineValues& line, const grid::ColumnSpec& column, int row) {
  const std::string_view name = column.intake_element;
  switch (column.intake) {
    case grid::Intake::kRowNumber:
      return std::to_string(row);
    case grid::Intake::kText:
      return line.Text(column, name, true);
    case grid::Intake::kTextOrMinusOne:
      return line.Text(column, name, false);
    case grid::Intake::kNumber3:
      return grid::NumberCell(line.Get(name, true), 3);
    case grid::Intake::kNumber2:
    case grid::Intake::kAmount:
      return grid::NumberCell(line.Get(name, true), 2);
    case grid::Intake::kNumber:
      return grid::ColumnNumber(column, line.Get(name, true));
    case grid::Intake::kProductionDate:
      return numbers::FormatXmlDate(numbers::Today());
    case grid::Intake::kZeroQuantity:
      return numbers::NormalizedNumber("0", 3);
    // kExpiry and kEmpty reach the empty return below, as does any intake value outside the listed
    // cases.
    case grid::Intake::kExpiry:
    case grid::Intake::kEmpty:
      break;
  }
  return "";
}

std::vector<xml::Node> OrderLines(const xml::Document& order) {
  return ElementChildren(
      RequiredNode(order.DocumentNode(), "/Document-Order/Order-Lines", kNoObject));
}

void TakeRowCells(forms::Grid& grid, int row, const LineValues& line,
                  std::span<const grid::ColumnSpec> columns) {
  for (const grid::ColumnSpec& spec : columns) {
    grid.SetTextMatrix(row, spec.column, IntakeCell(line, spec, row));
  }
}

}  // namespace kvad::portal
