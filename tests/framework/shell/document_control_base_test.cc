/*
 * Tests the behaviour every control inherits from DocumentControlBase, driven through a minimal
 * TestControl: reading, showing and writing back OnLine and DebugLevel, the folder setting that
 * gates Show and the log, writing the folder back at termination, BusyScope, error boxes from
 * guarded routines, and version captions. Each test works against a HeadlessContainer, which
 * records message boxes, changed property names and the wait cursor depth. The fixture points
 * XDG_CONFIG_HOME at a per-process temporary root for each test. TearDown clears the locale and
 * clock overrides and removes that root.
 */
#include "framework/shell/document_control_base.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/store/offline_folder.h"
#include "platform/files/files.h"
#include "platform/locale/locale.h"
#include "tests/support/headless_container.h"
#include "tests/support/scoped_env.h"

namespace kvad::shell {
namespace {

namespace fs = std::filesystem;

// A control that leaves the folder setting as it found it, with its log and folder message; and
// one that writes the setting back when it ends.
constexpr store::ControlProfile kKeepsTheSetting{
    .log_name = "Faktura.log",
    .empty_setting_message = "Не определена ссылка для доступа к ресурсам.",
};
// Only writes_setting_at_termination is set and the other fields keep their defaults, so the
// termination test can tell the effect of this one flag.
constexpr store::ControlProfile kWritesTheSettingBack{.writes_setting_at_termination = true};

// The least a document control has: a surface with the mode label and the send button.
class Surface : public forms::Form {
 public:
  // The container itself serves as the form host, which is why TestControl builds surface_ from
  // &c.
  explicit Surface(forms::FormHost* host) : Form("UserControl", host, forms::FormKind::kSurface) {}
  forms::Label& lblOnLineStatus = Add<forms::Label>("lblOnLineStatus");
  forms::ImageButton& btnPrzeslij = Add<forms::ImageButton>("btnPrzeslij");
  // The grid is there only so PaintedGrids has a grid to return.
  forms::Grid& grdPozycje = Add<forms::Grid>("grdPozycje");
};

// The using declarations make protected helpers of the base public, so the tests can call them
// directly.
class TestControl : public DocumentControlBase {
 public:
  TestControl(container::Container& c, const store::ControlProfile& profile)
      : DocumentControlBase(c, profile), surface_(&c) {}
  forms::Form& Surface() override { return surface_; }
  void Show() override {
    // Each step returns false to stop Show. The folder check comes before StartLogIfWanted, so a
    // control without a folder setting never opens a log, as EmptyFolderSettingDisablesWithoutALog
    // checks.
    if (!FirstShow()) return;
    if (!ReadOffLineFolderOrDisable()) return;
    StartLogIfWanted();
  }
  using DocumentControlBase::Guarded;
  using DocumentControlBase::Handler;
  using DocumentControlBase::RunGuarded;
  using DocumentControlBase::SetErrorTitlePrefix;
  using DocumentControlBase::SetUpOrDisable;
  using DocumentControlBase::ShowRoutineError;
  // Fails is a member function so Handler can be given a member pointer. Its message "bad fill" is
  // later checked as the box text.
  void Fails() { throw std::runtime_error("bad fill"); }
  shell::Surface surface_;

 protected:
  forms::Label* OnLineStatusLabel() override { return &surface_.lblOnLineStatus; }
  forms::Widget* SendButton() override { return &surface_.btnPrzeslij; }
  std::vector<forms::Grid*> PaintedGrids() override { return {&surface_.grdPozycje}; }
};

class DocumentControlBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test processes that run at the same time from sharing or
    // removing each other's root.
    root_ = fs::temp_directory_path() / ("kvad_shell_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "KVAD");
    // The optional lets the environment override be made here, once root_ is known. Its ScopedEnv
    // keeps XDG_CONFIG_HOME pointed at root_/config for the rest of the test.
    config_home_.emplace("XDG_CONFIG_HOME", (root_ / "config").string());
  }
  void TearDown() override {
    // The overrides are cleared after every test, so a locale or clock fixed by
    // LogStartsOnlyFromLevelOne does not carry over into later tests.
    locale::ClearOverride();
    locale::ClearNowOverride();
    fs::remove_all(root_);
  }

