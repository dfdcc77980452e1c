/*
 * Gives controls their shared behaviour. Setters change state only on a real change and report it
 * through Notify to the form's Broadcast. Focus rules check the widget and every containing frame.
 * User entry points check AcceptsUser, move focus, then raise events through virtual OnUser hooks
 * that subclasses override. A widget without a form reports nothing and has tab index 0.
 */
#include "platform/forms/widget.h"

#include "platform/forms/form.h"
#include "platform/forms/widgets.h"

namespace kvad::forms {

Widget::Widget(Kind kind) : kind_(kind) {}

Widget::~Widget() = default;

void Widget::Notify(Prop prop, int row, int col) {
  // Without a form the change is stored but never reported.
  if (form_ != nullptr) form_->Broadcast(Change{form_, this, prop, row, col});
}

void Widget::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Notify(Prop::kEnabled);
  EnabledChanged();
  // Order: report, then the EnabledChanged hook (a Timer reschedules there), then the form drops
  // focus from a control that can no longer hold it.
  if (form_ != nullptr) form_->DropFocusIfUnable();
}

void Widget::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  Notify(Prop::kVisible);
  if (form_ != nullptr) form_->DropFocusIfUnable();
}

void Widget::Move(int left, int top, int width, int height) {
  // A negative size is rejected before anything changes; an unchanged geometry raises nothing.
  if (width < 0 || height < 0) throw Error("Invalid property value");
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Notify(Prop::kGeometry);
}

void Widget::SetToolTipText(std::string text) {
  if (text == tool_tip_text_) return;
  tool_tip_text_ = std::move(text);
  Notify(Prop::kToolTipText);
}

void Widget::SetTextFont(const Font& font) {
  if (font == font_) return;
  font_ = font;
  Notify(Prop::kFont);
}

void Widget::SetFontName(std::string name) {
  // Each font setter changes one part of a copy and goes through SetTextFont, so a change gives
  // one kFont report and no change gives none.
  Font font = font_;
  font.name = std::move(name);
  SetTextFont(font);
}

void Widget::SetFontSize(double size) {
  Font font = font_;
  font.size = size;
  SetTextFont(font);
}

void Widget::SetFontBold(bool bold) {
  Font font = font_;
  font.bold = bold;
  SetTextFont(font);
}

void Widget::SetFontCharset(int charset) {
  Font font = font_;
  font.charset = charset;
  SetTextFont(font);
}

void Widget::SetBackColor(Color color) {
  if (color == back_color_) return;
  back_color_ = color;
  Notify(Prop::kColors);
}

void Widget::SetForeColor(Color color) {
  if (color == fore_color_) return;
  fore_color_ = color;
  Notify(Prop::kColors);
}

int Widget::TabIndex() const { return form_ != nullptr ? form_->TabIndexOf(this) : 0; }

void Widget::SetTabIndex(int index) {
  if (form_ != nullptr) form_->SetTabIndexOf(this, index);
}

bool Widget::CanTakeFocus() const {
  if (!Focusable() || !enabled_ || !visible_) return false;
  // Every frame up the chain of containers must also be enabled and visible.
  for (const Frame* frame = container_; frame != nullptr; frame = frame->Container()) {
    if (!frame->Enabled() || !frame->Visible()) return false;
  }
  return true;
}

bool Widget::HasFocus() const { return form_ != nullptr && form_->ActiveControl() == this; }

void Widget::SetFocus() {
  // Throws before any change; without a form the check passes and nothing moves.
  if (!CanTakeFocus()) throw Error("Invalid procedure call or argument");
  if (form_ != nullptr) form_->MoveFocus(this);
}

void Widget::Refresh() { Notify(Prop::kRefresh); }

bool Widget::AcceptsUser() const {
  if (form_ == nullptr || !form_->Enabled() || !form_->Visible()) return false;
  if (!enabled_ || !visible_) return false;
  for (const Frame* frame = container_; frame != nullptr; frame = frame->Container()) {
    if (!frame->Enabled() || !frame->Visible()) return false;
  }
  return true;
}

bool Widget::UserFocus() {
  if (!AcceptsUser() || !Focusable()) return false;
  // False when the form does not move focus.
  return form_->MoveFocus(this);
}

bool Widget::FocusForClick() {
  // A focusable widget must get the focus before its click handlers run; if the form refuses, the
  // click is dropped. form_ is non-null here because callers check AcceptsUser first.
  if (Focusable()) return form_->MoveFocus(this);
  // Only a picture acts on the values (it may accept the dialog); a label or a frame clicked
  // leaves the edit of the focused box as it is, its caret included.
  if (kind() == Kind::kImageButton) form_->EndEditOfFocus();
  // A widget that cannot take focus always goes on to its click.
  return true;
}

bool Widget::UserClick() {
  // Order: acceptance, then focus, then the OnUserClick hook.
  if (!AcceptsUser() || !FocusForClick()) return false;
  OnUserClick();
  return true;
}

bool Widget::UserDblClick() {
  if (!AcceptsUser() || !FocusForClick()) return false;
  OnUserDblClick();
  return true;
}

void Widget::OnUserClick() { on_click.Raise(); }

void Widget::OnUserDblClick() { on_dbl_click.Raise(); }

// By default the base widget handles no key and no character.
bool Widget::DefaultKey(int /*key_code*/, int /*shift*/) { return false; }

bool Widget::DefaultChar(int /*ch*/) { return false; }

}  // namespace kvad::forms
