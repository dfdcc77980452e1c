// The file dialog as the user drives it in the Qt host: a folder typed into the path box.

#include <unistd.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "framework/dialog/dlg_wczytaj_zapisz.h"
#include "host/form_view.h"
#include "host/qt_container.h"
#include "tests/host/qt_app.h"
#include "tests/support/scoped_env.h"

namespace kvad::host {
namespace {

namespace fs = std::filesystem;
using support::ScopedEnv;

// A dialog test that needs its own home and config folders, made fresh for each test and removed
// afterwards.
class FileDialogViewTest : public ::testing::Test {
 protected:
  // The root is named by the process id, so separate runs don't share folders; root_ is declared
  // before profile_ and config_, so it is already built when their paths are taken from it.
  FileDialogViewTest()
      : root_(fs::temp_directory_path() / ("kvad_file_dialog_view_" + std::to_string(::getpid()))),
        profile_("USERPROFILE", (root_ / "home").string()),
        config_("XDG_CONFIG_HOME", (root_ / "config").string()) {
    fs::create_directories(root_ / "home" / "docs");
    fs::create_directories(root_ / "config");
    // This single file is what the last check expects to see listed in docs.
    std::ofstream(root_ / "home" / "docs" / "c.xml") << "x";
  }
  ~FileDialogViewTest() override { fs::remove_all(root_); }

  QListWidget* ListOf(FormView& view, const forms::Widget& list) {
    return qobject_cast<QListWidget*>(view.QtWidget(list));
  }

  // Declared first, so the test application exists before any other member is built.
  QApplication& app_ = testing::TestApp();
  fs::path root_;
  ScopedEnv profile_;
  ScopedEnv config_;
};

TEST_F(FileDialogViewTest, APathTypedIntoThePathBoxAndEnterChangesTheFolder) {
  QtContainer page;
  dialog::DlgWczytajZapisz dialog(&page);
  const std::string docs = (root_ / "home" / "docs").string();
  std::string folder_shown;
  QStringList files_shown;
  page.SetModalHook([&](forms::Form&, FormView& view) {
    QLineEdit* path_box = view.QtWidget(dialog.lblOffLinePath)->findChild<QLineEdit*>();
    // The zero-delay timer defers the typing until the hook has returned, so it runs from the
    // event loop while the dialog is open.
    QTimer::singleShot(0, path_box, [&, path_box] {
      QTest::mouseClick(path_box, Qt::LeftButton);
      // Selecting everything first makes the typed path replace the box's text instead of being
      // added to it.
      path_box->selectAll();
      QTest::keyClicks(path_box, QString::fromStdString(docs));
      QTest::keyClick(path_box, Qt::Key_Return);
      // The text and list are copied out here, before the close click, because the checks below
      // run only after AskForFile returns.
      folder_shown = path_box->text().toStdString();
      QListWidget* files = ListOf(view, dialog.FileList);
      // If the list widget is missing, files_shown stays empty and the last check fails instead of
      // crashing.
      for (int i = 0; files != nullptr && i < files->count(); ++i) {
        files_shown << files->item(i)->text();
      }
      qobject_cast<QAbstractButton*>(view.QtWidget(dialog.ImageZamknij))->click();
    });
  });
  dialog::FileRequest request;
  request.caption = "Wczytaj";
  dialog::AskForFile(dialog, nullptr, request);

  EXPECT_EQ(dialog.DirList.Path(), docs);
  EXPECT_EQ(folder_shown, docs);
  EXPECT_EQ(files_shown, QStringList{QStringLiteral("c.xml")});
}

}  // namespace
}  // namespace kvad::host
