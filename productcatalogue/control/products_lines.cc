// The lines grid: its layout and titles, the header of a new catalogue, the counters and the
// summary, and the line commands through the line dialog.

#include <string>
#include <utility>
#include <vector>

#include "framework/grid/column_titles.h"
#include "framework/grid/column_walk.h"
#include "framework/grid/grid_cells.h"
#include "framework/grid/line_steps.h"
#include "framework/grid/one_row_totals.h"
#include "framework/numbers/picker_dates.h"
#include "productcatalogue/control/kvad_produkty.h"
#include "productcatalogue/control/products_layout.h"
#include "productcatalogue/dialogs/line_codes.h"
#include "productcatalogue/dialogs/line_numbers.h"

namespace kvad::products {
namespace {

// The item type of a returnable package, and of any other.
constexpr char kReturnable[] = "RC";
constexpr char kOrdinary[] = "CU";
// Columns 0 to 15 have titles; the last column takes no part in anything.
constexpr int kTitledCols = kColUnused;

// The columns of the line's numbers and the rule each meets.
constexpr std::pair<int, LineNumber> kNumberColumns[] = {
    {kColPrice, LineNumber::kPrice},       {kColDiscount, LineNumber::kDiscount},
    {kColPackSize, LineNumber::kPackSize}, {kColWeight, LineNumber::kWeight},
    {kColLifespan, LineNumber::kLifespan},
};

// The dialog's lists with nothing chosen and no typed text.
void SelectNone(forms::ComboBox& combo) {
  combo.SetListIndex(-1);
  combo.SetText("");
}

}  // namespace

void KVADProdukty::LayOutGrids() {
  forms::Grid& lines = surface_.grdPozycje;
  grid::LayOutColumns(lines, kLineItemColumns, 1);
  lines.SetRows(2);
  forms::Grid& totals = surface_.grdSuma;
  totals.SetCols(kSumCols);
  totals.SetRows(1);
  totals.SetFixedCols(1);
  totals.SetColWidth(kSumTitle, 1800);
  totals.SetColWidth(kSumCount, 1400);
}

void KVADProdukty::UstawNaglowki() {
  RunGuarded("UstawNaglowki", [&] {
    forms::Grid& lines = surface_.grdPozycje;
    grid::SetTitles(lines, kTitledCols,
                    [this](int c) { return translations_.Text("grdPozycje" + std::to_string(c)); });
    lines.SetWordWrap(true);
    grid::TitleOneRowTotals(surface_.grdSuma, kSumTitle, translations_.Text("grdSuma0"), kSumCount);
  });
}

std::int16_t KVADProdukty::IndexGrdPozycje(int r, int c) const {
  return grid::IndexGrd(surface_.grdPozycje, r, c);
}

std::int16_t KVADProdukty::IndexGrdSuma(int r, int c) const {
  return grid::IndexGrd(surface_.grdSuma, r, c);
}

void KVADProdukty::SetHeader() {
  RunGuarded("SetHeader", [&] {
    ProductsSurface& s = surface_;
    s.lblILNNadawcaWart.SetCaption(OwnILN);
    s.lblILNOdbiorcaWart.SetCaption(PartnerILN);
    s.txtNrProd.SetText("");
    s.txtDataProd.SetValue(numbers::PickerToday());
    for (order::UserControl1* button : {&s.btnDodaj, &s.btnUsun, &s.btnEdytuj}) {
      button->SetEnabled(true);
    }
  });
}

void KVADProdukty::ClearGrdPozycje() {
  grid::ClearGrdPozycje(surface_.grdPozycje, [this] {
    LineCount = 0;
    CompleteLineCount = 0;
  });
}

void KVADProdukty::ClearGrdSuma() { grid::ClearOneRowTotals(surface_.grdSuma, kSumCount); }

void KVADProdukty::ClearGrids() {
  ClearGrdPozycje();
  ClearGrdSuma();
}

void KVADProdukty::PoprawGrdSuma() {
  RunGuarded("PoprawGrdSuma", [&] {
    // Without lines the summary stays as the grids were emptied.
    if (LineCount <= 0) return;
    ClearGrdSuma();
    surface_.grdSuma.SetTextMatrix(0, kSumCount, std::to_string(CompleteLineCount));
  });
}

bool KVADProdukty::FirstEmptyLineField(int row) const {
  static const std::vector<int> kRequired = grid::RequiredColumns(kLineItemColumns);
  const forms::Grid& lines = surface_.grdPozycje;
  for (int column : kRequired) {
    if (lines.TextMatrix(row, column).empty()) return false;
  }
  // The EAN and every number of the line meet the line dialog's rules, whatever brought it: a
  // file or the portal's copy cannot carry what the dialog refuses. (A line the portal keeps
  // may name its product by its description alone, so no code is asked of it.)
  if (!IsAcceptedEan(lines.TextMatrix(row, kColEan))) return false;
  for (const auto& [column, number] : kNumberColumns) {
    if (!IsAcceptedLineNumber(number, lines.TextMatrix(row, column))) return false;
  }
  return true;
}

void KVADProdukty::CountCompleteLines() {
  CompleteLineCount =
      grid::CountCompleteLines(LineCount, [this](int row) { return FirstEmptyLineField(row); });
  grid::KeepingCurrentCell(surface_.grdPozycje, [this] { PoprawGrdSuma(); });
}

void KVADProdukty::ZatwierdzPozycje(int row) {
  RunGuarded("ZatwierdzPozycje", [&] {
    DlgDodaj& d = LineDialog();
    forms::Grid& lines = surface_.grdPozycje;
    const std::pair<int, std::string> cells[] = {
        {kColEan, d.txtEANProd.Text()},
        {kColName, d.txtNazwaProd.Text()},
        {kColSupplierCode, d.txtKodSprzed.Text()},
        {kColBuyerCode, d.txtKodKup.Text()},
        {kColVatCategory, d.ChosenCode(d.cboxKodVAT)},
        {kColVatRate, d.ChosenCode(d.cboxStawkaVAT)},
        {kColPkwiu, d.txtPKWIU.Text()},
        {kColPackSize, d.txtIloscWOpak.Text()},
        {kColUnit, d.symbolJednostkiMiary(d.cboxJednostkaMiary.ListIndex())},
        {kColItemType, d.ckbOpakZwrotne.Value() == 1 ? kReturnable : kOrdinary},
        {kColPrice, d.txtCenaNetto.Text()},
        {kColDiscount, d.txtRabat.Text()},
        {kColWeight, d.txtWaga.Text()},
        {kColLifespanUnit, d.ChosenCode(d.cboxJednostkaCzasZyc)},
        {kColLifespan, d.txtCzasZyc.Text()},
    };
    for (const auto& [column, text] : cells) lines.SetTextMatrix(row, column, text);
    lines.SetRow(row);
    CountCompleteLines();
  });
}

void KVADProdukty::btnDodaj_Click() {
  CommitCellEdit();
  // A line whose last cell the 16-bit index cannot reach is refused before the dialog opens, so
  // that nothing the user would type there is lost.
  IndexGrdPozycje(LineCount + 1, kLineCols - 1);
  {
    shell::BusyScope busy(surface_, Page(), /*wait_cursor=*/false);
    DlgDodaj& d = LineDialog();
    d.SetCaption(translations_.Text("DlgDodaj_Caption"));
    d.lblPozycjaTow.SetCaption(translations_.Text("DlgDodaj_lblPozycjaTow") + " " +
                               std::to_string(LineCount + 1));
    d.btnDodaj.SetCaption(translations_.Text("DlgDodaj_btnDodaj"));
    d.SetMode(dialog::LineMode::kAdd);
    for (forms::TextBox* box :
         {&d.txtNazwaProd, &d.txtEANProd, &d.txtKodKup, &d.txtKodSprzed, &d.txtIloscWOpak,
          &d.txtCenaNetto, &d.txtRabat, &d.txtPKWIU, &d.txtWaga, &d.txtCzasZyc}) {
      box->SetText("");
    }
    SelectNone(d.cboxJednostkaMiary);
    d.ckbOpakZwrotne.SetValue(0);
    d.ClearCodes();
    line_members_.bOK = 0;
    d.Show(forms::ShowMode::kModal, &surface_);
  }
  if (line_members_.bOK == 1) {
    forms::Grid& lines = surface_.grdPozycje;
    forms::RedrawOff redraw(lines);
    const int row = grid::AppendNumberedRow(lines, LineCount);
    ZatwierdzPozycje(row);
  }
  CountCompleteLines();
  FocusGrid();
}

void KVADProdukty::FillDialogFromRow(DlgDodaj& d, int row) {
  const forms::Grid& lines = surface_.grdPozycje;
  auto cell = [&lines, row](int column) { return lines.TextMatrix(row, column); };
  d.txtNazwaProd.SetText(cell(kColName));
  d.txtEANProd.SetText(cell(kColEan));
  d.txtKodKup.SetText(cell(kColBuyerCode));
  d.txtKodSprzed.SetText(cell(kColSupplierCode));
  // A unit no item stands for stays as the list's typed text.
  const int unit = d.indexJednostkiMiary(cell(kColUnit));
  SelectNone(d.cboxJednostkaMiary);
  if (unit >= 0) {
    d.cboxJednostkaMiary.SetListIndex(unit);
  } else {
    d.cboxJednostkaMiary.SetText(cell(kColUnit));
  }
  d.txtIloscWOpak.SetText(cell(kColPackSize));
  d.ckbOpakZwrotne.SetValue(cell(kColItemType) == kReturnable ? 1 : 0);
  d.txtCenaNetto.SetText(cell(kColPrice));
  d.txtRabat.SetText(cell(kColDiscount));
  d.ShowCode(d.cboxKodVAT, cell(kColVatCategory));
  d.ShowCode(d.cboxStawkaVAT, cell(kColVatRate));
  d.CheckVAT(0);
  d.txtPKWIU.SetText(cell(kColPkwiu));
  d.txtWaga.SetText(cell(kColWeight));
  d.ShowCode(d.cboxJednostkaCzasZyc, cell(kColLifespanUnit));
  d.txtCzasZyc.SetText(cell(kColLifespan));
}

void KVADProdukty::btnEdytuj_Click() {
  if (LineCount < 1) {
    CountCompleteLines();
    return;
  }
  CommitCellEdit();
  {
    shell::BusyScope busy(surface_, Page(), /*wait_cursor=*/false);
    forms::Grid& lines = surface_.grdPozycje;
    const int row = lines.Row();
    DlgDodaj& d = LineDialog();
    FillDialogFromRow(d, row);
    d.btnDodaj.SetCaption(translations_.Text("FormDodaj_btnDodajE"));
    d.SetCaption(translations_.Text("FormDodaj_TitleE"));
    d.lblPozycjaTow.SetCaption(translations_.Text("FormDodaj_lblPozycjaTowE") + " " +
                               std::to_string(row));
    d.SetMode(dialog::LineMode::kEdit);
    line_members_.bOK = 0;
    d.Show(forms::ShowMode::kModal, &surface_);
    if (line_members_.bOK == 2) {
      forms::RedrawOff redraw(lines);
      ZatwierdzPozycje(row);
      // A changed line loses the shade of an incomplete loaded one.
      grid::ShadeRow(lines, row, kColEan, kColLifespan, kLineWhite);
    }
  }
  CountCompleteLines();
}

void KVADProdukty::btnUsun_Click() {
  if (LineCount == 0) return;
  CommitCellEdit();
  {
    forms::RedrawOff redraw(surface_.grdPozycje);
    grid::DeleteCurrentLine(surface_.grdPozycje, LineCount,
                            {.number_col = kColLineNumber, .clear_last = [this] { ClearGrids(); }});
  }
  CountCompleteLines();
  FocusGrid();
}

void KVADProdukty::grdPozycje_DblClick() {
  if (LineCount <= 0) return;
  switch (surface_.grdPozycje.Col()) {
    case kColEan:
      Handler("btnEdytuj_Click", &KVADProdukty::btnEdytuj_Click)();
      break;
    case kColName:
      grid::ToggleRowHeight(surface_.grdPozycje, BaseRowHeight);
      break;
    default:
      break;
  }
}

void KVADProdukty::btnNowy_Click() {
  CommitCellEdit();
  SetHeader();
  ClearGrids();
}

}  // namespace kvad::products
