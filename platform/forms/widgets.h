#pragma once
// The simple widgets: label, text box, combo box, check box, option button, frame, command,
// image and composite buttons, list box, up-down. The date picker, the file-dialog lists, the
// timer and the grid have headers of their own.
//
// Texts are UTF-8; every position and length (SelStart, SelLength, MaxLength) counts
// characters, never bytes.

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/forms/item_index.h"
#include "platform/forms/widget.h"

namespace kvad::forms {

// Caption only; raises Click when the user clicks it. Never takes the focus.
class Label : public Widget {
 public:
  Label();
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  TextAlign Alignment() const { return alignment_; }
  void SetAlignment(TextAlign alignment);

 private:
  std::string caption_;
  TextAlign alignment_ = TextAlign::kLeft;
};

// A group box. Widgets added with this frame as their container are its children; hiding or
// disabling the frame hides or disables them for the user and for the focus.
class Frame : public Widget {
 public:
  Frame();
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  const std::vector<Widget*>& Children() const { return children_; }

 private:
  friend class Form;
  std::string caption_;
  std::vector<Widget*> children_;
};

// What a box that takes typed text holds. A value (a code, a number, a date) is the same value
// with the white space a user types or pastes around it, which no document keeps: leaving the box
// drops it before the box's Validate runs, so every check and every line reads the value as
// written, and MaxLength does not count it. A free text (a name, an address, a remark) is kept as
// typed. Every box holds a value unless it says otherwise.
enum class Holds { kValue, kFreeText };

// Events: Change (whenever the text changes, from code or from the user, re-entrantly),
// KeyDown, KeyPress, KeyUp, Validate, GotFocus, LostFocus, Click, DblClick.
class TextBox : public Widget {
 public:
  TextBox();
  const std::string& Text() const { return text_; }
  // Raises Change when the text differs; puts the caret at the start.
  void SetText(std::string text);
  // Limits what the user types (0: no limit); code may set a longer text.
  int MaxLength() const { return max_length_; }
  void SetMaxLength(int max_length);
  Holds HoldsWhat() const { return holds_; }
  void SetHolds(Holds holds) { holds_ = holds; }
  // Locked: the user cannot change the text (code still can).
  bool Locked() const { return locked_; }
  void SetLocked(bool locked);
  TextAlign Alignment() const { return alignment_; }
  void SetAlignment(TextAlign alignment);
  // Multi-line boxes break lines at CR LF; Enter types CR LF into them.
  bool MultiLine() const { return multi_line_; }
  void SetMultiLine(bool multi_line);
  int BorderStyle() const { return border_style_; }  // 0 none, 1 fixed single
  void SetBorderStyle(int style);
  int Appearance() const { return appearance_; }  // 0 flat, 1 3D
  void SetAppearance(int appearance);

  // Caret and selection, in characters. Setting SelStart clears the selection.
  int SelStart() const { return sel_start_; }
  void SetSelStart(int start);
  int SelLength() const { return sel_length_; }
  void SetSelLength(int length);
  std::string SelText() const;
  void SetSelText(const std::string& text);  // replaces the selection; Change

  // The toolkit edited the text itself (paste, input method): takes it and raises Change.
  void UserEdit(std::string text, int caret);

 protected:
  bool Focusable() const override { return true; }
  bool DefaultKey(int key_code, int shift) override;
  bool DefaultChar(int ch) override;
  void Leaving() override;

 private:
  void Replace(std::string text, int sel_start, int sel_length);

  std::string text_;
  int max_length_ = 0;
  Holds holds_ = Holds::kValue;
  bool locked_ = false;
  TextAlign alignment_ = TextAlign::kLeft;
  bool multi_line_ = false;
  int border_style_ = 1;
  int appearance_ = 1;
  int sel_start_ = 0;
  int sel_length_ = 0;
};

// Declares each text box and combo box among `boxes` to hold a free text.
void HoldFreeText(std::initializer_list<Widget*> boxes);

// Items with a current position, shared by the combo box, the list box and the file-dialog
// lists.
class ListControl : public Widget {
 public:
  int ListCount() const { return static_cast<int>(items_.size()); }
  // Throws Error outside 0..ListCount-1 (the folder list also has negative entries).
  virtual const std::string& List(int index) const;
  // -1: nothing selected.
  int ListIndex() const { return list_index_; }
  // Throws Error outside -1..ListCount-1. What a change raises is told at each kind.
  void SetListIndex(int index);

