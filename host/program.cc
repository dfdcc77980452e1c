#include "host/program.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "host/command_line.h"
#include "host/form_view.h"
#include "host/qt_container.h"
#include "host/qt_convert.h"
#include "host/qt_translations.h"

namespace kvad::host {
namespace {

class MainWindow : public QMainWindow {
 public:
  std::function<void()> on_close;

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->accept();
    if (on_close) on_close();
  }
};

// A window narrower than this clips the status line, where page scripts show.
constexpr int kMinWindowWidth = 420;

// Qt ends the process when its platform cannot start (no display): the messages of the start
// are held back, and a fatal one becomes the program's own line and exit status 1.
std::vector<std::pair<QtMsgType, QString>>* held_messages = nullptr;

void HoldQtMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text) {
  if (type == QtFatalMsg) {
    std::cerr << "kvad: " << kNoDisplayMessage << std::endl;
    std::_Exit(1);
  }
  if (held_messages != nullptr) held_messages->emplace_back(type, text);
}

bool DisplayNamed() {
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
         !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Null (after saying so) when there is no display.
std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv) {
  if (!DisplayNamed()) {
    std::cerr << "kvad: " << kNoDisplayMessage << std::endl;
    return nullptr;
  }
  std::vector<std::pair<QtMsgType, QString>> held;
  held_messages = &held;
  QtMessageHandler previous = qInstallMessageHandler(HoldQtMessage);
  auto app = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous);
  held_messages = nullptr;
  for (const auto& [type, text] : held) {
    if (previous != nullptr) {
      previous(type, QMessageLogContext(), text);
    } else {
      std::cerr << text.toStdString() << std::endl;
    }
  }
  return app;
}

// Whether the surface shows anything: the log-in initialiser and the keep-alive hold at most
// a timer.
bool ShowsSomething(const forms::Form& surface) {
  for (const forms::Widget* widget : surface.Controls()) {
    if (widget->kind() != forms::Kind::kTimer && widget->Visible()) return true;
  }
  return false;
}

// Whether a control without a surface still has work: a running timer.
bool HasRunningTimer(const forms::Form& surface) {
  for (const forms::Widget* widget : surface.Controls()) {
    if (widget->kind() != forms::Kind::kTimer) continue;
    const auto& timer = static_cast<const forms::Timer&>(*widget);
    if (timer.Enabled() && timer.Interval() > 0) return true;
  }
  return false;
}

