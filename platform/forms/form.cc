/*
 * Implements Form, which owns its widgets and handles form-level property changes, showing,
 * hiding, focus and keyboard input. Adopt moves each widget into owned_ and lists its raw pointer
 * twice: in controls_, in adoption order, for name lookup, default and cancel buttons and access
 * keys, and in tab_order_ for focus order. Every visible change goes out through Broadcast to the
 * registered FormObservers. A focus move runs the old widget's Leaving and, when the target asks
 * for it, its Validate; validating_ guards this so that a handler's own focus move is not
 * validated again. PressKey tries Return, Escape, Tab and Alt handling first, then raises the
 * focused widget's key events.
 */
#include "platform/forms/form.h"

#include <algorithm>

#include "platform/forms/widgets.h"

namespace kvad::forms {
namespace {

// The character after the single "&" of a caption, folded to lower case for ASCII and
// Cyrillic letters; 0 when there is none.
int FoldCase(int ch) {
  // Adding 32 turns a capital of these ranges into its small letter; other code points pass
  // unchanged.
  if (ch >= 'A' && ch <= 'Z') return ch + 32;
  if (ch >= 0x410 && ch <= 0x42F) return ch + 32;
  if (ch == 0x401) return 0x451;
  return ch;
}

int AccessKeyOf(const std::string& caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    // "&&" stands for a literal ampersand, so both characters are skipped. The loop stops before
    // the last character, so a trailing "&" gives no key.
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    auto c = static_cast<unsigned char>(caption[i + 1]);
    int cp = 0;
    int extra = 0;
    // The lead byte gives the length of the UTF-8 sequence, and each continuation byte adds six
    // bits. Example: "E&xit" yields 'x', and "&Exit" yields 'e' after folding.
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F;
      extra = 1;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      extra = 2;
    } else {
      cp = c & 0x07;
      extra = 3;
    }
    // A caption cut short inside a sequence yields only the bytes present.
    for (int k = 1; k <= extra && i + 1 + k < caption.size(); ++k) {
      cp = (cp << 6) | (static_cast<unsigned char>(caption[i + 1 + k]) & 0x3F);
    }
    return FoldCase(cp);
  }
  return 0;
}

const std::string* CaptionOf(const Widget* widget) {
  // Only these four kinds have captions; any other widget has no access key.
  switch (widget->kind()) {
    case Kind::kCommandButton:
      return &static_cast<const CommandButton*>(widget)->Caption();
    case Kind::kCheckBox:
      return &static_cast<const CheckBox*>(widget)->Caption();
    case Kind::kOptionButton:
      return &static_cast<const OptionButton*>(widget)->Caption();
    case Kind::kCompositeButton:
      return &static_cast<const CompositeButton*>(widget)->Caption();
    default:
      return nullptr;
  }
}

// Clears a pointer when the scope ends, also by an exception from a handler.
class ResetOnExit {
 public:
  // The pointer is held by reference, so it is validating_ itself that gets cleared.
  explicit ResetOnExit(Widget*& target) : target_(target) {}
  ~ResetOnExit() { target_ = nullptr; }
  ResetOnExit(const ResetOnExit&) = delete;
  ResetOnExit& operator=(const ResetOnExit&) = delete;

 private:
  Widget*& target_;
};

}  // namespace

Form::Form(std::string name, FormHost* host, FormKind kind)
    : name_(std::move(name)), host_(host), kind_(kind), visible_(kind == FormKind::kSurface) {}

Form::~Form() {
  // Widgets go first, while the form they point to is whole.
  owned_.clear();
}

void Form::SetCaption(std::string caption) {
  // An unchanged value returns before notifying; the other setters do the same.
  if (caption == caption_) return;
  caption_ = std::move(caption);
  NotifyForm(Prop::kCaption);
}

void Form::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  NotifyForm(Prop::kEnabled);
}

void Form::SetSize(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  NotifyForm(Prop::kGeometry);
}

void Form::SetBackColor(Color color) {
  if (color == back_color_) return;
  back_color_ = color;
  NotifyForm(Prop::kColors);
}

