/*
 * Tests the command-line parser, the bag-file reader and updater, and whole runs of the host
 * program through RunProgram. Two registered controls copy what the host gives them into static
 * fields, so a test can check them after RunKvad returns. Window tests pass an after_show hook: it
 * runs while the main window is up, reads the window and usually closes it, which ends the run.
 * The static fields outlive each run, so each test resets the ones it checks. Each window test
 * calls testing::TestApp() before running.
 */
#include "host/program.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLabel>
#include <QMainWindow>
#include <QScrollArea>
#include <QStatusBar>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/command_line.h"
#include "host/qt_container.h"
#include "platform/registry/control.h"
#include "tests/host/qt_app.h"
#include "tests/host/test_forms.h"
#include "tests/support/scoped_env.h"

namespace kvad::host {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;

// A control for the program's tests: shows the test surface, reads "Caption" into its title,
// saves the name box as "LastName".
class ProbeControl : public registry::Control {
 public:
  // Records the newest instance and counts instances; BadInputFailsBeforeAnyWindow compares made
  // before and after to prove bad input builds no control.
  explicit ProbeControl(container::Container& page) : page_(page), surface_(&page) {
    last = this;
    ++made;
  }
  forms::Form& Surface() override { return surface_; }
  void ReadProperties(container::PropertyBag& bag) override {
    // In the run test the bag file and a --param both give Caption, and the label shows the
    // param's value, so the host merges params over the file before this call.
    surface_.lblTitle.SetCaption(bag.Read("Caption"));
  }
  void Show() override {
    // Both values are copied here so tests can check them after the run; cookie stays nullopt when
    // no cookie was given.
    url = page_.PageUrl();
    cookie = page_.PageCookie();
    // What the user sees when the start-up takes long.
    painted_before_work = window_paints > 0;
    // The wait cursor is the application's override cursor; reading it inside Show proves it is
    // set while the control's start-up work runs.
    const QCursor* cursor = QApplication::overrideCursor();
    wait_cursor_in_work = cursor != nullptr && cursor->shape() == Qt::WaitCursor;
  }
  void WriteProperties(container::PropertyBag& bag) override {
    // Only LastName is written back, so the run test expects every other bag line to stay as it
    // was.
    bag.Write("LastName", surface_.txtName.Text());
  }
  void Terminate() override { terminated = true; }

  testing::TestSurface& surface() { return surface_; }

  // These statics persist across runs and tests, and nothing here resets them; window_paints is
  // raised by the WindowPaints filter.
  static inline int window_paints = 0;  // counted by the test
  static inline bool painted_before_work = false;
  static inline bool wait_cursor_in_work = false;
  // Nothing here clears it, so the run test reads it inside after_show, while the control is still
  // running.
  static inline ProbeControl* last = nullptr;
  static inline int made = 0;
  static inline bool terminated = false;
  static inline std::string url;
  static inline std::optional<std::string> cookie;

 private:
  container::Container& page_;
  testing::TestSurface surface_;
};

// The run test finds this control as "kvadtest.hostprobe", all lower case, and gets status 0, so
// lookup by registered name ignores case.
const registry::Registrar kProbe({
    .registered_name = "KvadTest.HostProbe",
    .short_title = "Проба",
    .class_id = "{6D1A2C3B-0000-4000-8000-00000000B0B0}",
    .library = "kvad_host_test",
    .create = [](container::Container& page) -> std::unique_ptr<registry::Control> {
      // The control keeps a reference to the page, so the page must outlive it.
      return std::make_unique<ProbeControl>(page);
    },
});

// A control with nothing to show, as the keep-alive: its timer ticks twice, then it stops.
class SilentControl : public registry::Control {
 public:
  // The surface is a bare form of kind kSurface with only a timer on it, so the host has nothing
  // visible to lay out.
  explicit SilentControl(container::Container& page)
      : surface_("UserControl", &page, forms::FormKind::kSurface),
        timer_(surface_.Add<forms::Timer>("tmrWork")) {
    // The constructor reads working, so it must be set before RunKvad; with interval 0 the test
    // expects no ticks and an immediate end.
    timer_.SetInterval(working ? 20 : 0);
    timer_.on_timer.Connect([this] {
      // Disabling after the second tick ends the control's work; the test expects ticks == 2 and
      // the run to return 0 without the hook closing the window.
      if (++ticks == 2) timer_.SetEnabled(false);
    });
  }
  forms::Form& Surface() override { return surface_; }
  void ReadProperties(container::PropertyBag&) override {}
  void Show() override {}
  void WriteProperties(container::PropertyBag&) override {}
  // When this returns true the test expects RunKvad to return 1.
  bool StartFailed() const override { return failing; }

