// The lines' recalculation and checks: the balance summary and the totals rebuilt from the line
// amounts and the received opening balance, each line checked and coloured, and the grids'
// clearing.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "framework/grid/column_walk.h"
#include "framework/grid/grid_cells.h"
#include "framework/numbers/decimal.h"
#include "framework/numbers/locale_dates.h"
#include "framework/numbers/numbers.h"
#include "platform/container/container.h"
#include "platform/text/text.h"
#include "reconciliation/control/caocsu.h"
#include "reconciliation/control/reconciliation_layout.h"

namespace kvad::reconciliation {
namespace {

// F of the recalculation: rounded to three decimals, a value exactly halfway going to the even
// last digit (1.0005 gives 1.000), in the user's form.
std::string AmountText(const numbers::Decimal& value) {
  return value.RoundedHalfEven(kAmountDecimals).Text(kAmountDecimals);
}

// An amount text's value, read with "," or "." as its separator: the opening balance stands as
// the statement carries it, with ".", whatever the user's separator. A running sum is read at
// any size it reaches. Any other text counts 0.
numbers::Decimal AmountOf(const std::string& text) {
  return numbers::DecimalWithEitherSeparator(text, numbers::Reach::kComputed)
      .value_or(numbers::Decimal());
}

// How a refusal names a line's field: the title of its column, or the element of a column the
// user does not see.
std::string FieldName(int col) {
  for (const grid::ColumnSpec& column : kLineItemColumns) {
    if (column.column == col && column.title != nullptr) return column.title;
  }
  return std::string(grid::ElementOf(kLineItemColumns, col));
}

}  // namespace

numbers::Decimal CAOCSU::AddAmountTexts(const std::string& a, const std::string& b) {
  return AmountOf(a) + AmountOf(b);
}

void CAOCSU::Przelicz() {
  RunGuarded("Przelicz", [&] {
    ReconciliationSurface& s = surface_;
    forms::Grid& lines = s.grdPozycje;
    forms::Grid& summary = s.grdPozycjePodsumowanie;
    forms::Grid& totals = s.grdSuma;
    totals.SetRedraw(false);
    for (int c = 0; c < kSumCols; ++c) totals.SetTextMatrix(1, c, "0");

    summary.SetTextMatrix(kSummaryOpening, kSummaryDebit, "");
    summary.SetTextMatrix(kSummaryOpening, kSummaryCredit, "");
    if (Kept.opening_balance_type == kCredit) {
      summary.SetTextMatrix(kSummaryOpening, kSummaryCredit, Kept.opening_balance);
    } else if (Kept.opening_balance_type == kDebit) {
      summary.SetTextMatrix(kSummaryOpening, kSummaryDebit, Kept.opening_balance);
    }

    // Each running sum is read back from its cell, rounded, at every line.
    auto add_into = [](forms::Grid& grid, int row, int col, const std::string& amount) {
      grid.SetTextMatrix(row, col, AmountText(AddAmountTexts(amount, grid.TextMatrix(row, col))));
    };
    summary.SetTextMatrix(kSummaryTurnover, kSummaryDebit, "");
    summary.SetTextMatrix(kSummaryTurnover, kSummaryCredit, "");
    // Every line is numbered before any sum is taken, so no step of the sums can leave lines
    // with the numbers of another document.
    for (int r = 1; r <= LineCount; ++r) lines.SetTextMatrix(r, kColNumber, std::to_string(r));
    // An amount past the reach of a number is none: its line is refused, and no sum takes it.
    auto line_amount = [&lines](int r, int col) -> std::string {
      const std::string& amount = lines.TextMatrix(r, col);
      return grid::PastReach(amount, kAmountDecimals) ? "" : amount;
    };
    for (int r = 1; r <= LineCount; ++r) {
      add_into(summary, kSummaryTurnover, kSummaryDebit, line_amount(r, kColBuyerDebit));
      add_into(summary, kSummaryTurnover, kSummaryCredit, line_amount(r, kColBuyerCredit));
      add_into(totals, 1, kSumSupplierDebit, line_amount(r, kColSupplierDebit));
      add_into(totals, 1, kSumSupplierCredit, line_amount(r, kColSupplierCredit));
    }

    // The closing balance is the turnover's difference alone, without the opening balance.
    summary.SetTextMatrix(kSummaryClosing, kSummaryDebit, "");
    summary.SetTextMatrix(kSummaryClosing, kSummaryCredit, "");
    const numbers::Decimal closing = AmountOf(summary.TextMatrix(kSummaryTurnover, kSummaryDebit)) -
                                     AmountOf(summary.TextMatrix(kSummaryTurnover, kSummaryCredit));
    if (!closing.IsNegative()) {
      summary.SetTextMatrix(kSummaryClosing, kSummaryDebit, AmountText(closing));
    } else {
      summary.SetTextMatrix(kSummaryClosing, kSummaryCredit,
                            AmountText(numbers::Decimal() - closing));
    }

    // The buyer's totals include the opening balance; the supplier's are the line sums alone.
    for (const auto& [total, summary_col] :
         {std::pair{kSumBuyerDebit, kSummaryDebit}, std::pair{kSumBuyerCredit, kSummaryCredit}}) {
      totals.SetTextMatrix(
          1, total,
          AmountText(AddAmountTexts(summary.TextMatrix(kSummaryOpening, summary_col),
                                    summary.TextMatrix(kSummaryTurnover, summary_col))));
    }
    totals.SetRedraw(true);
  });
}

std::string CAOCSU::IncompleteLineField(int row) const {
  const forms::Grid& lines = surface_.grdPozycje;
  // The user's lines hold their date in the user's short-date form, the received ones in the
  // document's.
  const std::string& date = lines.TextMatrix(row, kColDocumentDate);
  if (!date.empty() && !numbers::ReadLocaleDate(date)) return FieldName(kColDocumentDate);
  // A number that is no finite number ("NaN", "1e309") reads as none, and so does one that its
  // decimals carry past the reach of a number.
  for (int c : {kColBuyerDebit, kColBuyerCredit, kColSupplierDebit, kColSupplierCredit,
                kColBuyerTax, kColSupplierTax}) {
    const std::string& amount = lines.TextMatrix(row, c);
    if (amount.empty()) continue;
    if (!numbers::IsNumberWithEitherSeparator(amount) || grid::PastReach(amount, kAmountDecimals)) {
      return FieldName(c);
    }
  }
  return "";
}

bool CAOCSU::CheckLine(int row) const { return IncompleteLineField(row).empty(); }

bool CAOCSU::LinesWritable() {
  for (int r = 1; r <= LineCount; ++r) {
    const std::string field = IncompleteLineField(r);
    if (field.empty()) continue;
    Message("В позиции № " + std::to_string(r) + " неправильная величина в поле ‘" + field + "’",
            forms::MsgIcon::kExclamation);
    return false;
  }
  return true;
}

void CAOCSU::ColorLines() {
  forms::Grid& lines = surface_.grdPozycje;
  const int row = lines.Row();
  const int col = lines.Col();
  container::WaitCursor wait(Page());
  for (int r = 1; r <= LineCount; ++r) {
    const std::string& origin = lines.TextMatrix(r, kColOrigin);
    if (!CheckLine(r)) {
      grid::ShadeRow(lines, r, kColOperation, kColOperationCode, kFaultyLineColor);
    } else if (origin == kOriginUser) {
      // Everything of the user's own line but the buyer's amounts may change.
      grid::ShadeRow(lines, r, kColOperation, kColOperationCode, forms::kWhite);
      grid::ShadeRow(lines, r, kColBuyerDebit, kColBuyerCredit, kReadOnlyColor);
    } else {
      grid::ShadeRow(lines, r, kColOperation, kColOperationCode, kReadOnlyColor);
      // Of a received line only the supplier's amount it holds may change.
      if (origin != kOriginStatement) continue;
      for (int c : {kColSupplierDebit, kColSupplierCredit}) {
        if (!text::Trim(lines.TextMatrix(r, c)).empty()) {
          grid::ShadeRow(lines, r, c, c, forms::kWhite);
        }
      }
    }
  }
  lines.SetRow(row);
  lines.SetCol(col);
}

void CAOCSU::ClearGrdPozycje() {
  grid::ClearGrdPozycje(
      surface_.grdPozycje, [this] { LineCount = 0; }, kColOperation, kReadOnlyColor);
}

void CAOCSU::ClearGrdPozycjePodsumowanie() {
  forms::Grid& summary = surface_.grdPozycjePodsumowanie;
  for (int r = kSummaryOpening; r <= kSummaryClosing; ++r) {
    summary.SetTextMatrix(r, kSummaryDebit, "");
    summary.SetTextMatrix(r, kSummaryCredit, "");
  }
  grid::ShadeRow(summary, kSummaryOpening, kColOperation, kColOperationCode, kReadOnlyColor);
}

void CAOCSU::ClearGrdSuma() { grid::ClearGrdSuma(surface_.grdSuma); }

}  // namespace kvad::reconciliation
