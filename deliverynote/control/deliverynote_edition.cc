// The first edition's data and hooks: net prices, the TORVANE and SOLMAR partners' rules, the
// VAT fill, and the document's lines, totals and tax summary from its column tables.

#include "deliverynote/control/deliverynote_edition.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "deliverynote/common/kvad_faktura_ru.h"
#include "deliverynote/common/line_numbers.h"
#include "deliverynote/control/deliverynote_layout.h"
#include "framework/numbers/decimal.h"
#include "framework/numbers/numbers.h"
#include "framework/portal/row_elements.h"
#include "platform/text/text.h"

namespace kvad::deliverynote::first {
namespace {

// The untaxed rate is written as the rate 0.
constexpr char kUntaxedRate[] = "0.00";

// The elements written with the note's amount decimals (3, or 5 in the TORVANE mode).
constexpr std::string_view kAmountElements[] = {
    "TaxAmount",      "NetAmount",         "TaxableBasis",   "TaxableAmount",
    "TotalNetAmount", "TotalTaxableBasis", "TotalTaxAmount", "TotalGrossAmount"};

// A number cell as the note writes it: quantities and rates with their table's decimals, the
// unit price with the decimals it keeps (at least the note's price decimals), amounts with its
// amount decimals.
std::string NumberText(const NoteGrids& grids, const grid::ColumnSpec& spec,
                       const std::string& cell) {
  if (spec.element == "TaxRate" && cell == kUntaxed) return kUntaxedRate;
  if (spec.element == "InvoiceUnitNetPrice") return KeptPriceXml(cell, grids.price_decimals);
  int decimals = spec.decimals;
  for (std::string_view amount : kAmountElements) {
    if (spec.element == amount) decimals = grids.amount_decimals;
  }
  std::string text = cell;
  return numbers::FormatNumberXml(text, decimals);
}

// The table without the taxable basis outside the TORVANE mode.
std::vector<grid::ColumnSpec> Written(std::span<const grid::ColumnSpec> columns, bool torvane,
                                      int basis_column) {
  std::vector<grid::ColumnSpec> written;
  for (const grid::ColumnSpec& spec : columns) {
    if (torvane || spec.column != basis_column) written.push_back(spec);
  }
  return written;
}

// Each number must also be one the line's arithmetic takes: the amount of the quantity at the
// price, the amounts as they stand and the tax of the net amount at the rate, each rounded with
// the note's decimals.
std::string FirstPriceFieldFailing(const NoteGrids& grids, int row) {
  auto number = [&](int col) { return numbers::ToLocaleDecimal(grids.lines.TextMatrix(row, col)); };
  const int decimals = grids.amount_decimals;
  const std::optional<numbers::Decimal> price = number(kColNetPrice);
  if (!price) return "Cena netto";
  const std::optional<numbers::Decimal> rate = RateValue(grids.lines.TextMatrix(row, kColRate));
  if (!rate) return "Stawka VAT";
  if (!AmountCellFits(grids.lines.TextMatrix(row, kColTaxAmount), decimals)) return "Wartosc VAT";
  const std::optional<numbers::Decimal> net = number(kColNetAmount);
  const std::optional<numbers::Decimal> quantity = number(kColQuantity);
  if (!net || !AmountCellFits(grids.lines.TextMatrix(row, kColNetAmount), decimals) || !quantity ||
      !AmountFits(*quantity, *price, decimals)) {
    return "Wartosc Netto";
  }
  if (!AmountFits(*net, rate->Percent(), decimals)) return "Stawka VAT";
  return "";
}

std::string LinesAndSummary(const NoteGrids& grids) {
  const std::vector<grid::ColumnSpec> totals =
      Written(kTotalColumns, grids.torvane, kSumTaxableBasis);
  if (grids.line_count < 1) {
    // No lines: the totals stay empty elements.
    std::string s = "<Invoice-Lines/><Invoice-Summary>";
    for (const grid::ColumnSpec& spec : totals) s += "<" + std::string(spec.element) + "/>";
    return s + "<Tax-Summary/></Invoice-Summary>";
  }
  const portal::ColumnNumberForm form = [&grids](const grid::ColumnSpec& spec,
                                                 const std::string& cell) {
    return NumberText(grids, spec, cell);
  };
  std::string s = "<Invoice-Lines>";
  for (int r = 1; r <= grids.line_count; ++r) {
    s += "<Line><Line-Item>" + portal::RowElementsByColumn(grids.lines, r, kLineColumns, form) +
         "</Line-Item></Line>";
  }
  s += "</Invoice-Lines><Invoice-Summary>";
  s += portal::RowElementsByColumn(grids.totals, 1, totals, form);
  s += "<Tax-Summary>";
  const std::vector<grid::ColumnSpec> rates =
      Written(kRateColumns, grids.torvane, kRateTaxableBasis);
  // The rate as it stands, with "." for the user's separator.
  const portal::ColumnNumberForm rate_form = [&grids](const grid::ColumnSpec& spec,
                                                      const std::string& cell) {
    if (spec.column != kRateRate) return NumberText(grids, spec, cell);
    return cell == kUntaxed ? std::string(kUntaxedRate) : numbers::CommaToDot(cell);
  };
  for (int r = 1; r < grids.rates.Rows(); ++r) {
    s += "<Tax-Summary-Line>" + portal::RowElementsByColumn(grids.rates, r, rates, rate_form) +
         "</Tax-Summary-Line>";
  }
  return s + "</Tax-Summary></Invoice-Summary>";
}

// The typed net price and chosen rate, and the amounts they give.
void CommitNetPrices(KVADFakturaRU& note, int row) {
  DlgDodaj& d = note.LineDialog();
  forms::Grid& g = note.Widgets().grdPozycje;
  g.SetTextMatrix(row, kColNetPrice, KeptPrice(d.txtCenaNetto.Text(), note.PriceDecimals));
  // A typed rate takes the rate list's form, and the tax is that rate's.
  const std::string rate = ListedRate(d.cboxStawkaVAT.Text());
  g.SetTextMatrix(row, kColRate, rate);
  std::string quantity_text = d.txtIloscWart.Text();
  const numbers::Decimal quantity = note.MyDecimal(quantity_text);
  // The price enters the amount as the line keeps it, with all its decimals.
  std::string price_text = d.txtCenaNetto.Text();
  const std::optional<numbers::Decimal> shown = PriceValue(g.TextMatrix(row, kColNetPrice));
  const numbers::Decimal price = shown ? *shown : note.MyDecimal(price_text);
  const numbers::Decimal net = RoundedAmount(quantity, price, note.AmountDecimals);
  const numbers::Decimal tax = RoundedAmount(
      net, RateValue(rate).value_or(numbers::Decimal()).Percent(), note.AmountDecimals);
  g.SetTextMatrix(row, kColTaxAmount, tax.Text(note.AmountDecimals));
  g.SetTextMatrix(row, kColNetAmount, net.Text(note.AmountDecimals));
}

// The net price box and the rate from the line, the order's gross price beside them.
void EditNetPrices(KVADFakturaRU& note, int row) {
  DlgDodaj& d = note.LineDialog();
  const forms::Grid& g = note.Widgets().grdPozycje;
  auto cell = [&g, row](int col) { return g.TextMatrix(row, col); };
  const std::string gross_cell = cell(kColGrossPrice);
  const std::string gross = KeptPrice(gross_cell, 3);
  d.txtCenaBrutto.SetText(gross);
  note.Log().WriteLogLine("CENA BRUTTO Z GLOWNEGO OKIENKA: " + gross, debuglog::kLevelTrace);
  // The SOLMAR partner's net price follows the order's gross price, when there is one.
  const std::optional<numbers::Decimal> gross_value = numbers::ToLocaleDecimal(gross);
  if (note.IsSolmar() && gross_value) {
    d.txtCenaNetto.SetText(gross_value->DividedBy(*numbers::Decimal::FromText("1.18"), 3).Text(3));
  }
  // A line with the order's gross price keeps the net price it gives.
  d.txtCenaNetto.SetEnabled(gross_cell.empty());
  // The rate derives a net price from the gross price; the line's own net price, the order's
  // when it gave one, stays in its place. Only a line without one takes the derived price.
  if (!cell(kColRate).empty()) d.cboxStawkaVAT.SetText(cell(kColRate));
  if (!cell(kColNetPrice).empty()) d.txtCenaNetto.SetText(cell(kColNetPrice));
  d.cboxStawkaVAT_Validate();
}

void RecalculateNetTotals(KVADFakturaRU& note) {
  note.CompleteLineCount = 0;
  note.PoprawGrdStawki();
  note.PoprawGrdSuma();
}

// The line's amounts, which the user may correct by hand.
constexpr int kInPlaceColumns[] = {kColTaxAmount, kColNetAmount};

const Edition kFirstEdition{
    .line_columns = kLineColumns,
    .rate_columns = kRateColumns,
    .total_columns = kTotalColumns,
    .order_intake_columns = kOrderIntakeColumns,
    .columns = {.gross_price = kColGrossPrice,
                .customs_number = kColCustomsNumber,
                .order_line_number = kColOrderLineNumber,
                .qor = kColQor},
    .rate_basis_col = kRateTaxableBasis,
    .rate_code_col = kRateCode,
    .total_basis_col = kSumTaxableBasis,
    .in_place_columns = kInPlaceColumns,
    .last_shaded_col = 23,
    .currency = "RUB",
    .torvane_rule = true,
    .solmar_rule = true,
    .vat_fill = true,
    .control_lookup = true,
    .dialog_traces = true,
    .price_field_failing = FirstPriceFieldFailing,
    .lines_and_summary = LinesAndSummary,
    .commit_prices = CommitNetPrices,
    .edit_prices = EditNetPrices,
    .recalculate_totals = RecalculateNetTotals,
};

}  // namespace

const Edition& FirstEdition() { return kFirstEdition; }

}  // namespace kvad::deliverynote::first
