// The four editors laid over the lines grid: the operation combo (column 1), the document number
// (2), the date picker (3) and the supplier's amounts (6 and 7). Which one opens where follows
// the editing rules the colours show: the user's own lines everywhere but the line number and
// the buyer's amounts, a received line only in the supplier's amount it already holds. An edit
// is committed when the grid takes the focus back or its current cell changes, and dropped by
// Esc.

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>

#include "framework/grid/cell_editor.h"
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

bool CAOCSU::Editing() const {
  const ReconciliationSurface& s = surface_;
  return s.txtEdycja.Visible() || s.txtEdycjaNum.Visible() || s.cboxDocOperTypeShow.Visible() ||
         s.dtDocumentDateShow.Visible();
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
      if (users) StartCellEdit(s.txtEdycja, EditMode::kText);
      return;
    case kColDocumentDate:
      if (users) StartCellEdit(s.dtDocumentDateShow, EditMode::kDate);
      return;
    case kColSupplierDebit:
    case kColSupplierCredit:
      if (users || !text::Trim(lines.Text()).empty()) {
        StartCellEdit(s.txtEdycjaNum, EditMode::kText);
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
    case EditMode::kText: {
      forms::TextBox& box = &editor == &s.txtEdycja ? s.txtEdycja : s.txtEdycjaNum;
      box.SetText(cell);
      box.SetSelStart(static_cast<int>(cell.size()));
      break;
    }
    case EditMode::kDate:
      // A cell that holds no date leaves the picker at its last value.
      if (const std::optional<forms::DateTime> date = forms::ParseDateTime(cell)) {
        s.dtDocumentDateShow.SetValue(forms::DateTime::Date(date->year, date->month, date->day));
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

void CAOCSU::EditKeyCode(int key_code) {
  forms::Grid& lines = surface_.grdPozycje;
  switch (key_code) {
    case forms::kKeyReturn:
      lines.SetFocus();
      if (lines.Row() < lines.Rows() - 1) lines.SetRow(lines.Row() + 1);
      return;
    case forms::kKeyEscape:
      HideEditors();
      lines.SetFocus();
      return;
    case forms::kKeyUp:
      lines.SetFocus();
      Page().DoEvents();
      if (lines.Row() > lines.FixedRows()) lines.SetRow(lines.Row() - 1);
      return;
    case forms::kKeyDown:
      lines.SetFocus();
      Page().DoEvents();
      if (lines.Row() < lines.Rows() - 1) lines.SetRow(lines.Row() + 1);
      return;
    default:
      return;
  }
}

void CAOCSU::HideEditors() {
  ReconciliationSurface& s = surface_;
  for (forms::Widget* editor : std::initializer_list<forms::Widget*>{
           &s.txtEdycja, &s.txtEdycjaNum, &s.cboxDocOperTypeShow, &s.dtDocumentDateShow}) {
    editor->SetVisible(false);
  }
}

void CAOCSU::CommitCellEdit() {
  if (!Editing()) return;
  ReconciliationSurface& s = surface_;
  forms::Grid& lines = s.grdPozycje;
  // Each editor is hidden before the cell changes, so that a commit set off from inside (the
  // current cell moved by the recalculation or the colouring) finds nothing open.
  if (s.txtEdycja.Visible()) {
    s.txtEdycja.SetVisible(false);
    lines.SetText(s.txtEdycja.Text());
  } else if (s.txtEdycjaNum.Visible()) {
    s.txtEdycjaNum.SetVisible(false);
    std::string amount = s.txtEdycjaNum.Text();
    // An amount that is no number is dropped without a word: the cell keeps its value.
    if (text::Trim(amount).empty() || numbers::IsNumberWithEitherSeparator(amount)) {
      lines.SetText(numbers::NormalizeNumber(amount, kAmountDecimals));
    }
    SetSupplierBalanceType();
    Przelicz();
  } else if (s.cboxDocOperTypeShow.Visible()) {
    s.cboxDocOperTypeShow.SetVisible(false);
    lines.SetText(s.cboxDocOperTypeShow.Text());
    SetupGrids();
  } else {
    s.dtDocumentDateShow.SetVisible(false);
    lines.SetText(locale::ShortDate(numbers::PickerDate(s.dtDocumentDateShow)));
  }
  ColorLines();
}

void CAOCSU::cboxDocOperTypeShow_Click() {
  ReconciliationSurface& s = surface_;
  if (!s.cboxDocOperTypeShow.Visible()) return;
  forms::Grid& lines = s.grdPozycje;
  lines.SetTextMatrix(lines.Row(), kColOperationCode,
                      std::to_string(s.cboxDocOperTypeShow.ListIndex() + 1));
  EditKeyCode(forms::kKeyReturn);
}

void CAOCSU::txtEdycjaNum_Validate() {
  std::string amount = surface_.txtEdycjaNum.Text();
  surface_.txtEdycjaNum.SetText(numbers::NormalizeNumber(amount, kAmountDecimals));
}

void CAOCSU::grdPozycje_Scroll() {
  ReconciliationSurface& s = surface_;
  const forms::Grid& lines = s.grdPozycje;
  for (forms::Widget* editor : std::initializer_list<forms::Widget*>{&s.txtEdycja, &s.txtEdycjaNum,
                                                                     &s.dtDocumentDateShow}) {
    if (editor->Visible()) grid::PlaceOverCell(lines, *editor);
  }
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
