#pragma once
// The base of every widget of the model: a plain object that holds its state, raises its events
// and tells the observers of its form what changed.
//
// Three kinds of callers use a widget:
// - control code sets and reads properties (SetText, Text) and connects handlers (on_change);
//   setting a value from code raises the widget's Change/Click at once, inside the setter;
// - a renderer observes the form (FormObserver) and mirrors each Change to the toolkit;
// - a renderer or the headless container feeds the user's actions through the User* methods
//   and Form::PressKey, which raise the events the same action raises in the original widgets,
//   in the same order (focus moves first: Validate, LostFocus, GotFocus; then the action).

#include <string>

#include "platform/forms/basics.h"
#include "platform/forms/event.h"

namespace kvad::forms {

class Form;
class Frame;
class Widget;

enum class Kind {
  kLabel,
  kTextBox,
  kComboBox,
  kCheckBox,
  kOptionButton,
  kFrame,
  kCommandButton,
  kImageButton,
  kCompositeButton,
  kListBox,
  kDatePicker,
  kUpDown,
  kDriveList,
  kFolderList,
  kFileList,
  kTimer,
  kGrid,
};

// What changed, for a renderer. Changes are reported only when a value really changes.
enum class Prop {
  // Every widget.
  kEnabled,
  kVisible,
  kGeometry,  // Left, Top, Width, Height
  kFont,
  kColors,  // BackColor, ForeColor and the grid's colour properties
  kToolTipText,
  kTabOrder,
  kRefresh,  // Refresh called: repaint
  // Texts.
  kCaption,
  kText,
  kSelection,  // SelStart, SelLength
  kLocked,
  kAlignment,
  kMaxLength,
  kMultiLine,
  kBorder,
  kPicture,
  // Values and lists.
  kValue,  // check box, option button, date picker (value or its check box), up-down
  kItems,  // the list of a combo, list box, drive, folder or file list was rebuilt or changed
  kListIndex,
  kStyle,
  kDefaultCancel,
  kRange,   // up-down Min, Max, Increment, buddy
  kFormat,  // date picker Format, CustomFormat, CheckBox
  kPath,    // drive, folder or file list Drive/Path
  kPattern,
  kInterval,
  // Grid.
  kShape,        // Rows, Cols, FixedRows, FixedCols; rows added or removed: reload the grid
  kCell,         // the text of cell (row, col)
  kCellFormat,   // colours, alignment or font of cell (row, col)
  kColumn,       // width or alignment of column col
  kRow,          // height of row row
  kCurrentCell,  // Row, Col, RowSel, ColSel
  kScroll,       // TopRow, LeftCol
  kRedraw,
  kWordWrap,
  // Form (Change::widget is null): Caption, Visible, Enabled, Geometry; and the focus owner.
  kFocus,  // the focus owner changed; Change::widget is the new owner (null: none)
};

struct Change {
  Form* form = nullptr;
  Widget* widget = nullptr;  // null for a change of the form itself
  Prop prop = Prop::kRefresh;
  int row = -1;  // grid cell, row or column the change is about; -1 otherwise
  int col = -1;
};

class FormObserver {
 public:
  virtual ~FormObserver() = default;
  virtual void OnChange(const Change& change) = 0;
};

class Widget {
 public:
  virtual ~Widget();
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;

  Kind kind() const { return kind_; }
  const std::string& Name() const { return name_; }
  Form& form() const { return *form_; }
  Frame* Container() const { return container_; }  // the frame it sits in, or null

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);

