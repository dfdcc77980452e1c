/*
 * Implements the simple widgets on top of Widget's Notify and events. Each setter compares, stores
 * the new state, reports it with Notify, and only then raises Change or Click, so observers and
 * handlers read settled state and see nothing when the value is the same. Typed edits are worked
 * out on an EditState by the internal text helpers and committed through one path per kind
 * (TextBox::Replace, ComboBox::TypedText). ListControl owns the items and the selected index and
 * calls the ListIndexChanged, UnselectedAgain and ItemsChanged hooks, which the combo box uses to
 * keep its text and its lookup index in step with the list. UpDown keeps its value inside a range
 * whose ends may be given in either order, and can write that value into a buddy text box.
 */
#include "platform/forms/widgets.h"

#include <algorithm>
#include <charconv>

#include "platform/forms/form.h"
#include "platform/forms/text_edit.h"
#include "platform/text/text.h"

namespace kvad::forms {

using internal::EditState;

namespace {

// A value box's text without the white space typed or pasted around it.
template <class Box>
void DropWhiteSpaceAround(Box& box) {
  // Compares sizes so SetText, and the Change it raises, runs only when white space was really
  // dropped: " 42 " becomes "42" and raises Change, while "42" raises nothing.
  const std::string_view value = text::TrimWhiteSpace(box.Text());
  if (value.size() != box.Text().size()) box.SetText(std::string(value));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Label, Frame

Label::Label() : Widget(Kind::kLabel) { SetBackColor(kButtonFace); }

void Label::SetCaption(std::string caption) {
  // The early return keeps the rule that observers hear only of real changes; every setter below
  // repeats it.
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Notify(Prop::kCaption);
}

void Label::SetAlignment(TextAlign alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Notify(Prop::kAlignment);
}

Frame::Frame() : Widget(Kind::kFrame) { SetBackColor(kButtonFace); }

void Frame::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Notify(Prop::kCaption);
}

// ---------------------------------------------------------------------------------------------
// TextBox

TextBox::TextBox() : Widget(Kind::kTextBox) {}

// Text and selection are both stored before any report, so an observer or a re-entrant Change
// handler reads a consistent box. The text is reported first, then the selection, then Change,
// which is raised only when the text itself differs; a caret move alone reports kSelection and
// raises nothing.
void TextBox::Replace(std::string text, int sel_start, int sel_length) {
  bool changed = text != text_;
  bool moved = sel_start != sel_start_ || sel_length != sel_length_;
  text_ = std::move(text);
  sel_start_ = sel_start;
  sel_length_ = sel_length;
  if (changed) Notify(Prop::kText);
  if (moved) Notify(Prop::kSelection);
  if (changed) on_change.Raise();
}

void TextBox::SetText(std::string text) {
  // The early return keeps the caret where it is when the text is unchanged; otherwise Replace
  // puts it at 0 with no selection.
  if (text == text_) return;
  Replace(std::move(text), 0, 0);
}

void TextBox::SetMaxLength(int max_length) {
  // A negative length throws before any state changes; 0 means no limit.
  if (max_length < 0) throw Error("Invalid property value");
  if (max_length == max_length_) return;
  max_length_ = max_length;
  Notify(Prop::kMaxLength);
}

void TextBox::SetLocked(bool locked) {
  if (locked == locked_) return;
  locked_ = locked;
  Notify(Prop::kLocked);
}

void TextBox::SetAlignment(TextAlign alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Notify(Prop::kAlignment);
}

void TextBox::SetMultiLine(bool multi_line) {
  if (multi_line == multi_line_) return;
  multi_line_ = multi_line;
  Notify(Prop::kMultiLine);
}

void TextBox::SetBorderStyle(int style) {
  if (style == border_style_) return;
  border_style_ = style;
  Notify(Prop::kBorder);
}

void TextBox::SetAppearance(int appearance) {
  if (appearance == appearance_) return;
  appearance_ = appearance;
  // Appearance is reported as kBorder, the same Prop as BorderStyle.
  Notify(Prop::kBorder);
}

void TextBox::SetSelStart(int start) {
  // ClampSelection fits the start to the text; the length is forced to 0, and Replace with the
  // same text reports only the selection.
  EditState state{text_, start, 0};
  internal::ClampSelection(state);
  Replace(text_, state.sel_start, 0);
}

void TextBox::SetSelLength(int length) {
  EditState state{text_, sel_start_, length};
  internal::ClampSelection(state);
  Replace(text_, state.sel_start, state.sel_length);
}

std::string TextBox::SelText() const { return internal::CharSlice(text_, sel_start_, sel_length_); }

// ReplaceSelection works out the new text and caret; Replace raises Change only when the text
// actually differs, so replacing a selected "a" with "a" moves the caret but raises nothing.
void TextBox::SetSelText(const std::string& text) {
  EditState state{text_, sel_start_, sel_length_};
  internal::ReplaceSelection(state, text);
  Replace(std::move(state.text), state.sel_start, state.sel_length);
}

void TextBox::UserEdit(std::string text, int caret) {
  // Ignored while the user may not act or the box is locked; the toolkit's caret becomes an empty
  // selection.
  if (!AcceptsUser() || locked_) return;
  EditState state = internal::UserEditState(std::move(text), caret);
  Replace(std::move(state.text), state.sel_start, 0);
}

bool TextBox::DefaultKey(int key_code, int /*shift*/) {
  EditState state{text_, sel_start_, sel_length_};
  // ApplyEditKey is called even on a locked box, with !locked_ telling it whether the text may
  // change; a false return leaves the key unused for the caller.
  if (!internal::ApplyEditKey(state, key_code, !locked_)) return false;
  Replace(std::move(state.text), state.sel_start, state.sel_length);
  return true;
}

bool TextBox::DefaultChar(int ch) {
  if (locked_) return false;
  EditState state{text_, sel_start_, sel_length_};
  // The last argument tells ApplyEditChar whether the box holds a value; MultiLine and MaxLength
  // are passed on as they stand.
  if (!internal::ApplyEditChar(state, ch, multi_line_, max_length_, holds_ == Holds::kValue)) {
    return false;
  }
  Replace(std::move(state.text), state.sel_start, state.sel_length);
  return true;
}

void TextBox::Leaving() {
  // Leaving runs before the Validate of the widget left, so Validate reads the trimmed text.
  // Trimming goes through SetText, so it raises Change and moves the caret to 0; locked and
  // free-text boxes keep what they have.
  if (holds_ == Holds::kValue && !locked_) DropWhiteSpaceAround(*this);
}

void HoldFreeText(std::initializer_list<Widget*> boxes) {
  for (Widget* box : boxes) {
    // Widgets of any other kind are passed over.
    if (auto* text_box = dynamic_cast<TextBox*>(box)) text_box->SetHolds(Holds::kFreeText);
    if (auto* combo = dynamic_cast<ComboBox*>(box)) combo->SetHolds(Holds::kFreeText);
  }
}

// ---------------------------------------------------------------------------------------------
// ListControl

const std::string& ListControl::List(int index) const {
  CheckItemIndex(index);
  return items_[static_cast<std::size_t>(index)];
}

void ListControl::CheckItemIndex(int index) const {
  if (index < 0 || index >= ListCount()) throw Error("Invalid property array index");
}

// The index is checked before the focus moves, so a bad index throws without touching the focus.
// Picking the selected item raises Click here, because SetListIndex returns early for an unchanged
// index.
bool ListControl::PickItem(int index) {
  CheckItemIndex(index);
  if (!UserFocus()) return false;
  if (index == list_index_) {
    on_click.Raise();
  } else {
    SetListIndex(index);
  }
  return true;
}

bool ListControl::PickItemTwice(int index) {
  // DblClick follows only when the pick itself went through.
  if (!PickItem(index)) return false;
  on_dbl_click.Raise();
  return true;
}

void ListControl::SetListIndex(int index) {
  // -1 is accepted as "nothing selected". Setting -1 again runs UnselectedAgain; any other
  // unchanged index does nothing.
  if (index < -1 || index >= ListCount()) throw Error("Invalid property value");
  if (index == list_index_) {
    if (index == -1) UnselectedAgain();
    return;
  }
  int old_index = list_index_;
  // The new index is stored and reported before the hook runs, so a renderer has it before the
  // hook raises Change or Click.
  list_index_ = index;
  Notify(Prop::kListIndex);
  ListIndexChanged(old_index);
}

void ListControl::InsertItem(std::string item, int index) {
  // With three items, -1 becomes 3 and counts as an append. Inserting at or before the selected
  // item shifts the selection: selected 1, insert at 1, selection 2, the same item. Index 4
  // throws.
  if (index == -1) index = ListCount();
  if (index < 0 || index > ListCount()) throw Error("Invalid argument");
  const bool appended = index == ListCount();
  items_.insert(items_.begin() + index, std::move(item));
  ItemsChanged(appended);
  Notify(Prop::kItems);
  if (list_index_ >= index) {
    ++list_index_;
    Notify(Prop::kListIndex);
  }
}

void ListControl::EraseItem(int index) {
  CheckItemIndex(index);
  items_.erase(items_.begin() + index);
  ItemsChanged(false);
  Notify(Prop::kItems);
  // Erasing the selected item unselects it without calling ListIndexChanged, so EraseItem itself
  // raises neither Change nor Click.
  if (list_index_ == index) {
    list_index_ = -1;
    Notify(Prop::kListIndex);
  } else if (list_index_ > index) {
    --list_index_;
    Notify(Prop::kListIndex);
  }
}

void ListControl::ReplaceItems(std::vector<std::string> items) {
  // The new list always starts unselected; the hooks for the index are not called.
  items_ = std::move(items);
  ItemsChanged(false);
  Notify(Prop::kItems);
  if (list_index_ != -1) {
    list_index_ = -1;
    Notify(Prop::kListIndex);
  }
}

// ---------------------------------------------------------------------------------------------
// ComboBox

ComboBox::ComboBox() : ListControl(Kind::kComboBox) {}

void ComboBox::SetStyle(ComboStyle style) {
  if (style == style_) return;
  style_ = style;
  Notify(Prop::kStyle);
}

void ComboBox::AddItem(std::string item, int index) { InsertItem(std::move(item), index); }

void ComboBox::ItemsChanged(bool appended) {
  // An item added at the end lets the lookup index extend itself; any other change invalidates it.
  if (appended) {
    index_.Appended(items_);
  } else {
    index_.Invalidate();
  }
}

void ComboBox::RemoveItem(int index) {
  // Read before EraseItem, which resets list_index_. A drop-down list's text must be an item or
  // empty, so losing its item empties the text and raises Change; a drop-down combo keeps its
  // text.
  bool was_selected = index == list_index_;
  EraseItem(index);
  if (was_selected && style_ == ComboStyle::kDropDownList && !text_.empty()) {
    TypedText("", 0);
  }
}

void ComboBox::Clear() {
  ReplaceItems({});
  if (style_ == ComboStyle::kDropDownList && !text_.empty()) TypedText("", 0);
}

void ComboBox::SetItems(std::vector<std::string> items) {
  // Clear first empties a drop-down list's text; all the new items then arrive in one
  // ReplaceItems, one kItems report. An empty list skips the second call, since Clear already
  // reported it.
  Clear();
  if (!items.empty()) ReplaceItems(std::move(items));
}

void ComboBox::SetList(int index, std::string item) {
  CheckItemIndex(index);
  items_[static_cast<std::size_t>(index)] = std::move(item);
  // Replacing an item can change which item is first equal to a text, so the lookup index is
  // invalidated.
  ItemsChanged(false);
  Notify(Prop::kItems);
}

int ComboBox::FindItem(const std::string& text) const { return index_.Find(items_, text); }

int ComboBox::FindEntry(const std::string& text) const {
  // Example: items {"Tea ", " Tea"} and text "Tea". FindItem finds neither, and the text has
  // nothing to trim. In the loop both items trim to "Tea" but differ from each other, so the
  // result is -1. With {"Tea ", "Tea "} the twins are equal, and 0 is returned.
  const int equal = FindItem(text);
  if (equal >= 0) return equal;
  const std::string_view wanted = text::TrimWhiteSpace(text);
  if (wanted.size() != text.size()) {
    const int trimmed = FindItem(std::string(wanted));
    if (trimmed >= 0) return trimmed;
  }
  // Twins that differ by a blank ("Чай " and " Чай") both equal the text once their own white
  // space is gone: the text names neither, and taking the first would pick one in its place.
  int found = -1;
  for (std::size_t p = 0; p < items_.size(); ++p) {
    if (text::TrimWhiteSpace(items_[p]) != wanted) continue;
    if (found < 0) {
      found = static_cast<int>(p);
    } else if (items_[p] != items_[static_cast<std::size_t>(found)]) {
      return -1;
    }
  }
  return found;
}

void ComboBox::SetText(std::string text) {
  if (text == text_) return;
  // The lookup comes first so a drop-down list refuses a text that is not an item before any state
  // changes. Example: a drop-down combo with items {"a","b"}, item 0 selected, SetText("x"): the
  // index becomes -1 and is reported, Change is raised, and Click is not.
  int index = FindItem(text);
  if (style_ == ComboStyle::kDropDownList && index < 0 && !text.empty()) {
    throw Error("Could not set the Value property. Invalid property value.");
  }
  int old_index = list_index_;
  text_ = std::move(text);
  sel_start_ = 0;
  sel_length_ = 0;
  list_index_ = index;
  Notify(Prop::kText);
  if (old_index != index) Notify(Prop::kListIndex);
  on_change.Raise();
  if (old_index != index && index >= 0) on_click.Raise();
}

void ComboBox::ListIndexChanged(int /*old_index*/) {
  int index = list_index_;
  // The text follows the new item, or empties for -1. Change is raised only when the text differs
  // (two equal items), and Click is raised for any item, even when the text stays the same.
  std::string text = index >= 0 ? items_[static_cast<std::size_t>(index)] : std::string();
  if (text != text_) {
    text_ = std::move(text);
    sel_start_ = 0;
    sel_length_ = 0;
    Notify(Prop::kText);
    on_change.Raise();
  }
  if (index >= 0) on_click.Raise();
}

void ComboBox::UnselectedAgain() {
  // A text typed beside the items goes with the selection it never had.
  if (text_.empty()) return;
  // The caret goes back to 0 along with the text.
  text_.clear();
  sel_start_ = 0;
  sel_length_ = 0;
  Notify(Prop::kText);
  on_change.Raise();
}

void ComboBox::TypedText(std::string text, int caret) {
  bool changed = text != text_;
  text_ = std::move(text);
  sel_start_ = caret;
  sel_length_ = 0;
  // The selection is recomputed from the text, so typing an item's exact text selects it without
  // Click. The index is reported before the text.
  int index = FindItem(text_);
  if (index != list_index_) {
    list_index_ = index;
    Notify(Prop::kListIndex);
  }
  if (changed) {
    Notify(Prop::kText);
    on_change.Raise();
  }
}

void ComboBox::Leaving() {
  // Only a text typed beside the items is touched; a selected item stays as listed.
  if (locked_ || list_index_ != -1) return;
  if (holds_ == Holds::kValue) DropWhiteSpaceAround(*this);
  // Checked again because the trim goes through SetText, which selects any item the trimmed text
  // equals. Example: " a " with item "a" becomes "a", selects item 0, and raises Change then
  // Click. In a free-text combo " a" is kept untrimmed, but FindEntry still maps it to "a" through
  // SetListIndex.
  if (list_index_ != -1 || text_.empty()) return;
  // A text that names an entry once the white space pasted around it, or laid around the entry,
  // is gone (a name copied from a spreadsheet's cell, an entry listed with a trailing blank) is
  // that entry; an equal entry comes first. Any other free text keeps its blanks.
  const int entry = FindEntry(text_);
  if (entry >= 0) SetListIndex(entry);
}

void ComboBox::SetLocked(bool locked) {
  if (locked == locked_) return;
  locked_ = locked;
  Notify(Prop::kLocked);
}

void ComboBox::SetSelStart(int start) {
  EditState state{text_, start, 0};
  internal::ClampSelection(state);
  sel_start_ = state.sel_start;
  sel_length_ = 0;
  // Unlike the text box, this reports kSelection even when the caret did not move.
  Notify(Prop::kSelection);
}

void ComboBox::SetSelLength(int length) {
  EditState state{text_, sel_start_, length};
  internal::ClampSelection(state);
  sel_length_ = state.sel_length;
  Notify(Prop::kSelection);
}

bool ComboBox::UserSelect(int index) {
  CheckItemIndex(index);
  // A locked combo refuses after the index check and before the focus moves.
  if (locked_) return false;
  return PickItem(index);
}

void ComboBox::UserEdit(std::string text, int caret) {
  // Only a drop-down combo takes typed text; a drop-down list ignores it.
  if (!AcceptsUser() || locked_ || style_ != ComboStyle::kDropDownCombo) return;
  EditState state = internal::UserEditState(std::move(text), caret);
  TypedText(std::move(state.text), state.sel_start);
}

bool ComboBox::DefaultKey(int key_code, int /*shift*/) {
  // Up and Down step through the items in both styles. The key counts as used even at either end
  // or when locked, so it is not passed on. Down from -1 selects 0; Up from 0 does nothing.
  if (key_code == kKeyUp || key_code == kKeyDown) {
    int index = key_code == kKeyUp ? list_index_ - 1 : list_index_ + 1;
    if (!locked_ && index >= 0 && index < ListCount()) SetListIndex(index);
    return true;
  }
  if (style_ != ComboStyle::kDropDownCombo) return false;
  EditState state{text_, sel_start_, sel_length_};
  if (!internal::ApplyEditKey(state, key_code, !locked_)) return false;
  // A pure caret move reports only the selection; a changed text goes through TypedText and raises
  // Change.
  if (state.text != text_) {
    TypedText(std::move(state.text), state.sel_start);
  } else {
    sel_start_ = state.sel_start;
    sel_length_ = state.sel_length;
    Notify(Prop::kSelection);
  }
  return true;
}

bool ComboBox::DefaultChar(int ch) {
  if (locked_ || style_ != ComboStyle::kDropDownCombo) return false;
  EditState state{text_, sel_start_, sel_length_};
  // The combo passes no multi-line and no length limit.
  if (!internal::ApplyEditChar(state, ch, false, 0)) return false;
  TypedText(std::move(state.text), state.sel_start);
  return true;
}

// ---------------------------------------------------------------------------------------------
// CheckBox, OptionButton

CheckBox::CheckBox() : Widget(Kind::kCheckBox) { SetBackColor(kButtonFace); }

void CheckBox::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Notify(Prop::kCaption);
}

void CheckBox::SetValue(int value) {
  // Values outside 0..2 throw. Click is raised for changes from code too, after the report.
  if (value < 0 || value > 2) throw Error("Invalid property value");
  if (value == value_) return;
  value_ = value;
  Notify(Prop::kValue);
  on_click.Raise();
}

// 0 becomes 1; 1 and 2 become 0.
void CheckBox::OnUserClick() { SetValue(value_ == 0 ? 1 : 0); }

bool CheckBox::DefaultChar(int ch) {
  if (ch != kKeySpace) return false;
  OnUserClick();
  return true;
}

OptionButton::OptionButton() : Widget(Kind::kOptionButton) { SetBackColor(kButtonFace); }

void OptionButton::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Notify(Prop::kCaption);
}

