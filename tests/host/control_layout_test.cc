// The layout of a real control's surface in Qt: what the despatch advice shows must read whole
// in the face the host draws it in.

#include <gtest/gtest.h>

#include <unistd.h>
#include <QApplication>
#include <QDateTimeEdit>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>
#include <QTableView>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "deliverynote/common/dlg_komunikat.h"
#include "framework/dialog/dlg_wczytaj_zapisz.h"
#include "host/form_view.h"
#include "host/grid_view.h"
#include "host/qt_container.h"
#include "invoice/dialogs/dlg_szczegoly.h"
#include "loadreport/dialogs/dlg_dodaj.h"
#include "platform/forms/date_picker.h"
#include "platform/forms/grid.h"
#include "platform/forms/widgets.h"
#include "platform/locale/locale.h"
#include "platform/registry/control.h"
#include "productcatalogue-ext/dialogs/dlg_dodaj.h"
#include "productcatalogue-ext/dialogs/dlg_szczegoly.h"
#include "qualitycert/dialogs/dlg_dodaj.h"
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

// The document controls, as a user opens them.
constexpr const char* kDocumentControls[] = {"KVADFakturaCtl.KVADFakturaRU",
                                             "KVADProduktyExtendRU.KVADProdukty",
                                             "KVADProduktyRU.KVADProdukty",
                                             "DesAdvPcRU.AwizoWysylki",
                                             "PotwierdzenieZamRUCtl.PotwierdzenieZam",
                                             "COACSU_RU.CAOCSU",
                                             "KVADLoadReportCtl.KVADLoadReport",
                                             "KVADDeliveryNoteRU.KVADFakturaRU",
                                             "KVADDeliveryNoteRUvB.KVADFakturaRU",
                                             "QualityPipeCertCtl.KVADQualityPipeCert"};

// A box limited to a code of at most this many characters (a GLN, a GTIN, a serial number)
// shows the whole code; longer limits are for names and notes, which scroll.
constexpr int kCodeLength = 20;

// Whether each visible box of the form limited to a code is wide enough for that many digits
// in the host's face, and no visible label's text overlaps another visible widget beside it.
void ExpectReadable(const forms::Form& form, const FormView& view) {
  std::vector<std::pair<const forms::Widget*, QWidget*>> shown;
  for (forms::Widget* widget : form.Controls()) {
    QWidget* qt = view.QtWidget(*widget);
    if (qt == nullptr || !qt->isVisible() || widget->kind() == forms::Kind::kFrame) continue;
    shown.emplace_back(widget, qt);
    const auto* box = dynamic_cast<const forms::TextBox*>(widget);
    if (box == nullptr || box->MaxLength() == 0 || box->MaxLength() > kCodeLength) continue;
    auto* line = qt->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr) << widget->Name();
    // QLineEdit keeps its frame and a margin of 2 pixels on either side of the text.
    const int frame = line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QString longest(box->MaxLength(), QLatin1Char('0'));
    EXPECT_GE(line->width(), line->fontMetrics().horizontalAdvance(longest) + 2 * (frame + 2))
        << form.Name() << "." << widget->Name() << " cuts a value of " << box->MaxLength()
        << " characters";
  }
  // A label's box may reach under its neighbours; the text it draws must not.
  for (const auto& [model, qt] : shown) {
    auto* label = qobject_cast<QLabel*>(qt);
    if (label == nullptr || label->text().isEmpty()) continue;
    const QRect text = label->fontMetrics()
                           .boundingRect(label->contentsRect(),
                                         label->alignment() | Qt::TextWordWrap, label->text())
                           .intersected(label->contentsRect())
                           .translated(label->pos());
    // Wrapped at word boundaries, the whole text fits the label's box.
    EXPECT_LE(label->heightForWidth(label->width()),
              std::max(label->height(), label->fontMetrics().height()))
        << form.Name() << ": the text of " << model->Name()
        << " is cut: " << label->text().toStdString();
    for (const auto& [other_model, other] : shown) {
      if (other == label || other->parentWidget() != label->parentWidget()) continue;
      EXPECT_FALSE(text.intersects(other->geometry()))
          << form.Name() << ": the text of " << model->Name() << " overlaps "
          << other_model->Name();
    }
  }
}