  // This page is shared within a test. The looped cases build their own page, so each case starts
  // with no messages and no properties.
  headless::HeadlessContainer page_;
  fs::path root_;
  std::optional<support::ScopedEnv> config_home_;
};

TEST_F(DocumentControlBaseTest, ModeDisplayFollowsOnLineExactly) {
  struct Case {
    const char* value;  // nullptr: key missing from the bag
    const char* status;
    bool send_visible;
  };
  // Only the exact text "Off" means off-line. "off", "OFF", an empty value, a missing key and "On"
  // all show "On-Line" with the send button visible.
  const Case cases[] = {{"Off", "Off-Line", false}, {"off", "On-Line", true},
                        {"OFF", "On-Line", true},   {"", "On-Line", true},
                        {nullptr, "On-Line", true}, {"On", "On-Line", true}};
  for (const Case& c : cases) {
    // A fresh container per case keeps an "OnLine" written by one case out of the property bag of
    // the next.
    headless::HeadlessContainer page;
    if (c.value) page.Properties().Write("OnLine", c.value);
    TestControl control(page, kKeepsTheSetting);
    control.ReadProperties(page.Properties());
    EXPECT_EQ(control.surface_.lblOnLineStatus.Caption(), c.status) << (c.value ? c.value : "-");
    EXPECT_EQ(control.surface_.btnPrzeslij.Visible(), c.send_visible);
  }
  // Calling SetOnLine after construction updates the label at once and reports to the container
  // only the "OnLine" property as changed.
  TestControl control(page_, kKeepsTheSetting);
  control.SetOnLine("Off");
  EXPECT_EQ(control.surface_.lblOnLineStatus.Caption(), "Off-Line");
  EXPECT_EQ(page_.ChangedProperties(), std::vector<std::string>{"OnLine"});
}

// DebugLevel is kept as text. An accepted value is stored exactly as given, not normalised, and a
// rejected one becomes "0".
TEST_F(DocumentControlBaseTest, DebugLevelIsValidatedWhenRead) {
  struct Case {
    const char* value;  // nullptr: never set
    const char* read;
  };
  // " 4" keeps its blank and "1e1" is not rewritten as 10. "abc", an empty value, "40000" and
  // "1e5" (100000) all read back as "0". A level that was never set reads as an empty string, not
  // "0".
  const Case cases[] = {{"4", "4"},     {" 4", " 4"},   {"abc", "0"},  {"40000", "0"},
                        {"", "0"},      {"-3", "-3"},   {nullptr, ""}, {"4.0", "4.0"},
                        {"2,5", "2,5"}, {"1e1", "1e1"}, {"1e5", "0"}};
  for (const Case& c : cases) {
    headless::HeadlessContainer page;
    if (c.value) page.Properties().Write("DebugLevel", c.value);
    TestControl control(page, kKeepsTheSetting);
    control.ReadProperties(page.Properties());
    EXPECT_EQ(control.DebugLevel(), c.read) << (c.value ? c.value : "-");
  }
}

// PartnerName is read into its public field but never written back. Only OnLine and DebugLevel go
// into the bag, in that order, with the values that were read.
TEST_F(DocumentControlBaseTest, WritesBackOnlyItsTwoProperties) {
  page_.Properties().Write("OnLine", "Off");
  page_.Properties().Write("DebugLevel", "2");
  page_.Properties().Write("PartnerName", "ABC");
  TestControl control(page_, kKeepsTheSetting);
  control.ReadProperties(page_.Properties());
  EXPECT_EQ(control.PartnerName, "ABC");
  container::PropertyBag saved;
  control.WriteProperties(saved);
  EXPECT_EQ(saved.Written(), (std::vector<std::string>{"OnLine", "DebugLevel"}));
  EXPECT_EQ(saved.Read("OnLine"), "Off");
  EXPECT_EQ(saved.Read("DebugLevel"), "2");
}

// With an empty folder setting, Show stops at the folder check even at DebugLevel 4.
TEST_F(DocumentControlBaseTest, EmptyFolderSettingDisablesWithoutALog) {
  store::WriteOffLineFolder("");
  page_.Properties().Write("DebugLevel", "4");
  TestControl control(page_, kKeepsTheSetting);
  control.ReadProperties(page_.Properties());
  control.Show();
  // Exactly one box is shown: the profile's empty_setting_message as text, "KVAD" as title and a
  // critical icon. The surface is then disabled.
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].text, "Не определена ссылка для доступа к ресурсам.");
  EXPECT_EQ(page_.Messages()[0].title, "KVAD");
  EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);
  EXPECT_FALSE(control.Surface().Enabled());
  EXPECT_FALSE(control.Log().IsOpen());
}

