#pragma once
// KVADZamowienieV: the order control. The buyer, logged in to the portal, writes an order to one
// partner (the seller) and sends it, saves it to a file or loads it back. It works on line only,
// and carries no wording of its own: every caption and message is the text of a key in the
// translation answer the portal gives in the user's language ("KVADOrder").
//
// The lines grid holds one order line per row (columns in order_layout.h); the totals grid the
// count of complete lines, the quantity sum and the amount. Numbers in both are text in the user's
// locale; the document carries them with ".".

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/dialog/dlg_wczytaj_zapisz.h"
#include "framework/dialog/unread_dates.h"
#include "framework/grid/cell_editor.h"
#include "framework/grid/grid_cells.h"
#include "framework/shell/document_control_base.h"
#include "order/common/form_layout.h"
#include "order/control/order_layout.h"
#include "order/control/order_surface.h"
#include "order/dialogs/dlg_dodaj.h"
#include "order/dialogs/dlg_lokalizacja.h"
#include "order/translation/translations.h"
#include "platform/forms/forms.h"
#include "platform/xml/document.h"

namespace kvad::order {

inline constexpr char kOrderRegisteredName[] = "KVADOrderVorneML.KVADZamowienieV";
inline constexpr char kOrderClassId[] = "{4B0D8E52-7A61-4C1F-9E3D-2F86C1A05B71}";
inline constexpr char kButtonRegisteredName[] = "KVADOrderVorneML.UserControl1";
inline constexpr char kButtonClassId[] = "{9C3A71E4-25D8-4F0B-8A6E-D14B7F20C983}";
inline constexpr char kOrderLibrary[] = "kvad.order.vorne.ml";
// How the order control uses the off-line folder; its save name and folder message are keys of
// its translated texts.
inline constexpr store::ControlProfile kOrderProfile{
    .log_name = "Zamowienie.log",
    .save_name_prefix = "order",
    .save_name_prefix_is_key = true,
    .empty_setting_message = "MsgBox14",
    .empty_setting_message_is_key = true,
    .writes_setting_at_termination = true,
};

// The document name of the order control's texts.
inline constexpr std::string_view kTranslationDocument = "KVADOrder";

// The shade of nothing: complete lines, and lines being rewritten.
inline constexpr forms::Color kLineWhite = forms::kWhite;
// The shade of a loaded line that fails the line check.
inline constexpr forms::Color kLineIncomplete = forms::Rgb(255, 192, 192);

// Line numbers and counts are 16-bit: the grid holds at most this many lines.
inline constexpr int kMaxLines = 32767;

class KVADZamowienieV : public shell::DocumentControlBase {
 public:
  explicit KVADZamowienieV(container::Container& container);
  ~KVADZamowienieV() override;

  forms::Form& Surface() override { return surface_; }
  // The start-up road, on the first display only. Off line it refuses to start and asks the
  // portal nothing. On line: the texts of the user's language first, then the off-line folder
  // and the log, the own firm and the partner from the portal (either missing leaves the
  // control disabled), the two dictionary caches refreshed from the portal when the page is
  // live, and a new order with the product and location pickers filled.
  void Show() override;
  // The language of the portal's translation answer; Polish, the wording it is designed in,
  // until an answer names one.
  std::string Language() const override { return translations_.Language(layout::kDesignLanguage); }

  // --- Public interface of the control ---
  // The text with every "." and then every "," replaced by the user's decimal separator.
  std::string RegionalNumber(const std::string& tempText) const;
  // Puts the texts of the translation answer on the control's labels, frames and buttons. The
  // page may call it at any time.
  void SetControlsText();

  // Page parameters kept beside the common ones; nothing in the order uses them.
  std::string BuyerName;
  std::string BuyerILN;