  static inline bool working = false;
  static inline bool failing = false;
  static inline int ticks = 0;

 private:
  forms::Form surface_;
  forms::Timer& timer_;
};

const registry::Registrar kSilent({
    .registered_name = "KvadTest.Silent",
    .class_id = "{6D1A2C3B-0000-4000-8000-00000000B0B1}",
    .library = "kvad_host_test",
    .create = [](container::Container& page) -> std::unique_ptr<registry::Control> {
      return std::make_unique<SilentControl>(page);
    },
});

// Counts the paints of the program's main window.
class WindowPaints : public QObject {
 protected:
  // Installed on qApp, the filter sees every object's events; any widget whose top window is a
  // QMainWindow counts, so child paints add to the total too.
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Paint && widget != nullptr &&
        qobject_cast<QMainWindow*>(widget->window()) != nullptr) {
      ++ProbeControl::window_paints;
    }
    // Returning false lets every paint event go on to its widget.
    return false;
  }
};

std::string ReadAll(const std::filesystem::path& path) {
  // Binary mode keeps "\r\n" as written, so the comparisons with ReadAll match byte for byte.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteAll(const std::filesystem::path& path, const std::string& text) {
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // next read.
  std::ofstream(path, std::ios::binary) << text;
}

std::filesystem::path TempPath(const std::string& name) {
  // The directory and file names are reused by later tests, so each test writes or removes its
  // file before use.
  auto dir = std::filesystem::path(::testing::TempDir()) / "kvad_host_test";
  std::filesystem::create_directories(dir);
  return dir / name;
}

// Prepends "kvad" as argv[0] and ends argv with nullptr, as main receives them; {"--list"} gives
// argc 2. The pointers come from args, which lives until RunProgram returns.
int RunKvad(std::vector<std::string> args, const ProgramHooks& hooks = {}) {
  args.insert(args.begin(), "kvad");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  return RunProgram(static_cast<int>(args.size()), argv.data(), hooks);
}

TEST(CommandLineTest, ReadsTheArguments) {
  Options options;
  ASSERT_EQ(
      ParseCommandLine({"KVADFakturaCtl.KVADFakturaRU", "--param", "OnLine=1",
                        "--param=DebugLevel=3", "--param", "PartnerURL=https://x/?a=b",
                        "--page-url", "https://portal/doc.aspx", "--cookie=", "--bag", "page.bag"},
                       &options),
      "");
  EXPECT_EQ(options.action, Options::Action::kRun);
  EXPECT_EQ(options.control, "KVADFakturaCtl.KVADFakturaRU");
  EXPECT_THAT(options.params, ElementsAre(Pair("OnLine", "1"), Pair("DebugLevel", "3"),
                                          Pair("PartnerURL", "https://x/?a=b")));
  EXPECT_EQ(options.page_url, "https://portal/doc.aspx");
  EXPECT_EQ(options.cookie, std::optional<std::string>(""));
  EXPECT_EQ(options.bag_file, std::optional<std::string>("page.bag"));

  // The same Options is reused, so the empty cookie from the first parse turning into nullopt
  // shows each parse resets earlier values.
  ASSERT_EQ(ParseCommandLine({"Some.Control"}, &options), "");
  EXPECT_EQ(options.cookie, std::nullopt) << "no --cookie: the cookie cannot be read";
  ASSERT_EQ(ParseCommandLine({"--list"}, &options), "");
  EXPECT_EQ(options.action, Options::Action::kList);
  // --help after the control name still sets the help action.
  ASSERT_EQ(ParseCommandLine({"Some.Control", "--help"}, &options), "");
  EXPECT_EQ(options.action, Options::Action::kHelp);
}