// The log opens from level 1 at the control's DebugLevel: after the start-up a trace line
// (level 4) and an error line (level 2) are written, and the file holds what that level lets in.
TEST_F(DocumentControlBaseTest, LogStartsOnlyFromLevelOne) {
  // The decimal sign, date and time formats, and the clock are all fixed, so every log line
  // carries the same timestamp as the expected strings.
  locale::Override({",", "%d.%m.%Y", "%H:%M:%S"});
  locale::OverrideNow(std::chrono::sys_days{std::chrono::year{2026} / 1 / 2} +
                      std::chrono::hours{3});
  // A folder must be set, or Show would stop before StartLogIfWanted.
  store::WriteOffLineFolder((root_ / "KVAD").string());
  constexpr std::string_view kStart = "02.01.2026 03:00:00 Start logowania...\r\n";
  constexpr std::string_view kError = "02.01.2026 03:00:00 error\r\n";
  constexpr std::string_view kTrace = "02.01.2026 03:00:00 trace\r\n";
  struct Case {
    const char* level;
    std::optional<std::string> log;  // none: no log file
  } cases[] = {
      {"0", std::nullopt},
      {"x", std::nullopt},
      {"1", std::string(kStart)},
      {"2", std::string(kStart) + std::string(kError)},
      {"4", std::string(kStart) + std::string(kTrace) + std::string(kError)},
  };
  // The log file is named by PartnerName followed by the profile's log_name ("ABC" +
  // "Faktura.log"), inside the off-line folder.
  const fs::path log_file = root_ / "KVAD" / "ABCFaktura.log";
  for (const Case& c : cases) {
    // The file is removed before each case, so the "0" and "x" cases really check that no file is
    // created. "x" behaves like "0", which matches the validation on reading.
    fs::remove(log_file);
    headless::HeadlessContainer page;
    page.Properties().Write("DebugLevel", c.level);
    page.Properties().Write("PartnerName", "ABC");
    TestControl control(page, kKeepsTheSetting);
    control.ReadProperties(page.Properties());
    control.Show();
    // The trace line passes only at level 4. The error line passes from level 2. At level 1 only
    // the start line appears, and lines keep the order they were written in.
    control.Log().WriteLogLine("trace", debuglog::kLevelTrace);
    control.Log().WriteLogLine("error", debuglog::kLevelError);
    // Opening the log shows no box at any level.
    EXPECT_TRUE(page.Messages().empty());
    if (!c.log) {
      EXPECT_FALSE(fs::exists(log_file)) << c.level;
      continue;
    }
    EXPECT_EQ(files::ReadAll(log_file.string()), *c.log) << c.level;
  }
}

