// The lines grid and its totals: the in-place despatched quantity, the double click, deleting a
// line, the totals row, the recount and repaint of complete lines, and clearing the form.

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "despatchadvice/common/line_values.h"
#include "despatchadvice/control/awizo_wysylki.h"
#include "despatchadvice/control/despatch_layout.h"
#include "framework/grid/grid_cells.h"
#include "framework/grid/line_steps.h"
#include "framework/numbers/decimal.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "platform/text/text.h"

namespace kvad::despatch {
namespace {

constexpr char kLinesErrorTitlePrefix[] = "Произошла ошибка в  ";

using numbers::Decimal;

// A cell's value for a sum: a cell that is no number (a file may hold "NaN") adds nothing; its
// line fails the line check.
Decimal CellValue(const std::string& cell) {
  return numbers::ToLocaleDecimal(cell).value_or(Decimal());
}

}  // namespace

std::string AwizoWysylki::NormalizeDespatchedQuantity(const std::string& text) const {
  std::string typed = text;
  std::string s = numbers::NormalizeNumber(typed, 3);
  const std::optional<Decimal> value = numbers::ToLocaleDecimal(s);
  if (value) {
    if (value->IsNegative()) s = "0";
    const forms::Grid& grid = surface_.grdPozycje;
    const bool in_grid = EditRow >= 1 && EditRow < grid.Rows();
    // A line typed without an ordered quantity has no upper bound.
    if (in_grid && !text::Trim(grid.TextMatrix(EditRow, kColOrdered)).empty()) {
      const std::optional<Decimal> cell =
          numbers::ToLocaleDecimal(grid.TextMatrix(EditRow, kColOrdered));
      const Decimal ordered = cell && *cell > Decimal() ? *cell : Decimal();
      if (*value > ordered) s = ordered.OwnText();
    }
  } else {
    s.clear();
  }
  return numbers::NormalizeNumber(s, 3);
}

bool AwizoWysylki::NotBelowPacked(const std::string& quantity) const {
  const forms::Grid& grid = surface_.grdPozycje;
  if (EditRow < 1 || EditRow >= grid.Rows()) return true;
  const std::optional<Decimal> despatched = numbers::ToLocaleDecimal(quantity);
  const std::optional<Decimal> packed =
      numbers::ToLocaleDecimal(grid.TextMatrix(EditRow, kColPacked));
  return !despatched || !packed || !(*despatched < *packed);
}

void AwizoWysylki::DespatchedQuantityCommitted() {
  forms::Grid& grid = surface_.grdPozycje;
  const int row = grid.Row();
  // The amount follows a changed quantity, as the line dialog computes it.
  if (row == EditRow && grid.TextMatrix(row, kColDespatched) != edited_quantity_before_) {
    grid.SetTextMatrix(
        row, kColAmount,
        LineAmount(grid.TextMatrix(row, kColDespatched), grid.TextMatrix(row, kColPrice)));
  }
  RepaintCompleteLines();
  CountCompleteLines();
}

void AwizoWysylki::grdPozycje_DblClick() {
  if (LineCount == 0) return;
  forms::Grid& grid = surface_.grdPozycje;
  switch (grid.Col()) {
    case kColName: {
      const int row = grid.Row();
      grid.SetRowHeight(
          row, grid.RowHeight(row) < 2 * NormalRowHeight ? 2 * NormalRowHeight : NormalRowHeight);
      break;
    }
    case kColDespatched:
      EditRow = grid.Row();
      edited_quantity_before_ = grid.TextMatrix(EditRow, kColDespatched);
      lines_editor_.StartCellEdit(forms::kKeySpace);
      break;
    case kColEan:
      btnEdytuj_Click();
      break;
    default:
      break;
  }
}

void AwizoWysylki::btnUsun_Click() {
  if (LineCount == 0) return;
  CommitCellEdits();
  forms::Grid& grid = surface_.grdPozycje;
  forms::RedrawOff redraw(grid);
  // The lines keep their numbers (each names its order line); the last line goes, the header
  // stays: the order's number and date are not on the portal any more, and the parties must
  // stay for the next line.
  grid::DeleteCurrentLine(grid, LineCount,
                          {.number_col = kColLineNumber, .renumber = false, .clear_last = [this] {
                             ClearGrdPozycje();
                             ClearGrdSuma();
                           }});
  CountCompleteLines();
  grid.SetFocus();
}

void AwizoWysylki::PoprawGrdSuma() {
  if (LineCount < 1) return;
  RunGuarded(
      "PoprawGrdSuma",
      [&] {
        ClearGrdSuma();
        const forms::Grid& lines = surface_.grdPozycje;
        forms::Grid& totals = surface_.grdSuma;
        totals.SetTextMatrix(1, kSumLines, std::to_string(LineCount));
        Decimal despatched;
        Decimal amount;
        for (int r = 1; r <= LineCount; ++r) {
          despatched = despatched + CellValue(lines.TextMatrix(r, kColDespatched));
          amount = amount + CellValue(lines.TextMatrix(r, kColAmount));
        }
        totals.SetTextMatrix(1, kSumDespatched, despatched.Text(3));
        totals.SetTextMatrix(1, kSumAmount, amount.Text(2));
      },
      kLinesErrorTitlePrefix);
}

void AwizoWysylki::FindTotalsPastReach() {
  const forms::Grid& lines = surface_.grdPozycje;
  auto column = [&lines](int col) {
    return [&lines, col](int r) -> std::optional<Decimal> {
      return CellValue(lines.TextMatrix(r, col));
    };
  };
  // The decimals the totals row writes them with.
  DespatchedTotalPastRow = grid::RowTakingTotalPastReach(LineCount, 3, column(kColDespatched));
  AmountTotalPastRow = grid::RowTakingTotalPastReach(LineCount, 2, column(kColAmount));
}

void AwizoWysylki::CountCompleteLines() {
  FindTotalsPastReach();
  CompleteLineCount =
      grid::CountCompleteLines(LineCount, [this](int row) { return PozycjaKompletna(row); });
  PoprawGrdSuma();
}

void AwizoWysylki::RepaintCompleteLines() {
  FindTotalsPastReach();
  forms::Grid& grid = surface_.grdPozycje;
  grid::KeepingCurrentCell(grid, [this, &grid] {
    for (int r = 1; r <= LineCount; ++r) {
      if (PozycjaKompletna(r)) {
        grid::ShadeRow(grid, r, kFirstShadedCol, kLastShadedCol, forms::kWhite);
      }
    }
  });
}

void AwizoWysylki::ClearForm() {
  DespatchSurface& s = surface_;
  s.txtNrAwiza.SetText("");
  s.txtNrZam.SetText("");
  s.txtDataAwiza.SetValue(numbers::PickerToday());
  s.txtEstimatedDeliveryDate.SetValue(numbers::PickerToday());
  s.txtDespatchAdviceTime.SetValue(std::nullopt);
  s.txtEstimatedDeliveryTime.SetValue(std::nullopt);
  s.dpDataZam.SetValue(std::nullopt);
  s.txtCodeByBuyer.SetText("");
  for (forms::Label* label :
       {&s.lblILNKupWart, &s.lblNameKupWart, &s.lblILNMiejscaDostValue, &s.lblNazwaMiejscaDostawy,
        &s.lblILNSprzedWart, &s.lblNameSprzedWart}) {
    label->SetCaption("");
  }
  s.txtGoodsIdentity.SetText("");
  ClearGrdPozycje();
  ClearGrdSuma();
}

void AwizoWysylki::ClearGrdPozycje() {
  grid::ClearGrdPozycje(surface_.grdPozycje, [this] {
    LineCount = 0;
    CompleteLineCount = 0;
  });
}

void AwizoWysylki::ClearGrdSuma() { grid::ClearGrdSuma(surface_.grdSuma); }

}  // namespace kvad::despatch
