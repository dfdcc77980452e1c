/*
 * Runs the order control: a header, a grid of lines, a totals grid and the DlgDodaj,
 * DlgLokalizacja and DlgWczytajZapisz dialogs. The constructor builds the surface, gives each
 * dialog a lambda that makes it, sets up the two grid cell editors, then connects the handlers and
 * lays out the grids. Texts reach the controls through LoadTranslations, ApplyLanguageCharset and
 * SetControlsText, and LayoutButtons sizes the buttons to the captions. SetHeader fills the header
 * from OwnILN, PartnerILN, today's date and the delivery points in LocalizationsDoc, whose three
 * combos are kept on one entry.
 */
#include "order/control/kvad_zamowienie_v.h"

#include <chrono>
#include <exception>
#include <stdexcept>

#include "framework/grid/column_titles.h"
#include "framework/grid/column_walk.h"
#include "framework/numbers/dates.h"
#include "framework/numbers/decimal.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "framework/portal/xml_helpers.h"
#include "order/translation/captions.h"
#include "order/translation/translated_file_dialog.h"
#include "platform/locale/locale.h"
#include "platform/text/text.h"

namespace kvad::order {
namespace {

const translation::FileDialogKeys kFileDialogKeys{
    "txtZamowieniePlik", "DlgWczytajZapisz.btmZamknij", "DlgwWczytajZapisz.MsgBox1", ""};

// Button widths come from the caption length; the layout keeps them in the 16-bit range the
// container's extender properties hold.
int ButtonWidth(const std::string& caption, int extra) {
  // A caption of 8 characters with extra 500 is 8 * 100 + 500 = 1300 wide; a width above 32767
  // throws instead of being cut.
  const long width = static_cast<long>(text::Length(caption)) * 100 + extra;
  if (width > 32767) throw std::overflow_error("Overflow");
  return static_cast<int>(width);
}

}  // namespace

// The dialog lambdas capture this and read translations_ only when called, not while members are
// still being built.
KVADZamowienieV::KVADZamowienieV(container::Container& container)
    : DocumentControlBase(container, kOrderProfile),
      surface_(&container),
      line_dialog_([this] { return std::make_unique<DlgDodaj>(Page(), translations_, &Log()); }),
      location_dialog_([this] { return std::make_unique<DlgLokalizacja>(Page(), translations_); }),
      file_dialog_([this] {
        return std::make_unique<dialog::DlgWczytajZapisz>(
            &Page(), translation::TranslatedFileDialogOptions(translations_, kFileDialogKeys));
      }),
      quantity_editor_(container, surface_.grdPozycje, surface_.txtEdycja, QuantityEditorOptions()),
      totals_editor_(container, surface_.grdSuma, surface_.txtEdycjaSuma) {
  request_variant = portal::PolishTitleVariant();
  quantity_editor_.SetCommitFirst({&totals_editor_});
  TranslateEditors();
  ConnectHandlers();
  UserControl_Initialize();
}

KVADZamowienieV::~KVADZamowienieV() = default;

// Quantity cells keep 3 decimals. The accept check refuses only a text that parses as a negative
// decimal; text that does not parse passes it and is left to the editor's numeric check, whose
// message TranslateEditors sets to the same MsgBox26 text.
grid::CellEditorOptions KVADZamowienieV::QuantityEditorOptions() {
  grid::CellEditorOptions options;
  options.decimals = 3;
  // Nobody orders less than nothing: a negative quantity is refused with the box of a value
  // that is no number, and the cell keeps what it held.
  options.accept = {.accepts =
                        [this](const std::string& text) {
                          const std::optional<numbers::Decimal> quantity =
                              numbers::ToLocaleDecimal(text);
                          if (!quantity || !quantity->IsNegative()) return true;
                          MessageKey("MsgBox26", forms::MsgIcon::kExclamation);
                          return false;
                        },
                    .refusal_text = ""};
  // Every committed quantity recounts the complete lines.
  options.after_commit = [this] { CountCompleteLines(); };
  options.dbl_click = Handler("grdPozycje_DblClick", &KVADZamowienieV::grdPozycje_DblClick);
  return options;
}

void KVADZamowienieV::UserControl_Initialize() {
  // SetUpOrDisable is given the error title and the MsgBox13 text along with the set-up body.
  SetUpOrDisable(
      [&] {
        forms::Grid& lines = surface_.grdPozycje;
        grid::LayOutColumns(lines, kLineItemColumns, 1);
        grid::LayOutColumns(surface_.grdSuma, kSumColumns, 0);

        // Read from row 1 of the line grid after its columns are laid out.
        BaseRowHeight = lines.RowHeight(1);
        surface_.txtEdycja.SetText("");
        // Read once here; RegionalNumber uses it for every conversion.
        decimal_separator_ = numbers::GetDecimalSeparator();
        surface_.lblVersion.SetCaption(shell::VersionLabel("KVADZamowienie", shell::Version()));
      },
      translations_.ErrorTitle("UserControl_Initialize"), translations_.Text("MsgBox13"));
}

void KVADZamowienieV::ConnectHandlers() {
  OrderSurface& s = surface_;
  s.btnDodaj.Click().Connect(Handler("btnDodaj_Click", &KVADZamowienieV::btnDodaj_Click));
  s.btnEdytuj.Click().Connect(Handler("btnEdytuj_Click", &KVADZamowienieV::btnEdytuj_Click));
  s.btnUsun.Click().Connect(Handler("btnUsun_Click", &KVADZamowienieV::btnUsun_Click));
  s.btnNoweZam.Click().Connect(Handler("btnNoweZam_Click", &KVADZamowienieV::btnNoweZam_Click));
  s.btnPrzeslij.Click().Connect(Handler("btnPrzeslij_Click", &KVADZamowienieV::btnPrzeslij_Click));
  s.btnZapisz.Click().Connect(Handler("btnZapisz_Click", &KVADZamowienieV::btnZapisz_Click));
  s.btnWczytaj.Click().Connect(Handler("btnWczytaj_Click", &KVADZamowienieV::btnWczytaj_Click));
  // Choosing a delivery point only moves list indices: nothing there can fail, so the combos
  // are connected bare.
  for (forms::ComboBox* combo : {&s.cboxDPAddress, &s.cboxDPILN, &s.cboxDPName}) {
    // Each lambda captures its own combo pointer, so SyncDeliveryPoints knows which list was
    // clicked.
    combo->on_click.Connect([this, combo] { SyncDeliveryPoints(*combo); });
  }
}

void KVADZamowienieV::AfterPropertyRead(std::string_view name, container::PropertyBag& bag) {
  if (name != "PartnerURL") return;
  // The two buyer keys follow the common ones; each is read on its own.
  try {
    // A failed read is swallowed and leaves BuyerName as it was, without stopping the BuyerILN
    // read.
    BuyerName = bag.Read("BuyerName");
  } catch (...) {
  }
  try {
    BuyerILN = bag.Read("BuyerILN");
  } catch (...) {
  }
}

std::string KVADZamowienieV::RegionalNumber(const std::string& tempText) const {
  // Both "." and "," become the locale's separator: with ",", "1.5" becomes "1,5" and "1,234.5"
  // becomes "1,234,5".
  std::string out = text::Replace(tempText, ".", decimal_separator_);
  return text::Replace(out, ",", decimal_separator_);
}

// ---------------------------------------------------------------------------------------------
// Texts

void KVADZamowienieV::LoadTranslations() {
  translations_.Load({Page(), &Log(), PageCookie}, Page().PageUrl(), kTranslationDocument,
                     translation::TranslationVariant());
}

std::string KVADZamowienieV::DocumentsCodePage() const {
  const std::string code_page = locale::CodePageOfLanguage(translations_.Lang());
  // A language with no known code page falls back to the base control's code page.
  return code_page.empty() ? DocumentControlBase::DocumentsCodePage() : code_page;
}

void KVADZamowienieV::ApplyLanguageCharset() {
  const int charset = translation::LanguageCharset(translations_.Lang());
  OrderSurface& f = surface_;
  // The seven surface buttons take the charset through their own setter; every other widget goes
  // through ApplyCharset.
  for (UserControl1* button : {&f.btnDodaj, &f.btnEdytuj, &f.btnNoweZam, &f.btnPrzeslij, &f.btnUsun,
                               &f.btnWczytaj, &f.btnZapisz}) {
    button->SetCharset(charset);
  }
  forms::Widget* const own[] = {
      &f.labSumma,         &f.labPozycje,  &f.labUwagi,      &f.labDaneNaglowka,
      &f.lblVersion,       &f.lblNrZam,    &f.lblDataZam,    &f.lblILNKup,
      &f.lblILNSprzed,     &f.lblDataDost, &f.lblCzasDost,   &f.lblILNMiejscaDost,
      &f.lblILNPunktuWys,  &f.Label4,      &f.Label5,        &f.Label1,
      &f.txtNrZam,         &f.txtDataZam,  &f.lblILNKupWart, &f.lblNazwaKupWart,
      &f.lblILNSprzedWart, &f.txtDataDost, &f.txtCzasDost,   &f.txtILNPunktuWys,
      &f.grdPozycje,       &f.grdSuma,     &f.txtEdycja,     &f.txtEdycjaSuma};
  translation::ApplyCharset(charset, own);

  // Touching a dialog loads it, so its own texts are put on it now that they are known.
  DlgLokalizacja& loc = LocationDialog();
  forms::Widget* const location[] = {&loc.lblILNMiejscaDost,
                                     &loc.lblNazwaMiejscaDost,
                                     &loc.txtILNLokalizacje,
                                     &loc.cboxILNLokalizacje,
                                     &loc.btnOK,
                                     &loc.btnCancel};
  translation::ApplyCharset(charset, location);

  dialog::DlgWczytajZapisz& file = FileDialog();
  std::vector<forms::Widget*> files = {&file.btnWczytaj, &file.DirList, &file.FileList,
                                       &file.lblOffLinePath, &file.NameBox};
  // btmZamknij may be absent; when present it goes first in the list.
  if (file.btmZamknij != nullptr) files.insert(files.begin(), file.btmZamknij);
  translation::ApplyCharset(charset, files);

  DlgDodaj& d = LineDialog();
  forms::Widget* const line[] = {
      &d.lblPozycjaTow, &d.lblNazwaProd,      &d.cboxNazwaProd,      &d.txtNazwaProd,
      &d.lblEANProd,    &d.cboxEANProd,       &d.txtEANProd,         &d.lblIlosc,
      &d.txtIloscWart,  &d.lblJendostkaMiary, &d.cboxJednostkaMiary, &d.lblIloscWOpak,
      &d.txtIloscWOpak, &d.lblKodAPP,         &d.txtKodSprzed,       &d.lblKodKup,
      &d.txtKodKup,     &d.lblCenaNetto,      &d.txtCenaNetto,       &d.lblOpakZwrotne,
      &d.btnDodaj,      &d.btnZamknij,        &d.lblDostIlosc,       &d.txtDostIlosc};
  translation::ApplyCharset(charset, line);
}

void KVADZamowienieV::SetControlsText() {
  OrderSurface& f = surface_;
  const translation::KeyedCaption captions[] = {
      {"labSumma", &f.labSumma},
      {"labUwagi", &f.labUwagi},
      {"labPozycje", &f.labPozycje},
      {"labDaneNaglowka", &f.labDaneNaglowka},
      {"btnDodaj", &f.btnDodaj.Face()},
      {"btnNowy", &f.btnNoweZam.Face()},
      {"btnWczytaj", &f.btnWczytaj.Face()},
      {"btnZapisz", &f.btnZapisz.Face()},
      {"btnPrzeslij", &f.btnPrzeslij.Face()},
      {"btnUsun", &f.btnUsun.Face()},
      {"btnEdytuj", &f.btnEdytuj.Face()},
  };
  translation::ApplyCaptions(translations_, captions);
  // The version caption is rebuilt with the translated lblVersion text in place of the fixed name
  // set at initialization.
  f.lblVersion.SetCaption(shell::VersionLabel(translations_.Text("lblVersion"), shell::Version()));
  // Label4, Label5 and Label1 take keys that differ from their names.
  const translation::KeyedCaption labels[] = {
      {"lblNrZam", &f.lblNrZam},
      {"lblDataZam", &f.lblDataZam},
      {"lblILNKup", &f.lblILNKup},
      {"lblILNSprzed", &f.lblILNSprzed},
      {"lblDataDost", &f.lblDataDost},
      {"lblCzasDost", &f.lblCzasDost},
      {"lblILNMiejscaDost", &f.lblILNMiejscaDost},
      {"lblILNPunktuWys", &f.lblILNPunktuWys},
      {"lblNazKup", &f.Label4},
      {"deliverydestname", &f.Label5},
      {"deliverydestaddress", &f.Label1},
  };
  translation::ApplyCaptions(translations_, labels);
}

void KVADZamowienieV::LayoutButtons() {
  OrderSurface& f = surface_;
  // The document buttons from the new-order button's place to the right, touching.
  int x = f.btnNoweZam.Face().Left();
  bool first = true;
  for (UserControl1* button : {&f.btnNoweZam, &f.btnWczytaj, &f.btnZapisz, &f.btnPrzeslij}) {
    const int w = ButtonWidth(button->Caption(), 500);
    if (!first) button->Face().SetLeft(x);
    button->Face().SetWidth(w);
    first = false;
    x += w;
    if (x > 32767) throw std::overflow_error("Overflow");
  }
  // The line buttons from the edit button's right edge to the left.
  x = f.btnEdytuj.Face().Left() + f.btnEdytuj.Face().Width();
  for (UserControl1* button : {&f.btnEdytuj, &f.btnUsun, &f.btnDodaj}) {
    const int w = ButtonWidth(button->Caption(), button == &f.btnEdytuj ? 350 : 500);
    x -= w;
    if (x < -32768) throw std::overflow_error("Overflow");
    button->Face().SetWidth(w);
    button->Face().SetLeft(x);
  }
}

void KVADZamowienieV::UstawNaglowki() {
  RunGuarded("UstawNaglowki", [&] {
    forms::Grid& lines = surface_.grdPozycje;
    // Column c's title is the text under the key "grdPozycje" followed by c, e.g. "grdPozycje3"
    // for c = 3; the totals grid uses "grdSuma" the same way.
    grid::SetTitles(lines, kColValue + 1,
                    [this](int c) { return translations_.Text("grdPozycje" + std::to_string(c)); });
    lines.SetWordWrap(true);
    forms::Grid& totals = surface_.grdSuma;
    grid::SetTitles(totals, kSumCols,
                    [this](int c) { return translations_.Text("grdSuma" + std::to_string(c)); });
    grid::AlignTotalsRight(totals, kSumCols, kSumLines);
  });
}

// ---------------------------------------------------------------------------------------------
// Header

void KVADZamowienieV::SetHeader() {
  RunGuarded("SetHeader", [&] {
    OrderSurface& f = surface_;
    // OwnILN fills two labels and PartnerILN two labels and the ship-point box; both dates start
    // at today.
    f.lblILNKupWart.SetCaption(OwnILN);
    f.lblILNMiejscaDostWart.SetCaption(OwnILN);
    f.lblNazwaKupWart.SetCaption(OwnName);
    f.lblILNSprzedWart.SetCaption(PartnerILN);
    f.lblILNPunktuWysWart.SetCaption(PartnerILN);
    f.txtILNPunktuWys.SetText(PartnerILN);

    const forms::DateTime date = numbers::PickerToday();
    f.txtDataZam.SetValue(date);
    f.txtDataDost.SetValue(date);
    f.txtNrZam.SetText("");
    f.txtCzasDost.SetValue(forms::DateTime{});  // 00:00:00 of the zero date

    // The delivery points are refilled only when LocalizationsLoaded is set; otherwise the combos
    // keep their contents.
    if (LocalizationsLoaded) FillDeliveryPoints();

    f.txtUwagi.SetText("");
    f.btnDodaj.SetEnabled(true);
    f.btnUsun.SetEnabled(true);
    f.btnEdytuj.SetEnabled(true);

    // LineDialog() loads the line dialog if needed; its unit list goes back to the first unit when
    // it has any.
    forms::ComboBox& units = LineDialog().cboxJednostkaMiary;
    if (units.ListCount() > 0) units.SetListIndex(0);
  });
}

void KVADZamowienieV::FillDeliveryPoints() {
  OrderSurface& f = surface_;
  // The three combos are cleared and filled together, one entry per localization child, so index i
  // names the same location in each; SyncDeliveryPoints relies on that.
  f.cboxDPILN.Clear();
  f.cboxDPName.Clear();
  f.cboxDPAddress.Clear();
  xml::Node list = LocalizationsDoc.Root().SelectSingleNode(
      "document-content/Document-LocalizationsCatalog/localizations");
  // A document without the localizations node throws instead of leaving the combos empty.
  if (!list) throw std::runtime_error("Object required: localizations");
  for (const xml::Node& child : portal::ElementChildren(list)) {
    xml::Document location;
    // Each child is loaded as a document of its own so the "localization/..." paths are taken from
    // its root.
    location.LoadXml(child.Xml());
    f.cboxDPILN.AddItem(portal::GetNodeCode(location, "localization/iln", false));
    f.cboxDPName.AddItem(portal::GetNodeValue(location, "localization/number", false));
    f.cboxDPAddress.AddItem(portal::GetNodeValue(location, "localization/address", true));
  }
  if (f.cboxDPILN.ListCount() > 0) {
    // All three start on the first location.
    f.cboxDPILN.SetListIndex(0);
    f.cboxDPName.SetListIndex(0);
    f.cboxDPAddress.SetListIndex(0);
  }
}

void KVADZamowienieV::SyncDeliveryPoints(const forms::ComboBox& chosen) {
  const int index = chosen.ListIndex();
  // A click that leaves no entry chosen (-1) moves nothing, and a combo with fewer entries than
  // the index is left as it is.
  if (index < 0) return;
  for (forms::ComboBox* combo :
       {&surface_.cboxDPAddress, &surface_.cboxDPILN, &surface_.cboxDPName}) {
    if (combo != &chosen && index < combo->ListCount()) combo->SetListIndex(index);
  }
}

// ---------------------------------------------------------------------------------------------
// Helpers

std::int16_t KVADZamowienieV::IndexGrdSuma(int r, int c) const {
  return grid::IndexGrd(surface_.grdSuma, r, c);
}

std::int16_t KVADZamowienieV::IndexGrdPozycje(int r, int c) const {
  return grid::IndexGrd(surface_.grdPozycje, r, c);
}

std::string KVADZamowienieV::ErrorTitlePrefix() const {
  return translations_.Text(translation::kErrorTitleKey);
}

forms::MsgAnswer KVADZamowienieV::MessageKey(std::string_view key, forms::MsgIcon icon,
                                             forms::MsgButtons buttons) {
  return Message(translations_.Text(key), icon, buttons);
}

void KVADZamowienieV::TranslateEditors() {
  const std::string prefix = translations_.Text(translation::kErrorTitleKey);
  // The numeric refusal shows the same MsgBox26 text as a negative quantity, and both editors
  // prefix their error titles with the translated error title.
  quantity_editor_.options().numeric.text = translations_.Text("MsgBox26");
  quantity_editor_.options().error_title_prefix = prefix;
  totals_editor_.options().error_title_prefix = prefix;
}

void KVADZamowienieV::CommitCellEdits() {
  grid::CommitOpenEdits({&quantity_editor_, &totals_editor_}, grid::CommitErrors::kToCaller);
}

void KVADZamowienieV::MoveFocusTo(forms::Widget& widget) {
  if (widget.CanTakeFocus()) widget.SetFocus();
}

}  // namespace kvad::order
