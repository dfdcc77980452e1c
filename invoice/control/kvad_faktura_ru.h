#pragma once
// The invoice control KVADFakturaRU: edits one Russian VAT invoice. It holds the invoice in its
// form: the header fields, the four party records, the lines grid grdPozycje, the sums per VAT
// rate grdStawki and the totals grdSuma. Registered as "KVADFakturaCtl.KVADFakturaRU".
//
// Grid cells hold numbers as text in the user's format. Sums are added in four-decimal fixed
// point (invoice/common/amount.h) and written with 2 decimals.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/dialog/dlg_wczytaj_zapisz.h"
#include "framework/grid/cell_editor.h"
#include "framework/grid/line_steps.h"
#include "framework/grid/row_facts.h"
#include "framework/shell/document_control_base.h"
#include "invoice/common/amount.h"
#include "invoice/common/dlg_iso_codes.h"
#include "invoice/common/subject.h"
#include "invoice/control/invoice_surface.h"
#include "invoice/control/line_facts.h"
#include "invoice/dialogs/dlg_dodaj.h"
#include "invoice/dialogs/dlg_szczegoly.h"
#include "invoice/dialogs/line_commands.h"
#include "platform/xml/document.h"

namespace kvad::invoice {

// The registration of the control.
inline constexpr char kRegisteredName[] = "KVADFakturaCtl.KVADFakturaRU";
inline constexpr char kClassId[] = "{6F0B2C4E-93A1-4D57-8E2B-71C5A9D3E846}";
inline constexpr char kLibrary[] = "kvad.invoice.ru";
// How the control uses the off-line folder.
inline constexpr store::ControlProfile kProfile{
    .log_name = "Faktura.log",
    .save_name_prefix = "СЧЁТ_",
    .empty_setting_message = "Не определена ссылка для доступа к ресурсам.",
};

class KVADFakturaRU : public shell::DocumentControlBase {
 public:
  explicit KVADFakturaRU(container::Container& container);
  ~KVADFakturaRU() override;

  // --- registry::Control ---
  forms::Form& Surface() override { return surface_; }
  void Show() override;

  // The widgets of the surface.
  InvoiceSurface& Widgets() { return surface_; }
  // The line dialog, made on first use.
  DlgDodaj& LineDialog() { return line_dialog_.Get(); }
  // The country picker and the country-code check.
  IsoCodes& Countries() { return iso_codes_; }
  // The party dialogs, made on first use: buyer and seller; consignor and delivery point.
  DlgSzczegoly& PartyDialog() { return party_dialog_.Get(); }
  DlgSzczegolyDelivery& DeliveryDialog() { return delivery_dialog_.Get(); }

  // --- Members ---
  // The invoice's four parties.
  // Their number warnings appear on this control's page.
  Subject Buyer{&Page()};
  Subject Seller{&Page()};
  Subject Consignor{&Page()};
  Subject DeliveryPoint{&Page()};
  // True while the buyer's order number and date are typed by the user; false once an order
  // has been taken into the invoice.
  bool OrderNumberEditable = true;
  // True while the order taken in gave no date that names a day: the user gives it in the date
  // picker, which the writer then takes, the order number staying the order's.
  bool OrderDateToGive = false;
  // Lines are rows 1 to LineCount of grdPozycje; CompleteLineCount of them passed the line
  // check at the last recalculation.
  int LineCount = 0;
  int CompleteLineCount = 0;
  // Height of the lines grid's row 1 at initialisation (a tall row is twice that).
  int BaseRowHeight = 0;
  // While true, the line-edit action works on the current row without showing the dialog.
  bool QuietEdit = false;
  // The field that failed the last line check or party check.
  std::string MissingFieldName;
  // The portal addresses of the on-line start-up.
  std::string PartnersUrl;
  std::string DictionaryUrl;
  std::string UploadUrl;
  std::string OrderDataUrl;
  // Description of the last refused product-dictionary request.
  std::string DictionaryError;
  // The user's decimal separator, taken at initialisation.
  std::string DecimalSeparator;
  // The user's own firm, the partner, the partner's product dictionary and delivery locations,
  // each with whether its last load parsed.
  xml::Document UserInfoDoc;
  bool UserInfoLoaded = false;
  xml::Document PartnerInfoDoc;
  bool PartnerInfoLoaded = false;
  xml::Document ProductCatalogDoc;
  bool ProductCatalogLoaded = false;
  xml::Document LocalizationsDoc;
  bool LocalizationsLoaded = false;

