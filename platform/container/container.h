#pragma once
// What the page gives a control: its property bag, the parent page (address, cookie, script),
// the "property changed" notice, the wait cursor, "let pending events run", and, through
// forms::FormHost, message boxes, modal forms and the timers' clock.
//
// The Qt host implements it for the kvad program; tests use the headless container
// (tests/support/headless_container.h).

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/message_box.h"

namespace kvad::container {

// The page's parameters and the control's persisted properties: names to text values.
// Page parameter names compare without regard to (ASCII) case, as the page's own do.
struct NameLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

class PropertyBag {
 public:
  // The value, or the empty text when the bag has no such name.
  std::string Read(std::string_view name) const;
  bool Contains(std::string_view name) const;
  void Write(std::string_view name, std::string value);
  const std::map<std::string, std::string, NameLess>& Values() const { return values_; }
  // The names written since the bag was made (or ForgetWrites), in order, repeats included.
  const std::vector<std::string>& Written() const { return written_; }
  void ForgetWrites() { written_.clear(); }

 private:
  std::map<std::string, std::string, NameLess> values_;
  std::vector<std::string> written_;
};

class Container : public forms::FormHost {
 public:
  // The bag the page hands to the control's ReadProperties and WriteProperties.
  virtual PropertyBag& Properties() = 0;
  // A persisted property changed: the page will save the control's state.
  virtual void PropertyChanged(std::string_view name) = 0;

  // The parent page's address.
  virtual std::string PageUrl() = 0;
  // The page's cookie; nothing when it cannot be read (no live page around the control).
  virtual std::optional<std::string> PageCookie() = 0;
  // Runs a script in the page, such as "window.location.href='...'".
  virtual void ExecScript(std::string_view script) = 0;

  // The busy cursor: each push shows it, each pop restores what the previous push replaced.
  virtual void PushWaitCursor() = 0;
  virtual void PopWaitCursor() = 0;
  // "Let pending events run". The model raises every event at once, so nothing is pending in
  // it; the Qt host may let the toolkit process its queue.
  virtual void DoEvents() = 0;

  // A message box, shorter to write.
  forms::MsgAnswer Message(std::string text, std::string title,
                           forms::MsgIcon icon = forms::MsgIcon::kNone,
                           forms::MsgButtons buttons = forms::MsgButtons::kOk) {
    return ShowMessage(forms::MessageBox{std::move(text), std::move(title), icon, buttons});
  }
};

// Shows the wait cursor for the life of the object.
class WaitCursor {
 public:
  explicit WaitCursor(Container& container) : container_(container) { container_.PushWaitCursor(); }
  ~WaitCursor() { container_.PopWaitCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  Container& container_;
};

}  // namespace kvad::container