// The cookie can come from a file or the environment, where other local users cannot read it;
// the command line wins over the environment.
TEST(CommandLineTest, TakesTheCookieFromAFileOrTheEnvironment) {
  auto path = TempPath("cookie.txt");
  // Only the first line is taken and its "\r\n" dropped, giving "ASP.NET_SessionId=f1".
  WriteAll(path, "ASP.NET_SessionId=f1\r\nsecond line\n");
  Options options;
  {
    support::ScopedEnv env("KVAD_COOKIE", "ASP.NET_SessionId=e1");
    // With KVAD_COOKIE set, --cookie-file and then --cookie each win over it; with neither option,
    // the variable is used.
    ASSERT_EQ(ParseCommandLine({"A.B", "--cookie-file", path.string()}, &options), "");
    EXPECT_EQ(options.cookie, std::optional<std::string>("ASP.NET_SessionId=f1"));
    ASSERT_EQ(ParseCommandLine({"A.B", "--cookie=c1"}, &options), "");
    EXPECT_EQ(options.cookie, std::optional<std::string>("c1"));
    ASSERT_EQ(ParseCommandLine({"A.B"}, &options), "");
    EXPECT_EQ(options.cookie, std::optional<std::string>("ASP.NET_SessionId=e1"));
  }
  // With the variable unset and no cookie option, the cookie is nullopt, not empty.
  support::ScopedEnv unset("KVAD_COOKIE", std::nullopt);
  ASSERT_EQ(ParseCommandLine({"A.B"}, &options), "");
  EXPECT_EQ(options.cookie, std::nullopt);
  EXPECT_THAT(ParseCommandLine({"A.B", "--cookie-file", TempPath("none").string()}, &options),
              HasSubstr("cannot read the cookie file"));
  // Giving both cookie options is an error rather than one taking precedence.
  EXPECT_THAT(ParseCommandLine({"A.B", "--cookie=x", "--cookie-file", path.string()}, &options),
              HasSubstr("give only one"));
  EXPECT_THAT(ParseCommandLine({"A.B", "--cookie-file="}, &options),
              HasSubstr("--cookie-file needs a file name"));
}

TEST(CommandLineTest, RefusesBadArguments) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const Case cases[] = {
      {{}, "no control named"},
      {{"A.B", "--param", "NoEquals"}, "--param needs NAME=VALUE, got \"NoEquals\""},
      {{"A.B", "--param", "=value"}, "--param needs NAME=VALUE"},
      {{"A.B", "--param"}, "--param needs a value"},
      {{"A.B", "--bag"}, "--bag needs a value"},
      {{"A.B", "--bag="}, "--bag needs a file name"},
      {{"A.B", "--verbose"}, "unknown option \"--verbose\""},
      {{"A.B", "C.D"}, "one control at a time"},
  };
  for (const Case& c : cases) {
    Options options;
    // Each error is matched as a substring, so the messages may carry more text.
    EXPECT_THAT(ParseCommandLine(c.args, &options), HasSubstr(c.error));
  }
}

TEST(BagFileTest, ReadsNameValueLines) {
  auto path = TempPath("read.bag");
  // Lines starting with '#' and blank lines are skipped, "\r\n" and "\n" both end a line, "Empty="
  // gives an empty value, and file order is kept.
  WriteAll(path, "# page parameters\r\nOnLine=1\r\n\r\nPartnerURL=https://x/?a=b\nEmpty=\n");
  BagValues values;
  ASSERT_EQ(ReadBagFile(path.string(), &values), "");
  EXPECT_THAT(values, ElementsAre(Pair("OnLine", "1"), Pair("PartnerURL", "https://x/?a=b"),
                                  Pair("Empty", "")));

  WriteAll(path, "OnLine=1\nthis line has no value\n");
  values.clear();
  // Line numbers in errors count from 1, including comment lines.
  EXPECT_THAT(ReadBagFile(path.string(), &values), HasSubstr("line 2: expected NAME=VALUE"));
  EXPECT_THAT(ReadBagFile(TempPath("missing.bag").string(), &values),
              HasSubstr("cannot read the bag file"));
}

