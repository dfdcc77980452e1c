/*
 * Shows a model grid in a QTableView through GridTableModel, which reads text, formats and
 * selection live from forms::Grid and keeps only the row and column counts. GridView replaces the
 * table's own scrolling with two separate bars: rows before TopRow and columns before LeftCol are
 * hidden, while the table's built-in bars are pinned to zero. Change notices arrive through Apply;
 * while the grid's Redraw is off, shape and cell changes are held in reload_pending_ and
 * redraw_pending_ and carried out when Redraw comes back on. Bar moves and clicks, drags, double
 * clicks and wheel turns on the viewport go to the grid's User* methods through the run_ callback.
 */
#include "host/grid_view.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QWheelEvent>
#include <algorithm>

#include "host/qt_convert.h"

namespace kvad::host {

// ---------------------------------------------------------------------------------------------
// GridTableModel

GridTableModel::GridTableModel(forms::Grid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), rows_(grid.Rows()), cols_(grid.Cols()) {}

// Returns the cached rows_, not grid_.Rows(), so the count changes only inside Reload's reset, as
// Qt requires.
int GridTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int GridTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : cols_;
}

// Cells are neither selectable nor editable; the selection is drawn through BackgroundRole instead
// of Qt's selection model.
Qt::ItemFlags GridTableModel::flags(const QModelIndex& /*index*/) const {
  return Qt::ItemIsEnabled;
}

// Fixed cells are never selected. The rectangle runs between the current cell and the selection
// end in either direction: Row 5, RowSel 2, Col 1, ColSel 3 cover rows 2–5 and columns 1–3.
bool GridTableModel::Selected(int row, int col) const {
  if (row < grid_.FixedRows() || col < grid_.FixedCols()) return false;
  int top = std::min(grid_.Row(), grid_.RowSel());
  int bottom = std::max(grid_.Row(), grid_.RowSel());
  int left = std::min(grid_.Col(), grid_.ColSel());
  int right = std::max(grid_.Col(), grid_.ColSel());
  return row >= top && row <= bottom && col >= left && col <= right;
}

QFont GridTableModel::TitleFont() const {
  QFont font = ToQFont(grid_.TextFont(), QApplication::font());
  font.setBold(false);
  return font;
}

// A negative ColWidth uses the default column width. With a focus-frame margin of 2, the margin is
// 3 and the text gets the width minus 6.
QString GridTableModel::TitleText(int row, int col, bool* cut) const {
  const QString title = ToQt(grid_.TextMatrix(row, col));
  *cut = false;
  const int width =
      grid_.ColWidth(col) >= 0 ? Px(grid_.ColWidth(col)) : Px(forms::kDefaultColWidth);
  // The item view keeps this margin on either side of a cell's text.
  const int margin = QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
  const int room = width - 2 * margin;
  // A column with no room leaves the title unchanged and not marked as cut.
  if (room <= 0) return title;
  const QFontMetrics metrics(TitleFont());
  if (metrics.horizontalAdvance(title) <= room) return title;
  // A grid that wraps its text keeps a title whose lines all fit the row's height.
  if (grid_.WordWrap()) {
    const QRect wrapped =
        metrics.boundingRect(QRect(0, 0, room, QWIDGETSIZE_MAX), Qt::TextWordWrap, title);
    if (wrapped.width() <= room && wrapped.height() <= Px(grid_.RowHeight(row))) return title;
  }
  *cut = true;
  return metrics.elidedText(title, Qt::ElideRight, room);
}

