#pragma once
// The grid: a table of text cells with fixed (header) rows and columns, a current cell and a
// selection, per-cell colours and fonts, column widths in twips and a scroll position.
//
// Cells are addressed by (row, column) from 0, fixed rows and columns included, or as one flat
// array: TextArray(row * Cols + col). Indexes outside the grid throw Error.
//
// The current cell (Row, Col) changes from code or from the user the same way: LeaveCell, the
// change (RowSel/ColSel collapse onto the new cell), EnterCell, then SelChange. Setting the
// cell it already is raises nothing. TopRow/LeftCol changes raise Scroll.
// Events: Click, DblClick, KeyPress, KeyDown, KeyUp, GotFocus, LostFocus, Validate, EnterCell,
// LeaveCell, SelChange, Scroll, MouseDown, MouseUp.
//
// For a renderer: kShape means "reload everything"; kCell / kCellFormat name one cell; kColumn
// and kRow one column or row (-1: all); while Redraw is false the grid still reports every
// change, and the renderer may hold its repaint until kRedraw reports it on again.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/grid_cells.h"
#include "platform/forms/widget.h"

namespace kvad::forms {

enum class GridSort {
  kNone = 0,
  kGenericAscending = 1,
  kGenericDescending = 2,
  kNumericAscending = 3,
  kNumericDescending = 4,
  kStringNoCaseAscending = 5,
  kStringNoCaseDescending = 6,
  kStringAscending = 7,
  kStringDescending = 8,
};

inline constexpr int kDefaultColWidth = 960;   // twips
inline constexpr int kDefaultRowHeight = 240;  // twips

class Grid : public Widget {
 public:
  Grid();  // 2 rows, 2 columns, 1 fixed row, 1 fixed column, current cell (1, 1)

  // Shape. Rows and Cols may shrink (the cells that remain keep their text and format) and
  // grow (new cells are empty); each stays at least 1 and at least the fixed count.
  int Rows() const { return rows_; }
  void SetRows(int rows);
  int Cols() const { return cols_; }
  void SetCols(int cols);
  int FixedRows() const { return fixed_rows_; }
  // A grid scrolled to its first scrolling row or column stays so when the fixed ones change.
  void SetFixedRows(int fixed_rows);
  int FixedCols() const { return fixed_cols_; }
  void SetFixedCols(int fixed_cols);
  // Adds a row at index (-1: at the end) with the tab-separated texts from column 0; texts
  // beyond the last column are dropped.
  void AddItem(std::string_view text, int index = -1);
  // Removes the row. Error for a fixed row, a row outside the grid, or the last non-fixed row.
  void RemoveItem(int row);
  // Empties every cell's text (formats stay).
  void Clear();

  // Cells.
  const std::string& TextMatrix(int row, int col) const;
  void SetTextMatrix(int row, int col, std::string text);
  const std::string& TextArray(int index) const;
  void SetTextArray(int index, std::string text);
  // A mark of the texts a row holds: it changes whenever one of them does (a cell written with
  // another text, the grid cleared or reshaped) and no other row has held it, so what was read
  // from a row under one mark still holds while the row shows that mark. A row moved by a sort,
  // an insertion or a removal keeps its mark; a new row takes a fresh one.
  std::uint64_t RowMark(int row) const;
  const std::string& Text() const { return TextMatrix(row_, col_); }  // the current cell
  void SetText(std::string text) { SetTextMatrix(row_, col_, std::move(text)); }

  // Current cell and selection.
  int Row() const { return row_; }
  void SetRow(int row);
  int Col() const { return col_; }
  void SetCol(int col);
  int RowSel() const { return row_sel_; }
  void SetRowSel(int row);
  int ColSel() const { return col_sel_; }
  void SetColSel(int col);
  // First non-fixed row and column shown; kept within the non-fixed rows and columns.
  int TopRow() const { return top_row_; }
  void SetTopRow(int row);
  int LeftCol() const { return left_col_; }
  void SetLeftCol(int col);

  // Column widths and row heights in twips. Width 0 hides a column (the current cell can
  // still move into it). Index -1 sets every column or row.
  int ColWidth(int col) const;
  void SetColWidth(int col, int width);
  int RowHeight(int row) const;
  void SetRowHeight(int row, int height);
  CellAlign ColAlignment(int col) const;
  void SetColAlignment(int col, CellAlign alignment);

  // Format of the current cell. Reading gives what the cell shows (its own value, else the
  // grid's).
  CellAlign CellAlignment() const;
  void SetCellAlignment(CellAlign alignment);
  Color CellBackColor() const;
  void SetCellBackColor(Color color);
  Color CellForeColor() const;
  void SetCellForeColor(Color color);
  bool CellFontBold() const;
  void SetCellFontBold(bool bold);
  double CellFontSize() const;
  void SetCellFontSize(double size);
  // The format a cell sets for itself, for a renderer.
  const CellFormat& FormatAt(int row, int col) const;

