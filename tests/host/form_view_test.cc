#include "host/form_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdlib>
#include <memory>
#include <optional>

#include "host/grid_view.h"
#include "host/qt_container.h"
#include "platform/locale/locale.h"
#include "tests/host/qt_app.h"
#include "tests/host/test_forms.h"

namespace kvad::host {
namespace {

using ::testing::ElementsAre;
using testing::Log;
using testing::TestApp;
using testing::TestSurface;
using testing::Trace;

// Types a character no key of the test keyboard has (as an input method would hand it over).
void TypeCharacter(QWidget* widget, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
}

// Presses keys as a user does: characters, and "\b" Backspace, "\x7f" Delete, "\x01" Ctrl+A,
// "\x16" Ctrl+V.
// Keys typed into a widget: printable characters, and the keys named in Spelled().
void Keys(QWidget* widget, const char* keys) {
  const QString all = QString::fromUtf8(keys);
  for (qsizetype k = 0; k < all.size(); ++k) {
    const QChar c = all[k];
    switch (c.unicode()) {
      case 0x11:
        QTest::keyClick(widget, Qt::Key_Left);
        break;
      case 0x12:
        QTest::keyClick(widget, Qt::Key_Right);
        break;
      case 0x13:
        QTest::keyClick(widget, Qt::Key_Home);
        break;
      case 0x14:
        QTest::keyClick(widget, Qt::Key_End);
        break;
      case 0x15:
        QTest::keyClick(widget, Qt::Key_Up);
        break;
      case 0x10:
        QTest::keyClick(widget, Qt::Key_Left, Qt::ShiftModifier);
        break;
      case 0x0e:
        QTest::keyClick(widget, Qt::Key_Right, Qt::ShiftModifier);
        break;
      case 0x1f: {  // a click in the text, before the character whose place follows
        auto* line = widget->findChild<QLineEdit*>();
        const int at = all[++k].digitValue();
        const int x = line->fontMetrics().horizontalAdvance(line->text().left(at)) + 3;
        QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, QPoint(x, line->height() / 2));
        break;
      }
      case u'\b':
        QTest::keyClick(widget, Qt::Key_Backspace);
        break;
      case 0x7f:
        QTest::keyClick(widget, Qt::Key_Delete);
        break;
      case 0x01:
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        break;
      case 0x16:
        QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
        break;
      default:
        QTest::keyClicks(widget, QString(c));
    }
  }
}

// The keys of Keys() as a reader of a test's trace sees them.
std::string Spelled(const char* keys) {
  std::string spelled;
  for (const char* c = keys; *c != 0; ++c) {
    switch (*c) {
      case '\b':
        spelled += "<Backspace>";
        break;
      case '\x7f':
        spelled += "<Delete>";
        break;
      case '\x01':
        spelled += "<Ctrl+A>";
        break;
      case '\x16':
        spelled += "<Ctrl+V>";
        break;
      case '\x11':
        spelled += "<Left>";
        break;
      case '\x12':
        spelled += "<Right>";
        break;
      case '\x13':
        spelled += "<Home>";
        break;
      case '\x14':
        spelled += "<End>";
        break;
      case '\x15':
        spelled += "<Up>";
        break;
      case '\x10':
        spelled += "<Shift+Left>";
        break;
      case '\x0e':
        spelled += "<Shift+Right>";
        break;
      case '\x1f':
        spelled += std::string("<click before ") + *++c + ">";
        break;
      default:
        spelled += *c;
    }
  }
  return spelled;
}

class FormViewTest : public ::testing::Test {
 protected:
  FormViewTest() { page_.SetRealTimeClock(false); }

  FormView& View() {
    if (!view_) {
      view_ = std::make_unique<FormView>(form_);
      view_->resize(640, 520);
      view_->show();
      QCoreApplication::processEvents();
    }
    return *view_;
  }
  template <class T>
  T* QtOf(const forms::Widget& widget) {
    return qobject_cast<T*>(View().QtWidget(widget));
  }
  QLineEdit* LineOf(const forms::TextBox& box) {
    return View().QtWidget(box)->findChild<QLineEdit*>();
  }
  GridView* GridOf(const forms::Grid& grid) {
    return dynamic_cast<GridView*>(View().QtWidget(grid));
  }
  QVariant Cell(const forms::Grid& grid, int row, int col, int role = Qt::DisplayRole) {
    QAbstractItemModel* model = GridOf(grid)->Table()->model();
    return model->data(model->index(row, col), role);
  }

  QApplication& app_ = TestApp();
  QtContainer page_;
  TestSurface form_{&page_};
  std::unique_ptr<FormView> view_;
};

TEST_F(FormViewTest, ShowsTheModelsTextsAndCells) {
  QLineEdit* name = LineOf(form_.txtName);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text(), QStringLiteral("Bolts & nuts"));
  EXPECT_TRUE(name->isVisible());
  EXPECT_EQ(QtOf<QLabel>(form_.lblTitle)->text(), QStringLiteral("Document lines"));
  QPushButton* save = QtOf<QPushButton>(form_.cmdSave);
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->text(), QStringLiteral("&Save"));
  EXPECT_TRUE(save->isDefault());
  EXPECT_TRUE(save->shortcut().isEmpty()) << "access keys go through the form, not Qt";

  QComboBox* kind = QtOf<QComboBox>(form_.cboKind);
  ASSERT_NE(kind, nullptr);
  EXPECT_FALSE(kind->isEditable());
  ASSERT_EQ(kind->count(), 3);
  EXPECT_EQ(kind->itemText(1), QStringLiteral("Order"));
  EXPECT_EQ(kind->currentIndex(), -1);

  // Frames become group boxes holding their widgets.
  auto* frame = QtOf<QGroupBox>(form_.fraOptions);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(QtOf<QCheckBox>(form_.chkOnLine)->parentWidget(), frame);
  EXPECT_EQ(QtOf<QRadioButton>(form_.optFirst)->parentWidget(), frame);

  GridView* grid = GridOf(form_.grdLines);
  ASSERT_NE(grid, nullptr);
  QTableView* table = grid->Table();
  EXPECT_EQ(table->model()->rowCount(), 4);
  EXPECT_EQ(table->model()->columnCount(), 4);
  EXPECT_EQ(Cell(form_.grdLines, 0, 2).toString(), QStringLiteral("Quantity"));
  EXPECT_EQ(Cell(form_.grdLines, 1, 1).toString(), QStringLiteral("Bolt M8"));
  // Fixed cells in the fixed colour, numbers right, column widths in twips / 15, width 0 hidden.
  EXPECT_EQ(Cell(form_.grdLines, 0, 1, Qt::BackgroundRole).value<QColor>(),
            ToQColor(forms::kButtonFace));
  EXPECT_EQ(Cell(form_.grdLines, 2, 2, Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
  EXPECT_TRUE(Cell(form_.grdLines, 1, 2, Qt::TextAlignmentRole).value<Qt::Alignment>() &
              Qt::AlignRight);
  EXPECT_TRUE(Cell(form_.grdLines, 1, 1, Qt::TextAlignmentRole).value<Qt::Alignment>() &
              Qt::AlignLeft);
  EXPECT_EQ(table->columnWidth(1), 100);
  EXPECT_EQ(table->columnWidth(0), 20);
  EXPECT_TRUE(table->isColumnHidden(3));
  EXPECT_FALSE(table->isColumnHidden(2));
}

TEST_F(FormViewTest, ModelChangesShowInQt) {
  QLineEdit* name = LineOf(form_.txtName);
  form_.txtName.SetText("Washers");
  EXPECT_EQ(name->text(), QStringLiteral("Washers"));

  form_.grdLines.SetTextMatrix(2, 1, "Washer 8");
  EXPECT_EQ(Cell(form_.grdLines, 2, 1).toString(), QStringLiteral("Washer 8"));
  form_.grdLines.AddItem("\tScrew\t5");
  EXPECT_EQ(GridOf(form_.grdLines)->Table()->model()->rowCount(), 5);
  EXPECT_EQ(Cell(form_.grdLines, 4, 1).toString(), QStringLiteral("Screw"));
  form_.grdLines.SetRow(2);
  form_.grdLines.SetCol(1);
  form_.grdLines.SetCellBackColor(forms::Rgb(255, 0, 0));
  form_.grdLines.SetCellFontBold(true);
  EXPECT_EQ(Cell(form_.grdLines, 2, 1, Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));
  EXPECT_TRUE(Cell(form_.grdLines, 2, 1, Qt::FontRole).value<QFont>().bold());
  form_.grdLines.SetColWidth(1, 0);
  EXPECT_TRUE(GridOf(form_.grdLines)->Table()->isColumnHidden(1));

  QPushButton* open = QtOf<QPushButton>(form_.cmdOpen);
  EXPECT_TRUE(open->isVisible());
  form_.cmdOpen.SetVisible(false);
  EXPECT_FALSE(open->isVisible());
  form_.cmdOpen.SetCaption("&Open file");
  EXPECT_EQ(open->text(), QStringLiteral("&Open file"));
  form_.cmdSave.SetEnabled(false);
  EXPECT_FALSE(QtOf<QPushButton>(form_.cmdSave)->isEnabled());

  form_.cboKind.SetListIndex(2);
  EXPECT_EQ(QtOf<QComboBox>(form_.cboKind)->currentIndex(), 2);
  form_.chkOnLine.SetValue(2);
  EXPECT_EQ(QtOf<QCheckBox>(form_.chkOnLine)->checkState(), Qt::PartiallyChecked);
  form_.optFirst.SetValue(true);
  form_.optSecond.SetValue(true);
  EXPECT_FALSE(QtOf<QRadioButton>(form_.optFirst)->isChecked());
  EXPECT_TRUE(QtOf<QRadioButton>(form_.optSecond)->isChecked());
  form_.lblTitle.SetCaption("First line\r\nSecond line");
  EXPECT_EQ(QtOf<QLabel>(form_.lblTitle)->text(), QStringLiteral("First line\nSecond line"));
  form_.fraOptions.SetVisible(false);
  EXPECT_FALSE(QtOf<QCheckBox>(form_.chkOnLine)->isVisible());

  form_.SetEnabled(false);
  EXPECT_FALSE(View().isEnabled());
}

// A label longer than its width wraps at word boundaries inside it, as the warnings of the
// dialogs are laid out to; when its lines are more than the height holds, the first ones show.
TEST_F(FormViewTest, ALabelLongerThanItsWidthWraps) {
  View();
  forms::Label& warning = form_.Add<forms::Label>("lblWarning");
  warning.SetCaption("Please confirm that the electronic document matches the paper one");
  warning.Move(120, 4000, 1800, 1800);  // 120 x 120 pixels
  auto* label = QtOf<QLabel>(warning);
  ASSERT_NE(label, nullptr);
  const int line = label->fontMetrics().height();
  const int needed = label->heightForWidth(label->width());
  EXPECT_GT(needed, line) << "the text is not wrapped";
  EXPECT_LE(needed, label->height());
  EXPECT_TRUE(label->alignment() & Qt::AlignVCenter);

  warning.Move(120, 4000, 1800, 300);  // one line high: the text starts at the top
  EXPECT_TRUE(label->alignment() & Qt::AlignTop);
  warning.SetCaption("Short");
  EXPECT_TRUE(label->alignment() & Qt::AlignVCenter);
}

TEST_F(FormViewTest, AWidgetAddedLaterShowsWithTheNextChange) {
  View();
  forms::Label& late = form_.Add<forms::Label>("lblLate", &form_.fraOptions);
  late.SetCaption("added at run time");
  auto* label = QtOf<QLabel>(late);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), QStringLiteral("added at run time"));
  EXPECT_EQ(label->parentWidget(), QtOf<QGroupBox>(form_.fraOptions));
  EXPECT_TRUE(label->isVisible());
}

TEST_F(FormViewTest, AClickMovesTheFocusFirstThenReachesTheClickHandler) {
  Log log;
  Trace(form_.txtName, &log);
  Trace(form_.cmdSave, &log);
  View();
  form_.txtName.SetFocus();
  log.clear();
  QTest::mouseClick(QtOf<QPushButton>(form_.cmdSave), Qt::LeftButton);
  EXPECT_THAT(log, ElementsAre("txtName.Validate", "txtName.LostFocus", "cmdSave.GotFocus",
                               "cmdSave.Click"));
  EXPECT_EQ(form_.ActiveControl(), &form_.cmdSave);
}

