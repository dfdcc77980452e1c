#include "framework/grid/cell_editor.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "framework/numbers/numbers.h"
#include "platform/forms/error_box.h"
#include "platform/text/text.h"

namespace kvad::grid {
namespace {

// What an edit's text holds: white space alone (a line break or a tab pasted from a copied cell)
// is the empty value, as the empty text and blanks are; any other text stays as typed.
std::string EditValue(const std::string& text) {
  return text::TrimWhiteSpace(text).empty() ? std::string() : text;
}

// The character a KeyPress code stands for, as UTF-8. A negative code is a 16-bit code unit
// that came through a signed integer; surrogates stand for no character on their own.
std::string CharOf(int key) {
  return text::CharToUtf8(static_cast<char32_t>(key < 0 ? key & 0xFFFF : key));
}

}  // namespace

bool CheckNumeric(forms::FormHost& host, const std::string& text, const NumericCheck& check) {
  if (numbers::IsLocaleNumber(text)) return true;
  host.ShowMessage(forms::MessageBox{check.text, check.title, forms::MsgIcon::kExclamation,
                                     forms::MsgButtons::kOk});
  return false;
}

GridCellEditor::GridCellEditor(container::Container& container, forms::Grid& grid,
                               forms::TextBox& box, CellEditorOptions options)
    : container_(container), grid_(grid), box_(box), options_(std::move(options)) {
  box_.SetVisible(false);
  box_.SetBackColor(kEditBoxColor);

  const std::string& g = grid_.Name();
  const std::string& b = box_.Name();
  grid_.on_got_focus.Connect([this, g] { Guard(g + "_GotFocus", [this] { GridGotFocus(); }); });
  // Raised for every move of the current cell (a shading walk moves it cell by cell): its name
  // is put together once.
  grid_.on_leave_cell.Connect(
      [this, routine = g + "_LeaveCell"] { Guard(routine, [this] { Commit(); }); });
  grid_.on_key_press.Connect([this, g](int& key_ascii) {
    if (key_ascii != forms::kKeyReturn || !options_.dbl_click) return;
    Guard(g + "_KeyPress", [this] { options_.dbl_click(); });
  });
  grid_.on_dbl_click.Connect([this, g] {
    if (options_.dbl_click) Guard(g + "_DblClick", [this] { options_.dbl_click(); });
  });
  grid_.on_scroll.Connect([this, g] {
    if (Editing()) Guard(g + "_Scroll", [this] { PlaceBox(); });
  });
  box_.on_key_down.Connect([this](int& key_code, int shift) { EditKeyCode(key_code, shift); });
  // Enter is taken by KeyDown; swallowing its character keeps the box from beeping.
  box_.on_key_press.Connect([](int& key_ascii) {
    if (key_ascii == forms::kKeyReturn) key_ascii = 0;
  });
  box_.on_validate.Connect(
      [this, b](bool& /*cancel*/) { Guard(b + "_Validate", [this] { BoxValidate(); }); });
  box_.on_lost_focus.Connect([this, b] {
    if (options_.box_lost_focus) Guard(b + "_LostFocus", [this] { options_.box_lost_focus(); });
  });
}

bool GridCellEditor::CheckNumeric(const std::string& text) {
  return grid::CheckNumeric(container_, text, options_.numeric);
}

bool GridCellEditor::Acceptable(const std::string& text) {
  // Nothing typed: the cell keeps what it held, whatever that is.
  if (Unchanged() && text == box_.Text()) return true;
  if (options_.value == CellValue::kNumber && !CheckNumeric(text)) return false;
  const ValueCheck& check = options_.accept;
  if (!check.accepts || check.accepts(text)) return true;
  if (!check.refusal_text.empty()) {
    container_.Message(check.refusal_text, check.refusal_title, forms::MsgIcon::kCritical);
  }
  return false;
}

void PlaceOverCell(const forms::Grid& grid, forms::Widget& editor) {
  editor.Move(grid.Left() + grid.CellLeft(), grid.Top() + grid.CellTop(),
              std::max(0, grid.CellWidth() - 4), std::max(0, grid.CellHeight() - 4));
}

void GridCellEditor::PlaceBox() { PlaceOverCell(grid_, box_); }

void GridCellEditor::StartCellEdit(int key) {
  if (key < 0 || key > forms::kKeySpace) {
    box_.SetText(CharOf(key));
    box_.SetSelStart(1);
    opened_with_.reset();
  } else {
    box_.SetText(grid_.Text());
    box_.SetSelStart(1000);  // past the end: the caret goes after the last character
    opened_with_ = grid_.Text();
  }
  PlaceBox();
  box_.SetVisible(true);
  box_.SetFocus();
}

void GridCellEditor::Commit() {
  if (!box_.Visible()) return;
  grid_.SetText(Unchanged() ? box_.Text() : EditValue(box_.Text()));
  // Hidden before anything else runs, so that a commit set off from inside (a LostFocus or
  // after_commit that moves the current cell) finds nothing left to write.
  box_.SetVisible(false);
  if (options_.after_commit) options_.after_commit();
}

void GridCellEditor::CommitValidated() {
  if (!box_.Visible()) return;
  BoxValidate();
  Commit();
}

void GridCellEditor::GridGotFocus() {
  for (GridCellEditor* other : commit_first_) {
    if (other != nullptr && other != this) other->Commit();
  }
  Commit();
}

bool GridCellEditor::Unchanged() const { return opened_with_ && box_.Text() == *opened_with_; }

std::string GridCellEditor::Normalized() const {
  if (Unchanged()) return box_.Text();
  const std::string typed = EditValue(box_.Text());
  std::string text = options_.normalize ? options_.normalize(typed) : typed;
  if (options_.value == CellValue::kText) return text;
  return numbers::NormalizeNumber(text, options_.decimals);
}

void GridCellEditor::BoxValidate() {
  box_.SetText(Normalized());
  // A refused value is dropped: the hidden box is not written by the commit that follows.
  box_.SetVisible(Acceptable(box_.Text()));
}

void GridCellEditor::Confirm() {
  box_.SetText(Normalized());
  box_.SetVisible(Acceptable(box_.Text()));
  grid_.SetFocus();
}

void GridCellEditor::EditKeyCode(int key_code, int /*shift*/) {
  Guard("EditKeyCode", [this, key_code] {
    switch (key_code) {
      case forms::kKeyReturn:
        Confirm();
        if (options_.enter_moves_down && grid_.Row() < grid_.Rows() - 1) {
          grid_.SetRow(grid_.Row() + 1);
        }
        break;
      case forms::kKeyEscape:
        box_.SetVisible(false);
        grid_.SetFocus();
        if (options_.after_escape) options_.after_escape();
        break;
      case forms::kKeyUp:
        Confirm();
        container_.DoEvents();
        if (grid_.Row() > grid_.FixedRows()) grid_.SetRow(grid_.Row() - 1);
        break;
      case forms::kKeyDown:
        Confirm();
        container_.DoEvents();
        if (grid_.Row() < grid_.Rows() - 1) grid_.SetRow(grid_.Row() + 1);
        break;
      default:
        break;
    }
  });
}

void GridCellEditor::Guard(const std::string& routine, const std::function<void()>& body) {
  forms::RunWithErrorBox(
      &container_, [&] { return options_.error_title_prefix + routine + "()"; }, body);
}

void CommitOthersFirst(std::initializer_list<GridCellEditor*> editors) {
  for (GridCellEditor* editor : editors) {
    std::vector<GridCellEditor*> others;
    for (GridCellEditor* other : editors) {
      if (other != editor) others.push_back(other);
    }
    editor->SetCommitFirst(std::move(others));
  }
}

void CommitOpenEdits(std::initializer_list<GridCellEditor*> editors, CommitErrors errors) {
  for (GridCellEditor* editor : editors) {
    if (errors == CommitErrors::kEditorBox) {
      editor->CommitAsLeaveCell();
    } else {
      editor->Commit();
    }
  }
}

}  // namespace kvad::grid
