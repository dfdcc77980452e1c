/*
 * Keeps a grid of text cells in one row-major store, with a height and a change mark per row and a
 * width and an alignment per column; fixed rows and columns at the top and left never scroll. It
 * also tracks a current cell, a selection end and a scroll position. Each setter checks its range
 * (throwing Error), keeps the per-row and per-column vectors one entry per row or column, then
 * calls Notify with the Prop that changed. Moving the current cell raises LeaveCell, EnterCell and
 * SelChange in that order, and the User methods send clicks, scrolls and keys through the same
 * paths.
 */
#include "platform/forms/grid.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <utility>

namespace kvad::forms {
namespace {

// The number at the start of text: blanks, a sign, digits, "." or "," and more digits;
// whatever follows is ignored; no digits give 0.
double LeadingNumber(std::string_view text, bool* whole) {
  // Only spaces are skipped, not tabs. For example "  -12,5 kg" gives -12.5 with whole false, "3."
  // gives 3 with whole true, and "-" gives 0 with whole false.
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  double sign = 1;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    if (text[i] == '-') sign = -1;
    ++i;
  }
  double value = 0;
  bool digits = false;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
    value = value * 10 + (text[i++] - '0');
    digits = true;
  }
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
    ++i;
    double scale = 0.1;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      value += (text[i++] - '0') * scale;
      scale /= 10;
      digits = true;
    }
  }
  while (i < text.size() && text[i] == ' ') ++i;
  // whole is set only when there is at least one digit and nothing but blanks follows the number,
  // so "7 " counts as a number and "7a" does not.
  if (whole != nullptr) *whole = digits && i == text.size();
  return digits ? sign * value : 0;
}

int CompareNumbers(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }

// Compares byte by byte, lowercasing each byte when no_case is set. When one text is a prefix of
// the other, the shorter sorts first, so "ab" comes before "abc".
int CompareTexts(const std::string& a, const std::string& b, bool no_case) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    int x = static_cast<unsigned char>(a[i]);
    int y = static_cast<unsigned char>(b[i]);
    if (no_case) {
      x = std::tolower(x);
      y = std::tolower(y);
    }
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Returns -1, 0 or 1 for ascending order; SetSort flips the result for the descending orders.
// Numeric orders read a leading number from any text, so "12kg" sorts as 12 and text with no
// digits sorts as 0.
int CompareKeys(const std::string& a, const std::string& b, GridSort order) {
  switch (order) {
    case GridSort::kNumericAscending:
    case GridSort::kNumericDescending:
      return CompareNumbers(LeadingNumber(a, nullptr), LeadingNumber(b, nullptr));
    case GridSort::kStringNoCaseAscending:
    case GridSort::kStringNoCaseDescending:
      return CompareTexts(a, b, true);
    case GridSort::kStringAscending:
    case GridSort::kStringDescending:
      return CompareTexts(a, b, false);
    // The generic orders compare numerically only when both texts are whole numbers, otherwise as
    // text without case. So "10" comes after "9", but "10a" comes before "9", because '1' < '9'.
    default: {
      bool a_number = false;
      bool b_number = false;
      double x = LeadingNumber(a, &a_number);
      double y = LeadingNumber(b, &b_number);
      if (a_number && b_number) return CompareNumbers(x, y);
      return CompareTexts(a, b, true);
    }
  }
}

bool IsDescending(GridSort order) {
  return order == GridSort::kGenericDescending || order == GridSort::kNumericDescending ||
         order == GridSort::kStringNoCaseDescending || order == GridSort::kStringDescending;
}

}  // namespace

// The vectors are sized for two rows and two columns (four cells). The rows carry marks 1 and 2
// with last_mark_ at 2, so the next mark given out is 3. A width or height of -1 means the
// default.
Grid::Grid()
    : Widget(Kind::kGrid),
      cells_(4),
      row_marks_{1, 2},
      last_mark_(2),
      col_widths_(2, -1),
      row_heights_(2, -1),
      col_alignments_(2, CellAlign::kGeneral) {}

// ---------------------------------------------------------------------------------------------
// Shape

void Grid::CheckRowIndex(int row) const {
  if (row < 0 || row >= rows_) throw Error("Invalid Row value");
}

void Grid::CheckColIndex(int col) const {
  if (col < 0 || col >= cols_) throw Error("Invalid Col value");
}

