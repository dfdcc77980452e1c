/*
 * Builds the fuzz targets' shared world lazily on first use and gives them helpers around it.
 * TheWorld holds one World for the process. That World makes a temporary folder, points
 * XDG_CONFIG_HOME, USERPROFILE and HOME inside it, creates the off-line folder, stores its path in
 * the setting and fixes locale and clock. ScratchFolder, OffLineFolder and Create all reach the
 * world first, so a target's earliest call sets it up before any control starts. SeriesTransport
 * stands in for the portal with answers taken in order, and ClickLoad drives a control's load
 * button through its file dialog.
 */
#include "fuzz/fuzz_support.h"

#include <stdlib.h>

#include <cstdio>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "framework/dialog/dlg_wczytaj_zapisz.h"
#include "framework/store/offline_folder.h"
#include "platform/locale/locale.h"
#include "platform/settings/settings.h"

namespace kvad::fuzz {
namespace {

struct World {
  std::string scratch;
  std::string off_line;

  World() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kvad-fuzz-XXXXXX").string();
    // mkdtemp rewrites the trailing XXXXXX in place, which is why the pattern is a mutable string
    // that then becomes the scratch path.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch folder");
    scratch = pattern;
    const std::string home = scratch + "/home";
    std::filesystem::create_directories(home);
    // The last argument 1 overwrites any value the process already had.
    setenv("XDG_CONFIG_HOME", (scratch + "/config").c_str(), 1);
    setenv("USERPROFILE", home.c_str(), 1);
    setenv("HOME", home.c_str(), 1);
    off_line = home + "/KVAD";
    std::filesystem::create_directories(off_line);
    // Because the setting already names the folder, a control preparing it takes this stored path
    // instead of building one from the profile.
    settings::Set(store::kSettingApp, store::kSettingSection, store::kSettingName, off_line);
    locale::Override({",", "%d.%m.%Y", "%H:%M:%S"});
    locale::OverrideNow(std::chrono::system_clock::from_time_t(1710498600));  // 2024-03-15
  }
  ~World() {
    std::error_code ignored;
    // Errors are taken through error_code, so removing the folder when the static is destroyed at
    // exit cannot throw.
    std::filesystem::remove_all(scratch, ignored);
  }
};

World& TheWorld() {
  // A function-local static, built on the first call, once per process, and removed at exit.
  static World world;
  return world;
}

}  // namespace

const std::string& ScratchFolder() { return TheWorld().scratch; }
const std::string& OffLineFolder() { return TheWorld().off_line; }

void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Copied through streams rather than std::filesystem::copy_file: libFuzzer's timer signal can
// interrupt the kernel's file-to-file copy, which copy_file reports as an error, while the
// streams retry an interrupted read or write.
void CopyExampleFolder() {
  for (const auto& entry : std::filesystem::directory_iterator(KVAD_FUZZ_EXAMPLES)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ofstream out(OffLineFolder() + "/" + entry.path().filename().string(),
                      std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
  }
}

std::string SeriesTransport::Post(const std::string& url, const std::string& body,
                                  const http::Headers&) {
  // Each call takes the next index, also past the end, where the answer is an empty string.
  const std::size_t n = next_++;
  if (std::getenv("KVAD_FUZZ_TRACE") != nullptr) {
    std::fprintf(stderr, "request %zu: %s %.200s\n", n, url.c_str(), body.c_str());
  }
  return n < answers_.size() ? answers_[n] : std::string();
}

std::unique_ptr<registry::Control> Create(headless::HeadlessContainer& page,
                                          std::string_view registered_name) {
  // Called only for its side effect: the world is built before the control is made.
  OffLineFolder();  // the world first
  const registry::ControlInfo* info = registry::Find(registered_name);
  if (info == nullptr) throw std::runtime_error("not registered: " + std::string(registered_name));
  std::unique_ptr<registry::Control> control = info->create(page);
  control->ReadProperties(page.Properties());
  return control;
}

void ClickLoad(headless::HeadlessContainer& page, registry::Control& control,
               const std::string& path) {
  // The handler is set up before the click, so the modal dialog the click opens gets path and is
  // hidden at once.
  page.OnModalAs<dialog::DlgWczytajZapisz>("DlgWczytajZapisz",
                                           [&path](dialog::DlgWczytajZapisz& dialog) {
                                             dialog.SelectedFilePath = path;
                                             dialog.Hide();
                                           });
  // When the control has no btnWczytaj, nothing is clicked and the dialog handler goes unused.
  if (forms::Widget* load = control.Surface().FindControl("btnWczytaj")) page.Click(*load);
}

}  // namespace kvad::fuzz