  // --- Cell indexes: row x Cols + column of each grid, as 16-bit numbers ("Overflow" beyond) ---
  std::int16_t IndexGrdSuma(int r, int c) const;
  std::int16_t IndexGrdPozycje(int r, int c) const;
  std::int16_t IndexGrdStawki(int r, int c) const;

  // --- Grids, totals and recalculation ---
  // Header texts of the three grids, each header cell centred.
  void UstawNaglowki();
  // Writes the line dialog's fields into the row, makes it current and recalculates the
  // totals. mode is 1 from adding a line, 2 from editing or recalculating.
  void ZatwierdzPozycje(int row, int mode);
  // CompleteLineCount = 0, FindTotalsPastReach, PoprawGrdStawki, PoprawGrdSuma; every line
  // shaded again while a line takes a total past the reach.
  void RecalculateTotals();
  // Finds the line whose net, tax or gross amount takes that total of the invoice, or of a
  // rate's row, past the reach of a number, before each walk of the line check, which refuses it
  // by that field.
  void FindTotalsPastReach();
  // Rebuilds grdStawki from the complete lines, counting them, and sorts its rows by rate,
  // greatest first.
  void PoprawGrdStawki();
  // Adds one line's amounts to the sums of its rate (a new row, of the rate in the list's form,
  // for a new rate) while PoprawGrdStawki rebuilds grdStawki; each sum is rounded to 2 decimals
  // after every addition.
  void PoprawStawke(const RateKey& rate, const std::string& rate_in_list, const Amount& tax_amount,
                    const Amount& taxable_amount, const Amount& net_amount,
                    const Amount& gross_amount);
  // Rebuilds row 1 of grdSuma from grdStawki.
  void PoprawGrdSuma();
  // Empties the three grids (lines, totals, rates) and the line counters.
  void ClearGrids();
  // Resets the header fields for a new invoice.
  void SetHeader();

  // --- Buttons and fields ---
  void btnNowy_Click();
  void btnPrzelicz_Click();
  void btnNadpisz_Click();
  void btnUzupelnij_Click();
  // Adds a line through the line dialog.
  void btnDodaj_Click();
  // The line-edit action on the grid's current row: shown, or quiet while QuietEdit is set
  // (a line that passes the dialog's check is written back, one that fails is left alone).
  void btnEdytuj_Click();
  // Deletes the current line and renumbers the others.
  void btnUsun_Click();
  void txtBuyerOrderNumber_Change();
  // A double click (or Enter) in the lines grid, by the current column: the EAN edits the
  // line, the name toggles a tall row, the quantity and the VAT rate are edited in place.
  void grdPozycje_DblClick();
  // The in-place editors of the three grids.
  grid::GridCellEditor& LinesEditor() { return lines_editor_; }

  // --- Parties ---
  // The buttons of the four parties: each shows its party in its dialog and takes the
  // dialog's boxes back into the record when the user accepted them.
  void btnKupujacyDetale_Click();
  void btnSprzedajacyDetale_Click();
  void btnDeliveryPointDetale_Click();
  void btnConsignorNameDetale_Click();
  // Prepares the buyer and seller dialog for party_key "Buyer" or "Seller" in mode "edycja"
  // or "dodaj" (editable) or any other (read-only).
  void PreparePartyDialog(std::string_view party_key, std::string_view mode);
  // Completeness of each party; on failure MissingFieldName names the first blank field.
  bool CheckBuyerComplete();
  bool CheckSellerComplete();
  bool CheckDeliveryPointComplete();
  bool CheckConsignorComplete();

