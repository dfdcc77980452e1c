/*
 * Builds the order-response control: its surface, an in-place cell editor for each of the lines
 * and totals grids, and the line and file dialogs, which are created only when first asked for.
 * The constructor sets the error title prefix and the request variant, connects the widget
 * handlers and configures both editors, then runs the set-up. The set-up fills the type and reason
 * lists, lays out both grids with their titles, and records the default row height and decimal
 * separator. Before a command acts on the grids, CommitCellEdits validates and commits any open
 * cell edit.
 */
#include "orderresponse/control/potwierdzenie_zam.h"

#include <exception>
#include <memory>
#include <string>

#include "despatchadvice/common/line_values.h"
#include "framework/grid/column_titles.h"
#include "framework/grid/column_walk.h"
#include "framework/grid/grid_cells.h"
#include "framework/numbers/decimal.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "framework/shell/russian_texts.h"
#include "orderresponse/control/orderresponse_layout.h"

namespace kvad::orderresponse {
namespace {

// One prefix shared by the control, the file dialog and both cell editors, so all their error
// boxes are titled alike.
constexpr char kErrorTitlePrefix[] = "Произошла ошибка в ";

// The positions must follow ResponseType: index 0 is a change, 1 a refusal and 2 a full
// acceptance, which the SetListIndex(kTypeAccepted) below selects.
constexpr const char* kResponseTypes[] = {"Изменение", "Не акцептирован", "Полная акцептация"};
constexpr const char* kRefusalReasons[] = {"Brak asortymentu", "Rezygnacja kupuj№cego",
                                           "Zalegіoњci pіatnicze"};

}  // namespace

// The line dialog's factory runs on the first LineDialog() call and copies PartnerName as it
// stands at that moment.
PotwierdzenieZam::PotwierdzenieZam(container::Container& container)
    : DocumentControlBase(container, kProfile),
      surface_(&container),
      lines_editor_(container, surface_.grdPozycje, surface_.txtEdycja),
      totals_editor_(container, surface_.grdSuma, surface_.txtEdycjaSuma),
      line_dialog_([this, &container] {
        auto dialog = std::make_unique<DlgDodaj>(container);
        dialog->PartnerName = PartnerName;
        return dialog;
      }),
      file_dialog_([this] {
        dialog::DialogOptions options;
        options.name_box = "txtPotwierdzeniePlik";
        options.style = dialog::Style::kImages;
        options.hide_name_box_for_load = true;
        options.error_title_prefix = kErrorTitlePrefix;
        // The dialog's parent is the page, and its name box is hidden only when loading.
        return std::make_unique<dialog::DlgWczytajZapisz>(&Page(), options);
      }) {
  SetErrorTitlePrefix(kErrorTitlePrefix);
  request_variant = portal::PolishTitleVariant();
  ConnectHandlers();
  UserControl_Initialize();
}

PotwierdzenieZam::~PotwierdzenieZam() = default;

void PotwierdzenieZam::ConnectHandlers() {
  OrderResponseSurface& s = surface_;
  s.btnUsun.on_click.Connect(Handler("btnUsun_Click", &PotwierdzenieZam::btnUsun_Click));
  s.btnPrzelicz.on_click.Connect(
      Handler("btnPrzelicz_Click", &PotwierdzenieZam::btnPrzelicz_Click));
  s.cboxTyp.on_click.Connect(Handler("cboxTyp_Click", &PotwierdzenieZam::cboxTyp_Click));
  s.btnEdytuj.on_click.Connect(Handler("btnEdytuj_Click", &PotwierdzenieZam::btnEdytuj_Click));
  s.btnWczytaj.on_click.Connect(Handler("btnWczytaj_Click", &PotwierdzenieZam::btnWczytaj_Click));
  s.btnZapisz.on_click.Connect(Handler("btnZapisz_Click", &PotwierdzenieZam::btnZapisz_Click));
  s.btnPrzeslij.on_click.Connect(
      Handler("btnPrzeslij_Click", &PotwierdzenieZam::btnPrzeslij_Click));
  s.txtDataPotw.on_change.Connect(
      Handler("txtDataPotw_Change", &PotwierdzenieZam::txtDataPotw_Change));

  // Only the confirmed quantity is edited in place, and only in a change: refused when it is no
  // number or below 0 (the numeric box) or above the ordered quantity (the check shows its own
  // box); a commit repaints the complete lines white and recounts them.
  grid::CellEditorOptions& lines = lines_editor_.options();
  // Three decimals, the confirmed quantity column's own.
  lines.decimals = 3;
  lines.numeric.text = despatch::kNumericCheckText;
  lines.error_title_prefix = kErrorTitlePrefix;
  // Enter commits and moves to the next line's confirmed quantity.
  lines.enter_moves_down = true;
  lines.accept = {
      .accepts =
          [this](const std::string& text) {
            // A text that parses and is negative is refused here. A text that does not parse
            // passes this step and is left to the numeric box.
            const std::optional<numbers::Decimal> quantity = numbers::ToLocaleDecimal(text);
            if (quantity && quantity->IsNegative()) {
              Message(despatch::kNumericCheckText, forms::MsgIcon::kExclamation);
              return false;
            }
            const forms::Grid& grid = surface_.grdPozycje;
            // The ordered quantity comes from the edited row. Because quiet is false, a refusal
            // shows the check's own box; for example, confirming 5 against an ordered 3 is
            // refused, except for the partner who takes more.
            return CheckConfirmedQuantity(grid.TextMatrix(grid.Row(), kColOrdered), text, false);
          },
      .refusal_text = ""};
  // The lines are shaded first and then counted, so the count matches the new colours.
  lines.after_commit = [this] {
    ShadeCompleteLines();
    CountCompleteLines();
  };
  lines.dbl_click = [this] { grdPozycje_DblClick(); };
  // Nothing opens the totals editor; it only commits.
  grid::CellEditorOptions& totals = totals_editor_.options();
  totals.error_title_prefix = kErrorTitlePrefix;
  // Each editor names the other to commit first, so an edit left open in one grid is committed
  // before the other editor goes on.
  lines_editor_.SetCommitFirst({&totals_editor_});
  totals_editor_.SetCommitFirst({&lines_editor_});
}

void PotwierdzenieZam::UserControl_Initialize() {
  SetUpOrDisable(
      [&] {
        // Cleared so that ApplyDeliveryPickers, which skips empty values, writes nothing back into
        // the pickers until an order is read.
        OrderDeliveryDate.clear();
        OrderDeliveryTime.clear();
        OrderResponseSurface& s = surface_;
        s.cboxTyp.Clear();
        for (const char* type : kResponseTypes) s.cboxTyp.AddItem(type);
        // Full acceptance is the starting type.
        s.cboxTyp.SetListIndex(kTypeAccepted);
        s.cboxPrzyczyna.Clear();
        for (const char* reason : kRefusalReasons) s.cboxPrzyczyna.AddItem(reason);
        s.cboxPrzyczyna.SetListIndex(0);

        grid::LayOutColumns(s.grdPozycje, kLineColumns, 1);
        grid::LayOutColumns(s.grdSuma, kSumColumns, 0);
        // The totals grid has two rows.
        s.grdSuma.SetRows(2);
        UstawNaglowki();
        // Taken from row 1, the first line row, after the titles and word wrap are set.
        DefaultRowHeight = s.grdPozycje.RowHeight(1);

        s.txtEdycja.SetText("");
        // The separator is read once, at set-up.
        DecimalSeparator = numbers::GetDecimalSeparator();
        s.lblVersion.SetCaption(shell::VersionLabel("KVADПодтверждениеЗаказа", shell::Version()));
      },
      shell::kSetUpErrorTitle, shell::kSetUpErrorHint);
}

void PotwierdzenieZam::Show() {
  // UserControl_Show runs only when FirstShow() reports the first showing.
  if (!FirstShow()) return;
  UserControl_Show();
}

void PotwierdzenieZam::UstawNaglowki() {
  // The routine's box has always been titled with a second blank before its name.
  RunGuarded(" UstawNaglowki", [&] {
    forms::Grid& lines = surface_.grdPozycje;
    grid::SetColumnTitles(lines, kLineColumns);
    lines.SetWordWrap(true);
    forms::Grid& totals = surface_.grdSuma;
    grid::SetColumnTitles(totals, kSumColumns);
    grid::AlignTotalsRight(totals, kSumCols, kSumLines);
  });
}

void PotwierdzenieZam::SetHeader() {
  // Its box has always been titled "Произошла ошибка в : SetHeader()".
  RunGuarded(": SetHeader", [&] {
    OrderResponseSurface& s = surface_;
    s.lblILNKupWart.SetCaption(PartnerInfoName);
    s.lblILNSprzedWart.SetCaption(OwnName);
    s.txtDataPotw.SetValue(numbers::PickerToday());
    // Delete and edit become available once a header is filled.
    s.btnUsun.SetEnabled(true);
    s.btnEdytuj.SetEnabled(true);
  });
}

// --- Public members -------------------------------------------------------------------------

std::int16_t PotwierdzenieZam::IndexGrdSuma(int r, int c) const {
  return grid::IndexGrd(surface_.grdSuma, r, c);
}

std::int16_t PotwierdzenieZam::IndexGrdPozycje(int r, int c) const {
  return grid::IndexGrd(surface_.grdPozycje, r, c);
}

std::string PotwierdzenieZam::JednostkiMiaryNazwaToSymbol(const std::string& nazwa) const {
  // Uses the unit table that is shared with the despatch advice.
  return despatch::JednostkiMiaryNazwaToSymbol(nazwa);
}

void PotwierdzenieZam::CommitCellEdits() {
  // A command's picture button takes no focus, so the open box is not left: it is checked as
  // leaving it checks it (the number normalised, a refused one dropped with its box) first.
  if (lines_editor_.Editing()) {
    // Only the lines editor gets this step; the totals editor is committed directly below.
    bool cancel = false;
    surface_.txtEdycja.on_validate.Raise(cancel);
  }
  // Commits the lines editor, then the totals editor, and reports errors in the editor box.
  grid::CommitOpenEdits({&lines_editor_, &totals_editor_}, grid::CommitErrors::kEditorBox);
}

}  // namespace kvad::orderresponse