void OptionButton::SetValue(bool value) {
  // Setting the value it already has raises nothing. Clearing touches no other button and raises
  // no Click; setting true goes through Select.
  if (value == value_) return;
  if (value) {
    Select(true);
  } else {
    value_ = false;
    Notify(Prop::kValue);
  }
}

void OptionButton::Select(bool raise_click) {
  // The group is every option button of the form with the same Container, null meaning the form
  // itself. The others are cleared through SetValue(false), which reports each one and raises no
  // Click.
  for (Widget* widget : form().Controls()) {
    if (widget != this && widget->kind() == Kind::kOptionButton &&
        widget->Container() == Container()) {
      static_cast<OptionButton*>(widget)->SetValue(false);
    }
  }
  if (!value_) {
    value_ = true;
    Notify(Prop::kValue);
  }
  // Raised even when the button was already set, so a user click on the selected option raises
  // Click again.
  if (raise_click) on_click.Raise();
}

void OptionButton::OnUserClick() { Select(true); }

bool OptionButton::DefaultChar(int ch) {
  if (ch != kKeySpace) return false;
  OnUserClick();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Buttons

CommandButton::CommandButton() : Widget(Kind::kCommandButton) { SetBackColor(kButtonFace); }

void CommandButton::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Notify(Prop::kCaption);
}

