#pragma once
// A form: a dialog, or the control's own surface. It owns its widgets (in declaration order,
// grouped by frames), the focus and the tab order, and shows itself through its host.
//
// A dialog class derives from Form and declares its widgets as members, in order:
//
//   class DlgWczytajZapisz : public forms::Form {
//    public:
//     explicit DlgWczytajZapisz(forms::FormHost* host) : Form("DlgWczytajZapisz", host) {
//       on_load.Connect([this] { Form_Load(); });
//     }
//     forms::Frame& Frame1 = Add<forms::Frame>("Frame1");
//     forms::FileList& FileList = Add<forms::FileList>("FileList", &Frame1);
//     ...
//   };
//
// and the control keeps it in a LazyForm, so that it is made, and its Load runs, on first touch.
//
// Event order of a modal Show: Load (first time only), Activate, GotFocus of the widget that
// gets the focus, then the host shows it (the headless container raises Paint, the Qt host
// paints) and Show returns once the form is hidden.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/forms/message_box.h"
#include "platform/forms/timer.h"
#include "platform/forms/widget.h"

namespace kvad::forms {

class CommandButton;
class Frame;

// What a form needs from the page around it. The container implements it.
class FormHost {
 public:
  virtual ~FormHost() = default;
  // Shows the box and returns the user's answer.
  virtual MsgAnswer ShowMessage(const MessageBox& box) = 0;
  // Runs the modal form: returns when the form has been hidden (by its own code, or closed by
  // the frame). Called by Form::Show after the form became visible and was activated.
  virtual void ShowModal(Form& form, Form* owner) = 0;
  // A form was shown without blocking; the Qt host opens a window for it.
  virtual void ShowModeless(Form& /*form*/) {}
  // The clock that drives the timers of the forms of this host.
  virtual Clock& TimerClock() = 0;
};

enum class ShowMode { kModeless = 0, kModal = 1 };

// A dialog is hidden until shown; the control's surface is shown by the page from the start.
enum class FormKind { kDialog, kSurface };

class Form {
 public:
  Form(std::string name, FormHost* host, FormKind kind = FormKind::kDialog);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }
  FormHost* host() const { return host_; }
  FormKind kind() const { return kind_; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  // Disabled: the user's input is ignored (the control disables itself while a command or a
  // dialog runs); code still works and the focus owner keeps the focus.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  // Size in twips; 0 lets the renderer size the form from its widgets.
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetSize(int width, int height);
  Color BackColor() const { return back_color_; }
  void SetBackColor(Color color);

  // Widgets, in declaration order. Names are unique in a form; Add throws Error otherwise.
  template <class T>
  T& Add(std::string name, Frame* container = nullptr) {
    auto widget = std::make_unique<T>();
    T& ref = *widget;
    Adopt(std::move(widget), std::move(name), container);
    return ref;
  }
  const std::vector<Widget*>& Controls() const { return controls_; }
  Widget* FindControl(std::string_view name) const;  // null when there is none
  Widget& Control(std::string_view name) const;      // throws Error when there is none
  template <class T>
  T& ControlAs(std::string_view name) const {
    T* widget = dynamic_cast<T*>(&Control(name));
    if (widget == nullptr) ThrowWrongKind(name);
    return *widget;
  }

  // Life cycle.
  bool IsLoaded() const { return loaded_; }
  // Runs Load the first time only.
  void EnsureLoaded();
  // Modal: throws Error without a host, or when the form is already shown.
  void Show(ShowMode mode = ShowMode::kModeless, Form* owner = nullptr);
  bool IsModal() const { return modal_; }
  // Hides the form; its widgets keep their contents for the next Show. The focus owner loses
  // the focus (LostFocus, no Validate) and gets it back at the next Show.
  void Hide();
  // The user closes the window by its frame: QueryUnload(Cancel, kUnloadByFrame); unless
  // cancelled the form hides. A dialog that must report "not accepted" sets that in its
  // QueryUnload handler. Returns whether the form closed.
  bool CloseByFrame();
  // Raises Paint. The renderer calls it when it paints the form, the headless container when
  // it shows one.
  void Paint();
  void Refresh();

  // Default and cancel buttons (at most one of each), or null.
  CommandButton* DefaultButton() const;
  CommandButton* CancelButton() const;
  // The picture button that Esc clicks when no command button is the cancel one: dialogs that
  // close by a picture close by Esc as well. Null (the default) for none.
  Widget* EscapeButton() const { return escape_button_; }
  void SetEscapeButton(Widget* button) { escape_button_ = button; }

  // Focus. The focus owner is the model's truth; the renderer mirrors it.
  Widget* ActiveControl() const { return focus_; }
  // The widgets in tab order.
  const std::vector<Widget*>& TabOrder() const { return tab_order_; }
  // Moves the focus to the next (or previous) widget in tab order that takes the focus and is
  // a tab stop, with the events of a focus move. Returns false when the move was refused.
  bool FocusNext(bool backwards = false);

  // A key from the user, sent to the focus owner. Enter clicks the focused command button, else
  // the default button; Esc clicks the cancel button (else the escape button); Tab moves the focus;
  // Alt with a letter clicks the button whose caption has that access key. Any other key raises
  // KeyDown (KeyCode by reference), the widget's own key handling unless KeyCode became 0, then,
  // when ch is not 0, KeyPress (KeyAscii by reference; 0 swallows the character) and the widget's
  // handling of the character (typing into a text box or combo, Space on a button or check
  // box), then KeyUp. All three go to the widget that had the focus when the key came, even
  // when a handler moved the focus. ch is the character the key types (Unicode), 13 for
  // Enter, 8 for Backspace, 27 for Esc, 0 for keys that type nothing. Returns whether
  // anything took the key.
  bool PressKey(int key_code, int shift = 0, int ch = 0);

  void AddObserver(FormObserver* observer);
  void RemoveObserver(FormObserver* observer);

  Event<> on_load;
  Event<> on_activate;
  Event<> on_paint;
  Event<bool&, int> on_query_unload;  // Cancel, UnloadMode (kUnloadByFrame, kUnloadByCode)

 private:
  friend class Widget;
  friend class CommandButton;

  void Adopt(std::unique_ptr<Widget> widget, std::string name, Frame* container);
  [[noreturn]] void ThrowWrongKind(std::string_view name) const;
  void Broadcast(const Change& change);
  void NotifyForm(Prop prop);
  // Focus moves. MoveFocus runs Validate of the widget left (unless the target does not cause
  // validation), then LostFocus, then GotFocus; false when the move was refused.
  bool MoveFocus(Widget* target);
  // A click on a widget that takes no focus (a picture that accepts a dialog) ends the edit of
  // the widget that has it, as leaving it would, though no Validate runs and the focus stays.
  void EndEditOfFocus();
  // The focus owner became unable to hold the focus (hidden, disabled): it loses it.
  void DropFocusIfUnable();
  void GiveInitialFocus();
  // A button activated by Enter, Esc or its access key: Validate of the focus owner when the
  // button causes validation, then its Click.
  bool ActivateButton(Widget* button);
  bool IsButton(const Widget* widget) const;
  Widget* AccessKeyTarget(int ch) const;
  void SetTabIndexOf(Widget* widget, int index);
  int TabIndexOf(const Widget* widget) const;
  void ClearDefaultExcept(const CommandButton* button);
  void ClearCancelExcept(const CommandButton* button);

  std::string name_;
  FormHost* host_;
  FormKind kind_;
  std::string caption_;
  bool enabled_ = true;
  bool visible_;
  bool loaded_ = false;
  bool modal_ = false;
  int width_ = 0;
  int height_ = 0;
  Color back_color_ = kButtonFace;
  std::vector<std::unique_ptr<Widget>> owned_;
  std::vector<Widget*> controls_;
  std::vector<Widget*> tab_order_;
  Widget* focus_ = nullptr;
  Widget* remembered_focus_ = nullptr;  // the focus owner of a hidden form
  Widget* validating_ = nullptr;        // the widget whose Validate is running
  Widget* escape_button_ = nullptr;
  std::vector<FormObserver*> observers_;
};

// A form made, and loaded, the first time it is touched, and kept until the control ends.
template <class F>
class LazyForm {
 public:
  using Factory = std::function<std::unique_ptr<F>()>;
  explicit LazyForm(Factory factory) : factory_(std::move(factory)) {}

  F& Get() {
    if (!form_) {
      form_ = factory_();
      form_->EnsureLoaded();
    }
    return *form_;
  }
  F& operator*() { return Get(); }
  F* operator->() { return &Get(); }
  bool IsLoaded() const { return form_ != nullptr; }
  // Forgets the form; the next touch makes a new one and runs its Load again.
  void Unload() { form_.reset(); }

 private:
  Factory factory_;
  std::unique_ptr<F> form_;
};

}  // namespace kvad::forms
