// The document buttons: load a catalogue file, save the catalogue to a file, send it to the
// portal, each on the framework's road with this control's translated texts.

#include <optional>
#include <string>

#include "productcatalogue/control/kvad_produkty.h"

namespace kvad::products {
namespace {

// What a refused file is told where the translation gives no text (off line, none is fetched),
// in the words the other controls tell it with.
constexpr char kNotXml[] = "Неправильный формат файла XML.";
constexpr char kNotCatalogue[] = "Несоответствие документа со спецификацией каталога продуктов.";
constexpr char kCatalogueRefused[] =
    "Загруженный каталог продуктов неправилен, либо не является каталогом пользователя.";
// The questions before a send, in the control's words where the translation has none: a catalogue
// goes only once the user has agreed, and the user must be able to read the question.
constexpr char kEmptyQuestion[] =
    "Нехватка продуктов в пересылаемом каталоге продуктов.\rПродолжить?";
constexpr char kSendQuestion[] = "Выслать образованный каталог продуктов?";
constexpr char kSendAgainQuestion[] =
    "Вы пытаетесь отослать документ с уже существующим номером.\rПродолжить?";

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
                              .not_xml = translations_.TextOr("MsgBox7", kNotXml),
                              .wrong_kind = translations_.TextOr("MsgBox8", kNotCatalogue),
                              .error_title = translations_.ErrorTitle("LoadDocument", " ")});
  if (!doc) return;
  if (!AcceptCatalogue(*doc)) {
    Message(translations_.TextOr("MsgBox9", kCatalogueRefused), forms::MsgIcon::kCritical);
    return;
  }
  // A catalogue whose values cannot be read (a date that is none, more lines than the grid
  // addresses) is refused as a whole; the user's catalogue goes only for one read whole.
  const std::optional<ProductsContent> content = ReadCatalogue(*doc);
  if (!content) {
    Message(translations_.TextOr("MsgBox9", kCatalogueRefused), forms::MsgIcon::kCritical);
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
  if (LineCount < 1 &&
      Message(translations_.TextOr("MsgBox2", kEmptyQuestion), forms::MsgIcon::kQuestion,
              forms::MsgButtons::kYesNo) != forms::MsgAnswer::kYes) {
    return;
  }
  if (!LinesReady(LineCount, CompleteLineCount, std::nullopt, Translate("MsgBox3"))) return;

  shell::BusyScope busy(surface_, Page());
  const std::optional<xml::Document> catalogue = MakeProductCatalog();
  if (IsOffLineMode() || !catalogue) return;
  SendDocument(*catalogue, surface_.txtNrProd.Text(), UploadUrl,
               {.changed_question = translations_.TextOr("MsgBox5", kSendQuestion),
                .same_number_question = translations_.TextOr("MsgBox4", kSendAgainQuestion),
                .repaint_after_same_number = true,
                .sent = Translate("MsgBox6"),
                .handle_prefix = "",
                .failed = Translate("MsgBox1") + ": "});
}

}  // namespace kvad::products
