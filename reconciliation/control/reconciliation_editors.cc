// The four editors laid over the lines grid: the operation combo (column 1), the document number
// (2), the date picker (3) and the supplier's amounts (6 and 7). Which one opens where follows
// the editing rules the colours show: the user's own lines everywhere but the line number and
// the buyer's amounts, a received line only in the supplier's amount it already holds. An edit
// is committed when the grid takes the focus back or its current cell changes, and dropped by
// Esc. The number and the amounts are edited in the shared cell editor's boxes; the combo and
// the picker are this control's own.

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>

#include "framework/grid/cell_editor.h"
#include "framework/grid/column_walk.h"
#include "framework/numbers/decimal.h"
#include "framework/numbers/locale_dates.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "platform/locale/locale.h"
#include "platform/text/text.h"
#include "reconciliation/control/caocsu.h"
#include "reconciliation/control/reconciliation_layout.h"

namespace kvad::reconciliation {

int CIntOrDefault(const std::string& text, int fallback) {
  const std::optional<double> value = numbers::ToLocaleDouble(text);
  if (!value) return fallback;
  // Halves go to the even whole number, as the integer conversion always rounded.
  const double whole = std::nearbyint(*value);
  if (whole < std::numeric_limits<std::int16_t>::min() ||
      whole > std::numeric_limits<std::int16_t>::max()) {
    return fallback;
  }
  return static_cast<int>(whole);
}

std::string LineAmount(const std::string& text) {
  // An amount its two decimals would carry past the reach of a number is shown as typed.
  return grid::NumberCell(text::Trim(text), kAmountDecimals);
}

void CAOCSU::SetUpCellEditors() {
  for (grid::GridCellEditor* editor : {&text_editor_, &amount_editor_}) {
    grid::CellEditorOptions& options = editor->options();
    options.value = grid::CellValue::kText;
    options.error_title_prefix = ErrorTitlePrefix();
    options.enter_moves_down = true;
  }
  text_editor_.options().after_commit = [this] { ColorLines(); };
  // An amount takes either separator and may be emptied (blanks alone empty it); what is no
  // number is dropped without a word and the cell keeps its value. A number past the reach of a
  // number is the user's all the same: the cell keeps it as typed, and the line check refuses
  // it by its field at save and send, never the old amount sent in its place.
  grid::CellEditorOptions& amounts = amount_editor_.options();
  amounts.normalize = LineAmount;
  amounts.accept.accepts = [](const std::string& amount) {
    return text::Trim(amount).empty() || numbers::HasNumberFormWithEitherSeparator(amount);
  };
  amounts.after_commit = [this] {
    SetSupplierBalanceType();
    Przelicz();
    ColorLines();
  };
}

void CAOCSU::grdPozycje_DblClick() {
  if (LineCount == 0) return;
  ReconciliationSurface& s = surface_;
  forms::Grid& lines = s.grdPozycje;
  const int row = lines.Row();
  const bool users = lines.TextMatrix(row, kColOrigin) == kOriginUser;
  switch (lines.Col()) {
    case kColOperation: {
      if (!users) return;
      const int code = CIntOrDefault(lines.TextMatrix(row, kColOperationCode), -1);
      if (code < 1) {
        lines.SetTextMatrix(row, kColOperation, OperationName(1));
        s.cboxDocOperTypeShow.SetListIndex(0);
      } else {
        // A code above the list's ends in this handler's box.
        s.cboxDocOperTypeShow.SetListIndex(code - 1);
      }
      lines.SetRowHeight(row, StandardRowHeight);
      lines.SetColWidth(kColOperation, s.cboxDocOperTypeShow.Width());
      StartCellEdit(s.cboxDocOperTypeShow, EditMode::kCombo);
      return;
    }
    case kColDocumentNumber:
      if (users) text_editor_.StartCellEdit(forms::kKeySpace);
      return;
    case kColDocumentDate:
      if (users) StartCellEdit(s.dtDocumentDateShow, EditMode::kDate);
      return;
    case kColSupplierDebit:
    case kColSupplierCredit:
      if (users || !text::Trim(lines.Text()).empty()) {
        amount_editor_.StartCellEdit(forms::kKeySpace);
      }
      return;
    default:
      return;
  }
}

void CAOCSU::StartCellEdit(forms::Widget& editor, EditMode mode) {
  ReconciliationSurface& s = surface_;
  const forms::Grid& lines = s.grdPozycje;
  const std::string& cell = lines.Text();
  switch (mode) {
    case EditMode::kDate:
      // The cell holds the date as the user's short-date form wrote it (a received line's as
      // the document writes it); one that holds no date leaves the picker at its last value.
      if (const std::optional<forms::DateTime> date = numbers::ReadLocaleDate(cell)) {
        s.dtDocumentDateShow.SetValue(*date);
      }
      break;
    case EditMode::kCombo:
      s.cboxDocOperTypeShow.SetText(cell);
      PlaceComboAtCell();
      s.cboxDocOperTypeShow.SetVisible(true);
      s.cboxDocOperTypeShow.SetFocus();
      return;
  }
  grid::PlaceOverCell(lines, editor);
  editor.SetVisible(true);
  editor.SetFocus();
}

void CAOCSU::OwnEditorKeyCode(int key_code) {
  ReconciliationSurface& s = surface_;
  forms::Grid& lines = s.grdPozycje;
  switch (key_code) {
    case forms::kKeyReturn:
      lines.SetFocus();
      if (lines.Row() < lines.Rows() - 1) lines.SetRow(lines.Row() + 1);
      return;
    case forms::kKeyEscape:
      // The combo widened its column: the widths come back however it closes.
      if (s.cboxDocOperTypeShow.Visible()) {
        s.cboxDocOperTypeShow.SetVisible(false);
        SetupGrids();
      }
      s.dtDocumentDateShow.SetVisible(false);
      lines.SetFocus();
      return;
    default:
      return;
  }
}

void CAOCSU::CommitCellEdit() {
  // The commands' pictures take no focus, so an open box was never checked: each edit is tidied
  // and checked as a click on another cell does it, an amount that is no number dropped.
  for (grid::GridCellEditor* editor : {&text_editor_, &amount_editor_}) editor->CommitValidated();
  CommitOwnEditors();
}

void CAOCSU::CommitOwnEditors() {
  ReconciliationSurface& s = surface_;
  forms::Grid& lines = s.grdPozycje;
  // Each editor is hidden before the cell changes, so that a commit set off from inside (the
  // current cell moved by the recalculation or the colouring) finds nothing open.
  if (s.cboxDocOperTypeShow.Visible()) {
    s.cboxDocOperTypeShow.SetVisible(false);
    lines.SetText(s.cboxDocOperTypeShow.Text());
    SetupGrids();
  } else if (s.dtDocumentDateShow.Visible()) {
    s.dtDocumentDateShow.SetVisible(false);
    lines.SetText(locale::ShortDate(numbers::PickerDate(s.dtDocumentDateShow)));
  } else {
    return;
  }
  ColorLines();
}

void CAOCSU::cboxDocOperTypeShow_Click() {
  ReconciliationSurface& s = surface_;
  if (!s.cboxDocOperTypeShow.Visible()) return;
  forms::Grid& lines = s.grdPozycje;
  lines.SetTextMatrix(lines.Row(), kColOperationCode,
                      std::to_string(s.cboxDocOperTypeShow.ListIndex() + 1));
  OwnEditorKeyCode(forms::kKeyReturn);
}

void CAOCSU::grdPozycje_Scroll() {
  ReconciliationSurface& s = surface_;
  if (s.dtDocumentDateShow.Visible()) grid::PlaceOverCell(s.grdPozycje, s.dtDocumentDateShow);
  if (s.cboxDocOperTypeShow.Visible()) PlaceComboAtCell();
}

// The combo keeps its own size at the current cell's corner.
void CAOCSU::PlaceComboAtCell() {
  ReconciliationSurface& s = surface_;
  const forms::Grid& lines = s.grdPozycje;
  forms::ComboBox& combo = s.cboxDocOperTypeShow;
  combo.Move(lines.Left() + lines.CellLeft(), lines.Top() + lines.CellTop(), combo.Width(),
             combo.Height());
}

}  // namespace kvad::reconciliation
