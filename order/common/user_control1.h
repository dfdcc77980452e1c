#pragma once
// UserControl1: the small button control of the translated controls. It stands where a command
// button would: a button face with a bold caption whose font character set follows the user's
// language, an enabled state, and one event, Click, raised by a click anywhere on the face.
// Nothing of it is persisted; its host sets caption and state at run time and moves and sizes
// it through the face widget.
//
// On a host's form the face is a forms::CompositeButton (picture and label as one widget),
// declared by the form; UserControl1 gives it the button control's members. A page may also
// create the button control on its own by its registered name (StandaloneUserControl1).

#include <string>

#include "platform/container/container.h"
#include "platform/forms/forms.h"
#include "platform/registry/control.h"

namespace kvad::order {

class UserControl1 {
 public:
  explicit UserControl1(forms::CompositeButton& face) : face_(face) {}
  UserControl1(const UserControl1&) = delete;
  UserControl1& operator=(const UserControl1&) = delete;

  const std::string& Caption() const { return face_.Caption(); }
  void SetCaption(std::string caption) { face_.SetCaption(std::move(caption)); }
  // A disabled button takes no click.
  bool Enabled() const { return face_.Enabled(); }
  void SetEnabled(bool enabled) { face_.SetEnabled(enabled); }
  // The character set of the caption's font.
  void SetCharset(int ff) { face_.SetCharset(ff); }

  forms::Event<>& Click() { return face_.on_click; }
  forms::CompositeButton& Face() const { return face_; }

 private:
  forms::CompositeButton& face_;
};

// The button control as a control of its own in a page: a surface holding just the face.
class StandaloneUserControl1 : public registry::Control {
 public:
  explicit StandaloneUserControl1(container::Container& container);
  forms::Form& Surface() override { return surface_; }
  void ReadProperties(container::PropertyBag& /*bag*/) override {}
  void Show() override {}
  void WriteProperties(container::PropertyBag& /*bag*/) override {}
  // The order control's part, designed in Polish.
  std::string Language() const override { return "pl"; }

  UserControl1& Button() { return button_; }

 private:
  forms::Form surface_;
  UserControl1 button_;
};

}  // namespace kvad::order