void Grid::CheckCell(int row, int col) const {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) throw Error("Subscript out of range");
}

// The lower bound for the scroll position is min(fixed, count - 1), so when every row is fixed the
// range stays valid and top_row_ rests on the last row.
void Grid::ClampPositions() {
  row_ = std::clamp(row_, 0, rows_ - 1);
  row_sel_ = std::clamp(row_sel_, 0, rows_ - 1);
  col_ = std::clamp(col_, 0, cols_ - 1);
  col_sel_ = std::clamp(col_sel_, 0, cols_ - 1);
  top_row_ = std::clamp(top_row_, std::min(fixed_rows_, rows_ - 1), rows_ - 1);
  left_col_ = std::clamp(left_col_, std::min(fixed_cols_, cols_ - 1), cols_ - 1);
}

// In a row-major store, growing or shrinking the row count only adds or drops cells at the end.
// Only the added rows get new marks: when shrinking, old_rows is greater than rows_ - 1, so
// RemarkRows does nothing.
void Grid::SetRows(int rows) {
  if (rows < 1 || rows < fixed_rows_) throw Error("Invalid Rows value");
  if (rows == rows_) return;
  cells_.Resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols_));
  row_heights_.resize(static_cast<std::size_t>(rows), -1);
  row_marks_.resize(static_cast<std::size_t>(rows));
  const int old_rows = rows_;
  rows_ = rows;
  RemarkRows(old_rows, rows_ - 1);
  ClampPositions();
  Notify(Prop::kShape);
}

// Changing the column count moves every row's cells in the row-major store, so Reshape is given
// the old and new widths, and every row gets a new mark because its content changed.
void Grid::SetCols(int cols) {
  if (cols < 1 || cols < fixed_cols_) throw Error("Invalid Cols value");
  if (cols == cols_) return;
  cells_.Reshape(static_cast<std::size_t>(rows_), static_cast<std::size_t>(cols_),
                 static_cast<std::size_t>(cols));
  col_widths_.resize(static_cast<std::size_t>(cols), -1);
  col_alignments_.resize(static_cast<std::size_t>(cols), CellAlign::kGeneral);
  cols_ = cols;
  RemarkRows(0, rows_ - 1);
  ClampPositions();
  Notify(Prop::kShape);
}

// fixed_rows may equal rows_. The unscrolled case then sets top_row_ to rows_, and ClampPositions
// pulls it back to rows_ - 1.
void Grid::SetFixedRows(int fixed_rows) {
  if (fixed_rows < 0 || fixed_rows > rows_) throw Error("Invalid FixedRows value");
  if (fixed_rows == fixed_rows_) return;
  // A grid that was not scrolled stays unscrolled: its first scrolling row shows.
  if (top_row_ == std::min(fixed_rows_, rows_ - 1)) top_row_ = fixed_rows;
  fixed_rows_ = fixed_rows;
  ClampPositions();
  Notify(Prop::kShape);
}

void Grid::SetFixedCols(int fixed_cols) {
  if (fixed_cols < 0 || fixed_cols > cols_) throw Error("Invalid FixedCols value");
  if (fixed_cols == fixed_cols_) return;
  if (left_col_ == std::min(fixed_cols_, cols_ - 1)) left_col_ = fixed_cols;
  fixed_cols_ = fixed_cols;
  ClampPositions();
  Notify(Prop::kShape);
}

// An index of -1 appends. The text is split at tabs, one field per column, and fields beyond cols_
// are ignored. For example, "a\tb" in three columns fills c0 with "a" and c1 with "b"; start then
// reaches 4, past the text's size of 3, so c2 is not written.
void Grid::AddItem(std::string_view text, int index) {
  if (index == -1) index = rows_;
  if (index < 0 || index > rows_) throw Error("Subscript out of range");
  cells_.Insert(At(index, 0), static_cast<std::size_t>(cols_));
  std::size_t start = 0;
  for (int c = 0; c < cols_ && start <= text.size(); ++c) {
    std::size_t tab = text.find('\t', start);
    if (tab == std::string_view::npos) tab = text.size();
    cells_.SetText(At(index, c), std::string(text.substr(start, tab - start)));
    start = tab + 1;
  }
  row_heights_.insert(row_heights_.begin() + index, -1);
  row_marks_.insert(row_marks_.begin() + index, 0);
  ++rows_;
  // Only the new row gets a new mark; the rows after it keep their marks because the marks shift
  // with the rows.
  RemarkRows(index, index);
  Notify(Prop::kShape);
}

