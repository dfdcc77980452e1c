// The line roads: a line added or changed through the line dialog and written into the lines
// grid; the line dialog's package section as the control's members; the country picker of the
// bulk-fill combo.

#include <exception>
#include <string>

#include "despatchadvice/common/line_values.h"
#include "despatchadvice/common/package_refs.h"
#include "despatchadvice/control/awizo_wysylki.h"
#include "despatchadvice/control/despatch_layout.h"
#include "despatchadvice/control/internal.h"
#include "framework/grid/grid_cells.h"
#include "framework/grid/line_steps.h"
#include "framework/numbers/dates.h"
#include "framework/numbers/decimal.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "invoice/common/code_tables.h"
#include "platform/text/text.h"

namespace kvad::despatch {
namespace {

// Prefix of the dialog's position label; the number after it is the next free line number when
// adding and the row's line-number cell when editing.
constexpr char kLinePrefix[] = "Позиция номер ";

}  // namespace

// Every method here reaches the dialog through this accessor after a Show rather than keeping an
// earlier reference, since ShowLineDialog may unload the dialog when it closes.
DlgDodaj& AwizoWysylki::LineDialog() { return line_dialog_.Get(); }

std::int16_t AwizoWysylki::IndexGrdPozycjeDlgDodaj(int r, int c) {
  return LineDialog().IndexGrdPozycje(r, c);
}

// The dialog's package grid as one string, the same form ZatwierdzPozycje stores in kColPackRefs
// and btnEdytuj_Click hands back to StringToGrid.
std::string AwizoWysylki::GridToString() { return LineDialog().GridToString(); }

void AwizoWysylki::StringToGrid(std::string& str) { LineDialog().StringToGrid(str); }

void AwizoWysylki::ShowLineDialog() {
  DlgDodaj& d = LineDialog();
  // Modal, so the control's code resumes only after the dialog has closed and LineMembers.bOK
  // holds the user's answer.
  d.Show(forms::ShowMode::kModal, &surface_);
  // Closed by its frame the dialog is unloaded; its members stay with the control.
  if (d.ClosedByFrame()) line_dialog_.Unload();
}

// Rebuilds the surface's country list from the dialog's list in the same order; clearing first
// keeps repeated calls from doubling entries, and it runs after each dialog close because the
// dialog's list can grow.
void AwizoWysylki::CopyCountriesFromLineDialog() {
  const forms::ComboBox& from = LineDialog().comboCountry;
  forms::ComboBox& to = surface_.comboCountry;
  to.Clear();
  for (int i = 0; i < from.ListCount(); ++i) to.AddItem(from.List(i));
}

// Writes the dialog's values into one row of grdPozycje, inside RunGuarded under this routine's
// name; quantities get three decimals and the amount two.
void AwizoWysylki::ZatwierdzPozycje(int row) {
  RunGuarded("ZatwierdzPozycje", [&] {
    DlgDodaj& d = LineDialog();
    forms::Grid& grid = surface_.grdPozycje;
    auto set = [&grid, row](int col, std::string value) {
      grid.SetTextMatrix(row, col, std::move(value));
    };
    set(kColEan, d.txtlEANProdWart.Text());
    set(kColName, d.txtNazwaProdWart.Text());
    set(kColOrdered, numbers::FormatDecimals(d.txtIloscZam.Text(), 3));
    set(kColDespatched, numbers::FormatDecimals(d.txtIloscPotw.Text(), 3));
    set(kColPrice, PriceAsShown(d.txtCenaNetto.Text()));
    set(kColBuyerCode, d.txtKodKup.Text());
    set(kColSupplierCode, d.txtKodSprzed.Text());
    set(kColWeight, LineMembers.weight);
    set(kColUnit, d.symbolJednostkiMiary(d.cboxJednostkaMiary.ListIndex()));
    set(kColOrderLine, LineMembers.OrderLineNum);
    set(kColAmount, numbers::FormatDecimals(d.txtAmount.Text(), 2));
    set(kColTaxRate, numbers::WithUserSeparator(d.symbolStawkaVAT(d.cboxStawkaVAT.ListIndex())));
    set(kColTaxCategory, d.symbolKodVAT(d.cboxKodVAT.ListIndex()));
    set(kColExpiry, numbers::PickerXmlDateOrEmpty(d.dtExpiryDate));
    // symbolKraj gives the list's code for the pick; when it gives nothing the text the user typed
    // is stored as it stands, so a country outside the list still reaches the grid.
    std::string country = symbolKraj(d.comboCountry.ListIndex(), d.comboCountry.Text());
    set(kColCountry, country.empty() ? d.comboCountry.Text() : country);
    set(kColCdn, d.opened_customs.Accepted(d.CustomsBoxes(), &Log()));
    set(kColProduction, numbers::PickerXmlDateOrEmpty(d.dtProdDate));
    set(kColPeriod, LineMembers.Period);
    set(kColPeriodFormat, LineMembers.PeriodFormat);
    set(kColPackRefs, d.GridToString());
    set(kColPacked, despatch::GetPackedQuantity(grid.TextMatrix(row, kColPackRefs), &Log()));
    // The row becomes the grid's current one before the complete lines are counted again.
    grid.SetRow(row);
    CountCompleteLines();
  });
}

void AwizoWysylki::btnDodaj_Click() {
  // Pending cell edits go into the grid before its line count and numbers are read.
  CommitCellEdits();
  DlgDodaj& d = LineDialog();
  // Taken before the dialog opens so that the label and the appended row carry the same number.
  const int number = grid::NextLineNumber(surface_.grdPozycje, LineCount, kColLineNumber);
  {
    // The busy scope ends with this block, before the grid is updated from the dialog's answer.
    shell::BusyScope busy(surface_, Page(), false);
    d.SetCaption("Добавь продукт");
    d.lblPozycjaTow.SetCaption(kLinePrefix + std::to_string(number));
    d.btnDodaj.SetCaption("&Добавить");
    PreparePackageLists();
    d.cboxNazwaProd.SetListIndex(-1);
    d.txtNazwaProdWart.SetText("");
    d.cboxEANProd.SetListIndex(-1);
    d.txtlEANProdWart.SetText("");
    d.cboxKodAPP.SetListIndex(-1);
    d.cboxKodSprzed.SetListIndex(-1);
    for (forms::TextBox* box : {&d.txtKodSprzed, &d.txtKodKup, &d.txtIloscZam, &d.txtIloscPotw,
                                &d.txtCenaNetto, &d.txtAmount})
      box->SetText("");
    d.cboxJednostkaMiary.SetText("");
    d.cboxStawkaVAT.SetListIndex(-1);
    d.cboxKodVAT.SetListIndex(-1);
    // The production date starts at today; the expiry picker is set to today and then emptied, so
    // a new line starts with no expiry date.
    d.dtProdDate.SetValue(numbers::PickerToday());
    d.dtExpiryDate.SetValue(numbers::PickerToday());
    d.dtExpiryDate.SetValue(std::nullopt);
    d.comboCountry.SetText("");
    LineMembers.Period.clear();
    LineMembers.PeriodFormat.clear();
    LineMembers.OrderLineNum.clear();
    LineMembers.weight.clear();
    LineMembers.ReadFromOrder = FromOrder;
    d.txtCDN1.SetText("");
    d.txtCDN3.SetText("");
    d.txtCDN4.SetText("");
    // The customs date starts as today in the XML date form.
    d.dpCDN2.SetValueText(numbers::FormatXmlDate(numbers::Today()));
    d.opened_customs.Clear();
    d.lblPackedQuantityValue.SetCaption(numbers::Decimal().Text(3));
    d.ClearPackageGrid();
    // These three commands start disabled for a new line.
    d.Command1.SetEnabled(false);
    d.Command2.SetEnabled(false);
    d.Command3.SetEnabled(false);
    ShowLineDialog();
  }
  // Runs whether the dialog was confirmed or not, so a country added while it was open still
  // reaches the surface's list.
  CopyCountriesFromLineDialog();
  forms::Grid& grid = surface_.grdPozycje;
  if (LineMembers.bOK == 1) {
    grid.SetRedraw(false);
    // AppendNumberedRow adds a row carrying the number and returns its index, which the dialog's
    // values then fill; redraw is off while the cells change.
    ZatwierdzPozycje(grid::AppendNumberedRow(grid, LineCount, std::to_string(number)));
    grid.SetRedraw(true);
  }
  // Focus is set only when the grid can take it.
  if (grid.CanTakeFocus()) grid.SetFocus();
}

void AwizoWysylki::btnEdytuj_Click() {
  // No line, nothing to edit.
  if (LineCount == 0) return;
  CommitCellEdits();
  forms::Grid& grid = surface_.grdPozycje;
  shell::BusyScope busy(surface_, Page(), false);
  DlgDodaj& d = LineDialog();
  d.SetCaption("Издание продукта");
  d.btnDodaj.SetCaption("&Подтвердить");
  PreparePackageLists();
  // The row being edited is read once; the cell lambda returns references into that row.
  const int r = grid.Row();
  auto cell = [&grid, r](int c) -> const std::string& { return grid.TextMatrix(r, c); };
  // Product fields are cleared first, so a value the row does not match leaves them blank instead
  // of showing the previous line's.
  d.cboxEANProd.SetListIndex(-1);
  d.txtNazwaProdWart.SetText("");
  d.cboxNazwaProd.SetListIndex(-1);
  d.cboxKodAPP.SetValue("");
  d.cboxKodSprzed.SetValue("");

  d.txtlEANProdWart.SetText(cell(kColEan));
  // The loop has no break: when the list holds an EAN twice, the last match is the one selected.
  for (int i = 0; i < d.cboxEANProd.ListCount(); ++i)
    if (d.cboxEANProd.List(i) == cell(kColEan)) d.cboxEANProd.SetListIndex(i);
  d.txtNazwaProdWart.SetText(cell(kColName));
  d.txtIloscZam.SetText(cell(kColOrdered));
  d.txtIloscPotw.SetText(cell(kColDespatched));
  d.txtCenaNetto.SetText(cell(kColPrice));
  d.txtKodKup.SetText(cell(kColBuyerCode));
  d.txtKodSprzed.SetText(cell(kColSupplierCode));
  LineMembers.weight = cell(kColWeight);
  // A unit the list does not know (index below 0) is shown as typed text instead of a selection.
  const int unit = d.indexJednostkiMiary(cell(kColUnit));
  if (unit < 0) {
    d.cboxJednostkaMiary.SetText(cell(kColUnit));
  } else {
    d.cboxJednostkaMiary.SetListIndex(unit);
  }
  LineMembers.OrderLineNum = cell(kColOrderLine);
  d.txtAmount.SetText(cell(kColAmount));
  // A rate the list does not hold stays the line's own, unless the user picks another.
  d.ShowRate(cell(kColTaxRate));
  d.cboxKodVAT.SetListIndex(d.indexKodVAT(cell(kColTaxCategory)));
  // An empty expiry cell is shown as an empty picker, the same way btnDodaj_Click clears it.
  if (!cell(kColExpiry).empty()) {
    d.dtExpiryDate.SetValueText(cell(kColExpiry));
  } else {
    d.dtExpiryDate.SetValue(numbers::PickerToday());
    d.dtExpiryDate.SetValue(std::nullopt);
  }
  // As with the unit, a country the list lacks is kept as the combo's text.
  const int country = indexKraj(cell(kColCountry));
  if (country < 0) {
    d.comboCountry.SetText(cell(kColCountry));
  } else {
    d.comboCountry.SetListIndex(country);
  }
  // The boxes show whatever the number holds, for the user to correct or remove; an unchanged
  // edit keeps it as it is.
  d.opened_customs.Show(d.CustomsBoxes(), cell(kColCdn), &Log());
  // The production date is kept as "yyyy-mm-dd", which the picker reads in any user setting.
  if (!cell(kColProduction).empty()) {
    // A cell that does not parse as a date throws here, before the dialog is shown, so nothing is
    // written back to the row.
    if (!forms::ParseDateTime(cell(kColProduction))) throw std::invalid_argument("Type mismatch");
    d.dtProdDate.SetValueText(cell(kColProduction));
  }
  LineMembers.Period = cell(kColPeriod);
  LineMembers.PeriodFormat = cell(kColPeriodFormat);
  d.StringToGrid(cell(kColPackRefs));
  d.lblPackedQuantityValue.SetCaption(cell(kColPacked));

  LineMembers.ReadFromOrder = FromOrder;
  d.SetButtons();
  // The ordered quantity cannot be changed while editing; it is enabled again after the close
  // through LineDialog(), since the dialog may have been unloaded and the local reference left
  // stale.
  d.txtIloscZam.SetEnabled(false);
  d.lblPozycjaTow.SetCaption(kLinePrefix + cell(kColLineNumber));
  ShowLineDialog();
  LineDialog().txtIloscZam.SetEnabled(true);
  CopyCountriesFromLineDialog();
  if (LineMembers.bOK == 1) {
    grid.SetRedraw(false);
    // The row is written back, then shaded white or kIncompleteLine by the line check over columns
    // kFirstShadedCol to kLastShadedCol.
    ZatwierdzPozycje(grid.Row());
    // A number kept as it was opened is judged by the line check, as every other field.
    grid::ShadeRow(grid, grid.Row(), kFirstShadedCol, kLastShadedCol,
                   PozycjaKompletna(grid.Row()) ? forms::kWhite : kIncompleteLine);
    grid.SetRedraw(true);
  }
}

void AwizoWysylki::Image2_Click() {
  forms::ComboBox& combo = surface_.comboCountry;
  // The picker opens with the combo's current text, and its answer is read from the same member
  // after it closes.
  iso_codes_.SelectedIsoCountry = combo.Text();
  iso_codes_.ShowPicker(&surface_);
  const std::string chosen = iso_codes_.SelectedIsoCountry;
  // The surface list is rebuilt from the dialog before the choice is checked, so the item added
  // below is not cleared away afterwards.
  CopyCountriesFromLineDialog();
  if (chosen.empty()) return;
  bool listed = false;
  // The loop stops at the first entry equal to the choice.
  for (int i = 0; i < combo.ListCount() && !listed; ++i) listed = combo.List(i) == chosen;
  if (!listed) {
    // An unlisted choice goes into both combos, so the next CopyCountriesFromLineDialog keeps it.
    combo.AddItem(chosen);
    LineDialog().comboCountry.AddItem(chosen);
  }
  combo.SetText(chosen);
}

}  // namespace kvad::despatch
