// The lines grid of the invoice and its two companions (rates, totals): layout and headers, the
// line commands, recalculation, the VAT rate fill and the totals.

#include "invoice/control/kvad_faktura_ru.h"

#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/grid/column_walk.h"
#include "framework/grid/grid_cells.h"
#include "framework/numbers/cdn.h"
#include "framework/numbers/dates.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "invoice/common/rate_list.h"
#include "invoice/control/internal.h"

namespace kvad::invoice {

namespace internal {

Amount CellAmount(const std::string& cell) {
  // A rate row's sum is the control's own and may pass the reach of a number read.
  std::optional<Amount> value = ParseAmount(cell, numbers::Reach::kComputed);
  if (!value) throw std::runtime_error("Type mismatch");
  return *value;
}

}  // namespace internal

void KVADFakturaRU::LayOutGrids() {
  InvoiceSurface& s = surface_;
  grid::LayOutColumns(s.grdPozycje, kLineItemColumns, 1);
  grid::LayOutColumns(s.grdStawki, kTaxSummaryColumns, 1);
  grid::LayOutColumns(s.grdSuma, kSummaryColumns, 1);
}

void KVADFakturaRU::UstawNaglowki() {
  RunGuarded("UstawNaglowki", [&] {
    InvoiceSurface& s = surface_;
    grid::SetColumnTitles(s.grdPozycje, kLineItemColumns);
    s.grdPozycje.SetRow(1);
    s.grdPozycje.SetCol(kColEan);
    grid::SetColumnTitles(s.grdStawki, kTaxSummaryColumns);
    s.grdStawki.SetRow(1);
    s.grdStawki.SetCol(kRateRate);
    grid::SetColumnTitles(s.grdSuma, kSummaryColumns);
    s.grdSuma.SetRow(1);
    s.grdSuma.SetCol(kSumLines);
  });
}

void KVADFakturaRU::ZatwierdzPozycje(int row, int /*mode*/) {
  // Each step names itself first, so that a failure tells which field it stopped at.
  std::string step;
  try {
    DlgDodaj& d = LineDialog();
    forms::Grid& lines = surface_.grdPozycje;
    step = "txtEANProd";
    lines.SetTextMatrix(row, kColEan, d.txtEANProd.Text());
    step = "txtNazwaProd";
    lines.SetTextMatrix(row, kColName, d.txtNazwaProd.Text());
    step = "txtIloscWart";
    lines.SetTextMatrix(row, kColQuantity, numbers::FormatDecimals(d.txtIloscWart.Text(), 3));
    step = "txtInvoiceUnitNetPrice";
    lines.SetTextMatrix(row, kColPrice,
                        grid::ColumnNumber(PriceColumn(), d.txtInvoiceUnitNetPrice.Text()));
    step = "cboxStawkaVAT";
    lines.SetTextMatrix(row, kColRate,
                        lists::TakenRate(d.cboxStawkaVAT.Text(), kLineRates, &d.cboxStawkaVAT));
    step = "txtTaxAmount";
    lines.SetTextMatrix(row, kColTaxAmount, numbers::FormatDecimals(d.txtTaxAmount.Text(), 2));
    step = "txtNetAmount";
    lines.SetTextMatrix(row, kColNetAmount, numbers::FormatDecimals(d.txtNetAmount.Text(), 2));
    step = "txtGrossAmount";
    lines.SetTextMatrix(row, kColGrossAmount, numbers::FormatDecimals(d.txtGrossAmount.Text(), 2));
    step = "txtKodKup";
    lines.SetTextMatrix(row, kColBuyerCode, d.txtKodKup.Text());
    step = "txtKodSprzed";
    lines.SetTextMatrix(row, kColSupplierCode, d.txtKodSprzed.Text());
    lines.SetTextMatrix(row, kColItemType, d.ckbOpakZwrotne.Value() == 1 ? "RC" : "CU");
    step = "symbolJednostkiMiary";
    lines.SetTextMatrix(row, kColUnit, d.UnitCode());
    step = "comboCountry";
    lines.SetTextMatrix(row, kColCountry,
                        DlgDodaj::symbolKraj(d.comboCountry.ListIndex(), d.comboCountry.Text()));
    step = "txtCustomsDeclarationNumber";
    lines.SetTextMatrix(row, kColCustomsNumber,
                        d.opened_customs.Accepted(d.CustomsBoxes(), &Log()));
    step = "Podsumowanie";
    lines.SetRow(row);
    if (!totals_deferred_) RecalculateTotals();
  } catch (const std::exception& e) {
    ShowRoutineError("ZatwierdzPozycje", std::string(e.what()) + "\r" + step);
  }
}

void KVADFakturaRU::RecalculateTotals() {
  CompleteLineCount = 0;
  const int past_before = total_past_.row;
  FindTotalsPastReach();
  PoprawGrdStawki();
  PoprawGrdSuma();
  // Which line carries a total past the reach changes with any other line: while one does, or
  // did, every line is shaded again, not the changed one alone.
  if (past_before != 0 || total_past_.row != 0) {
    grid::KeepingCurrentCell(surface_.grdPozycje, [this] {
      for (int r = 1; r <= LineCount; ++r) ShadeLine(r);
    });
  }
}

void KVADFakturaRU::FindTotalsPastReach() {
  // The line taking a total past the reach changes only with the lines' texts.
  if (lines_seen_.Unchanged(surface_.grdPozycje, 1, LineCount)) return;
  using Read = std::optional<numbers::Decimal> LineFacts::*;
  auto column = [this](Read amount) {
    return [this, amount](int row) { return LineFactsOf(row).*amount; };
  };
  auto rate = [this](int row) { return LineFactsOf(row).rate_in_list; };
  // Every line with an amount counts, as it will once the invoice is complete; the totals row
  // and each rate's row write them with 2 decimals.
  std::vector<grid::LineTotal> totals;
  for (bool each_rate : {false, true}) {
    for (auto [field, amount] :
         {std::pair{"NetAmount", &LineFacts::net}, std::pair{"TaxAmount", &LineFacts::tax},
          std::pair{"GrossAmount", &LineFacts::gross}}) {
      totals.push_back({.field = field,
                        .value = column(amount),
                        .part = each_rate ? std::function<std::string(int)>(rate) : nullptr,
                        .each_part = each_rate});
    }
  }
  total_past_ = grid::LineTakingATotalPastReach(LineCount, 2, totals);
}

void KVADFakturaRU::PoprawGrdStawki() {
  rate_rows_.clear();
  try {
    forms::Grid& rates = surface_.grdStawki;
    if (LineCount >= 1) {
      grid::ClearGrdStawki(rates);
      auto amount = [](const std::optional<Amount>& value) -> const Amount& {
        if (!value) throw std::runtime_error("Type mismatch");
        return *value;
      };
      for (int i = 1; i <= LineCount; ++i) {
        if (!FirstEmptyLineField(i)) continue;  // an incomplete line counts for nothing
        const LineFacts& line = LineFactsOf(i);
        const Amount& net = amount(line.net_sum);
        PoprawStawke(line.rate, line.rate_in_list, amount(line.tax_sum), net, net,
                     amount(line.gross_sum));
        ++CompleteLineCount;
      }
      WriteRateRows();
    }
    // Greatest rate first; rates that are no number sort with 0.
    rates.SetRow(1);
    rates.SetCol(kRateRate);
    rates.SetRowSel(rates.Rows() - 1);
    rates.SetColSel(kRateRate);
    rates.SetSort(forms::GridSort::kNumericDescending);
    rates.SetRowSel(rates.Row());
  } catch (const std::exception& e) {
    WriteRateRows();  // the sums of the lines before the failure stay
    ShowRoutineError("PoprawGrdStawki", e.what());
  }
}

void KVADFakturaRU::PoprawStawke(const RateKey& rate, const std::string& rate_in_list,
                                 const Amount& tax_amount, const Amount& taxable_amount,
                                 const Amount& net_amount, const Amount& gross_amount) {
  RunGuarded("PoprawStawke", [&] {
    const Amount* amounts[4] = {&tax_amount, &taxable_amount, &net_amount, &gross_amount};
    // One rate is one row, however its text was written.
    for (RateRow& row : rate_rows_) {
      if (!SameRate(row.key, rate)) continue;
      for (int c = 0; c < 4; ++c) {
        row.sums[c] = RoundAmount(AddAmounts(row.sums[c], *amounts[c]), 2);
      }
      return;
    }
    RateRow& row = rate_rows_.emplace_back();
    row.rate = rate_in_list;
    row.key = KeyOfRate(row.rate);
    for (int c = 0; c < 4; ++c) row.sums[c] = RoundAmount(*amounts[c], 2);
  });
}

void KVADFakturaRU::WriteRateRows() {
  const std::vector<RateRow> rows = std::move(rate_rows_);
  rate_rows_.clear();
  forms::Grid& rates = surface_.grdStawki;
  for (const RateRow& rate_row : rows) {
    // The first rate goes into the blank row an emptied grid keeps, the others into new rows.
    int row = rates.Rows() - 1;
    if (!rates.TextMatrix(row, kRateRate).empty()) {
      rates.AddItem(rate_row.rate);
      row = rates.Rows() - 1;
    } else {
      rates.SetTextMatrix(row, kRateRate, rate_row.rate);
    }
    for (int c = 0; c < 4; ++c) {
      rates.SetTextMatrix(row, kRateTaxAmount + c, FormatAmount(rate_row.sums[c], 2));
    }
  }
}

void KVADFakturaRU::PoprawGrdSuma() {
  RunGuarded("PoprawGrdSuma", [&] {
    if (LineCount < 1) return;  // deleting the last line empties the grids itself
    forms::Grid& rates = surface_.grdStawki;
    forms::Grid& totals = surface_.grdSuma;
    grid::ClearGrdSuma(totals);
    Amount sums[kRateCols] = {};
    for (int r = 1; r < rates.Rows(); ++r) {
      if (rates.TextMatrix(r, kRateRate).empty()) continue;
      for (int c = kRateTaxAmount; c <= kRateGrossAmount; ++c) {
        sums[c] = AddAmounts(sums[c], internal::CellAmount(rates.TextMatrix(r, c)));
      }
    }
    totals.SetTextMatrix(1, kSumLines, std::to_string(CompleteLineCount));
    totals.SetTextMatrix(1, kSumNetAmount, FormatAmount(sums[kRateTaxableBasis], 2));
    totals.SetTextMatrix(1, kSumTaxableBasis, FormatAmount(sums[kRateTaxableAmount], 2));
    totals.SetTextMatrix(1, kSumTaxAmount, FormatAmount(sums[kRateTaxAmount], 2));
    totals.SetTextMatrix(1, kSumGrossAmount, FormatAmount(sums[kRateGrossAmount], 2));
  });
}

void KVADFakturaRU::ClearGrids() {
  grid::ClearGrdPozycje(surface_.grdPozycje, [this] {
    LineCount = 0;
    CompleteLineCount = 0;
  });
  grid::ClearGrdSuma(surface_.grdSuma);
  grid::ClearGrdStawki(surface_.grdStawki);
}

void KVADFakturaRU::btnPrzelicz_Click() {
  container::WaitCursor wait(Page());
  forms::Grid& lines = surface_.grdPozycje;
  // A line that passes the line dialog's check is written back from the dialog; one that fails
  // keeps its cells. Nothing in the loop reads the totals, so they are recomputed once after
  // it rather than after every line: the recalculation stays linear in the number of lines.
  const int line_count = LineCount;
  {
    const bool outer = totals_deferred_;
    totals_deferred_ = true;
    struct Restore {
      bool& flag;
      bool value;
      ~Restore() { flag = value; }
    } restore{totals_deferred_, outer};
    for (int r = 1; r <= LineCount; ++r) {
      lines.SetRow(r);
      QuietEdit = true;
      lines_.btnEdytuj_Click(QuietEdit);
      QuietEdit = false;
    }
    // Shaded once every line has its new amounts, which decide the line taking a total past
    // the reach.
    FindTotalsPastReach();
    for (int r = 1; r <= LineCount; ++r) ShadeLine(r);
  }
  if (line_count >= 1 && !totals_deferred_) RecalculateTotals();
  lines.SetRow(1);
  lines.SetCol(kColEan);
}

void KVADFakturaRU::ShadeLine(int row) {
  grid::ShadeRow(surface_.grdPozycje, row, kFirstShadedCol, kLastShadedCol,
                 FirstEmptyLineField(row) ? forms::kWhite : kIncompleteLine);
}

void KVADFakturaRU::FillRates(const std::string& question, bool only_empty) {
  // The rate is judged before anything is asked: one that is no rate goes into no line. An empty
  // text empties the rates.
  const std::string rate =
      lists::TakenRate(surface_.cboxStawkaVAT.Text(), kLineRates, &surface_.cboxStawkaVAT);
  if (!rate.empty() && !IsLineRate(rate)) {
    Message(kRateMessage, forms::MsgIcon::kExclamation);
    return;
  }
  if (Message(question, forms::MsgIcon::kQuestion, forms::MsgButtons::kYesNo) !=
      forms::MsgAnswer::kYes) {
    return;
  }
  forms::Grid& lines = surface_.grdPozycje;
  bool filled = false;
  for (int r = 1; r < lines.Rows(); ++r) {
    if (lines.TextMatrix(r, kColNumber).empty()) continue;
    if (only_empty && !lines.TextMatrix(r, kColRate).empty()) continue;
    lines.SetTextMatrix(r, kColRate, rate);
    filled = true;
  }
  if (!filled) return;
  QuietEdit = true;
  btnPrzelicz_Click();
  QuietEdit = false;
}

void KVADFakturaRU::btnNadpisz_Click() {
  FillRates(
      "Вы уверены, что хотите заполнить все поля для НДС выбранной ставкой?\r"
      "В этом случае текущие значения будут изменены.",
      false);
}

void KVADFakturaRU::btnUzupelnij_Click() {
  FillRates("Пустые поля для НДС будут заполнены.", true);
}

// The line commands run in the dialogs library's LineCommands; the control hands it its line
// dialog.

std::unique_ptr<DlgDodaj> KVADFakturaRU::MakeLineDialog() {
  DlgDodaj::Services services;
  services.log = &Log();
  services.language = Language();
  services.product_catalog = [this]() -> const xml::Document* {
    return ProductCatalogLoaded ? &ProductCatalogDoc : nullptr;
  };
  services.countries = CountryPickingOf(iso_codes_);
  return std::make_unique<DlgDodaj>(Page(), std::move(services));
}

void KVADFakturaRU::btnDodaj_Click() { lines_.btnDodaj_Click(); }

void KVADFakturaRU::btnEdytuj_Click() { lines_.btnEdytuj_Click(QuietEdit); }

void KVADFakturaRU::btnUsun_Click() { lines_.btnUsun_Click(); }

void KVADFakturaRU::grdPozycje_DblClick() { lines_.grdPozycje_DblClick(); }

void KVADFakturaRU::StartLineCellEdit() {
  grid::CellEditorOptions& options = lines_editor_.options();
  // A value typed in place keeps the decimals its column shows: the quantity 3, the rate 2. A
  // value that is no number, or is below 0, is refused as the line dialog refuses it, with that
  // field's own message, and the cell keeps its value.
  const bool rate = surface_.grdPozycje.Col() == kColRate;
  options.decimals = rate ? 2 : 3;
  // A rate is taken as every door takes it (the not-taxed text too), judged as typed: a number
  // editor would round it to its decimals before its check.
  options.value = rate ? grid::CellValue::kText : grid::CellValue::kNumber;
  options.normalize = nullptr;
  if (rate) {
    options.normalize = [](const std::string& text) { return lists::TakenRate(text, kLineRates); };
  }
  const char* message = rate ? kRateMessage : kQuantityMessage;
  options.numeric.text = message;
  const auto accepts = rate ? &IsLineRate : &IsLineNumber;
  options.accept = {.accepts =
                        [this, accepts, message](const std::string& text) {
                          if (accepts(text)) return true;
                          Message(message, forms::MsgIcon::kExclamation);
                          return false;
                        },
                    .refusal_text = ""};
  lines_editor_.StartCellEdit(forms::kKeySpace);
}

}  // namespace kvad::invoice
