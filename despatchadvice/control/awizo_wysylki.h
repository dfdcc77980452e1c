#pragma once
// The despatch-advice control AwizoWysylki: a seller's answer to a buyer's order, listing what
// is despatched (the lines grid grdPozycje with its totals grdSuma), the packages it travels in
// (the package tree grdOpakowania) and how each line is spread over the packages. It takes the
// waiting order from the portal, completes its lines from the partner's product catalogue, and
// saves or sends a Document-DespatchAdvice. Registered as "DesAdvPcRU.AwizoWysylki".
//
// Grid cells hold numbers as text in the user's format (quantities 3 decimals, amounts 2).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "despatchadvice/control/despatch_surface.h"
#include "despatchadvice/dialogs/dlg_dodaj.h"
#include "despatchadvice/dialogs/dlg_szczegoly.h"
#include "framework/dialog/dlg_wczytaj_zapisz.h"
#include "framework/grid/cell_editor.h"
#include "framework/numbers/decimal.h"
#include "framework/shell/document_control_base.h"
#include "invoice/common/country_picking.h"
#include "invoice/common/dlg_iso_codes.h"
#include "order/common/product_picker.h"
#include "platform/xml/document.h"

namespace kvad::despatch {

inline constexpr char kRegisteredName[] = "DesAdvPcRU.AwizoWysylki";
inline constexpr char kClassId[] = "{3B8E5D21-7C4A-4F0E-9A6D-2E51C07B94F3}";
inline constexpr char kLibrary[] = "kvad.despatchadvice.ru";
// How the control uses the off-line folder.
inline constexpr store::ControlProfile kProfile{
    .log_name = "Awizo.log",
    .save_name_prefix = "Подтверждение_отгрузки_",
    .empty_setting_message = "Нет определённого пути доступа к запасам.",
    .writes_setting_at_termination = true,
};

// The fixed pallet number an order intake proposes.
inline constexpr char kIntakePalletNumber[] = "329057184360275190";

// The most lines the 16-bit line counter counts.
inline constexpr int kMaxLines = 32767;

// What a despatch-advice file holds, read and checked before the form changes.
struct AdviceContent;

class AwizoWysylki : public shell::DocumentControlBase {
 public:
  explicit AwizoWysylki(container::Container& container);
  ~AwizoWysylki() override;

  // --- registry::Control ---
  forms::Form& Surface() override { return surface_; }
  void Show() override;

  DespatchSurface& Widgets() { return surface_; }
  // The package details dialog and the file dialog, made on first use.
  DlgSzczegoly& PackageDialog() { return package_dialog_.Get(); }
  dialog::DlgWczytajZapisz& FileDialog() { return file_dialog_.Get(); }
  grid::GridCellEditor& LinesEditor() { return lines_editor_; }
  // The line dialog, made on first use and again after its close box unloaded it.
  DlgDodaj& LineDialog();
  invoice::IsoCodes& IsoCodes() { return iso_codes_; }

  // --- Public members of the control's interface ---
  std::int16_t IndexGrdSuma(int r, int c) const;
  std::int16_t IndexGrdPozycje(int r, int c) const;
  std::string JednostkiMiaryNazwaToSymbol(const std::string& nazwa) const;
  std::int16_t IndexGrdOpak(int r, int c) const;
  // Kept for the page's scripts; it does nothing.
  void PrepareParents(const std::vector<std::string>& serials);
  // The package-reference string without the entries of the removed packages; "" after an
  // error, shown in its box.
  std::string RemoveOldPackRef(const std::string& refs, const std::vector<std::string>& removed);
  // The quantity the string packs, 3 decimals; "" after an error, shown in its box.
  std::string GetPackedQuantity(const std::string& refs);
  // The code of a country list position (-1: the typed text).
  std::string symbolKraj(int index, const std::string& text) const;
  // The position of a code among the ten fixed countries, compared exactly; -1 when absent.
  int indexKraj(const std::string& symbol) const;
  // Removes one element of a list; throws std::out_of_range ("Subscript out of Range") outside
  // it and std::length_error ("You must pass a resizable array to this function") for the last
  // remaining element.
  static void ArrayRemoveItem(std::vector<std::string>& items, long element);
  // The line dialog's package grid: its cell index, its package-reference string, and the grid
  // filled from one.
  std::int16_t IndexGrdPozycjeDlgDodaj(int r, int c);
  std::string GridToString();
  void StringToGrid(std::string& str);
  bool bNoDrag = false;

