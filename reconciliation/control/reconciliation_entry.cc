// The supplier's own lines: the entry fields below the grid and the line they add, the delete
// button shown on the user's lines, and the row-height toggle of the operation column.

#include <string>

#include "framework/grid/grid_cells.h"
#include "framework/grid/line_steps.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "platform/locale/locale.h"
#include "platform/text/text.h"
#include "reconciliation/control/caocsu.h"
#include "reconciliation/control/reconciliation_layout.h"

namespace kvad::reconciliation {
namespace {

bool HoldsAmount(const std::string& amount) { return !text::Trim(amount).empty(); }

// The supplier's balance type of a line: the side whose amount it holds, so that the type the
// response writes always names the amount the grid shows; none when it holds neither. (An
// amount that is no number makes the line incomplete, and it is shown so.)
std::string SupplierBalanceTypeOf(const std::string& debit, const std::string& credit) {
  if (HoldsAmount(credit)) return kCredit;
  if (HoldsAmount(debit)) return kDebit;
  return "";
}

}  // namespace

void CAOCSU::ClearEntryFields() {
  ReconciliationSurface& s = surface_;
  s.cboxDocOperType.SetListIndex(0);
  s.txtDocumentNUmber.SetText("");
  s.dtDocumentDate.SetValue(numbers::PickerToday());
  s.txtSuppTotalGrossAmountD.SetText("");
  s.txtSuppTotalGrossAmountC.SetText("");
}

void CAOCSU::btnDodaj_Click() {
  // An open edit belongs to the line it was opened on, before another line comes.
  CommitCellEdit();
  ReconciliationSurface& s = surface_;
  // The pictures take no focus, so the amount typed last was never left: it is tidied as leaving
  // it does, and the line, its total and its response all hold the same amount.
  for (forms::TextBox* amount : {&s.txtSuppTotalGrossAmountD, &s.txtSuppTotalGrossAmountC}) {
    EntryAmountLeft(*amount);
  }
  forms::Grid& lines = s.grdPozycje;
  const int row = grid::AppendNumberedRow(lines, LineCount);
  const int code = s.cboxDocOperType.ListIndex() + 1;
  const std::string& debit = s.txtSuppTotalGrossAmountD.Text();
  const std::string& credit = s.txtSuppTotalGrossAmountC.Text();
  // The line's balance type follows the amount it was given, wherever the current cell stands.
  const std::string type = SupplierBalanceTypeOf(debit, credit);
  const std::string cells[kLineCols] = {
      std::to_string(row),
      OperationName(code),
      s.txtDocumentNUmber.Text(),
      locale::ShortDate(numbers::PickerDate(s.dtDocumentDate)),
      "",
      "",
      debit,
      credit,
      kOriginUser,
      "",
      type,
      "",
      "",
      std::to_string(code),
  };
  for (int c = 0; c < kLineCols; ++c) lines.SetTextMatrix(row, c, cells[c]);
  ClearEntryFields();
  Przelicz();
  ColorLines();
  // The first line goes into the row that may be current.
  FollowCurrentLine();
}

void CAOCSU::SetSupplierBalanceType() {
  forms::Grid& lines = surface_.grdPozycje;
  const int row = lines.Row();
  const int col = lines.Col();
  if (col != kColSupplierDebit && col != kColSupplierCredit) return;
  // An amount given on one side takes the other's place; a side emptied leaves the other's.
  if (HoldsAmount(lines.TextMatrix(row, col))) {
    lines.SetTextMatrix(row, col == kColSupplierDebit ? kColSupplierCredit : kColSupplierDebit, "");
  }
  lines.SetTextMatrix(row, kColSupplierBalanceType,
                      SupplierBalanceTypeOf(lines.TextMatrix(row, kColSupplierDebit),
                                            lines.TextMatrix(row, kColSupplierCredit)));
}

void CAOCSU::ClearLines() {
  ClearGrdPozycje();
  ClearGrdPozycjePodsumowanie();
  ClearGrdSuma();
  ClearEntryFields();
}

void CAOCSU::btnUsun_Click() {
  if (LineCount == 0) return;
  CommitCellEdit();
  forms::Grid& lines = surface_.grdPozycje;
  {
    forms::RedrawOff redraw(lines);
    // The last line's deletion keeps the statement's header: only the lines and sums go.
    grid::DeleteCurrentLine(lines, LineCount,
                            {.number_col = kColNumber, .clear_last = [this] { ClearLines(); }});
    Przelicz();
  }
  // Another line took the deleted one's place without entering its cell.
  FollowCurrentLine();
  if (lines.Enabled() && lines.Visible()) lines.SetFocus();
}

void CAOCSU::FollowCurrentLine() {
  const forms::Grid& lines = surface_.grdPozycje;
  surface_.btnUsun.Face().SetVisible(LineCount > 0 &&
                                     lines.TextMatrix(lines.Row(), kColOrigin) == kOriginUser);
}

void CAOCSU::grdPozycje_EnterCell() { FollowCurrentLine(); }

void CAOCSU::grdPozycje_Click() {
  forms::Grid& lines = surface_.grdPozycje;
  if (LineCount >= 1 && lines.Col() == kColOperation) {
    grid::ToggleRowHeight(lines, StandardRowHeight);
  }
}

// The two amounts of the entry row exclude each other: typing one empties the other.
void CAOCSU::EntryAmountChanged(forms::TextBox& changed, forms::TextBox& other) {
  if (!text::Trim(changed.Text()).empty()) other.SetText("");
}

void CAOCSU::EntryAmountLeft(forms::TextBox& amount) { amount.SetText(LineAmount(amount.Text())); }

}  // namespace kvad::reconciliation