TEST(BagFileTest, UpdatesOnlyWhatWasWritten) {
  auto path = TempPath("update.bag");
  WriteAll(path, "# kept\nOnLine=1\nDebugLevel=0\n");
  // An existing name is changed in place, a new one goes at the end, and for a repeated name the
  // last value wins: "OffLine" ends as "c", not "a=b".
  EXPECT_EQ(
      UpdateBagFile(path.string(), {{"DebugLevel", "2"}, {"OffLine", "a=b"}, {"OffLine", "c"}}),
      "");
  EXPECT_EQ(ReadAll(path), "# kept\nOnLine=1\nDebugLevel=2\nOffLine=c\n");

  // A value with a line break cannot be a line: it is named, the rest is written.
  EXPECT_THAT(UpdateBagFile(path.string(), {{"Note", "two\r\nlines"}, {"OnLine", "0"}}),
              HasSubstr("Note"));
  // The bad value is left out and named in the error, yet OnLine is still changed to 0.
  EXPECT_EQ(ReadAll(path), "# kept\nOnLine=0\nDebugLevel=2\nOffLine=c\n");

  auto fresh = TempPath("fresh.bag");
  std::filesystem::remove(fresh);
  // A missing file is created holding only the written pairs.
  EXPECT_EQ(UpdateBagFile(fresh.string(), {{"LastName", "x"}}), "");
  EXPECT_EQ(ReadAll(fresh), "LastName=x\n");
}

TEST(ProgramTest, HelpAndListExitZero) {
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(RunKvad({"--help"}), 0);
  // Help goes to stdout and describes the bag format.
  EXPECT_THAT(::testing::internal::GetCapturedStdout(), HasSubstr("NAME=VALUE per line"));
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(RunKvad({"--list"}), 0);
  // Both names of a control: the registered one and its short title.
  EXPECT_THAT(::testing::internal::GetCapturedStdout(),
              HasSubstr("KvadTest.HostProbe  Проба  {6D1A2C3B-0000-4000-8000-00000000B0B0}  "
                        "kvad_host_test"));
}

TEST(ProgramTest, BadInputFailsBeforeAnyWindow) {
  int made = ProbeControl::made;
  ::testing::internal::CaptureStderr();
  // Bad input gives status 2 with the reason on stderr.
  EXPECT_EQ(RunKvad({"NoSuchControl"}), 2);
  EXPECT_THAT(::testing::internal::GetCapturedStderr(),
              HasSubstr("no control is registered as \"NoSuchControl\""));
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(RunKvad({"KvadTest.HostProbe", "--bag", TempPath("missing.bag").string()}), 2);
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("cannot read the bag file"));
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(RunKvad({"KvadTest.HostProbe", "--param", "broken"}), 2);
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("--param needs NAME=VALUE"));
  EXPECT_EQ(ProbeControl::made, made) << "no control is made for bad input";
}

TEST(ProgramTest, RunsTheControlAndSavesItsPropertiesOnClose) {
  // The application object must exist before RunProgram makes a window.
  testing::TestApp();
  auto bag = TempPath("run.bag");
  WriteAll(bag, "# page\nCaption=From the file\nKeep=1\nLastName=old\n");
  // terminated is static and may still be true from an earlier run.
  ProbeControl::terminated = false;
  QString title;
  QStringList labels;
  ProgramHooks hooks;
  // The control is not yet terminated while the window is open; closing it ends the run, after
  // which Terminate runs and the bag is written.
  hooks.after_show = [&](QMainWindow& window, QtContainer&) {
    title = window.windowTitle();
    for (QLabel* label : window.findChildren<QLabel*>()) labels << label->text();
    EXPECT_FALSE(ProbeControl::terminated);
    // The user clicks into the name box and types: the keys reach the model through the Qt
    // focus the view keeps in step with it.
    QCoreApplication::processEvents();
    forms::TextBox& name = ProbeControl::last->surface().txtName;
    // The bag's LastName=old is not read into the box, but clearing it makes the saved value
    // exactly the typed text.
    name.SetText("");
    name.SetFocus();
    QWidget* focus = QApplication::focusWidget();
    EXPECT_NE(focus, nullptr);
    if (focus != nullptr) QTest::keyClicks(focus, QStringLiteral("typed"));
    window.close();
  };
  int status =
      RunKvad({"kvadtest.hostprobe", "--bag", bag.string(), "--param", "Caption=From a param",
               "--page-url", "https://portal/doc.aspx", "--cookie", "session=1"},
              hooks);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(title, QStringLiteral("KVAD — Проба"));
  EXPECT_TRUE(labels.contains(QStringLiteral("From a param"))) << "params override the file";
  EXPECT_EQ(ProbeControl::url, "https://portal/doc.aspx");
  EXPECT_EQ(ProbeControl::cookie, std::optional<std::string>("session=1"));
  EXPECT_TRUE(ProbeControl::terminated);
  // Only what the control saved is written; the page parameters stay as they were.
  EXPECT_EQ(ReadAll(bag), "# page\nCaption=From the file\nKeep=1\nLastName=typed\n");
}