// Row and column are also checked against the live grid, which may have shrunk before a deferred
// Reload has run.
QVariant GridTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int row = index.row();
  const int col = index.column();
  if (row >= grid_.Rows() || col >= grid_.Cols()) return {};
  const bool fixed = row < grid_.FixedRows() || col < grid_.FixedCols();
  // Titles are drawn plain, at the grid's own size, as the controls' widths were made for; one
  // still wider than its column is cut with an ellipsis and shown whole as its tooltip.
  const bool title = row < grid_.FixedRows();
  if (title && (role == Qt::DisplayRole || role == Qt::ToolTipRole)) {
    bool cut = false;
    QString text = TitleText(row, col, &cut);
    if (role == Qt::DisplayRole) return text;
    // Only a cut title gets a tooltip; a title that fits returns none.
    return cut ? QVariant(ToQt(grid_.TextMatrix(row, col))) : QVariant();
  }
  // Title rows always use TitleFont, so a cell format's bold or size never applies to them.
  if (title && role == Qt::FontRole) return TitleFont();
  const forms::CellFormat& format = grid_.FormatAt(row, col);
  // The selection shows in the selection colours, except the current cell, which shows its
  // own colours (and the focus frame) as in the original grid.
  const bool highlighted =
      !fixed && Selected(row, col) && !(row == grid_.Row() && col == grid_.Col());
  switch (role) {
    case Qt::DisplayRole:
      return ToQt(grid_.TextMatrix(row, col));
    case Qt::BackgroundRole:
      if (highlighted) return ToQColor(grid_.BackColorSel());
      if (format.back_color) return ToQColor(*format.back_color);
      // Precedence: selection colour, then the cell's own format, then the fixed or normal colour.
      return ToQColor(fixed ? grid_.BackColorFixed() : grid_.BackColor());
    case Qt::ForegroundRole:
      if (highlighted) return ToQColor(grid_.ForeColorSel());
      if (format.fore_color) return ToQColor(*format.fore_color);
      return ToQColor(fixed ? grid_.ForeColorFixed() : grid_.ForeColor());
    case Qt::FontRole: {
      // With neither bold nor size set, no font is returned and the table's font from ApplyLook
      // applies; a size of zero or below is ignored.
      if (!format.font_bold && !format.font_size) return {};
      QFont font = ToQFont(grid_.TextFont(), QApplication::font());
      if (format.font_bold) font.setBold(*format.font_bold);
      if (format.font_size && *format.font_size > 0) font.setPointSizeF(*format.font_size);
      return font;
    }
    case Qt::TextAlignmentRole: {
      forms::CellAlign alignment = format.alignment ? *format.alignment
                                   : fixed          ? forms::CellAlign::kGeneral
                                                    : grid_.ColAlignment(col);
      return QVariant::fromValue(ToQtAlignment(alignment, grid_.TextMatrix(row, col)));
    }
    default:
      return {};
  }
}

// Counts are refreshed between begin and endResetModel, so attached views never see them change
// without notice.
void GridTableModel::Reload() {
  beginResetModel();
  rows_ = grid_.Rows();
  cols_ = grid_.Cols();
  endResetModel();
}

// A negative row or column repaints the whole table; a single cell outside the cached counts is
// ignored.
void GridTableModel::CellsChanged(int row, int col) {
  // An empty model returns early: index(rows_ - 1, cols_ - 1) would be invalid.
  if (rows_ == 0 || cols_ == 0) return;
  if (row >= 0 && col >= 0) {
    if (row >= rows_ || col >= cols_) return;
    QModelIndex at = index(row, col);
    emit dataChanged(at, at);
    return;
  }
  emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
}

// ---------------------------------------------------------------------------------------------
// GridView