TEST_F(FormViewTest, ARefusedValidateDropsTheClick) {
  Log log;
  Trace(form_.txtName, &log);
  Trace(form_.cmdSave, &log);
  form_.txtName.on_validate.Connect([](bool& cancel) { cancel = true; });
  View();
  form_.txtName.SetFocus();
  log.clear();
  QTest::mouseClick(QtOf<QPushButton>(form_.cmdSave), Qt::LeftButton);
  QtOf<QPushButton>(form_.cmdSave)->click();
  EXPECT_THAT(log, ElementsAre("txtName.Validate", "txtName.Validate"));
  EXPECT_EQ(form_.ActiveControl(), &form_.txtName);
}

TEST_F(FormViewTest, TypingGoesThroughTheModel) {
  Log log;
  Trace(form_.cmdSave, &log);
  int changes = 0;
  form_.txtName.on_change.Connect([&changes] { ++changes; });
  // The control refuses digits in this box.
  form_.txtName.on_key_press.Connect([](int& key_ascii) {
    if (key_ascii >= '0' && key_ascii <= '9') key_ascii = 0;
  });
  form_.txtName.SetText("");
  QLineEdit* line = LineOf(form_.txtName);
  form_.txtName.SetFocus();
  changes = 0;

  QTest::keyClicks(line, QStringLiteral("ab1c"));
  EXPECT_EQ(form_.txtName.Text(), "abc");
  EXPECT_EQ(line->text(), QStringLiteral("abc"));
  EXPECT_EQ(changes, 3);
  QTest::keyClick(line, Qt::Key_Left);
  TypeCharacter(line, QStringLiteral("ż"));
  EXPECT_EQ(form_.txtName.Text(), "abżc");
  EXPECT_EQ(form_.txtName.SelStart(), 3);
  EXPECT_EQ(line->cursorPosition(), 3);
  QTest::keyClick(line, Qt::Key_Backspace);
  EXPECT_EQ(line->text(), QStringLiteral("abc"));

  // Enter clicks the default button.
  QTest::keyClick(line, Qt::Key_Return);
  EXPECT_THAT(log, ElementsAre("cmdSave.Click"));
}

TEST_F(FormViewTest, MouseSelectionReachesTheModel) {
  form_.txtName.SetText("Zażółć");
  QLineEdit* line = LineOf(form_.txtName);
  form_.txtName.SetFocus();
  line->setSelection(2, 3);  // as a mouse drag would
  EXPECT_EQ(form_.txtName.SelStart(), 2);
  EXPECT_EQ(form_.txtName.SelLength(), 3);
  EXPECT_EQ(form_.txtName.SelText(), "żół");
}

TEST_F(FormViewTest, GridClicksMoveTheCurrentCell) {
  Log log;
  forms::Grid& grid = form_.grdLines;
  Trace(grid, &log);
  grid.on_leave_cell.Connect([&log] { log.push_back("LeaveCell"); });
  grid.on_enter_cell.Connect([&log] { log.push_back("EnterCell"); });
  QTableView* table = GridOf(grid)->Table();
  QPoint center = table->visualRect(table->model()->index(2, 2)).center();

  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, center);
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(grid.Col(), 2);
  EXPECT_THAT(log, ElementsAre("grdLines.GotFocus", "LeaveCell", "EnterCell", "grdLines.Click"));
  EXPECT_EQ(table->currentIndex(), table->model()->index(2, 2));

  log.clear();
  QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, center);
  EXPECT_THAT(log, ::testing::Contains("grdLines.DblClick"));

  // Keys go to the form, which moves the cell.
  QTest::keyClick(table, Qt::Key_Up);
  EXPECT_EQ(grid.Row(), 1);
  // A click on a fixed cell does not move it.
  QPoint header = table->visualRect(table->model()->index(0, 2)).center();
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, header);
  EXPECT_EQ(grid.Row(), 1);
}

TEST_F(FormViewTest, GridScrollsBetweenModelAndScrollBar) {
  forms::Grid& grid = form_.grdLines;
  grid.SetRedraw(false);
  for (int i = 0; i < 120; ++i) grid.AddItem("\tline " + std::to_string(i));
  grid.SetRedraw(true);
  GridView* view = GridOf(grid);
  QTableView* table = view->Table();
  ASSERT_EQ(table->model()->rowCount(), 124);
  EXPECT_TRUE(view->VerticalBar()->isVisible());
  // One border encloses the cells and the bar, as a grid's own bar is part of the grid.
  EXPECT_GT(view->frameWidth(), 0);
  EXPECT_EQ(table->frameWidth(), 0);
  EXPECT_TRUE(view->contentsRect().contains(view->VerticalBar()->geometry()));

  view->VerticalBar()->setValue(10);  // the user drags the bar
  EXPECT_EQ(grid.TopRow(), 10);
  EXPECT_FALSE(table->isRowHidden(0)) << "the fixed row stays";
  EXPECT_TRUE(table->isRowHidden(5));
  EXPECT_FALSE(table->isRowHidden(10));

  grid.SetTopRow(30);
  EXPECT_EQ(view->VerticalBar()->value(), 30);
  EXPECT_TRUE(table->isRowHidden(29));
  EXPECT_FALSE(table->isRowHidden(30));

  // Moving down with the keyboard scrolls to keep the current cell in view.
  int scrolls = 0;
  grid.on_scroll.Connect([&scrolls] { ++scrolls; });
  grid.SetFocus();
  grid.SetRow(30);
  for (int i = 0; i < 60; ++i) QTest::keyClick(table, Qt::Key_Down);
  EXPECT_EQ(grid.Row(), 90);
  EXPECT_GT(grid.TopRow(), 30);
  EXPECT_GT(scrolls, 0);
  QRect cell = table->visualRect(table->model()->index(90, 1));
  EXPECT_TRUE(table->viewport()->rect().contains(cell)) << "row 90 is shown whole";
  QTest::keyClick(table, Qt::Key_Home);
  grid.SetRow(grid.TopRow());
  QTest::keyClick(table, Qt::Key_Up);
  EXPECT_EQ(grid.TopRow(), grid.Row());
}

// A form whose grid has explicit geometry, and an editor laid over its cells.
class OverlayForm : public forms::Form {
 public:
  explicit OverlayForm(forms::FormHost* host)
      : Form("OverlayForm", host, forms::FormKind::kSurface) {
    grdPozycje.Move(150, 300, 6000, 3000);
    grdPozycje.SetRows(10);
    grdPozycje.SetCols(4);
    grdPozycje.SetColWidth(1, 1800);
    txtEdycja.SetVisible(false);
    lblNote.SetCaption("below the grid");
  }
  // Declared before the grid: stacking must not depend on the order.
  forms::TextBox& txtEdycja = Add<forms::TextBox>("txtEdycja");
  forms::Grid& grdPozycje = Add<forms::Grid>("grdPozycje");
  forms::Label& lblNote = Add<forms::Label>("lblNote");
};

TEST(FormViewLayoutTest, AnEditorMovedOverAGridCellCoversThatCell) {
  TestApp();
  QtContainer page;
  page.SetRealTimeClock(false);
  OverlayForm form(&page);
  FormView view(form);
  view.show();
  QCoreApplication::processEvents();
  auto* grid_view = dynamic_cast<GridView*>(view.QtWidget(form.grdPozycje));
  ASSERT_NE(grid_view, nullptr);
  EXPECT_EQ(grid_view->geometry(), QRect(10, 20, 400, 200));
  // The flow starts below what is placed.
  EXPECT_GE(view.QtWidget(form.lblNote)->geometry().top(), 220);

  // The control's editing road: the editor follows the current cell.
  forms::Grid& grid = form.grdPozycje;
  QWidget* editor = view.QtWidget(form.txtEdycja);
  for (auto [row, col] : {std::pair{3, 2}, std::pair{5, 1}}) {
    SCOPED_TRACE(::testing::Message() << "cell " << row << "," << col);
    grid.SetRow(row);
    grid.SetCol(col);
    form.txtEdycja.Move(grid.Left() + grid.CellLeft(), grid.Top() + grid.CellTop(),
                        grid.CellWidth(), grid.CellHeight());
    form.txtEdycja.SetVisible(true);

    QRect cell = grid_view->CellRect(row, col);
    cell.moveTopLeft(grid_view->mapTo(&view, cell.topLeft()));
    QRect placed = editor->geometry();
    EXPECT_NEAR(placed.left(), cell.left(), 2);
    EXPECT_NEAR(placed.top(), cell.top(), 2);
    EXPECT_NEAR(placed.width(), cell.width(), 2);
    EXPECT_NEAR(placed.height(), cell.height(), 2);
    QWidget* on_top = view.childAt(cell.center());
    EXPECT_TRUE(on_top == editor || editor->isAncestorOf(on_top));
  }
}

// Party boxes as a document surface makes them: placed, read-only boxes in a placed frame
// whose colours (white caption on the surface's colour) are not the boxes' own.
class PartyForm : public forms::Form {
 public:
  static constexpr forms::Color kSurfaceColor = forms::Rgb(37, 145, 170);

  explicit PartyForm(forms::FormHost* host) : Form("PartyForm", host, forms::FormKind::kSurface) {
    SetBackColor(kSurfaceColor);
    fraBuyer.SetCaption("Buyer");
    fraBuyer.Move(120, 120, 4560, 1080);
    fraBuyer.SetBackColor(kSurfaceColor);
    fraBuyer.SetForeColor(forms::kWhite);
    lblNameBuyer.SetCaption("Name");
    lblNameBuyer.Move(240, 420, 1080, 255);
    lblNameBuyer.SetBackColor(kSurfaceColor);
    lblNameBuyer.SetForeColor(forms::kWhite);
    for (auto [box, top] : {std::pair{&txtNameBuyer, 390}, std::pair{&txtILNBuyer, 780}}) {
      box->Move(1380, top, 2820, 315);
      box->SetLocked(true);
    }
  }
  forms::Frame& fraBuyer = Add<forms::Frame>("fraBuyer");
  forms::Label& lblNameBuyer = Add<forms::Label>("lblNameBuyer", &fraBuyer);
  forms::TextBox& txtNameBuyer = Add<forms::TextBox>("txtNameBuyer", &fraBuyer);
  forms::TextBox& txtILNBuyer = Add<forms::TextBox>("txtILNBuyer", &fraBuyer);
};

// How many pixels of the widget, as Qt paints it, are close to colour.
int PixelsNear(QWidget* widget, const QColor& color) {
  QImage image = widget->grab().toImage();
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      QColor pixel = image.pixelColor(x, y);
      if (std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green()) +
              std::abs(pixel.blue() - color.blue()) <
          60) {
        ++count;
      }
    }
  }
  return count;
}

TEST(FormViewColorsTest, BoxesInAColouredFrameShowTheirTextsInTheirOwnColours) {
  TestApp();
  QtContainer page;
  page.SetRealTimeClock(false);
  PartyForm form(&page);
  FormView view(form);
  view.show();
  QCoreApplication::processEvents();
  // The control's start-up fills the boxes once the view exists.
  form.txtNameBuyer.SetText("Trading house Voskhod");
  form.txtILNBuyer.SetText("4607654300003");
  QCoreApplication::processEvents();

  for (forms::TextBox* box : {&form.txtNameBuyer, &form.txtILNBuyer}) {
    SCOPED_TRACE(box->Name());
    auto* line = view.QtWidget(*box)->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), ToQt(box->Text()));
    EXPECT_TRUE(line->isVisible());
    // The box's own (default) colours, not the frame's white caption colour.
    const QPalette defaults = QApplication::palette(line);
    EXPECT_EQ(line->palette().color(QPalette::Text), defaults.color(QPalette::Text));
    EXPECT_EQ(line->palette().color(QPalette::Base), defaults.color(QPalette::Base));
    EXPECT_GT(PixelsNear(line, defaults.color(QPalette::Text)), 10) << "the text is drawn";
  }
  // The frame's and the label's own colours still hold for them.
  auto* frame = qobject_cast<QGroupBox*>(view.QtWidget(form.fraBuyer));
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->palette().color(QPalette::WindowText), QColor(Qt::white));
  EXPECT_EQ(view.QtWidget(form.lblNameBuyer)->palette().color(QPalette::WindowText),
            QColor(Qt::white));

  // A box given colours of its own shows them, and goes back to the defaults.
  form.txtILNBuyer.SetBackColor(PartyForm::kSurfaceColor);
  form.txtILNBuyer.SetForeColor(forms::kWhite);
  auto* iln = view.QtWidget(form.txtILNBuyer)->findChild<QLineEdit*>();
  EXPECT_EQ(iln->palette().color(QPalette::Base), ToQColor(PartyForm::kSurfaceColor));
  EXPECT_EQ(iln->palette().color(QPalette::Text), QColor(Qt::white));
  form.txtILNBuyer.SetBackColor(forms::kWhite);
  form.txtILNBuyer.SetForeColor(forms::kBlack);
  EXPECT_EQ(iln->palette().color(QPalette::Base), QApplication::palette(iln).color(QPalette::Base));
  EXPECT_EQ(iln->palette().color(QPalette::Text), QApplication::palette(iln).color(QPalette::Text));
}

