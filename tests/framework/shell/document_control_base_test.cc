#include "framework/shell/document_control_base.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "framework/store/offline_folder.h"
#include "tests/support/headless_container.h"

namespace kvad::shell {
namespace {

namespace fs = std::filesystem;

// The least a document control has: a surface with the mode label and the send button.
class Surface : public forms::Form {
 public:
  explicit Surface(forms::FormHost* host) : Form("UserControl", host, forms::FormKind::kSurface) {}
  forms::Label& lblOnLineStatus = Add<forms::Label>("lblOnLineStatus");
  forms::ImageButton& btnPrzeslij = Add<forms::ImageButton>("btnPrzeslij");
  forms::Grid& grdPozycje = Add<forms::Grid>("grdPozycje");
};

class TestControl : public DocumentControlBase {
 public:
  TestControl(container::Container& c, store::ControlKind kind)
      : DocumentControlBase(c, kind), surface_(&c) {}
  forms::Form& Surface() override { return surface_; }
  void Show() override {
    if (!FirstShow()) return;
    if (!ReadOffLineFolderOrDisable()) return;
    StartLogIfWanted();
  }
  using DocumentControlBase::Guarded;
  using DocumentControlBase::SetErrorTitlePrefix;
  using DocumentControlBase::ShowRoutineError;
  shell::Surface surface_;

 protected:
  forms::Label* OnLineStatusLabel() override { return &surface_.lblOnLineStatus; }
  forms::Widget* SendButton() override { return &surface_.btnPrzeslij; }
  std::vector<forms::Grid*> PaintedGrids() override { return {&surface_.grdPozycje}; }
};

class DocumentControlBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("kvad_shell_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "KVAD");
    setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
  }
  void TearDown() override { fs::remove_all(root_); }

  headless::HeadlessContainer page_;
  fs::path root_;
};

TEST_F(DocumentControlBaseTest, ModeDisplayFollowsOnLineExactly) {
  struct Case {
    const char* value;  // nullptr: key missing from the bag
    const char* status;
    bool send_visible;
  };
  const Case cases[] = {{"Off", "Off-Line", false}, {"off", "On-Line", true},
                        {"OFF", "On-Line", true},   {"", "On-Line", true},
                        {nullptr, "On-Line", true}, {"On", "On-Line", true}};
  for (const Case& c : cases) {
    headless::HeadlessContainer page;
    if (c.value) page.Properties().Write("OnLine", c.value);
    TestControl control(page, store::ControlKind::kInvoice);
    control.ReadProperties(page.Properties());
    EXPECT_EQ(control.surface_.lblOnLineStatus.Caption(), c.status) << (c.value ? c.value : "-");
    EXPECT_EQ(control.surface_.btnPrzeslij.Visible(), c.send_visible);
  }
  TestControl control(page_, store::ControlKind::kInvoice);
  control.SetOnLine("Off");
  EXPECT_EQ(control.surface_.lblOnLineStatus.Caption(), "Off-Line");
  EXPECT_EQ(page_.ChangedProperties(), std::vector<std::string>{"OnLine"});
}

TEST_F(DocumentControlBaseTest, DebugLevelIsValidatedWhenRead) {
  struct Case {
    const char* value;  // nullptr: never set
    const char* read;
  };
  const Case cases[] = {{"4", "4"},     {" 4", " 4"},   {"abc", "0"},  {"40000", "0"},
                        {"", "0"},      {"-3", "-3"},   {nullptr, ""}, {"4.0", "4.0"},
                        {"2,5", "2,5"}, {"1e1", "1e1"}, {"1e5", "0"}};
  for (const Case& c : cases) {
    headless::HeadlessContainer page;
    if (c.value) page.Properties().Write("DebugLevel", c.value);
    TestControl control(page, store::ControlKind::kInvoice);
    control.ReadProperties(page.Properties());
    EXPECT_EQ(control.DebugLevel(), c.read) << (c.value ? c.value : "-");
  }
}

TEST_F(DocumentControlBaseTest, WritesBackOnlyItsTwoProperties) {
  page_.Properties().Write("OnLine", "Off");
  page_.Properties().Write("DebugLevel", "2");
  page_.Properties().Write("PartnerName", "ABC");
  TestControl control(page_, store::ControlKind::kInvoice);
  control.ReadProperties(page_.Properties());
  EXPECT_EQ(control.PartnerName, "ABC");
  container::PropertyBag saved;
  control.WriteProperties(saved);
  EXPECT_EQ(saved.Written(), (std::vector<std::string>{"OnLine", "DebugLevel"}));
  EXPECT_EQ(saved.Read("OnLine"), "Off");
  EXPECT_EQ(saved.Read("DebugLevel"), "2");
}

TEST_F(DocumentControlBaseTest, EmptyFolderSettingDisablesWithoutALog) {
  store::WriteOffLineFolder("");
  page_.Properties().Write("DebugLevel", "4");
  TestControl control(page_, store::ControlKind::kInvoice);
  control.ReadProperties(page_.Properties());
  control.Show();
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].text, "Не определена ссылка для доступа к ресурсам.");
  EXPECT_EQ(page_.Messages()[0].title, "KVAD");
  EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);
  EXPECT_FALSE(control.Surface().Enabled());
  EXPECT_FALSE(control.Log().IsOpen());
}