GridView::GridView(forms::Grid& grid, std::function<void(const std::function<void()>&)> run,
                   QWidget* parent)
    : QFrame(parent),
      grid_(grid),
      run_(std::move(run)),
      table_(new QTableView(this)),
      model_(new GridTableModel(grid, this)),
      vbar_(new QScrollBar(Qt::Vertical, this)),
      hbar_(new QScrollBar(Qt::Horizontal, this)) {
  // Table at the top left, vertical bar to its right, horizontal bar below it.
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(table_, 0, 0);
  layout->addWidget(vbar_, 0, 1);
  layout->addWidget(hbar_, 1, 0);

  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  table_->setModel(model_);
  table_->setFrameStyle(QFrame::NoFrame);
  table_->horizontalHeader()->hide();
  table_->verticalHeader()->hide();
  for (QHeaderView* header : {table_->horizontalHeader(), table_->verticalHeader()}) {
    // A minimum of 1 lets small twip sizes show at their own size; Fixed keeps the user from
    // dragging section borders.
    header->setMinimumSectionSize(1);
    header->setSectionResizeMode(QHeaderView::Fixed);
  }
  table_->horizontalHeader()->setDefaultSectionSize(Px(forms::kDefaultColWidth));
  table_->verticalHeader()->setDefaultSectionSize(Px(forms::kDefaultRowHeight));
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Auto-scroll, Qt selection, editing and focus are all off, so every interaction goes through
  // the viewport filter and the model grid.
  table_->setAutoScroll(false);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setTabKeyNavigation(false);
  table_->setFocusPolicy(Qt::NoFocus);
  // Titles are elided by TitleText itself; other cells are clipped, not elided.
  table_->setTextElideMode(Qt::ElideNone);
  table_->setCornerButtonEnabled(false);
  table_->viewport()->installEventFilter(this);
  // The viewport never scrolls: scrolling hides the rows above TopRow instead.
  for (QScrollBar* own : {table_->verticalScrollBar(), table_->horizontalScrollBar()}) {
    connect(own, &QScrollBar::valueChanged, own, [own](int value) {
      if (value != 0) own->setValue(0);
    });
  }
  for (QScrollBar* bar : {vbar_, hbar_}) {
    bar->setFocusPolicy(Qt::NoFocus);
    // One step of a bar moves the view by one row or column.
    bar->setSingleStep(1);
  }
  connect(vbar_, &QScrollBar::valueChanged, this, [this](int value) {
    // A bar's value is the TopRow index itself; a value equal to the grid's leaves UserScroll
    // uncalled.
    if (value == grid_.TopRow()) return;
    run_([this, value] { grid_.UserScroll(value, grid_.LeftCol()); });
  });
  connect(hbar_, &QScrollBar::valueChanged, this, [this](int value) {
    if (value == grid_.LeftCol()) return;
    run_([this, value] { grid_.UserScroll(grid_.TopRow(), value); });
  });
  SyncAll();
}

void GridView::SyncAll() {
  model_->Reload();
  // Both flags are cleared because everything is re-read here.
  reload_pending_ = false;
  redraw_pending_ = false;
  ApplyLook();
  ApplySizes();
  ApplyHidden();
  ApplyCurrent();
  UpdateScrollBars();
  // Qt repainting follows the grid's Redraw flag.
  table_->setUpdatesEnabled(grid_.Redraw());
}

void GridView::SyncState() {
  ApplyHidden();
  ApplyCurrent();
  UpdateScrollBars();
}

void GridView::ApplyLook() {
  table_->setWordWrap(grid_.WordWrap());
  table_->setFont(ToQFont(grid_.TextFont(), QApplication::font()));
  QPalette palette = OwnPalette(table_);
  palette.setColor(QPalette::Base, ToQColor(grid_.BackColor()));
  palette.setColor(QPalette::Text, ToQColor(grid_.ForeColor()));
  table_->setPalette(palette);
}

void GridView::ApplyColumn(int col) {
  int width = Px(grid_.ColWidth(col));
  // Widths of 0 or below are skipped; a zero width is shown by hiding the column in ApplyHidden.
  // Setting only on a difference avoids relayouts.
  if (width > 0 && table_->columnWidth(col) != width) table_->setColumnWidth(col, width);
}

void GridView::ApplyRow(int row) {
  int height = Px(grid_.RowHeight(row));
  if (height > 0 && table_->rowHeight(row) != height) table_->setRowHeight(row, height);
}

void GridView::ApplySizes() {
  const int cols = std::min(grid_.Cols(), model_->columnCount());
  const int rows = std::min(grid_.Rows(), model_->rowCount());
  for (int c = 0; c < cols; ++c) ApplyColumn(c);
  for (int r = 0; r < rows; ++r) ApplyRow(r);
}