  // --- Checks ---
  // True when the header and all four parties pass; else one message, the focus moved to the
  // failing field where it can take it, and false.
  bool SprawdzNaglowek();
  // True when the line in the row is complete; else MissingFieldName names the first failing
  // field.
  bool FirstEmptyLineField(int row);
  // What the line check and the totals take from that row of grdPozycje, read once per change
  // of the row.
  const LineFacts& LineFactsOf(int row);
  // True for an empty country of origin or a code the ISO country list holds.
  bool IsListedCountry(const std::string& code);
  // The box that refuses a save or send for incomplete lines, naming the first of them.
  std::string IncompleteLinesText();
  // The report of the lines, to the debug log at level 4.
  void LogLinesReport();

  // --- The document: Document-Invoice built from the form ---
  // Public members a script of the page may call to fill the sections of a Document-Invoice of
  // its own from the control's current values. Each sets the nodes its absolute paths select;
  // a path that selects nothing is an error (the party members show their own box for it).
  void FillXmlInvoice_Header(xml::Document& xml_document);
  void FillXmlOrder(xml::Document& xml_document);
  void FillXmlDelivery(xml::Document& xml_document);
  void FillXmlBuyer(xml::Document& xml_document);
  void FillXmlSeller(xml::Document& xml_document);
  void FillXmlDeliveryPoint(xml::Document& xml_document);
  void FillXmlConsignor(xml::Document& xml_document);
  // The whole invoice, built afresh from the form; nothing when building failed (shown in a
  // box titled after MakeInvoice).
  std::optional<xml::Document> MakeInvoice();
  // The empty invoice. The two values are the only ones the skeleton itself carries.
  static xml::Document NewInvoiceXml(const std::string& order_number, const std::string& currency,
                                     const std::string& seller_registration_number);
  // Appends one line (the children of its Line-Item, as text) to Invoice-Lines, and one tax
  // summary line (the children of Tax-Summary-Line) to Tax-Summary. MakeInvoice gives the same
  // document but parses all its lines together with the skeleton, in one pass.
  static void AddInvoiceLine(xml::Document& document, const std::string& line_text);
  static void AddTaxSummaryLine(xml::Document& document, const std::string& text);

  // --- Files: invoice and order files, saving ---
  // The load button: a Document-Invoice file chosen in the file dialog read into the form.
  void btnWczytaj_Click();
  // Reads the invoice file into the form. A file that cannot be read or is no invoice is
  // refused before anything of the form changes.
  void LoadInvoiceFile(const std::string& path);
  // The order button: a Document-Order file chosen in the file dialog taken into a new invoice.
  void btnLoadOrder_Click();
  // Takes the order file into a new invoice; a refused file leaves the form as it was.
  void LoadOrderFile(const std::string& path);
  // Fills the form from an order whose root is Document-Order: header, delivery point, lines.
  void Wczytaj_Zamowienie(xml::Document& order);
  // The save button: the checked invoice written to the file the user names.
  void btnZapisz_Click();
  // The send button: the checked invoice posted to the portal after the user's confirmation.
  void btnPrzeslij_Click();
  // The load/save dialog, made on first use.
  dialog::DlgWczytajZapisz& FileDialog() { return file_dialog_.Get(); }

  // --- The portal ---
  // Asks for the partner's product dictionary of that version and direction, changed since
  // date_from; a changed one is kept and becomes the dictionary. False when the portal refused
  // (DictionaryError tells why) or gave no status.
  bool RequestProductDictionary(const std::string& version, const std::string& direction,
                                const std::string& date_from);

 protected:
  forms::Label* OnLineStatusLabel() override { return &surface_.lblOnLineStatus; }
  forms::Widget* SendButton() override { return &surface_.btnPrzeslij; }
  std::vector<forms::Grid*> PaintedGrids() override {
    return {&surface_.grdPozycje, &surface_.grdSuma, &surface_.grdStawki};
  }
  void AfterPropertyRead(std::string_view name, container::PropertyBag& bag) override;

