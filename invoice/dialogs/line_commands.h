#pragma once
// The line buttons of the invoice (and of the controls built like it): add a line through the
// line dialog, edit the current line through it (shown, or quietly for a full recalculation),
// delete the current line, and the lines grid's double click. The commands work on the
// control's lines grid through the hooks the control gives them.
//
// Lines are rows 1 to LineCount of the grid, column 0 holds the line number. While the dialog
// is open the control's surface is disabled; it is enabled again on every way out, errors
// included. The grid's redraw is off while a row is created, written or removed.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "invoice/dialogs/dlg_dodaj.h"
#include "invoice/dialogs/invoice_layout.h"
#include "platform/forms/forms.h"

namespace kvad::container {
class Container;
}
namespace kvad::debuglog {
class DebugLog;
}

namespace kvad::invoice {

// What the commands need of the control.
struct LineGridHooks {
  forms::Form* surface = nullptr;        // the control: owner of the dialog, disabled meanwhile
  forms::Grid* grid = nullptr;           // grdPozycje
  int* line_count = nullptr;             // LineCount
  std::function<int()> base_row_height;  // BaseRowHeight
  // Commits any cell edit still open in the control's grids.
  std::function<void()> commit_cell_edits;
  // ZatwierdzPozycje(row, mode): writes the dialog's fields into the row (mode 1 add, 2 edit)
  // and recomputes the totals.
  std::function<void(int row, int mode)> write_row;
  std::function<void()> recalculate_totals;
  // Shades the row as its line check judges it: white when complete, the incomplete shade
  // otherwise.
  std::function<void(int row)> shade_row;
  std::function<void()> clear_grids;
  // Opens the in-place editor on the current cell.
  std::function<void()> start_cell_edit;
};

class LineCommands {
 public:
  LineCommands(container::Container& container, debuglog::DebugLog* log,
               forms::LazyForm<DlgDodaj>& dialog, LineGridHooks hooks);

  // Adds a line after the last one through the dialog.
  void btnDodaj_Click();
  // The edit action on the grid's current row. Shown: the dialog opens with the line and an
  // accepted change is written back. Quiet: the line is loaded into the hidden dialog, its
  // amounts recomputed and checked without messages; a line that passes is written back, one
  // that fails is left exactly as it was. Returns whether a quiet check passed.
  bool btnEdytuj_Click(bool quiet);
  // Deletes the current line, renumbering the rest, without a question.
  void btnUsun_Click();
  // Double click (or Enter) in the lines grid: by column, edit the line (EAN), toggle a tall
  // row (name), or edit the cell in place (quantity, rate).
  void grdPozycje_DblClick();

  // Loads row r of the grid into the dialog's fields (the edit action's load, without showing
  // or checking anything).
  void LoadLine(DlgDodaj& dlg, int row);

 private:
  void Trace(const std::string& message) const;
  void FocusGrid();
  // Runs a line button's body; its run-time error ends in the routine's critical box.
  void Guard(std::string_view routine, const std::function<void()>& body);

  container::Container& container_;
  debuglog::DebugLog* log_;
  forms::LazyForm<DlgDodaj>& dialog_;
  LineGridHooks hooks_;
  std::string step_;  // the edit action's step, named in its error box
};

}  // namespace kvad::invoice