void GridView::ApplyHidden() {
  // Counts are bounded by the model's, which may lag behind the grid until a deferred reload.
  const int cols = std::min(grid_.Cols(), model_->columnCount());
  const int rows = std::min(grid_.Rows(), model_->rowCount());
  for (int c = 0; c < cols; ++c) {
    bool hidden = grid_.ColWidth(c) == 0 || (c >= grid_.FixedCols() && c < grid_.LeftCol());
    if (table_->isColumnHidden(c) != hidden) table_->setColumnHidden(c, hidden);
  }
  for (int r = 0; r < rows; ++r) {
    // Example: FixedRows 1 and TopRow 4 hide rows 1–3 while row 0 stays; a row with height 0 is
    // always hidden.
    bool hidden = grid_.RowHeight(r) == 0 || (r >= grid_.FixedRows() && r < grid_.TopRow());
    if (table_->isRowHidden(r) != hidden) table_->setRowHidden(r, hidden);
  }
}

void GridView::ApplyCurrent() {
  if (grid_.Row() < model_->rowCount() && grid_.Col() < model_->columnCount()) {
    // NoUpdate moves only the current index, which places the focus frame, and selects nothing.
    table_->selectionModel()->setCurrentIndex(model_->index(grid_.Row(), grid_.Col()),
                                              QItemSelectionModel::NoUpdate);
  }
  // The whole table is repainted because the highlighted rectangle depends on Row and RowSel;
  // while Redraw is off, the repaint is owed.
  if (grid_.Redraw()) {
    model_->CellsChanged();
  } else {
    redraw_pending_ = true;
  }
}

void GridView::UpdateScrollBars() {
  const int rows = grid_.Rows();
  const int cols = grid_.Cols();
  // The largest TopRow that still fills the view: the last rows that fit below the fixed ones.
  int fixed_height = 0;
  for (int r = 0; r < std::min(grid_.FixedRows(), rows); ++r) {
    fixed_height += Px(grid_.RowHeight(r));
  }
  int available = table_->viewport()->height() - fixed_height;
  int min_row = std::min(grid_.FixedRows(), rows - 1);
  int max_row = rows - 1;
  // Walks back from the last row while the rows fit. Example: viewport 200 px, one fixed 20 px
  // row, 12 rows of 20 px: rows 11–3 use 180 px, row 2 overflows, so the maximum TopRow is 3,
  // showing rows 3–11. With 10 such rows everything fits and the range collapses to one value,
  // hiding the bar.
  for (int used = 0; max_row >= min_row; --max_row) {
    used += Px(grid_.RowHeight(max_row));
    if (used > available) break;
  }
  max_row = std::clamp(max_row + 1, min_row, rows - 1);
  // Widening the range to the current TopRow keeps the value inside the range.
  max_row = std::max(max_row, grid_.TopRow());

  int fixed_width = 0;
  for (int c = 0; c < std::min(grid_.FixedCols(), cols); ++c) {
    fixed_width += Px(grid_.ColWidth(c));
  }
  available = table_->viewport()->width() - fixed_width;
  int min_col = std::min(grid_.FixedCols(), cols - 1);
  int max_col = cols - 1;
  for (int used = 0; max_col >= min_col; --max_col) {
    used += Px(grid_.ColWidth(max_col));
    if (used > available) break;
  }
  max_col = std::clamp(max_col + 1, min_col, cols - 1);
  max_col = std::max(max_col, grid_.LeftCol());

  // Blocking signals keeps the new range and value from firing valueChanged and calling
  // UserScroll.
  QSignalBlocker block_v(vbar_);
  QSignalBlocker block_h(hbar_);
  vbar_->setRange(min_row, max_row);
  // The page step is the number of rows shown at the maximum: 12 − 3 = 9 in the example above.
  vbar_->setPageStep(std::max(1, rows - max_row));
  vbar_->setValue(grid_.TopRow());
  vbar_->setVisible(max_row > min_row);
  hbar_->setRange(min_col, max_col);
  hbar_->setPageStep(std::max(1, cols - max_col));
  hbar_->setValue(grid_.LeftCol());
  hbar_->setVisible(max_col > min_col);
}