  // --- State ---
  std::string OwnILN;
  std::string OwnName;
  std::string PartnerFirmName;
  xml::Document UserInfoDoc;
  xml::Document PartnerInfoDoc;
  // The partner's product catalogue and delivery locations, taken at start-up, memory only.
  xml::Document CatalogueDoc;
  bool CatalogueLoaded = false;
  xml::Document LocationsDoc;
  bool xml_loc_loaded = false;
  std::string PartnersUrl;
  std::string UploadUrl;
  std::string OrderDataUrl;
  std::string DecimalSeparator;
  // Lines are rows 1 to LineCount of grdPozycje; CompleteLineCount of them passed the line
  // check at the last recount.
  int LineCount = 0;
  int CompleteLineCount = 0;
  // The rows FindTotalsPastReach found (0 for none).
  int DespatchedTotalPastRow = 0;
  int AmountTotalPastRow = 0;
  int NormalRowHeight = 0;
  // The row whose despatched quantity is edited in place.
  int EditRow = 0;
  // Packages are rows 1 to IloscPozycjiOpak of grdOpakowania; ids are handed out from
  // LastPackageId (1 is the consignment).
  int IloscPozycjiOpak = 0;
  int LastPackageId = 1;
  PackageLists Packages;
  bool AllPacked = false;
  bool SendConfirmed = false;
  bool FromOrder = false;
  std::string DeliveryPointILN;
  // The line dialog's public members; they outlive its form.
  LineDialogMembers LineMembers;

  // --- Header ---
  void SetHeader();
  // The delivery point's number and address from the locations, found by the GLN's value.
  void CompleteFromLocalizationCatalog(const std::string& iln);

  // --- Order intake ---
  // Fills the header and the lines from an order whose root is Document-Order, completed from
  // the catalogue when one is loaded.
  void Wczytaj_Zamowienie(xml::Document& order);
  // Completes the order's lines in place from the catalogue, matched by EAN value; false after
  // an error (shown in its box).
  bool ProductCatalogToOrder(const xml::Document& catalogue, xml::Document& order);
  // True when the row passes the line check.
  bool PozycjaKompletna(int row) const;
  // The document element of the first field that fails the line check; "" when none does.
  std::string IncompleteLineField(int row) const;
  // A line's country of origin as the line dialog writes it: the ISO code its check finds ("ru"
  // is RU); "-1" or blank, none; a cell it finds no code in stays as it is, for the line check
  // to name.
  std::string CheckedCountry(const std::string& cell) const;
  // Shades the lines that fail the line check and names their field in the debug log; counts
  // the others in CompleteLineCount.
  void ShadeIncompleteLines();
  // The message of the package dialog that refuses the first measure of package row `row` it
  // would not take (a file's measure is kept as it came); "" when every measure passes.
  std::string PackageMeasureFault(int row) const;

  // --- Lines and totals ---
  void UstawNaglowki();
  std::string NormalizeDespatchedQuantity(const std::string& text) const;
  // False for a quantity typed in place below the quantity the edited line has packed (the
  // lines editor refuses it with the line dialog's box).
  bool NotBelowPacked(const std::string& quantity) const;
  // After an in-place edit: the amount of a changed quantity, the recount and the repaint.
  void DespatchedQuantityCommitted();
  void PoprawGrdSuma();
  void CountCompleteLines();
  void RepaintCompleteLines();
  // Finds the lines whose despatched quantity or amount carries its total past the reach of a
  // number: the line check refuses them, before each walk over the lines.
  void FindTotalsPastReach();
  // Empties the header, the parties and the lines (the loader's reset).
  void ClearForm();
  void ClearGrdPozycje();
  void ClearGrdSuma();
  void grdPozycje_DblClick();
  void btnUsun_Click();

  // --- The line roads ---
  // The line dialog into row `row` of the lines grid (not its number).
  void ZatwierdzPozycje(int row);
  void btnDodaj_Click();
  void btnEdytuj_Click();
  // The ISO picker for the bulk-fill country combo.
  void Image2_Click();

  // --- The file loader ---
  void btnWczytaj_Click();
  // Reads the advice file at `path` whole and only then puts it in the form; a file refused
  // (no XML, another document, other parties, values the form cannot hold) leaves the form as
  // it was.
  void LoadAdviceFile(const std::string& path);

  // --- Bulk fill and weights ---
  // Column 15 of every line (overwrite) or of the empty ones from the country combo.
  void FillLines2(bool overwrite);
  // Columns 12 and 13 likewise from the VAT-rate combo.
  void FillLines(bool overwrite);
  void btnUzupelnij2_Click();
  void btnNadpisz2_Click();
  void btnUzupelnij_Click();
  void btnNadpisz_Click();
  // The weight of all lines; sets AllWeighted and the warning label.
  std::string MyCalculateWeight();
  // The weight of one line, 0 (and AllWeighted false) without a usable weight.
  numbers::Decimal MyCalculatePartWeight(const std::string& quantityDespatched,
                                         const std::string& weight);
  bool AllWeighted = false;

