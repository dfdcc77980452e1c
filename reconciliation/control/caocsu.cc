#include "reconciliation/control/caocsu.h"

#include <exception>
#include <string>

#include "framework/grid/column_walk.h"
#include "framework/grid/grid_cells.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "reconciliation/control/reconciliation_layout.h"

namespace kvad::reconciliation {
namespace {

constexpr char kErrorTitlePrefix[] = "Произошла ошибка в ";
// The grid titles' box carries two blanks before the routine's name.
constexpr char kWideErrorTitlePrefix[] = "Произошла ошибка в  ";
// The Windows character set of Cyrillic captions.
constexpr int kCyrillicCharset = 204;

}  // namespace

void FillOperationCombo(forms::ComboBox& combo) {
  combo.Clear();
  for (const char* name : kOperationTypes) combo.AddItem(name);
  combo.SetListIndex(0);
}

std::string OperationName(int code) {
  if (code < 1 || code > static_cast<int>(std::size(kOperationTypes))) return "";
  return kOperationTypes[code - 1];
}

int OperationCode(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kOperationTypes); ++i) {
    if (name == kOperationTypes[i]) return static_cast<int>(i) + 1;
  }
  return -1;
}

CAOCSU::CAOCSU(container::Container& container)
    : DocumentControlBase(container, kProfile), surface_(&container) {
  SetErrorTitlePrefix(kErrorTitlePrefix);
  request_variant = portal::PolishTitleVariant();
  ConnectHandlers();
  UserControl_Initialize();
}

CAOCSU::~CAOCSU() = default;

void CAOCSU::ConnectHandlers() {}

void CAOCSU::UserControl_Initialize() {
  try {
    ReconciliationSurface& s = surface_;
    s.btnUsun.Face().SetVisible(false);
    s.btnUsun.SetCharset(kCyrillicCharset);
    s.btnUsun.SetCaption("Удалить строку");

    OperationTypes.assign(std::begin(kOperationTypes), std::end(kOperationTypes));
    FillOperationCombo(s.cboxDocOperType);
    FillOperationCombo(s.cboxDocOperTypeShow);

    SetupGrids();
    UstawNaglowki();
    StandardRowHeight = s.grdPozycje.RowHeight(1);

    s.txtEdycja.SetText("");
    s.txtEdycjaNum.SetText("");
    s.dtDocumentDateShow.SetValue(numbers::PickerToday());
    DecimalSeparator = numbers::GetDecimalSeparator();
    s.lblVersion.SetCaption(shell::VersionLabel("Ответ на Акт сверки", shell::Version()));
  } catch (const std::exception& e) {
    // The control stays in the page, disabled, instead of ending the program.
    ShowRoutineError(
        "UserControl_Initialize",
        std::string(e.what()) + "\rУверьтесь, что все необходимые компоненты заинсталированы.",
        "Bі№d w ");
    Disable();
  }
}

void CAOCSU::Show() {
  if (!FirstShow()) return;
  UserControl_Show();
}

void CAOCSU::SetupGrids() {
  ReconciliationSurface& s = surface_;
  grid::LayOutColumns(s.grdPozycje, kLineItemColumns, 1);
  s.grdPozycje.SetRowHeight(0, kLinesHeaderHeight);
  s.grdPozycje.SetWordWrap(true);

  forms::Grid& summary = s.grdPozycjePodsumowanie;
  grid::LayOutColumns(summary, kSummaryColumns, 1);
  summary.SetCols(kLineCols);
  summary.SetRowHeight(0, kLinesHeaderHeight);
  summary.SetWordWrap(true);

  forms::Grid& totals = s.grdSuma;
  grid::LayOutColumns(totals, kSumColumns, 0);
  totals.SetRowHeight(0, kSumHeaderHeight);
  totals.SetWordWrap(true);
}

void CAOCSU::UstawNaglowki() {
  RunGuarded(
      "UstawNaglowki",
      [&] {
        ReconciliationSurface& s = surface_;
        grid::SetColumnTitles(s.grdPozycje, kLineItemColumns);
        s.grdPozycje.SetRow(1);

        forms::Grid& summary = s.grdPozycjePodsumowanie;
        grid::SetColumnTitles(summary, kSummaryColumns);
        summary.SetRows(kSummaryRows);
        for (int r = kSummaryOpening; r <= kSummaryClosing; ++r) {
          summary.SetTextMatrix(r, kSummaryTitleCol, kSummaryTitles[r - kSummaryOpening]);
        }
        summary.SetRow(1);

        grid::SetColumnTitles(s.grdSuma, kSumColumns);
        s.grdSuma.SetRow(1);
        s.grdSuma.SetCol(0);
      },
      kWideErrorTitlePrefix);
}

// --- Public members -------------------------------------------------------------------------

std::int16_t CAOCSU::IndexGrdSuma(int r, int c) const {
  return grid::IndexGrd(surface_.grdSuma, r, c);
}

std::int16_t CAOCSU::IndexGrdPozycje(int r, int c) const {
  return grid::IndexGrd(surface_.grdPozycje, r, c);
}

std::int16_t CAOCSU::IndexGrdPozycjePodsumowanie(int r, int c) const {
  return grid::IndexGrd(surface_.grdPozycjePodsumowanie, r, c);
}

}  // namespace kvad::reconciliation
