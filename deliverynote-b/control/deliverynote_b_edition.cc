// The gross-price edition's data and hooks: lines that carry the order's price with VAT and a
// gross amount of their own, net values that may be missing, fixed 3 decimals, and no partner
// rules.

#include "deliverynote-b/control/deliverynote_b_edition.h"

#include <optional>
#include <span>
#include <string>

#include "deliverynote-b/control/deliverynote_b_layout.h"
#include "deliverynote/common/kvad_faktura_ru.h"
#include "deliverynote/common/line_numbers.h"
#include "framework/grid/grid_cells.h"
#include "framework/numbers/decimal.h"
#include "framework/numbers/numbers.h"
#include "framework/portal/row_elements.h"
#include "platform/text/text.h"

namespace kvad::deliverynote_b {
namespace {

using deliverynote::AllLinesHaveRateAndNet;
using deliverynote::KVADFakturaRU;
using deliverynote::NoteGrids;

constexpr int kDecimals = 3;

bool IsNumber(const std::string& text) { return numbers::IsLocaleNumber(text); }

std::string Fmt(const numbers::Decimal& value) { return value.Text(kDecimals); }

bool Blank(const forms::Grid& lines, int row, int col) {
  return text::Trim(lines.TextMatrix(row, col)).empty();
}

// The gross price and amount; the net price, its amount and the rate may be missing, but what
// is there must be a number the line's arithmetic takes (rounded with 3 decimals).
std::string PriceFieldFailing(const NoteGrids& grids, int row) {
  const forms::Grid& lines = grids.lines;
  auto number = [&](int col) { return numbers::ToLocaleDecimal(lines.TextMatrix(row, col)); };
  using deliverynote::AmountFits;
  using numbers::Decimal;
  const std::optional<Decimal> gross_price = number(kColGrossPrice);
  if (!gross_price) return "Cena brutto";
  const std::optional<Decimal> gross = number(kColGrossAmount);
  const std::optional<Decimal> quantity = number(kColQuantity);
  auto fits = [&](int col) {
    return deliverynote::AmountCellFits(lines.TextMatrix(row, col), kDecimals);
  };
  if (!gross || !fits(kColGrossAmount) || !quantity ||
      !AmountFits(*quantity, *gross_price, kDecimals)) {
    return "Wartosc Brutto";
  }
  std::optional<Decimal> net;
  if (!Blank(lines, row, kColNetPrice)) {
    const std::optional<Decimal> price = number(kColNetPrice);
    if (!price) return "Cena netto";
    net = number(kColNetAmount);
    if (!net || !fits(kColNetAmount) || !AmountFits(*quantity, *price, kDecimals)) {
      return "Wartosc Netto";
    }
  }
  if (!Blank(lines, row, kColRate)) {
    const std::optional<Decimal> rate = deliverynote::RateValue(lines.TextMatrix(row, kColRate));
    if (!rate || (net && !AmountFits(*net, rate->Percent(), kDecimals))) return "Stawka VAT";
  }
  if (!Blank(lines, row, kColTaxAmount) && !fits(kColTaxAmount)) return "Wartosc VAT";
  return "";
}

// A number cell as the document writes it, with "." and its column's decimals, a price with the
// decimals it keeps beyond them; the untaxed rate as the rate 0.
std::string NumberText(const grid::ColumnSpec& spec, const std::string& cell) {
  if (spec.element == "TaxRate" && cell == deliverynote::kUntaxed) return "0.00";
  if (spec.column == kColNetPrice || spec.column == kColGrossPrice) {
    return deliverynote::KeptPriceXml(cell, spec.decimals);
  }
  std::string text = cell;
  return numbers::FormatNumberXml(text, spec.decimals);
}

std::string EmptyElements(std::span<const grid::ColumnSpec> columns, const forms::Grid& totals) {
  std::string s;
  for (const grid::ColumnSpec& spec : columns) {
    if (spec.omit_if_blank && text::Trim(totals.TextMatrix(1, spec.column)).empty()) continue;
    s += "<" + std::string(spec.element) + "/>";
  }
  return s;
}

// The lines of a quantity other than zero, numbered over the lines written; the totals, the net
// and tax ones only when filled; the tax summary only when every line has a rate and net price.
std::string LinesAndSummary(const NoteGrids& grids) {
  const bool tax_summary = AllLinesHaveRateAndNet(grids.lines, grids.line_count);
  if (grids.line_count < 1) {
    return "<Invoice-Lines/><Invoice-Summary>" + EmptyElements(kTotalColumns, grids.totals) +
           "<Tax-Summary/></Invoice-Summary>";
  }
  const std::span<const grid::ColumnSpec> line_elements = std::span(kLineColumns).subspan(1);
  std::string s = "<Invoice-Lines>";
  int written = 0;
  for (int r = 1; r <= grids.line_count; ++r) {
    if (deliverynote::IsUnwrittenQuantity(grids.lines.TextMatrix(r, kColQuantity))) continue;
    ++written;
    s += "<Line><Line-Item><LineNumber>" + std::to_string(written) + "</LineNumber>" +
         portal::RowElementsByColumn(grids.lines, r, line_elements, NumberText) +
         "</Line-Item></Line>";
  }
  s += "</Invoice-Lines><Invoice-Summary><TotalLines>" + std::to_string(written) + "</TotalLines>";
  s +=
      portal::RowElementsByColumn(grids.totals, 1, std::span(kTotalColumns).subspan(1), NumberText);
  if (!tax_summary) return s + "</Invoice-Summary>";
  s += "<Tax-Summary>";
  // The rate as it stands, with "." for the user's separator.
  const portal::ColumnNumberForm rate_form = [](const grid::ColumnSpec& spec,
                                                const std::string& cell) {
    if (spec.column != kRateRate || cell == deliverynote::kUntaxed) return NumberText(spec, cell);
    return numbers::CommaToDot(cell);
  };
  for (int r = 1; r < grids.rates.Rows(); ++r) {
    s += "<Tax-Summary-Line>" +
         portal::RowElementsByColumn(grids.rates, r, kRateColumns, rate_form) +
         "</Tax-Summary-Line>";
  }
  return s + "</Tax-Summary></Invoice-Summary>";
}

// The prices and the rate the dialog shows, and the amounts they give: the gross amount from the
// gross price alone, not as the net amount plus the tax.
void CommitGrossPrices(KVADFakturaRU& note, int row) {
  deliverynote::DlgDodaj& d = note.LineDialog();
  forms::Grid& g = note.Widgets().grdPozycje;
  const std::string& net_price = d.lblNetPriceValue.Caption();
  const std::string& gross_price = d.lblGrossPriceValue.Caption();
  const std::string& rate = d.lblTaxRateValue.Caption();
  std::string quantity = d.txtIloscWart.Text();
  g.SetTextMatrix(row, kColNetPrice, deliverynote::KeptPrice(net_price, kDecimals));
  g.SetTextMatrix(row, kColGrossPrice, deliverynote::KeptPrice(gross_price, kDecimals));
  g.SetTextMatrix(row, kColRate, rate);
  // Line amount: quantity × price as the line keeps it, or empty when either is no number.
  auto amount = [&note, &quantity](const std::string& price) -> std::optional<numbers::Decimal> {
    const std::optional<numbers::Decimal> value = deliverynote::PriceValue(price);
    if (!IsNumber(quantity) || !IsNumber(price) || !value) return std::nullopt;
    std::string q = quantity;
    return deliverynote::RoundedAmount(note.MyDecimal(q), *value, kDecimals);
  };
  const std::optional<numbers::Decimal> net = amount(net_price);
  std::string tax_text;
  if (net && IsNumber(rate)) {
    std::string r = rate;
    tax_text = Fmt(deliverynote::RoundedAmount(*net, note.MyDecimal(r).Percent(), kDecimals));
  }
  const std::optional<numbers::Decimal> gross = amount(gross_price);
  g.SetTextMatrix(row, kColTaxAmount, tax_text);
  g.SetTextMatrix(row, kColNetAmount, net ? Fmt(*net) : "");
  g.SetTextMatrix(row, kColGrossAmount, gross ? Fmt(*gross) : "");
}

// The labels from the line: the net price and rate when the line has them, the gross price as
// it stands.
void EditGrossPrices(KVADFakturaRU& note, int row) {
  deliverynote::DlgDodaj& d = note.LineDialog();
  const forms::Grid& g = note.Widgets().grdPozycje;
  if (!g.TextMatrix(row, kColNetPrice).empty()) {
    d.lblNetPriceValue.SetCaption(g.TextMatrix(row, kColNetPrice));
  }
  if (!g.TextMatrix(row, kColRate).empty()) {
    d.lblTaxRateValue.SetCaption(g.TextMatrix(row, kColRate));
  }
  d.lblGrossPriceValue.SetCaption(g.TextMatrix(row, kColGrossPrice));
}

// The rate rows and the net and tax totals only when every line has a rate and a net price; the
// count of complete lines and the gross total always, the latter over every numeric gross amount.
void RecalculateGrossTotals(KVADFakturaRU& note) {
  deliverynote::DeliveryNoteSurface& s = note.Widgets();
  note.CompleteLineCount = 0;
  grid::ClearGrdStawki(s.grdStawki, 4);
  grid::ClearGrdSuma(s.grdSuma, 4);
  if (AllLinesHaveRateAndNet(s.grdPozycje, note.LineCount)) {
    note.PoprawGrdStawki();
    note.PoprawGrdSuma();
  }
  int complete = 0;
  numbers::Decimal gross;
  for (int r = 1; r <= note.LineCount; ++r) {
    if (note.FirstEmptyLineField(r)) ++complete;
    const std::string& amount = s.grdPozycje.TextMatrix(r, kColGrossAmount);
    if (const std::optional<numbers::Decimal> value = numbers::ToLocaleDecimal(amount)) {
      gross = gross + *value;
    }
  }
  note.CompleteLineCount = complete;
  s.grdSuma.SetTextMatrix(1, kSumLines, std::to_string(complete));
  s.grdSuma.SetTextMatrix(1, kSumGrossAmount, Fmt(gross));
}

// The gross amount may be corrected by hand, as the net ones.
constexpr int kInPlaceColumns[] = {kColTaxAmount, kColNetAmount, kColGrossAmount};

const deliverynote::Edition kGrossEdition{
    .line_columns = kLineColumns,
    .rate_columns = kRateColumns,
    .total_columns = kTotalColumns,
    .order_intake_columns = kOrderIntakeColumns,
    .columns = {.gross_price = kColGrossPrice,
                .gross_amount = kColGrossAmount,
                .customs_number = kColCustomsNumber,
                .order_line_number = kColOrderLineNumber,
                .qor = kColQor},
    .rate_code_col = kRateCode,
    .in_place_columns = kInPlaceColumns,
    .last_shaded_col = 25,
    .fixed_decimals = kDecimals,
    .currency = "RUR",
    .header_before_pickup = true,
    .price_labels = true,
    .totals_empty_when_missing = true,
    .zero_quantity_unwritten = true,
    .tax_summary_optional = true,
    .price_field_failing = PriceFieldFailing,
    .lines_and_summary = LinesAndSummary,
    .commit_prices = CommitGrossPrices,
    .edit_prices = EditGrossPrices,
    .recalculate_totals = RecalculateGrossTotals,
};

}  // namespace

const deliverynote::Edition& GrossEdition() { return kGrossEdition; }

}  // namespace kvad::deliverynote_b
