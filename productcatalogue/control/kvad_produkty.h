#pragma once
// KVADProdukty, the translated product-catalogue control: the supplier keeps the catalogue it
// offers one buyer (the page's partner). It starts from the catalogue the portal holds for that
// partner (kept in the off-line folder as the "PRODUCTCATALOG" dictionary), edits it line by
// line through the line dialog, saves, loads and sends it as a Document-ProductCatalogue. Every
// caption, title, message and list code is the text of a key in the portal's translation answer
// for "KVADProdukty"; off line those texts are empty, and only its message boxes then say what
// happened in the control's own words (own_words.h).
// Registered as "KVADProduktyRU.KVADProdukty".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/dialog/dlg_wczytaj_zapisz.h"
#include "framework/grid/cell_editor.h"
#include "framework/shell/document_control_base.h"
#include "order/translation/translations.h"
#include "platform/forms/forms.h"
#include "platform/xml/document.h"
#include "productcatalogue/control/products_surface.h"
#include "productcatalogue/dialogs/dlg_dodaj.h"
#include "productcatalogue/dialogs/line_dialog_members.h"
#include "productcatalogue/dialogs/own_words.h"

namespace kvad::products {

inline constexpr char kRegisteredName[] = "KVADProduktyRU.KVADProdukty";
inline constexpr char kClassId[] = "{7D2E94B3-5A18-4C6F-B0D7-3E9A61C4F258}";
inline constexpr char kLibrary[] = "kvad.products.ru";
// How the control uses the off-line folder; its save name and folder message are keys of its
// translated texts.
inline constexpr store::ControlProfile kProfile{
    .log_name = "Produkty.log",
    .save_name_prefix = "txtProduktyPlik",
    .save_name_prefix_is_key = true,
    .empty_setting_message = "MsgBox13",
    .empty_setting_message_is_key = true,
    .writes_setting_at_termination = true,
};

// The shade of a loaded line that is not complete, and of every other.
inline constexpr forms::Color kLineIncomplete = forms::Rgb(255, 192, 192);
inline constexpr forms::Color kLineWhite = forms::kWhite;

// A catalogue read from a document, every value converted, before any of it reaches the form.
struct ProductsContent {
  std::string number;
  forms::DateTime date;
  // Columns 0 to 15 of each line.
  std::vector<std::vector<std::string>> rows;
};

class KVADProdukty : public shell::DocumentControlBase {
 public:
  // Puts the texts of the translation answer on the control's buttons and labels; an empty text
  // empties a caption. The page may call it at any time.
  void SetControlsText();

  explicit KVADProdukty(container::Container& container);
  ~KVADProdukty() override;

  // --- registry::Control ---
  forms::Form& Surface() override { return surface_; }
  // The start-up road, on the first display only.
  void Show() override;

  // --- Widgets, dialogs and texts ---
  ProductsSurface& Widgets() { return surface_; }
  DlgDodaj& LineDialog() { return line_dialog_.Get(); }
  bool IsLineDialogLoaded() const { return line_dialog_.IsLoaded(); }
  // The line dialog's public members; they live with the control.
  LineDialogMembers& LineDialogState() { return line_members_; }
  // The file dialog, translated with the texts of the answer when it is first touched.
  dialog::DlgWczytajZapisz& FileDialog() { return file_dialog_.Get(); }
  grid::GridCellEditor& LinesEditor() { return lines_editor_; }
  const translation::Translations& Translations() const { return translations_; }
  translation::Translations& Translations() { return translations_; }

  // --- State ---
  // The dictionary direction of the page ("OUT" and anything else).
  std::string DirectorySource;
  // The user's own firm: the catalogue's seller.
  std::string OwnILN;
  // Lines are rows 1 to LineCount of grdPozycje; CompleteLineCount of them passed the line
  // check at the last count.
  int LineCount = 0;
  int CompleteLineCount = 0;
  // Height of the lines grid's row 1 at initialisation (a tall row is twice that).
  int BaseRowHeight = 0;
  std::string DecimalSeparator;
  // The portal addresses of the on-line start-up; empty off line.
  std::string DictionaryUrl;
  std::string PartnersUrl;
  std::string UploadUrl;
  xml::Document UserInfoDoc;
  xml::Document PartnerInfoDoc;
  // The kept dictionary answer, whose document-content is the starting catalogue.
  xml::Document DictionaryDoc;
  bool DictionaryLoaded = false;
  // True when this start-up's refresh renewed the dictionary.
  bool DictionaryChanged = false;

