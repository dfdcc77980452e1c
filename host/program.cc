#include "host/program.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <iostream>
#include <memory>
#include <set>

#include "host/command_line.h"
#include "host/form_view.h"
#include "host/qt_container.h"
#include "host/qt_convert.h"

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
  if (QApplication::instance() == nullptr) app = std::make_unique<QApplication>(qt_argc, argv);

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
    control->ReadProperties(page.Properties());
  } catch (const std::exception& error) {
    std::cerr << "kvad: " << info->registered_name << " failed to start: " << error.what()
              << std::endl;
    return 1;
  }

  int status = 0;
  {
    MainWindow window;
    window.setWindowTitle(QStringLiteral("kvad - ") + ToQt(info->registered_name));
    auto* scroll = new QScrollArea(&window);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* view = new FormView(control->Surface());
    scroll->setWidget(view);
    window.setCentralWidget(scroll);
    page.SetStatusLine([&window](const QString& text) { window.statusBar()->showMessage(text); });
    page.SetMainWindow(&window);
    view->on_paint = [&control] { control->Paint(); };
    window.statusBar()->showMessage(ToQt(info->registered_name));
    QSize size = view->sizeHint() + QSize(24, 48);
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
    window.show();
    view->Guard([&control] { control->Show(); });
    if (hooks.after_show) hooks.after_show(window, page);
    if (!closed) loop.exec();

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