  // Position and size in twips, relative to the form (not to the frame). 0 width and height
  // mean "not placed": the renderer lays the widget out from the form's order and grouping.
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left) { Move(left, top_, width_, height_); }
  void SetTop(int top) { Move(left_, top, width_, height_); }
  void SetWidth(int width) { Move(left_, top_, width, height_); }
  void SetHeight(int height) { Move(left_, top_, width_, height); }
  void Move(int left, int top) { Move(left, top, width_, height_); }
  void Move(int left, int top, int width, int height);

  const std::string& ToolTipText() const { return tool_tip_text_; }
  void SetToolTipText(std::string text);
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  const Font& TextFont() const { return font_; }
  void SetTextFont(const Font& font);
  void SetFontName(std::string name);
  void SetFontSize(double size);
  void SetFontBold(bool bold);
  void SetFontCharset(int charset);

  Color BackColor() const { return back_color_; }
  void SetBackColor(Color color);
  Color ForeColor() const { return fore_color_; }
  void SetForeColor(Color color);

  // Position in the form's tab order (0 first). Setting it moves the widget there and
  // renumbers the others, as in the original forms.
  int TabIndex() const;
  void SetTabIndex(int index);
  bool TabStop() const { return tab_stop_; }
  void SetTabStop(bool tab_stop) { tab_stop_ = tab_stop; }
  // False: moving the focus onto this widget does not run the Validate of the widget left.
  bool CausesValidation() const { return causes_validation_; }
  void SetCausesValidation(bool causes) { causes_validation_ = causes; }

  // "Can take the focus": a widget kind that takes the focus, visible and enabled, in frames
  // that are visible and enabled.
  bool CanTakeFocus() const;
  bool HasFocus() const;
  // Moves the focus here from code, with the events of a focus move (Validate of the widget
  // left may refuse it). Throws Error when the widget cannot take the focus. On a hidden form
  // it only marks the widget to get the focus when the form is shown.
  void SetFocus();
  void Refresh();

  // Events. Which of them a kind raises is told at each kind.
  Event<> on_click;
  Event<> on_dbl_click;
  Event<> on_change;
  Event<> on_got_focus;
  Event<> on_lost_focus;
  Event<bool&> on_validate;                 // Cancel: keep the focus, drop the pending click
  Event<int&> on_key_press;                 // KeyAscii (a Unicode code point); 0 swallows it
  Event<int&, int> on_key_down;             // KeyCode, Shift
  Event<int&, int> on_key_up;               // KeyCode, Shift
  Event<int, int, int, int> on_mouse_down;  // Button, Shift, X, Y (twips in the widget)
  Event<int, int, int, int> on_mouse_up;

  // The user's actions. A click on a widget that takes the focus first moves the focus to it
  // (Validate may cancel; then nothing else happens); disabled or hidden widgets, and widgets
  // of a disabled or hidden form, ignore the user. Return false when the action was refused.
  bool UserFocus();
  bool UserClick();
  bool UserDblClick();

 protected:
  explicit Widget(Kind kind);

  void Notify(Prop prop, int row = -1, int col = -1);
  // Whether a widget of this kind takes the focus at all.
  virtual bool Focusable() const { return false; }
  // What a click does after the focus move: default raises Click.
  virtual void OnUserClick();
  virtual void OnUserDblClick();
  // Default handling of a key that KeyDown left alone (arrows, Delete, Home, End...) and of a
  // character that KeyPress left alone. Return true when the key was used.
  virtual bool DefaultKey(int key_code, int shift);
  virtual bool DefaultChar(int ch);
  // Called once the widget belongs to its form, and after Enabled changed.
  virtual void OnAdopted() {}
  virtual void EnabledChanged() {}
  // The user is done with the widget: the focus leaves it (before its Validate runs), or a
  // widget that takes no focus was clicked while it had the focus.
  virtual void Leaving() {}
  // Whether the user may act on it now: it and its frames enabled and visible, form enabled
  // and visible.
  bool AcceptsUser() const;

 private:
  friend class Form;

  // Before a click: the focus moves here, or, for a widget that takes none, the edit of the
  // widget that has it ends. False when the focus move was refused.
  bool FocusForClick();

  Kind kind_;
  std::string name_;
  Form* form_ = nullptr;
  Frame* container_ = nullptr;
  bool enabled_ = true;
  bool visible_ = true;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::string tool_tip_text_;
  std::string tag_;
  Font font_;
  Color back_color_ = kWhite;
  Color fore_color_ = kBlack;
  bool tab_stop_ = true;
  bool causes_validation_ = true;
};

}  // namespace kvad::forms
