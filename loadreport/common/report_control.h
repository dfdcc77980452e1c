#pragma once
// The core of the report controls: a railway load report, and the pipe quality certificate as a
// second edition of it. The core holds what both run alike: the initialisation of the grids, the
// start-up road (off-line folder, log, the user's and the partner's files, the partner refreshed
// from the portal), the request routine, the lines grid's count, summary and reset, and the line
// roads with the line-dialog protocol (add, change, delete, double click). An edition states
// what differs: its surface's widgets, its columns and version text (Edition), and a few hooks:
// its header, its line check, its dialog and how the dialog's fields meet a grid row.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/dialog/dlg_wczytaj_zapisz.h"
#include "framework/grid/cell_editor.h"
#include "framework/grid/column_layout.h"
#include "framework/shell/document_control_base.h"
#include "loadreport/common/line_dialog.h"
#include "platform/xml/document.h"

namespace kvad::loadreport {

inline constexpr char kErrorTitlePrefix[] = "Произошла ошибка в ";
// Several routines carry two blanks before their name in their box's title.
inline constexpr char kWideErrorTitlePrefix[] = "Произошла ошибка в  ";

// What the document roads of an edition say.
struct DocumentTexts {
  std::string_view root;          // the root element of the edition's document
  std::string_view save_caption;  // the file dialog's title for saving
  std::string_view mismatch;      // a file the reader refused
  std::string_view no_lines;      // a send without lines
};

// What an edition states of itself.
struct Edition {
  std::string_view version_text;  // the version label's text before the version
  // The lines grid grdPozycje, column 0 the line number.
  std::span<const grid::ColumnSpec> line_columns;
  int last_shaded_col;   // cells 1 to this one show whether a line is complete
  int last_opening_col;  // a double click or Enter on columns 1 to this one opens the line
  int pipe_number_col;   // the pipe numbers a new one may not repeat; -1: none checked
  DocumentTexts document;
};

// The widgets of an edition's surface that the core drives.
struct ReportWidgets {
  forms::Form& surface;
  forms::Grid& grdPozycje;
  forms::Grid& grdSuma;
  forms::TextBox& txtEdycja;
  forms::Label& lblOnLineStatus;
  forms::Label& lblVersion;
  forms::Widget& btnNowy;
  forms::Widget& btnWczytaj;
  forms::Widget& btnZapisz;
  forms::Widget& btnPrzeslij;
  forms::Widget& btnDodaj;
  forms::Widget& btnEdytuj;
  forms::Widget& btnUsun;
};

// The core's widgets of an edition's surface, which names them as the core does.
template <class Surface>
ReportWidgets SurfaceWidgets(Surface& s) {
  return {.surface = s,
          .grdPozycje = s.grdPozycje,
          .grdSuma = s.grdSuma,
          .txtEdycja = s.txtEdycja,
          .lblOnLineStatus = s.lblOnLineStatus,
          .lblVersion = s.lblVersion,
          .btnNowy = s.btnNowy,
          .btnWczytaj = s.btnWczytaj,
          .btnZapisz = s.btnZapisz,
          .btnPrzeslij = s.btnPrzeslij,
          .btnDodaj = s.btnDodaj,
          .btnEdytuj = s.btnEdytuj,
          .btnUsun = s.btnUsun};
}

// What the line roads show of an edition's line dialog.
struct LineDialogParts {
  forms::Form& form;
  forms::Label& lblPozycjaTow;
  forms::CommandButton& btnDodaj;
};

class ReportControl : public shell::DocumentControlBase {
 public:
  // The widgets belong to the edition's surface, made before the core.
  ReportControl(container::Container& container, const store::ControlProfile& profile,
                const Edition& edition, const ReportWidgets& widgets);
  ~ReportControl() override;

  void Show() override;

  // --- Public members ---
  // row x Cols + column as a 16-bit index ("Overflow" beyond).
  std::int16_t IndexGrdSuma(int r, int c) const;
  std::int16_t IndexGrdPozycje(int r, int c) const;

  // --- State ---
  // The user's own firm; "" when its file names none.
  std::string OwnILN;
  // Lines are rows 1 to LineCount of grdPozycje; CompleteLineCount of them passed the line
  // check at the last count.
  int LineCount = 0;
  int CompleteLineCount = 0;
  // Height of the lines grid's row 1 at initialisation.
  int BaseRowHeight = 0;
  // The portal addresses of the on-line start-up; empty off line.
  std::string PartnersUrl;
  std::string UploadUrl;
  std::string DecimalSeparator;
  xml::Document UserInfoDoc;
  xml::Document PartnerInfoDoc;

  grid::GridCellEditor& LinesEditor() { return lines_editor_; }
  dialog::DlgWczytajZapisz& FileDialog() { return file_dialog_.Get(); }
  LineDialogMembers& LineDialogState() { return line_members_; }

  // --- Lines grid ---
  void UstawNaglowki();
  // Both grids empty: no lines, an empty count.
  void ClearGrids();
  // Recounts the complete lines and refreshes the summary; the current cell stays.
  void CountCompleteLines();
  // The count cell: CompleteLineCount once there are lines.
  void PoprawGrdSuma();
  // The dialog's fields into the row, which becomes the current one; then a recount.
  void ZatwierdzPozycje(int row);
  // The header of a new report: the edition's fields, the line buttons enabled.
  void SetHeader();
  // The edition's line check.
  virtual bool PozycjaKompletna(int row) const = 0;
  // The line check with the lines' own pipe numbers: a pipe is loaded once, so a line whose pipe
  // number another line holds (letter case aside) is incomplete, as the line dialog takes
  // neither unchanged. `repeated` is RepeatedPipeRows of the grid as it stands.
  bool LineComplete(int row, const std::vector<bool>& repeated) const;
  // For each row (0 to LineCount), whether another row holds its pipe number; all false when
  // the edition checks no pipe numbers.
  std::vector<bool> RepeatedPipeRows() const;

