/*
 * Builds the country picker's grid from CountryCodes and checks typed country texts against that
 * same grid. Form_Load fills the grid, btnAccept_Click turns the current row into "(code)name",
 * and CheckIsoCode reduces a text to a two-letter candidate that Search looks for among the code
 * cells. Search reaches the grid through Picker(), which makes and loads the form first, so the
 * table is there even if the picker was never shown. The key and mouse handlers share shift_held_
 * and mouse_held_, which both pause redrawing and make grdISO_SelChange narrow the selection to
 * one row.
 */
#include "invoice/common/dlg_iso_codes.h"

#include <memory>
#include <string_view>

#include "invoice/common/country_codes.h"
#include "platform/text/text.h"

namespace kvad::invoice {
namespace {

constexpr forms::Color kShade = forms::Rgb(30, 134, 159);

// The code cell may hold blanks; they are dropped before the code goes into brackets.
std::string WithoutBlanks(const std::string& s) { return text::Replace(s, " ", ""); }

// WithoutBlanks(s) == text, without building the text: every line check of a recalculation
// looks its country up among all the codes.
bool EqualsWithoutBlanks(std::string_view s, std::string_view text) {
  std::size_t t = 0;
  for (char c : s) {
    if (c == ' ') continue;
    // Blanks in s are skipped, so a cell "R U" equals "RU", while any extra or differing character
    // fails.
    if (t == text.size() || text[t] != c) return false;
    ++t;
  }
  return t == text.size();
}

}  // namespace

DlgIsoCodes::DlgIsoCodes(forms::FormHost* host, IsoCodes& codes)
    : Form("DlgIsoCodes", host), codes_(codes) {
  SetCaption("ISO коды стран.");
  SetSize(4875, 6525);
  grdISO.Move(120, 120, 4515, 5295);
  btnAccept.SetCaption("&Добавить");
  btnAccept.Move(120, 5595, 1575, 405);
  btnCancel.SetCaption("&Назад");
  btnCancel.Move(3060, 5595, 1575, 405);
  btnCancel.SetCancel(true);

  on_load.Connect([this] { Form_Load(); });
  on_query_unload.Connect([this](bool& /*cancel*/, int mode) {
    // Recorded so ShowPicker can unload the form after a frame close.
    if (mode == forms::kUnloadByFrame) closed_by_frame_ = true;
  });
  btnAccept.on_click.Connect([this] { btnAccept_Click(); });
  btnCancel.on_click.Connect([this] { btnCancel_Click(); });
  grdISO.on_key_down.Connect([this](int& /*key_code*/, int shift) { grdISO_KeyDown(shift); });
  grdISO.on_key_up.Connect([this](int& /*key_code*/, int shift) { grdISO_KeyUp(shift); });
  grdISO.on_mouse_down.Connect([this](int, int, int, int) { grdISO_MouseDown(); });
  grdISO.on_mouse_up.Connect([this](int, int, int, int) { grdISO_MouseUp(); });
  grdISO.on_sel_change.Connect([this] { grdISO_SelChange(); });
}

void DlgIsoCodes::Form_Load() {
  codes_.SelectedIsoCountry.clear();

  const auto countries = CountryCodes();
  grdISO.SetCols(2);
  // One caption row plus one row per country.
  grdISO.SetRows(static_cast<int>(countries.size()) + 1);
  grdISO.SetFixedRows(1);
  grdISO.SetFixedCols(1);
  grdISO.SetColWidth(0, 3000);
  grdISO.SetRow(0);
  // Styles the two caption cells of row 0.
  for (int c = 0; c < 2; ++c) {
    grdISO.SetCol(c);
    grdISO.SetCellFontBold(true);
    grdISO.SetCellAlignment(forms::CellAlign::kCenterCenter);
    grdISO.SetCellFontSize(10);
  }
  grdISO.SetColAlignment(1, forms::CellAlign::kCenterCenter);
  grdISO.SetBackColor(forms::kWhite);
  grdISO.SetBackColorFixed(kShade);
  grdISO.SetForeColorFixed(forms::kWhite);
  grdISO.SetBackColorSel(kShade);
  grdISO.SetForeColorSel(forms::kWhite);

  grdISO.SetTextArray(0, "Название");
  grdISO.SetTextArray(1, "код ISO");
  // Flat cell 2 is row 1's name; each country fills its name cell and then its code cell.
  int index = 2;
  for (const CountryCode& country : countries) {
    grdISO.SetTextArray(index++, std::string(country.name));
    grdISO.SetTextArray(index++, std::string(country.code));
  }
}

void DlgIsoCodes::btnAccept_Click() {
  codes_.SelectedIsoCountry.clear();
  const int row = grdISO.Row();
  codes_.SelectedIsoCountry =
      "(" + WithoutBlanks(grdISO.TextMatrix(row, 1)) + ")" + grdISO.TextMatrix(row, 0);
  Hide();
}

void DlgIsoCodes::btnCancel_Click() { Hide(); }

void DlgIsoCodes::grdISO_KeyDown(int shift) {
  if ((shift & forms::kShiftMask) != 0) shift_held_ = true;
  UpdateRedraw();
}

void DlgIsoCodes::grdISO_KeyUp(int shift) {
  // Releasing another key while Shift is still down leaves the flag set.
  if ((shift & forms::kShiftMask) == 0) shift_held_ = false;
  UpdateRedraw();
}

void DlgIsoCodes::grdISO_MouseDown() {
  mouse_held_ = true;
  UpdateRedraw();
}

void DlgIsoCodes::grdISO_MouseUp() {
  mouse_held_ = false;
  UpdateRedraw();
}

void DlgIsoCodes::UpdateRedraw() { grdISO.SetRedraw(!(shift_held_ || mouse_held_)); }

void DlgIsoCodes::grdISO_SelChange() {
  // narrowing_ stops the narrowing below from running again if its own changes to the selection
  // raise SelChange.
  if (narrowing_ || !(shift_held_ || mouse_held_)) return;
  narrowing_ = true;
  // The row the selection was dragged or extended to becomes the one chosen row.
  const int row = grdISO.RowSel();
  // A selection ending in the caption row keeps the current row.
  if (row >= grdISO.FixedRows()) grdISO.SetRow(row);
  grdISO.SetRowSel(grdISO.Row());
  // The selection spans to the last column, so the whole row is chosen.
  grdISO.SetColSel(grdISO.Cols() - 1);
  narrowing_ = false;
}

IsoCodes::IsoCodes(forms::FormHost* host)
    : host_(host), picker_([this] { return std::make_unique<DlgIsoCodes>(host_, *this); }) {}

void IsoCodes::ShowPicker(forms::Form* owner) {
  DlgIsoCodes& picker = Picker();
  picker.Show(forms::ShowMode::kModal, owner);
  // After a frame close the form is unloaded, so the next use loads it afresh and empties
  // SelectedIsoCountry.
  if (picker.ClosedByFrame()) picker_.Unload();
}

void IsoCodes::CheckIsoCode(std::string& text) {
  IsoCodeFound = false;
  text = text::UCase(text);
  const int length = text::Length(text);
  if (length > 2) {
    // The first four characters hold "(RU)" in a picked text; brackets are stripped only when four
    // characters are there, so "ABC" stays three long and is not found.
    std::string candidate = text::Left(text, 4);
    if (text::Length(candidate) == 4) {
      candidate = text::UCase(text::Replace(text::Replace(candidate, "(", ""), ")", ""));
    }
    // Any candidate that is not exactly two characters leaves IsoCodeFound false and
    // IsoCodeChecked unchanged.
    if (text::Length(candidate) != 2) return;
    Search(candidate);
  } else if (length == 2) {
    Search(text);
  } else if (length == 0) {
    // An empty text counts as found with an empty code; a single character falls through and is
    // not found.
    IsoCodeFound = true;
    IsoCodeChecked.clear();
  }
}

void IsoCodes::Search(const std::string& candidate) {
  const forms::Grid& grid = Picker().grdISO;
  const int rows = grid.Rows();
  // Row 0 holds the captions, so the search starts at row 1 and compares only the code cell 2r +
  // 1.
  for (int r = 1; r < rows; ++r) {
    if (EqualsWithoutBlanks(grid.TextArray(2 * r + 1), candidate)) {
      IsoCodeFound = true;
      IsoCodeChecked = candidate;
      return;
    }
  }
}

}  // namespace kvad::invoice