  // --- State of the start-up, used by the header and the writer ---
  std::string OwnILN;
  std::string OwnName;
  std::string PartnersUrl;
  std::string DictionaryUrl;
  std::string UploadUrl;
  xml::Document ProductCatalogDoc;
  bool ProductCatalogLoaded = false;
  xml::Document LocalizationsDoc;
  bool LocalizationsLoaded = false;

  // --- Lines ---
  int LineCount = 0;           // lines in grid rows 1..LineCount
  int CompleteLineCount = 0;   // lines that passed the line check at the last count
  std::string LineErrorField;  // the field that failed the last checked line (for the log)
  // The lines whose quantity carries the order's total quantity, and whose value its total
  // value, past the reach of a number (0 for none), found before each walk of the line check,
  // which refuses them.
  int QuantityTotalPastRow = 0;
  int ValueTotalPastRow = 0;
  int BaseRowHeight = 0;  // height of lines-grid row 1 at initialisation
  // Cell index (row x column count + column) of the totals and the lines grid; throws
  // std::overflow_error beyond the 16-bit range.
  std::int16_t IndexGrdSuma(int r, int c) const;
  std::int16_t IndexGrdPozycje(int r, int c) const;

  // --- Texts (translated interface) ---
  const translation::Translations& Translations() const { return translations_; }
  translation::Translations& Translations() { return translations_; }
  void LoadTranslations();
  void ApplyLanguageCharset();
  void LayoutButtons();
  void UstawNaglowki();

  // --- Start-up ---
  // The own firm from the portal's partners page: false when the answer is not the own firm's
  // (no "INFO" info-name). Throws when its info element lacks a value.
  bool ReadOwnFirm();
  // The partner from the partners page: false when the answer carries no partner info.
  bool ReadPartner();

  // --- Header ---
  // Fills the header of a new order: ILNs and names, today's dates, no number, the delivery
  // points of the location dictionary, no remarks.
  void SetHeader();

  // --- Lines grid and totals ---
  void btnDodaj_Click();
  void btnEdytuj_Click();
  void btnUsun_Click();
  void btnNoweZam_Click();
  void grdPozycje_DblClick();
  // Writes the line dialog's fields into the grid row.
  void ZatwierdzPozycje(int row);
  // The line check of a row; writes the line value of a complete line.
  bool PozycjaKompletna(int row);
  void CountCompleteLines();
  void FindTotalsPastReach();
  void PoprawGrdSuma();
  void ClearGrids();
  void ClearGrdPozycje();
  void ClearGrdSuma();
  // The quantity editor's check: a number, or the MsgBox26 box and false.
  bool CheckNumeric(const std::string& text);

  // --- Send, save, load ---
  void btnPrzeslij_Click();
  void btnZapisz_Click();
  void btnWczytaj_Click();
  // Reads an order file into a new order; a file that cannot be read or is no order is refused
  // before anything of the form changes.
  void LoadOrderFile(const std::string& path);

  // --- Writer ---
  // The checks before an order is built; the first failure shows its box, moves the focus to
  // its field and gives false.
  bool CheckOrderHeader();
  // The order built from the header and the lines; nothing after a failure (shown in a box).
  std::optional<xml::Document> MakeOrder();

  // --- Widgets and dialogs ---
  OrderSurface& Widgets() { return surface_; }
  DlgDodaj& LineDialog() { return line_dialog_.Get(); }
  DlgLokalizacja& LocationDialog() { return location_dialog_.Get(); }
  bool IsLineDialogLoaded() const { return line_dialog_.IsLoaded(); }
  // The file dialog, translated; its texts are those of the answer when it is first touched.
  dialog::DlgWczytajZapisz& FileDialog() { return file_dialog_.Get(); }
  grid::GridCellEditor& QuantityEditor() { return quantity_editor_; }

