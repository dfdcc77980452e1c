#pragma once
// The delivery-note control KVADFakturaRU: writes a delivery note for a buyer's order as a
// Document-Invoice with the document function "D". One core serves both editions of the note;
// an Edition gives what differs (the grids' columns, decimals, currency, partner rules, the line
// check's price fields and the document's lines and summary).
//
// Grid cells hold numbers as text in the user's format.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "deliverynote/common/deliverynote_surface.h"
#include "deliverynote/common/dlg_dodaj.h"
#include "deliverynote/common/dlg_komunikat.h"
#include "deliverynote/common/edition.h"
#include "deliverynote/common/line_dialog_members.h"
#include "deliverynote/common/partner_rules.h"
#include "framework/dialog/dlg_wczytaj_zapisz.h"
#include "framework/grid/cell_editor.h"
#include "framework/grid/line_steps.h"
#include "framework/grid/row_facts.h"
#include "framework/numbers/decimal.h"
#include "framework/shell/document_control_base.h"
#include "platform/xml/document.h"

namespace kvad::portal {
class LineValues;
}  // namespace kvad::portal

namespace kvad::deliverynote {

// An incomplete line's colour.
inline constexpr forms::Color kIncompleteLine = forms::Rgb(255, 192, 192);

// The dates of a note's header; nothing where the note has none.
struct NoteDates {
  std::optional<forms::DateTime> note;
  std::optional<forms::DateTime> order;
  std::optional<forms::DateTime> tax_invoice;
  std::optional<forms::DateTime> delivery;
};

// The header dates of a note file. A date that is present but no date is the run-time error
// "Type mismatch": such a note is refused before the form changes.
NoteDates ReadNoteDates(const xml::Document& note);

class KVADFakturaRU : public shell::DocumentControlBase {
 public:
  // The edition outlives the control (each edition is a constant of its library).
  KVADFakturaRU(container::Container& container, const Edition& edition);
  ~KVADFakturaRU() override;

  // --- registry::Control ---
  forms::Form& Surface() override { return surface_; }
  void Show() override;

  DeliveryNoteSurface& Widgets() { return surface_; }
  const Edition& Kind() const { return edition_; }
  // The line dialog, made on first use.
  DlgDodaj& LineDialog() { return line_dialog_.Get(); }
  // The dialog's public members, owned here: they outlive any one form.
  LineDialogMembers& DialogMembers() { return dialog_members_; }

  // --- Members ---
  // Lines are rows 1 to LineCount of grdPozycje; CompleteLineCount of them passed the line
  // check at the last count.
  int LineCount = 0;
  int CompleteLineCount = 0;
  int DefaultRowHeight = 0;
  // The field that failed the last line check.
  std::string EmptyLineFieldName;
  // Decimals of amounts and unit prices.
  int AmountDecimals = 3;
  int PriceDecimals = 3;
  // The portal addresses of the on-line start-up.
  std::string DictionaryUrl;
  std::string PartnersUrl;
  std::string UploadUrl;
  std::string OrderDataUrl;
  // The user's own firm and the partner.
  std::string OwnILN;
  std::string OwnNIP;
  std::string PartnerNIP;
  // The partner's product dictionary (a kept dictionary answer) and whether it loaded.
  xml::Document ProductCatalogDoc;
  bool xml_prod_loaded = false;
  std::string DecimalSeparator;

  // --- Cell indexes: row x Cols + column of each grid, as 16-bit numbers ("Overflow" beyond) ---
  std::int16_t IndexGrdSuma(int r, int c) const;
  std::int16_t IndexGrdPozycje(int r, int c) const;
  std::int16_t IndexGrdStawki(int r, int c) const;

  // --- Header and grids ---
  // Resets the header for a new note.
  void SetHeader();
  // The titles of the three grids.
  void UstawNaglowki();
  // A new note: the header reset, the order number emptied, the grids emptied; no question.
  void btnNowy_Click();
  // The surface's widget of that name (exact, case-sensitive), or null; null too in an edition
  // that does not answer the lookup.
  forms::Widget* GetControlByName(std::string_view name);
  // The order-date picker disabled for the TORVANE partner, enabled for any other.
  void EnableOrderDate();
  // The add command offered only where its line dialog can be confirmed: a new line needs an
  // EAN or the codes typed, which only the TORVANE partner's dialog of the first edition takes.
  void EnableAddCommand();
  // The three grids emptied and the line counters reset.
  void ClearGrids();