  // --- Packages ---
  void btnDodajOpak_Click();
  void btnEdytujOpak_Click();
  void btnUsunOpak_Click();
  void ZatwierdzPozycjeOpak(int row, bool is_new);
  void PreparePackageLists();
  // Adds the id of the package in `row` and of all its descendants, depth first; an id already
  // in `ids` is not visited again, so looping parent links end.
  void GetPackagesRec(int row, std::vector<std::string>& ids);
  void ClearGrdOpakowania();
  // Sets AllPacked: every line's packed quantity equals its despatched one, and there are
  // packages. With no lines it leaves AllPacked alone.
  void CheckAllPacked();

  // --- The document ---
  // True when the header may be sent or saved; else one message and the focus moved.
  bool SprawdzNaglowek();
  // The despatch advice built from the form; nothing after an error (shown in its box).
  std::optional<xml::Document> MakeDesAdv();
  static xml::Document NewDespatchAdviceXml(const std::string& advice_time,
                                            const std::string& delivery_time,
                                            const std::string& order_date, int line_count,
                                            const std::string& code_by_buyer,
                                            const std::string& delivery_point_iln);
  // Appends a Packing-Sequence from row `row` of the package grid (the parent id as the
  // document takes it). Throws xml::Error when the values cannot stand in XML.
  static void AddPackingSequence(xml::Document& doc, const forms::Grid& packages, int row);
  // Appends a Line from row `row` of the lines grid.
  static void AddDespatchAdviceLine(xml::Document& doc, const forms::Grid& lines, int row);
  bool CheckDocumentRoot(const xml::Document& doc) const;

  // --- Commands ---
  void btnZapisz_Click();
  void btnPrzeslij_Click();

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
  // Column counts, widths and alignments of the three grids.
  void LayOutGrids();
  // Commits an open in-place edit of the lines and the totals grids.
  void CommitCellEdits();
  // The start-up road's steps; false when the road ends.
  bool LoadUserInfo();
  bool LoadPartnerInfo();
  bool RefreshPartnerInfo();
  void LoadCatalogue(const std::string& base);
  void LoadLocations(const std::string& base);
  void TakeWaitingOrder();
  std::string PartnerFile() const;
  // The checks of the send and save roads before the packing question: the lines (none refused
  // with `no_lines` unless that is nothing; an incomplete one named) and the packages' serial
  // numbers and measures (the first the package dialog would refuse named), each refused in its
  // box; true to go on.
  bool AdviceMayLeave(const std::optional<std::string>& no_lines);
  // The packing question of the send and save roads; true to go on.
  bool AskIfNotAllPacked();
  void EditPackageDialog(bool add_mode);
  void ShowLineDialog();
  // A despatch advice read whole into the form.
  void ApplyAdvice(const AdviceContent& content);
  // One bulk fill: the question's subject, the column whose emptiness counts, and what a
  // filled row gets. An error ends in the box of the routine that ran the fill.
  struct BulkFill {
    const char* subject;
    const char* subject_empty;
    int tested_column;
    std::function<void(forms::Grid&, int row)> write;
    bool recount;
  };
  void FillLinesWith(const BulkFill& fill, bool overwrite);
  // The country buttons: the ISO check, the fill, the display value added to both lists.
  void FillCountries(bool overwrite);
  void CopyCountriesFromLineDialog();

  // The despatched quantity of EditRow when its in-place edit opened.
  std::string edited_quantity_before_;
  DespatchSurface surface_;
  forms::LazyForm<DlgSzczegoly> package_dialog_;
  // After the surface: the editors handle events of its grids and boxes.
  grid::GridCellEditor lines_editor_;
  grid::GridCellEditor totals_editor_;
  forms::LazyForm<dialog::DlgWczytajZapisz> file_dialog_;
  invoice::IsoCodes iso_codes_;
  // Its code check, which the line dialog and the line check both ask.
  invoice::CountryPicking countries_ = invoice::CountryPickingOf(iso_codes_);
  forms::LazyForm<DlgDodaj> line_dialog_;
  // The line dialog's product lists sorted from CatalogueDoc, kept while the dialog is unloaded.
  std::shared_ptr<const order::PickerLists> catalogue_lists_;
};

}  // namespace kvad::despatch
