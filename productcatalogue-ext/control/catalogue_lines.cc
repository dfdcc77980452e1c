// The lines grid: its layout and titles, the cell indexes, emptying, counting and the summary,
// the packaging-hierarchy links and the grid's double click.

#include <exception>
#include <optional>
#include <string>

#include "framework/grid/column_walk.h"
#include "framework/grid/grid_cells.h"
#include "framework/grid/line_steps.h"
#include "framework/grid/one_row_totals.h"
#include "framework/numbers/decimal.h"
#include "productcatalogue-ext/control/catalogue_layout.h"
#include "productcatalogue-ext/control/kvad_produkty.h"
#include "productcatalogue-ext/dialogs/code_tables.h"
#include "productcatalogue-ext/dialogs/line_field_rules.h"

namespace kvad::catalogue {

void KVADProdukty::LayOutGrids() {
  forms::Grid& lines = surface_.grdPozycje;
  lines.SetRows(2);
  grid::LayOutColumns(lines, kLineColumns, 1);
  lines.SetWordWrap(true);

  forms::Grid& totals = surface_.grdSuma;
  grid::LayOutColumns(totals, kSumColumns, 1);
  totals.SetRows(1);
}

void KVADProdukty::UstawNaglowki() {
  RunGuarded("UstawNaglowki", [&] {
    forms::Grid& lines = surface_.grdPozycje;
    grid::SetColumnTitles(lines, kLineColumns);
    lines.SetWordWrap(true);

    grid::TitleOneRowTotals(surface_.grdSuma, kSumTitle, "Количество линий", kSumCount);
  });
}

std::int16_t KVADProdukty::IndexGrdSuma(int r, int c) const {
  return grid::IndexGrd(surface_.grdSuma, r, c);
}

std::int32_t KVADProdukty::IndexGrdPozycje(std::int32_t r, int c) const {
  return grid::IndexGrd32(surface_.grdPozycje, r, c);
}

void KVADProdukty::ClearGrdPozycje() {
  grid::ClearGrdPozycje(surface_.grdPozycje, [this] {
    LineCount = 0;
    CompleteLineCount = 0;
  });
}

void KVADProdukty::ClearGrdSuma() { grid::ClearOneRowTotals(surface_.grdSuma, kSumCount); }

void KVADProdukty::PoprawGrdSuma() {
  RunGuarded("PoprawGrdSuma", [&] {
    ClearGrdSuma();
    surface_.grdSuma.SetTextMatrix(0, kSumCount,
                                   LineCount >= 1 ? std::to_string(CompleteLineCount) : "0");
  });
}

std::string KVADProdukty::IncompleteLineField(int row) const {
  const forms::Grid& lines = surface_.grdPozycje;
  // The line dialog keeps what it refuses out of the grid; a file or the portal's copy may hold a
  // number element that is no number ("12,500.5"), or one its decimals carry past the reach of a
  // number, kept as it came: such a line is refused by that element, never written as another
  // number or another text. The rate is a code of its list ("zw." of goods free of tax), yet one
  // given as a number past the reach (1e40) would be written as digits the file never held.
  for (const grid::ColumnSpec& column : kLineColumns) {
    if (column.decimals == grid::kText || column.element.empty()) continue;
    const std::string& cell = lines.TextArray(IndexGrdPozycje(row, column.column));
    if (cell.empty()) continue;
    if (column.column == col::kTaxRate) {
      if (grid::PastReach(cell, column.decimals)) return std::string(column.element);
      continue;
    }
    const std::optional<numbers::Decimal> value = numbers::ToLocaleDecimal(cell);
    const int decimals =
        column.column == col::kPrice ? value ? value->Decimals() : 0 : column.decimals;
    if (!value || !numbers::WithinReach(*value, decimals)) return std::string(column.element);
  }
  const int failing = FirstFieldFailingItsRule(row);
  for (const grid::ColumnSpec& column : kLineColumns) {
    if (column.column == failing) return std::string(column.element);
  }
  return "";
}

int KVADProdukty::FirstFieldFailingItsRule(int row) const {
  const forms::Grid& lines = surface_.grdPozycje;
  auto cell = [&](int column) -> const std::string& {
    return lines.TextArray(IndexGrdPozycje(row, column));
  };
  // A line passes the rules the line dialog puts to the values it holds. A name or a GTIN the
  // line lacks is not asked for: catalogues the portal keeps give unit lines, and lines of
  // other systems, without them, and the document carries them so. A traded or despatch unit's
  // line bears the unit's own package type, which the dialog takes unchecked.
  const std::string& kind = cell(col::kItemType);
  const bool unit = kind == "TU" || kind == "DU";
  // A line type names one of the item functions the dialog's list offers. Every line has one:
  // a file's empty type, written so, would be left out, and the line without it is no line of
  // the catalogue when read back.
  const std::string& line_type = cell(col::kLineType);
  if (!cell(col::kEan).empty() && GtinFails(cell(col::kEan))) return col::kEan;
  if (FunctionOfLineType(line_type) < 0) return col::kLineType;
  if (ShortCodeFails(cell(col::kCountry))) return col::kCountry;
  if (!unit && ShortCodeFails(cell(col::kPackingType))) return col::kPackingType;
  if (!cell(col::kTaxRate).empty() && RateTextFails(cell(col::kTaxRate))) return col::kTaxRate;
  // A file's "-1", the mark of none, is read as an empty field; typed into the dialog, "-1" is a
  // negative number like any other.
  for (const NumberFieldRule& number : kNumberFieldRules) {
    if (NumberFieldFails(cell(number.column), number.sign, number.separators)) {
      return number.column;
    }
  }
  if (NumberFieldFails(cell(col::kLinkQuantity), Sign::kNotNegative)) return col::kLinkQuantity;
  return -1;
}

bool KVADProdukty::PozycjaKompletna(int row) const { return IncompleteLineField(row).empty(); }

void KVADProdukty::CountCompleteLines() {
  forms::Grid& lines = surface_.grdPozycje;
  CompleteLineCount = grid::CountCompleteLines(LineCount, [this, &lines](int row) {
    const bool complete = PozycjaKompletna(row);
    // A refused line is shaded until a change through the line dialog makes it whole.
    const std::optional<forms::Color> shade = lines.FormatAt(row, col::kEan).back_color;
    if (!complete) {
      grid::ShadeRow(lines, row, col::kEan, col::kCount - 1, kIncompleteLine);
    } else if (shade && *shade != forms::kWhite) {
      grid::ShadeRow(lines, row, col::kEan, col::kCount - 1, forms::kWhite);
    }
    return complete;
  });
  grid::KeepingCurrentCell(lines, [this] { PoprawGrdSuma(); });
}

void KVADProdukty::ClearLines() {
  surface_.txtPeriodStartTime.SetValue(std::nullopt);
  ClearGrdPozycje();
  ClearGrdSuma();
  PoprawGrdSuma();
}

void KVADProdukty::SetHierarchyProduct(int row, int unit_row, int kind,
                                       const std::string& pack_size, const std::string& unit_ean) {
  forms::Grid& lines = surface_.grdPozycje;
  lines.SetTextMatrix(row, col::kLink, std::to_string(unit_row));
  const char* unit_kind = kind == 1 ? "TU" : kind == 2 ? "DU" : nullptr;
  if (unit_kind == nullptr) return;
  lines.SetTextMatrix(row, col::kLinkItemType, unit_kind);
  lines.SetTextMatrix(row, col::kLinkQuantity, pack_size);
  lines.SetTextMatrix(row, col::kLinkEan, unit_ean);
}

void KVADProdukty::grdPozycje_DblClick() {
  if (LineCount == 0) return;
  switch (surface_.grdPozycje.Col()) {
    case col::kEan:
      btnEdytuj_Click();
      break;
    case col::kName:
      grid::ToggleRowHeight(surface_.grdPozycje, NormalRowHeight);
      break;
    default:
      break;
  }
}

}  // namespace kvad::catalogue
