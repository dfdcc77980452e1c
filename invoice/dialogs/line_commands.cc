/*
 * Runs the invoice's line buttons on the lines grid that the hooks point to. Add and edit fill the
 * one reused DlgDodaj, show it modally inside a BusyScope, and on acceptance write the row through
 * write_row with the grid's redraw off. Add accepts on DialogResult 1 and edit on 2. Add, delete
 * and Guard report errors through a critical box. Edit catches its own errors and names the last
 * step_ it reached.
 */
#include "invoice/dialogs/line_commands.h"

#include <exception>
#include <utility>

#include "framework/grid/grid_cells.h"
#include "framework/grid/line_steps.h"
#include "framework/log/debug_log.h"
#include "framework/numbers/dates.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "framework/shell/document_control_base.h"
#include "platform/container/container.h"
#include "platform/forms/error_box.h"
#include "platform/text/text.h"

namespace kvad::invoice {
namespace {

// Prefix of the dialog's line label. Add shows line_count + 1 (3 lines give "№ 4"); edit shows the
// grid row, which is the line number.
constexpr char kLineLabel[] = "Товарная позиция № ";

// Selects the list entry when the lookup found one. With an index of -1 the text is typed instead,
// so a value missing from the list still shows.
void SelectOrType(forms::ComboBox& combo, int index, const std::string& text) {
  if (index >= 0) {
    combo.SetListIndex(index);
  } else {
    combo.SetText(text);
  }
}

}  // namespace

LineCommands::LineCommands(container::Container& container, debuglog::DebugLog* log,
                           forms::LazyForm<DlgDodaj>& dialog, LineGridHooks hooks)
    : container_(container), log_(log), dialog_(dialog), hooks_(std::move(hooks)) {}

// Pending cell edits are committed first, so the grid holds its latest values before the line
// count and rows are used.
void LineCommands::btnDodaj_Click() {
  forms::Grid& grid = *hooks_.grid;
  int& line_count = *hooks_.line_count;
  Guard("btnDodaj_Click", [&] {
    hooks_.commit_cell_edits();
    DlgDodaj& dlg = *dialog_;
    {
      // The scope ends once the dialog closes, so the surface is enabled again before the row is
      // written. The dialog is reused, so every field is cleared here; otherwise the previous
      // line's values would remain.
      shell::BusyScope busy(*hooks_.surface, container_, /*wait_cursor=*/false);
      dlg.correctflag = 0;
      dlg.ImageModyfikuj.SetVisible(false);
      dlg.ImageDodaj.SetVisible(true);
      dlg.txtNazwaProd.SetText("");
      dlg.txtEANProd.SetText("");
      dlg.txtKodKup.SetText("");
      dlg.cboxStawkaVAT.SetListIndex(-1);
      dlg.txtNetAmount.SetText("");
      dlg.ckbOpakZwrotne.SetValue(0);
      dlg.txtIloscWart.SetText("");
      dlg.txtKodSprzed.SetText("");
      dlg.txtInvoiceUnitNetPrice.SetText("");
      dlg.txtTaxAmount.SetText("");
      dlg.txtGrossAmount.SetText("");
      dlg.cboxJednostkaMiary.SetText("");
      dlg.comboCountry.SetText("");
      dlg.txtCDN1.SetText("");
      dlg.dpCDN2.SetValue(numbers::PickerToday());
      dlg.txtCDN3.SetText("");
      dlg.txtCDN4.SetText("");
      dlg.opened_customs.Clear();
      dlg.SetCaption("Добавить товарную позицию");
      dlg.lblPozycjaTow.SetCaption(kLineLabel + std::to_string(line_count + 1));
      dlg.btnDodaj.SetCaption("&Dodaj");
      dlg.SetMode(dialog::LineMode::kAdd);
      dlg.Show(forms::ShowMode::kModal, hooks_.surface);
    }
    // Mode 1 makes write_row treat the new row as an added line.
    if (dlg.DialogResult == 1) {
      forms::RedrawOff redraw(grid);
      const int row = grid::AppendNumberedRow(grid, line_count);
      hooks_.write_row(row, 1);
      if (hooks_.shade_row) hooks_.shade_row(row);
    }
    FocusGrid();
  });
}

// The EAN is set before everything else because picking a dictionary product fills the fields. The
// steps after it overwrite those fields with the line's own values.
void LineCommands::LoadLine(DlgDodaj& dlg, int r) {
  const forms::Grid& grid = *hooks_.grid;
  auto cell = [&](int col) -> const std::string& { return grid.TextMatrix(r, col); };

  dlg.cboxEANProd.SetText("");
  dlg.cboxNazwaProd.SetText("");
  const std::string& ean = cell(kColEan);
  dlg.txtEANProd.SetText(ean);
  if (dlg.cboxEANProd.FindItem(ean) >= 0) {
    // Picking the product fills its fields from the dictionary; the line's own values below
    // take precedence.
    dlg.cboxEANProd.SetText(ean);
  }
  // Each step_ value names how far loading got; the edit action's error box shows it.
  step_ = "Ustawiono EAN";
  dlg.txtNazwaProd.SetText(cell(kColName));
  step_ = "Ustawiono NAZWA";
  dlg.txtIloscWart.SetText(cell(kColQuantity));
  step_ = "Ustawiono Iloњж";
  // An empty price cell leaves whatever price the dictionary pick put there.
  if (!cell(kColPrice).empty()) dlg.txtInvoiceUnitNetPrice.SetText(cell(kColPrice));
  // The line keeps its own rate, whatever its text; only a line without one takes the
  // dictionary's rate of its product.
  if (!cell(kColRate).empty()) {
    dlg.txtNetAmount.SetText(cell(kColNetAmount));
    dlg.txtTaxAmount.SetText(cell(kColTaxAmount));
    dlg.txtGrossAmount.SetText(cell(kColGrossAmount));
    dlg.cboxStawkaVAT.SetText(cell(kColRate));
  }
  if (!cell(kColBuyerCode).empty()) dlg.txtKodKup.SetText(cell(kColBuyerCode));
  if (!cell(kColSupplierCode).empty()) {
    dlg.txtKodSprzed.SetText(cell(kColSupplierCode));
  }
  // Only the item type "RC" ticks the box; any other value clears it.
  dlg.ckbOpakZwrotne.SetValue(cell(kColItemType) == "RC" ? 1 : 0);
  SelectOrType(dlg.cboxJednostkaMiary, dlg.indexJednostkiMiary(cell(kColUnit)), cell(kColUnit));
  SelectOrType(dlg.comboCountry, dlg.indexKraj(cell(kColCountry)), cell(kColCountry));

  // The boxes show whatever the number holds, for the user to correct or remove; while they
  // stay as opened the line keeps it as it is.
  dlg.opened_customs.Show(dlg.CustomsBoxes(), cell(kColCustomsNumber), log_);
}

// The amount fields are cleared before the line-count test, so they are also reset when there is
// nothing to edit.
bool LineCommands::btnEdytuj_Click(bool quiet) {
  step_.clear();
  try {
    DlgDodaj& dlg = *dialog_;
    dlg.cboxStawkaVAT.SetListIndex(-1);
    dlg.txtNetAmount.SetText("");
    dlg.txtKodKup.SetText("");
    dlg.txtKodSprzed.SetText("");
    dlg.txtInvoiceUnitNetPrice.SetText("");
    dlg.txtTaxAmount.SetText("");
    dlg.txtGrossAmount.SetText("");
    step_ = "wyzerowane pola";
    // With no lines the action returns false without showing anything.
    if (*hooks_.line_count == 0) return false;
    step_ = "opuszczanie grid";
    hooks_.commit_cell_edits();
    step_ = "opuszczono grid";

    // The scope covers the rest of the body, so the surface is enabled again on every return and
    // on an exception.
    shell::BusyScope busy(*hooks_.surface, container_, /*wait_cursor=*/false);
    dlg.correctflag = 0;
    dlg.ImageModyfikuj.SetVisible(true);
    dlg.ImageDodaj.SetVisible(false);
    forms::Grid& grid = *hooks_.grid;
    const int r = grid.Row();
    LoadLine(dlg, r);

    step_ = "Walidacja CDN";
    // Calling the change handlers recomputes the amounts from the loaded quantity and rate before
    // the line is checked or shown.
    dlg.txtIloscWart_Change();
    dlg.cboxStawkaVAT_Change();
    dlg.SetCaption("Издание товарной позиции");
    dlg.lblPozycjaTow.SetCaption(kLineLabel + std::to_string(r));
    dlg.btnDodaj.SetCaption("&Zatwierdz");
    dlg.SetMode(dialog::LineMode::kEdit);

    // In quiet mode a failed check returns before write_row, so the row stays untouched. Only a
    // passing line returns true.
    if (quiet) {
      // The customs boxes stay as opened: the number is written back as it is, for the line
      // check to judge; a recalculation never invents one.
      if (!dlg.Walidacja(true, dlg.correctflag)) return false;
      forms::RedrawOff redraw(grid);
      hooks_.write_row(r, 2);
      return true;
    }
    dlg.Show(forms::ShowMode::kModal, hooks_.surface);
    if (dlg.DialogResult == 2) {
      forms::RedrawOff redraw(grid);
      hooks_.write_row(r, 2);
      // A number kept as it was opened is judged by the line check, as every other field.
      if (hooks_.shade_row) hooks_.shade_row(r);
    }
    // The shown path always returns false, accepted or not.
    return false;
  } catch (const std::exception& e) {
    container_.Message(std::string(e.what()) + " " + step_, "Ошибка в btnEdytuj_Click() ",
                       forms::MsgIcon::kCritical);
    return false;
  }
}

// With no lines the action returns before committing edits or touching the grid.
void LineCommands::btnUsun_Click() {
  int& line_count = *hooks_.line_count;
  if (line_count == 0) return;
  Guard("btnUsun_Click", [&] {
    hooks_.commit_cell_edits();
    forms::Grid& grid = *hooks_.grid;
    forms::RedrawOff redraw(grid);
    // The current line is removed and the lines after it are renumbered in column 0. The
    // clear_grids hook goes along for the last line.
    grid::DeleteCurrentLine(grid, line_count,
                            {.number_col = kColNumber, .clear_last = hooks_.clear_grids});
    // The totals are recomputed after the row is gone, so they no longer include it.
    hooks_.recalculate_totals();
    FocusGrid();
  });
}

void LineCommands::grdPozycje_DblClick() {
  if (*hooks_.line_count <= 0) return;
  forms::Grid& grid = *hooks_.grid;
  switch (grid.Col()) {
    case kColEan:
      btnEdytuj_Click(false);
      break;
    case kColName:
      grid::ToggleRowHeight(grid, hooks_.base_row_height());
      break;
    case kColQuantity:
    case kColRate:
      // The in-place editor hook is optional; without it the double click does nothing.
      if (hooks_.start_cell_edit) hooks_.start_cell_edit();
      break;
    default:
      break;
  }
}

// The box title is built only when an error occurs, for example "Ошибка в btnUsun_Click()".
void LineCommands::Guard(std::string_view routine, const std::function<void()>& body) {
  forms::RunWithErrorBox(
      &container_, [&] { return "Ошибка в " + std::string(routine) + "()"; }, body);
}

void LineCommands::FocusGrid() {
  if (hooks_.grid->CanTakeFocus()) hooks_.grid->SetFocus();
}

void LineCommands::Trace(const std::string& message) const {
  if (log_ != nullptr) log_->WriteLogLine(message, debuglog::kLevelTrace);
}

}  // namespace kvad::invoice
