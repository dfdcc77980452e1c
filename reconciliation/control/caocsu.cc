/*
 * Sets up the CAOCSU control. The constructor builds the surface, the two shared cell editors over
 * the lines grid and a file dialog that is made only when first requested. It then sets the error
 * prefix, connects every event through named handlers and runs the guarded initialisation.
 * Initialisation fills both operation combos, lays out the three grids and their titles, and
 * records the standard row height that later edits restore. The file also holds the
 * operation-table helpers, which map names to codes 1 to 5, and the grid index lookups of the
 * control's interface.
 */
#include "reconciliation/control/caocsu.h"

#include <memory>
#include <string>

#include "framework/grid/column_walk.h"
#include "framework/grid/grid_cells.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "framework/shell/russian_texts.h"
#include "reconciliation/control/reconciliation_layout.h"

namespace kvad::reconciliation {
namespace {

// The same prefix goes to the control's handlers and to the file dialog's options.
constexpr char kErrorTitlePrefix[] = "Произошла ошибка в ";
// The grid titles' box carries two blanks before the routine's name.
constexpr char kWideErrorTitlePrefix[] = "Произошла ошибка в  ";
// The Windows character set of Cyrillic captions.
constexpr int kCyrillicCharset = 204;

}  // namespace

void FillOperationCombo(forms::ComboBox& combo) {
  combo.Clear();
  for (const char* name : kOperationTypes) combo.AddItem(name);
  // Index 0 selects the first name, which is operation code 1.
  combo.SetListIndex(0);
}

std::string OperationName(int code) {
  // Codes are 1-based: OperationName(3) returns the third name, while 0 or 6 return "".
  if (code < 1 || code > static_cast<int>(std::size(kOperationTypes))) return "";
  return kOperationTypes[code - 1];
}

int OperationCode(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kOperationTypes); ++i) {
    // The index is shifted by one so the result matches OperationName's codes; the first name
    // gives 1.
    if (name == kOperationTypes[i]) return static_cast<int>(i) + 1;
  }
  return -1;
}

CAOCSU::CAOCSU(container::Container& container)
    : DocumentControlBase(container, kProfile),
      surface_(&container),
      text_editor_(container, surface_.grdPozycje, surface_.txtEdycja),
      amount_editor_(container, surface_.grdPozycje, surface_.txtEdycjaNum),
      file_dialog_([this] {
        dialog::DialogOptions options;
        options.name_box = "txtCOACSUPlik";
        options.name_box_text = "";
        options.hide_name_box_for_load = true;
        options.style = dialog::Style::kImages;
        options.error_title_prefix = kErrorTitlePrefix;
        return std::make_unique<dialog::DlgWczytajZapisz>(&Page(), options);
      }) {
  SetErrorTitlePrefix(kErrorTitlePrefix);
  request_variant = portal::PolishTitleVariant();
  SetUpCellEditors();
  ConnectHandlers();
  UserControl_Initialize();
}

CAOCSU::~CAOCSU() = default;