 private:
  // --- The start-up road and its steps ---
  // Loads the user's own firm; false (after its message) when the road must end.
  bool LoadUserInfo();
  // Loads the partner from the local store; false (after its message) when the road must end.
  bool LoadPartnerInfo();
  // Refreshes the partner from the portal; false (after its message) when the road must end.
  bool RefreshPartnerInfo();
  // The version (0 or 2) of the dictionary file that loaded, or 0 when none did.
  int LoadProductDictionary();
  void RefreshProductDictionary(int version);
  void RefreshDeliveryLocations();
  // Picks up a document waiting on the portal; true when an order was taken into the invoice.
  bool TakeWaitingDocument(std::string& order_number);
  // Checks every line, counting the complete ones and shading the others.
  void CheckAndShadeLines();
  // Shades a line as its check judges it: white when complete, the incomplete shade otherwise.
  void ShadeLine(int row);
  // The closing of an order intake: line check, header, the line dialog's dictionary.
  void CloseOrderIntake();
  // Loads the line dialog's product dictionary once per dialog.
  void LoadLineDialogDictionary();
  // The handlers of the document buttons.
  void ConnectDocumentHandlers();
  // The local store's files of this user and partner.
  std::string PartnerFile() const;
  std::string ProductDictionaryFile(std::string_view version) const;
  std::string DeliveryLocationFile() const;

  void UserControl_Initialize();
  void ConnectHandlers();
  // Column counts, widths and alignments of the three grids.
  void LayOutGrids();
  // The start-up road, run when the control is first shown.
  void UserControl_Show();
  // Commits an open in-place edit in any of the three grids.
  void CommitCellEdits();
  // Opens the in-place editor over the current cell of the lines grid (the quantity or the VAT
  // rate), set up for that column.
  void StartLineCellEdit();
  // The line dialog as the control hands it its log, dictionary and country picker.
  std::unique_ptr<DlgDodaj> MakeLineDialog();
  // Shows a party in the delivery dialog with its captions, and takes the result back.
  void EditDeliveryParty(Subject& party, const char* caption, const char* title);
  // Puts the rate combo's text into the VAT rate of every line (only the empty ones with
  // only_empty) after the user agreed, then recalculates every line when one was filled.
  void FillRates(const std::string& question, bool only_empty);

  // Writes the rate sums PoprawStawke gathered into the emptied grdStawki, in the order the
  // rates first appeared, and forgets them.
  void WriteRateRows();

  // One row of grdStawki while it is rebuilt: the rate and its four sums (VAT, taxable, net,
  // gross), kept as amounts so each line adds without reading and writing text.
  struct RateRow {
    std::string rate;
    RateKey key;  // of the rate as the row's first line held it
    Amount sums[4] = {};
  };
  std::vector<RateRow> rate_rows_;
  // While set, writing a row leaves the totals to the end of the full recalculation.
  bool totals_deferred_ = false;
  grid::LineTakingTotalPast total_past_;
  // The lines as total_past_ was last found from them.
  grid::RowsSeen lines_seen_;
  grid::RowFacts<LineFacts> line_facts_{LineFactsColumns()};

  InvoiceSurface surface_;
  IsoCodes iso_codes_;
  forms::LazyForm<DlgDodaj> line_dialog_;
  forms::LazyForm<DlgSzczegoly> party_dialog_;
  forms::LazyForm<DlgSzczegolyDelivery> delivery_dialog_;
  // After the surface: the editors handle events of its grids and boxes.
  grid::GridCellEditor lines_editor_;
  grid::GridCellEditor rates_editor_;
  grid::GridCellEditor totals_editor_;
  LineCommands lines_;
  forms::LazyForm<dialog::DlgWczytajZapisz> file_dialog_{
      [this] { return std::make_unique<dialog::DlgWczytajZapisz>(&Page()); }};
};

}  // namespace kvad::invoice