void CommandButton::SetDefault(bool is_default) {
  if (is_default == default_) return;
  default_ = is_default;
  Notify(Prop::kDefaultCancel);
  // Run after this button is stored and reported, leaving one Default per form; SetCancel below
  // keeps one Cancel the same way.
  if (is_default) form().ClearDefaultExcept(this);
}

void CommandButton::SetCancel(bool is_cancel) {
  if (is_cancel == cancel_) return;
  cancel_ = is_cancel;
  Notify(Prop::kDefaultCancel);
  if (is_cancel) form().ClearCancelExcept(this);
}

bool CommandButton::DefaultChar(int ch) {
  if (ch != kKeySpace) return false;
  // Space raises Click directly, with no other change to the button.
  on_click.Raise();
  return true;
}

ImageButton::ImageButton() : Widget(Kind::kImageButton) {}

void ImageButton::SetPicture(std::string picture) {
  if (picture == picture_) return;
  picture_ = std::move(picture);
  Notify(Prop::kPicture);
}

CompositeButton::CompositeButton() : Widget(Kind::kCompositeButton) {
  SetBackColor(kButtonFace);
  Font font = TextFont();
  font.bold = true;
  font.charset = 238;
  SetTextFont(font);
}

void CompositeButton::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Notify(Prop::kCaption);
}

