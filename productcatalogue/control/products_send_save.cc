// The document buttons: load a catalogue file, save the catalogue to a file, send it to the
// portal, each on the framework's road with this control's translated texts.

#include <optional>
#include <string>

#include "framework/shell/document_roads.h"
#include "productcatalogue/control/kvad_produkty.h"

namespace kvad::products {
namespace {

// What the portal's answer to a send is told with where the translation has no text: the
// other controls' words, the handle on a line of its own after them.
constexpr char kSent[] = "Документ отправлен.";
constexpr char kFailed[] = "Произошла ошибка:";

}  // namespace

void KVADProdukty::btnWczytaj_Click() {
  CommitCellEdit();
  AskAndLoad(FileDialog(),
             {dialog::Mode::kLoad, Translate("DlgWczytajZapisz_Title"), "",
              Translate("DlgWczytajZapisz_btnWczytaj")},
             [this](const std::string& path) { LoadCatalogueFile(path); });
}

void KVADProdukty::LoadCatalogueFile(const std::string& path) {
  // The file is read and its parties checked before the form changes: a refused file costs
  // the user nothing.
  std::optional<xml::Document> doc =
      LoadDocumentFile(path, {.accepts = CheckDocumentRoot,
                              .not_xml = Translate("MsgBox7"),
                              .wrong_kind = Translate("MsgBox8"),
                              .error_title = translations_.ErrorTitle("LoadDocument", " ")});
  if (!doc) return;
  if (!AcceptCatalogue(*doc)) {
    Message(Translate("MsgBox9"), forms::MsgIcon::kCritical);
    return;
  }
  // A catalogue whose values cannot be read (a date that is none, more lines than the grid
  // addresses) is refused as a whole; the user's catalogue goes only for one read whole.
  const std::optional<ProductsContent> content = ReadCatalogue(*doc);
  if (!content) {
    Message(Translate("MsgBox9"), forms::MsgIcon::kCritical);
    return;
  }
  btnNowy_Click();
  ApplyCatalogue(*content);
  surface_.grdSuma.SetCol(1);
  ShadeIncompleteLines();
  for (order::UserControl1* button : {&surface_.btnDodaj, &surface_.btnUsun, &surface_.btnEdytuj}) {
    button->SetEnabled(true);
  }
  CountCompleteLines();
}

void KVADProdukty::btnZapisz_Click() {
  CommitCellEdit();
  if (!SprawdzNaglowek()) return;
  // A catalogue is saved whatever its lines.
  SaveDocument(FileDialog(),
               {dialog::Mode::kSave, Translate("DlgWczytajZapisz_TitleS"), "",
                Translate("DlgWczytajZapisz_btnWczytajS")},
               surface_.txtNrProd.Text(), [this] { return MakeProductCatalog(); });
}

void KVADProdukty::btnPrzeslij_Click() {
  CommitCellEdit();
  if (!SprawdzNaglowek()) return;
  if (LineCount < 1 && Message(Translate("MsgBox2"), forms::MsgIcon::kQuestion,
                               forms::MsgButtons::kYesNo) != forms::MsgAnswer::kYes) {
    return;
  }
  if (!LinesReady(LineCount, CompleteLineCount, std::nullopt, Translate("MsgBox3"))) return;

  shell::BusyScope busy(surface_, Page());
  const std::optional<xml::Document> catalogue = MakeProductCatalog();
  if (IsOffLineMode() || !catalogue) return;
  shell::SendTexts texts{.changed_question = Translate("MsgBox5"),
                         .same_number_question = Translate("MsgBox4"),
                         .repaint_after_same_number = true,
                         .sent = translations_.Text("MsgBox6"),
                         .handle_prefix = "",
                         .failed = translations_.Text("MsgBox1") + ": "};
  if (texts.sent.empty()) {
    texts.sent = kSent;
    texts.handle_prefix = shell::SendTexts{}.handle_prefix;
  }
  if (translations_.Text("MsgBox1").empty()) texts.failed = kFailed;
  SendDocument(*catalogue, surface_.txtNrProd.Text(), UploadUrl, texts);
}

}  // namespace kvad::products
