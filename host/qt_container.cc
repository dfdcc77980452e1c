#include "host/qt_container.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iostream>
#include <map>

#include "host/form_view.h"
#include "host/qt_convert.h"

namespace kvad::host {
namespace {

// The window of a dialog form. Closing it by its frame asks the form (QueryUnload); the form
// hides itself when it agrees, and the container then takes the window away.
class DialogWindow : public QWidget {
 public:
  DialogWindow(forms::Form& form, QWidget* owner, bool modal)
      : QWidget(owner, Qt::Dialog), view_(new FormView(form, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    if (modal) setWindowModality(Qt::ApplicationModal);
    setWindowTitle(ToQt(form.Caption()));
    resize(sizeHint());
  }
  FormView* View() const { return view_; }

 protected:
  void closeEvent(QCloseEvent* event) override {
    forms::Form* form = view_->form();
    if (form == nullptr || !form->Visible()) {
      event->accept();
      return;
    }
    event->ignore();
    view_->Guard([form] { form->CloseByFrame(); });
  }

 private:
  FormView* view_;
};

QMessageBox::Icon QtIcon(forms::MsgIcon icon) {
  switch (icon) {
    case forms::MsgIcon::kCritical:
      return QMessageBox::Critical;
    case forms::MsgIcon::kQuestion:
      return QMessageBox::Question;
    case forms::MsgIcon::kExclamation:
      return QMessageBox::Warning;
    case forms::MsgIcon::kInformation:
      return QMessageBox::Information;
    case forms::MsgIcon::kNone:
      break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButton QtButton(forms::MsgAnswer answer) {
  switch (answer) {
    case forms::MsgAnswer::kCancel:
      return QMessageBox::Cancel;
    case forms::MsgAnswer::kYes:
      return QMessageBox::Yes;
    case forms::MsgAnswer::kNo:
      return QMessageBox::No;
    case forms::MsgAnswer::kOk:
      break;
  }
  return QMessageBox::Ok;
}

// While a box or a dialog waits for the user, the pointer is the usual one, also when it
// opens in the middle of a long piece of work that shows the wait cursor.
class PointerOverWait {
 public:
  PointerOverWait() : active_(QApplication::overrideCursor() != nullptr) {
    if (active_) QApplication::setOverrideCursor(Qt::ArrowCursor);
  }
  ~PointerOverWait() {
    if (active_) QApplication::restoreOverrideCursor();
  }
  PointerOverWait(const PointerOverWait&) = delete;
  PointerOverWait& operator=(const PointerOverWait&) = delete;

 private:
  bool active_;
};

}  // namespace

QtContainer::QtContainer() {
  QObject::connect(&clock_timer_, &QTimer::timeout, &clock_timer_, [this] { Tick(); });
  SetRealTimeClock(true);
}

QtContainer::~QtContainer() {
  clock_timer_.stop();
  for (Open& open : open_) {
    open.view->Detach();
    delete open.window;
  }
  while (wait_cursor_depth_ > 0) PopWaitCursor();
}

void QtContainer::PropertyChanged(std::string_view name) { changed_properties_.emplace_back(name); }

void QtContainer::ExecScript(std::string_view script) {
  // The host has no browser: the script is shown, not run, so the user sees where the control
  // wanted the page to go.
  scripts_.emplace_back(script);
  std::cerr << "kvad: page script: " << script << std::endl;
  if (status_) status_(QStringLiteral("Page script: ") + ToQt(script));
}

void QtContainer::PushWaitCursor() {
  ++wait_cursor_depth_;
  QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtContainer::PopWaitCursor() {
  if (wait_cursor_depth_ == 0) return;
  --wait_cursor_depth_;
  QApplication::restoreOverrideCursor();
}

void QtContainer::DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void QtContainer::SetRealTimeClock(bool running) {
  if (running) {
    elapsed_.start();
    last_tick_ = 0;
    clock_timer_.start(25);
  } else {
    clock_timer_.stop();
  }
}

void QtContainer::Tick() {
  const qint64 now = elapsed_.elapsed();
  const qint64 delta = now - last_tick_;
  last_tick_ = now;
  // A timer handler that opens a box runs a nested loop in which this timer keeps firing; that
  // time is dropped rather than made up in a burst of ticks afterwards.
  if (ticking_ || delta <= 0) return;
  ticking_ = true;
  try {
    clock_.Advance(delta);
  } catch (const std::exception& error) {
    std::cerr << "kvad: " << error.what() << std::endl;
  } catch (...) {
    std::cerr << "kvad: unknown error in a timer routine" << std::endl;
  }
  ticking_ = false;
}

QWidget* QtContainer::WindowOf(const forms::Form* form) const {
  for (const Open& open : open_) {
    if (open.form == form) return open.window;
  }
  return nullptr;
}

QWidget* QtContainer::OwnerFor(const forms::Form* owner) const {
  if (QWidget* window = WindowOf(owner)) return window;
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return main_window_ != nullptr ? main_window_->window() : nullptr;
}

FormView* QtContainer::ViewOf(const forms::Form& form) const {
  for (const Open& open : open_) {
    if (open.form == &form) return open.view;
  }
  return nullptr;
}

forms::MsgAnswer QtContainer::ShowMessage(const forms::MessageBox& box) {
  QStringList lines;
  for (const std::string& line : forms::MessageLines(box.text)) lines << ToQt(line);
  QMessageBox qt_box(QtIcon(box.icon), ToQt(box.title), lines.join(QLatin1Char('\n')),
                     QMessageBox::NoButton, OwnerFor(nullptr));
  qt_box.setTextFormat(Qt::PlainText);
  const std::vector<forms::MsgAnswer> offered = forms::AnswersOf(box.buttons);
  const forms::MsgAnswer escape = forms::EscapeAnswer(box.buttons);
  std::map<QAbstractButton*, forms::MsgAnswer> answer_of;
  for (forms::MsgAnswer answer : offered) {
    QPushButton* button = qt_box.addButton(QtButton(answer));
    answer_of[button] = answer;
    if (answer == offered.front()) qt_box.setDefaultButton(button);
    if (answer == escape) qt_box.setEscapeButton(button);
  }
  std::optional<forms::MsgAnswer> answer;
  if (message_hook_) answer = message_hook_(box, qt_box);
  const PointerOverWait pointer;
  if (answer && std::find(offered.begin(), offered.end(), *answer) == offered.end()) {
    answer = escape;
  }
  if (!answer) {
    qt_box.exec();
    auto it = answer_of.find(qt_box.clickedButton());
    answer = it != answer_of.end() ? it->second : escape;
  }
  messages_.push_back({box, *answer});
  return *answer;
}

QtContainer::Open QtContainer::OpenWindow(forms::Form& form, forms::Form* owner, bool modal) {
  auto* window = new DialogWindow(form, OwnerFor(owner), modal);
  FormView* view = window->View();
  view->on_paint = [&form] { form.Paint(); };
  Open open{&form, window, view, modal};
  open_.push_back(open);
  return open;
}

void QtContainer::CloseWindow(forms::Form& form) {
  auto it =
      std::find_if(open_.begin(), open_.end(), [&form](const Open& o) { return o.form == &form; });
  if (it == open_.end()) return;
  Open open = *it;
  open_.erase(it);
  // The window may be deep in one of its own signals (the OK button's click hid the form), so
  // it goes later; it lets go of the form now, which may be destroyed before then.
  open.view->Detach();
  open.window->hide();
  open.window->deleteLater();
}

void QtContainer::ShowModal(forms::Form& form, forms::Form* owner) {
  Open open = OpenWindow(form, owner, true);
  QEventLoop loop;
  open.view->on_visible = [&loop](bool visible) {
    if (!visible) loop.quit();
  };
  open.window->show();
  open.window->raise();
  open.window->activateWindow();
  const PointerOverWait pointer;
  if (modal_hook_) modal_hook_(form, *open.view);
  if (form.Visible()) loop.exec(QEventLoop::DialogExec);
  open.view->on_visible = nullptr;
  CloseWindow(form);
}

void QtContainer::ShowModeless(forms::Form& form) {
  Open open = OpenWindow(form, nullptr, false);
  open.view->on_visible = [this, &form](bool visible) {
    if (!visible) CloseWindow(form);
  };
  open.window->show();
}

}  // namespace kvad::host