void Form::Adopt(std::unique_ptr<Widget> widget, std::string name, Frame* container) {
  // Names must be unique within a form and are compared exactly, as FindControl does.
  if (name.empty() || FindControl(name) != nullptr) {
    throw Error("Duplicate or empty control name \"" + name + "\" in " + name_);
  }
  if (container != nullptr && &container->form() != this) {
    throw Error("The frame of \"" + name + "\" belongs to another form");
  }
  // owned_ holds ownership, while controls_, tab_order_ and the frame's children_ hold raw
  // pointers to the same widget. OnAdopted runs last, once the widget's name, form and container
  // are set.
  Widget* raw = widget.get();
  raw->name_ = std::move(name);
  raw->form_ = this;
  raw->container_ = container;
  owned_.push_back(std::move(widget));
  controls_.push_back(raw);
  tab_order_.push_back(raw);
  if (container != nullptr) container->children_.push_back(raw);
  raw->OnAdopted();
}

Widget* Form::FindControl(std::string_view name) const {
  for (Widget* widget : controls_) {
    if (widget->Name() == name) return widget;
  }
  return nullptr;
}

Widget& Form::Control(std::string_view name) const {
  Widget* widget = FindControl(name);
  if (widget == nullptr) throw Error("No control \"" + std::string(name) + "\" in " + name_);
  return *widget;
}

void Form::ThrowWrongKind(std::string_view name) const {
  throw Error("Control \"" + std::string(name) + "\" of " + name_ + " is of another kind");
}

void Form::Broadcast(const Change& change) {
  // The list is copied so an observer may add or remove observers while being told.
  std::vector<FormObserver*> observers = observers_;
  for (FormObserver* observer : observers) observer->OnChange(change);
}

void Form::NotifyForm(Prop prop) {
  // Only a focus change carries a widget, which is the newly focused one or null.
  Broadcast(Change{this, prop == Prop::kFocus ? focus_ : nullptr, prop, -1, -1});
}

void Form::AddObserver(FormObserver* observer) { observers_.push_back(observer); }

