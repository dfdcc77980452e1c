#pragma once
// The way a document writer walks a grid row over its column table: one element per column, in
// the table's order.

#include <functional>
#include <span>
#include <string>

#include "framework/grid/column_layout.h"
#include "platform/forms/grid.h"

namespace kvad::portal {

// A number cell as the control writes it in its documents ("." as separator).
using NumberForm = std::string (*)(const std::string& cell);

// The number form of a control that writes a number as the grid shows it, "," as "."; a text that
// is no number as it came (numbers::DocumentNumberText).
std::string NumberAsShown(const std::string& cell);

// The text a writer puts in a text column's element: a code (spec.code) as the readers read it,
// without the white space a paste or a spreadsheet lays around it (blanks, tabs, line breaks), a
// cell of white space alone as it stands where the column keeps blanks (keep_blank); a trimmed
// column without its blanks; a free text as it stands.
std::string WrittenText(const grid::ColumnSpec& spec, const std::string& cell);

// The elements of row `row`, in the table's order: a number column's cell in `number_form`,
// escaped, a blank one left out where the table says so; a text column's, as WrittenText gives
// it, escaped as XML text or put in CDATA, a blank one left out where the table says
// so (MakeXmlElement's forms; with keep_blank only an empty one is blank, and blanks alone go
// into CDATA as they are). A column without an element is not written.
std::string RowElements(const forms::Grid& grid, int row, std::span<const grid::ColumnSpec> columns,
                        NumberForm number_form);

// The same with a number form that also sees the column: a control whose columns take their
// decimals from its state (prices and amounts of a mode with more decimals).
using ColumnNumberForm =
    std::function<std::string(const grid::ColumnSpec& column, const std::string& cell)>;
std::string RowElementsByColumn(const forms::Grid& grid, int row,
                                std::span<const grid::ColumnSpec> columns,
                                const ColumnNumberForm& number_form);

}  // namespace kvad::portal