// The document controls refresh their grids from the surface's Paint.
class RefreshingForm : public forms::Form {
 public:
  explicit RefreshingForm(forms::FormHost* host)
      : Form("RefreshingForm", host, forms::FormKind::kSurface) {
    grdLines.Move(120, 120, 6000, 2000);
    grdLines.SetRows(3);
    grdLines.SetCols(3);
    txtNote.Move(120, 2300, 3000, 315);
    on_paint.Connect([this] {
      ++paints;
      grdLines.Refresh();
      txtNote.Refresh();
    });
  }
  forms::Grid& grdLines = Add<forms::Grid>("grdLines");
  forms::TextBox& txtNote = Add<forms::TextBox>("txtNote");
  int paints = 0;
};

TEST(FormViewPaintTest, RepaintingTheWidgetsDoesNotPaintTheFormAgain) {
  TestApp();
  QtContainer page;
  page.SetRealTimeClock(false);
  RefreshingForm form(&page);
  FormView view(form);
  view.on_paint = [&form] { form.Paint(); };
  view.resize(500, 250);
  view.show();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_GE(form.paints, 1) << "showing the form paints it";

  // The grid's and the box's repaints are their own, as the original's child windows'
  // are: they raise no Paint of the form, which would refresh them again, without end.
  const int shown = form.paints;
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(form.paints, shown);

  // Uncovering the form itself paints it again.
  view.repaint();
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(form.paints, shown + 1);
}

// Picture buttons: the OK and close marks of the file dialog, the line dialog's "Добавить"
// (its picture file missing, so its name shows), a picture with a caption.
class PictureButtonsForm : public forms::Form {
 public:
  explicit PictureButtonsForm(forms::FormHost* host)
      : Form("PictureButtonsForm", host, forms::FormKind::kSurface) {
    imgOK.SetPicture("✔");
    imgAdd.SetPicture("Добавить");
    btnSend.SetCaption("Отправить");
  }
  forms::ImageButton& imgOK = Add<forms::ImageButton>("imgOK");
  forms::ImageButton& imgAdd = Add<forms::ImageButton>("imgAdd");
  forms::CompositeButton& btnSend = Add<forms::CompositeButton>("btnSend");
};

TEST(FormViewButtonsTest, PictureButtonsHaveAFrameAtRest) {
  TestApp();
  QtContainer page;
  page.SetRealTimeClock(false);
  PictureButtonsForm form(&page);
  FormView view(form);
  view.resize(400, 200);
  view.show();
  QCoreApplication::processEvents();
  for (forms::Widget* widget : form.Controls()) {
    SCOPED_TRACE(widget->Name());
    auto* button = qobject_cast<QToolButton*>(view.QtWidget(*widget));
    ASSERT_NE(button, nullptr);
    // Nothing hovers over it: a button drawn only under the mouse would show no frame now.
    QImage image = button->grab().toImage();
    const QColor background = button->palette().color(QPalette::Window);
    bool framed = false;
    for (int y = 0; y < image.height() && !framed; ++y) {
      framed = image.pixelColor(0, y) != background || image.pixelColor(1, y) != background;
    }
    EXPECT_TRUE(framed);
  }
}

TEST_F(FormViewTest, AGridOpensAtItsFirstColumnAndScrollsOnlyWhenItMust) {
  forms::Grid& grid = form_.grdLines;
  grid.SetFixedCols(0);  // a totals grid: every column scrolls
  GridView* view = GridOf(grid);
  QCoreApplication::processEvents();
  EXPECT_EQ(grid.LeftCol(), 0);
  EXPECT_FALSE(view->Table()->isColumnHidden(0));
  EXPECT_FALSE(view->HorizontalBar()->isVisible()) << "the columns fit";

  grid.SetColWidth(2, 20000);
  EXPECT_TRUE(view->HorizontalBar()->isVisible()) << "they no longer fit";
  EXPECT_EQ(view->HorizontalBar()->value(), 0);
}

TEST_F(FormViewTest, ATitleWiderThanItsColumnIsCutAndShownWholeAsItsTooltip) {
  forms::Grid& grid = form_.grdLines;
  grid.SetTextMatrix(0, 2, "Quantity despatched to the customer");
  const QString cut = Cell(grid, 0, 2).toString();
  EXPECT_TRUE(cut.endsWith(QChar(0x2026))) << cut.toStdString();
  EXPECT_EQ(Cell(grid, 0, 2, Qt::ToolTipRole).toString(),
            QStringLiteral("Quantity despatched to the customer"));
  EXPECT_FALSE(Cell(grid, 0, 2, Qt::FontRole).value<QFont>().bold());
  // A title that fits is drawn as it is, without a tooltip; so are the lines below.
  EXPECT_EQ(Cell(grid, 0, 1).toString(), QStringLiteral("Name"));
  EXPECT_FALSE(Cell(grid, 0, 1, Qt::ToolTipRole).isValid());
  grid.SetTextMatrix(1, 2, "Quantity despatched to the customer");
  EXPECT_EQ(Cell(grid, 1, 2).toString(), QStringLiteral("Quantity despatched to the customer"));

  // A grid that wraps its text keeps the title whole when its lines fit the row.
  grid.SetWordWrap(true);
  grid.SetColWidth(2, 1400);
  grid.SetRowHeight(0, 1500);
  EXPECT_EQ(Cell(grid, 0, 2).toString(), QStringLiteral("Quantity despatched to the customer"));
  EXPECT_FALSE(Cell(grid, 0, 2, Qt::ToolTipRole).isValid());
}

TEST_F(FormViewTest, AClickOnARowsHeadingSelectsTheRow) {
  // A list whose first column is fixed, as the country picker's names are.
  forms::Grid& grid = form_.grdLines;
  grid.SetColWidth(0, 1500);
  grid.SetTextMatrix(2, 0, "Nut heading");
  GridView* view = GridOf(grid);
  QRect heading = view->Table()->visualRect(view->Table()->model()->index(2, 0));
  QTest::mouseClick(view->Table()->viewport(), Qt::LeftButton, Qt::NoModifier, heading.center());
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.ColSel(), grid.Cols() - 1);
}

// A date picker, other widgets to go to, and an OK button that Enter clicks, as in a dialog.
class PickerForm : public forms::Form {
 public:
  explicit PickerForm(forms::FormHost* host) : Form("PickerForm", host, forms::FormKind::kSurface) {
    dtpDate.SetFormat(forms::DateFormat::kCustom);
    dtpDate.SetCustomFormat("yyy-MM-dd");
    dtpDate.SetValueText("2024-03-15");
    cboUnit.AddItem("kg");
    cboUnit.AddItem("pcs");
    lstCodes.AddItem("A1");
    lstCodes.AddItem("B2");
    updQty.SetBuddy(&txtQty);
    updQty.SetMax(5);
    cmdOK.SetCaption("OK");
    cmdOK.SetDefault(true);
  }
  forms::DatePicker& dtpDate = Add<forms::DatePicker>("dtpDate");
  forms::ComboBox& cboUnit = Add<forms::ComboBox>("cboUnit");
  forms::ListBox& lstCodes = Add<forms::ListBox>("lstCodes");
  forms::TextBox& txtQty = Add<forms::TextBox>("txtQty");
  forms::UpDown& updQty = Add<forms::UpDown>("updQty");
  forms::CommandButton& cmdOK = Add<forms::CommandButton>("cmdOK");
};

class OtherWidgetsTest : public ::testing::Test {
 protected:
  OtherWidgetsTest() {
    page_.SetRealTimeClock(false);
    view_.show();
  }
  // The date box under the user's short date, showing `value`, with the keyboard focus.
  void FocusDateBox(const char* short_date, const forms::DateTime& value) {
    locale::Override({",", short_date, "%T"});
    form_.dtpDate.SetFormat(forms::DateFormat::kCustom);
    form_.dtpDate.SetCustomFormat("");
    form_.dtpDate.SetFormat(forms::DateFormat::kShortDate);
    form_.dtpDate.SetValue(value);
    view_.activateWindow();
    QCoreApplication::processEvents();
    form_.dtpDate.SetFocus();
  }

  QApplication& app_ = TestApp();
  QtContainer page_;
  PickerForm form_{&page_};
  FormView view_{form_};
};

TEST_F(OtherWidgetsTest, DatePickerShowsTheValueAndTheNoValueBox) {
  auto* edit = view_.QtWidget(form_.dtpDate)->findChild<QDateTimeEdit*>();
  auto* check = view_.QtWidget(form_.dtpDate)->findChild<QCheckBox*>();
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->date(), QDate(2024, 3, 15));
  EXPECT_EQ(edit->text(), QStringLiteral("2024-03-15"));
  EXPECT_FALSE(check->isVisible());

  form_.dtpDate.SetCheckBox(true);
  form_.dtpDate.SetValue(std::nullopt);
  EXPECT_TRUE(check->isVisible());
  EXPECT_FALSE(check->isChecked());
  EXPECT_FALSE(edit->isEnabled());

  int changes = 0;
  form_.dtpDate.on_change.Connect([&changes] { ++changes; });
  check->click();
  ASSERT_FALSE(form_.dtpDate.IsNull());
  EXPECT_EQ(*form_.dtpDate.Value(), forms::DateTime::Date(2024, 3, 15));
  edit->setDateTime(QDateTime(QDate(2024, 4, 1), QTime(0, 0)));  // as the user's edit
  EXPECT_EQ(*form_.dtpDate.Value(), forms::DateTime::Date(2024, 4, 1));
  EXPECT_EQ(changes, 2);
}

// A time picker shows the time in the locale's time format, and a date picker the date, even
// where Qt cannot show the locale's pattern: neither falls back to the other kind of value.
TEST_F(OtherWidgetsTest, DatePickerShowsTheKindOfValueItsFormatNames) {
  struct Case {
    forms::DateFormat format;
    const char* short_date;
    const char* time;
    const char* shown;
  };
  const Case cases[] = {
      {forms::DateFormat::kTime, "%d.%m.%Y", "%T", "09:05:07"},
      {forms::DateFormat::kTime, "%m/%d/%Y", "%r", "09:05:07 "},  // then Qt's AM marker
      {forms::DateFormat::kTime, "%d.%m.%Y", "%Z", "09:05:07"},
      {forms::DateFormat::kShortDate, "%d.%m.%Y", "%T", "15.03.2024"},
      {forms::DateFormat::kShortDate, "%Z", "%T", "2024-03-15"},
  };
  auto* edit = view_.QtWidget(form_.dtpDate)->findChild<QDateTimeEdit*>();
  ASSERT_NE(edit, nullptr);
  for (const Case& c : cases) {
    locale::Override({",", c.short_date, c.time});
    form_.dtpDate.SetFormat(forms::DateFormat::kCustom);
    form_.dtpDate.SetFormat(c.format);
    form_.dtpDate.SetValue(forms::DateTime{2024, 3, 15, 9, 5, 7});
    EXPECT_TRUE(edit->text().startsWith(QString::fromUtf8(c.shown)))
        << edit->text().toStdString() << " under " << c.short_date << " " << c.time;
  }
  locale::ClearOverride();
}

