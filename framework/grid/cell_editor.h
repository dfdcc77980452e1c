#pragma once
// The in-place grid cell editor. The document grids cannot edit a cell themselves: a hidden
// single-line text box of the control's surface is moved over the current cell, takes the
// cell's text, and on confirmation writes the number back into the cell once it reads as a
// number (or, in a text editor, the text). A control makes one editor per grid and box and connects
// nothing itself: the editor handles the grid's GotFocus, LeaveCell, KeyPress, DblClick and Scroll
// and the box's KeyDown, KeyPress, Validate and LostFocus.
//
// The box's visibility is the editor's state: a visible box holds an edit not yet written to
// its grid. Committing writes it into the grid's current cell, so the events that commit run
// before the current cell moves: moving the focus from the box to the grid runs the box's
// Validate, its LostFocus, then the grid's GotFocus (the commit); changing the grid's current
// cell runs LeaveCell (the commit) before the change. Clicking another cell while editing
// therefore commits into the edited cell, not into the clicked one.
//
// What differs from control to control is in CellEditorOptions: the decimals a value is
// committed with, the text of the "not a number" box, what a commit sets off, the grid's own
// double click, and what the box losing the focus sets off.
//
// The editor must live as long as its grid and box can raise events: declare it after the
// surface that owns them.

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/container/container.h"
#include "platform/forms/grid.h"
#include "platform/forms/widgets.h"

namespace kvad::grid {

inline constexpr char kInvalidNumberText[] = "Некорректное значение поля Номер.";
inline constexpr char kMessageTitle[] = "KVAD";
// The light grey of the edit boxes.
inline constexpr forms::Color kEditBoxColor = forms::Rgb(224, 224, 224);

// The box that tells the user a typed value is no number.
struct NumericCheck {
  std::string text = kInvalidNumberText;
  std::string title = kMessageTitle;
};

// True when text reads as a number in the user's locale (an empty text does not); otherwise
// shows check.text with the exclamation icon and check.title, and returns false.
bool CheckNumeric(forms::FormHost& host, const std::string& text, const NumericCheck& check = {});

// A check of the value a commit would write, once it reads as a number (the despatch advice's
// despatched quantity, never below what is packed).
struct ValueCheck {
  // False refuses the value. Unset: every number is taken.
  std::function<bool(const std::string&)> accepts;
  // The box a refusal shows, with the critical icon; an empty text refuses quietly.
  std::string refusal_text;
  std::string refusal_title = kMessageTitle;
};

// What an edit's text is taken as.
enum class CellValue {
  // A number: written with the committed decimals; a text that reads as no number is refused
  // with the "not a number" box.
  kNumber,
  // A text: written as normalize gives it (unset: as typed), never read as a number, so only
  // the value check may refuse it (a document number; an amount that may be emptied and whose
  // own check drops what is no number without a word).
  kText,
};

struct CellEditorOptions {
  // Decimals of a committed number, written in the user's format (2 in most controls, 3 for
  // the quantities of the order control).
  int decimals = 2;
  NumericCheck numeric;
  // Title of the box of an error inside the editor's own routines: this followed by the
  // routine's name and "()", e.g. "Ошибка в EditKeyCode()".
  std::string error_title_prefix = "Ошибка в ";
  // Runs after an edit was written into the grid (RecalculateTotals, CountCompleteLines).
  std::function<void()> after_commit;
  // Runs when the box loses the focus, before the grid's GotFocus commits it (the invoice's
  // full recalculation).
  std::function<void()> box_lost_focus;
  // Applied to an edit's text before it is written (a number with the committed decimals), on
  // Enter, Up, Down and the box's Validate (the despatch advice's clamp of a quantity to what
  // was ordered). Unset: the text as typed.
  std::function<std::string(const std::string&)> normalize;
  // Checked on Enter, Up, Down and the box's Validate with the text a commit would write (a
  // number editor's once it reads as a number): a refused value is dropped as a text that is no
  // number is dropped, the box hidden and the cell unchanged.
  ValueCheck accept;
  // Enter also moves the current row one down (while below the last row), as Down does.
  bool enter_moves_down = false;
  // Runs after Esc dropped an edit and the grid took the focus.
  std::function<void()> after_escape;
  // The grid's double click, the control's own (it usually calls StartCellEdit on the cells it
  // edits in place). Enter pressed in the grid runs it too. Unset: both do nothing.
  std::function<void()> dbl_click;
  CellValue value = CellValue::kNumber;
};

class GridCellEditor {
 public:
  // Connects the handlers and hides the box, giving it the editor's grey.
  GridCellEditor(container::Container& container, forms::Grid& grid, forms::TextBox& box,
                 CellEditorOptions options = {});
  GridCellEditor(const GridCellEditor&) = delete;
  GridCellEditor& operator=(const GridCellEditor&) = delete;

