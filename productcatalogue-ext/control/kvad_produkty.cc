/*
 * Builds and wires the catalogue control. The constructor creates the surface, the lines grid's
 * cell editor, the factories of the file, line and party dialogs and the line roads, then connects
 * the buttons and lays out the grids. Show runs the start-up road only on the first showing.
 * SetHeader resets the header for a new catalogue and names the parties from the held GLNs and
 * names. The currency box's pick is copied into CatalogueCurrency, which the document builder
 * reads.
 */
#include "productcatalogue-ext/control/kvad_produkty.h"

#include <exception>
#include <memory>

#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "platform/text/text.h"
#include "productcatalogue-ext/common/catalogue_helpers.h"
#include "productcatalogue-ext/control/internal.h"

namespace kvad::catalogue {
namespace {

// The load and save dialog uses buttons, hides its name box when loading, asks before overwriting
// a file and titles its error boxes with the same prefix as the control.
dialog::DialogOptions FileDialogOptions() {
  dialog::DialogOptions options;
  options.name_box = "txtProduktyPlik";
  options.style = dialog::Style::kButtons;
  options.hide_name_box_for_load = true;
  options.overwrite_question =
      "Желательный файл уже существует.\rНадо заменить его очередной версией ?";
  options.close_caption = "&Закрыть";
  options.error_title_prefix = internal::kErrorTitlePrefix;
  return options;
}

// An empty name falls back to the GLN. The result refers to one of the arguments rather than a
// copy, so it must not outlive them.
const std::string& NameOrIln(const std::string& name, const std::string& iln) {
  return name.empty() ? iln : name;
}

}  // namespace

// Members are built in their declared order. lines_editor_ takes surface_'s grid and box, and
// line_roads_ takes line_dialog_ and line_members_, so each of these must be declared after the
// members it takes.
KVADProdukty::KVADProdukty(container::Container& container)
    : DocumentControlBase(container, kProfile),
      surface_(&container),
      lines_editor_(container, surface_.grdPozycje, surface_.txtEdycja),
      file_dialog_([&container] {
        return std::make_unique<dialog::DlgWczytajZapisz>(&container, FileDialogOptions());
      }),
      line_dialog_([this, &container] {
        return std::make_unique<DlgDodaj>(&container, line_members_, products_);
      }),
      party_dialog_([&container] { return std::make_unique<DlgSzczegoly>(&container); }),
      line_roads_(container, line_dialog_, line_members_, LineHooks()) {
  SetErrorTitlePrefix(internal::kErrorTitlePrefix);
  ConnectHandlers();
  // Initialisation catches its own exceptions and shows them, so the constructor still completes
  // when laying out the grids fails.
  UserControl_Initialize();
}

KVADProdukty::~KVADProdukty() = default;

void KVADProdukty::ConnectHandlers() {
  CatalogueSurface& s = surface_;
  // A handler's run-time error ends in its own box; nothing reaches the page's event loop.
  s.btnNowy.on_click.Connect(Handler("btnNowy_Click", &KVADProdukty::btnNowy_Click));
  s.btnWczytaj.on_click.Connect(Handler("btnWczytaj_Click", &KVADProdukty::btnWczytaj_Click));
  s.btnZapisz.on_click.Connect(Handler("btnZapisz_Click", &KVADProdukty::btnZapisz_Click));
  s.btnPrzeslij.on_click.Connect(Handler("btnPrzeslij_Click", &KVADProdukty::btnPrzeslij_Click));
  s.btnDodaj.on_click.Connect(Handler("btnDodaj_Click", &KVADProdukty::btnDodaj_Click));
  s.btnEdytuj.on_click.Connect(Handler("btnEdytuj_Click", &KVADProdukty::btnEdytuj_Click));
  s.btnUsun.on_click.Connect(Handler("btnUsun_Click", &KVADProdukty::btnUsun_Click));
  s.btnSellerDetails.on_click.Connect(
      Handler("btnSellerDetails_Click", &KVADProdukty::btnSellerDetails_Click));
  s.btnBuyerDetails.on_click.Connect(
      Handler("btnBuyerDetails_Click", &KVADProdukty::btnBuyerDetails_Click));
  s.btnManufactureDetails.on_click.Connect(
      Handler("btnManufactureDetails_Click", &KVADProdukty::btnManufactureDetails_Click));
  s.btnPayeeDetails.on_click.Connect(
      Handler("btnPayeeDetails_Click", &KVADProdukty::btnPayeeDetails_Click));
  s.cboxCatalogueCurrency.on_click.Connect(
      Handler("cboxCatalogueCurrency_Click", &KVADProdukty::cboxCatalogueCurrency_Click));

  // No cell of the lines grid is edited in place (lines change through the line dialog), but
  // the grid carries the editor's wiring; its double click and Enter are the grid's own.
  grid::CellEditorOptions& lines = lines_editor_.options();
  lines.decimals = 3;
  lines.numeric.text = "Неправильная числовоя ценность.";
  lines.error_title_prefix = internal::kErrorTitlePrefix;
  // Each committed edit recounts the complete lines, which keeps the summary count current.
  lines.after_commit = [this] { CountCompleteLines(); };
  lines.dbl_click = Handler("grdPozycje_DblClick", &KVADProdukty::grdPozycje_DblClick);
}

// The grids are laid out and titled before row 1's height is read as NormalRowHeight. Any
// exception skips the remaining steps and shows its message with a hint about the installed
// components.
void KVADProdukty::UserControl_Initialize() {
  try {
    LayOutGrids();
    UstawNaglowki();
    NormalRowHeight = surface_.grdPozycje.RowHeight(1);
    surface_.txtEdycja.SetText("");
    // The system's decimal separator is read once, at initialisation.
    DecimalSeparator = numbers::GetDecimalSeparator();
    surface_.lblVersion.SetCaption(shell::VersionLabel("v", shell::Version()));
  } catch (const std::exception& e) {
    ShowRoutineError("UserControl_Initialize",
                     std::string(e.what()) +
                         "\rУбедите, или все требуемые компоненты остались установленные в "
                         "системе.");
  }
}

void KVADProdukty::Show() {
  // The start-up road runs only when FirstShow reports true.
  if (!FirstShow()) return;
  UserControl_Show();
}

void KVADProdukty::AfterPropertyRead(std::string_view name, container::PropertyBag& bag) {
  // DirectorySource is read from the bag only when the PartnerURL property is read. Every other
  // property name is ignored here.
  if (name == "PartnerURL") DirectorySource = bag.Read("DirectorySource");
}

CatalogueParties KVADProdukty::Parties() const {
  // The partner's GLN and name fill the first party and the own firm's the second. Manufacturer
  // and Payee follow as they are held.
  return {{PartnerILN, PartnerFirmName}, {OwnILN, OwnName}, Manufacturer, Payee};
}

void KVADProdukty::ShowParties() {
  CatalogueSurface& s = surface_;
  s.lblILNNadawcaWart.SetCaption(NameOrIln(OwnName, OwnILN));
  s.lblILNOdbiorcaWart.SetCaption(NameOrIln(PartnerFirmName, PartnerILN));
  s.lblILNManufacturerWart.SetCaption(NameOrIln(Manufacturer.Name, Manufacturer.ILN));
  s.lblILNPayeeWart.SetCaption(NameOrIln(Payee.Name, Payee.ILN));
}

void KVADProdukty::SetHeader() {
  // A failure in any step is caught by RunGuarded, and the steps after it are skipped.
  RunGuarded("SetHeader", [&] {
    CatalogueSurface& s = surface_;
    ShowParties();
    s.txtNrProd.SetText("");
    s.txtDataProd.SetValue(numbers::PickerToday());
    s.txtDataObowiazywaniaOd.SetValue(std::nullopt);
    s.txtDataObowiazywaniaDo.SetValue(std::nullopt);
    s.txtPeriodStartTime.SetValue(std::nullopt);
    for (forms::CommandButton* button : {&s.btnDodaj, &s.btnUsun, &s.btnEdytuj}) {
      button->SetEnabled(true);
    }
    // The control writes full catalogues only.
    s.cboxTypDok.Clear();
    s.cboxTypDok.AddItem("Полный каталог");
    s.cboxTypDok.SetListIndex(0);
    s.cboxTypDok.SetEnabled(false);
    s.txtComment.SetText("");
    if (s.cboxCatalogueCurrency.ListCount() > 0) {
      s.cboxCatalogueCurrency.SetListIndex(0);
      // The click handler is called directly, so CatalogueCurrency follows the new pick. An empty
      // list leaves CatalogueCurrency as it was.
      cboxCatalogueCurrency_Click();
    }
    s.cboxLanguageCode.SetText("");
  });
}

void KVADProdukty::cboxCatalogueCurrency_Click() {
  const forms::ComboBox& box = surface_.cboxCatalogueCurrency;
  // MakeProductCatalog writes this value into the header's CatalogueCurrency element whenever it
  // is not empty.
  CatalogueCurrency = ComboText(box, box.ListIndex());
}

void KVADProdukty::btnNowy_Click() {
  // An open cell edit is committed before the header and the lines are reset, so that no edit is
  // still pending when the grid is cleared.
  CommitCellEdit();
  SetHeader();
  ClearLines();
}

}  // namespace kvad::catalogue