// The document controls started off line on the samples, as the example command starts them:
// what a control hides at start-up (the other edition's fields) is not in the way.
class StartedControlTest : public ::testing::Test {
 protected:
  StartedControlTest() {
    namespace fs = std::filesystem;
    home_ = fs::temp_directory_path() / ("kvad_layout_" + std::to_string(::getpid()));
    fs::create_directories(home_ / "config" / "kvad");
    fs::copy(KVAD_EXAMPLES_DIR, home_ / "KVAD", fs::copy_options::recursive);
    std::ofstream(home_ / "config" / "kvad" / "settings.ini")
        << "[KVAD/KvadActiveX]\nOffLinePath=" << (home_ / "KVAD").string() << "\n";
    Save("XDG_CONFIG_HOME", (home_ / "config").string());
    Save("USERPROFILE", (home_ / "KVAD" / "documents").string());
  }
  ~StartedControlTest() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        qputenv(name.c_str(), QByteArray::fromStdString(*value));
      } else {
        qunsetenv(name.c_str());
      }
    }
    std::error_code ignored;
    std::filesystem::remove_all(home_, ignored);
  }
  void Save(const std::string& name, const std::string& value) {
    saved_.emplace_back(name, qEnvironmentVariableIsSet(name.c_str())
                                  ? std::optional(qgetenv(name.c_str()).toStdString())
                                  : std::nullopt);
    qputenv(name.c_str(), QByteArray::fromStdString(value));
  }

  QApplication& app_ = testing::TestApp();
  std::filesystem::path home_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(StartedControlTest, BoxesShowTheirLongestCodeAndNoLabelOverlapsAWidget) {
  for (const char* name : kDocumentControls) {
    SCOPED_TRACE(name);
    QtContainer page;
    // Start-up boxes are answered and modal forms closed: only the surface is looked at.
    page.SetMessageHook([](const forms::MessageBox&, QMessageBox&) {
      return std::optional(forms::MsgAnswer::kOk);
    });
    page.SetModalHook([](forms::Form& form, FormView&) { form.Hide(); });
    for (const auto& [property, value] : {std::pair{"OnLine", "Off"},
                                          {"PartnerILN", "4607654300003"},
                                          {"PartnerName", "VOSKHOD"},
                                          {"PartnerURL", "Partner1"}}) {
      page.Properties().Write(property, value);
    }
    const registry::ControlInfo* info = registry::Find(name);
    ASSERT_NE(info, nullptr);
    std::unique_ptr<registry::Control> control = info->create(page);
    control->ReadProperties(page.Properties());
    FormView view(control->Surface());
    view.show();
    view.Guard([&control] { control->Show(); });
    ExpectReadable(control->Surface(), view);
  }
}

// The extended catalogue's line dialog, whose packing units' GTINs have 14 digits.
TEST(ControlLayoutTest, TheCatalogueLineDialogShowsItsWholeCodes) {
  QApplication& app = testing::TestApp();
  (void)app;
  QtContainer page;
  catalogue::LineDialogMembers members;
  catalogue::ProductLookup lookup;
  catalogue::DlgDodaj dialog(&page, members, lookup);
  dialog.SetAction(0);
  FormView view(dialog);
  view.show();
  ExpectReadable(dialog, view);
}

// The dialogs of the controls with long texts or codes, as they first open.
TEST(ControlLayoutTest, TheDialogsShowTheirTextsAndCodesWhole) {
  QApplication& app = testing::TestApp();
  (void)app;
  QtContainer page;
  loadreport::LineDialogMembers pipe;
  loadreport::LineDialogMembers certificate_pipe;
  using Make = std::function<std::unique_ptr<forms::Form>()>;
  const Make dialogs[] = {
      [&] { return std::make_unique<deliverynote::DlgKomunikat>(&page); },
      [&] {
        auto warning = std::make_unique<deliverynote::DlgKomunikat>(&page);
        warning->OKMode();
        return warning;
      },
      [&] { return std::make_unique<catalogue::DlgSzczegoly>(&page); },
      [&] { return std::make_unique<loadreport::DlgDodaj>(&page, pipe); },
      [&] { return std::make_unique<qualitycert::DlgDodaj>(&page, certificate_pipe); },
      [&] { return std::make_unique<invoice::DlgSzczegoly>(&page, invoice::CountryPicking{}); },
      [&] { return std::make_unique<dialog::DlgWczytajZapisz>(&page); },
  };
  for (const Make& make : dialogs) {
    std::unique_ptr<forms::Form> dialog = make();
    SCOPED_TRACE(dialog->Name());
    FormView view(*dialog);
    view.show();
    ExpectReadable(*dialog, view);
  }
}

}  // namespace
}  // namespace kvad::host
