#pragma once
// The reconciliation-statement control CAOCSU: the supplier's answer to a buyer's
// reconciliation statement (Document-Coacsu). It picks up the statement waiting on the portal,
// shows the buyer's lines with the supplier's mirrored amounts, lets the supplier change its
// amounts and add lines of its own, recalculates the balances and sends or saves the response.
// Registered as "COACSU_RU.CAOCSU".
//
// Grid cells hold amounts as text in the user's format, with three decimals.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/dialog/dlg_wczytaj_zapisz.h"
#include "framework/dialog/unread_dates.h"
#include "framework/grid/cell_editor.h"
#include "framework/numbers/decimal.h"
#include "framework/shell/document_control_base.h"
#include "platform/xml/document.h"
#include "reconciliation/control/reconciliation_surface.h"

namespace kvad::reconciliation {

inline constexpr char kRegisteredName[] = "COACSU_RU.CAOCSU";
inline constexpr char kClassId[] = "{7D2A4C19-5E83-4B6F-A1D0-3C98E47B2F65}";
inline constexpr char kLibrary[] = "kvad.reconciliation.ru";
// How the control uses the off-line folder. A file without declaration is read in the code page
// of the Cyrillic systems the statements are written on.
inline constexpr store::ControlProfile kProfile{
    .log_name = "CAOCSU.log",
    .save_name_prefix = "COACSU_",
    .empty_setting_message = "Нет определённого пути доступа к запасам.",
    .writes_setting_at_termination = true,
};

// The operations a line records, by code 1 to 5.
inline constexpr const char* kOperationTypes[] = {
    "Приход товара, счет - фактура",    "Возврат товара, счет - фактура",
    "Оплата, платежное поручение",      "Возврат денежных средств, платежное поручение",
    "Начисление услуг, счет - фактура",
};

// The combo cleared and filled with the operation names in code order, the first selected.
void FillOperationCombo(forms::ComboBox& combo);
// The name of code 1 to 5; "" for any other code.
std::string OperationName(int code);
// The code of a name compared exactly; -1 for a name not in the table.
int OperationCode(std::string_view name);

// The integer value of the text (halves to the even number), or `fallback` when the text is no
// number in the 16-bit range.
int CIntOrDefault(const std::string& text, int fallback);

// An amount as a line takes it, however it was given: the blanks around it dropped, so that
// blanks alone are no amount; a number written with the amounts' decimals in the user's form,
// any other text kept but for its separators.
std::string LineAmount(const std::string& text);

// The statement's header values that the response repeats without showing them.
struct KeptStatementValues {
  std::string opening_balance = {};
  std::string opening_balance_type = {};
  std::string remarks = {};
  std::string code_by_buyer = {};
};

// --- Composing the response document ---
// The empty response skeleton, without white space between its elements.
xml::Document NewCoacsuDocument();
// Appends one Line holding a Line-Item of those elements (escaped text) to Coacsu-Lines.
void AddCoacsuLine(xml::Document& doc, std::string_view line_item_elements);
// An element with the value as its text (empty: an empty element) under the node at
// parent_path, before its child `sibling`, or last when sibling is empty.
void InsertXmlElement(xml::Document& doc, std::string_view parent_path, std::string_view name,
                      std::string_view value, std::string_view sibling);
// The same with the value in CDATA (a "]]>" in it split over two sections).
void InsertCDATAElement(xml::Document& doc, std::string_view parent_path, std::string_view name,
                        std::string_view value, std::string_view sibling);

class CAOCSU : public shell::DocumentControlBase {
 public:
  explicit CAOCSU(container::Container& container);
  ~CAOCSU() override;

  // --- registry::Control ---
  forms::Form& Surface() override { return surface_; }
  void Show() override;

  ReconciliationSurface& Widgets() { return surface_; }
  // The file dialog, made on first use.
  dialog::DlgWczytajZapisz& FileDialog() { return file_dialog_.Get(); }

  // --- Public members of the control's interface (after OnLine and DebugLevel) ---
  std::int16_t IndexGrdSuma(int r, int c) const;
  std::int16_t IndexGrdPozycje(int r, int c) const;
  std::int16_t IndexGrdPozycjePodsumowanie(int r, int c) const;

  // --- State ---
  std::string OwnIln;
  std::string OwnName;
  std::string PartnerFullName;
  xml::Document UserInfoDoc;
  xml::Document PartnerInfoDoc;
  std::string PartnersUrl;
  std::string OrderDataUrl;
  std::string UploadUrl;
  std::string DecimalSeparator;
  std::vector<std::string> OperationTypes;
  KeptStatementValues Kept;
  // Lines are rows 1 to LineCount of grdPozycje.
  int LineCount = 0;
  int StandardRowHeight = 0;