// Fixed rows and the only scrolling row cannot be removed. A current row or selection end below
// the removed row moves up one place so it stays on the same row; one on the removed row now
// points at the next row, or is clamped when it was the last row.
void Grid::RemoveItem(int row) {
  CheckRowIndex(row);
  if (row < fixed_rows_) throw Error("Cannot remove a fixed row");
  if (rows_ - fixed_rows_ <= 1) throw Error("Cannot remove last non-fixed row");
  cells_.Erase(At(row, 0), static_cast<std::size_t>(cols_));
  row_heights_.erase(row_heights_.begin() + row);
  row_marks_.erase(row_marks_.begin() + row);
  --rows_;
  if (row_ > row) --row_;
  if (row_sel_ > row) --row_sel_;
  ClampPositions();
  Notify(Prop::kShape);
}

// Only texts are cleared; the shape, the sizes, the alignments and the current cell stay as they
// were. Every row gets a new mark.
void Grid::Clear() {
  cells_.ClearTexts();
  RemarkRows(0, rows_ - 1);
  Notify(Prop::kShape);
}

// ---------------------------------------------------------------------------------------------
// Cells

const std::string& Grid::TextMatrix(int row, int col) const {
  CheckCell(row, col);
  return cells_.Text(At(row, col));
}

void Grid::SetTextMatrix(int row, int col, std::string text) {
  CheckCell(row, col);
  const std::size_t cell = At(row, col);
  // Writing the same text again changes nothing: no new mark and no notification.
  if (cells_.Text(cell) == text) return;
  cells_.SetText(cell, std::move(text));
  RemarkRows(row, row);
  Notify(Prop::kCell, row, col);
}

// A row's mark changes whenever its content changes (cell text, AddItem, SetCols, Clear, a new row
// from SetRows) and moves with the row when sorted. A caller can keep a mark and compare it later
// to tell whether the row changed. Marks come from an increasing counter, so they are not reused.
std::uint64_t Grid::RowMark(int row) const {
  // Read where a row's cells would be: a row outside the grid fails as a cell's read does.
  if (row < 0 || row >= rows_) throw Error("Subscript out of range");
  return row_marks_[static_cast<std::size_t>(row)];
}

void Grid::RemarkRows(int first, int last) {
  for (int r = first; r <= last; ++r) row_marks_[static_cast<std::size_t>(r)] = ++last_mark_;
}

// The index runs row by row: with 3 columns, index 7 is row 2, column 1.
const std::string& Grid::TextArray(int index) const {
  if (index < 0 || index >= rows_ * cols_) throw Error("Subscript out of range");
  return cells_.Text(static_cast<std::size_t>(index));
}

void Grid::SetTextArray(int index, std::string text) {
  if (index < 0 || index >= rows_ * cols_) throw Error("Subscript out of range");
  // Routed through SetTextMatrix so that the row gets a new mark and the cell notification fires.
  SetTextMatrix(index / cols_, index % cols_, std::move(text));
}

// ---------------------------------------------------------------------------------------------
// Current cell, selection, scrolling

void Grid::MoveCurrent(int row, int col) {
  if (row == row_ && col == col_) {
    SetSelection(row, col);
    return;
  }
  on_leave_cell.Raise();
  row_ = row;
  col_ = col;
  row_sel_ = row;
  col_sel_ = col;
  Notify(Prop::kCurrentCell);
  on_enter_cell.Raise();
  on_sel_change.Raise();
}

void Grid::SetSelection(int row_sel, int col_sel) {
  if (row_sel == row_sel_ && col_sel == col_sel_) return;
  row_sel_ = row_sel;
  col_sel_ = col_sel;
  Notify(Prop::kCurrentCell);
  on_sel_change.Raise();
}

void Grid::SetRow(int row) {
  CheckRowIndex(row);
  // Moving the row keeps the column and collapses the selection.
  if (row != row_) MoveCurrent(row, col_);
}

void Grid::SetCol(int col) {
  CheckColIndex(col);
  if (col != col_) MoveCurrent(row_, col);
}

void Grid::SetRowSel(int row) {
  CheckRowIndex(row);
  SetSelection(row, col_sel_);
}

void Grid::SetColSel(int col) {
  CheckColIndex(col);
  SetSelection(row_sel_, col);
}