void CAOCSU::ConnectHandlers() {
  ReconciliationSurface& s = surface_;
  s.btnDodaj.on_click.Connect(Handler("btnDodaj_Click", &CAOCSU::btnDodaj_Click));
  s.btnUsun.Click().Connect(Handler("btnUsun_Click", &CAOCSU::btnUsun_Click));
  s.btnPrzeslij.on_click.Connect(Handler("btnPrzeslij_Click", &CAOCSU::btnPrzeslij_Click));
  s.btnZapisz.on_click.Connect(Handler("btnZapisz_Click", &CAOCSU::btnZapisz_Click));
  // The load's box has a title of its own.
  s.btnWczytaj.on_click.Connect(
      Handler("btnWczytaj_Click", &CAOCSU::btnWczytaj_Click, "Ошибка в: "));
  s.grdPozycje.on_enter_cell.Connect(
      Handler("grdPozycje_EnterCell", &CAOCSU::grdPozycje_EnterCell));
  s.grdPozycje.on_click.Connect(Handler("grdPozycje_Click", &CAOCSU::grdPozycje_Click));
  s.grdPozycje.on_dbl_click.Connect(Handler("grdPozycje_DblClick", &CAOCSU::grdPozycje_DblClick));
  // Enter in the grid opens the editor as a double click does.
  s.grdPozycje.on_key_press.Connect([this](int& key_ascii) {
    if (key_ascii == forms::kKeyReturn) {
      // Handler builds a callable that is invoked at once, so Enter takes the double-click path
      // under that handler's name.
      Handler("grdPozycje_DblClick", &CAOCSU::grdPozycje_DblClick)();
    }
  });
  // Both focus return and cell leave write an open combo or picker into its cell.
  s.grdPozycje.on_got_focus.Connect(Handler("grdPozycje_GotFocus", &CAOCSU::CommitOwnEditors));
  s.grdPozycje.on_leave_cell.Connect(Handler("grdPozycje_LeaveCell", &CAOCSU::CommitOwnEditors));
  s.grdPozycje.on_scroll.Connect(Handler("grdPozycje_Scroll", &CAOCSU::grdPozycje_Scroll));
  s.cboxDocOperTypeShow.on_click.Connect(
      Handler("cboxDocOperTypeShow_Click", &CAOCSU::cboxDocOperTypeShow_Click));
  // The picker and the combo pass only Enter and Esc: the other keys keep their meaning inside
  // them.
  auto edit_keys = [this](int& key_code, int /*shift*/) {
    // Other keys return here, before any guard is built.
    if (key_code != forms::kKeyReturn && key_code != forms::kKeyEscape) return;
    // The key is copied so the guarded lambda holds the value and not the caller's reference.
    const int key = key_code;
    Guarded("EditKeyCode", [this, key] { OwnEditorKeyCode(key); })();
  };
  s.dtDocumentDateShow.on_key_down.Connect(edit_keys);
  s.cboxDocOperTypeShow.on_key_down.Connect(edit_keys);
  // The two amounts of the entry row.
  struct EntryAmount {
    forms::TextBox* amount;
    forms::TextBox* other;
    const char* change;
    const char* leave;
  };
  for (const EntryAmount& e :
       {EntryAmount{&s.txtSuppTotalGrossAmountD, &s.txtSuppTotalGrossAmountC,
                    "txtSuppTotalGrossAmountD_Change", "txtSuppTotalGrossAmountD_Validate"},
        EntryAmount{&s.txtSuppTotalGrossAmountC, &s.txtSuppTotalGrossAmountD,
                    "txtSuppTotalGrossAmountC_Change", "txtSuppTotalGrossAmountC_Validate"}}) {
    // The pointers are copied out of the loop element because the initializer list is gone after
    // the loop, while the connected handlers stay.
    forms::TextBox* amount = e.amount;
    forms::TextBox* other = e.other;
    amount->on_change.Connect(
        Guarded(e.change, [this, amount, other] { EntryAmountChanged(*amount, *other); }));
    // The name is copied into a string that the validate handler owns.
    const std::string leave = e.leave;
    // The validate flag is left untouched, so this handler never keeps the focus in the box.
    amount->on_validate.Connect([this, amount, leave](bool&) {
      Guarded(leave, [this, amount] { EntryAmountLeft(*amount); })();
    });
  }
}

void CAOCSU::UserControl_Initialize() {
  SetUpOrDisable(
      [&] {
        ReconciliationSurface& s = surface_;
        // The delete button starts hidden; it appears only for the user's own lines.
        s.btnUsun.Face().SetVisible(false);
        s.btnUsun.SetCharset(kCyrillicCharset);
        s.btnUsun.SetCaption("Удалить строку");

        OperationTypes.assign(std::begin(kOperationTypes), std::end(kOperationTypes));
        FillOperationCombo(s.cboxDocOperType);
        FillOperationCombo(s.cboxDocOperTypeShow);

        SetupGrids();
        UstawNaglowki();
        // Row 1's height is read after the grids and titles are set, and the combo edit restores a
        // row to this height.
        StandardRowHeight = s.grdPozycje.RowHeight(1);

        s.txtEdycja.SetText("");
        s.txtEdycjaNum.SetText("");
        s.dtDocumentDateShow.SetValue(numbers::PickerToday());
        DecimalSeparator = numbers::GetDecimalSeparator();
        s.lblVersion.SetCaption(shell::VersionLabel("Ответ на Акт сверки", shell::Version()));
      },
      shell::kSetUpErrorTitle, shell::kSetUpErrorHint);
}

void CAOCSU::Show() {
  // Only the first Show runs UserControl_Show; later calls do nothing.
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
          // The titles are indexed from 0, so row kSummaryOpening takes the first title and
          // kSummaryClosing the last.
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
  // Each lookup passes its grid to grid::IndexGrd with the row and column unchanged.
  return grid::IndexGrd(surface_.grdSuma, r, c);
}

std::int16_t CAOCSU::IndexGrdPozycje(int r, int c) const {
  return grid::IndexGrd(surface_.grdPozycje, r, c);
}

std::int16_t CAOCSU::IndexGrdPozycjePodsumowanie(int r, int c) const {
  return grid::IndexGrd(surface_.grdPozycjePodsumowanie, r, c);
}

}  // namespace kvad::reconciliation
