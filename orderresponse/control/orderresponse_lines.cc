// The lines grid and its totals: the line check and the quantity check, the shading and count
// of complete lines, the totals row, the in-place edit's double click, the response date copied
// into the lines, deleting a line, and emptying the answer.

#include <optional>
#include <string>

#include "framework/grid/grid_cells.h"
#include "framework/grid/line_steps.h"
#include "framework/numbers/decimal.h"
#include "framework/numbers/locale_dates.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "orderresponse/control/orderresponse_layout.h"
#include "orderresponse/control/potwierdzenie_zam.h"
#include "orderresponse/dialogs/line_rules.h"
#include "platform/text/text.h"

namespace kvad::orderresponse {
namespace {

constexpr char kAboveOrderedText[] =
    "Не возможно подтвердить большее, чем указано в заказе  количество товара";

// A quantity or price as typed or loaded, with "," or "." as its decimal separator.
std::optional<numbers::Decimal> EitherSeparatorValue(const std::string& text) {
  if (!numbers::IsNumberWithEitherSeparator(text)) return std::nullopt;
  return numbers::ToLocaleDecimal(numbers::NormalizedNumber(text, 3));
}

// An empty cell, or a number with either separator ("NaN", "1e309" and "." are none).
bool EmptyOrNumber(const std::string& cell) {
  const std::string trimmed = text::Trim(cell);
  return trimmed.empty() || numbers::IsNumberWithEitherSeparator(trimmed);
}

std::string TitleOf(int column) {
  for (const grid::ColumnSpec& spec : kLineColumns) {
    if (spec.column == column && spec.title != nullptr) return spec.title;
  }
  return "";
}

// An empty price, or one that is a number not below 0.
bool EmptyOrNonNegativeNumber(const std::string& cell) {
  if (!EmptyOrNumber(cell)) return false;
  const std::optional<numbers::Decimal> value = EitherSeparatorValue(cell);
  return !value || !value->IsNegative();
}

// A confirmed quantity: a number, never below 0.
bool IsConfirmableQuantity(const std::string& text) {
  const std::optional<numbers::Decimal> value = EitherSeparatorValue(text);
  return value && !value->IsNegative();
}

}  // namespace

bool PotwierdzenieZam::ConfirmedWithinOrdered(const std::string& ordered,
                                              const std::string& confirmed) const {
  const std::optional<numbers::Decimal> ordered_value = EitherSeparatorValue(ordered);
  const std::optional<numbers::Decimal> confirmed_value = EitherSeparatorValue(confirmed);
  if (!ordered_value || !confirmed_value) return true;  // nothing to compare
  if (CurrentPartnerILN() == kUnlimitedQuantityIln) return true;
  return !(*confirmed_value > *ordered_value);
}

bool PotwierdzenieZam::CheckConfirmedQuantity(const std::string& ordered,
                                              const std::string& confirmed, bool quiet) {
  if (ConfirmedWithinOrdered(ordered, confirmed)) return true;
  if (!quiet) Message(kAboveOrderedText, forms::MsgIcon::kExclamation);
  return false;
}

bool PotwierdzenieZam::ConfirmedAsTypeSays(int row) const {
  const forms::Grid& grid = surface_.grdPozycje;
  const std::optional<numbers::Decimal> confirmed =
      EitherSeparatorValue(grid.TextMatrix(row, kColConfirmed));
  switch (surface_.cboxTyp.ListIndex()) {
    case kTypeRefused:
      return confirmed && *confirmed == numbers::Decimal();
    case kTypeAccepted:
      return confirmed && confirmed == EitherSeparatorValue(grid.TextMatrix(row, kColOrdered));
    default:
      return true;
  }
}

bool PotwierdzenieZam::PozycjaKompletna(int row) const { return IncompleteLineField(row).empty(); }

std::string PotwierdzenieZam::IncompleteLineField(int row) const {
  const forms::Grid& grid = surface_.grdPozycje;
  auto cell = [&grid, row](int col) -> const std::string& { return grid.TextMatrix(row, col); };
  // The number pairs the answer's line with the order's: a line without one (or with the mark a
  // file's missing number reads as) would answer no line of the order.
  const std::string number = text::Trim(cell(kColLineNumber));
  if (number.empty() || number == "-1") return TitleOf(kColLineNumber);
  // A line the order gave no usable quantity is named by it: its confirmed quantity, a copy of
  // the ordered one, is wrong only for that, and no typing can mend the line. The ordered
  // quantity goes into the answer too, and every answer line carries it: one the order did not
  // give (empty, or the -1 a missing value reads as) would go out as a made-up number, one that
  // is no number as it stands.
  const std::optional<numbers::Decimal> ordered =
      EitherSeparatorValue(text::Trim(cell(kColOrdered)));
  if (!ordered || *ordered == *numbers::Decimal::FromText("-1")) return TitleOf(kColOrdered);
  if (!IsConfirmableQuantity(cell(kColConfirmed))) return TitleOf(kColConfirmed);
  if (!ConfirmedWithinOrdered(cell(kColOrdered), cell(kColConfirmed))) {
    return TitleOf(kColConfirmed);
  }
  // The type goes into the answer with the lines: a line that contradicts it would be sent as
  // a refusal that delivers, or a full acceptance that changes.
  if (!ConfirmedAsTypeSays(row)) return TitleOf(kColConfirmed);
  if (!EmptyOrNonNegativeNumber(cell(kColPrice))) return TitleOf(kColPrice);
  if (!IsLineDiscount(cell(kColDiscount))) return TitleOf(kColDiscount);
  if (text::IsBlankCode(cell(kColUnit))) return TitleOf(kColUnit);
  // The line's date as the response date (in the user's short form), the line dialog or a file
  // ("yyyy-mm-dd") left it; a text that names no day is no date of the line.
  if (!text::Trim(cell(kColDeliveryDate)).empty() && !LineDate(row)) {
    return TitleOf(kColDeliveryDate);
  }
  return "";
}

void PotwierdzenieZam::ShadeCompleteLines() {
  forms::Grid& grid = surface_.grdPozycje;
  grid::KeepingCurrentCell(grid, [this, &grid] {
    for (int r = 1; r <= LineCount; ++r) {
      if (PozycjaKompletna(r)) {
        grid::ShadeRow(grid, r, kFirstShadedCol, kLastShadedCol, forms::kWhite);
      }
    }
  });
}

void PotwierdzenieZam::CountCompleteLines() {
  CompleteLineCount =
      grid::CountCompleteLines(LineCount, [this](int row) { return PozycjaKompletna(row); });
  grid::KeepingCurrentCell(surface_.grdPozycje, [this] { PoprawGrdSuma(); });
}

void PotwierdzenieZam::PoprawGrdSuma() {
  if (LineCount < 1) return;  // the totals keep what they show
  // The routine's box has always been titled with a second blank before its name.
  RunGuarded(" PoprawGrdSuma", [&] {
    ClearGrdSuma();
    forms::Grid& lines = surface_.grdPozycje;
    forms::Grid& totals = surface_.grdSuma;
    totals.SetTextMatrix(1, kSumLines, std::to_string(LineCount));
    numbers::Decimal sum;
    for (int r = 1; r <= LineCount; ++r) {
      // A quantity that is no number (a file or an order may bring "NaN") adds nothing: its
      // line fails the line check, and the answer does not leave until it is mended.
      const std::optional<numbers::Decimal> value =
          numbers::ToLocaleDecimal(lines.TextMatrix(r, kColConfirmed));
      if (value) sum = sum + *value;
    }
    totals.SetTextMatrix(1, kSumConfirmed, sum.Text(3));
    lines.SetRow(LineCount);
    lines.SetCol(kColConfirmed);
  });
}

void PotwierdzenieZam::ClearGrdSuma() { grid::ClearGrdSuma(surface_.grdSuma); }

void PotwierdzenieZam::ClearDocument() {
  OrderResponseSurface& s = surface_;
  for (forms::Label* label : {&s.txtNrPotw, &s.lblNrZamWart, &s.lblDataZamWart, &s.lblILNKupWart,
                              &s.lblILNMiejscaDostWart, &s.lblILNSprzedWart}) {
    label->SetCaption("");
  }
  s.txtDataPotw.SetValue(numbers::PickerToday());
  s.txtUwagi.SetText("");
  DocBuyerName.clear();
  DocSellerName.clear();
  DocDeliveryPointName.clear();
  grid::ClearGrdPozycje(s.grdPozycje, [this] {
    LineCount = 0;
    CompleteLineCount = 0;
  });
  ClearGrdSuma();
}

void PotwierdzenieZam::grdPozycje_DblClick() {
  forms::Grid& grid = surface_.grdPozycje;
  if (grid.Row() == 0 || !ConfirmedQuantityEditable() || LineCount <= 0) return;
  switch (grid.Col()) {
    case kColName:
      grid::ToggleRowHeight(grid, DefaultRowHeight);
      break;
    case kColConfirmed:
      lines_editor_.StartCellEdit(forms::kKeySpace);
      break;
    default:
      break;
  }
}

void PotwierdzenieZam::txtDataPotw_Change() {
  const forms::DatePicker& picker = surface_.txtDataPotw;
  if (LineCount < 1 || picker.IsNull()) return;
  const std::string date = numbers::LocaleDateText(*picker.Value());
  forms::Grid& grid = surface_.grdPozycje;
  for (int r = 1; r <= LineCount; ++r) {
    grid.SetRow(r);
    grid.SetTextMatrix(r, kColDeliveryDate, date);
    typed_dates_.Set(r);
  }
}

std::optional<forms::DateTime> PotwierdzenieZam::LineDate(int row) const {
  return grid::CellDate(surface_.grdPozycje.TextMatrix(row, kColDeliveryDate),
                        typed_dates_.IsTyped(row));
}

void PotwierdzenieZam::btnUsun_Click() {
  if (LineCount == 0) return;
  CommitCellEdits();
  forms::Grid& grid = surface_.grdPozycje;
  forms::RedrawOff redraw(grid);
  // The lines keep their numbers: each names its order line. The last line takes the answer
  // with it, all but the delivery point's name and address.
  const int removed = grid::DeleteCurrentLine(
      grid, LineCount,
      {.number_col = kColLineNumber, .renumber = false, .clear_last = [this] { ClearDocument(); }});
  if (removed > 0) typed_dates_.Removed(removed);
  CountCompleteLines();
  grid.SetFocus();
}

}  // namespace kvad::orderresponse
