#pragma once
// The grid's mirror in Qt: a QTableView over an adapter that reads the model grid's cells, with
// scroll bars of its own that follow the model's TopRow and LeftCol. One border encloses the
// cells and the scroll bars, so the bars read as part of the grid, as a grid's own bars do.
//
// Every cell of the model, fixed ones included, is a cell of the table: fixed rows and columns
// are styled with the fixed colours and stay in place because scrolling hides the rows above
// TopRow and the columns left of LeftCol instead of moving the viewport. So a cell's place in
// the view is the model's RowPos/ColPos (in pixels), and an editor laid over the cell from those
// positions lands on it. Qt's own mouse, wheel and key handling of the table is off: the clicks,
// the wheel and the scroll bars go to the grid's User* methods, keys to the form.

#include <QAbstractTableModel>
#include <QFont>
#include <QFrame>
#include <QString>
#include <functional>

#include "platform/forms/grid.h"

class QScrollBar;
class QTableView;

namespace kvad::host {

// Reads the cells of a model grid. The row and column counts are a snapshot taken at Reload,
// so Qt always sees counts it was told of; data() checks the live grid's bounds.
class GridTableModel : public QAbstractTableModel {
 public:
  explicit GridTableModel(forms::Grid& grid, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The shape changed: every row and column is read again.
  void Reload();
  // Cells changed: one cell, or every cell when row or col is -1.
  void CellsChanged(int row = -1, int col = -1);

 private:
  bool Selected(int row, int col) const;
  // The face titles are drawn in: the grid's font, plain.
  QFont TitleFont() const;
  // A title as drawn: whole, or cut with an ellipsis to its column's width (then *cut is set).
  QString TitleText(int row, int col, bool* cut) const;

  forms::Grid& grid_;
  int rows_ = 0;
  int cols_ = 0;
};

class GridView : public QFrame {
 public:
  // run wraps each call into the model made for the user (the form view guards and resyncs).
  GridView(forms::Grid& grid, std::function<void(const std::function<void()>&)> run,
           QWidget* parent = nullptr);

  QTableView* Table() const { return table_; }
  GridTableModel* Model() const { return model_; }
  QScrollBar* VerticalBar() const { return vbar_; }
  QScrollBar* HorizontalBar() const { return hbar_; }

  // Applies a change of the model grid.
  void Apply(const forms::Change& change);
  // Copies the whole grid into Qt.
  void SyncAll();
  // After a user action: current cell, scroll position and scroll bars.
  void SyncState();
  // After the user moved the current cell with a key: scrolls (UserScroll) so that it shows,
  // as the original grid follows the keyboard.
  void EnsureCurrentVisible();
  // The cell's rectangle in this widget's coordinates (empty when the cell is not shown).
  QRect CellRect(int row, int col) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ApplySizes();
  void ApplyColumn(int col);
  void ApplyRow(int row);
  void ApplyHidden();
  void ApplyCurrent();
  void ApplyLook();
  void UpdateScrollBars();
  // The cell under a point of the viewport, or (-1, -1).
  std::pair<int, int> CellAt(const QPoint& point) const;

  forms::Grid& grid_;
  std::function<void(const std::function<void()>&)> run_;
  QTableView* table_;
  GridTableModel* model_;
  QScrollBar* vbar_;
  QScrollBar* hbar_;
  bool redraw_pending_ = false;  // changes held while Redraw is off
  bool reload_pending_ = false;
  std::pair<int, int> drag_cell_{-1, -1};
};

}  // namespace kvad::host