// An out-of-range row throws. A fixed row is raised to the first scrolling row, so asking for row
// 0 with one fixed row scrolls to row 1.
void Grid::SetTopRow(int row) {
  CheckRowIndex(row);
  row = std::max(row, std::min(fixed_rows_, rows_ - 1));
  if (row == top_row_) return;
  top_row_ = row;
  Notify(Prop::kScroll);
  on_scroll.Raise();
}

void Grid::SetLeftCol(int col) {
  CheckColIndex(col);
  col = std::max(col, std::min(fixed_cols_, cols_ - 1));
  if (col == left_col_) return;
  left_col_ = col;
  Notify(Prop::kScroll);
  on_scroll.Raise();
}

// ---------------------------------------------------------------------------------------------
// Look

int Grid::ColWidth(int col) const {
  CheckColIndex(col);
  int width = col_widths_[static_cast<std::size_t>(col)];
  // A stored -1 reads as kDefaultColWidth.
  return width < 0 ? kDefaultColWidth : width;
}

void Grid::SetColWidth(int col, int width) {
  if (width < -1) throw Error("Invalid property value");
  // Col -1 sets every column and always notifies, with col -1 meaning all. A single column that is
  // unchanged returns without notifying.
  if (col == -1) {
    std::fill(col_widths_.begin(), col_widths_.end(), width);
  } else {
    CheckColIndex(col);
    if (col_widths_[static_cast<std::size_t>(col)] == width) return;
    col_widths_[static_cast<std::size_t>(col)] = width;
  }
  Notify(Prop::kColumn, -1, col);
}

int Grid::RowHeight(int row) const {
  CheckRowIndex(row);
  int height = row_heights_[static_cast<std::size_t>(row)];
  return height < 0 ? kDefaultRowHeight : height;
}

void Grid::SetRowHeight(int row, int height) {
  if (height < -1) throw Error("Invalid property value");
  // Row -1 sets every row's height and notifies with row -1, like SetColWidth.
  if (row == -1) {
    std::fill(row_heights_.begin(), row_heights_.end(), height);
  } else {
    CheckRowIndex(row);
    if (row_heights_[static_cast<std::size_t>(row)] == height) return;
    row_heights_[static_cast<std::size_t>(row)] = height;
  }
  Notify(Prop::kRow, row, -1);
}

CellAlign Grid::ColAlignment(int col) const {
  CheckColIndex(col);
  return col_alignments_[static_cast<std::size_t>(col)];
}

void Grid::SetColAlignment(int col, CellAlign alignment) {
  if (col == -1) {
    std::fill(col_alignments_.begin(), col_alignments_.end(), alignment);
  } else {
    CheckColIndex(col);
    if (col_alignments_[static_cast<std::size_t>(col)] == alignment) return;
    col_alignments_[static_cast<std::size_t>(col)] = alignment;
  }
  Notify(Prop::kColumn, -1, col);
}

// Formats belong to the current cell. Each Cell setter copies its format, changes one field and
// writes it back only when it differs.
void Grid::SetCurrentFormat(const CellFormat& format) {
  const std::size_t cell = At(row_, col_);
  if (cells_.Format(cell) == format) return;
  cells_.SetFormat(cell, format);
  Notify(Prop::kCellFormat, row_, col_);
}

CellAlign Grid::CellAlignment() const {
  // An unset field falls back to the column's alignment.
  return CurrentFormat().alignment.value_or(col_alignments_[static_cast<std::size_t>(col_)]);
}

void Grid::SetCellAlignment(CellAlign alignment) {
  CellFormat format = CurrentFormat();
  format.alignment = alignment;
  SetCurrentFormat(format);
}

Color Grid::CellBackColor() const {
  // An unset colour falls back to the fixed colours for a fixed cell, otherwise to the widget's
  // own colours.
  return CurrentFormat().back_color.value_or(IsFixed(row_, col_) ? back_color_fixed_ : BackColor());
}

void Grid::SetCellBackColor(Color color) {
  CellFormat format = CurrentFormat();
  format.back_color = color;
  SetCurrentFormat(format);
}

Color Grid::CellForeColor() const {
  return CurrentFormat().fore_color.value_or(IsFixed(row_, col_) ? fore_color_fixed_ : ForeColor());
}