void GridView::Apply(const forms::Change& change) {
  using forms::Prop;
  switch (change.prop) {
    case Prop::kShape:
      // With Redraw off, a shape change marks a reload; until SyncAll runs, row, column, scroll
      // and current-cell notices are dropped, since SyncAll re-reads them all.
      if (!grid_.Redraw()) {
        reload_pending_ = true;
        return;
      }
      SyncAll();
      return;
    case Prop::kCell:
    case Prop::kCellFormat:
      if (!grid_.Redraw() || reload_pending_) {
        redraw_pending_ = true;
        return;
      }
      model_->CellsChanged(change.row, change.col);
      return;
    case Prop::kColumn:
      if (reload_pending_) return;
      if (change.col < 0) {
        for (int c = 0; c < std::min(grid_.Cols(), model_->columnCount()); ++c) ApplyColumn(c);
      } else if (change.col < model_->columnCount()) {
        ApplyColumn(change.col);
      }
      ApplyHidden();
      UpdateScrollBars();
      // Column widths change where titles are elided, so every cell is re-read.
      model_->CellsChanged();
      return;
    case Prop::kRow:
      if (reload_pending_) return;
      if (change.row < 0) {
        for (int r = 0; r < std::min(grid_.Rows(), model_->rowCount()); ++r) ApplyRow(r);
      } else if (change.row < model_->rowCount()) {
        ApplyRow(change.row);
      }
      ApplyHidden();
      UpdateScrollBars();
      return;
    case Prop::kCurrentCell:
      if (reload_pending_) return;
      ApplyCurrent();
      return;
    case Prop::kScroll:
      if (reload_pending_) return;
      ApplyHidden();
      UpdateScrollBars();
      return;
    case Prop::kRedraw:
      if (!grid_.Redraw()) {
        table_->setUpdatesEnabled(false);
        return;
      }
      // A pending reload does a full SyncAll; otherwise updates resume and one owed repaint is
      // flushed.
      if (reload_pending_) {
        SyncAll();
      } else {
        table_->setUpdatesEnabled(true);
        if (redraw_pending_) model_->CellsChanged();
        redraw_pending_ = false;
      }
      return;
    case Prop::kWordWrap:
    case Prop::kColors:
    case Prop::kFont:
      ApplyLook();
      model_->CellsChanged();
      return;
    case Prop::kRefresh:
      table_->viewport()->update();
      return;
    default:
      return;
  }
}

namespace {

// The first shown index (TopRow or LeftCol) that keeps current in view, given the sizes in
// pixels of the scrolling rows or columns and the room they have.
int FirstToShow(int current, int first, int fixed, int count, int room,
                const std::function<int(int)>& size) {
  // A current cell inside the fixed part, or no room, leaves the first index as it is; a current
  // cell before it becomes the first.
  if (current < fixed || room <= 0) return first;
  if (current < first) return current;
  int used = 0;
  int last = first - 1;
  for (int i = first; i < count; ++i) {
    used += size(i);
    if (used > room) break;
    last = i;
  }
  // If it is already among the cells that fit, nothing moves. Otherwise the view is filled
  // backwards from current: sizes 20, room 60, fixed 1, current 6 gives first 4 (4–6). A current
  // cell wider than the room alone becomes the first.
  if (current <= last) return first;
  int start = current;
  used = size(current);
  while (start - 1 >= fixed && used + size(start - 1) <= room) used += size(--start);
  return start;
}

}  // namespace

void GridView::EnsureCurrentVisible() {
  int fixed_height = 0;
  for (int r = 0; r < std::min(grid_.FixedRows(), grid_.Rows()); ++r) {
    fixed_height += Px(grid_.RowHeight(r));
  }
  int fixed_width = 0;
  for (int c = 0; c < std::min(grid_.FixedCols(), grid_.Cols()); ++c) {
    fixed_width += Px(grid_.ColWidth(c));
  }
  int top = FirstToShow(grid_.Row(), grid_.TopRow(), grid_.FixedRows(), grid_.Rows(),
                        table_->viewport()->height() - fixed_height,
                        [this](int r) { return Px(grid_.RowHeight(r)); });
  int left = FirstToShow(grid_.Col(), grid_.LeftCol(), grid_.FixedCols(), grid_.Cols(),
                         table_->viewport()->width() - fixed_width,
                         [this](int c) { return Px(grid_.ColWidth(c)); });
  // Calls UserScroll directly, not through run_, and only when the first row or column has to
  // change.
  if (top != grid_.TopRow() || left != grid_.LeftCol()) grid_.UserScroll(top, left);
}