TEST_F(DocumentControlBaseTest, LogStartsOnlyFromLevelOne) {
  const std::string folder = (root_ / "KVAD").string();
  store::WriteOffLineFolder(folder);
  for (const char* level : {"0", "x", "1", "4"}) {
    fs::remove(root_ / "KVAD" / "ABCFaktura.log");
    headless::HeadlessContainer page;
    page.Properties().Write("DebugLevel", level);
    page.Properties().Write("PartnerName", "ABC");
    TestControl control(page, store::ControlKind::kInvoice);
    control.ReadProperties(page.Properties());
    control.Show();
    const bool wanted = std::string(level) == "1" || std::string(level) == "4";
    EXPECT_EQ(fs::exists(root_ / "KVAD" / "ABCFaktura.log"), wanted) << level;
    EXPECT_TRUE(page.Messages().empty());
  }
}

TEST_F(DocumentControlBaseTest, TerminationWritesTheFolderBackOnlyWhereTheControlOwnsIt) {
  store::WriteOffLineFolder("/stored/KVAD");
  TestControl invoice(page_, store::ControlKind::kInvoice);
  invoice.OffLineFolder = "/other/KVAD";
  invoice.Terminate();
  EXPECT_EQ(store::ReadOffLineFolder(), "/stored/KVAD");
  TestControl empty(page_, store::ControlKind::kOrderResponse);
  empty.Terminate();
  EXPECT_EQ(store::ReadOffLineFolder(), "/stored/KVAD");
  TestControl response(page_, store::ControlKind::kOrderResponse);
  response.OffLineFolder = "/other/KVAD";
  response.Terminate();
  EXPECT_EQ(store::ReadOffLineFolder(), "/other/KVAD");
}

TEST_F(DocumentControlBaseTest, BusyScopeRestoresTheSurfaceOnEveryPath) {
  TestControl control(page_, store::ControlKind::kInvoice);
  try {
    BusyScope busy(control.Surface(), page_);
    EXPECT_FALSE(control.Surface().Enabled());
    EXPECT_EQ(page_.WaitCursorDepth(), 1);
    throw std::runtime_error("fails half way");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(control.Surface().Enabled());
  EXPECT_EQ(page_.WaitCursorDepth(), 0);
}

TEST_F(DocumentControlBaseTest, ErrorTitlesTakeTheControlsPrefix) {
  TestControl control(page_, store::ControlKind::kInvoice);
  auto failing = control.Guarded("SetHeader", [] { throw std::runtime_error("bad header"); });
  failing();
  control.SetErrorTitlePrefix("Ошибка в: ");
  failing();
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

TEST(VersionTest, CaptionHasTwoBlanksAndAZeroBuild) {
  LibraryVersion v = Version();
  EXPECT_EQ(VersionCaption(), "KVAD  " + std::to_string(v.major) + "." + std::to_string(v.minor) +
                                  ".0." + std::to_string(v.revision));
}

}  // namespace
}  // namespace kvad::shell
