#pragma once
// The extended product-catalogue control KVADProdukty: the supplier's full catalogue of
// products for one buyer, written as a Document-ProductCatalogue. The catalogue lives in the
// form: the header fields, the four parties and the 54-column lines grid grdPozycje, whose rows
// are products and the traded and despatch units that hold them. It starts from the portal's
// copy of the catalogue. Registered as "KVADProduktyExtendRU.KVADProdukty".

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/dialog/dlg_wczytaj_zapisz.h"
#include "framework/grid/cell_editor.h"
#include "framework/shell/document_control_base.h"
#include "platform/xml/document.h"
#include "productcatalogue-ext/common/catalogue_document.h"
#include "productcatalogue-ext/control/catalogue_surface.h"
#include "productcatalogue-ext/dialogs/dlg_dodaj.h"
#include "productcatalogue-ext/dialogs/dlg_szczegoly.h"
#include "productcatalogue-ext/dialogs/line_dialog_members.h"
#include "productcatalogue-ext/dialogs/line_roads.h"
#include "productcatalogue-ext/dialogs/product_lookup.h"

namespace kvad::catalogue {

// The registration of the control.
inline constexpr char kRegisteredName[] = "KVADProduktyExtendRU.KVADProdukty";
inline constexpr char kClassId[] = "{3C8E5A21-7B4D-4F96-A0E2-5D1B9C47F803}";
inline constexpr char kLibrary[] = "kvad.productsext.ru";
// How the control uses the off-line folder.
inline constexpr store::ControlProfile kProfile{
    .log_name = "Produkty.log",
    .save_name_prefix = "Товары_",
    .empty_setting_message = "Нет определённой тропы доступа к ресурсам.",
    .writes_setting_at_termination = true,
};

// A line of a catalogue as read: only the cells that hold a text, by column. Most of a line's 53
// cells are empty, and the lines of a long catalogue are held beside its tree until the form
// takes them.
class CatalogueRow {
 public:
  // The cell's text; "" when it holds none.
  const std::string& Cell(int column) const;
  // The cell takes the text; an empty text empties it.
  void SetCell(int column, std::string text);
  // The cells that hold a text, by column, in no particular order.
  std::vector<std::pair<int, std::string>>& Filled() { return cells_; }

 private:
  std::vector<std::pair<int, std::string>> cells_;
};

// A catalogue read from a document, every value converted, before any of it reaches the form.
struct CatalogueContent {
  CatalogueParty manufacturer;
  CatalogueParty payee;
  std::string number;
  forms::DateTime date;
  std::optional<forms::DateTime> start_date;
  std::optional<forms::DateTime> start_time;
  std::optional<forms::DateTime> end_date;
  std::string currency;
  std::string comment;
  std::string language;
  // Columns 0 to 52 of each line.
  std::vector<CatalogueRow> rows;
};

class KVADProdukty : public shell::DocumentControlBase {
 public:
  explicit KVADProdukty(container::Container& container);
  ~KVADProdukty() override;

  // --- registry::Control ---
  forms::Form& Surface() override { return surface_; }
  void Show() override;

  CatalogueSurface& Widgets() { return surface_; }
  dialog::DlgWczytajZapisz& FileDialog() { return file_dialog_.Get(); }
  grid::GridCellEditor& LinesEditor() { return lines_editor_; }
  DlgDodaj& LineDialog() { return line_dialog_.Get(); }
  DlgSzczegoly& PartyDialog() { return party_dialog_.Get(); }
  // The line dialog's public members; they outlive its form.
  LineDialogMembers& LineDialogState() { return line_members_; }
  // The catalogue's products as the substitute picker lists them (UpdateProducts).
  const ProductLookup& Products() const { return products_; }

  // --- State ---
  // The dictionary direction of the page ("OUT", "IN", ...).
  std::string DirectorySource;
  // The user's own firm (the Seller) and the partner's name (the Buyer is PartnerILN).
  std::string OwnILN;
  std::string OwnName;
  std::string PartnerFirmName;
  // The two parties the supplier may name; the own firm until a catalogue names others.
  CatalogueParty Manufacturer;
  CatalogueParty Payee;
  // The currency the catalogue is priced in (the currency box's pick, or the catalogue read).
  std::string CatalogueCurrency;
  // Lines are rows 1 to LineCount of grdPozycje (at most 32767); CompleteLineCount of them
  // passed the line check at the last count.
  int LineCount = 0;
  int CompleteLineCount = 0;
  // Height of the lines grid's row 1 at initialisation (a tall row is twice that).
  int NormalRowHeight = 0;
  // The portal addresses of the on-line start-up; empty off line.
  std::string DictionaryUrl;
  std::string PartnersUrl;
  std::string UploadUrl;
  std::string DecimalSeparator;
  xml::Document UserInfoDoc;
  bool UserInfoLoaded = false;
  xml::Document PartnerInfoDoc;
  bool PartnerInfoLoaded = false;
  xml::Document DictionaryDoc;
  bool DictionaryLoaded = false;
  // True when the start-up's refresh brought a changed catalogue.
  bool DictionaryChanged = false;

  // The four parties as the document writes them: Seller the own firm, Buyer the partner.
  CatalogueParties Parties() const;