  forms::Grid& grid() const { return grid_; }
  forms::TextBox& box() const { return box_; }
  // Texts may change after start-up (a translated control sets them once its texts arrived).
  CellEditorOptions& options() { return options_; }

  // The editors whose open edits this grid's GotFocus commits first, in this order.
  void SetCommitFirst(std::vector<GridCellEditor*> others) { commit_first_ = std::move(others); }

  // True while an edit is open (the box is visible).
  bool Editing() const { return box_.Visible(); }

  // Opens the editor over the grid's current cell. A key below 0 or above 32 (a typed
  // printable character) starts the box with that character and the caret after it; 0 to 32
  // (the controls pass 32) start it with the cell's text and the caret at its end. The box is
  // moved over the cell (PlaceBox), shown and given the focus.
  void StartCellEdit(int key);

  // The box's KeyDown. Enter: the text becomes what a commit writes (Normalized); the box stays
  // visible only when Acceptable takes it; the focus goes to the grid, whose GotFocus commits a
  // visible box; with enter_moves_down the row then moves down as for Down. Esc: the box is hidden
  // (the edit is dropped), the grid takes the focus, after_escape runs. Up, Down: as Enter, then
  // pending events run, then the current row moves one up (while above the fixed rows) or down
  // (while below the last row), even when the value was refused. Other keys: nothing. An error
  // shows its description in a critical box titled error_title_prefix + "EditKeyCode()" and the key
  // is ignored. The shift state is unused.
  void EditKeyCode(int key_code, int shift);

  // The grid's LeaveCell: when the box is visible, its text goes into the grid's current cell
  // (white space alone as the empty text, as every commit takes it),
  // the box is hidden and after_commit runs; when it is hidden, nothing. Controls call it to
  // commit an open edit before a command (new document, add or delete a line).
  void Commit();

  // Raises the grid's LeaveCell, which commits under the editor's own error box.
  void CommitAsLeaveCell() { grid_.on_leave_cell.Raise(); }

  // The box's Validate, then Commit: an open edit is tidied, checked and written (or dropped)
  // as when the focus moves from the box to the grid. For a command whose button takes no focus,
  // so that the box's own check never ran.
  void CommitValidated();

  // CheckNumeric with this editor's texts.
  bool CheckNumeric(const std::string& text);
  // CheckNumeric (a number editor only), then options.accept (showing its refusal box, if it
  // has one). The cell's own text, left as the box was opened with it, is always taken: an
  // edit in which nothing was typed changes nothing and refuses nothing.
  bool Acceptable(const std::string& text);

  // Moves the box over the grid's current cell (PlaceOverCell).
  void PlaceBox();

 private:
  // Runs a handler; an error shows its description in a critical box titled after routine.
  void Guard(const std::string& routine, const std::function<void()>& body);
  // Enter: normalise, check, focus to the grid.
  void Confirm();
  // True while the box holds the very text of the cell it was opened over.
  bool Unchanged() const;
  // The box's text as a commit writes it: white space alone (a pasted line break, a tab) is the
  // empty text, as it is in every box; then options.normalize, then a number's committed
  // decimals; an unchanged text as it is.
  std::string Normalized() const;
  void GridGotFocus();
  void BoxValidate();

  container::Container& container_;
  forms::Grid& grid_;
  forms::TextBox& box_;
  CellEditorOptions options_;
  std::vector<GridCellEditor*> commit_first_;
  // The cell's text the box was opened with; nothing when it was opened with a typed character.
  std::optional<std::string> opened_with_;
};

// Moves an editor over the grid's current cell: left = grid.Left + CellLeft, top = grid.Top +
// CellTop, width and height 4 twips less than the cell's, so the cell's grid lines stay visible
// around it.
void PlaceOverCell(const forms::Grid& grid, forms::Widget& editor);

// Where the error of a commit run before a command ends.
enum class CommitErrors {
  kEditorBox,  // each commit runs as its grid's LeaveCell: in the editor's own box
  kToCaller,   // each commit is called directly: in the box of the command's handler
};

// Links the editors of one control: a grid taking the focus commits the open edits of all the
// others first, in the order given here.
void CommitOthersFirst(std::initializer_list<GridCellEditor*> editors);

// Commits the open edit of each editor, in order, before a command (new document, add or delete
// a line, send, save, load).
void CommitOpenEdits(std::initializer_list<GridCellEditor*> editors, CommitErrors errors);

}  // namespace kvad::grid