  // --- Partner rules ---
  bool IsTorvane() const;
  bool IsSolmar() const;

  // --- The document and its checks ---
  // The note built from the form; nothing when building failed (shown in a box titled after
  // MakeInvoice).
  std::optional<xml::Document> MakeInvoice();
  // True when the header may be written; else one message, the focus moved, and false.
  bool SprawdzNaglowek();
  // True when the line in the row is complete; else EmptyLineFieldName names the first failing
  // field.
  bool FirstEmptyLineField(int row);
  // What the writer and the line check read of the grids.
  NoteGrids Grids() const;
  // A text read as a number, exact, with this control's conversion box (0 when it is none).
  numbers::Decimal MyDecimal(std::string& text);

  // --- Lines, rates and totals ---
  // While true, the line-edit command checks and rewrites the current line without the dialog.
  bool QuietMode = false;
  // Writes the line dialog's fields into the row, makes it current and recalculates the totals
  // (mode 1 a new line, 2 a changed one; both write the same).
  void ZatwierdzPozycje(int row, int mode);
  // FindTotalsPastReach, then the edition's totals: CompleteLineCount = 0, PoprawGrdStawki,
  // PoprawGrdSuma; every line shaded again while a line takes a total past the reach.
  void RecalculateTotals();
  // Finds the line that takes a total or a rate's row of the note, as the note writes them, past
  // the reach of a number, before each walk of the line check, which refuses it by its amount.
  void FindTotalsPastReach();
  // Rebuilds grdStawki from the complete lines, counting them; each rate's tax from its net sum.
  void PoprawGrdStawki();
  // Adds one line's net amount to the row of its rate, a new row for a new rate.
  void PoprawStawke(const std::string& rate, const numbers::Decimal& amount,
                    const std::string& code);
  // Rebuilds row 1 of grdSuma from grdStawki.
  void PoprawGrdSuma();
  void btnDodaj_Click();
  // Edits the current line in the dialog, or checks and rewrites it quietly while QuietMode.
  void btnEdytuj_Click();
  void btnUsun_Click();
  // Every line checked and rewritten quietly, then shaded by the line check.
  void btnPrzelicz_Click();
  void btnUzupelnij_Click();
  void btnNadpisz_Click();
  // The VAT combo's rate into every line (overwrite) or the lines without one, after a question.
  void FillLines(bool overwrite);
  // A double click (or Enter) in the lines grid, by column.
  void grdPozycje_DblClick();
  // The report of the lines, to the debug log at level 4.
  void LogLinesReport();

  // --- Files and the portal ---
  void btnZapisz_Click();
  // Checks the note and its lines, asks in the confirmation form and posts the note.
  void btnPrzeslij_Click();
  // The load button: a saved note chosen in the file dialog read back against its order.
  void btnWczytaj_Click();
  // Reads the note file into the form. A file that is no note, a note without its order number,
  // with an order the portal does not know or whose lines cannot be told their order lines is
  // refused before the form changes.
  void LoadNoteFile(const std::string& path);
  // The note with the quantity of each line's own order line beside it (-1: its product is not
  // ordered); nothing, after a box that says why, when the note holds an EAN on more lines than
  // the order does or the merge failed.
  std::optional<xml::Document> OrderToDeliveryNote(const xml::Document& order, xml::Document note);
  // True when parts 1 and 3 of the customs number are both given.
  bool IsCDNFilled(const std::string& cdn);
  // The confirmation form, made on first use.
  DlgKomunikat& MessageForm() { return message_form_.Get(); }
  // The load/save dialog, made on first use.
  dialog::DlgWczytajZapisz& FileDialog() { return file_dialog_.Get(); }

  // --- The order ---
  // Fills the header and the lines grid from an order whose root is Document-Order; with
  // `delivery_refs` each line also takes its receipt date and despatch number. False when the
  // intake ended in its error box.
  bool Wczytaj_Zamowienie(xml::Document& order, bool delivery_refs);
  // Checks every line, counting the complete ones and shading the others.
  void CheckAndShadeLines();

  // The in-place editors of the three grids.
  grid::GridCellEditor& LinesEditor() { return lines_editor_; }
  grid::GridCellEditor& RatesEditor() { return rates_editor_; }
  grid::GridCellEditor& TotalsEditor() { return totals_editor_; }

