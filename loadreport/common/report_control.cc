/*
 * Drives a load report's lines grid, its one-row summary grid and the modal line dialog. Add and
 * edit fill the dialog from the grid and show it. An accepted result makes ZatwierdzPozycje copy
 * the dialog into the row and recount. Delete and every cell-editor commit recount as well. A line
 * counts as complete when PozycjaKompletna holds and no other row repeats its pipe number. The
 * recount refreshes the shading and writes CompleteLineCount into the summary. LineCount,
 * CompleteLineCount and line_members_ are the state these steps share.
 */
#include "loadreport/common/report_control.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/grid/column_walk.h"
#include "framework/grid/grid_cells.h"
#include "framework/grid/line_steps.h"
#include "framework/numbers/numbers.h"
#include "framework/shell/russian_texts.h"
#include "loadreport/common/catalogues.h"
#include "platform/text/text.h"

namespace kvad::loadreport {
namespace {

// Column indices of the summary grid.
enum SummaryCol : int { kSumTitle = 0, kSumCount = 1 };

// The summary grid: one row, whose count stands beside its title.
inline constexpr grid::ColumnSpec kSummaryColumns[] = {
    {.column = kSumTitle,
     .title = "Количество строк",
     .width = 1800,
     .alignment = forms::CellAlign::kCenterCenter},
    {.column = kSumCount, .title = "", .width = 1200},
};
// The count cell's near-black foreground.
constexpr forms::Color kCountForeColor = forms::Rgb(0, 0, 1);

// The hint beneath a failed set-up's error, worded for this core's editions.
constexpr char kSetUpErrorHint[] = "Убедитесь, что все требуемые компоненты установлены.";

constexpr char kNewLineCaption[] = "Добавить товарную позицию";
constexpr char kChangeLineCaption[] = "Издание товарной позиции";
// The line number is appended after the caption's trailing blanks.
constexpr char kLineNumberCaption[] = "Товарная позиция №  ";

}  // namespace

// The file dialog is passed as a factory, so it is built only when that lambda is called.
ReportControl::ReportControl(container::Container& container, const store::ControlProfile& profile,
                             const Edition& edition, const ReportWidgets& widgets)
    : DocumentControlBase(container, profile),
      edition_(edition),
      widgets_(widgets),
      lines_editor_(container, widgets.grdPozycje, widgets.txtEdycja),
      file_dialog_([&container] {
        dialog::DialogOptions options;
        options.name_box = "txtProduktyPlik";
        options.style = dialog::Style::kButtons;
        options.hide_name_box_for_load = true;
        options.close_caption = "&Закрыть";
        options.error_title_prefix = kErrorTitlePrefix;
        return std::make_unique<dialog::DlgWczytajZapisz>(&container, options);
      }) {
  SetErrorTitlePrefix(kErrorTitlePrefix);
  request_variant.error_title = "Произошла ошибка в SendXMLDOMRequest()!";
  request_variant.log_errors = false;

  // No command opens the edit box (lines change through the line dialog), but the grid carries
  // the editor's wiring; its double click and Enter open the line.
  grid::CellEditorOptions& lines = lines_editor_.options();
  lines.decimals = 3;
  lines.error_title_prefix = kErrorTitlePrefix;
  // Every committed cell edit recounts, so the summary follows the grid.
  lines.after_commit = [this] { CountCompleteLines(); };
  lines.dbl_click = [this] { grdPozycje_DblClick(); };
}

ReportControl::~ReportControl() = default;

void ReportControl::Show() {
  if (!FirstShow()) return;
  UserControl_Show();
}

void ReportControl::ConnectCommands() {
  widgets_.btnNowy.on_click.Connect(Handler("btnNowy_Click", &ReportControl::btnNowy_Click));
  widgets_.btnWczytaj.on_click.Connect(
      Handler(" btnWczytaj_Click", &ReportControl::btnWczytaj_Click));
  widgets_.btnZapisz.on_click.Connect(Handler("btnZapisz_Click", &ReportControl::btnZapisz_Click));
  widgets_.btnPrzeslij.on_click.Connect(
      Handler(" btnPrzeslij_Click", &ReportControl::btnPrzeslij_Click));
  widgets_.btnDodaj.on_click.Connect(Handler("btnDodaj_Click", &ReportControl::btnDodaj_Click));
  widgets_.btnEdytuj.on_click.Connect(Handler("btnEdytuj_Click", &ReportControl::btnEdytuj_Click));
  widgets_.btnUsun.on_click.Connect(Handler(" btnUsun_Click", &ReportControl::btnUsun_Click));
}

void ReportControl::UserControl_Initialize() {
  SetUpOrDisable(
      [&] {
        // The grids get their columns and the summary its single row before UstawNaglowki titles
        // and formats them, and BaseRowHeight is read only once row 1 exists.
        grid::LayOutColumns(widgets_.grdPozycje, edition_.line_columns, 1);
        forms::Grid& totals = widgets_.grdSuma;
        grid::LayOutColumns(totals, kSummaryColumns, 1);
        totals.SetRows(1);
        UstawNaglowki();
        BaseRowHeight = widgets_.grdPozycje.RowHeight(1);
        widgets_.txtEdycja.SetText("");
        DecimalSeparator = numbers::GetDecimalSeparator();
        widgets_.lblVersion.SetCaption(
            shell::VersionLabel(edition_.version_text, shell::Version()));
      },
      shell::kSetUpErrorTitle, kSetUpErrorHint);
}

std::int16_t ReportControl::IndexGrdSuma(int r, int c) const {
  return grid::IndexGrd(widgets_.grdSuma, r, c);
}

std::int16_t ReportControl::IndexGrdPozycje(int r, int c) const {
  return grid::IndexGrd(widgets_.grdPozycje, r, c);
}

void ReportControl::UstawNaglowki() {
  RunGuarded(
      "UstawNaglowki",
      [&] {
        forms::Grid& lines = widgets_.grdPozycje;
        grid::SetColumnTitles(lines, edition_.line_columns);
        lines.SetWordWrap(true);
        lines.SetRow(1);
        lines.SetCol(1);

        forms::Grid& totals = widgets_.grdSuma;
        grid::SetColumnTitles(totals, kSummaryColumns);
        // The cell colour and alignment calls follow SetCol, which aims them at the count column.
        totals.SetCol(kSumCount);
        totals.SetCellBackColor(forms::kWhite);
        totals.SetCellForeColor(kCountForeColor);
        totals.SetCellAlignment(forms::CellAlign::kRightCenter);
      },
      kWideErrorTitlePrefix);
}

void ReportControl::ClearGrids() {
  // The counts are reset inside the clear, together with the rows.
  grid::ClearGrdPozycje(widgets_.grdPozycje, [this] {
    LineCount = 0;
    CompleteLineCount = 0;
  });
  grid::ClearOneRowTotals(widgets_.grdSuma, kSumCount);
}

void ReportControl::CountCompleteLines() {
  forms::Grid& lines = widgets_.grdPozycje;
  grid::KeepingCurrentCell(lines, [this, &lines] {
    // The repeat marks are computed once per count and indexed by row number.
    const std::vector<bool> repeated = RepeatedPipeRows();
    CompleteLineCount = grid::CountCompleteLines(LineCount, [&](int row) {
      const bool complete = LineComplete(row, repeated);
      // A line shaded for a pipe number another line held is whole once that line's number
      // changed or the line went.
      const std::optional<forms::Color> shade = lines.FormatAt(row, 1).back_color;
      // Only a row shaded other than white is repainted; a row whose first cell has no back colour
      // is left as it is.
      if (complete && shade && *shade != forms::kWhite) {
        grid::ShadeRow(lines, row, 1, edition_.last_shaded_col, forms::kWhite);
      }
      return complete;
    });
    PoprawGrdSuma();
  });
}

bool ReportControl::LineComplete(int row, const std::vector<bool>& repeated) const {
  return PozycjaKompletna(row) && !repeated[static_cast<std::size_t>(row)];
}

std::vector<bool> ReportControl::RepeatedPipeRows() const {
  // The size is LineCount + 1, so rows 1..LineCount index directly and slot 0 is unused; LineCount
  // 3 gives four slots. The max guards against a negative count.
  std::vector<bool> repeated(static_cast<std::size_t>(std::max(LineCount, 0)) + 1, false);
  // With no pipe column, no row is ever repeated.
  if (edition_.pipe_number_col < 0) return repeated;
  // Each number once, upper-cased as the dialog compares them: the rows that hold it.
  std::unordered_map<std::string, std::vector<int>> rows_of;
  for (int row = 1; row <= LineCount; ++row) {
    rows_of[text::UCase(widgets_.grdPozycje.TextMatrix(row, edition_.pipe_number_col))].push_back(
        row);
  }
  for (const auto& [number, rows] : rows_of) {
    // Rows 2 and 5 holding "ab1" and "AB1" are both marked. Empty cells compare equal too, so two
    // rows with no pipe number are both marked.
    if (rows.size() < 2) continue;
    for (int row : rows) repeated[static_cast<std::size_t>(row)] = true;
  }
  return repeated;
}

void ReportControl::PoprawGrdSuma() {
  RunGuarded(
      "PoprawGrdSuma",
      [&] {
        // With no lines the summary is left as ClearGrids left it.
        if (LineCount < 1) return;
        grid::ClearOneRowTotals(widgets_.grdSuma, kSumCount);
        widgets_.grdSuma.SetTextMatrix(0, kSumCount, std::to_string(CompleteLineCount));
      },
      kWideErrorTitlePrefix);
}

void ReportControl::ZatwierdzPozycje(int row) {
  RunGuarded("ZatwierdzPozycje", [&] {
    // The row is filled before the recount, which reads its new cells.
    CopyDialogIntoRow(row);
    widgets_.grdPozycje.SetRow(row);
    CountCompleteLines();
  });
}

void ReportControl::SetHeader() {
  RunGuarded(
      "SetHeader",
      [&] {
        ResetHeader();
        // The line buttons are enabled only after the header was reset.
        for (forms::Widget* button : {&widgets_.btnDodaj, &widgets_.btnUsun, &widgets_.btnEdytuj}) {
          button->SetEnabled(true);
        }
      },
      kWideErrorTitlePrefix);
}

void ReportControl::CommitCellEdit() {
  // An open cell edit is committed first, then every header box is tidied, so text still in a
  // focused box is tidied before a command reads it.
  grid::CommitOpenEdits({&lines_editor_}, grid::CommitErrors::kEditorBox);
  for (const std::function<void()>& tidy : header_tidies_) tidy();
}

void ReportControl::TidyHeaderBox(forms::TextBox& box,
                                  std::function<std::string(const std::string&)> tidied) {
  // The same tidy runs on the box's validate and from CommitCellEdit. It holds the box by
  // reference, so the box must outlive this control's use of it.
  auto tidy = [&box, tidied = std::move(tidied)] { box.SetText(tidied(box.Text())); };
  box.on_validate.Connect([tidy](bool& /*cancel*/) { tidy(); });
  header_tidies_.push_back(std::move(tidy));
}

void ReportControl::btnNowy_Click() {
  CommitCellEdit();
  SetHeader();
  ClearGrids();
}

int ReportControl::RunLineDialog(const char* caption, int line_number, const char* ok_caption,
                                 dialog::LineMode mode) {
  LineDialogParts dialog = LineDialogForm();
  dialog.form.SetCaption(caption);
  dialog.lblPozycjaTow.SetCaption(kLineNumberCaption + std::to_string(line_number));
  dialog.btnDodaj.SetCaption(ok_caption);
  // The mode is set before Show, since the dialog's OK reads it to choose bOK.
  line_members_.mode = mode;
  // A modal Show returns once the dialog hides, and by then bOK holds the buttons' verdict.
  dialog.form.Show(forms::ShowMode::kModal, &widgets_.surface);
  return line_members_.bOK;
}

void ReportControl::FillPipeNumberList(int except_row) {
  std::vector<std::string>& list = line_members_.PipeNumberList;
  list.clear();
  if (edition_.pipe_number_col < 0) return;
  for (int row = 1; row <= LineCount; ++row) {
    if (row != except_row) {
      list.push_back(widgets_.grdPozycje.TextMatrix(row, edition_.pipe_number_col));
    }
  }
  // The empty entry is added when editing, or when adding to an empty grid. Editing row 2 of 3
  // gives rows 1 and 3 plus "", while adding to 3 lines gives the three numbers alone.
  if (except_row != 0 || LineCount == 0) list.emplace_back();
}

void ReportControl::btnDodaj_Click() {
  CommitCellEdit();
  forms::Grid& lines = widgets_.grdPozycje;
  // A line whose last cell the 16-bit index cannot reach is refused before the user fills the
  // dialog for it.
  grid::IndexGrd(lines, LineCount + 1, lines.Cols() - 1);
  int accepted = 0;
  {
    shell::BusyScope busy(widgets_.surface, Page(), false);
    // A new line is prefilled from the current row when there is one, else from row 0.
    PrefillNewLine(LineCount >= 1 ? lines.Row() : 0);
    FillPipeNumberList(0);
    accepted = RunLineDialog(kNewLineCaption, LineCount + 1, "&Добавить", dialog::LineMode::kAdd);
  }
  // Only 1, an accepted new line, appends a row; the busy scope has already ended.
  if (accepted == 1) {
    lines.SetRedraw(false);
    const int row = grid::AppendNumberedRow(lines, LineCount);
    ZatwierdzPozycje(row);
    lines.SetRedraw(true);
  }
  if (lines.CanTakeFocus()) lines.SetFocus();
}

void ReportControl::btnEdytuj_Click() {
  if (LineCount < 1) return;
  CommitCellEdit();
  forms::Grid& lines = widgets_.grdPozycje;
  shell::BusyScope busy(widgets_.surface, Page(), false);
  const int row = lines.Row();
  PrefillLine(row);
  FillPipeNumberList(row);
  // Anything but 2 leaves the row unchanged.
  if (RunLineDialog(kChangeLineCaption, row, "&Изменить", dialog::LineMode::kEdit) != 2) return;
  lines.SetRedraw(false);
  ZatwierdzPozycje(row);
  // A changed line is shown as a complete one until the next check shades it.
  grid::KeepingCurrentCell(
      lines, [&] { grid::ShadeRow(lines, row, 1, edition_.last_shaded_col, forms::kWhite); });
  lines.SetRedraw(true);
}

void ReportControl::btnUsun_Click() {
  if (LineCount < 1) return;
  CommitCellEdit();
  forms::Grid& lines = widgets_.grdPozycje;
  lines.SetRedraw(false);
  // Removing the last line clears both grids through clear_last, and LineRemoved is told only when
  // a row went.
  const int removed = grid::DeleteCurrentLine(
      lines, LineCount,
      {.number_col = 0, .renumber = true, .clear_last = [this] { ClearGrids(); }});
  if (removed > 0) LineRemoved(removed);
  // The recount follows a removal because the removed row may have been another row's repeat twin.
  CountCompleteLines();
  if (lines.CanTakeFocus()) lines.SetFocus();
  lines.SetRedraw(true);
}

void ReportControl::SelectEqualEntry(forms::ComboBox& list, const std::string& text) {
  // The list is unselected and emptied first, so a failed lookup (-1) leaves it empty rather than
  // showing the old text.
  list.SetListIndex(-1);
  list.SetText("");
  list.SetListIndex(EqualEntry(list, text));
}

void ReportControl::SelectEqualEntryOrKeepText(forms::ComboBox& list, const std::string& text) {
  SelectEqualEntry(list, text);
  // With no equal entry, the trimmed text stays in the box, unselected.
  if (list.ListIndex() < 0) list.SetText(std::string(text::TrimWhiteSpace(text)));
}

void ReportControl::grdPozycje_DblClick() {
  const int col = widgets_.grdPozycje.Col();
  // Only columns 1 to last_opening_col open the line, which runs through the same Handler as the
  // edit button.
  if (LineCount < 1 || col < 1 || col > edition_.last_opening_col) return;
  Handler("btnEdytuj_Click", &ReportControl::btnEdytuj_Click)();
}

}  // namespace kvad::loadreport