 protected:
  forms::Label* OnLineStatusLabel() override { return &surface_.lblOnLineStatus; }
  forms::Widget* SendButton() override { return &surface_.btnPrzeslij.Face(); }
  std::vector<forms::Grid*> PaintedGrids() override {
    return {&surface_.grdPozycje, &surface_.grdSuma};
  }
  void AfterPropertyRead(std::string_view name, container::PropertyBag& bag) override;
  std::string Translate(std::string_view key) override { return translations_.Text(key); }
  // The order's documents are in the language its translation answer names: in that language's
  // code page when they carry no declaration, the Cyrillic one when the answer names none.
  std::string DocumentsCodePage() const override;

 private:
  // One partner dictionary: its type and version, which request form goes first (the one
  // with the outward direction, or the bare one), the box shown when neither answer carries a
  // status (and when a copy the control cannot start from is refused), where it is kept, and
  // whether the control can start from a copy.
  struct Dictionary {
    std::string_view type;
    std::string_view version;
    bool direction_first;
    std::string_view no_status_key;
    xml::Document& doc;
    bool& loaded;
    std::function<bool(const xml::Document&)> usable;
  };
  Dictionary ProductDictionary();
  Dictionary LocationDictionary();
  // Whether a product dictionary answer holds the catalogue of a supplier: a catalogue, and not
  // the user's own (whose seller is the own firm).
  bool IsSuppliersCatalogue(const xml::Document& answer) const;
  // The cache file of a dictionary in the off-line folder; "" when its name would leave it.
  std::string CacheFile(const Dictionary& dictionary) const;
  // Loads the dictionary's cache file; a missing one, or one the control cannot start from
  // (said with the dictionary's box), leaves its flag false.
  void LoadDictionaryCache(const Dictionary& dictionary);
  // Asks the portal for a newer dictionary; a changed one the control can start from replaces
  // the cache file and the document in memory, and gives true.
  bool RefreshDictionary(const Dictionary& dictionary);
  // What mapping an order file leaves the load to tell.
  struct MappedOrder {
    bool complete = true;                 // no required value is missing
    bool delivery_date_supplied = false;  // today stands for a delivery date the file lacks
    // The file's delivery point as written ("" when it gives none) when no location lists it;
    // then none is chosen.
    std::optional<std::string> unknown_delivery_point;
    // Another seller's file: its seller, and its ship-from that the partner's own replaced.
    std::optional<std::pair<std::string, std::string>> foreign_ship_from;
    // The file's dates and times that name no day or time of day, with what their pickers
    // show instead, to be named before the order can be saved or sent.
    std::vector<dialog::UnreadDate> unread_dates;
  };
  // Maps an order file onto a new order.
  MappedOrder MapOrder(const xml::Document& doc);
  // The line check of every line after a load: incomplete lines are shaded.
  void CheckLoadedLines();

  void UserControl_Initialize();
  grid::CellEditorOptions QuantityEditorOptions();
  void ConnectHandlers();
  // Routine error boxes (and the handlers wrapped at connection) are titled with the translated
  // error prefix of the answer in force when the error happens.
  std::string ErrorTitlePrefix() const override;
  forms::MsgAnswer MessageKey(std::string_view key, forms::MsgIcon icon,
                              forms::MsgButtons buttons = forms::MsgButtons::kOk);
  // Commits an open in-place edit of either grid.
  void CommitCellEdits();
  void FillDeliveryPoints();
  void SyncDeliveryPoints(const forms::ComboBox& chosen);
  void MoveFocusTo(forms::Widget& widget);
  // The in-place editors take their message texts from the translation answer.
  void TranslateEditors();

  translation::Translations translations_;
  OrderSurface surface_;
  forms::LazyForm<DlgDodaj> line_dialog_;
  forms::LazyForm<DlgLokalizacja> location_dialog_;
  forms::LazyForm<dialog::DlgWczytajZapisz> file_dialog_;
  // The quantity column is the only cell edited in place; nothing opens the totals' editor,
  // which is there so that its commit runs like the lines'.
  grid::GridCellEditor quantity_editor_;
  grid::GridCellEditor totals_editor_;
  std::string decimal_separator_;
};

}  // namespace kvad::order
