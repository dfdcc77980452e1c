#pragma once
// The catalogue's line roads: add a product (with its traded and despatch unit when the user
// gives them), edit the current row, delete the current row, all through the line dialog, and
// the commit that copies the dialog into one row of the lines grid. The roads work on the
// control's lines grid through the hooks the control gives them.
//
// Lines are rows 1 to LineCount; col::kLineNumber holds the line number, col::kItemType the
// row's kind ("CU", "TU", "DU") and col::kLink the row of its next packaging level ("-1" for
// none). While
// the dialog is open the control is disabled; it is enabled again on every way out.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/forms/forms.h"
#include "productcatalogue-ext/dialogs/catalogue_columns.h"
#include "productcatalogue-ext/dialogs/dlg_dodaj.h"
#include "productcatalogue-ext/dialogs/line_dialog_members.h"

namespace kvad::container {
class Container;
}

namespace kvad::catalogue {

// What the roads need of the control.
struct LineRoadHooks {
  forms::Form* surface = nullptr;         // the control: owner of the dialog, disabled meanwhile
  forms::Grid* grid = nullptr;            // grdPozycje
  int* line_count = nullptr;              // LineCount (at most 32767)
  std::function<void()> update_products;  // UpdateProducts
  std::function<void()> leave_cell;       // grdPozycje_LeaveCell
  // SetHierarchyProduct(row, unit_row, kind): column 49 = unit_row; kind 1 or 2 also writes
  // the next level's kind, pack quantity and GTIN (given here from the dialog's unit group).
  std::function<void(int row, int unit_row, int kind, const std::string& pack_quantity,
                     const std::string& gtin)>
      set_hierarchy;
  std::function<void()> count_complete_lines;  // CountCompleteLines
  std::function<void()> clear_lines;           // ClearLines
};

class LineRoads {
 public:
  // The dialog is made in `dialog` on first use; the members and the container outlive it.
  LineRoads(container::Container& container, forms::LazyForm<DlgDodaj>& dialog,
            LineDialogMembers& members, LineRoadHooks hooks);

  void btnDodaj_Click();
  void btnEdytuj_Click();
  void btnUsun_Click();

  // Copies the dialog into the row; type 0 product, 1 traded unit, 2 despatch unit (any other
  // type writes no kind). An error ends only the commit, in its box.
  void ZatwierdzPozycje(int row, int type);
  void CommitTUFields(int row);
  void CommitDUFields(int row);
  // Fills the unit groups of the levels the row links to (linetype 0: its traded unit and that
  // one's despatch unit; 1: its despatch unit).
  void FillUnitGroups(int linetype, int row);
  void FillTUFields(int row);
  void FillDUFields(int row);

 private:
  DlgDodaj& Dialog();
  // Shows the dialog modally; a dialog closed by its frame is unloaded afterwards.
  void ShowDialog();
  // A new row at the end, numbered LineCount + 1.
  int AppendRow();
  // Throws "Overflow" when `rows` more lines would pass the limit of lines.
  void CheckRoomFor(int rows) const;
  void PrepareAdd(DlgDodaj& dlg);
  void FillFromRow(DlgDodaj& dlg, int row);
  void FocusGrid();
  // Runs a line button's body; its run-time error ends in the routine's critical box.
  void Guard(std::string_view routine, const std::function<void()>& body);
  const std::string& Cell(int row, int col) const;
  void SetCell(int row, int col, std::string value);

  container::Container& container_;
  forms::LazyForm<DlgDodaj>& dialog_;
  LineDialogMembers& members_;
  LineRoadHooks hooks_;
};

// After row `removed` left the grid: links to it become "-1", links to rows below it follow
// them up by one, so no row names another product afterwards.
void RelinkAfterRemoval(forms::Grid& grid, int removed, int line_count);

}  // namespace kvad::catalogue