void CompositeButton::SetPicture(std::string picture) {
  if (picture == picture_) return;
  picture_ = std::move(picture);
  Notify(Prop::kPicture);
}

bool CompositeButton::DefaultChar(int ch) {
  if (ch != kKeySpace) return false;
  on_click.Raise();
  return true;
}

// ---------------------------------------------------------------------------------------------
// ListBox

ListBox::ListBox() : ListControl(Kind::kListBox) {}

void ListBox::AddItem(std::string item, int index) { InsertItem(std::move(item), index); }

void ListBox::RemoveItem(int index) { EraseItem(index); }

void ListBox::Clear() { ReplaceItems({}); }

void ListBox::SetList(int index, std::string item) {
  CheckItemIndex(index);
  items_[static_cast<std::size_t>(index)] = std::move(item);
  Notify(Prop::kItems);
}

std::string ListBox::Text() const {
  return list_index_ >= 0 ? items_[static_cast<std::size_t>(list_index_)] : std::string();
}

void ListBox::ListIndexChanged(int /*old_index*/) {
  if (list_index_ >= 0) on_click.Raise();
}

bool ListBox::UserSelect(int index) { return PickItem(index); }

bool ListBox::UserDblClickItem(int index) { return PickItemTwice(index); }

bool ListBox::DefaultKey(int key_code, int /*shift*/) {
  if (key_code != kKeyUp && key_code != kKeyDown) return false;
  int index = key_code == kKeyUp ? list_index_ - 1 : list_index_ + 1;
  if (index >= 0 && index < ListCount()) SetListIndex(index);
  return true;
}