  // --- Commands ---
  void btnNowy_Click();
  void btnDodaj_Click();
  void btnEdytuj_Click();
  void btnUsun_Click();
  // Double click or Enter on the grid: a line's visible columns open it for change.
  void grdPozycje_DblClick();
  // The document buttons: load a report file, save the report to a file, send it to the portal.
  void btnWczytaj_Click();
  void btnZapisz_Click();
  void btnPrzeslij_Click();
  // The load road after the file was chosen: a file of another kind or no XML leaves the report
  // as it was; one the reader refuses leaves an empty report.
  void LoadReportFile(const std::string& path);

 protected:
  // The grids laid out and titled, the version shown; a failure leaves a disabled control.
  void UserControl_Initialize();
  // The line and document commands connected, each wrapped with its error box.
  void ConnectCommands();
  // Before a command: commits an open cell edit as the grid's leave-cell does, and tidies the
  // header's boxes as leaving them does.
  void CommitCellEdit();
  // Tidies a header box to `tidied` of its text when the user leaves it, and again before each
  // command: the commands' pictures take no focus, so the box typed in last is never left
  // before them. The box must outlive the control's commands.
  void TidyHeaderBox(forms::TextBox& box, std::function<std::string(const std::string&)> tidied);

  // --- The edition's hooks ---
  virtual LineDialogParts LineDialogForm() = 0;
  // Fills the dialog for a new line; current_row is the line it may copy from, 0 without lines.
  virtual void PrefillNewLine(int current_row) = 0;
  // Fills the dialog from the line in `row`, for a change.
  virtual void PrefillLine(int row) = 0;
  // Writes the dialog's fields into the row.
  virtual void CopyDialogIntoRow(int row) = 0;
  // The line in `row` was deleted, the lines below it moved up.
  virtual void LineRemoved(int /*row*/) {}
  // The header fields of a new report (the line buttons are the core's).
  virtual void ResetHeader() = 0;
  // Runs at the end of the start-up road, after the header (the load report's catalogues).
  virtual void AfterHeader() {}
  // The header check before a save or a send: its box and false on the first failure.
  virtual bool SprawdzNaglowek() = 0;
  // The document built from the form; nothing when building failed (its box was shown).
  virtual std::optional<xml::Document> MakeDocument() = 0;
  // Reads a document of the edition's kind into the emptied form; false (its box shown) when it
  // could not.
  virtual bool ReadDocument(const xml::Document& doc) = 0;
  // False when a date of the document's header is present but no date: the load refuses such a
  // file with the reader's box before the form changes, since no save or send could write it.
  virtual bool HeaderDatesHold(const xml::Document& doc) const = 0;

  // --- The edition's reader ---
  // Runs the reader's body; an error in it sets the lines grid's redrawing on again, shows the
  // reader's box (the load report's text, which every edition keeps) and gives false.
  bool ReadGuarded(const std::function<bool()>& read);
  // The reader's box: the file is wrong or lacks what it needs.
  void ShowReaderError();
  // One line per node, in their order: each node's own children fill the edition's columns, a
  // missing one empty, a number with its column's decimals in the user's form (a whole number
  // without separator). An empty list leaves one blank row.
  void ReadLines(const std::vector<xml::Node>& nodes, std::string_view line_element);

  forms::Label* OnLineStatusLabel() override { return &widgets_.lblOnLineStatus; }
  forms::Widget* SendButton() override { return &widgets_.btnPrzeslij; }
  std::vector<forms::Grid*> PaintedGrids() override {
    return {&widgets_.grdPozycje, &widgets_.grdSuma};
  }

  // The first entry equal to the text (EqualEntry) becomes the selection; without one the list
  // stays unselected and empty.
  static void SelectEqualEntry(forms::ComboBox& list, const std::string& text);
  // The same, but without an equal entry the list, unselected, shows the text without the white
  // space around it.
  static void SelectEqualEntryOrKeepText(forms::ComboBox& list, const std::string& text);

 private:
  void UserControl_Show();
  bool LoadUserInfo();
  bool LoadPartnerInfo();
  bool RefreshPartnerInfo();
  std::string PartnerFile() const;
  // Captions the dialog and its OK for the mode, shows it with the control disabled and gives
  // bOK.
  int RunLineDialog(const char* caption, int line_number, const char* ok_caption,
                    dialog::LineMode mode);
  // The pipe numbers of the lines but `except_row` (0: all), and one empty entry when a line was
  // left out or there are none.
  void FillPipeNumberList(int except_row);

  const Edition& edition_;
  ReportWidgets widgets_;
  grid::GridCellEditor lines_editor_;
  forms::LazyForm<dialog::DlgWczytajZapisz> file_dialog_;
  LineDialogMembers line_members_;
  // The header's tidies, run before each command.
  std::vector<std::function<void()>> header_tidies_;
};

}  // namespace kvad::loadreport
