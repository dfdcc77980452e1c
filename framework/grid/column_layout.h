#pragma once
// How a document grid's column maps onto its document: each grid declares its columns once, in
// a table of these, and the file reader, the document writer, an intake of another document and
// the line check all walk that table instead of naming column numbers.

#include <string_view>

namespace kvad::grid {

// The decimals of a column that holds text.
inline constexpr int kText = -1;

struct ColumnSpec {
  int column;
  std::string_view element;    // below the line's element in the document
  int decimals = kText;        // a number shown with this many decimals; kText for text
  bool required = false;       // a document without the value is incomplete
  bool omit_if_blank = false;  // the writer leaves the element out when the cell is blank
  bool cdata = false;          // the writer puts the text in a CDATA section
};

}  // namespace kvad::grid