void Grid::SetCellForeColor(Color color) {
  CellFormat format = CurrentFormat();
  format.fore_color = color;
  SetCurrentFormat(format);
}

bool Grid::CellFontBold() const { return CurrentFormat().font_bold.value_or(TextFont().bold); }

void Grid::SetCellFontBold(bool bold) {
  CellFormat format = CurrentFormat();
  format.font_bold = bold;
  SetCurrentFormat(format);
}

double Grid::CellFontSize() const { return CurrentFormat().font_size.value_or(TextFont().size); }

void Grid::SetCellFontSize(double size) {
  if (size <= 0) throw Error("Invalid property value");
  CellFormat format = CurrentFormat();
  format.font_size = size;
  SetCurrentFormat(format);
}

const CellFormat& Grid::FormatAt(int row, int col) const {
  CheckCell(row, col);
  return cells_.Format(At(row, col));
}

// Shared by the four colour setters: one notification of kColors, none when the colour is
// unchanged.
void Grid::SetColor(Color* target, Color color) {
  if (*target == color) return;
  *target = color;
  Notify(Prop::kColors);
}

void Grid::SetBackColorFixed(Color color) { SetColor(&back_color_fixed_, color); }
void Grid::SetForeColorFixed(Color color) { SetColor(&fore_color_fixed_, color); }
void Grid::SetBackColorSel(Color color) { SetColor(&back_color_sel_, color); }
void Grid::SetForeColorSel(Color color) { SetColor(&fore_color_sel_, color); }

void Grid::SetWordWrap(bool word_wrap) {
  if (word_wrap == word_wrap_) return;
  word_wrap_ = word_wrap;
  Notify(Prop::kWordWrap);
}

void Grid::SetRedraw(bool redraw) {
  if (redraw == redraw_) return;
  redraw_ = redraw;
  Notify(Prop::kRedraw);
}

// Sorts once and stores nothing. The rows from the current row to the selection end are sorted,
// leaving out fixed rows, keyed by the selected columns from left to right. For example, row_ 5,
// row_sel_ 0 and one fixed row sort rows 1 to 5; a span of one row does nothing.
void Grid::SetSort(GridSort order) {
  if (order == GridSort::kNone) return;
  int first = std::max(std::min(row_, row_sel_), fixed_rows_);
  int last = std::max(row_, row_sel_);
  if (last - first < 1) return;
  int key_first = std::min(col_, col_sel_);
  int key_last = std::max(col_, col_sel_);
  // The rows' places from `first`, sorted; the cells and heights then follow them.
  std::vector<std::size_t> lines(static_cast<std::size_t>(last - first + 1));
  std::iota(lines.begin(), lines.end(), std::size_t{0});
  bool descending = IsDescending(order);
  // The sort is stable, and for descending orders the comparator itself is flipped rather than the
  // result reversed, so rows with equal keys keep their order in both directions.
  std::stable_sort(lines.begin(), lines.end(), [&](std::size_t a, std::size_t b) {
    const int row_a = first + static_cast<int>(a);
    const int row_b = first + static_cast<int>(b);
    for (int c = key_first; c <= key_last; ++c) {
      int result = CompareKeys(cells_.Text(At(row_a, c)), cells_.Text(At(row_b, c)), order);
      if (result != 0) return descending ? result > 0 : result < 0;
    }
    return false;
  });
  // lines[i] is the old offset of the row that goes to position first + i. Heights and marks
  // follow the same permutation, so each row keeps its height and mark, because its content did
  // not change.
  cells_.PermuteRows(static_cast<std::size_t>(first), static_cast<std::size_t>(cols_), lines);
  std::vector<int> heights;
  heights.reserve(lines.size());
  for (std::size_t line : lines) {
    heights.push_back(row_heights_[static_cast<std::size_t>(first) + line]);
  }
  std::copy(heights.begin(), heights.end(), row_heights_.begin() + first);
  std::vector<std::uint64_t> marks;
  marks.reserve(lines.size());
  for (std::size_t line : lines)
    marks.push_back(row_marks_[static_cast<std::size_t>(first) + line]);
  std::copy(marks.begin(), marks.end(), row_marks_.begin() + first);
  Notify(Prop::kShape);
}

// ---------------------------------------------------------------------------------------------
// Geometry

