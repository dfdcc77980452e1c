// The lines grid: a line written from the line dialog and the arithmetic of the rate and total
// grids; the line commands (add, edit, delete, recalculate, the VAT fill, the double click) and
// the check of every line, which counts the complete ones and shades the others.

#include <algorithm>
#include <stdexcept>
#include <string>

#include "deliverynote/common/kvad_faktura_ru.h"
#include "deliverynote/common/line_numbers.h"
#include "deliverynote/common/shared_columns.h"
#include "framework/grid/grid_cells.h"
#include "framework/grid/line_steps.h"
#include "framework/grid/lines_report.h"
#include "framework/numbers/dates.h"
#include "framework/numbers/decimal.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"

namespace kvad::deliverynote {
namespace {

constexpr char kLineCaption[] = "Товарная позиция № ";

// No rate chosen, and none typed or shown: a line without a rate never takes the last line's.
void ClearRate(DlgDodaj& d) {
  d.cboxStawkaVAT.SetListIndex(-1);
  d.cboxStawkaVAT.SetText("");
  d.lblTaxRateValue.SetCaption("");
  d.lblNetPriceValue.SetCaption("");
}

}  // namespace

numbers::Decimal KVADFakturaRU::CellNumber(const std::string& cell) {
  // The rate rows' sums are the control's own and may pass the reach of a number read.
  const std::optional<numbers::Decimal> value =
      numbers::ToLocaleDecimal(cell, numbers::Reach::kComputed);
  if (!value) throw std::runtime_error("Type mismatch");
  return *value;
}

void KVADFakturaRU::ShadeLine(int row, bool complete) {
  grid::ShadeRow(surface_.grdPozycje, row, edition_.first_shaded_col, edition_.last_shaded_col,
                 complete ? forms::kWhite : kIncompleteLine);
}

void KVADFakturaRU::RunTotalsStep(std::string_view routine, const std::function<void()>& body) {
  bool ended = false;
  RunGuarded(routine, [&] {
    body();
    ended = true;
  });
  if (!ended) totals_failed_ = true;
}

void KVADFakturaRU::ZatwierdzPozycje(int row, int mode) {
  (void)mode;  // a new line and a changed one are written alike
  RunTotalsStep("ZatwierdzPozycje", [&] {
    DlgDodaj& d = LineDialog();
    forms::Grid& g = surface_.grdPozycje;
    g.SetTextMatrix(row, kColEan, d.txtEANProd.Text());
    g.SetTextMatrix(row, kColName, d.txtNazwaProd.Text());
    g.SetTextMatrix(row, kColQuantity, numbers::FormatDecimals(d.txtIloscWart.Text(), 3));
    edition_.commit_prices(*this, row);
    g.SetTextMatrix(row, kColRateCode, d.VatKod);
    g.SetTextMatrix(row, kColBuyerCode, d.txtKodKup.Text());
    g.SetTextMatrix(row, kColSupplierCode, d.txtKodSprzed.Text());
    g.SetTextMatrix(row, kColItemType, d.ckbOpakZwrotne.Value() == 1 ? "RC" : "CU");
    g.SetTextMatrix(row, kColUnit, d.symbolJednostkiMiary(d.cboxJednostkaMiary.ListIndex()));
    // The quiet recalculation keeps the customs number as it was read: the dialog's parts would
    // pad it and put today's date for a date part that is none; the line check judges it.
    if (!QuietMode) {
      g.SetTextMatrix(row, edition_.columns.customs_number,
                      d.opened_customs.Accepted(d.CustomsBoxes(), &Log()));
    }
    g.SetRow(row);
    if (!totals_deferred_) RecalculateTotals();
  });
}

void KVADFakturaRU::RecalculateTotals() {
  // Each step that ends in its box sets the mark again; so does an error that leaves the
  // edition's rebuild.
  totals_failed_ = false;
  const int past_before = total_past_.row;
  FindTotalsPastReach();
  try {
    edition_.recalculate_totals(*this);
  } catch (...) {
    totals_failed_ = true;
    throw;
  }
  // Which line carries a total past the reach changes with any other line: while one does, or
  // did, every line is shaded again, not the changed one alone.
  if (past_before != 0 || total_past_.row != 0) {
    grid::KeepingCurrentCell(surface_.grdPozycje, [this] {
      for (int r = 1; r <= LineCount; ++r) ShadeLine(r, FirstEmptyLineField(r));
    });
  }
}

void KVADFakturaRU::FindTotalsPastReach() {
  const forms::Grid& lines = surface_.grdPozycje;
  // The line taking a total past the reach changes only with the lines' texts.
  const bool lines_unchanged = lines_seen_.Unchanged(lines, 1, LineCount);
  const bool decimals_unchanged = past_decimals_ == AmountDecimals;
  past_decimals_ = AmountDecimals;
  if (lines_unchanged && decimals_unchanged) return;
  auto amount = [&lines](int col) {
    return [&lines, col](int row) { return numbers::ToLocaleDecimal(lines.TextMatrix(row, col)); };
  };
  // A line the note does not write adds to no rate's row (PoprawGrdStawki).
  auto rated_net = [this, &lines](int row) -> std::optional<numbers::Decimal> {
    if (edition_.zero_quantity_unwritten &&
        IsUnwrittenQuantity(lines.TextMatrix(row, kColQuantity))) {
      return std::nullopt;
    }
    return numbers::ToLocaleDecimal(lines.TextMatrix(row, kColNetAmount));
  };
  auto rate = [&lines](int row) { return ListedRate(lines.TextMatrix(row, kColRate)); };
  // Each rate's tax as the rate rows write it: once, on the rate's net sum.
  const int decimals = AmountDecimals;
  auto tax = [decimals](const std::string& rate_key, const numbers::Decimal& net) {
    const numbers::Decimal percent = RateValue(rate_key).value_or(numbers::Decimal()).Percent();
    return RoundedAmount(net, percent, decimals);
  };
  auto taxed = [tax](const std::string& rate_key, const numbers::Decimal& net) {
    return net + tax(rate_key, net);
  };
  // The totals and rate rows the note writes, every one judged as written; a rate's net sum
  // and its tax carry them, so the net names the line, but for the gross-price note's gross
  // total, the lines' own gross amounts added up. The gross-price note writes no net or tax
  // total while a line lacks a net price or a rate, so none is judged then.
  std::vector<grid::LineTotal> totals;
  if (!edition_.tax_summary_optional || AllLinesHaveRateAndNet(lines, LineCount)) {
    totals = {
        {.field = "Wartosc Netto", .value = rated_net},
        {.field = "Wartosc Netto", .value = rated_net, .part = rate, .each_part = true},
        {.field = "Wartosc Netto",
         .value = rated_net,
         .part = rate,
         .written = tax,
         .each_part = true},
        {.field = "Wartosc Netto", .value = rated_net, .part = rate, .written = tax},
    };
  }
  if (edition_.columns.gross_amount != kNoColumn) {
    totals.push_back({.field = "Wartosc Brutto", .value = amount(edition_.columns.gross_amount)});
  } else {
    totals.push_back(
        {.field = "Wartosc Netto", .value = rated_net, .part = rate, .written = taxed});
  }
  total_past_ = grid::LineTakingATotalPastReach(LineCount, AmountDecimals, totals);
}

void KVADFakturaRU::PoprawGrdStawki() {
  RunTotalsStep("PoprawGrdStawki", [&] {
    forms::Grid& rates = surface_.grdStawki;
    if (LineCount >= 1) {
      grid::ClearGrdStawki(rates);
      const forms::Grid& lines = surface_.grdPozycje;
      for (int i = 1; i <= LineCount; ++i) {
        if (!FirstEmptyLineField(i)) continue;
        // A line the note does not write adds no rate row.
        if (!edition_.zero_quantity_unwritten ||
            !IsUnwrittenQuantity(lines.TextMatrix(i, kColQuantity))) {
          PoprawStawke(lines.TextMatrix(i, kColRate),
                       CellNumber(lines.TextMatrix(i, kColNetAmount)),
                       lines.TextMatrix(i, kColRateCode));
        }
        ++CompleteLineCount;
      }
      // Each rate's tax once, from its net sum.
      for (int r = 1; r < rates.Rows(); ++r) {
        const std::string& key = rates.TextMatrix(r, kRateRate);
        if (key.empty()) continue;
        const numbers::Decimal rate = key == kUntaxed ? numbers::Decimal() : CellNumber(key);
        const numbers::Decimal tax = RoundedAmount(CellNumber(rates.TextMatrix(r, kRateNetAmount)),
                                                   rate.Percent(), AmountDecimals);
        rates.SetTextMatrix(r, kRateTaxAmount, tax.Text(AmountDecimals));
      }
    }
    rates.SetCol(0);
    rates.SetColSel(0);
  });
}

void KVADFakturaRU::PoprawStawke(const std::string& line_rate, const numbers::Decimal& amount,
                                 const std::string& code) {
  RunTotalsStep("PoprawStawke", [&] {
    forms::Grid& rates = surface_.grdStawki;
    const int basis = edition_.rate_basis_col;
    auto fmt = [this](const numbers::Decimal& value) { return value.Text(AmountDecimals); };
    // One row per rate, however the line's rate was written ("18" beside "18,00").
    const std::string rate = ListedRate(line_rate);
    for (int r = 1; r < rates.Rows(); ++r) {
      if (rates.TextMatrix(r, kRateRate) != rate) continue;
      rates.SetTextMatrix(r, kRateNetAmount,
                          fmt(CellNumber(rates.TextMatrix(r, kRateNetAmount)) + amount));
      if (basis != kNoColumn) {
        rates.SetTextMatrix(r, basis, fmt(CellNumber(rates.TextMatrix(r, basis)) + amount));
      }
      return;
    }
    int row = rates.Rows() - 1;
    if (!rates.TextMatrix(row, kRateRate).empty()) {
      rates.AddItem(rate);
      row = rates.Rows() - 1;
    }
    rates.SetTextMatrix(row, kRateRate, rate);
    rates.SetTextMatrix(row, kRateNetAmount, fmt(amount));
    if (basis != kNoColumn) rates.SetTextMatrix(row, basis, fmt(amount));
    rates.SetTextMatrix(row, edition_.rate_code_col, code);
  });
}

void KVADFakturaRU::PoprawGrdSuma() {
  RunTotalsStep("PoprawGrdSuma", [&] {
    if (LineCount < 1) return;
    forms::Grid& totals = surface_.grdSuma;
    const forms::Grid& rates = surface_.grdStawki;
    grid::ClearGrdSuma(totals, edition_.cleared_total_cols);
    const bool torvane = IsTorvane();
    numbers::Decimal net;
    numbers::Decimal tax;
    numbers::Decimal basis;
    for (int r = 1; r < rates.Rows(); ++r) {
      if (rates.TextMatrix(r, kRateRate).empty()) continue;
      net = net + CellNumber(rates.TextMatrix(r, kRateNetAmount));
      tax = tax + CellNumber(rates.TextMatrix(r, kRateTaxAmount));
      if (torvane) basis = basis + CellNumber(rates.TextMatrix(r, edition_.rate_basis_col));
    }
    auto fmt = [this](const numbers::Decimal& value) { return value.Text(AmountDecimals); };
    totals.SetTextMatrix(1, kSumLines, std::to_string(CompleteLineCount));
    totals.SetTextMatrix(1, kSumNetAmount, fmt(net));
    totals.SetTextMatrix(1, kSumTaxAmount, fmt(tax));
    totals.SetTextMatrix(1, kSumGrossAmount, fmt(tax + net));
    if (edition_.total_basis_col != kNoColumn) {
      totals.SetTextMatrix(1, edition_.total_basis_col, fmt(basis));
    }
  });
}

void KVADFakturaRU::btnDodaj_Click() {
  DlgDodaj& d = LineDialog();
  forms::Grid& g = surface_.grdPozycje;
  CommitCellEdits();
  int number = 0;
  {
    // The control is enabled again however the dialog ends.
    shell::BusyScope busy(surface_, Page(), false);
    dialog_members_.correctflag = false;
    d.ImageModyfikuj.SetVisible(false);
    d.ImageDodaj.SetVisible(true);
    for (forms::TextBox* box :
         {&d.txtNazwaProd, &d.txtEANProd, &d.txtKodKup, &d.txtCenaNetto, &d.txtIloscWart,
          &d.txtKodSprzed, &d.txtCDN1, &d.txtCDN3, &d.txtCDN4, &d.txtCenaBrutto}) {
      box->SetText("");
    }
    ClearRate(d);
    d.lblGrossPriceValue.SetCaption("");
    d.ckbOpakZwrotne.SetValue(0);
    d.cboxJednostkaMiary.SetText("");
    d.dpCDN2.SetValue(numbers::PickerToday());
    d.opened_customs.Clear();
    // A new line: a price of its own and no ordered quantity to keep to.
    d.txtCenaNetto.SetEnabled(true);
    d.orderquantity.reset();
    number = grid::NextLineNumber(g, LineCount, kColNumber);
    d.SetCaption("Добавить товарную позицию");
    d.lblPozycjaTow.SetCaption(kLineCaption + std::to_string(number));
    d.btnDodaj.SetCaption("&Dodaj");
    d.SetMode(dialog::LineMode::kAdd);
    d.Show(forms::ShowMode::kModal, &surface_);
  }
  if (d.bOK == 1) {
    forms::RedrawOff redraw(g);
    const int row = grid::AppendNumberedRow(g, LineCount, std::to_string(number));
    ZatwierdzPozycje(row, 1);
  }
  g.SetFocus();
}

void KVADFakturaRU::btnEdytuj_Click() {
  RunGuarded("btnEdytuj_Click", [&] {
    DlgDodaj& d = LineDialog();
    forms::Grid& g = surface_.grdPozycje;
    // The edit's step lines; the customs date's lines are written by every edition.
    auto step_trace = [this](const std::string& line) {
      if (edition_.dialog_traces) Log().WriteLogLine(line, debuglog::kLevelTrace);
    };
    std::string marks;
    for (int i = 0; i < 21; ++i) marks += "<>";
    step_trace(marks + "PO KLIKNIECU W btnEdytuj");
    ClearRate(d);
    // Each line its own prices: the rate its EAN brings must not derive a net price from the
    // gross price the previous line left in the box.
    d.txtCenaNetto.SetText("");
    d.txtCenaBrutto.SetText("");
    d.lblGrossPriceValue.SetCaption("");
    d.txtKodKup.SetText("");
    // Each line its own supplier code: the catalogue's for its EAN, or the line's; never the
    // code the previous line left in the box.
    d.txtKodSprzed.SetText("");
    if (LineCount <= 0) return;
    CommitCellEdits();
    shell::BusyScope busy(surface_, Page(), false);
    dialog_members_.correctflag = false;
    d.ImageModyfikuj.SetVisible(true);
    d.ImageDodaj.SetVisible(false);
    const int row = g.Row();
    auto cell = [&g, row](int col) { return g.TextMatrix(row, col); };
    d.cboxEANProd.SetText("");
    d.cboxNazwaProd.SetText("");
    d.txtEANProd.SetText(cell(kColEan));
    // A known EAN brings the catalogue's name, code and rate (a look-up, not a walk of the list).
    if (d.cboxEANProd.FindItem(d.txtEANProd.Text()) >= 0) d.cboxEANProd.SetText(cell(kColEan));
    d.txtNazwaProd.SetText(cell(kColName));
    d.txtIloscWart.SetText(cell(kColQuantity));
    // A line without an ordered quantity has no limit: its cell is empty, or holds the -1 of a
    // note loaded without its order (or of a product the order does not hold).
    std::string ordered = cell(kColOrderedQuantity);
    d.orderquantity = ordered.empty() ? std::nullopt : std::optional(MyDecimal(ordered));
    if (d.orderquantity == numbers::Decimal::FromText("-1")) d.orderquantity.reset();
    edition_.edit_prices(*this, row);
    d.VatKod = cell(kColRateCode);
    if (!cell(kColBuyerCode).empty()) d.txtKodKup.SetText(cell(kColBuyerCode));
    if (!cell(kColSupplierCode).empty()) d.txtKodSprzed.SetText(cell(kColSupplierCode));
    d.ckbOpakZwrotne.SetValue(cell(kColItemType) == "RC" ? 1 : 0);
    const int unit = DlgDodaj::indexJednostkiMiary(cell(kColUnit));
    if (unit < 0) {
      d.cboxJednostkaMiary.SetText(cell(kColUnit));
    } else {
      d.cboxJednostkaMiary.SetListIndex(unit);
    }
    // The boxes show whatever the number holds, for the user to correct or remove.
    d.opened_customs.Show(d.CustomsBoxes(), cell(edition_.columns.customs_number), &Log());
    step_trace("PRZED DlgDodaj.Caption = Редактирование товарной позиции");
    d.SetCaption("Редактирование товарной позиции");
    d.lblPozycjaTow.SetCaption(kLineCaption + std::to_string(row));
    d.btnDodaj.SetCaption("&Zatwierdz");
    d.SetMode(dialog::LineMode::kEdit);
    step_trace("PRZED IF QUIETMODE");
    if (QuietMode) {
      step_trace("IF QUIETMODE");
      if (d.Walidacja(true, dialog_members_.correctflag)) {
        forms::RedrawOff redraw(g);
        ZatwierdzPozycje(row, 2);
      }
      return;
    }
    step_trace("IF NOT QUIETMODE");
    d.Show(forms::ShowMode::kModal, &surface_);
    step_trace("ZA DIAGOG.SHOW");
    if (d.bOK == 2) {
      forms::RedrawOff redraw(g);
      ZatwierdzPozycje(row, 2);
      // A number the dialog kept as it was is judged by the line check.
      ShadeLine(row, FirstEmptyLineField(row));
    }
  });
}

void KVADFakturaRU::btnUsun_Click() {
  CommitCellEdits();
  forms::Grid& g = surface_.grdPozycje;
  {
    forms::RedrawOff redraw(g);
    if (grid::DeleteCurrentLine(g, LineCount,
                                {.number_col = kColNumber, .renumber = true, .clear_last = [this] {
                                   ClearGrids();
                                 }}) == 0) {
      return;
    }
    RecalculateTotals();
  }
  g.SetFocus();
}

void KVADFakturaRU::btnPrzelicz_Click() {
  container::WaitCursor wait(Page());
  forms::Grid& g = surface_.grdPozycje;
  const int n = LineCount;
  // The rates and totals are rebuilt once, after the last line, not once per line; also when no
  // line could be committed, so the count and the totals always stand for the lines as shaded.
  totals_deferred_ = true;
  for (int r = 1; r <= n; ++r) {
    g.SetRow(r);
    QuietMode = true;
    btnEdytuj_Click();
    QuietMode = false;
  }
  totals_deferred_ = false;
  if (n >= 1) RecalculateTotals();
  for (int r = 1; r <= n; ++r) ShadeLine(r, FirstEmptyLineField(r));
  g.SetRow(1);
  g.SetCol(1);
}

void KVADFakturaRU::btnUzupelnij_Click() { FillLines(false); }

void KVADFakturaRU::btnNadpisz_Click() { FillLines(true); }

void KVADFakturaRU::FillLines(bool overwrite) {
  RunGuarded("FillLines", [&] {
    if (LineCount < 1) return;
    // The rate is judged before anything is asked: one that is no rate goes into no line. An
    // empty text empties the rates.
    const std::string rate =
        lists::TakenRate(surface_.comboStawkaVAT.Text(), kLineRates, &surface_.comboStawkaVAT);
    if (!rate.empty() && !RateValue(rate)) {
      Message(kRateMessage, forms::MsgIcon::kExclamation);
      return;
    }
    const std::string question =
        overwrite ? "Вы уверены, что хотите заполнить все поля для НДС выбранной ставкой?\r"
                    "В этом случае текущие значения будут изменены."
                  : "Пустые поля для НДС будут заполнены.";
    if (Message(question, forms::MsgIcon::kQuestion, forms::MsgButtons::kYesNo) !=
        forms::MsgAnswer::kYes) {
      return;
    }
    forms::Grid& g = surface_.grdPozycje;
    for (int r = 1; r <= LineCount; ++r) {
      if (overwrite) {
        g.SetTextMatrix(r, kColRate, rate);
      } else if (g.TextMatrix(r, kColRate).empty()) {
        Log().WriteLogLine("MATMA: FillLines() ==> comboStawkaVAT.Text = " + rate,
                           debuglog::kLevelTrace);
        g.SetTextMatrix(r, kColRate, rate);
      }
    }
    btnPrzelicz_Click();
  });
}

void KVADFakturaRU::grdPozycje_DblClick() {
  if (LineCount <= 0) return;
  forms::Grid& g = surface_.grdPozycje;
  const int col = g.Col();
  if (col == kColEan) {
    btnEdytuj_Click();
  } else if (col == kColName) {
    grid::ToggleRowHeight(g, DefaultRowHeight);
  } else if (std::ranges::find(edition_.in_place_columns, col) != edition_.in_place_columns.end()) {
    // The columns edited in place hold amounts.
    lines_editor_.options().decimals = AmountDecimals;
    lines_editor_.StartCellEdit(forms::kKeySpace);
  }
}

void KVADFakturaRU::LogLinesReport() {
  grid::LogLinesReport(
      Log(), LineCount, CompleteLineCount, [this](int row) { return FirstEmptyLineField(row); },
      [this] { return EmptyLineFieldName; });
}

void KVADFakturaRU::CheckAndShadeLines() {
  container::WaitCursor wait(Page());
  forms::Grid& lines = surface_.grdPozycje;
  FindTotalsPastReach();
  CompleteLineCount = grid::CountCompleteLines(LineCount, [this, &lines](int r) {
    lines.SetRow(r);
    if (FirstEmptyLineField(r)) return true;
    grid::ShadeRow(lines, r, edition_.first_shaded_col, edition_.last_shaded_col, kIncompleteLine);
    return false;
  });
  lines.SetRow(1);
  lines.SetCol(kColEan);
}

}  // namespace kvad::deliverynote