// Shows the window and paints it now, so that a long start-up never leaves it black: the
// events of the window system run until it is on the screen (a window manager may take a
// moment), then it is painted at once.
void ShowPainted(QWidget& window) {
  window.show();
  QElapsedTimer waited;
  waited.start();
  while ((window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) &&
         waited.elapsed() < 2000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
  }
  QCoreApplication::processEvents();
  window.repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

int RunProgram(int argc, char** argv, const ProgramHooks& hooks) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  Options options;
  if (std::string error = ParseCommandLine(args, &options); !error.empty()) {
    std::cerr << "kvad: " << error << "\nTry 'kvad --help'." << std::endl;
    return 2;
  }
  if (options.action == Options::Action::kHelp) {
    std::cout << HelpText();
    return 0;
  }
  if (options.action == Options::Action::kList) {
    std::cout << ListText(registry::Registered());
    return 0;
  }
  const registry::ControlInfo* info = registry::Find(options.control);
  if (info == nullptr || !info->create) {
    std::cerr << "kvad: no control is registered as \"" << options.control
              << "\" (kvad --list shows the registered controls)" << std::endl;
    return 2;
  }
  BagValues bag_values;
  if (options.bag_file) {
    if (std::string error = ReadBagFile(*options.bag_file, &bag_values); !error.empty()) {
      std::cerr << "kvad: " << error << std::endl;
      return 2;
    }
  }

  int qt_argc = argc;
  std::unique_ptr<QApplication> app;
  if (QApplication::instance() == nullptr) {
    app = MakeApplication(qt_argc, argv);
    if (!app) return 1;
  }
  QtTranslations translations;
  translations.UseLocale(QLocale::system());

  // The page outlives the control, whose forms it hosts; the window goes first.
  QtContainer page;
  page.SetPageUrl(options.page_url);
  page.SetCookie(options.cookie);
  for (auto& [name, value] : bag_values) page.Properties().Write(name, value);
  for (auto& [name, value] : options.params) page.Properties().Write(name, value);
  page.Properties().ForgetWrites();

  std::unique_ptr<registry::Control> control;
  try {
    control = info->create(page);
    if (!control) throw std::runtime_error("the control could not be made");
    translations.UseControlLanguage(control->Language());
    control->ReadProperties(page.Properties());
  } catch (const std::exception& error) {
    std::cerr << "kvad: " << info->registered_name << " failed to start: " << error.what()
              << std::endl;
    return 1;
  }

  int status = 0;
  {
    MainWindow window;
    window.setWindowTitle(ToQt(WindowTitle(*info)));
    const bool shows_surface = ShowsSomething(control->Surface());
    auto* view = new FormView(control->Surface());
    if (shows_surface) {
      auto* scroll = new QScrollArea(&window);
      scroll->setWidgetResizable(true);
      scroll->setFocusPolicy(Qt::NoFocus);
      scroll->setWidget(view);
      window.setCentralWidget(scroll);
    } else {
      // Nothing to show: a small window says which control runs; its status line shows what
      // the control does.
      auto* holder = new QWidget(&window);
      auto* title = new QLabel(window.windowTitle(), holder);
      title->setMargin(12);
      view->setParent(holder);
      view->hide();
      window.setCentralWidget(holder);
      holder->setMinimumHeight(title->sizeHint().height());
    }
    page.SetStatusLine([&window](const QString& text) { window.statusBar()->showMessage(text); });
    page.SetMainWindow(&window);
    // The title bar names the document; the status line keeps to what the control does.
    window.statusBar()->showMessage(ToQt(info->short_title));
    QSize size = shows_surface ? view->sizeHint() + QSize(24, 48) : window.sizeHint();
    size = size.expandedTo(QSize(kMinWindowWidth, 0));
    if (QScreen* screen = window.screen()) {
      size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    }
    window.resize(size);

    QEventLoop loop;
    bool closed = false;
    window.on_close = [&closed, &loop] {
      closed = true;
      loop.quit();
    };
    // The start-up may be long (dictionaries loaded and sorted): the window is on the screen
    // first, the wait cursor shows while it runs, and the surface is drawn when it ends. The
    // form's Paint follows its Show, as in a page.
    ShowPainted(window);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    view->Guard([&control] { control->Show(); });
    QApplication::restoreOverrideCursor();
    translations.UseControlLanguage(control->Language());
    view->on_paint = [&control] { control->Paint(); };
    view->update();

    // A control without a surface ends when its work is done and its boxes are closed.
    QTimer work_done;
    if (!shows_surface) {
      auto done = [&control, &loop] {
        if (QApplication::activeModalWidget() != nullptr) return;
        if (!HasRunningTimer(control->Surface())) loop.quit();
      };
      QObject::connect(&work_done, &QTimer::timeout, &work_done, done);
      work_done.start(100);
    }
    if (hooks.after_show) hooks.after_show(window, page);
    if (!closed && (shows_surface || HasRunningTimer(control->Surface()))) loop.exec();
    work_done.stop();
    // A control that closes by itself has no window left to show its failure in.
    if (!shows_surface && control->StartFailed()) {
      std::cerr << "kvad: " << info->registered_name << " failed to start" << std::endl;
      status = 1;
    }

    if (options.bag_file) {
      container::PropertyBag& bag = page.Properties();
      bag.ForgetWrites();
      try {
        control->WriteProperties(bag);
      } catch (const std::exception& error) {
        std::cerr << "kvad: saving the properties failed: " << error.what() << std::endl;
        status = 1;
      }
      BagValues written;
      std::set<std::string> seen;
      for (const std::string& name : bag.Written()) {
        if (seen.insert(name).second) written.emplace_back(name, bag.Read(name));
      }
      if (std::string error = UpdateBagFile(*options.bag_file, written); !error.empty()) {
        std::cerr << "kvad: " << error << std::endl;
        status = 1;
      }
    }
    view->Guard([&control] { control->Terminate(); });
    view->Detach();
    page.SetMainWindow(nullptr);
    page.SetStatusLine(nullptr);
  }
  control.reset();
  return status;
}

}  // namespace kvad::host