// Only a profile with writes_setting_at_termination writes the folder back, and only when the
// control holds a folder. A changed OffLineFolder alone does not overwrite the stored value.
TEST_F(DocumentControlBaseTest, TerminationWritesTheFolderBackOnlyWhereTheControlOwnsIt) {
  store::WriteOffLineFolder("/stored/KVAD");
  TestControl keeps(page_, kKeepsTheSetting);
  keeps.OffLineFolder = "/other/KVAD";
  keeps.Terminate();
  EXPECT_EQ(store::ReadOffLineFolder(), "/stored/KVAD");
  // This control was never given a folder and never shown. Its Terminate leaves "/stored/KVAD" in
  // place, so an empty folder is not written.
  TestControl empty(page_, kWritesTheSettingBack);
  empty.Terminate();
  EXPECT_EQ(store::ReadOffLineFolder(), "/stored/KVAD");
  TestControl writes(page_, kWritesTheSettingBack);
  writes.OffLineFolder = "/other/KVAD";
  writes.Terminate();
  EXPECT_EQ(store::ReadOffLineFolder(), "/other/KVAD");
}

// BusyScope disables the surface and raises the wait cursor depth by one. Its destructor undoes
// both during unwinding as well as on a normal exit.
TEST_F(DocumentControlBaseTest, BusyScopeRestoresTheSurfaceOnEveryPath) {
  TestControl control(page_, kKeepsTheSetting);
  try {
    BusyScope busy(control.Surface(), page_);
    EXPECT_FALSE(control.Surface().Enabled());
    EXPECT_EQ(page_.WaitCursorDepth(), 1);
    throw std::runtime_error("fails half way");
  } catch (const std::runtime_error&) {
  }
  // Both the surface and the wait cursor are back once the throw has left the scope.
  EXPECT_TRUE(control.Surface().Enabled());
  EXPECT_EQ(page_.WaitCursorDepth(), 0);
}

// Guarded returns a callable that catches the exception and boxes it. The title is the prefix,
// then the routine name and "()"; the text is what() and the icon is critical.
TEST_F(DocumentControlBaseTest, ErrorTitlesTakeTheControlsPrefix) {
  TestControl control(page_, kKeepsTheSetting);
  auto failing = control.Guarded("SetHeader", [] { throw std::runtime_error("bad header"); });
  failing();
  // The default prefix is "Ошибка в ", with its own trailing blank. A new prefix is joined
  // verbatim with no blank added, as shown[1] has "Ошибка в: SetHeader()".
  control.SetErrorTitlePrefix("Ошибка в: ");
  failing();
  // ShowRoutineError uses the control's current prefix. An explicit third argument replaces the
  // prefix for that one box only.
  control.ShowRoutineError("LoadDocument", "bad file");
  control.ShowRoutineError("Wczytaj", "bad file", "Error in ");
  const auto& shown = page_.Messages();
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0].title, "Ошибка в SetHeader()");
  EXPECT_EQ(shown[0].text, "bad header");
  EXPECT_EQ(shown[0].icon, forms::MsgIcon::kCritical);
  EXPECT_EQ(shown[1].title, "Ошибка в: SetHeader()");
  EXPECT_EQ(shown[2].title, "Ошибка в: LoadDocument()");
  EXPECT_EQ(shown[3].title, "Error in Wczytaj()");
}

TEST_F(DocumentControlBaseTest, AHandlerMayTitleItsBoxWithAPrefixOfItsOwn) {
  TestControl control(page_, kKeepsTheSetting);
  control.SetErrorTitlePrefix("Произошла ошибка в ");
  // A prefix given with Handler or Guarded applies only to that call. The second handler, given
  // none, falls back to the control's prefix set just above.
  control.Handler("FillLines", &TestControl::Fails, "Ошибка в ")();
  control.Handler("btnUsun_Click", &TestControl::Fails)();
  control.Guarded(
      "FillLines2", [] { throw std::runtime_error("bad country"); }, "Ошибка в ")();
  const auto& shown = page_.Messages();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].title, "Ошибка в FillLines()");
  EXPECT_EQ(shown[0].text, "bad fill");
  EXPECT_EQ(shown[0].icon, forms::MsgIcon::kCritical);
  EXPECT_EQ(shown[1].title, "Произошла ошибка в btnUsun_Click()");
  EXPECT_EQ(shown[2].title, "Ошибка в FillLines2()");
  EXPECT_EQ(shown[2].text, "bad country");
}