  // --- Texts ---
  void LoadTranslations();
  void SetDateFieldCharset();

  // --- Grids ---
  // row x Cols + column as a 16-bit index; throws "Overflow" beyond it.
  std::int16_t IndexGrdPozycje(int r, int c) const;
  std::int16_t IndexGrdSuma(int r, int c) const;
  void UstawNaglowki();
  // The header of a new catalogue: the own firm as seller, the partner as buyer, no number,
  // today's date.
  void SetHeader();
  void ClearGrdPozycje();
  void ClearGrdSuma();
  void ClearGrids();
  void PoprawGrdSuma();
  // The line check: a name, a price that is a number, a VAT rate.
  bool FirstEmptyLineField(int row) const;
  void CountCompleteLines();
  // The line dialog's fields into the row.
  void ZatwierdzPozycje(int row);
  // By the current column: the EAN changes the line, the name toggles a tall row.
  void grdPozycje_DblClick();

  // --- Document ---
  bool SprawdzNaglowek();
  // The catalogue built from the form; nothing when building failed (shown).
  std::optional<xml::Document> MakeProductCatalog();
  // Reads a catalogue into the form: true when its parties were accepted and it was read. A
  // refused or unreadable catalogue leaves the form as it was.
  bool Wczytaj_Katalog(const xml::Document& doc);
  static bool CheckDocumentRoot(const xml::Document& doc);

  // --- Buttons ---
  void btnNowy_Click();
  void btnDodaj_Click();
  void btnEdytuj_Click();
  void btnUsun_Click();
  void btnWczytaj_Click();
  // The load road once a file was chosen.
  void LoadCatalogueFile(const std::string& path);
  void btnZapisz_Click();
  void btnPrzeslij_Click();

 protected:
  forms::Label* OnLineStatusLabel() override { return &surface_.lblOnLineStatus; }
  forms::Widget* SendButton() override { return &surface_.btnPrzeslij.Face(); }
  std::vector<forms::Grid*> PaintedGrids() override {
    return {&surface_.grdPozycje, &surface_.grdSuma};
  }
  void AfterPropertyRead(std::string_view name, container::PropertyBag& bag) override;
  std::string Translate(std::string_view key) override { return Said(translations_, key); }
  // The text of MsgBox1 and a blank, in the answer in force when the error happens.
  std::string ErrorTitlePrefix() const override;

 private:
  void UserControl_Initialize();
  void ConnectHandlers();
  void LayOutGrids();
  // The cell box's texts, once the translated texts arrived.
  void TranslateEditor();
  void CommitCellEdit();
  void FocusGrid();

  // The start-up road and its steps; a step that ends the road has shown why.
  void UserControl_Show();
  shell::StartupTexts StartupTexts();
  bool LoadUserInfo();
  bool LoadPartnerInfo();
  bool RefreshPartnerInfo();
  void RefreshDictionary();
  // Whether the control can start from a kept or renewed dictionary answer: it holds a
  // catalogue of the own firm that the reader reads (MsgBox11 when it does not).
  bool CanStartFrom(const xml::Document& answer);
  void TakeStartingCatalogue();
  std::string PartnerFile() const;
  std::string DictionaryFile() const;

  // The reader's steps: the parties and the lines element checked (the buyer question asked),
  // then every value read and converted (MsgBox11 on failure), then the form filled.
  bool AcceptCatalogue(const xml::Document& doc);
  // The checks of AcceptCatalogue that ask nothing: the own firm sells, a buyer is named and
  // the lines element is there.
  bool IsOwnCatalogue(const xml::Document& doc) const;
  std::optional<ProductsContent> ReadCatalogue(const xml::Document& doc);
  void ApplyCatalogue(const ProductsContent& content);
  // Incomplete lines of a loaded catalogue are shaded.
  void ShadeIncompleteLines();
  // The line dialog filled from a row for a change.
  void FillDialogFromRow(DlgDodaj& dialog, int row);

  translation::Translations translations_;
  ProductsSurface surface_;
  // After the surface: the editor handles events of its grid and box.
  grid::GridCellEditor lines_editor_;
  forms::LazyForm<dialog::DlgWczytajZapisz> file_dialog_;
  LineDialogMembers line_members_;
  forms::LazyForm<DlgDodaj> line_dialog_;
  // A failed initialisation halts the control for good.
  bool halted_ = false;
};

}  // namespace kvad::products