// The date a box gives is the date its text means, read when the box is left (by Tab,
// Shift+Tab, a click elsewhere or Enter, which clicks the dialog's default button): typed with
// its separators or without, a separator after a field typed whole goes on to the next field
// only, and no field is corrected before the rest of the date is typed (29 February waits for its
// year). A text that means no date (a year partly typed) gives the date the box held before, and
// the box shows the date it gives. Under a short date with a two-digit year, a year typed with
// one or two digits is the year of its century nearest today, whatever century the box held, in
// a box showing four digits too; a date whose two digits would read as another century shows its
// year in full. The box holds the date its text means from the key that made the text on, so the
// widget's own leaving events see it. Today is fixed, so the window does not move.
TEST_F(OtherWidgetsTest, ADateBoxGivesTheDateItsTextMeans) {
  locale::OverrideNow(std::chrono::sys_days{std::chrono::year{2026} / 6 / 15});
  auto* edit = view_.QtWidget(form_.dtpDate)->findChild<QDateTimeEdit*>();
  ASSERT_NE(edit, nullptr);
  auto* elsewhere = view_.QtWidget(form_.txtQty)->findChild<QLineEdit*>();
  ASSERT_NE(elsewhere, nullptr);
  // Leaving is about the keyboard focus, which only an active window has.
  view_.activateWindow();
  QCoreApplication::processEvents();
  ASSERT_TRUE(view_.isActiveWindow());
  auto text = [](const std::optional<forms::DateTime>& value) {
    return value ? value->ToString() : std::string("no date");
  };
  std::string on_leaving;
  form_.dtpDate.on_lost_focus.Connect([&] { on_leaving = text(form_.dtpDate.Value()); });
  std::string clicked_with;
  std::string shown_when_clicked;
  form_.cmdOK.on_click.Connect([&] {
    clicked_with = text(form_.dtpDate.Value());
    shown_when_clicked = edit->text().toStdString();
  });
  enum class Leave { kStay, kTab, kShiftTab, kClick, kEnter };
  struct Case {
    const char* format;  // the short date ("%d.%m.%y"), else the picker's custom format
    forms::DateTime before;
    // The keys: "\b" is Backspace, "\x7f" Delete, "\x01" Ctrl+A, "\x16" Ctrl+V (pasting
    // `clipboard`); nothing: the date as it shows.
    const char* typed;
    Leave leave;
    forms::DateTime after;
    const char* shown;                                         // null: not looked at
    QDateTimeEdit::Section from = QDateTimeEdit::YearSection;  // where the typing starts
    const char* clipboard = "";
  };
  using forms::DateTime;
  constexpr QDateTimeEdit::Section kDay = QDateTimeEdit::DaySection;
  const Case cases[] = {
      {"%d.%m.%y", DateTime::Date(2026, 12, 15), "99", Leave::kStay, DateTime::Date(1999, 12, 15),
       "15.12.99"},
      {"%d.%m.%y", DateTime::Date(1999, 12, 15), "31", Leave::kStay, DateTime::Date(2031, 12, 15),
       "15.12.31"},
      {"%d/%m/%y", DateTime::Date(1999, 12, 15), "31", Leave::kStay, DateTime::Date(2031, 12, 15),
       "15/12/31"},
      {"%d/%m/%y", DateTime::Date(2026, 12, 15), "76", Leave::kStay, DateTime::Date(1976, 12, 15),
       "15/12/76"},
      {"%d/%m/%y", DateTime::Date(1976, 12, 15), "75", Leave::kStay, DateTime::Date(2075, 12, 15),
       "15/12/75"},
      {"%d.%m.%y", DateTime::Date(1980, 4, 25), "05", Leave::kTab, DateTime::Date(2005, 4, 25),
       "25.04.05"},
      // One digit is the year of the two digits it makes with a zero before it.
      {"%d.%m.%y", DateTime::Date(1980, 4, 25), "5", Leave::kTab, DateTime::Date(2005, 4, 25),
       "25.04.05"},
      {"%d.%m.%y", DateTime::Date(1980, 4, 25), "5", Leave::kShiftTab, DateTime::Date(2005, 4, 25),
       "25.04.05"},
      {"%d.%m.%y", DateTime::Date(1980, 4, 25), "5", Leave::kClick, DateTime::Date(2005, 4, 25),
       "25.04.05"},
      {"%d.%m.%y", DateTime::Date(1980, 4, 25), "5", Leave::kEnter, DateTime::Date(2005, 4, 25),
       nullptr},
      {"%d.%m.%y", DateTime::Date(1980, 4, 25), "0", Leave::kTab, DateTime::Date(2000, 4, 25),
       "25.04.00"},
      {"%m/%d/%y", DateTime::Date(1999, 12, 15), "3", Leave::kClick, DateTime::Date(2003, 12, 15),
       "12/15/03"},
      {"%m/%d/%y", DateTime::Date(1999, 12, 15), "3", Leave::kStay, DateTime::Date(2003, 12, 15),
       nullptr},
      // 29 February 2000 exists, whatever 1900 had.
      {"%d.%m.%y", DateTime::Date(1996, 2, 29), "00", Leave::kTab, DateTime::Date(2000, 2, 29),
       "29.02.00"},
      {"%d.%m.%y", DateTime::Date(1996, 2, 29), "0", Leave::kClick, DateTime::Date(2000, 2, 29),
       "29.02.00"},
      // Out of the window: the year in full, which reads back as itself.
      {"%d.%m.%y", DateTime::Date(2077, 4, 25), "", Leave::kStay, DateTime::Date(2077, 4, 25),
       "25.04.2077"},
      {"%d/%m/%y", DateTime::Date(1975, 12, 31), "", Leave::kStay, DateTime::Date(1975, 12, 31),
       "31/12/1975"},
      // A year typed there in full or with two digits is the year it reads as, shown with two
      // digits again once the box is left.
      {"%d.%m.%y", DateTime::Date(2077, 4, 25), "2030", Leave::kTab, DateTime::Date(2030, 4, 25),
       "25.04.30"},
      {"%d.%m.%y", DateTime::Date(2077, 4, 25), "30", Leave::kTab, DateTime::Date(2030, 4, 25),
       "25.04.30"},
      {"%d.%m.%y", DateTime::Date(2077, 4, 25), "30", Leave::kEnter, DateTime::Date(2030, 4, 25),
       nullptr},
      {"%d.%m.%Y", DateTime::Date(1931, 12, 15), "", Leave::kStay, DateTime::Date(1931, 12, 15),
       "15.12.1931"},
      // A year of four digits begun with 0: the two digits typed are a two-digit year.
      {"%d.%m.%Y", DateTime::Date(1980, 4, 25), "05", Leave::kTab, DateTime::Date(2005, 4, 25),
       "25.04.2005"},
      // A field typed past its largest value shows what was typed and means no date: the date
      // held before, and the keys after it keep to their fields.
      {"%d.%m.%Y", DateTime::Date(1980, 4, 25), "15", Leave::kStay, DateTime::Date(1980, 4, 25),
       "25.15.1980", QDateTimeEdit::MonthSection},
      {"%d.%m.%Y", DateTime::Date(1980, 4, 25), "15", Leave::kTab, DateTime::Date(1980, 4, 25),
       "25.04.1980", QDateTimeEdit::MonthSection},
      {"%d.%m.%Y", DateTime::Date(2023, 4, 25), "32.01.2024", Leave::kStay,
       DateTime::Date(2023, 4, 25), "32.01.2024", kDay},
      {"%d.%m.%Y", DateTime::Date(2023, 4, 25), "32.01.2024", Leave::kTab,
       DateTime::Date(2023, 4, 25), "25.04.2023", kDay},
      {"%m/%d/%y", DateTime::Date(2023, 4, 25), "13.03.2024", Leave::kClick,
       DateTime::Date(2023, 4, 25), "04/25/23", QDateTimeEdit::MonthSection},
      {"HH:mm", DateTime{2023, 4, 25, 17, 30, 0},
       "\x01"
       "24:00",
       Leave::kTab, DateTime{2023, 4, 25, 17, 30, 0}, "17:30", QDateTimeEdit::HourSection},
      {"HH:mm", DateTime{2023, 4, 25, 17, 30, 0}, "9:75", Leave::kEnter,
       DateTime{2023, 4, 25, 17, 30, 0}, "17:30", QDateTimeEdit::HourSection},
      // A two-digit year read with four digits past a month's largest value is a two-digit year.
      {"%y.%m.%d", DateTime::Date(2023, 4, 25), "199912", Leave::kTab, DateTime::Date(1999, 12, 25),
       "99.12.25"},
      {"yyyy-MM-dd", DateTime::Date(1980, 4, 25), "05", Leave::kClick, DateTime::Date(2005, 4, 25),
       "2005-04-25"},
      // A year partly typed is no date: the date held before, whichever way the box is left.
      {"%d.%m.%Y", DateTime::Date(1980, 4, 25), "198", Leave::kStay, DateTime::Date(1980, 4, 25),
       "25.04.198"},
      {"%d.%m.%Y", DateTime::Date(1980, 4, 25), "198", Leave::kTab, DateTime::Date(1980, 4, 25),
       "25.04.1980"},
      {"%d.%m.%Y", DateTime::Date(1980, 4, 25), "203", Leave::kShiftTab,
       DateTime::Date(1980, 4, 25), "25.04.1980"},
      {"%d.%m.%Y", DateTime::Date(1980, 4, 25), "999", Leave::kClick, DateTime::Date(1980, 4, 25),
       "25.04.1980"},
      {"%d.%m.%Y", DateTime::Date(1980, 4, 25), "198", Leave::kEnter, DateTime::Date(1980, 4, 25),
       "25.04.1980"},
      {"%d.%m.%y", DateTime::Date(2077, 4, 25), "207", Leave::kTab, DateTime::Date(2077, 4, 25),
       "25.04.2077"},
      // A whole date typed with its separators, or with those of a day typed with one digit.
      {"%d.%m.%Y", DateTime::Date(1980, 4, 25), "15.03.2024", Leave::kTab,
       DateTime::Date(2024, 3, 15), "15.03.2024", kDay},
      {"%d.%m.%y", DateTime::Date(1980, 4, 25), "15.03.24", Leave::kShiftTab,
       DateTime::Date(2024, 3, 15), "15.03.24", kDay},
      {"%m/%d/%y", DateTime::Date(1980, 4, 25), "03/15/24", Leave::kClick,
       DateTime::Date(2024, 3, 15), "03/15/24", QDateTimeEdit::MonthSection},
      {"yyyy-MM-dd", DateTime::Date(1980, 4, 25), "2024-03-15", Leave::kEnter,
       DateTime::Date(2024, 3, 15), "2024-03-15"},
      {"%d.%m.%Y", DateTime::Date(2023, 4, 25), "5.3.2024", Leave::kTab, DateTime::Date(2024, 3, 5),
       "05.03.2024", kDay},
      {"%d.%m.%Y", DateTime::Date(2023, 4, 25), "1.3.05", Leave::kEnter, DateTime::Date(2005, 3, 1),
       "01.03.2005", kDay},
      // Blanks and doubled separators between the fields, after a field of one digit or two.
      {"%d.%m.%Y", DateTime::Date(2023, 4, 25), "5. 3. 2024", Leave::kClick,
       DateTime::Date(2024, 3, 5), "05.03.2024", kDay},
      {"%d.%m.%Y", DateTime::Date(2023, 4, 25), "5, 3, 2024", Leave::kClick,
       DateTime::Date(2024, 3, 5), "05.03.2024", kDay},
      {"%d.%m.%Y", DateTime::Date(2023, 4, 25), "5..3..2024", Leave::kTab,
       DateTime::Date(2024, 3, 5), "05.03.2024", kDay},
      {"%d/%m/%Y", DateTime::Date(2023, 4, 25), "5/ 3/ 2024", Leave::kEnter,
       DateTime::Date(2024, 3, 5), "05/03/2024", kDay},
      {"%d.%m.%Y", DateTime::Date(2023, 4, 25), "15. 03. 2024", Leave::kTab,
       DateTime::Date(2024, 3, 15), "15.03.2024", kDay},
      {"%d.%m.%Y", DateTime::Date(2023, 4, 25), "15..03..2024", Leave::kShiftTab,
       DateTime::Date(2024, 3, 15), "15.03.2024", kDay},
      {"%m/%d/%y", DateTime::Date(2023, 4, 25), "3/ 15/ 24", Leave::kTab,
       DateTime::Date(2024, 3, 15), "03/15/24", QDateTimeEdit::MonthSection},
      {"%d.%m.%Y", DateTime::Date(2023, 4, 25), "1 .3 .2024", Leave::kTab,
       DateTime::Date(2024, 3, 1), "01.03.2024", kDay},
      // Backspace right after a field typed whole takes back its last digit.
      {"%d.%m.%Y", DateTime::Date(2023, 4, 25), "5.4\b3.2024", Leave::kTab,
       DateTime::Date(2024, 3, 5), "05.03.2024", kDay},
      // Without separators, as the customs date is shown.
      {"ddMMyy", DateTime::Date(2003, 4, 25), "150330", Leave::kTab, DateTime::Date(2030, 3, 15),
       "150330", kDay},
      {"ddMMyy", DateTime::Date(2003, 4, 25), "15.03.30", Leave::kEnter,
       DateTime::Date(2030, 3, 15), "150330", kDay},
      // 29 February typed day first over a year without one, then a year with one.
      {"%d.%m.%Y", DateTime::Date(2023, 4, 25), "29.02.2024", Leave::kTab,
       DateTime::Date(2024, 2, 29), "29.02.2024", kDay},
      {"%d.%m.%Y", DateTime::Date(2023, 4, 25), "29022024", Leave::kClick,
       DateTime::Date(2024, 2, 29), "29.02.2024", kDay},
      {"%d.%m.%Y", DateTime::Date(2023, 4, 25), "2902", Leave::kTab, DateTime::Date(2023, 4, 25),
       "25.04.2023", kDay},
      // A year typed with four digits where the box writes two is that year, shown with two once
      // the box is left; the text typed stays while the box is in use.
      {"%d.%m.%y", DateTime::Date(2023, 4, 25), "15.03.2024", Leave::kTab,
       DateTime::Date(2024, 3, 15), "15.03.24", kDay},
      {"%d.%m.%y", DateTime::Date(2023, 4, 25), "15.03.2024", Leave::kStay,
       DateTime::Date(2024, 3, 15), "15.03.2024", kDay},
      {"%d.%m.%y", DateTime::Date(2023, 4, 25), "15032024", Leave::kClick,
       DateTime::Date(2024, 3, 15), "15.03.24", kDay},
      {"%m/%d/%y", DateTime::Date(2023, 4, 25), "03/15/2024", Leave::kTab,
       DateTime::Date(2024, 3, 15), "03/15/24", QDateTimeEdit::MonthSection},
      {"%d.%m.%y", DateTime::Date(2023, 4, 25), "29.02.2024", Leave::kEnter,
       DateTime::Date(2024, 2, 29), "29.02.24", kDay},
      {"%d.%m.%y", DateTime::Date(2023, 4, 25), "1999", Leave::kTab, DateTime::Date(1999, 4, 25),
       "25.04.99"},
      {"ddMMyy", DateTime::Date(2023, 4, 25), "15032024", Leave::kTab, DateTime::Date(2024, 3, 15),
       "150324", kDay},
      // Backspace in a box without separators keeps to the field it empties.
      {"ddMMyy", DateTime::Date(2023, 4, 25), "150\b3", Leave::kTab, DateTime::Date(2023, 3, 15),
       "150323", kDay},
      {"ddMMyy", DateTime::Date(2023, 4, 25), "15033\b1", Leave::kTab, DateTime::Date(2001, 3, 15),
       "150301", kDay},
      {"ddMMyy", DateTime::Date(2023, 4, 25), "1503\b\b0330", Leave::kEnter,
       DateTime::Date(2030, 3, 15), "150330", kDay},
      // Where fields touch, Backspace takes the digit before the cursor and Delete the one after,
      // the cursor at the end of one field and the start of the next alike.
      {"ddMMyy", DateTime::Date(2023, 4, 25),
       "\x13\x12\x12\b\b"
       "15",
       Leave::kTab, DateTime::Date(2023, 4, 15), "150423", kDay},
      {"ddMMyy", DateTime::Date(2023, 4, 25),
       "\x14\x11\x11\b\b"
       "03",
       Leave::kTab, DateTime::Date(2023, 3, 25), "250323", kDay},
      {"HHmm", DateTime{2023, 4, 25, 17, 30, 0},
       "\x14\x11\x11\b\b"
       "09",
       Leave::kEnter, DateTime{2023, 4, 25, 9, 30, 0}, "0930", QDateTimeEdit::HourSection},
      // Backspace past the start of an emptied year goes back to the month, and what is typed
      // next goes on into the year.
      {"%d.%m.%y", DateTime::Date(2023, 4, 25), "202\b\b\b\b2024", Leave::kTab,
       DateTime::Date(2024, 4, 25), "25.04.24"},
      {"%d.%m.%Y", DateTime::Date(2023, 4, 25), "202\b\b\b\b2024", Leave::kTab,
       DateTime::Date(2024, 4, 25), "25.04.2024"},
      // Moving the cursor in the text being typed, by key or by a click in it, keeps the text.
      {"%d.%m.%Y", DateTime::Date(2023, 4, 25),
       "15.03.202\x1f"
       "94",
       Leave::kTab, DateTime::Date(2024, 3, 15), "15.03.2024", kDay},
      {"%d.%m.%Y", DateTime::Date(2023, 4, 25),
       "15.03.204\x11"
       "2",
       Leave::kTab, DateTime::Date(2024, 3, 15), "15.03.2024", kDay},
      {"%d.%m.%Y", DateTime::Date(2023, 4, 25),
       "1\x1f"
       "15.03.2024",
       Leave::kClick, DateTime::Date(2024, 3, 15), "15.03.2024", kDay},
      {"%d.%m.%Y", DateTime::Date(2023, 4, 25),
       "15.03.2\x13\x14"
       "024",
       Leave::kEnter, DateTime::Date(2024, 3, 15), "15.03.2024", kDay},
      {"%d.%m.%Y", DateTime::Date(2023, 4, 25),
       "15.03.202\x10\x10\x10\x10"
       "2024",
       Leave::kTab, DateTime::Date(2024, 3, 15), "15.03.2024", kDay},
      {"%d.%m.%Y", DateTime::Date(2023, 4, 25),
       "\x14\x11\x11\x11\x11\x11\x10\x10\x10"
       "03",
       Leave::kTab, DateTime::Date(2023, 3, 25), "25.03.2023", kDay},
      {"%d.%m.%Y", DateTime::Date(2023, 4, 25),
       "15.03.202\x10\x10\x10\x10\x10\x10\x10"
       "4.2024",
       Leave::kTab, DateTime::Date(2024, 4, 15), "15.04.2024", kDay},
      // The month's digits taken by Delete after a day of one digit: "10323" reads as it shows,
      // month 32, no date.
      {"ddMMyy", DateTime::Date(2023, 4, 25),
       "1\x11\x12\x7f\x7f"
       "03",
       Leave::kStay, DateTime::Date(2023, 4, 25), "10323", kDay},
      // A pasted date is read as the same text typed: over the whole text, or whole over a field.
      {"%d.%m.%Y", DateTime::Date(2023, 4, 25), "\x01\x16", Leave::kTab,
       DateTime::Date(2024, 3, 15), "15.03.2024", kDay, "15.03.24"},
      {"%d.%m.%y", DateTime::Date(2023, 4, 25), "\x01\x16", Leave::kTab,
       DateTime::Date(2024, 3, 15), "15.03.24", kDay, "15.03.2024"},
      {"%m/%d/%y", DateTime::Date(2023, 4, 25), "\x01\x16", Leave::kClick,
       DateTime::Date(2024, 3, 15), "03/15/24", kDay, "03/15/2024"},
      {"%d.%m.%Y", DateTime::Date(2023, 4, 25), "\x16", Leave::kTab, DateTime::Date(2024, 3, 15),
       "15.03.2024", kDay, "15.03.2024"},
      {"%d.%m.%Y", DateTime::Date(2023, 4, 25), "\x01\x16", Leave::kEnter,
       DateTime::Date(2024, 3, 15), "15.03.2024", kDay, " 15/03/2024 "},
      {"%d.%m.%Y", DateTime::Date(2023, 4, 25), "\x16", Leave::kTab, DateTime::Date(2024, 3, 15),
       "15.03.2024", kDay, "15-03-2024"},
      {"ddMMyy", DateTime::Date(2023, 4, 25), "\x01\x16", Leave::kTab, DateTime::Date(2024, 3, 15),
       "150324", kDay, "15.03.24"},
      {"HH:mm", DateTime{2023, 4, 25, 17, 30, 0}, "\x16", Leave::kTab,
       DateTime{2023, 4, 25, 9, 45, 0}, "09:45", QDateTimeEdit::HourSection, "09:45"},
      {"%d.%m.%Y", DateTime::Date(2023, 4, 25), "\x01\x16", Leave::kTab,
       DateTime::Date(2024, 3, 15), "15.03.2024", kDay, "15 03 2024"},
      // Pasted without separators, as the same digits typed.
      {"%d.%m.%Y", DateTime::Date(2023, 4, 25), "\x01\x16", Leave::kTab,
       DateTime::Date(2024, 3, 15), "15.03.2024", kDay, "15032024"},
      {"%d.%m.%y", DateTime::Date(2023, 4, 25), "\x01\x16", Leave::kClick,
       DateTime::Date(2024, 3, 15), "15.03.24", kDay, "150324"},
      {"%m/%d/%Y", DateTime::Date(2023, 4, 25), "\x01\x16", Leave::kEnter,
       DateTime::Date(2024, 3, 15), "03/15/2024", kDay, "03152024"},
      {"%d.%m.%Y", DateTime::Date(2023, 4, 25), "\x16", Leave::kTab, DateTime::Date(2024, 3, 15),
       "15.03.2024", kDay, "15032024"},
      {"%d.%m.%Y", DateTime::Date(2023, 4, 25), "\x16", Leave::kTab, DateTime::Date(2023, 3, 15),
       "15.03.2023", kDay, "1503"},
      {"HH:mm", DateTime{2023, 4, 25, 17, 30, 0}, "\x01\x16", Leave::kTab,
       DateTime{2023, 4, 25, 9, 45, 0}, "09:45", QDateTimeEdit::HourSection, "0945"},
      // As many digits as a whole date takes that name no date are refused: the text and the
      // date stay, wherever the cursor was; never typed as keys over fields the user left alone.
      {"%d.%m.%Y", DateTime::Date(2023, 4, 25), "\x01\x16", Leave::kStay,
       DateTime::Date(2023, 4, 25), "25.04.2023", kDay, "32012024"},
      {"%m/%d/%y", DateTime::Date(2055, 2, 15),
       "\x1f"
       "6\x16",
       Leave::kStay, DateTime::Date(2055, 2, 15), "02/15/55", kDay, "043125"},
      {"%m/%d/%y", DateTime::Date(2055, 2, 15),
       "\x1f"
       "6\x16",
       Leave::kTab, DateTime::Date(2055, 2, 15), "02/15/55", kDay, "043125"},
      {"M/d/yy", DateTime::Date(2055, 2, 15),
       "\x1f"
       "5\x16",
       Leave::kTab, DateTime::Date(2055, 2, 15), "2/15/55", kDay, "022925"},
      {"dd.MM.yy", DateTime::Date(2055, 2, 15),
       "\x1f"
       "6\x16",
       Leave::kStay, DateTime::Date(2055, 2, 15), "15.02.55", kDay, "310425"},
      {"ddMMyy", DateTime::Date(2055, 2, 15),
       "\x1f"
       "4\x16",
       Leave::kStay, DateTime::Date(2055, 2, 15), "150255", kDay, "310425"},
      {"ddMMyy", DateTime::Date(2055, 2, 15),
       "\x1f"
       "5\x16",
       Leave::kStay, DateTime::Date(2055, 2, 15), "150255", kDay, "310425"},
      {"HH:mm:ss", DateTime{2023, 4, 25, 17, 30, 0}, "\x01\x16", Leave::kStay,
       DateTime{2023, 4, 25, 17, 30, 0}, "17:30:00", QDateTimeEdit::HourSection, "0975"},
      // A time of hours and minutes pasted into a box with seconds is that time at :00, wherever
      // the cursor was.
      {"HH:mm:ss", DateTime{2023, 4, 25, 17, 30, 0}, "\x01\x16", Leave::kTab,
       DateTime{2023, 4, 25, 9, 45, 0}, "09:45:00", QDateTimeEdit::HourSection, "0945"},
      {"HH:mm:ss", DateTime{2023, 4, 25, 17, 30, 0}, "\x01\x16", Leave::kStay,
       DateTime{2023, 4, 25, 9, 45, 0}, "09:45:00", QDateTimeEdit::HourSection, "09:45"},
      {"HH:mm:ss", DateTime{2023, 4, 25, 17, 30, 0},
       "\x1f"
       "3\x16",
       Leave::kTab, DateTime{2023, 4, 25, 9, 45, 0}, "09:45:00", QDateTimeEdit::HourSection,
       "0945"},
      {"HH:mm:ss", DateTime{2023, 4, 25, 17, 30, 0},
       "\x1f"
       "6\x16",
       Leave::kEnter, DateTime{2023, 4, 25, 9, 45, 0}, "09:45:00", QDateTimeEdit::HourSection,
       "09:45"},
      // A time that does not exist is no time of hours and minutes: over the minutes and
      // seconds, it is those.
      {"HH:mm:ss", DateTime{2023, 4, 25, 17, 30, 0}, "\x14\x10\x10\x10\x10\x10\x16", Leave::kTab,
       DateTime{2023, 4, 25, 17, 45, 10}, "17:45:10", QDateTimeEdit::HourSection, "45:10"},
      // Where a date and a time's digits may be a year of two with seconds or a year of four
      // without, the reading that names a date.
      {"dd.MM.yyyy HH:mm:ss", DateTime{2023, 4, 25, 17, 30, 0},
       "\x1f"
       "3\x16",
       Leave::kTab, DateTime{2024, 3, 15, 10, 30, 0}, "15.03.2024 10:30:00", kDay, "150320241030"},
      // A whole date pasted as digits alone or with separators replaces the date wherever the
      // cursor or the selection is: over a field, after a click inside the text.
      {"dd.MM.yyyy", DateTime::Date(2024, 3, 15), "\x16", Leave::kTab, DateTime::Date(2025, 4, 16),
       "16.04.2025", QDateTimeEdit::YearSection, "16042025"},
      {"dd.MM.yyyy", DateTime::Date(2024, 3, 15), "\x16", Leave::kStay, DateTime::Date(2025, 4, 16),
       "16.04.2025", QDateTimeEdit::MonthSection, "16042025"},
      {"dd.MM.yyyy", DateTime::Date(2024, 3, 15),
       "\x1f"
       "4\x16",
       Leave::kClick, DateTime::Date(2025, 4, 16), "16.04.2025", kDay, "16042025"},
      {"dd.MM.yy", DateTime::Date(2024, 3, 15), "\x16", Leave::kStay, DateTime::Date(2025, 4, 16),
       "16.04.25", QDateTimeEdit::MonthSection, "160425"},
      {"dd.MM.yy", DateTime::Date(2024, 3, 15), "\x16", Leave::kTab, DateTime::Date(2025, 4, 16),
       "16.04.25", QDateTimeEdit::MonthSection, "160425"},
      {"dd.MM.yy", DateTime::Date(2024, 3, 15), "\x16", Leave::kTab, DateTime::Date(2025, 4, 16),
       "16.04.25", QDateTimeEdit::MonthSection, "16042025"},
      {"yyyy-MM-dd", DateTime::Date(2024, 3, 15),
       "\x1f"
       "6\x16",
       Leave::kEnter, DateTime::Date(2025, 4, 16), "2025-04-16", kDay, "20250416"},
      {"HH:mm", DateTime{2024, 3, 15, 17, 30, 0},
       "\x1f"
       "4\x16",
       Leave::kTab, DateTime{2024, 3, 15, 9, 45, 0}, "09:45", QDateTimeEdit::HourSection, "0945"},
      {"HHmm", DateTime{2024, 3, 15, 17, 30, 0}, "\x16", Leave::kTab,
       DateTime{2024, 3, 15, 9, 45, 0}, "0945", QDateTimeEdit::MinuteSection, "0945"},
      {"%d.%m.%Y", DateTime::Date(2024, 3, 15),
       "\x1f"
       "4\x16",
       Leave::kTab, DateTime::Date(2025, 4, 16), "16.04.2025", kDay, "16042025"},
      {"%m/%d/%Y", DateTime::Date(2024, 3, 15),
       "\x1f"
       "4\x16",
       Leave::kTab, DateTime::Date(2025, 4, 16), "04/16/2025", kDay, "04162025"},
      {"yyMMdd", DateTime::Date(2024, 3, 15), "\x16", Leave::kTab, DateTime::Date(2024, 4, 30),
       "240430", kDay, "20240430"},
      {"yyMMdd", DateTime::Date(2024, 3, 15), "\x16", Leave::kStay, DateTime::Date(2024, 4, 30),
       "20240430", kDay, "20240430"},
      {"yyMMdd", DateTime::Date(2024, 3, 15), "\x16", Leave::kTab, DateTime::Date(2024, 4, 30),
       "240430", QDateTimeEdit::MonthSection, "2024.04.30"},
      {"yy.MM.dd", DateTime::Date(2024, 3, 15),
       "\x1f"
       "4\x16",
       Leave::kTab, DateTime::Date(2024, 4, 30), "24.04.30", kDay, "240430"},
      {"dd.MM.yy", DateTime::Date(2024, 3, 15),
       "\x1f"
       "4\x16",
       Leave::kTab, DateTime::Date(2025, 4, 16), "16.04.25", kDay, "16.04.2025"},
      {"HH:mm", DateTime{2024, 3, 15, 17, 30, 0},
       "\x1f"
       "4\x16",
       Leave::kTab, DateTime{2024, 3, 15, 9, 45, 0}, "09:45", QDateTimeEdit::HourSection, "9:45"},
      // Digits that name no whole date go into the fields from the user's on where they fill
      // them exactly, the fields after keeping what they hold, as the same text with separators.
      {"%y.%m.%d", DateTime::Date(2023, 4, 25), "\x16", Leave::kTab, DateTime::Date(1999, 12, 25),
       "99.12.25", QDateTimeEdit::YearSection, "199912"},
      {"dd.MM.yyyy", DateTime::Date(2024, 3, 15), "\x16", Leave::kTab, DateTime::Date(2025, 4, 15),
       "15.04.2025", QDateTimeEdit::MonthSection, "042025"},
      {"dd.MM.yyyy", DateTime::Date(2024, 3, 15),
       "\x1f"
       "4\x16",
       Leave::kStay, DateTime::Date(2025, 4, 15), "15.04.2025", kDay, "042025"},
      {"%d.%m.%Y", DateTime::Date(2024, 3, 15), "\x16", Leave::kEnter, DateTime::Date(2025, 4, 15),
       "15.04.2025", QDateTimeEdit::MonthSection, "042025"},
      {"dd.MM.yy", DateTime::Date(2024, 3, 15), "\x16", Leave::kTab, DateTime::Date(2025, 4, 15),
       "15.04.25", QDateTimeEdit::MonthSection, "042025"},
      {"d.M.yy", DateTime::Date(2024, 3, 15),
       "\x1f"
       "4\x16",
       Leave::kTab, DateTime::Date(2025, 4, 15), "15.4.25", kDay, "042025"},
      {"yyyy-MM-dd", DateTime::Date(2024, 3, 15), "\x16", Leave::kTab, DateTime::Date(2025, 4, 15),
       "2025-04-15", QDateTimeEdit::YearSection, "202504"},
      {"yy.MM.dd", DateTime::Date(2024, 3, 15), "\x16", Leave::kTab, DateTime::Date(2025, 4, 15),
       "25.04.15", QDateTimeEdit::YearSection, "202504"},
      {"yyyyMMdd", DateTime::Date(2024, 3, 15), "\x16", Leave::kClick, DateTime::Date(2025, 4, 15),
       "20250415", QDateTimeEdit::YearSection, "202504"},
      {"%m/%d/%Y", DateTime::Date(2024, 3, 15), "\x16", Leave::kTab, DateTime::Date(2025, 3, 16),
       "03/16/2025", kDay, "162025"},
      {"HH:mm:ss", DateTime{2024, 3, 15, 17, 30, 0}, "\x16", Leave::kTab,
       DateTime{2024, 3, 15, 17, 45, 10}, "17:45:10", QDateTimeEdit::MinuteSection, "4510"},
      {"HH:mm:ss", DateTime{2024, 3, 15, 17, 30, 0},
       "\x1f"
       "4\x16",
       Leave::kEnter, DateTime{2024, 3, 15, 17, 24, 0}, "17:24:00", QDateTimeEdit::HourSection,
       "2400"},
      // Hours and minutes that exist are that time at :00, over the minutes too.
      {"HH:mm:ss", DateTime{2024, 3, 15, 17, 30, 20}, "\x16", Leave::kTab,
       DateTime{2024, 3, 15, 12, 30, 0}, "12:30:00", QDateTimeEdit::MinuteSection, "1230"},
      // The date of a date and time pasted over the date keeps the time; hours and minutes
      // over the time are that time at :00.
      {"dd.MM.yyyy HH:mm:ss", DateTime{2024, 3, 15, 17, 30, 0},
       "\x13\x0e\x0e\x0e\x0e\x0e\x0e\x0e\x0e\x0e\x0e\x16", Leave::kTab,
       DateTime{2025, 4, 16, 17, 30, 0}, "16.04.2025 17:30:00", kDay, "16042025"},
      {"dd.MM.yyyy HH:mm", DateTime{2024, 3, 15, 17, 30, 0},
       "\x13\x0e\x0e\x0e\x0e\x0e\x0e\x0e\x0e\x0e\x0e\x16", Leave::kTab,
       DateTime{2025, 4, 16, 17, 30, 0}, "16.04.2025 17:30", kDay, "16042025"},
      {"dd.MM.yyyy HH:mm:ss", DateTime{2024, 3, 15, 17, 30, 20},
       "\x14\x10\x10\x10\x10\x10\x10\x10\x10\x16", Leave::kTab, DateTime{2024, 3, 15, 9, 45, 0},
       "15.03.2024 09:45:00", kDay, "0945"},
      {"dd.MM.yyyy HH:mm:ss", DateTime{2024, 3, 15, 17, 30, 20},
       "\x14\x10\x10\x10\x10\x10\x10\x10\x10\x16", Leave::kEnter, DateTime{2024, 3, 15, 9, 45, 0},
       "15.03.2024 09:45:00", kDay, "09:45"},
      // A year emptied before the blank between the date and the time stays empty while the
      // time is typed.
      {"dd.MM.yyyy HH:mm:ss", DateTime{2003, 6, 28, 8, 15, 45},
       "\b\x14\b"
       "7",
       Leave::kStay, DateTime{2003, 6, 28, 8, 15, 45}, "28.06. 08:15:47"},
      {"dd.MM.yyyy HH:mm:ss", DateTime{2003, 6, 28, 8, 15, 45},
       "\b\x14\b"
       "7\x1f"
       "6"
       "2024",
       Leave::kTab, DateTime{2024, 6, 28, 8, 15, 47}, "28.06.2024 08:15:47"},
      // A date with what documents write after one, in a box of a date alone, is that date; a
      // time other than midnight after it is refused.
      {"dd.MM.yyyy", DateTime::Date(2024, 3, 15), "\x01\x16", Leave::kTab,
       DateTime::Date(2025, 4, 16), "16.04.2025", kDay, "16.04.2025."},
      {"dd.MM.yyyy", DateTime::Date(2024, 3, 15), "\x16", Leave::kTab, DateTime::Date(2025, 4, 16),
       "16.04.2025", QDateTimeEdit::MonthSection, "16.04.2025,"},
      {"%d.%m.%Y", DateTime::Date(2024, 3, 15), "\x01\x16", Leave::kEnter,
       DateTime::Date(2025, 4, 16), "16.04.2025", kDay, "16.04.2025\xd0\xb3."},
      {"%d.%m.%Y", DateTime::Date(2024, 3, 15), "\x01\x16", Leave::kTab,
       DateTime::Date(2025, 4, 16), "16.04.2025", kDay, "16.04.2025 \xd0\xb3."},
      {"dd.MM.yyyy", DateTime::Date(2024, 3, 15), "\x01\x16", Leave::kTab,
       DateTime::Date(2025, 4, 16), "16.04.2025", kDay, "16.04.2025r."},
      {"dd.MM.yy", DateTime::Date(2024, 3, 15), "\x01\x16", Leave::kTab,
       DateTime::Date(2025, 4, 16), "16.04.25", kDay, "16.04.2025 00:00:00"},
      {"ddMMyy", DateTime::Date(2024, 3, 15), "\x01\x16", Leave::kTab, DateTime::Date(2025, 4, 16),
       "160425", kDay, "16.04.2025 00:00:00"},
      {"yyyy-MM-dd", DateTime::Date(2024, 3, 15), "\x16", Leave::kClick,
       DateTime::Date(2025, 4, 16), "2025-04-16", kDay, "2025-04-16 00:00:00"},
      {"dd.MM.yyyy", DateTime::Date(2024, 3, 15), "\x01\x16", Leave::kStay,
       DateTime::Date(2024, 3, 15), "15.03.2024", kDay, "16.04.2025 10:30:00"},
      {"dd.MM.yyyy HH:mm", DateTime{2024, 3, 15, 17, 30, 0}, "\x01\x16", Leave::kTab,
       DateTime{2025, 4, 16, 0, 0, 0}, "16.04.2025 00:00", kDay, "16.04.2025 00:00"},
      // After a paste filling some fields, the next key goes where the paste ended.
      {"dd.MM.yyyy", DateTime::Date(2024, 3, 15), "\x16\b6", Leave::kTab,
       DateTime::Date(2024, 6, 16), "16.06.2024", kDay, "1604"},
      {"yy.MM.dd", DateTime::Date(2024, 3, 15), "\x16\b6", Leave::kTab, DateTime::Date(2025, 6, 15),
       "25.06.15", QDateTimeEdit::YearSection, "202504"},
      {"dd.MM.yyyy HH:mm", DateTime{2024, 3, 15, 17, 30, 0},
       "\x16"
       "9",
       Leave::kTab, DateTime{2025, 4, 16, 9, 30, 0}, "16.04.2025 09:30", kDay, "16042025"},
      {"dd.MM.yyyy HH:mm", DateTime{2024, 3, 15, 17, 30, 0},
       "\x16"
       "9",
       Leave::kTab, DateTime{2025, 4, 15, 9, 30, 0}, "15.04.2025 09:30",
       QDateTimeEdit::MonthSection, "042025"},
      // A fill that leaves no date with the fields kept is not put into the box.
      {"yyyy-MM-dd", DateTime::Date(2024, 3, 31), "\x16", Leave::kStay, DateTime::Date(2024, 3, 31),
       "2024-03-31", QDateTimeEdit::YearSection, "202504"},
      {"dd.MM.yyyy", DateTime::Date(2024, 3, 31), "\x16", Leave::kStay, DateTime::Date(2024, 3, 31),
       "31.03.2024", QDateTimeEdit::MonthSection, "042024"},
      {"dd.MM.yyyy", DateTime::Date(2024, 2, 29), "\x16", Leave::kStay, DateTime::Date(2024, 2, 29),
       "29.02.2024", QDateTimeEdit::MonthSection, "022025"},
      // Nor is a year before any the box holds: the digits fill the fields another way.
      {"dd.MM.yyyy HH:mm", DateTime{2024, 3, 15, 17, 30, 0}, "\x16", Leave::kTab,
       DateTime{2011, 6, 15, 10, 30, 0}, "15.06.2011 10:30", QDateTimeEdit::MonthSection, "061110"},
      // Over a year of two digits, four digits are the year they type.
      {"yy.MM.dd", DateTime::Date(2024, 3, 31), "\x16", Leave::kStay, DateTime::Date(2404, 3, 31),
       "2404.03.31", QDateTimeEdit::YearSection, "2404"},
      {"MM/dd/yy", DateTime::Date(2002, 11, 5),
       "\x1f"
       "4\x16",
       Leave::kStay, DateTime::Date(2002, 11, 5), "11/05/02", kDay, "310748"},
      // A date of a document naming no date is refused, as its digits alone are.
      {"%d.%m.%Y", DateTime::Date(2024, 3, 15), "\x01\x16", Leave::kTab,
       DateTime::Date(2024, 3, 15), "15.03.2024", kDay, "31.04.2025 \xd0\xb3."},
      // Digits past the last field, or a field past its largest value, are refused.
      {"%d.%m.%Y", DateTime::Date(2024, 3, 15), "\x16", Leave::kStay, DateTime::Date(2024, 3, 15),
       "15.03.2024", QDateTimeEdit::MonthSection, "132025"},
      {"HH:mm:ss", DateTime{2024, 3, 15, 17, 30, 0}, "\x16", Leave::kStay,
       DateTime{2024, 3, 15, 17, 30, 0}, "17:30:00", QDateTimeEdit::MinuteSection, "4575"},
      {"dd.MM.yyyy", DateTime::Date(2024, 3, 15), "\x16", Leave::kStay, DateTime::Date(2024, 3, 15),
       "15.03.2024", QDateTimeEdit::YearSection, "202504"},
      // Digits filling every field from the first are a whole date: one that names no date is
      // refused, though each field is within its values.
      {"yyyy-MM-dd", DateTime::Date(2024, 3, 15), "\x16", Leave::kStay, DateTime::Date(2024, 3, 15),
       "2024-03-15", QDateTimeEdit::YearSection, "20181131"},
      // A field emptied by Delete keeps its place; the whole text emptied keeps its separators.
      {"ddMMyy", DateTime::Date(2023, 4, 25),
       "15\x7f"
       "3",
       Leave::kTab, DateTime::Date(2023, 3, 15), "150323", kDay},
      {"%d.%m.%Y", DateTime::Date(2023, 4, 25), "\x01\b15.03.2024", Leave::kTab,
       DateTime::Date(2024, 3, 15), "15.03.2024", kDay},
      // Delete with nothing after the cursor leaves it where the typing begins.
      {"%d.%m.%Y", DateTime::Date(2023, 4, 25),
       "\x01\x7f\x7f\x7f"
       "15032024",
       Leave::kTab, DateTime::Date(2024, 3, 15), "15.03.2024", kDay},
      // A digit typed at the end of a whole field goes into the next before what it holds.
      {"%d.%m.%Y", DateTime::Date(2023, 4, 25),
       "\x14\x11\x11\b\b\b"
       "4",
       Leave::kStay, DateTime::Date(2023, 4, 25), "25.04.423", kDay},
      {"%d.%m.%Y", DateTime::Date(2023, 4, 25),
       "\x14\x11\x11\b\b\b"
       "4",
       Leave::kTab, DateTime::Date(2023, 4, 25), "25.04.2023", kDay},
      // A day pasted over the day field, then the rest typed.
      {"%d.%m.%y", DateTime::Date(2023, 4, 25), "\x16.03.2024", Leave::kTab,
       DateTime::Date(2024, 3, 15), "15.03.24", kDay, "15"},
      // A two-digit year with fields after it, typed with four digits, is that year: with
      // separators or without, or alone (the month and day kept).
      {"%y.%m.%d", DateTime::Date(2023, 4, 25), "2024.03.15", Leave::kTab,
       DateTime::Date(2024, 3, 15), "24.03.15"},
      {"%y.%m.%d", DateTime::Date(2023, 4, 25), "2024.03.15", Leave::kStay,
       DateTime::Date(2024, 3, 15), "2024.03.15"},
      {"%y-%m-%d", DateTime::Date(2023, 4, 25), "2024-3-5", Leave::kClick,
       DateTime::Date(2024, 3, 5), "24-03-05"},
      {"%y/%m/%d", DateTime::Date(2023, 4, 25), "1999/12/31", Leave::kEnter,
       DateTime::Date(1999, 12, 31), "99/12/31"},
      {"%y.%m.%d", DateTime::Date(2023, 4, 25), "20240315", Leave::kTab,
       DateTime::Date(2024, 3, 15), "24.03.15"},
      {"%y.%m.%d", DateTime::Date(2023, 4, 25), "240315", Leave::kTab, DateTime::Date(2024, 3, 15),
       "24.03.15"},
      {"%y.%m.%d", DateTime::Date(2023, 4, 25), "24.03.15", Leave::kTab,
       DateTime::Date(2024, 3, 15), "24.03.15"},
      {"yyMMdd", DateTime::Date(2023, 4, 25), "240315", Leave::kEnter, DateTime::Date(2024, 3, 15),
       "240315"},
      {"%y.%m.%d", DateTime::Date(2023, 4, 25), "20001231", Leave::kTab,
       DateTime::Date(2000, 12, 31), "00.12.31"},
      {"%y.%m.%d", DateTime::Date(2023, 4, 25), "2024", Leave::kTab, DateTime::Date(2024, 4, 25),
       "24.04.25"},
      {"%y.%m.%d", DateTime::Date(2023, 4, 25), "2012", Leave::kShiftTab,
       DateTime::Date(2012, 4, 25), "12.04.25"},
      {"%y.%m.%d", DateTime::Date(2023, 4, 25), "1975", Leave::kTab, DateTime::Date(1975, 4, 25),
       "1975.04.25"},
      {"%y.%m.%d", DateTime::Date(2023, 4, 25),
       "\x01"
       "2024.03.15",
       Leave::kTab, DateTime::Date(2024, 3, 15), "24.03.15", kDay},
      {"%y%m%d", DateTime::Date(2023, 4, 25), "20240315", Leave::kTab, DateTime::Date(2024, 3, 15),
       "240315"},
      {"%y%m%d", DateTime::Date(2023, 4, 25), "2024", Leave::kStay, DateTime::Date(2024, 4, 25),
       "20240425"},
      {"%d.%y.%m", DateTime::Date(2023, 4, 25), "15.2024.03", Leave::kTab,
       DateTime::Date(2024, 3, 15), "15.24.03", kDay},
      // Backspace after a four-digit year takes its last digit.
      {"%y.%m.%d", DateTime::Date(2023, 4, 25), "2024\b5.03.15", Leave::kTab,
       DateTime::Date(2025, 3, 15), "25.03.15"},
      // A click in the text keeps what was typed: the box shows the date the control holds.
      {"dd.MM.yyyy", DateTime::Date(2023, 4, 25),
       "1\x1f"
       "5",
       Leave::kStay, DateTime::Date(2023, 4, 1), "1.04.2023", kDay},
      {"dd.MM.yy", DateTime::Date(2023, 4, 25),
       "9\x1f"
       "0",
       Leave::kStay, DateTime::Date(2009, 4, 25), "25.04.9"},
      {"dd.MM.yy", DateTime::Date(2023, 4, 25),
       "9\x1f"
       "0",
       Leave::kEnter, DateTime::Date(2009, 4, 25), "25.04.09"},
      {"dd.MM.yyyy", DateTime::Date(2023, 4, 25),
       "15\x1f"
       "6",
       Leave::kStay, DateTime::Date(2023, 4, 15), "15.04.2023", kDay},
      {"HH:mm", DateTime{2023, 4, 25, 10, 30, 0},
       "9\x1f"
       "2",
       Leave::kStay, DateTime{2023, 4, 25, 9, 30, 0}, "9:30", QDateTimeEdit::HourSection},
      // A first digit that no second digit keeps within the field does not send the next key
      // into the field after: the field is past its largest value, the text means no date.
      {"HH:mm:ss", DateTime{2023, 4, 25, 17, 30, 0}, "10:75:30", Leave::kTab,
       DateTime{2023, 4, 25, 17, 30, 0}, "17:30:00", QDateTimeEdit::HourSection},
      {"HH:mm:ss", DateTime{2023, 4, 25, 17, 30, 0}, "9:60", Leave::kTab,
       DateTime{2023, 4, 25, 17, 30, 0}, "17:30:00", QDateTimeEdit::HourSection},
      {"dd.MM.yyyy", DateTime::Date(2023, 4, 25), "31.75.2024", Leave::kStay,
       DateTime::Date(2023, 4, 25), "31.75.2024", kDay},
      // A digit at the end of a whole field, before its separator, has no field to go into: the
      // field after it, whole too, is never wiped for it.
      {"dd.MM.yyyy", DateTime::Date(2023, 4, 25),
       "\x13\x12\x12"
       "1",
       Leave::kTab, DateTime::Date(2023, 4, 25), "25.04.2023", kDay},
      {"HH:mm:ss", DateTime{2023, 4, 25, 23, 59, 59},
       "\x1f"
       "5"
       "2",
       Leave::kTab, DateTime{2023, 4, 25, 23, 59, 59}, "23:59:59", QDateTimeEdit::HourSection},
      {"HH:mm", DateTime{2023, 4, 25, 8, 15, 0},
       "\x1f"
       "3\b0",
       Leave::kTab, DateTime{2023, 4, 25, 8, 15, 0}, "08:15", QDateTimeEdit::HourSection},
      // A two-digit year first, over a year out of the window shown in full: the box's own short
      // form typed is the date it writes.
      {"yyMMdd", DateTime::Date(2077, 7, 28), "550302", Leave::kTab, DateTime::Date(2055, 3, 2),
       "550302"},
      {"yyMMdd", DateTime::Date(2077, 7, 28),
       "\x01"
       "550302",
       Leave::kTab, DateTime::Date(2055, 3, 2), "550302"},
      {"%y.%m.%d", DateTime::Date(2077, 7, 28), "240315", Leave::kTab, DateTime::Date(2024, 3, 15),
       "24.03.15"},
      // Backspace inside a year typed with more digits than it is drawn with.
      {"yyMMdd", DateTime::Date(2024, 10, 7),
       "\x01"
       "2204\b219",
       Leave::kTab, DateTime::Date(2022, 2, 19), "220219"},
      {"yy.MM.dd", DateTime::Date(2023, 4, 25), "203\b24.03.15", Leave::kTab,
       DateTime::Date(2024, 3, 15), "24.03.15"},
      {"yyMMdd", DateTime::Date(2024, 10, 7), "568863", Leave::kTab, DateTime::Date(2024, 10, 7),
       "241007"},
      // Keys taken back after a separator left the year: the digits typed next go into the month,
      // as shown, never into the year read again with four digits.
      {"%y.%m.%d", DateTime::Date(1931, 12, 15), "01.\b\b43", Leave::kStay,
       DateTime::Date(1931, 12, 15), "01.43.15"},
      {"%y.%m.%d", DateTime::Date(1931, 12, 15), "01.\b\b43", Leave::kTab,
       DateTime::Date(1931, 12, 15), "1931.12.15"},
      // Delete at the end of a field where fields touch: the text is read as it shows.
      {"ddMMyy", DateTime::Date(2023, 6, 28),
       "0\x7f"
       "66",
       Leave::kTab, DateTime::Date(2063, 6, 28), "280663", QDateTimeEdit::MonthSection},
      // A separator right after Backspace emptied a field is the one before it.
      {"dd.MM.yyyy", DateTime::Date(2023, 4, 25), "150\b.03.2024", Leave::kTab,
       DateTime::Date(2024, 3, 15), "15.03.2024", kDay},
  };
  for (const Case& c : cases) {
    static const char* const kLeaving[] = {"stays", "Tab", "Shift+Tab", "click", "Enter"};
    static const char* const kFocus[] = {"dtpDate", "cboUnit", "cmdOK", "txtQty", "dtpDate"};
    const int leave = static_cast<int>(c.leave);
    SCOPED_TRACE(std::string(c.format) + " " + Spelled(c.typed) +
                 (*c.clipboard ? " pasting \"" : "") + c.clipboard + (*c.clipboard ? "\"" : "") +
                 ", then " + kLeaving[leave]);
    locale::Override({",", *c.format == '%' ? c.format : "%d.%m.%Y", "%T"});
    form_.dtpDate.SetFormat(forms::DateFormat::kCustom);
    form_.dtpDate.SetCustomFormat(*c.format == '%' ? "" : c.format);
    if (*c.format == '%') form_.dtpDate.SetFormat(forms::DateFormat::kShortDate);
    form_.txtQty.SetFocus();  // a row that stays in the box ends its typing
    form_.dtpDate.SetValue(c.before);
    form_.dtpDate.SetFocus();
    ASSERT_TRUE(edit->hasFocus());
    if (*c.typed != 0) {
      edit->setSelectedSection(c.from);
      QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
      Keys(edit, c.typed);
    }
    on_leaving.clear();
    clicked_with.clear();
    switch (c.leave) {
      case Leave::kStay:
        break;
      case Leave::kTab:
        QTest::keyClick(edit, Qt::Key_Tab);
        break;
      case Leave::kShiftTab:
        QTest::keyClick(edit, Qt::Key_Backtab, Qt::ShiftModifier);
        break;
      case Leave::kClick:
        QTest::mouseClick(elsewhere, Qt::LeftButton);
        break;
      case Leave::kEnter:
        QTest::keyClick(edit, Qt::Key_Return);
        break;
    }
    EXPECT_EQ(text(form_.dtpDate.Value()), c.after.ToString());
    if (c.shown != nullptr) {
      EXPECT_EQ(edit->text().toStdString(), c.shown);
    }
    ASSERT_NE(form_.ActiveControl(), nullptr);
    EXPECT_EQ(form_.ActiveControl()->Name(), kFocus[leave]) << "the focus went where it was sent";
    if (c.leave != Leave::kStay && c.leave != Leave::kEnter) {
      EXPECT_EQ(on_leaving, c.after.ToString()) << "the box held the date when it was left";
    }
    if (c.leave == Leave::kEnter) {
      EXPECT_EQ(clicked_with, c.after.ToString()) << "the default button saw the date";
      if (c.shown != nullptr) {
        EXPECT_EQ(shown_when_clicked, c.shown) << "the box showed the date when clicked";
      }
    }
  }
  locale::ClearOverride();
  locale::ClearNowOverride();
}

