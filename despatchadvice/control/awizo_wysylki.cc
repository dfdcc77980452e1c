/*
 * Builds the despatch-advice control: the constructor wires up its widgets and makes three dialogs
 * lazily, on first use. It then connects the button handlers, sets up in-place editing of the
 * lines grid, and lays out the three grids. The public helpers turn errors from the shared
 * despatch routines into a message box and an empty result. SetHeader fills the header from the
 * party state the control already holds. Later steps rely on the package combo that initialization
 * fills, and on the row height it measures.
 */
#include "despatchadvice/control/awizo_wysylki.h"

#include <exception>
#include <stdexcept>

#include "despatchadvice/common/line_values.h"
#include "despatchadvice/common/package_refs.h"
#include "despatchadvice/control/despatch_layout.h"
#include "despatchadvice/control/internal.h"
#include "framework/grid/column_titles.h"
#include "framework/grid/column_walk.h"
#include "framework/grid/grid_cells.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "framework/shell/russian_texts.h"
#include "invoice/common/code_tables.h"
#include "invoice/common/country_picking.h"

namespace kvad::despatch {
namespace {

// Each error box's title is this prefix followed by the routine's name, as RemoveOldPackRef and
// GetPackedQuantity build it.
constexpr char kErrorTitlePrefix[] = "Произошла ошибка в ";
// A few titles of this control carry two blanks before the routine's name.
constexpr char kWideErrorTitlePrefix[] = "Произошла ошибка в  ";

// Order matters: SetHeader selects position 2, the third entry, as the default package
// description.
constexpr const char* kPackageDescriptions[] = {"Возвратная тара(EAN код)",
                                                "Тара ISO 1 - 1/1 Евро Тара (EAN код)", "Упаковка"};

}  // namespace

AwizoWysylki::AwizoWysylki(container::Container& container)
    : DocumentControlBase(container, kProfile),
      surface_(&container),
      package_dialog_([this, &container] {
        // The locations are passed only while xml_loc_loaded is set, so the dialog sees null until
        // they are loaded.
        return std::make_unique<DlgSzczegoly>(
            container, &Log(), Language(), Packages,
            [this]() -> const xml::Document* { return xml_loc_loaded ? &LocationsDoc : nullptr; });
      }),
      lines_editor_(container, surface_.grdPozycje, surface_.txtEdycja),
      totals_editor_(container, surface_.grdSuma, surface_.txtEdycjaSuma),
      file_dialog_([this] {
        dialog::DialogOptions options;
        // The dialog names its file in this box but hides it when loading.
        options.name_box = "txtAwizoPlik";
        options.style = dialog::Style::kImages;
        options.hide_name_box_for_load = true;
        options.error_title_prefix = kErrorTitlePrefix;
        return std::make_unique<dialog::DlgWczytajZapisz>(&Page(), options);
      }),
      iso_codes_(&container),
      line_dialog_([this, &container] {
        auto dialog = std::make_unique<DlgDodaj>(
            container, LineDialogContext{
                           .members = &LineMembers,
                           .catalogue = [this]() -> const xml::Document* {
                             // The line dialog asks for the catalogue each time, so a catalogue
                             // loaded after the dialog was made is still seen.
                             return CatalogueLoaded ? &CatalogueDoc : nullptr;
                           },
                           .packages = &Packages,
                           .package_count = [this] { return IloscPozycjiOpak; },
                           .partner_iln = [this] { return PartnerILN; },
                           .countries = countries_,
                           .log = &Log(),
                           .language = Language(),
                           .kept_lists = &catalogue_lists_,
                       });
        // This edition neither shows nor asks for prices: the fields keep working hidden.
        for (forms::Widget* hidden : std::initializer_list<forms::Widget*>{
                 &dialog->lblCenaNetto, &dialog->txtCenaNetto, &dialog->lblAmount,
                 &dialog->txtAmount, &dialog->lblStawkaVAT, &dialog->cboxStawkaVAT})
          hidden->SetVisible(false);
        return dialog;
      }) {
  // The prefix is set before any handler is connected, then UserControl_Initialize runs last, once
  // every widget and editor exists.
  SetErrorTitlePrefix(kErrorTitlePrefix);
  request_variant = portal::PolishTitleVariant();
  ConnectHandlers();
  UserControl_Initialize();
}

AwizoWysylki::~AwizoWysylki() = default;

void AwizoWysylki::ConnectHandlers() {
  DespatchSurface& s = surface_;
  s.btnUsun.on_click.Connect(Handler("btnUsun_Click", &AwizoWysylki::btnUsun_Click));
  s.btnWczytaj.on_click.Connect(Handler("btnWczytaj_Click", &AwizoWysylki::btnWczytaj_Click));
  s.btnDodaj.on_click.Connect(Handler("btnDodaj_Click", &AwizoWysylki::btnDodaj_Click));
  s.btnEdytuj.on_click.Connect(Handler("btnEdytuj_Click", &AwizoWysylki::btnEdytuj_Click));
  s.btnNadpisz2.on_click.Connect(Handler("btnNadpisz2_Click", &AwizoWysylki::btnNadpisz2_Click));
  s.btnUzupelnij2.on_click.Connect(
      Handler("btnUzupelnij2_Click", &AwizoWysylki::btnUzupelnij2_Click));
  // The fills' boxes are titled with their shorter prefix.
  s.btnNadpisz.on_click.Connect(
      Handler("FillLines", &AwizoWysylki::btnNadpisz_Click, internal::kFillErrorTitlePrefix));
  s.btnUzupelnij.on_click.Connect(
      Handler("FillLines", &AwizoWysylki::btnUzupelnij_Click, internal::kFillErrorTitlePrefix));
  s.Image2.on_click.Connect(Handler("Image2_Click", &AwizoWysylki::Image2_Click));
  s.btnDodajOpak.on_click.Connect(Handler("btnDodajOpak_Click", &AwizoWysylki::btnDodajOpak_Click));
  s.btnEdytujOpak.on_click.Connect(
      Handler("btnEdytujOpak_Click", &AwizoWysylki::btnEdytujOpak_Click));
  s.btnUsunOpak.on_click.Connect(Handler("btnUsunOpak_Click", &AwizoWysylki::btnUsunOpak_Click));
  s.btnZapisz.on_click.Connect(Handler("btnZapisz_Click", &AwizoWysylki::btnZapisz_Click));
  s.btnPrzeslij.on_click.Connect(Handler("btnPrzeslij_Click", &AwizoWysylki::btnPrzeslij_Click));

  // Only the despatched quantity is edited in place: kept between 0 and the ordered quantity,
  // refused when it is no number or below the quantity packed; a commit recomputes the amount,
  // recounts and repaints the lines.
  grid::CellEditorOptions& lines = lines_editor_.options();
  // Quantities are edited with 3 decimals, matching the despatched column's layout.
  lines.decimals = 3;
  lines.numeric.text = kNumericCheckText;
  lines.error_title_prefix = kErrorTitlePrefix;
  lines.normalize = [this](const std::string& text) { return NormalizeDespatchedQuantity(text); };
  lines.enter_moves_down = true;
  lines.after_escape = [this] { PoprawGrdSuma(); };
  // Leaving the box rewrites what was typed in 3-decimal form, for example "2" shown as 2 with
  // three decimals.
  lines.box_lost_focus = [this] {
    std::string text = NormalizeDespatchedQuantity(surface_.txtEdycja.Text());
    surface_.txtEdycja.SetText(numbers::NormalizeNumber(text, 3));
  };
  // A quantity below what the line already has packed is refused with kBelowPackedText, and the
  // edit stays open.
  lines.accept = {.accepts = [this](const std::string& text) { return NotBelowPacked(text); },
                  .refusal_text = kBelowPackedText};
  lines.after_commit = [this] { DespatchedQuantityCommitted(); };
  lines.dbl_click = [this] { grdPozycje_DblClick(); };
  grid::CellEditorOptions& totals = totals_editor_.options();
  totals.error_title_prefix = kErrorTitlePrefix;
  // The pair given here is the same pair CommitCellEdits commits.
  grid::CommitOthersFirst({&lines_editor_, &totals_editor_});
}

void AwizoWysylki::UserControl_Initialize() {
  SetUpOrDisable(
      [&] {
        forms::ComboBox& packing = surface_.cboxPackageDescription;
        packing.Clear();
        for (const char* description : kPackageDescriptions) packing.AddItem(description);
        // Index -1 leaves no description selected until SetHeader picks one.
        packing.SetListIndex(-1);

        LayOutGrids();
        UstawNaglowki();
        // Read after the layout and titles, so row 1 exists. Its height becomes the reference for
        // later row heights.
        NormalRowHeight = surface_.grdPozycje.RowHeight(1);

        surface_.txtEdycja.SetText("");
        // Taken from the system settings once, at initialization.
        DecimalSeparator = numbers::GetDecimalSeparator();
        surface_.lblVersion.SetCaption(shell::VersionLabel("KVADDesAdv", shell::Version()));
      },
      shell::kSetUpErrorTitle, shell::kSetUpErrorHint);
}

void AwizoWysylki::Show() {
  // UserControl_Show runs only when FirstShow reports true, so repeated showing does not rerun it.
  if (!FirstShow()) return;
  UserControl_Show();
}

void AwizoWysylki::LayOutGrids() {
  grid::LayOutColumns(surface_.grdOpakowania, kPackageColumns, 1);
  grid::LayOutColumns(surface_.grdPozycje, kLineColumns, 1);
  grid::LayOutColumns(surface_.grdSuma, kSumColumns, 0);
}

void AwizoWysylki::UstawNaglowki() {
  RunGuarded(
      "UstawNaglowki",
      [&] {
        // Each grid's current cell stays where the header walk left it: its last titled column.
        forms::Grid& packages = surface_.grdOpakowania;
        grid::SetColumnTitles(packages, kPackageColumns, true);
        packages.SetCol(kPackId);
        packages.SetRow(1);
        forms::Grid& lines = surface_.grdPozycje;
        grid::SetColumnTitles(lines, kLineColumns, true);
        lines.SetCol(kColPacked);
        lines.SetRow(1);
        forms::Grid& totals = surface_.grdSuma;
        grid::SetColumnTitles(totals, kSumColumns);
        grid::AlignTotalsRight(totals, kSumCols, kSumLines);
      },
      kWideErrorTitlePrefix);
}

// --- Public members -------------------------------------------------------------------------

std::int16_t AwizoWysylki::IndexGrdSuma(int r, int c) const {
  // The three index helpers share grid::IndexGrd and differ only in the grid they pass.
  return grid::IndexGrd(surface_.grdSuma, r, c);
}

std::int16_t AwizoWysylki::IndexGrdPozycje(int r, int c) const {
  return grid::IndexGrd(surface_.grdPozycje, r, c);
}

std::int16_t AwizoWysylki::IndexGrdOpak(int r, int c) const {
  return grid::IndexGrd(surface_.grdOpakowania, r, c);
}

std::string AwizoWysylki::JednostkiMiaryNazwaToSymbol(const std::string& nazwa) const {
  return despatch::JednostkiMiaryNazwaToSymbol(nazwa);
}

void AwizoWysylki::PrepareParents(const std::vector<std::string>& /*serials*/) {}

std::string AwizoWysylki::RemoveOldPackRef(const std::string& refs,
                                           const std::vector<std::string>& removed) {
  // Only std::exception-derived errors are caught here; any other exception still reaches the
  // caller.
  try {
    return despatch::RemoveOldPackRef(refs, removed, &Log());
  } catch (const std::exception& e) {
    Page().Message(e.what(), std::string(kErrorTitlePrefix) + "RemoveOldPackRef",
                   forms::MsgIcon::kCritical);
    // The empty string is the caller's only sign that the box was shown.
    return "";
  }
}

std::string AwizoWysylki::GetPackedQuantity(const std::string& refs) {
  try {
    return despatch::GetPackedQuantity(refs, &Log());
  } catch (const std::exception& e) {
    Page().Message(e.what(), std::string(kErrorTitlePrefix) + "GetPackedQuantity",
                   forms::MsgIcon::kCritical);
    return "";
  }
}

std::string AwizoWysylki::symbolKraj(int index, const std::string& text) const {
  // Both country helpers look in the same short list, so an index from indexKraj fits symbolKraj.
  return lists::SymbolAt(invoice::CountryShortList(), index, text);
}

int AwizoWysylki::indexKraj(const std::string& symbol) const {
  return lists::IndexOfSymbol(invoice::CountryShortList(), symbol, lists::CodeCase::kExact);
}

void AwizoWysylki::ArrayRemoveItem(std::vector<std::string>& items, long element) {
  // The range check comes first, so a bad index on a one-element list throws out_of_range, not
  // length_error.
  if (element < 0 || element >= static_cast<long>(items.size())) {
    throw std::out_of_range("Subscript out of Range");
  }
  // A list is never emptied; for example {"a","b","c"} with element 1 becomes {"a","c"}, but {"a"}
  // with element 0 throws.
  if (items.size() == 1) {
    throw std::length_error("You must pass a resizable array to this function");
  }
  items.erase(items.begin() + element);
}

// --- Header ---------------------------------------------------------------------------------

void AwizoWysylki::SetHeader() {
  RunGuarded(
      "SetHeader",
      [&] {
        // The party labels come from the state that the start-up steps filled; nothing is read
        // from a document here.
        DespatchSurface& s = surface_;
        s.lblILNKupWart.SetCaption(PartnerILN);
        s.lblNameKupWart.SetCaption(PartnerFirmName);
        s.lblILNSprzedWart.SetCaption(OwnILN);
        s.lblNameSprzedWart.SetCaption(OwnName);
        s.txtDataAwiza.SetValue(numbers::PickerToday());
        // The despatch time starts empty while the advice date starts as today.
        s.txtDespatchAdviceTime.SetValue(std::nullopt);
        // Position 2 is the third package description listed in kPackageDescriptions.
        s.cboxPackageDescription.SetListIndex(2);
        s.txtGoodsIdentity.SetText("0");
        s.btnUsun.SetEnabled(true);
      },
      "Произошла ошибка в : ");
}

void AwizoWysylki::CommitCellEdits() {
  // A failed commit is reported in the editor's own box.
  grid::CommitOpenEdits({&lines_editor_, &totals_editor_}, grid::CommitErrors::kEditorBox);
}

}  // namespace kvad::despatch
