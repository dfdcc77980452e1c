#pragma once
// The columns of the catalogue's lines grid, declared once: their titles and widths (their
// numbers in catalogue_columns.h, which the line roads read too),
// where the reader takes each column from a Line-Item, and where the builder takes each line
// value from.

#include <string>
#include <vector>

#include "productcatalogue-ext/common/catalogue_line.h"
#include "productcatalogue-ext/dialogs/catalogue_columns.h"

namespace kvad::catalogue {

// The title of column 0 to 52 (13 onwards empty) and the width of every column.
const std::vector<std::string>& LineTitles();
int LineColumnWidth(int column);

// How a cell stands for its Line-Item value.
enum class CellForm {
  kText,     // as read, "" when absent; written as it stands
  kNumber0,  // the user's number form, no decimals; written as it stands
  kNumber3,  // the user's number form, 3 decimals; written with "." and "-1" for empty
};

// One column as the reader fills it and the builder takes it: its element below the Line-Item
// (none: the reader does not fill it from an element) and its line value (none: the builder
// does not take it as a value of its own).
struct LineColumnSpec {
  int column;
  const char* path;
  CellForm form;
  std::string CatalogueLine::*value;
};
const std::vector<LineColumnSpec>& LineColumns();

// The totals grid grdSuma: one row, its title beside the count of complete lines.
enum SumColumn : int { kSumTitle = 0, kSumCount = 1, kSumCols = 2 };

}  // namespace kvad::catalogue
