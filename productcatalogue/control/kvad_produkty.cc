/*
 * Builds the catalogue control and wires its widgets. The constructor creates the surface, the
 * grid editor and two lazy dialogs, then connects the handlers and initialises the grids. The
 * dialogs are built from translations_ when first used, so they take whatever texts are loaded by
 * then. Text loading fills translations_, and SetControlsText and TranslateEditor copy those texts
 * onto captions and editor messages.
 */
#include "productcatalogue/control/kvad_produkty.h"

#include <exception>
#include <memory>
#include <string>

#include "framework/numbers/numbers.h"
#include "framework/portal/document_file.h"
#include "framework/portal/protocol.h"
#include "order/translation/captions.h"
#include "order/translation/translated_file_dialog.h"

namespace kvad::products {
namespace {

// Keys into the translation answer for the file dialog's texts.
const translation::FileDialogKeys kFileDialogKeys{"txtProduktyPlik", "DlgWczytajZapisz_btmZamknij",
                                                  "MsgBoxLS1", " "};

// The file dialog with the control's texts. The answer's language is none of the control's
// business: the lists keep the dialog's own labels whatever `lang` the answer names.
dialog::DialogOptions FileDialogOptions(const translation::Translations& texts) {
  dialog::DialogOptions options = translation::TranslatedFileDialogOptions(texts, kFileDialogKeys);
  // A default-built DialogOptions supplies the untranslated labels that replace the translated
  // ones.
  const dialog::DialogOptions own;
  options.folders_label = own.folders_label;
  options.files_label = own.files_label;
  return options;
}

// The control's own portal requests, under their own failure title.
portal::RequestVariant RequestVariant() {
  portal::RequestVariant variant;
  variant.error_title = "Viga tekkis w SendXMLDOMRequest()!";
  return variant;
}

}  // namespace

KVADProdukty::KVADProdukty(container::Container& container)
    : DocumentControlBase(container, kProfile),
      surface_(&container),
      lines_editor_(container, surface_.grdPozycje, surface_.txtEdycja),
      file_dialog_([this] {
        // The factories capture this and read translations_ when the dialog is first touched, not
        // here.
        return std::make_unique<dialog::DlgWczytajZapisz>(&Page(),
                                                          FileDialogOptions(translations_));
      }),
      line_dialog_(
          [this] { return std::make_unique<DlgDodaj>(Page(), translations_, line_members_); }) {
  // The variant is set before any handler can send a request.
  request_variant = RequestVariant();
  // Handlers and the editor's wiring come before initialisation, so a failing set-up still leaves
  // the buttons connected.
  ConnectHandlers();
  UserControl_Initialize();
}

KVADProdukty::~KVADProdukty() = default;

void KVADProdukty::ConnectHandlers() {
  ProductsSurface& s = surface_;
  // A handler's run-time error ends in its own box; nothing reaches the page's event loop.
  s.btnNowy.Click().Connect(Handler("btnNowy_Click", &KVADProdukty::btnNowy_Click));
  s.btnWczytaj.Click().Connect(Handler("btnWczytaj_Click", &KVADProdukty::btnWczytaj_Click));
  s.btnZapisz.Click().Connect(Handler("btnZapisz_Click", &KVADProdukty::btnZapisz_Click));
  s.btnPrzeslij.Click().Connect(Handler("btnPrzeslij_Click", &KVADProdukty::btnPrzeslij_Click));
  s.btnDodaj.Click().Connect(Handler("btnDodaj_Click", &KVADProdukty::btnDodaj_Click));
  s.btnEdytuj.Click().Connect(Handler("btnEdytuj_Click", &KVADProdukty::btnEdytuj_Click));
  s.btnUsun.Click().Connect(Handler("btnUsun_Click", &KVADProdukty::btnUsun_Click));

  // No cell is edited in place (lines change through the line dialog), but the grid carries the
  // editor's wiring; its double click and Enter are the grid's own.
  grid::CellEditorOptions& lines = lines_editor_.options();
  lines.decimals = 3;
  // After every committed cell edit, the complete lines are counted again and the summary is
  // refreshed.
  lines.after_commit = [this] { CountCompleteLines(); };
  lines.dbl_click = Handler("grdPozycje_DblClick", &KVADProdukty::grdPozycje_DblClick);
  // Runs while the texts are empty, so the error title prefix starts as a lone blank.
  TranslateEditor();
}

void KVADProdukty::UserControl_Initialize() {
  // The texts have not arrived yet: both translated parts of a failure's box are empty.
  halted_ = !SetUpOrDisable(
      [&] {
        LayOutGrids();
        // LayOutGrids has just set two rows, so row 1 exists to be measured.
        BaseRowHeight = surface_.grdPozycje.RowHeight(1);
        surface_.txtEdycja.SetText("");
        DecimalSeparator = numbers::GetDecimalSeparator();
      },
      translations_.ErrorTitle("UserControl_Initialize", " "), translations_.Text("MsgBox12"));
}

void KVADProdukty::AfterPropertyRead(std::string_view name, container::PropertyBag& bag) {
  // Only the PartnerURL property triggers this. The line dialog's copy of PartnerName is refreshed
  // at the same point.
  if (name != "PartnerURL") return;
  DirectorySource = bag.Read("DirectorySource");
  line_members_.PartnerName = PartnerName;
}

std::string KVADProdukty::ErrorTitlePrefix() const {
  // The key's text "Error" gives "Error "; an empty text gives " ".
  return translations_.Text(translation::kErrorTitleKey) + " ";
}

void KVADProdukty::TranslateEditor() {
  grid::CellEditorOptions& lines = lines_editor_.options();
  lines.numeric.text = Translate("MsgBox20");
  lines.error_title_prefix = ErrorTitlePrefix();
}

void KVADProdukty::CommitCellEdit() {
  // Any open edit in the lines editor is committed first, and its errors are shown in the editor's
  // own box.
  grid::CommitOpenEdits({&lines_editor_}, grid::CommitErrors::kEditorBox);
}

void KVADProdukty::FocusGrid() {
  // Focus is set only when the grid can take it.
  if (surface_.grdPozycje.CanTakeFocus()) surface_.grdPozycje.SetFocus();
}

// ---------------------------------------------------------------------------------------------
// Texts

void KVADProdukty::LoadTranslations() {
  // The products text set is requested for the page's URL, using the page's cookie and the
  // control's log.
  translations_.Load({Page(), &Log(), PageCookie}, Page().PageUrl(), portal::kTranslationsProducts,
                     translation::TranslationVariant());
}

void KVADProdukty::SetDateFieldCharset() {
  // The date field is the only widget given the Cyrillic charset.
  forms::Widget* const date[] = {&surface_.txtDataProd};
  translation::ApplyCharset(translation::kCharsetCyrillic, date);
}

void KVADProdukty::SetControlsText() {
  ProductsSurface& s = surface_;
  // Each pair names an answer key and the caption it fills.
  const translation::KeyedCaption buttons_and_areas[] = {
      {"btnDodaj", &s.btnDodaj.Face()},
      {"btnNowy", &s.btnNowy.Face()},
      {"btnWczytaj", &s.btnWczytaj.Face()},
      {"btnZapisz", &s.btnZapisz.Face()},
      {"btnPrzeslij", &s.btnPrzeslij.Face()},
      {"LabDaneNaglowka", &s.LabDaneNaglowka},
      {"LabSumma", &s.LabSumma},
      {"LabPozycje", &s.LabPozycje},
      {"btnUsun", &s.btnUsun.Face()},
      {"btnEdytuj", &s.btnEdytuj.Face()},
  };
  translation::ApplyCaptions(translations_, buttons_and_areas);
  // The version caption combines the translated label with the version text.
  s.lblVersion.SetCaption(shell::VersionLabel(translations_.Text("lblVersion"), shell::Version()));
  const translation::KeyedCaption labels[] = {
      {"lblNrProd", &s.lblNrProd},
      {"lblDataProd", &s.lblDataProd},
      {"lblILNNadawca", &s.lblILNNadawca},
      {"lblILNOdbiorca", &s.lblILNOdbiorca},
  };
  translation::ApplyCaptions(translations_, labels);
}

}  // namespace kvad::products