// A paste longer than any date the box reads is refused at once: read key by key, each key
// reading again the keys before it, "1" and 30,000 dots took about 45 s. The bound is far above
// the time a refusal takes, and far below the time of reading it so.
TEST_F(OtherWidgetsTest, ADateBoxRefusesAPasteLongerThanAnyDateAtOnce) {
  FocusDateBox("%y.%m.%d", forms::DateTime::Date(2024, 3, 15));
  auto* edit = view_.QtWidget(form_.dtpDate)->findChild<QDateTimeEdit*>();
  ASSERT_NE(edit, nullptr);
  ASSERT_TRUE(edit->hasFocus());
  edit->setSelectedSection(QDateTimeEdit::YearSection);
  QGuiApplication::clipboard()->setText(QStringLiteral("1") + QString(30000, u'.'));
  QElapsedTimer timer;
  timer.start();
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_LT(timer.elapsed(), 5000);
  EXPECT_EQ(edit->text(), QStringLiteral("24.03.15"));
  EXPECT_EQ(form_.dtpDate.Value(), forms::DateTime::Date(2024, 3, 15));
  locale::ClearOverride();
}

TEST_F(OtherWidgetsTest, ComboPicksAndTypingReachTheModel) {
  auto* combo = qobject_cast<QComboBox*>(view_.QtWidget(form_.cboUnit));
  ASSERT_NE(combo, nullptr);
  EXPECT_TRUE(combo->isEditable());
  Log log;
  Trace(form_.cboUnit, &log);
  emit combo->activated(1);  // the user picks "pcs" from the list
  EXPECT_EQ(form_.cboUnit.ListIndex(), 1);
  EXPECT_EQ(form_.cboUnit.Text(), "pcs");
  EXPECT_THAT(log, ElementsAre("cboUnit.GotFocus", "cboUnit.Click"));

  form_.cboUnit.SetText("");
  QTest::keyClicks(combo->lineEdit(), QStringLiteral("kg"));
  EXPECT_EQ(form_.cboUnit.Text(), "kg");
  EXPECT_EQ(form_.cboUnit.ListIndex(), 0);
  EXPECT_EQ(combo->lineEdit()->text(), QStringLiteral("kg"));
}