QRect GridView::CellRect(int row, int col) const {
  // Empty for cells beyond the model or hidden by scrolling or a zero size; the result is in
  // GridView's coordinates, mapped from the viewport.
  if (row >= model_->rowCount() || col >= model_->columnCount()) return {};
  if (table_->isRowHidden(row) || table_->isColumnHidden(col)) return {};
  QRect rect = table_->visualRect(model_->index(row, col));
  if (!rect.isValid()) return {};
  return QRect(table_->viewport()->mapTo(this, rect.topLeft()), rect.size());
}

std::pair<int, int> GridView::CellAt(const QPoint& point) const {
  QModelIndex index = table_->indexAt(point);
  // The point is in viewport coordinates; a point on no cell gives (-1, -1).
  if (!index.isValid()) return {-1, -1};
  return {index.row(), index.column()};
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
  // Viewport mouse and wheel events return true, so QTableView's own handling never runs on them.
  if (watched != table_->viewport()) return QFrame::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      int button = mouse->button() == Qt::LeftButton    ? forms::kLeftButton
                   : mouse->button() == Qt::RightButton ? forms::kRightButton
                                                        : 0;
      // Buttons other than left and right are swallowed.
      if (button == 0) return true;
      auto [row, col] = CellAt(mouse->position().toPoint());
      int shift = ShiftOf(mouse->modifiers());
      drag_cell_ = {row, col};
      run_([this, row, col, button, shift] {
        // A press outside every cell only gives the grid the focus; drag_cell_ then holds -1, so
        // moves are ignored until the next press.
        if (row < 0) {
          grid_.UserFocus();
        } else {
          grid_.UserClickCell(row, col, button, shift);
        }
      });
      return true;
    }
    case QEvent::MouseButtonDblClick: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) run_([this] { grid_.UserDblClick(); });
      return true;
    }
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if ((mouse->buttons() & Qt::LeftButton) == 0 || drag_cell_.first < 0) return true;
      auto [row, col] = CellAt(mouse->position().toPoint());
      // Dragging over fixed cells or within the same cell does not extend the selection.
      if (row < grid_.FixedRows() || col < grid_.FixedCols()) return true;
      if (row == drag_cell_.first && col == drag_cell_.second) return true;
      drag_cell_ = {row, col};
      run_([this, row, col] { grid_.UserSelectTo(row, col); });
      return true;
    }
    case QEvent::MouseButtonRelease:
      drag_cell_ = {-1, -1};
      return true;
    case QEvent::Wheel: {
      auto* wheel = static_cast<QWheelEvent*>(event);
      // A standard notch is 120, so up to three rows per notch scroll vertically and one column
      // per notch horizontally; turning up gives a positive y and thus a smaller TopRow. Deltas
      // under 40 (or 120) truncate to zero and are ignored.
      int rows = -wheel->angleDelta().y() / 40;  // three rows a notch
      int cols = -wheel->angleDelta().x() / 120;
      if (rows != 0 || cols != 0) {
        run_([this, rows, cols] {
          grid_.UserScroll(grid_.TopRow() + rows, grid_.LeftCol() + cols);
        });
      }
      return true;
    }
    case QEvent::Resize:
      UpdateScrollBars();
      // Returns false so the table still handles its viewport's resize.
      return false;
    default:
      return QFrame::eventFilter(watched, event);
  }
}

void GridView::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  // The bar ranges depend on the viewport's size, which changes with the frame.
  UpdateScrollBars();
}

}  // namespace kvad::host