 protected:
  explicit ListControl(Kind kind) : Widget(kind) {}
  // Runs after ListIndex changed (and was reported), with the index it had before.
  virtual void ListIndexChanged(int old_index) = 0;
  // Runs when ListIndex is set to -1 while it already is -1.
  virtual void UnselectedAgain() {}
  // Runs after the items changed, before the change is reported; appended when the one change
  // was an item added at the end.
  virtual void ItemsChanged(bool /*appended*/) {}
  void CheckItemIndex(int index) const;
  // The user picks an item: the focus moves here first (Validate may refuse); picking the item
  // already selected raises Click again. Returns false when the focus move was refused.
  bool PickItem(int index);
  // As PickItem, then DblClick.
  bool PickItemTwice(int index);
  void InsertItem(std::string item, int index);
  void EraseItem(int index);
  void ReplaceItems(std::vector<std::string> items);

  std::vector<std::string> items_;
  int list_index_ = -1;
};

enum class ComboStyle { kDropDownCombo = 0, kDropDownList = 2 };

// A drop-down combo (free text) or drop-down list (the text is an item or empty).
// Setting Text/Value from code to a different text selects the first equal item (or none) and
// raises Change, then Click when an item became selected; setting the text it already has
// raises nothing. Setting ListIndex raises Change when the text changes, then Click when the
// new index is an item (not for -1); setting it to -1 empties a typed text even when no item was
// selected. The box neither sorts nor completes typed text.
// Events: Change, Click, KeyDown, KeyPress, KeyUp, Validate, GotFocus, LostFocus.
class ComboBox : public ListControl {
 public:
  ComboBox();
  ComboStyle Style() const { return style_; }
  void SetStyle(ComboStyle style);

  void AddItem(std::string item, int index = -1);  // -1 appends
  void RemoveItem(int index);
  // Removes every item; a drop-down list also loses its text (raising Change).
  void Clear();
  // Clear, then the items appended, reported as one change: a list of tens of thousands of
  // products would otherwise be reported, and redrawn, once per item.
  void SetItems(std::vector<std::string> items);
  void SetList(int index, std::string item);
  // The first item equal to text, -1 when none is.
  int FindItem(const std::string& text) const;
  // The item a name stands for: the first equal to it, else the first equal to it without the
  // white space around it, else the one equal to it once the white space around both is gone (a
  // name pasted without the blank an entry carries); -1 when none, and -1 when items that differ
  // only by that white space ("Чай " and " Чай") are equal to it so: the name is neither.
  int FindEntry(const std::string& text) const;

  const std::string& Text() const { return text_; }
  // A drop-down list refuses a text that is no item (Error); the empty text unselects.
  void SetText(std::string text);
  const std::string& Value() const { return text_; }
  void SetValue(std::string value) { SetText(std::move(value)); }

  bool Locked() const { return locked_; }
  void SetLocked(bool locked);
  // What a text typed beside the items holds (see TextBox): a value loses the white space
  // around it when the user leaves the combo; an item chosen from the list stays as listed. A
  // text that no item equals but one stands for (FindEntry) becomes that item on leaving.
  Holds HoldsWhat() const { return holds_; }
  void SetHolds(Holds holds) { holds_ = holds; }
  int SelStart() const { return sel_start_; }
  void SetSelStart(int start);
  int SelLength() const { return sel_length_; }
  void SetSelLength(int length);

  // The user picks item index from the drop-down: focus, then as SetListIndex (Click is
  // raised even when the item was already selected).
  bool UserSelect(int index);
  // The toolkit edited the text (drop-down combo only): Change; the position follows the text.
  void UserEdit(std::string text, int caret);

 protected:
  bool Focusable() const override { return true; }
  void ListIndexChanged(int old_index) override;
  void UnselectedAgain() override;
  void ItemsChanged(bool appended) override;
  bool DefaultKey(int key_code, int shift) override;
  bool DefaultChar(int ch) override;
  void Leaving() override;

 private:
  // Sets the text typed by the user: the position follows, Change is raised.
  void TypedText(std::string text, int caret);