void Form::RemoveObserver(FormObserver* observer) {
  // Removes every registration of the observer.
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void Form::EnsureLoaded() {
  if (loaded_) return;
  // loaded_ is set before raising, so a Load handler that shows the form does not raise Load
  // again.
  loaded_ = true;
  on_load.Raise();
}

void Form::Show(ShowMode mode, Form* owner) {
  EnsureLoaded();
  if (mode == ShowMode::kModal) {
    // Both modal checks come before any change of state.
    if (host_ == nullptr) throw Error("Form " + name_ + " has no host to show it modally");
    if (visible_) throw Error("Form already displayed; can't show modally");
  }
  bool was_visible = visible_;
  if (!visible_) {
    visible_ = true;
    NotifyForm(Prop::kVisible);
  }
  // Activate is raised on every Show, also when the form was already visible.
  on_activate.Raise();
  GiveInitialFocus();
  if (mode == ShowMode::kModal) {
    modal_ = true;
    try {
      host_->ShowModal(*this, owner);
    } catch (...) {
      // modal_ is cleared also when the host's modal loop throws.
      modal_ = false;
      throw;
    }
    modal_ = false;
    // When the modal loop returns with the form still visible, the form is hidden, which remembers
    // its focus.
    if (visible_) Hide();
  } else if (!was_visible && host_ != nullptr) {
    host_->ShowModeless(*this);
  }
}

void Form::Hide() {
  if (!visible_) return;
  visible_ = false;
  NotifyForm(Prop::kVisible);
  if (focus_ != nullptr) {
    Widget* old = focus_;
    // The focused widget is remembered so that GiveInitialFocus restores it on the next Show. The
    // focus is cleared and announced before LostFocus runs.
    remembered_focus_ = old;
    focus_ = nullptr;
    NotifyForm(Prop::kFocus);
    old->on_lost_focus.Raise();
  }
}

bool Form::CloseByFrame() {
  bool cancel = false;
  // The handlers share cancel, and any of them setting it keeps the form shown.
  on_query_unload.Raise(cancel, kUnloadByFrame);
  if (cancel) return false;
  Hide();
  return true;
}

void Form::Paint() { on_paint.Raise(); }

void Form::Refresh() { NotifyForm(Prop::kRefresh); }

CommandButton* Form::DefaultButton() const {
  for (Widget* widget : controls_) {
    if (widget->kind() == Kind::kCommandButton) {
      auto* button = static_cast<CommandButton*>(widget);
      if (button->Default()) return button;
    }
  }
  return nullptr;
}

CommandButton* Form::CancelButton() const {
  for (Widget* widget : controls_) {
    if (widget->kind() == Kind::kCommandButton) {
      auto* button = static_cast<CommandButton*>(widget);
      if (button->Cancel()) return button;
    }
  }
  return nullptr;
}

void Form::ClearDefaultExcept(const CommandButton* keep) {
  for (Widget* widget : controls_) {
    if (widget->kind() == Kind::kCommandButton && widget != keep) {
      static_cast<CommandButton*>(widget)->SetDefault(false);
    }
  }
}

void Form::ClearCancelExcept(const CommandButton* keep) {
  for (Widget* widget : controls_) {
    if (widget->kind() == Kind::kCommandButton && widget != keep) {
      static_cast<CommandButton*>(widget)->SetCancel(false);
    }
  }
}

int Form::TabIndexOf(const Widget* widget) const {
  auto it = std::find(tab_order_.begin(), tab_order_.end(), widget);
  // Returns the size of tab_order_ for a widget that is not in it.
  return static_cast<int>(it - tab_order_.begin());
}

void Form::SetTabIndexOf(Widget* widget, int index) {
  auto it = std::find(tab_order_.begin(), tab_order_.end(), widget);
  if (it == tab_order_.end()) return;
  tab_order_.erase(it);
  // Example: with five widgets, moving the one at 1 to index 9 leaves four after the erase, 9
  // clamps to 4, and the widget goes last.
  index = std::clamp(index, 0, static_cast<int>(tab_order_.size()));
  tab_order_.insert(tab_order_.begin() + index, widget);
  Broadcast(Change{this, widget, Prop::kTabOrder, -1, -1});
}

bool Form::MoveFocus(Widget* target) {
  if (target == focus_) return true;
  // On a hidden form the target is only remembered for the next Show, with no validation and no
  // events.
  if (!visible_) {
    remembered_focus_ = target;
    return true;
  }
  Widget* old = focus_;
  // A box left ends its edit whatever takes the focus: a button that runs no Validate (Cancel)
  // still leaves the value without the white space around it for the checks that come later.
  if (old != nullptr && validating_ == nullptr) {
    bool cancel = false;
    {
      validating_ = old;
      ResetOnExit reset(validating_);
      // validating_ blocks a second validation when a Validate handler itself moves the focus.
      // Leaving always runs, but Validate runs only when the target causes validation.
      old->Leaving();
      if (target->CausesValidation()) old->on_validate.Raise(cancel);
    }
    // A cancelled Validate keeps the focus on old.
    if (cancel) return false;
    if (focus_ == target) return true;
    if (focus_ != old) {
      // The handler moved the focus elsewhere (that move stands), or hid or disabled the widget
      // it ran for, which then lost the focus already.
      if (focus_ != nullptr) return false;
      old = nullptr;
    }
  }
  // This is checked after validation, since a handler may have changed whether the target can take
  // the focus.
  if (!target->CanTakeFocus()) return false;
  focus_ = target;
  NotifyForm(Prop::kFocus);
  if (old != nullptr) old->on_lost_focus.Raise();
  // A LostFocus handler may have moved the focus on, and then the target gets no GotFocus.
  if (focus_ == target) target->on_got_focus.Raise();
  return true;
}

void Form::EndEditOfFocus() {
  // Skipped while a validation is running, because that validation has already called Leaving.
  if (focus_ != nullptr && validating_ == nullptr) focus_->Leaving();
}

void Form::DropFocusIfUnable() {
  if (focus_ == nullptr || focus_->CanTakeFocus()) return;
  Widget* old = focus_;
  focus_ = nullptr;
  NotifyForm(Prop::kFocus);
  old->on_lost_focus.Raise();
}

void Form::GiveInitialFocus() {
  if (focus_ != nullptr) return;
  Widget* target = remembered_focus_;
  remembered_focus_ = nullptr;
  // The remembered widget wins if it can still take the focus. Otherwise the first widget in tab
  // order that can take the focus and is a tab stop gets it.
  if (target == nullptr || !target->CanTakeFocus()) {
    target = nullptr;
    for (Widget* widget : tab_order_) {
      if (widget->CanTakeFocus() && widget->TabStop()) {
        target = widget;
        break;
      }
    }
  }
  if (target == nullptr) return;
  focus_ = target;
  NotifyForm(Prop::kFocus);
  target->on_got_focus.Raise();
}

bool Form::FocusNext(bool backwards) {
  int count = static_cast<int>(tab_order_.size());
  if (count == 0) return false;
  // Without a focus, the start is one before the first widget going forward, or one after the last
  // going backwards. Example with four widgets: forward from -1 gives 0, and backwards from 4
  // gives (4 + 3) % 4 = 3. Adding count - 1 steps back without a negative remainder.
  int index = focus_ != nullptr ? TabIndexOf(focus_) : (backwards ? count : -1);
  for (int step = 0; step < count; ++step) {
    index = (index + (backwards ? count - 1 : 1)) % count;
    Widget* widget = tab_order_[static_cast<std::size_t>(index)];
    if (widget != focus_ && widget->CanTakeFocus() && widget->TabStop()) {
      return MoveFocus(widget);
    }
  }
  return false;
}

bool Form::IsButton(const Widget* widget) const {
  return widget->kind() == Kind::kCommandButton || widget->kind() == Kind::kCompositeButton;
}

bool Form::ActivateButton(Widget* button) {
  // Validation runs only when the focus is on another widget and the button causes validation.
  if (focus_ != nullptr && focus_ != button && button->CausesValidation() &&
      validating_ == nullptr) {
    bool cancel = false;
    {
      validating_ = focus_;
      ResetOnExit reset(validating_);
      focus_->Leaving();
      focus_->on_validate.Raise(cancel);
    }
    // A cancelled Validate still counts as handled, so the key is consumed without a click.
    if (cancel) return true;
  }
  button->OnUserClick();
  return true;
}

Widget* Form::AccessKeyTarget(int ch) const {
  int wanted = FoldCase(ch);
  if (wanted == 0) return nullptr;
  // The first widget in adoption order that has that key and accepts the user wins.
  for (Widget* widget : controls_) {
    const std::string* caption = CaptionOf(widget);
    if (caption != nullptr && AccessKeyOf(*caption) == wanted && widget->AcceptsUser()) {
      return widget;
    }
  }
  return nullptr;
}

bool Form::PressKey(int key_code, int shift, int ch) {
  if (!enabled_ || !visible_) return false;
  Widget* target = focus_;
  // Holding Ctrl or Alt makes Return, Escape and Tab ordinary keys.
  bool plain = (shift & (kCtrlMask | kAltMask)) == 0;
  if (key_code == kKeyReturn && plain) {
    if (target != nullptr && IsButton(target)) return ActivateButton(target);
    bool multi_line = target != nullptr && target->kind() == Kind::kTextBox &&
                      static_cast<TextBox*>(target)->MultiLine();
    CommandButton* button = DefaultButton();
    // A multi-line text box keeps Return for itself, so the key reaches the key events below.
    if (!multi_line && button != nullptr && button->AcceptsUser()) return ActivateButton(button);
  }
  if (key_code == kKeyEscape && plain) {
    CommandButton* button = CancelButton();
    if (button != nullptr && button->AcceptsUser()) return ActivateButton(button);
    // A picture takes no focus and runs no Validate when clicked; Esc clicks it the same way.
    if (button == nullptr && escape_button_ != nullptr && escape_button_->AcceptsUser()) {
      // escape_button_ is used only when no cancel button exists.
      return escape_button_->UserClick();
    }
  }
  if (key_code == kKeyTab && plain) {
    FocusNext((shift & kShiftMask) != 0);
    // Tab is consumed even when no other widget can take the focus.
    return true;
  }
  if ((shift & kAltMask) != 0) {
    // The character is matched against captions if there is one; otherwise the key code is.
    int letter = ch != 0 ? ch : key_code;
    if (Widget* widget = AccessKeyTarget(letter)) return widget->UserClick();
  }
  if (target == nullptr) return false;
  int code = key_code;
  target->on_key_down.Raise(code, shift);
  // Handlers share code and key_ascii, and setting either to 0 suppresses the widget's default
  // handling.
  if (code != 0 && target->AcceptsUser()) target->DefaultKey(code, shift);
  if (ch != 0) {
    int key_ascii = ch;
    target->on_key_press.Raise(key_ascii);
    if (key_ascii != 0 && target->AcceptsUser()) target->DefaultChar(key_ascii);
  }
  // KeyUp gets the original key code, not what KeyDown handlers left in code.
  int up_code = key_code;
  target->on_key_up.Raise(up_code, shift);
  return true;
}

}  // namespace kvad::forms