// ---------------------------------------------------------------------------------------------
// UpDown

UpDown::UpDown() : Widget(Kind::kUpDown) {}

int UpDown::Clamp(int value) const {
  // The ends are put in order so a reversed range works: with Min 10 and Max 0, Clamp(12) gives 10
  // and Clamp(-3) gives 0.
  return std::clamp(value, std::min(min_, max_), std::max(min_, max_));
}

void UpDown::SetValue(int value) {
  value = Clamp(value);
  if (value == value_) return;
  value_ = value;
  Notify(Prop::kValue);
  // The buddy's text, and the buddy's own Change, come before this widget's Change.
  if (buddy_ != nullptr && sync_buddy_) buddy_->SetText(std::to_string(value_));
  on_change.Raise();
}

void UpDown::SetMin(int min) {
  if (min == min_) return;
  min_ = min;
  Notify(Prop::kRange);
  // Re-clamping reports kValue but raises no Change and leaves the buddy's text as it is.
  int clamped = Clamp(value_);
  if (clamped != value_) {
    value_ = clamped;
    Notify(Prop::kValue);
  }
}

void UpDown::SetMax(int max) {
  if (max == max_) return;
  max_ = max;
  Notify(Prop::kRange);
  int clamped = Clamp(value_);
  if (clamped != value_) {
    value_ = clamped;
    Notify(Prop::kValue);
  }
}