  // --- The document ---
  // Reads a statement from the portal (from_file false) or a response saved earlier (true) into
  // the header and the lines; an error ends in the routine's box.
  void Wczytaj_COACSU(const xml::Document& doc, bool from_file);
  // The response built from the form; nothing after an error (shown in its box).
  std::optional<xml::Document> MakeCOACSUResponse();
  static bool CheckDocumentRoot(const xml::Document& doc);
  // The document file at `path` for the load road, checked before the form changes.
  std::optional<xml::Document> LoadDocument(const std::string& path);

  // --- Recalculation and checks ---
  // Numbers the lines afresh and rebuilds the summary and the totals.
  void Przelicz();
  // The sum of two amount texts, each a number with either separator or 0.
  static numbers::Decimal AddAmountTexts(const std::string& a, const std::string& b);
  // True when the line's date and amounts are acceptable.
  bool CheckLine(int row) const;
  // The name of the first field of the line that holds no date or no number where one belongs;
  // "" when the line passes its check.
  std::string IncompleteLineField(int row) const;
  // Whether every line can be written as it stands; else the first that cannot is named in a
  // box, and the response is neither sent nor saved.
  bool LinesWritable();
  // Colours every line by its origin and its check.
  void ColorLines();
  void ClearGrdPozycje();
  void ClearGrdPozycjePodsumowanie();
  void ClearGrdSuma();

  // --- The supplier's own lines ---
  void btnDodaj_Click();
  // Deletes the current line; the last one leaves the header and empties the rest.
  void btnUsun_Click();
  void ClearEntryFields();
  // Keeps the supplier's amount and balance type of the current line consistent after its
  // debit or credit cell changed: an amount given empties the other side, and the type names
  // the side that holds an amount.
  void SetSupplierBalanceType();

  // --- Files and sending ---
  // True when the header may be saved or sent; else one message.
  bool SprawdzNaglowek();
  void btnPrzeslij_Click();
  void btnZapisz_Click();
  void btnWczytaj_Click();

 protected:
  forms::Label* OnLineStatusLabel() override { return &surface_.lblOnLineStatus; }
  forms::Widget* SendButton() override { return &surface_.btnPrzeslij; }
  std::vector<forms::Grid*> PaintedGrids() override {
    return {&surface_.grdPozycje, &surface_.grdSuma};
  }

 private:
  void UserControl_Initialize();
  void UserControl_Show();
  void ConnectHandlers();
  void SetupGrids();
  void UstawNaglowki();
  // The start-up road's steps; false when the road ends.
  bool LoadUserInfo();
  bool LoadPartnerInfo();
  bool RefreshPartnerInfo();
  void TakeWaitingStatement();
  std::string PartnerFile() const;
  // Row 1 of `response` (kLineCols columns) becomes line `row` as the response writes it: the
  // gross amounts chosen by their balance types into the debit columns, a balance type other
  // than "D" or "C" blanked, the date as "yyyy-mm-dd".
  void PrepareResponseRow(int row, forms::Grid& response) const;
  // The statement's header into the labels and the kept values (a statement only).
  // A date that names no day is added to unread, for the word said once the document is in.
  void ReadStatementHeader(const xml::Document& doc, bool& conforms,
                           std::vector<dialog::UnreadDate>& unread);
  // The rows of the lines that came with the statement stay, the others go; the count kept.
  int KeepStatementLines();
  void ReadLine(const xml::Node& line, int row, bool from_file,
                std::vector<dialog::UnreadDate>& unread);
  // The lines, both summaries and the entry row emptied; the statement's header stays.
  void ClearLines();
  // Commits an open cell edit before a command, its error going to the command's box.
  void CommitCellEdit();
  void grdPozycje_EnterCell();
  // The delete button shown while the current line is the user's own: after every change of
  // the current line, by a cell entered or by lines added, deleted or read.
  void FollowCurrentLine();
  void grdPozycje_Click();
  void EntryAmountChanged(forms::TextBox& changed, forms::TextBox& other);
  void EntryAmountLeft(forms::TextBox& amount);

  // --- The cell editors ---
  // The number's and the amounts' shared editors: their texts, checks and commits.
  void SetUpCellEditors();
  // How the control's own editors start: with the cell's date, or the cell's operation.
  enum class EditMode { kDate, kCombo };
  // Opens the editor of the current cell, if its column and line have one.
  void grdPozycje_DblClick();
  void StartCellEdit(forms::Widget& editor, EditMode mode);
  void PlaceComboAtCell();
  // The combo's and the picker's Enter (commits and moves down) and Esc (drops).
  void OwnEditorKeyCode(int key_code);
  // The grid's GotFocus and LeaveCell for the combo and the picker: an open one is written.
  void CommitOwnEditors();
  void cboxDocOperTypeShow_Click();
  void grdPozycje_Scroll();

  ReconciliationSurface surface_;
  // Declared after the surface whose grid and boxes raise their events.
  grid::GridCellEditor text_editor_;
  grid::GridCellEditor amount_editor_;
  forms::LazyForm<dialog::DlgWczytajZapisz> file_dialog_;
};

}  // namespace kvad::reconciliation