TEST_F(OtherWidgetsTest, ListBoxAndUpDownReachTheModel) {
  auto* list = qobject_cast<QListWidget*>(view_.QtWidget(form_.lstCodes));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 2);
  Log log;
  Trace(form_.lstCodes, &log);
  QRect item = list->visualItemRect(list->item(1));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
  EXPECT_EQ(form_.lstCodes.ListIndex(), 1);
  EXPECT_THAT(log, ElementsAre("lstCodes.GotFocus", "lstCodes.Click"));
  form_.lstCodes.SetListIndex(0);
  EXPECT_EQ(list->currentRow(), 0);

  auto buttons = view_.QtWidget(form_.updQty)->findChildren<QToolButton*>();
  ASSERT_EQ(buttons.size(), 2);
  QToolButton* up = buttons[0]->arrowType() == Qt::UpArrow ? buttons[0] : buttons[1];
  up->click();
  up->click();
  EXPECT_EQ(form_.updQty.Value(), 2);
  EXPECT_EQ(form_.txtQty.Text(), "2");
  EXPECT_EQ(view_.QtWidget(form_.txtQty)->findChild<QLineEdit*>()->text(), QStringLiteral("2"));
}

// A date pasted from the box's own menu is read as the same text pasted by key: a whole date
// over a field is the new date, a four-digit year where the box writes two is that year.
TEST_F(OtherWidgetsTest, ADatePastedFromTheBoxsMenuIsReadAsTyped) {
  locale::OverrideNow(std::chrono::sys_days{std::chrono::year{2026} / 6 / 15});
  auto* edit = view_.QtWidget(form_.dtpDate)->findChild<QDateTimeEdit*>();
  ASSERT_NE(edit, nullptr);
  struct Case {
    const char* short_date;
    QDateTimeEdit::Section section;
    const char* pasted;
    const char* value;
    const char* shown;  // when the box is left
  };
  const Case cases[] = {
      {"%d.%m.%Y", QDateTimeEdit::DaySection, "15.03.2024", "2024-03-15 00:00:00", "15.03.2024"},
      {"%d.%m.%y", QDateTimeEdit::DaySection, "15.03.2024", "2024-03-15 00:00:00", "15.03.24"},
      {"%d.%m.%y", QDateTimeEdit::YearSection, "1999", "1999-04-25 00:00:00", "25.04.99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pasted) + " under " + c.short_date);
    FocusDateBox(c.short_date, forms::DateTime::Date(2023, 4, 25));
    ASSERT_TRUE(edit->hasFocus());
    edit->setSelectedSection(c.section);
    QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
    // The menu is open while its event is handled: its Paste is chosen from inside.
    bool pasted = false;
    QTimer::singleShot(0, [&pasted] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      for (QAction* action : menu->actions()) {
        if (action->text().remove(u'&').startsWith(QStringLiteral("Paste"))) {
          menu->close();
          action->trigger();
          pasted = true;
          return;
        }
      }
      menu->close();
    });
    QContextMenuEvent menu_key(QContextMenuEvent::Keyboard, QPoint(4, 4),
                               edit->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(edit, &menu_key);
    ASSERT_TRUE(pasted) << "the box's menu offers Paste";
    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_TRUE(form_.dtpDate.Value().has_value());
    EXPECT_EQ(form_.dtpDate.Value()->ToString(), c.value);
    EXPECT_EQ(edit->text().toStdString(), c.shown);
  }
  locale::ClearOverride();
  locale::ClearNowOverride();
}

// After the box's own typing has moved to the next field, a key Qt handles acts on the field the
// box shows selected, not on the one the typing began in.
TEST_F(OtherWidgetsTest, AnArrowAfterTypingActsOnTheFieldShownSelected) {
  locale::OverrideNow(std::chrono::sys_days{std::chrono::year{2026} / 6 / 15});
  auto* edit = view_.QtWidget(form_.dtpDate)->findChild<QDateTimeEdit*>();
  ASSERT_NE(edit, nullptr);
  struct Step {
    const char* typed;
    Qt::Key key;
    const char* shown;
    const char* value;
  };
  const Step steps[] = {
      {"15", Qt::Key_Up, "15.05.1980", "1980-05-15 00:00:00"},  // on to the month: it steps
      {"15", Qt::Key_Down, "15.03.1980", "1980-03-15 00:00:00"},
      {"1503", Qt::Key_Up, "15.03.1981", "1981-03-15 00:00:00"},  // on to the year
      {"1", Qt::Key_Up, "02.04.1980", "1980-04-02 00:00:00"},     // still in the day
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.typed) + " then key " + std::to_string(step.key));
    FocusDateBox("%d.%m.%Y", forms::DateTime::Date(1980, 4, 25));
    ASSERT_TRUE(edit->hasFocus());
    edit->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(edit, QString::fromUtf8(step.typed));
    QTest::keyClick(edit, step.key);
    EXPECT_EQ(edit->text().toStdString(), step.shown);
    ASSERT_TRUE(form_.dtpDate.Value().has_value());
    EXPECT_EQ(form_.dtpDate.Value()->ToString(), step.value);
    QTest::keyClick(edit, Qt::Key_Tab);
  }
  locale::ClearOverride();
  locale::ClearNowOverride();
}

}  // namespace
}  // namespace kvad::host