void UpDown::SetIncrement(int increment) {
  // Zero or negative throws; direction comes from Step, not from the sign.
  if (increment <= 0) throw Error("Invalid property value");
  if (increment == increment_) return;
  increment_ = increment;
  Notify(Prop::kRange);
}

void UpDown::SetBuddy(TextBox* buddy) {
  if (buddy == buddy_) return;
  buddy_ = buddy;
  // A new buddy is reported as kRange.
  Notify(Prop::kRange);
}

bool UpDown::Step(bool up) {
  if (!AcceptsUser()) return false;
  if (buddy_ != nullptr) {
    const std::string& text = buddy_->Text();
    int parsed = 0;
    // The whole text must parse as an int: "7" is taken, while "", "7a" and " 7" are ignored. The
    // parsed value is clamped and stored without any report, so SetValue then compares against it:
    // with buddy "7" and Up, the value becomes 8, the buddy shows "8", and Change is raised.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error == std::errc() && end == text.data() + text.size() && !text.empty()) {
      value_ = Clamp(parsed);
    }
  }
  // Up moves towards Max whatever the order of the ends. With Min 10 and Max 0, (0 >= 10) is
  // false, which does not equal up, so the direction is -1 and Up takes 5 to 4.
  int direction = (max_ >= min_) == up ? 1 : -1;
  SetValue(value_ + direction * increment_);
  return true;
}

bool UpDown::UserUp() { return Step(true); }

bool UpDown::UserDown() { return Step(false); }

}  // namespace kvad::forms