 protected:
  forms::Label* OnLineStatusLabel() override { return &surface_.lblOnLineStatus; }
  forms::Widget* SendButton() override { return &surface_.btnPrzeslij; }
  std::vector<forms::Grid*> PaintedGrids() override {
    return {&surface_.grdPozycje, &surface_.grdSuma, &surface_.grdStawki};
  }

 private:
  // --- The start-up road and its steps ---
  void UserControl_Initialize();
  void UserControl_Show();
  void ConnectHandlers();
  void LayOutGrids();
  bool LoadUserInfo();
  bool LoadPartnerInfo();
  bool RefreshPartnerInfo();
  // Loads the kept product dictionary; true when the older "_KVADV2R1" file is the one in use.
  bool LoadProductDictionary();
  void RefreshProductDictionary(bool older_in_use);
  // Asks for the product dictionary in that direction; false when the portal gave no answer to
  // use (refused, or no status).
  bool RequestProductDictionary(std::string_view direction, const std::string& date_from);
  void TakeWaitingDocument();
  // The TORVANE partner's mode: 5 decimals and the delivery date.
  void ApplyTorvaneDecimals();
  void ApplyTorvaneMode();
  // Loads the line dialog's lists once, unless its first activation already did.
  void LoadLineDialogDictionary();
  std::unique_ptr<DlgDodaj> MakeLineDialog();
  std::string PartnerFile() const;
  std::string ProductDictionaryFile(std::string_view version) const;
  void CommitCellEdits();

  // The load's steps once the note, its dates and its order were accepted: the header, the lines
  // (those the order holds when `checked`), the totals and the rate rows; false when a field the
  // note needs is missing.
  bool ReadNote(const xml::Document& note, const NoteDates& dates, bool checked);
  void ReadLines(const std::vector<xml::Node>& lines);
  void ReadSummary(const xml::Document& note);
  // The check pass after a load, with its warning for incomplete lines.
  void CheckLoadedLines();
  // A message in the confirmation form's one-button mode.
  void ShowNoteMessage(const std::string& text);
  // A document line's value for a column of the lines grid, a file's or an order's: a price with
  // the decimals it has beyond the fewest the note shows (the net price's the note's price
  // decimals, the gross price's its column's), any other value as its column reads it.
  std::string LineCell(const portal::LineValues& values, const grid::ColumnSpec& spec) const;
  // True for the lines grid's columns that hold a unit price.
  bool IsPriceColumn(int column) const;
  // A cell's number as the grid shows it; a text that is no number is a run-time error.
  static numbers::Decimal CellNumber(const std::string& cell);
  // Shades a line's data columns: white when complete, pink otherwise.
  void ShadeLine(int row, bool complete);
  // A line commit or a step of the recalculation under its routine's box; one that ends in its
  // box leaves the totals not built from the lines.
  void RunTotalsStep(std::string_view routine, const std::function<void()>& body);
  // The check the save and the send share: the lines recounted and shaded, then refused (in a
  // box) without lines when `no_lines` is given, with an incomplete line, or while the totals
  // are not built from the lines.
  bool NoteReady(const std::optional<std::string>& no_lines, const std::string& incomplete);

  // While set, committing a line leaves the totals to the end of the full recalculation.
  bool totals_deferred_ = false;
  // Set when the last line commit or recalculation ended in a box: the rates and totals do not
  // stand for the lines until a recalculation succeeds.
  bool totals_failed_ = false;
  grid::LineTakingTotalPast total_past_;
  // The lines and the decimals as total_past_ was last found from them.
  grid::RowsSeen lines_seen_;
  int past_decimals_ = -1;
  const Edition& edition_;
  LineDialogMembers dialog_members_;
  DeliveryNoteSurface surface_;
  forms::LazyForm<DlgDodaj> line_dialog_;
  // After the surface: the editors handle events of its grids and boxes.
  grid::GridCellEditor lines_editor_;
  grid::GridCellEditor rates_editor_;
  grid::GridCellEditor totals_editor_;
  forms::LazyForm<DlgKomunikat> message_form_{
      [this] { return std::make_unique<DlgKomunikat>(&Page()); }};
  forms::LazyForm<dialog::DlgWczytajZapisz> file_dialog_{[this] {
    // Loading names no file of its own: the name box is hidden, not only disabled.
    dialog::DialogOptions options;
    options.hide_name_box_for_load = true;
    return std::make_unique<dialog::DlgWczytajZapisz>(&Page(), std::move(options));
  }};
};

}  // namespace kvad::deliverynote