  // Colours of the grid (BackColor and ForeColor of the widget are those of non-fixed cells).
  Color BackColorFixed() const { return back_color_fixed_; }
  void SetBackColorFixed(Color color);
  Color ForeColorFixed() const { return fore_color_fixed_; }
  void SetForeColorFixed(Color color);
  Color BackColorSel() const { return back_color_sel_; }
  void SetBackColorSel(Color color);
  Color ForeColorSel() const { return fore_color_sel_; }
  void SetForeColorSel(Color color);
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool word_wrap);
  bool Redraw() const { return redraw_; }
  void SetRedraw(bool redraw);

  // Sorts the rows from Row to RowSel by the columns from Col to ColSel (the first column
  // first). Numeric orders read each text as a number (a leading sign, digits, "." or ","
  // as the separator; anything else counts as 0). Rows keep their formats and heights. Equal
  // keys keep their order.
  void SetSort(GridSort order);

  // Geometry in twips inside the grid, for editors laid over a cell. Positions do not count
  // grid lines; scrolled columns and rows are left of or above the first shown one.
  int ColPos(int col) const;
  int RowPos(int row) const;
  int CellLeft() const { return ColPos(col_); }
  int CellTop() const { return RowPos(row_); }
  int CellWidth() const { return ColWidth(col_); }
  int CellHeight() const { return RowHeight(row_); }

  Event<> on_enter_cell;
  Event<> on_leave_cell;
  Event<> on_sel_change;
  Event<> on_scroll;

  // The user clicks cell (row, col): focus (Validate may refuse: nothing else then),
  // MouseDown, the current cell moves there when it is a non-fixed cell (LeaveCell, EnterCell,
  // SelChange); a fixed cell heading a scrolling row selects that row instead (the current cell
  // moves to its first scrolling column, the selection reaches its last), MouseUp, Click.
  bool UserClickCell(int row, int col, int button = kLeftButton, int shift = 0);
  // As UserClickCell, then DblClick.
  bool UserDblClickCell(int row, int col);
  // The user scrolled: TopRow and LeftCol become these (kept in range); Scroll.
  bool UserScroll(int top_row, int left_col);
  // The user extended the selection (drag, Shift with arrows): SelChange.
  bool UserSelectTo(int row_sel, int col_sel);

 protected:
  bool Focusable() const override { return true; }
  bool DefaultKey(int key_code, int shift) override;

 private:
  void CheckCell(int row, int col) const;
  void CheckRowIndex(int row) const;
  void CheckColIndex(int col) const;
  std::size_t At(int row, int col) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
           static_cast<std::size_t>(col);
  }
  const CellFormat& CurrentFormat() const { return cells_.Format(At(row_, col_)); }
  // Gives the current cell this format, with kCellFormat when it changes.
  void SetCurrentFormat(const CellFormat& format);
  bool IsFixed(int row, int col) const { return row < fixed_rows_ || col < fixed_cols_; }
  // Moves the current cell with LeaveCell, EnterCell, SelChange.
  void MoveCurrent(int row, int col);
  void SetSelection(int row_sel, int col_sel);
  void ClampPositions();
  // Gives rows first to last fresh marks.
  void RemarkRows(int first, int last);
  void SetColor(Color* target, Color color);

  int rows_ = 2;
  int cols_ = 2;
  int fixed_rows_ = 1;
  int fixed_cols_ = 1;
  GridCells cells_;
  // RowMark of each row, and the last mark given.
  std::vector<std::uint64_t> row_marks_;
  std::uint64_t last_mark_ = 0;
  std::vector<int> col_widths_;  // -1: default
  std::vector<int> row_heights_;
  std::vector<CellAlign> col_alignments_;
  int row_ = 1;
  int col_ = 1;
  int row_sel_ = 1;
  int col_sel_ = 1;
  int top_row_ = 1;
  int left_col_ = 1;
  Color back_color_fixed_ = kButtonFace;
  Color fore_color_fixed_ = kBlack;
  Color back_color_sel_ = kHighlight;
  Color fore_color_sel_ = kWhite;
  bool word_wrap_ = false;
  bool redraw_ = true;
};

// Switches a grid's redrawing off for a scope, and on again also on the error path.
class RedrawOff {
 public:
  explicit RedrawOff(Grid& grid) : grid_(grid) { grid_.SetRedraw(false); }
  ~RedrawOff() { grid_.SetRedraw(true); }
  RedrawOff(const RedrawOff&) = delete;
  RedrawOff& operator=(const RedrawOff&) = delete;

 private:
  Grid& grid_;
};

}  // namespace kvad::forms
