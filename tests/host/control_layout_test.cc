// The layout of a real control's surface in Qt: what the despatch advice shows must read whole
// in the face the host draws it in.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTimeEdit>
#include <QFontMetrics>
#include <QStyle>
#include <QTableView>
#include <memory>
#include <string>

#include "host/form_view.h"
#include "host/grid_view.h"
#include "host/qt_container.h"
#include "platform/forms/date_picker.h"
#include "platform/forms/grid.h"
#include "platform/locale/locale.h"
#include "platform/registry/control.h"
#include "tests/host/qt_app.h"

namespace kvad::host {
namespace {

constexpr char kDespatchAdvice[] = "DesAdvPcRU.AwizoWysylki";

class DespatchLayoutTest : public ::testing::Test {
 protected:
  void Open() {
    const registry::ControlInfo* info = registry::Find(kDespatchAdvice);
    ASSERT_NE(info, nullptr);
    control_ = info->create(page_);
    view_ = std::make_unique<FormView>(control_->Surface());
    view_->show();
  }

  QApplication& app_ = testing::TestApp();
  QtContainer page_;
  std::unique_ptr<registry::Control> control_;
  std::unique_ptr<FormView> view_;
};

TEST_F(DespatchLayoutTest, NoGridTitleIsWiderThanItsColumnUnlessCutWithItsTooltip) {
  Open();
  // The item view keeps this margin on either side of a cell's text.
  const int margin = QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
  int grids = 0;
  int cut = 0;
  for (forms::Widget* widget : control_->Surface().Controls()) {
    if (widget->kind() != forms::Kind::kGrid) continue;
    const auto& grid = static_cast<const forms::Grid&>(*widget);
    auto* view = dynamic_cast<GridView*>(view_->QtWidget(grid));
    ASSERT_NE(view, nullptr) << grid.Name();
    ++grids;
    for (int row = 0; row < grid.FixedRows(); ++row) {
      for (int col = 0; col < grid.Cols(); ++col) {
        const int width = view->Table()->columnWidth(col);
        const QString title = QString::fromStdString(grid.TextMatrix(row, col));
        if (width == 0 || title.isEmpty()) continue;
        SCOPED_TRACE(grid.Name() + " column " + std::to_string(col) + ": " +
                     grid.TextMatrix(row, col));
        const QModelIndex cell = view->Model()->index(row, col);
        const QString shown = cell.data(Qt::DisplayRole).toString();
        const QFont font = cell.data(Qt::FontRole).value<QFont>();
        EXPECT_FALSE(font.bold()) << "titles are drawn plain";
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(shown), width - 2 * margin);
        if (shown == title) {
          EXPECT_FALSE(cell.data(Qt::ToolTipRole).isValid());
        } else {
          ++cut;
          EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
          EXPECT_EQ(cell.data(Qt::ToolTipRole).toString(), title);
        }
      }
    }
  }
  EXPECT_EQ(grids, 3);
  // The numbered column's title is wider than its 300 twips in any face.
  EXPECT_GE(cut, 1);
}

TEST_F(DespatchLayoutTest, EveryDatePickerShowsItsWholeDate) {
  for (const char* format : {"%m/%d/%y", "%d.%m.%Y", "%Y-%m-%d"}) {
    SCOPED_TRACE(format);
    locale::Override({",", format, "%H:%M:%S"});
    Open();
    int pickers = 0;
    for (forms::Widget* widget : control_->Surface().Controls()) {
      if (widget->kind() != forms::Kind::kDatePicker || !widget->Visible()) continue;
      ++pickers;
      auto* edit = view_->QtWidget(*widget)->findChild<QDateTimeEdit*>();
      ASSERT_NE(edit, nullptr) << widget->Name();
      EXPECT_GE(edit->width(), edit->sizeHint().width()) << widget->Name();
    }
    EXPECT_GE(pickers, 4);
    view_.reset();
    control_.reset();
  }
  locale::ClearOverride();
}

}  // namespace
}  // namespace kvad::host
