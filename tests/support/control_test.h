#pragma once
// What every document control's test starts from: a fixed locale and clock, a fake portal, a
// headless page at one of its addresses with the cookie and the partner parameters, an
// off-line folder of the test's own, the control shown in that page, and the file helpers. A
// control's fixture derives from it and keeps only what is its own.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "framework/dialog/dlg_wczytaj_zapisz.h"
#include "tests/support/fake_portal.h"
#include "tests/support/fixed_locale.h"
#include "tests/support/headless_container.h"
#include "tests/support/offline_test_folder.h"

namespace kvad::support {

template <class Control>
class ControlTest : public ::testing::Test {
 protected:
  ControlTest() = default;
  explicit ControlTest(std::chrono::system_clock::time_point now) : fixed_(now) {}

  // An off-line folder of the test's own, and the page at `page_path` of the fake portal with
  // the cookie and the partner the page hands every control (name "ACME", URL "Partner1").
  void OpenPage(const std::string& folder_prefix, const std::string& page_path,
                const std::string& cookie, const std::string& partner_iln) {
    folders_.emplace(folder_prefix);
    root_ = folders_->root();
    folder_ = folders_->folder();
    page_.SetPageUrl(portal_.Url(page_path));
    page_.SetCookie(cookie);
    Bag("PartnerILN", partner_iln);
    Bag("PartnerName", "ACME");
    Bag("PartnerURL", "Partner1");
  }
  void TearDown() override {
    control_.reset();
    folders_.reset();
  }

  void Bag(const std::string& name, const std::string& value) {
    page_.Properties().Write(name, value);
  }

  // --- The off-line folder ---
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  void WriteFile(const std::string& name, const std::string& text) const {
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  bool FileExists(const std::string& name) const { return std::filesystem::exists(folder_ / name); }

  // --- The control ---
  // Creates the control, hands it the page's parameters and shows it.
  Control& Start() {
    control_ = std::make_unique<Control>(page_);
    control_->ReadProperties(page_.Properties());
    control_->Show();
    return *control_;
  }
  Control& StartOffLine() {
    Bag("OnLine", "Off");
    return Start();
  }
  Control& c() { return *control_; }
  auto& w() { return control_->Widgets(); }
  // The text of a cell of the control's lines grid.
  std::string Cell(int row, int col) const {
    return control_->Widgets().grdPozycje.TextMatrix(row, col);
  }

  // Answers the next file dialog with this path (nothing chosen when empty).
  void ChooseFile(const std::string& path) {
    page_.OnModalAs<dialog::DlgWczytajZapisz>("DlgWczytajZapisz",
                                              [path](dialog::DlgWczytajZapisz& d) {
                                                d.SelectedFilePath = path;
                                                d.Hide();
                                              });
  }

  FixedLocaleAndClock fixed_;  // by default 2024-03-15 10:30, decimal ","
  FakePortal portal_;
  headless::HeadlessContainer page_;
  std::unique_ptr<Control> control_;
  std::filesystem::path root_;
  std::filesystem::path folder_;
  std::optional<OfflineTestFolder> folders_;
};

}  // namespace kvad::support