TEST_F(DocumentControlBaseTest, AGuardedRoutineBoxesItsOwnErrorAndItsCallerGoesOn) {
  TestControl control(page_, kKeepsTheSetting);
  std::vector<std::string> steps;
  // Each RunGuarded runs its routine at once, boxes any error, and does not rethrow. The outer
  // routine therefore reaches "header", and the outer Guarded shows no box of its own.
  control.Guarded("SetHeader", [&] {
    control.RunGuarded("PoprawGrdSuma", [&] {
      steps.push_back("sum");
      throw std::runtime_error("bad sum");
    });
    // A routine that succeeds shows nothing, so only the two failing routines produce boxes.
    control.RunGuarded(
        "UstawNaglowki", [&] { steps.push_back("titles"); }, "Bі№d w ");
    control.RunGuarded(
        "ZatwierdzPozycje", [] { throw std::runtime_error("bad line"); }, "Bі№d w ");
    steps.push_back("header");
  })();
  EXPECT_EQ(steps, (std::vector<std::string>{"sum", "titles", "header"}));
  const auto& shown = page_.Messages();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].title, "Ошибка в PoprawGrdSuma()");
  EXPECT_EQ(shown[0].text, "bad sum");
  EXPECT_EQ(shown[0].icon, forms::MsgIcon::kCritical);
  EXPECT_EQ(shown[1].title, "Bі№d w ZatwierdzPozycje()");
  EXPECT_EQ(shown[1].text, "bad line");
}

// SetUpOrDisable runs the set-up step. When it does not throw, the result is true, the surface
// stays enabled and no box is shown.
TEST_F(DocumentControlBaseTest, AFailedSetUpIsBoxedAndLeavesTheControlDisabled) {
  TestControl control(page_, kKeepsTheSetting);
  EXPECT_TRUE(control.SetUpOrDisable([] {}, "Bі№d w UserControl_Initialize()", "Check."));
  EXPECT_TRUE(control.Surface().Enabled());
  EXPECT_TRUE(page_.Messages().empty());

  // When the step throws, the result is false, the surface is disabled, and one critical box shows
  // the given title. Its text is what(), then "\r", then the hint.
  EXPECT_FALSE(control.SetUpOrDisable([] { throw std::runtime_error("no grid"); },
                                      "Bі№d w UserControl_Initialize()", "Check."));
  EXPECT_FALSE(control.Surface().Enabled());
  const auto& shown = page_.Messages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Bі№d w UserControl_Initialize()");
  EXPECT_EQ(shown[0].text, "no grid\rCheck.");
  EXPECT_EQ(shown[0].icon, forms::MsgIcon::kCritical);
}

TEST(VersionTest, CaptionHasTwoBlanksAndAZeroBuild) {
  EXPECT_EQ(VersionCaption(), "KVAD  1.0.0.0");  // the project's version
  struct Case {
    LibraryVersion version;
    const char* caption;
  } cases[] = {
      {{2, 1, 3}, "KVAD  2.1.0.3"},
      {{1, 12, 0}, "KVAD  1.12.0.0"},
      {{0, 0, 47}, "KVAD  0.0.0.47"},
  };
  for (const Case& c : cases) EXPECT_EQ(VersionCaption(c.version), c.caption);
}

// A label is the text, one blank, then the same four-part version. An empty text still leaves the
// leading blank.
TEST(VersionTest, LabelIsTheTextABlankAndTheVersion) {
  EXPECT_EQ(VersionLabel("KVADZamowienie", {2, 1, 3}), "KVADZamowienie 2.1.0.3");
  EXPECT_EQ(VersionLabel("v", {1, 12, 0}), "v 1.12.0.0");
  EXPECT_EQ(VersionLabel("", {2, 1, 3}), " 2.1.0.3");
}

}  // namespace
}  // namespace kvad::shell
