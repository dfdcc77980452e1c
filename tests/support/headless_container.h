#pragma once
// A container without a display, for tests and scenarios: it plays the page (bag, address,
// cookie, scripts), answers message boxes and modal forms from a script, records what was
// shown, advances the timers' clock, and acts as the user on the widget model.
//
// The user's actions go through the model's own entry points (Widget::User*, Form::PressKey),
// so they raise exactly the events the Qt host raises for the same action:
// - Click/DblClick/Focus move the focus first (Validate may refuse; then nothing else runs);
// - Type moves the focus to the widget, then types each character as one key: KeyDown,
//   KeyPress, the character goes in at the caret (Change per character), KeyUp; like a
//   keyboard's, each key goes to whichever widget has the focus when it comes;
// - ReplaceText selects the whole text first, so the typed text replaces it (an empty text
//   is a Delete of the selection);
// - PressKey moves the focus to the widget, then presses the key there (Enter, Esc and Tab
//   are routed as the form routes them: default button, cancel button, next widget).
//
// Message boxes: each box takes the next queued answer; with none queued it gets its first
// button (OK, Yes). Every box is recorded with its answer.
// Modal forms: Show runs the next handler queued for that form's name (after Paint); a form
// with no handler is closed by its frame, as a user who dismisses it. A handler that leaves
// the form open is a problem (the form is then closed by its frame).

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/container/container.h"
#include "platform/forms/forms.h"

namespace kvad::headless {

struct ShownMessage {
  std::string text;
  std::string title;
  forms::MsgIcon icon = forms::MsgIcon::kNone;
  forms::MsgButtons buttons = forms::MsgButtons::kOk;
  forms::MsgAnswer answer = forms::MsgAnswer::kOk;
  bool queued = false;  // the answer came from the queue (else the default)
};

class HeadlessContainer : public container::Container {
 public:
  HeadlessContainer() = default;

  // container::Container
  container::PropertyBag& Properties() override { return bag_; }
  void PropertyChanged(std::string_view name) override;
  std::string PageUrl() override { return page_url_; }
  std::optional<std::string> PageCookie() override;
  void ExecScript(std::string_view script) override;
  void PushWaitCursor() override;
  void PopWaitCursor() override;
  void DoEvents() override { ++do_events_count_; }
  forms::MsgAnswer ShowMessage(const forms::MessageBox& box) override;
  void ShowModal(forms::Form& form, forms::Form* owner) override;
  void ShowModeless(forms::Form& form) override;
  forms::Clock& TimerClock() override { return clock_; }

  // The page.
  void SetPageUrl(std::string url) { page_url_ = std::move(url); }
  void SetCookie(std::string cookie) { cookie_ = std::move(cookie); }
  void SetCookieUnreadable(bool unreadable) { cookie_unreadable_ = unreadable; }
  const std::vector<std::string>& Scripts() const { return scripts_; }
  const std::vector<std::string>& ChangedProperties() const { return changed_properties_; }
  int WaitCursorDepth() const { return wait_cursor_depth_; }
  int WaitCursorPushes() const { return wait_cursor_pushes_; }
  int DoEventsCount() const { return do_events_count_; }

  // Message boxes.
  void QueueAnswer(forms::MsgAnswer answer) { answers_.push_back(answer); }
  std::size_t PendingAnswers() const { return answers_.size(); }
  const std::vector<ShownMessage>& Messages() const { return messages_; }
  std::vector<std::string> MessageTexts() const;
  void ClearMessages() { messages_.clear(); }

  // Modal forms.
  using ModalHandler = std::function<void(forms::Form&)>;
  // Queues a handler for the next modal Show of the form with that name.
  void OnModal(const std::string& form_name, ModalHandler handler);
  // The same, with the form as its own class (a wrong class is a problem).
  template <class F>
  void OnModalAs(const std::string& form_name, std::function<void(F&)> handler) {
    OnModal(form_name, [this, form_name, handler](forms::Form& form) {
      if (F* typed = dynamic_cast<F*>(&form)) {
        handler(*typed);
      } else {
        problems_.push_back("modal form " + form_name + " is not of the expected class");
      }
    });
  }
  std::size_t PendingModalHandlers() const;
  // Names of the forms shown modally, in order.
  const std::vector<std::string>& ModalForms() const { return modal_forms_; }
  // The modal forms open now, innermost last.
  const std::vector<forms::Form*>& OpenModalForms() const { return open_modal_; }

  // The user.
  bool Focus(forms::Widget& widget) { return widget.UserFocus(); }
  bool Click(forms::Widget& widget) { return widget.UserClick(); }
  bool DblClick(forms::Widget& widget) { return widget.UserDblClick(); }
  bool Type(forms::Widget& widget, std::string_view text);
  bool ReplaceText(forms::Widget& widget, std::string_view text);
  // A paste over the whole text: the text arrives at once, as the toolkit hands it over, with
  // whatever line breaks and tabs it holds and no key for its characters.
  bool PasteText(forms::Widget& widget, std::string_view text);
  bool PressKey(forms::Widget& widget, int key_code, int shift = 0);
  bool PressKey(forms::Form& form, int key_code, int shift = 0);
  bool ClickCell(forms::Grid& grid, int row, int col) { return grid.UserClickCell(row, col); }
  bool DblClickCell(forms::Grid& grid, int row, int col) { return grid.UserDblClickCell(row, col); }
  bool CloseByFrame(forms::Form& form) { return form.CloseByFrame(); }
  void Advance(std::int64_t ms) { clock_.Advance(ms); }

  // Misuse noticed: an answer the box does not offer, a handler that left its form open, a
  // wait cursor popped more often than pushed. A test expects it empty.
  const std::vector<std::string>& Problems() const { return problems_; }

 private:
  container::PropertyBag bag_;
  std::string page_url_;
  std::string cookie_;
  bool cookie_unreadable_ = false;
  std::vector<std::string> scripts_;
  std::vector<std::string> changed_properties_;
  int wait_cursor_depth_ = 0;
  int wait_cursor_pushes_ = 0;
  int do_events_count_ = 0;
  std::deque<forms::MsgAnswer> answers_;
  std::vector<ShownMessage> messages_;
  std::map<std::string, std::deque<ModalHandler>> modal_handlers_;
  std::vector<std::string> modal_forms_;
  std::vector<forms::Form*> open_modal_;
  forms::Clock clock_;
  std::vector<std::string> problems_;
};

// The key code and shift state a character is typed with (letters and digits by their key,
// some punctuation by its key, anything else 0), for KeyDown/KeyUp.
int KeyCodeOf(int ch, int* shift);

}  // namespace kvad::headless
