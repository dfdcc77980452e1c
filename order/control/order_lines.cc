// The lines grid and the totals of the order control: adding, editing and deleting lines, the
// line check, the totals, the new order.

#include <exception>
#include <stdexcept>

#include "framework/grid/grid_cells.h"
#include "framework/grid/line_steps.h"
#include "framework/log/debug_log.h"
#include "framework/numbers/decimal.h"
#include "framework/numbers/numbers.h"
#include "framework/shell/document_control_base.h"
#include "order/common/product_catalogue.h"
#include "order/control/kvad_zamowienie_v.h"
#include "platform/text/text.h"

namespace kvad::order {
namespace {

using numbers::Decimal;

// A number from its user's-locale text, exact; nothing when the text is no number.
std::optional<Decimal> Number(const std::string& text) { return numbers::ToLocaleDecimal(text); }

// A number that is there and not below 0.
bool NonNegative(const std::optional<Decimal>& value) { return value && !value->IsNegative(); }

// A quantity as the line dialog takes it and the order writes it: not below 0, and its 3
// decimals keep it within the reach of a number.
bool IsQuantity(const std::optional<Decimal>& value) {
  return NonNegative(value) && numbers::WithinReach(*value, 3);
}

// The line value: price times quantity rounded once to two decimals.
std::string LineValue(const Decimal& price, const Decimal& quantity) {
  return (price * quantity).Text(2);
}

}  // namespace

void KVADZamowienieV::btnDodaj_Click() {
  CommitCellEdits();
  forms::Grid& grid = surface_.grdPozycje;
  DlgDodaj& dlg = LineDialog();
  {
    shell::BusyScope busy(surface_, Page(), /*wait_cursor=*/false);
    dlg.Dodaj();
    dlg.SetCaption(translations_.Text("DlgDodaj.dodaj"));
    dlg.lblPozycjaTow.SetCaption(translations_.Text("DlgDodaj.lblPozycjaTow") +
                                 std::to_string(LineCount + 1));
    dlg.btnDodaj.SetCaption(translations_.Text("DlgDodaj.btnDodaj"));
    for (forms::ComboBox* list :
         {&dlg.cboxNazwaProd, &dlg.cboxEANProd, &dlg.cboxKodAPP, &dlg.cboxKodSprzed}) {
      list->SetListIndex(-1);
    }
    for (forms::TextBox* box :
         {&dlg.txtNazwaProd, &dlg.txtEANProd, &dlg.txtKodSprzed, &dlg.txtKodKup, &dlg.txtIloscWart,
          &dlg.txtCenaNetto, &dlg.txtIloscWOpak}) {
      box->SetText("");
    }
    dlg.ckbOpakZwrotne.SetValue(0);
    dlg.Show(forms::ShowMode::kModal, &surface_);
  }
  if (dlg.DialogResult == 1) {
    if (LineCount >= kMaxLines) throw std::overflow_error("Overflow");
    forms::RedrawOff redraw(grid);
    ZatwierdzPozycje(grid::AppendNumberedRow(grid, LineCount));
  }
  MoveFocusTo(grid);
  grid.SetRow(LineCount);
  grid.SetCol(kColEan);
  // Keep the new line in sight: eleven lines fit the grid.
  if (LineCount > 11) grid.SetTopRow(LineCount - 10);
}

void KVADZamowienieV::btnEdytuj_Click() {
  if (LineCount == 0) return;
  forms::Grid& grid = surface_.grdPozycje;
  const int r = grid.Row();
  if (r < 1 || r > LineCount) return;  // the header row is no line
  CommitCellEdits();
  shell::BusyScope busy(surface_, Page(), /*wait_cursor=*/false);
  DlgDodaj& dlg = LineDialog();
  dlg.cboxEANProd.SetListIndex(-1);
  dlg.cboxNazwaProd.SetListIndex(-1);
  dlg.txtEANProd.SetText(grid.TextMatrix(r, kColEan));
  // The lists go to the line's own product, also where products share its EAN; choosing it
  // fills the dialog from the product dictionary.
  const int product =
      dlg.EanPositionOf(grid.TextMatrix(r, kColEan), grid.TextMatrix(r, kColDescription));
  if (product >= 0) dlg.cboxEANProd.SetListIndex(product);
  // What the line holds wins over the dictionary.
  if (!grid.TextMatrix(r, kColDescription).empty())
    dlg.txtNazwaProd.SetText(grid.TextMatrix(r, kColDescription));
  dlg.txtIloscWart.SetText(grid.TextMatrix(r, kColQuantity));
  dlg.txtCenaNetto.SetText(grid.TextMatrix(r, kColPrice));
  dlg.txtKodSprzed.SetText(grid.TextMatrix(r, kColSupplierCode));
  dlg.txtKodKup.SetText(grid.TextMatrix(r, kColBuyerCode));
  dlg.txtIloscWOpak.SetText(grid.TextMatrix(r, kColPackSize));
  dlg.ckbOpakZwrotne.SetValue(grid.TextMatrix(r, kColItemType) == "RC" ? 1 : 0);
  // The line keeps its own unit, listed or not, unless the user changes it.
  const std::string& unit = grid.TextMatrix(r, kColUnit);
  const int unit_index = dlg.indexJednostkiMiary(unit);
  if (unit_index < 0) {
    dlg.cboxJednostkaMiary.SetText(unit);
  } else {
    dlg.cboxJednostkaMiary.SetListIndex(unit_index);
  }

  dlg.Edytuj();
  dlg.SetCaption(translations_.Text("DlgDodaj.edycja"));
  dlg.lblPozycjaTow.SetCaption(translations_.Text("DlgDodaj.lblPozycjaTow") + std::to_string(r));
  dlg.btnDodaj.SetCaption(translations_.Text("DlgDodaj.btnZatwierdz"));
  dlg.Show(forms::ShowMode::kModal, &surface_);
  if (dlg.DialogResult == 2) {
    forms::RedrawOff redraw(grid);
    // Whitened first: the count after the commit shades it again when it takes a total past
    // the reach.
    grid::ShadeRow(grid, r, kColEan, kColValue, kLineWhite);
    ZatwierdzPozycje(r);
  }
}

void KVADZamowienieV::ZatwierdzPozycje(int row) {
  RunGuarded("ZatwierdzPozycje", [&] {
    forms::Grid& grid = surface_.grdPozycje;
    DlgDodaj& dlg = LineDialog();
    grid.SetTextMatrix(row, kColEan, dlg.txtEANProd.Text());
    grid.SetTextMatrix(row, kColDescription, dlg.txtNazwaProd.Text());
    grid.SetTextMatrix(row, kColQuantity, numbers::FormatDecimals(dlg.txtIloscWart.Text(), 3));
    const std::string price = KeptPrice(dlg.txtCenaNetto.Text());
    grid.SetTextMatrix(row, kColPrice, price);
    grid.SetTextMatrix(row, kColItemType, dlg.ckbOpakZwrotne.Value() == 1 ? "RC" : "CU");
    grid.SetTextMatrix(row, kColBuyerCode, dlg.txtKodKup.Text());
    grid.SetTextMatrix(row, kColSupplierCode, dlg.txtKodSprzed.Text());
    grid.SetTextMatrix(row, kColUnit, dlg.symbolJednostkiMiary(dlg.cboxJednostkaMiary.ListIndex()));
    grid.SetTextMatrix(row, kColPackSize, dlg.txtIloscWOpak.Text());
    // A line without a usable price or quantity has no value yet; the line check marks it.
    const std::optional<Decimal> p = Number(price);
    const std::optional<Decimal> q = Number(grid.TextMatrix(row, kColQuantity));
    grid.SetTextMatrix(row, kColValue, p && q ? LineValue(*p, *q) : "");
    grid.SetRow(row);
    CountCompleteLines();
  });
}

bool KVADZamowienieV::PozycjaKompletna(int row) {
  const forms::Grid& grid = surface_.grdPozycje;
  LineErrorField.clear();
  // A line passes only what the line dialog and the quantity cell would take: a value read from
  // a file goes out only where a typed one could.
  if (!IsOrderableEan(grid.TextMatrix(row, kColEan))) {
    LineErrorField = "EAN produktu";
    return false;
  }
  const std::string quantity = RegionalNumber(grid.TextMatrix(row, kColQuantity));
  if (!IsQuantity(Number(quantity)) || row == QuantityTotalPastRow) {
    LineErrorField = "Zamawiana ilosc";
    return false;
  }
  const std::string price = RegionalNumber(grid.TextMatrix(row, kColPrice));
  // The price carries the line's value, which the totals row adds up: a value past the reach
  // of a number, or one taking the order's value past it, refuses the line by its price.
  if (!NonNegative(Number(price)) || row == ValueTotalPastRow) {
    LineErrorField = "Cena netto";
    return false;
  }
  // The pack size is optional; when given it must be a positive number.
  const std::string pack = text::Trim(grid.TextMatrix(row, kColPackSize));
  if (!pack.empty()) {
    const std::optional<Decimal> size = Number(pack);
    if (!IsQuantity(size) || *size == Decimal()) {
      LineErrorField = "Ilosc sztuk w opakowaniu handlowym";
      return false;
    }
  }
  // Both are numbers by now, and their value is exact at any size.
  surface_.grdPozycje.SetTextMatrix(row, kColValue, LineValue(*Number(price), *Number(quantity)));
  return true;
}

void KVADZamowienieV::FindTotalsPastReach() {
  const forms::Grid& grid = surface_.grdPozycje;
  auto quantity = [&](int row) {
    return Number(RegionalNumber(grid.TextMatrix(row, kColQuantity)));
  };
  // The totals as the totals row adds them: the quantity, which the order writes, with 3
  // decimals; the value, price times quantity, with 2.
  QuantityTotalPastRow = grid::RowTakingTotalPastReach(LineCount, 3, quantity);
  ValueTotalPastRow = grid::RowTakingTotalPastReach(LineCount, 2, [&](int row) {
    const std::optional<Decimal> q = quantity(row);
    const std::optional<Decimal> p = Number(RegionalNumber(grid.TextMatrix(row, kColPrice)));
    return q && p ? std::optional<Decimal>(*p * *q) : std::nullopt;
  });
}

void KVADZamowienieV::CountCompleteLines() {
  const bool past_before = QuantityTotalPastRow != 0 || ValueTotalPastRow != 0;
  FindTotalsPastReach();
  // Which line carries a total past the reach changes with any other line: while one does, or
  // did, every line is shaded again, not the changed one alone.
  const bool reshade = past_before || QuantityTotalPastRow != 0 || ValueTotalPastRow != 0;
  forms::Grid& grid = surface_.grdPozycje;
  grid::KeepingCurrentCell(grid, [this, &grid, reshade] {
    CompleteLineCount = grid::CountCompleteLines(LineCount, [this, &grid, reshade](int row) {
      const bool complete = PozycjaKompletna(row);
      Log().WriteLogLine(complete
                             ? "Position " + std::to_string(row) + ":" + "OK"
                             : "Error on position " + std::to_string(row) + ":" + LineErrorField,
                         debuglog::kLevelReport);
      if (reshade)
        grid::ShadeRow(grid, row, kColEan, kColValue, complete ? kLineWhite : kLineIncomplete);
      return complete;
    });
  });
  grid::KeepingCurrentCell(surface_.grdPozycje, [this] { PoprawGrdSuma(); });
}

void KVADZamowienieV::PoprawGrdSuma() {
  RunGuarded("PoprawGrdSuma", [&] {
    if (LineCount < 1) return;
    forms::Grid& grid = surface_.grdPozycje;
    forms::Grid& totals = surface_.grdSuma;
    ClearGrdSuma();
    totals.SetTextMatrix(1, kSumLines, std::to_string(CompleteLineCount));
    // Every line with usable numbers counts, also one that fails the check for another reason.
    Decimal quantity_sum;
    Decimal amount;
    for (int i = 1; i <= LineCount; ++i) {
      const std::optional<Decimal> q = Number(RegionalNumber(grid.TextMatrix(i, kColQuantity)));
      const std::optional<Decimal> p = Number(RegionalNumber(grid.TextMatrix(i, kColPrice)));
      if (q) quantity_sum = quantity_sum + *q;
      if (q && p) amount = amount + *p * *q;
    }
    totals.SetTextMatrix(1, kSumQuantity, quantity_sum.Text(3));
    totals.SetTextMatrix(1, kSumAmount, amount.Text(2));
    grid.SetRow(LineCount);
    grid.SetCol(kColPrice);
  });
}

void KVADZamowienieV::btnUsun_Click() {
  if (LineCount == 0) return;
  CommitCellEdits();
  forms::Grid& grid = surface_.grdPozycje;
  forms::RedrawOff redraw(grid);
  if (grid::DeleteCurrentLine(grid, LineCount, {.number_col = kColLineNumber, .clear_last = [this] {
                                                  ClearGrids();
                                                }}) == 0) {
    return;
  }
  CountCompleteLines();
  MoveFocusTo(grid);
}

void KVADZamowienieV::btnNoweZam_Click() {
  CommitCellEdits();
  SetHeader();
  ClearGrids();
}

void KVADZamowienieV::grdPozycje_DblClick() {
  if (LineCount <= 0) return;
  forms::Grid& grid = surface_.grdPozycje;
  switch (grid.Col()) {
    case kColEan:
      // The edit runs as its own routine: an error in it is boxed under its name.
      Handler("btnEdytuj_Click", &KVADZamowienieV::btnEdytuj_Click)();
      break;
    case kColDescription: {
      // Room for a long description, and back.
      const int row = grid.Row();
      grid.SetRowHeight(
          row, grid.RowHeight(row) < 2 * BaseRowHeight ? 2 * BaseRowHeight : BaseRowHeight);
      break;
    }
    case kColQuantity:
      quantity_editor_.StartCellEdit(forms::kKeySpace);
      break;
    default:
      break;
  }
}

void KVADZamowienieV::ClearGrdPozycje() {
  forms::Grid& grid = surface_.grdPozycje;
  grid.SetRows(2);
  grid.SetRow(1);
  LineCount = 0;
  CompleteLineCount = 0;
  QuantityTotalPastRow = 0;
  ValueTotalPastRow = 0;
  for (int c = 0; c < grid.Cols(); ++c) grid.SetTextMatrix(1, c, "");
  grid::ShadeRow(grid, 1, kColEan, grid.Cols() - 1, kLineWhite);
}

void KVADZamowienieV::ClearGrdSuma() { grid::ClearGrdSuma(surface_.grdSuma, kSumCols); }

void KVADZamowienieV::ClearGrids() {
  ClearGrdPozycje();
  ClearGrdSuma();
}

bool KVADZamowienieV::CheckNumeric(const std::string& text) {
  return quantity_editor_.CheckNumeric(text);
}

}  // namespace kvad::order
