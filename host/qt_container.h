#pragma once
// The page around a control, played with Qt: the property bag, the page's address and cookie,
// page scripts (shown in the status line and printed to stderr, never run), "property changed"
// notices, message boxes, modal and modeless forms in windows of their own, the wait cursor,
// "let pending events run", and the clock of the forms' timers, driven by real time.
//
// Message boxes and modal forms block in a nested event loop, as the controls expect. Tests
// answer them without blocking through the hooks.

#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/container/container.h"

class QMessageBox;
class QWidget;

namespace kvad::host {

class FormView;

struct ShownMessage {
  forms::MessageBox box;
  forms::MsgAnswer answer = forms::MsgAnswer::kOk;
};

class QtContainer : public container::Container {
 public:
  // Sees each box before it is shown, ready (icon, title, text, buttons). Returning an answer
  // answers the box without showing it; returning nothing shows it (the hook may have arranged
  // a click on one of its buttons from the event loop).
  using MessageHook =
      std::function<std::optional<forms::MsgAnswer>(const forms::MessageBox&, QMessageBox&)>;
  // Called once a modal form's window is shown, before its event loop runs.
  using ModalHook = std::function<void(forms::Form&, FormView&)>;

  QtContainer();
  ~QtContainer() override;
  QtContainer(const QtContainer&) = delete;
  QtContainer& operator=(const QtContainer&) = delete;

  // container::Container
  container::PropertyBag& Properties() override { return bag_; }
  void PropertyChanged(std::string_view name) override;
  std::string PageUrl() override { return page_url_; }
  std::optional<std::string> PageCookie() override { return cookie_; }
  void ExecScript(std::string_view script) override;
  void PushWaitCursor() override;
  void PopWaitCursor() override;
  void DoEvents() override;
  forms::MsgAnswer ShowMessage(const forms::MessageBox& box) override;
  void ShowModal(forms::Form& form, forms::Form* owner) override;
  void ShowModeless(forms::Form& form) override;
  forms::Clock& TimerClock() override { return clock_; }

  // The page.
  void SetPageUrl(std::string url) { page_url_ = std::move(url); }
  // Nothing: the cookie cannot be read (no live page).
  void SetCookie(std::optional<std::string> cookie) { cookie_ = std::move(cookie); }
  // Where page scripts are shown (the main window's status line).
  void SetStatusLine(std::function<void(const QString&)> status) { status_ = std::move(status); }
  // The window of the control's surface: owner of boxes and dialogs.
  void SetMainWindow(QWidget* window) { main_window_ = window; }

  void SetMessageHook(MessageHook hook) { message_hook_ = std::move(hook); }
  void SetModalHook(ModalHook hook) { modal_hook_ = std::move(hook); }
  // Whether real time advances the timers' clock (on from the start).
  void SetRealTimeClock(bool running);

  const std::vector<std::string>& Scripts() const { return scripts_; }
  const std::vector<std::string>& ChangedProperties() const { return changed_properties_; }
  const std::vector<ShownMessage>& Messages() const { return messages_; }
  int WaitCursorDepth() const { return wait_cursor_depth_; }
  // The view of a form shown in a window now (a dialog), or null.
  FormView* ViewOf(const forms::Form& form) const;

 private:
  struct Open {
    forms::Form* form;
    QWidget* window;
    FormView* view;
    bool modal;
  };

  QWidget* WindowOf(const forms::Form* form) const;
  QWidget* OwnerFor(const forms::Form* owner) const;
  Open OpenWindow(forms::Form& form, forms::Form* owner, bool modal);
  void CloseWindow(forms::Form& form);
  void Tick();

  container::PropertyBag bag_;
  std::string page_url_;
  std::optional<std::string> cookie_;
  std::function<void(const QString&)> status_;
  QWidget* main_window_ = nullptr;
  MessageHook message_hook_;
  ModalHook modal_hook_;
  std::vector<std::string> scripts_;
  std::vector<std::string> changed_properties_;
  std::vector<ShownMessage> messages_;
  int wait_cursor_depth_ = 0;
  std::vector<Open> open_;
  forms::Clock clock_;
  QTimer clock_timer_;
  QElapsedTimer elapsed_;
  qint64 last_tick_ = 0;
  bool ticking_ = false;
};

}  // namespace kvad::host
