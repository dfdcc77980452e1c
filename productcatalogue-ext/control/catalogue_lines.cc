// The lines grid: its layout and titles, the cell indexes, emptying, counting and the summary,
// the packaging-hierarchy links and the grid's double click.

#include <exception>
#include <string>

#include "framework/grid/column_walk.h"
#include "framework/grid/grid_cells.h"
#include "framework/grid/line_steps.h"
#include "framework/grid/one_row_totals.h"
#include "productcatalogue-ext/control/catalogue_layout.h"
#include "productcatalogue-ext/control/kvad_produkty.h"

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

bool KVADProdukty::PozycjaKompletna(int /*row*/) const {
  // The line dialog keeps incomplete lines out of the grid.
  return true;
}

void KVADProdukty::CountCompleteLines() {
  CompleteLineCount =
      grid::CountCompleteLines(LineCount, [this](int row) { return PozycjaKompletna(row); });
  grid::KeepingCurrentCell(surface_.grdPozycje, [this] { PoprawGrdSuma(); });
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