TEST(ProgramTest, WithoutABagNothingIsWrittenAndTheCookieIsUnreadable) {
  testing::TestApp();
  ProgramHooks hooks;
  // Closing at once is enough to check what Show received.
  hooks.after_show = [](QMainWindow& window, QtContainer&) { window.close(); };
  EXPECT_EQ(RunKvad({"KvadTest.HostProbe"}, hooks), 0);
  EXPECT_EQ(ProbeControl::cookie, std::nullopt);
  EXPECT_TRUE(ProbeControl::terminated);
}

TEST(ProgramTest, ALongStartUpRunsInAPaintedWindowUnderTheWaitCursor) {
  testing::TestApp();
  WindowPaints paints;
  qApp->installEventFilter(&paints);
  ProbeControl::window_paints = 0;
  ProgramHooks hooks;
  // Still nullptr after the hook means the override cursor was removed before after_show.
  const QCursor* cursor_after = nullptr;
  hooks.after_show = [&](QMainWindow& window, QtContainer&) {
    cursor_after = QApplication::overrideCursor();
    window.close();
  };
  EXPECT_EQ(RunKvad({"KvadTest.HostProbe"}, hooks), 0);
  // The filter must be removed before paints goes out of scope.
  qApp->removeEventFilter(&paints);
  EXPECT_TRUE(ProbeControl::painted_before_work);
  EXPECT_TRUE(ProbeControl::wait_cursor_in_work);
  EXPECT_EQ(cursor_after, nullptr) << "the wait cursor ends with the start-up";
}

TEST(ProgramTest, TheTitleNamesTheDocumentOrElseTheControl) {
  registry::ControlInfo info{.registered_name = "KVADOrderVorneML.KVADZamowienieV",
                             .short_title = "Заказ",
                             .class_id = "",
                             .library = "",
                             .create = nullptr};
  // The short title wins when present; cleared, the registered name is used.
  EXPECT_EQ(WindowTitle(info), "KVAD — Заказ");
  info.short_title.clear();
  EXPECT_EQ(WindowTitle(info), "KVAD — KVADOrderVorneML.KVADZamowienieV");
}

TEST(ProgramTest, AControlWithNothingToShowEndsWhenItsWorkIsDone) {
  testing::TestApp();
  // Its timer runs: the program waits in a small window of normal width until it stops.
  SilentControl::working = true;
  SilentControl::ticks = 0;
  int width = 0;
  bool surface_shown = true;
  ProgramHooks hooks;
  // The hook does not close the window; the run ends when the timer stops.
  hooks.after_show = [&](QMainWindow& window, QtContainer&) {
    width = window.width();
    surface_shown = window.findChild<QScrollArea*>() != nullptr;
  };
  EXPECT_EQ(RunKvad({"KvadTest.Silent"}, hooks), 0);
  EXPECT_EQ(SilentControl::ticks, 2);
  // At least 420 wide means the empty window keeps a usual width; no QScrollArea means no control
  // surface is placed.
  EXPECT_GE(width, 420);
  EXPECT_FALSE(surface_shown);

  // Nothing running after its start-up (the initialiser): it ends at once.
  SilentControl::working = false;
  SilentControl::ticks = 0;
  EXPECT_EQ(RunKvad({"KvadTest.Silent"}), 0);
  EXPECT_EQ(SilentControl::ticks, 0);

  // Its start-up failed (the initialiser sent the page to an error page): status 1.
  SilentControl::failing = true;
  EXPECT_EQ(RunKvad({"KvadTest.Silent"}), 1);
  // failing is static, so it is reset for the tests that follow.
  SilentControl::failing = false;
}

TEST(ProgramTest, TheStatusLineShowsTheShortTitleNotTheRegisteredName) {
  testing::TestApp();
  QString status_line;
  ProgramHooks hooks;
  hooks.after_show = [&](QMainWindow& window, QtContainer&) {
    // The status line shows the short title, not the registered name.
    status_line = window.statusBar()->currentMessage();
    window.close();
  };
  EXPECT_EQ(RunKvad({"KvadTest.HostProbe"}, hooks), 0);
  EXPECT_EQ(status_line, QStringLiteral("Проба"));
}

}  // namespace
}  // namespace kvad::host