int Grid::ColPos(int col) const {
  CheckColIndex(col);
  int x = 0;
  if (col < fixed_cols_) {
    for (int c = 0; c < col; ++c) x += ColWidth(c);
    return x;
  }
  for (int c = 0; c < fixed_cols_; ++c) x += ColWidth(c);
  for (int c = left_col_; c < col; ++c) x += ColWidth(c);
  for (int c = col; c < left_col_; ++c) x -= ColWidth(c);
  return x;
}

// Works like ColPos, using heights and top_row_.
int Grid::RowPos(int row) const {
  CheckRowIndex(row);
  int y = 0;
  if (row < fixed_rows_) {
    for (int r = 0; r < row; ++r) y += RowHeight(r);
    return y;
  }
  for (int r = 0; r < fixed_rows_; ++r) y += RowHeight(r);
  for (int r = top_row_; r < row; ++r) y += RowHeight(r);
  for (int r = row; r < top_row_; ++r) y -= RowHeight(r);
  return y;
}

// ---------------------------------------------------------------------------------------------
// The user

bool Grid::UserClickCell(int row, int col, int button, int shift) {
  CheckCell(row, col);
  if (!UserFocus()) return false;
  int x = ColPos(col) + ColWidth(col) / 2;
  int y = RowPos(row) + RowHeight(row) / 2;
  on_mouse_down.Raise(button, shift, x, y);
  if (button == kLeftButton) {
    if (!IsFixed(row, col)) {
      MoveCurrent(row, col);
    } else if (row >= fixed_rows_ && fixed_cols_ < cols_) {
      // A row's fixed cell (its heading) selects the whole row.
      MoveCurrent(row, fixed_cols_);
      SetSelection(row, cols_ - 1);
    }
  }
  on_mouse_up.Raise(button, shift, x, y);
  // Click is raised only for the left button, after MouseUp.
  if (button == kLeftButton) on_click.Raise();
  return true;
}

bool Grid::UserDblClickCell(int row, int col) {
  // The full single click, with its selection and events, runs before DblClick.
  if (!UserClickCell(row, col)) return false;
  on_dbl_click.Raise();
  return true;
}

// Unlike SetTopRow and SetLeftCol, out-of-range values are clamped rather than thrown. An
// unchanged position still counts as taken, so the result is true.
bool Grid::UserScroll(int top_row, int left_col) {
  if (!AcceptsUser()) return false;
  top_row = std::clamp(top_row, std::min(fixed_rows_, rows_ - 1), rows_ - 1);
  left_col = std::clamp(left_col, std::min(fixed_cols_, cols_ - 1), cols_ - 1);
  if (top_row == top_row_ && left_col == left_col_) return true;
  top_row_ = top_row;
  left_col_ = left_col;
  Notify(Prop::kScroll);
  on_scroll.Raise();
  return true;
}

// Only the selection end moves; the current cell stays.
bool Grid::UserSelectTo(int row_sel, int col_sel) {
  CheckCell(row_sel, col_sel);
  if (!AcceptsUser()) return false;
  SetSelection(row_sel, col_sel);
  return true;
}

// Arrows, Home and End move the current cell, or with Shift only the selection end. Any other key
// returns false.
bool Grid::DefaultKey(int key_code, int shift) {
  bool extend = (shift & kShiftMask) != 0;
  int row = extend ? row_sel_ : row_;
  int col = extend ? col_sel_ : col_;
  switch (key_code) {
    case kKeyUp:
      // Up stops at the first scrolling row, but from a fixed row it stays put: with one fixed
      // row, row 1 stays at 1 and row 3 goes to 2.
      row = std::max(row - 1, std::min(fixed_rows_, row));
      break;
    case kKeyDown:
      row = std::min(row + 1, rows_ - 1);
      break;
    case kKeyLeft:
      col = std::max(col - 1, std::min(fixed_cols_, col));
      break;
    case kKeyRight:
      col = std::min(col + 1, cols_ - 1);
      break;
    case kKeyHome:
      // Home goes to the first scrolling column and keeps the row.
      col = std::min(fixed_cols_, cols_ - 1);
      break;
    case kKeyEnd:
      col = cols_ - 1;
      break;
    default:
      return false;
  }
  // The key counts as taken even when nothing moves, such as Down on the last row. In that case
  // MoveCurrent only collapses the selection.
  if (extend) {
    SetSelection(row, col);
  } else {
    MoveCurrent(row, col);
  }
  return true;
}

}  // namespace kvad::forms