  // --- Lines grid ---
  // row x Cols + column: 16-bit on grdSuma, 32-bit on grdPozycje ("Overflow" beyond).
  std::int16_t IndexGrdSuma(int r, int c) const;
  std::int32_t IndexGrdPozycje(std::int32_t r, int c) const;
  void UstawNaglowki();
  // Empties the lines grid (two rows, row 1 blank and white) and zeroes the counters.
  void ClearGrdPozycje();
  // grdSuma back to its one title row, the count emptied.
  void ClearGrdSuma();
  // The count cell: CompleteLineCount, or 0 without lines.
  void PoprawGrdSuma();
  // The line check: the element of the first number of the row that is no number, or past the
  // reach of a number, as a file or the portal's copy gave it, else of the first field that
  // fails a rule of the line dialog; "" for a complete line (every line the line dialog let
  // through).
  std::string IncompleteLineField(int row) const;
  // The column of the first field of the row that fails its rule of the line dialog, or -1.
  int FirstFieldFailingItsRule(int row) const;
  bool PozycjaKompletna(int row) const;
  // The line check of the save and the send: the first refused line named in its box.
  bool LinesMayLeave();
  // Recounts the complete lines and refreshes the summary; the current cell stays.
  void CountCompleteLines();
  // No start time, an empty grid, the summary at 0.
  void ClearLines();
  // Links the row to its unit one packaging level up: unit_row in column 49 and, for kind 1
  // (traded unit) or 2 (despatch unit), the unit's kind, pack size and GTIN.
  void SetHierarchyProduct(int row, int unit_row, int kind, const std::string& pack_size,
                           const std::string& unit_ean);
  // By the current column: the GTIN edits the line, the name toggles a tall row.
  void grdPozycje_DblClick();
  void cboxCatalogueCurrency_Click();
  // Marks the substitute picker's product lists to be read from the lines grid; they are read
  // and sorted when the picker first asks for them.
  void UpdateProducts();
  // Orders inxArray[nLower..nUpper] so that the texts of szArray they point to ascend, without
  // regard to case; equal texts keep their order. An empty range changes nothing.
  void QuickSort(const std::vector<std::string>& szArray, std::vector<std::int32_t>& inxArray,
                 std::int32_t nLower, std::int32_t nUpper);

  // --- Header and document ---
  // The header of a new catalogue.
  void SetHeader();
  // The header check before a send or a save: one message and the focus on the first failure.
  bool SprawdzNaglowek();
  // The whole catalogue built afresh from the form; nothing when building failed (shown).
  std::optional<xml::Document> MakeProductCatalog();
  // Reads a catalogue into the form; start_copy for the portal's copy (no function-code check,
  // every line for information). A refused catalogue leaves the form as it was.
  bool Wczytaj_Katalog(const xml::Document& doc, bool start_copy);
  static bool CheckDocumentRoot(const xml::Document& doc);

  // --- Buttons ---
  void btnNowy_Click();
  void btnWczytaj_Click();
  // The load road after the file was chosen.
  void LoadCatalogueFile(const std::string& path);
  void btnZapisz_Click();
  void btnPrzeslij_Click();
  // The line buttons and the party details buttons (the line and party dialogs).
  void btnDodaj_Click();
  void btnEdytuj_Click();
  void btnUsun_Click();
  void btnSellerDetails_Click();
  void btnBuyerDetails_Click();
  void btnManufactureDetails_Click();
  void btnPayeeDetails_Click();

 protected:
  forms::Label* OnLineStatusLabel() override { return &surface_.lblOnLineStatus; }
  forms::Widget* SendButton() override { return &surface_.btnPrzeslij; }
  std::vector<forms::Grid*> PaintedGrids() override {
    return {&surface_.grdPozycje, &surface_.grdSuma};
  }
  void AfterPropertyRead(std::string_view name, container::PropertyBag& bag) override;

 private:
  void UserControl_Initialize();
  void ConnectHandlers();
  void LayOutGrids();
  // The start-up road and its steps; each step that ends the road has shown why.
  void UserControl_Show();
  bool LoadUserInfo();
  bool LoadPartnerInfo();
  bool RefreshPartnerInfo();
  void RefreshDictionary();
  // Whether the portal's copy in a dictionary answer is one the control can start from: a
  // catalogue naming both parties that the reader reads (its own box when it does not).
  bool CanStartFrom(const xml::Document& answer);
  void TakePortalCopy();
  std::string PartnerFile() const;
  std::string DictionaryFile() const;
  // The reader's two halves: every check, question and conversion; then the form.
  std::optional<CatalogueContent> ReadCatalogue(const xml::Document& doc, bool start_copy);
  // Takes the content: its rows' texts move into the grid.
  void ApplyCatalogue(CatalogueContent content);
  // Shows a party's name, or its GLN when it has none.
  void ShowParties();
  // Commits an open cell edit as the grid's leave-cell does.
  void CommitCellEdit() { grid::CommitOpenEdits({&lines_editor_}, grid::CommitErrors::kEditorBox); }
  // What the line roads use of the control.
  LineRoadHooks LineHooks();

  CatalogueSurface surface_;
  // After the surface: the editor handles events of its grid and box.
  grid::GridCellEditor lines_editor_;
  forms::LazyForm<dialog::DlgWczytajZapisz> file_dialog_;
  LineDialogMembers line_members_;
  ProductLookup products_;
  forms::LazyForm<DlgDodaj> line_dialog_;
  forms::LazyForm<DlgSzczegoly> party_dialog_;
  LineRoads line_roads_;
};

}  // namespace kvad::catalogue