  ComboStyle style_ = ComboStyle::kDropDownCombo;
  internal::FirstItemIndex index_;
  std::string text_;
  bool locked_ = false;
  Holds holds_ = Holds::kValue;
  int sel_start_ = 0;
  int sel_length_ = 0;
};

// Value 0 (unchecked), 1 (checked) or 2 (greyed). Setting a different Value from code raises
// Click; a user click toggles between 0 and 1 (2 goes to 0) and raises Click.
class CheckBox : public Widget {
 public:
  CheckBox();
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  int Value() const { return value_; }
  void SetValue(int value);  // Error outside 0..2

 protected:
  bool Focusable() const override { return true; }
  void OnUserClick() override;
  bool DefaultChar(int ch) override;

 private:
  std::string caption_;
  int value_ = 0;
};

// Option buttons in the same container (frame or form) form one group: setting one to true
// clears the others. Setting true from code on a cleared button raises its Click; the user's
// click always does.
class OptionButton : public Widget {
 public:
  OptionButton();
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  bool Value() const { return value_; }
  void SetValue(bool value);

 protected:
  bool Focusable() const override { return true; }
  void OnUserClick() override;
  bool DefaultChar(int ch) override;

 private:
  void Select(bool raise_click);
  std::string caption_;
  bool value_ = false;
};

// Caption with "&" before the access key ("&&" is a literal "&"). Default: Enter on the form
// clicks it; Cancel: Esc clicks it (one of each per form). Events: Click, GotFocus, LostFocus.
class CommandButton : public Widget {
 public:
  CommandButton();
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  bool Default() const { return default_; }
  void SetDefault(bool is_default);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool is_cancel);

 protected:
  bool Focusable() const override { return true; }
  bool DefaultChar(int ch) override;

 private:
  std::string caption_;
  bool default_ = false;
  bool cancel_ = false;
};

// A picture used as a button: Click only, never takes the focus (so a click on it moves no
// focus and runs no Validate). Picture names the image for the renderer.
class ImageButton : public Widget {
 public:
  ImageButton();
  const std::string& Picture() const { return picture_; }
  void SetPicture(std::string picture);

 private:
  std::string picture_;
};

// A picture and a label acting as one button: a click on either part raises one Click.
class CompositeButton : public Widget {
 public:
  CompositeButton();
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  const std::string& Picture() const { return picture_; }
  void SetPicture(std::string picture);
  // The character set of the label's font.
  void SetCharset(int charset) { SetFontCharset(charset); }

 protected:
  bool Focusable() const override { return true; }
  bool DefaultChar(int ch) override;

 private:
  std::string caption_;
  std::string picture_;
};

// Setting ListIndex from code to another item raises Click. Events: Click, DblClick, KeyDown,
// KeyPress, KeyUp, GotFocus, LostFocus, Validate.
class ListBox : public ListControl {
 public:
  ListBox();
  void AddItem(std::string item, int index = -1);
  void RemoveItem(int index);
  void Clear();
  void SetList(int index, std::string item);
  // The selected item, or empty.
  std::string Text() const;

  // The user clicks item index: focus, selection, Click.
  bool UserSelect(int index);
  bool UserDblClickItem(int index);

 protected:
  bool Focusable() const override { return true; }
  void ListIndexChanged(int old_index) override;
  bool DefaultKey(int key_code, int shift) override;
};

// Up-down arrows with a buddy text box. Value changes (from code or the arrows) raise Change
// and, with SyncBuddy, write the value into the buddy's Text (raising the buddy's Change).
// Min may exceed Max: the up arrow then goes down. Never takes the focus.
class UpDown : public Widget {
 public:
  UpDown();
  int Value() const { return value_; }
  void SetValue(int value);  // kept within the range
  int Min() const { return min_; }
  void SetMin(int min);
  int Max() const { return max_; }
  void SetMax(int max);
  int Increment() const { return increment_; }
  void SetIncrement(int increment);
  TextBox* Buddy() const { return buddy_; }
  void SetBuddy(TextBox* buddy);
  bool SyncBuddy() const { return sync_buddy_; }
  void SetSyncBuddy(bool sync) { sync_buddy_ = sync; }

  // The arrows: the buddy's text, when it reads as a whole number, is taken as the value
  // first; then one increment towards Max (up) or Min (down).
  bool UserUp();
  bool UserDown();

 private:
  int Clamp(int value) const;
  bool Step(bool up);

  int value_ = 0;
  int min_ = 0;
  int max_ = 10;
  int increment_ = 1;
  TextBox* buddy_ = nullptr;
  bool sync_buddy_ = true;
};

}  // namespace kvad::forms
