#pragma once
// A document grid's column, all of it: how it looks (title, width, alignment) and how it maps
// onto its document (element, number form, blanks, CDATA, how an intake fills it). Each grid
// declares its columns once, in a table of these, and the lay-out, the file reader, the
// document writer and an intake of another document walk that table instead of naming column
// numbers.

#include <optional>
#include <string_view>

#include "platform/forms/basics.h"

namespace kvad::grid {

// The decimals of a column that holds text.
inline constexpr int kText = -1;

// How an intake of another document (an order taken into the control) fills a column from the
// other document's line element.
enum class Intake {
  kRowNumber,       // the row number
  kText,            // the element's text, "" when missing
  kTextOrMinusOne,  // the element's text, "-1" when missing (a column whose "-1" means none)
  kNumber3,         // 3 decimals in the user's format; "" when missing
  kNumber2,         // 2 decimals; "" when missing
  kNumber,          // the column's decimals in the user's format; "" when missing
  kAmount,          // 2 decimals; when missing or empty the control computes it from
                    // quantity and price, a named step after the intake's walk
  kExpiry,          // left empty by the walk: the control computes it from the period columns
  kProductionDate,  // today, "yyyy-mm-dd"
  kZeroQuantity,    // 0 with 3 decimals
  kEmpty,           // nothing: no intake fills the column, and the walk leaves it blank
};

struct ColumnSpec {
  int column;                   // the control's column number
  const char* title = nullptr;  // the header row's text; nullptr leaves the header cell alone
  int width = 0;                // twips; 0 hides the column
  std::optional<forms::CellAlign> alignment = std::nullopt;  // nothing keeps the grid's own
  std::string_view element = {};    // below the line's element in the document; empty: not in it
  int decimals = kText;             // a number shown with this many decimals in the user's form and
                                    // written with "."; kText for text
  bool required = false;            // a document without the value is incomplete
  bool omit_if_blank = false;       // the writer leaves the element out when the cell is blank
  bool cdata = false;               // the writer puts the text in a CDATA section
  bool trim = false;                // the writer writes the text trimmed of its blanks
  bool keep_blank = false;          // a text of blanks alone is content: written as it is (in
                                    // CDATA too), and only an empty cell counts as blank
  bool keeps_own_decimals = false;  // a number (a price) keeps the decimals it has beyond
                                    // `decimals`, so that an amount comes from it as given
  bool code = false;  // a code (an EAN, a line number): a document's value is taken without the
                      // white space an XML writer lays around a value on a line of its own
  Intake intake = Intake::kEmpty;        // how an intake of another document fills the column
  std::string_view intake_element = {};  // the other document's element it reads, if any
};

}  // namespace kvad::grid
