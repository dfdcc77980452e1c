// The document buttons: load a catalogue file, save the catalogue to a file, send it to the
// portal. Save and send check the header and the lines and build the document afresh.

#include <string>
#include <utility>

#include "framework/grid/line_steps.h"
#include "productcatalogue-ext/control/internal.h"
#include "productcatalogue-ext/control/kvad_produkty.h"
#include "productcatalogue-ext/dialogs/catalogue_columns.h"

namespace kvad::catalogue {
namespace {

constexpr char kIncompleteLines[] =
    "Не все товарные позиции присутствует в подтверждении отгрузки.";

}  // namespace

void KVADProdukty::btnWczytaj_Click() {
  CommitCellEdit();
  AskAndLoad(FileDialog(), {dialog::Mode::kLoad, "Вчитай каталог продуктов", "", "&Читать"},
             [this](const std::string& path) { LoadCatalogueFile(path); });
}

void KVADProdukty::LoadCatalogueFile(const std::string& path) {
  // The file is read whole before the form changes: a refused file costs the user nothing.
  std::optional<xml::Document> doc = LoadDocumentFile(
      path, {.accepts = CheckDocumentRoot,
             .not_xml = "Неправильный формат файла XМЛ.",
             .wrong_kind = "Документ несоответствыет со спецификацией каталога продуктов.",
             .error_title = std::string(internal::kErrorTitlePrefix) + "LoadDocument()"});
  if (!doc) return;
  std::optional<CatalogueContent> content = ReadCatalogue(*doc, false);
  doc.reset();  // all read: its tree's room goes to the grid
  if (!content) {
    Message("Продолжанный каталог продуктов ошибочный или не заключает всех требованных позиций.",
            forms::MsgIcon::kCritical);
    return;
  }
  btnNowy_Click();
  ApplyCatalogue(std::move(*content));

  CatalogueSurface& s = surface_;
  s.grdPozycje.SetRow(1);
  s.grdPozycje.SetCol(col::kEan);
  // The recount shades a line that holds what the line dialog would refuse.
  for (forms::CommandButton* button : {&s.btnDodaj, &s.btnUsun, &s.btnEdytuj}) {
    button->SetEnabled(true);
  }
  CountCompleteLines();
}

bool KVADProdukty::LinesMayLeave() {
  return LinesReady(LineCount, CompleteLineCount, std::nullopt,
                    grid::NamingFirstIncompleteLine(
                        kIncompleteLines, surface_.grdPozycje, LineCount, col::kLineNumber,
                        [this](int r) { return IncompleteLineField(r); }));
}

void KVADProdukty::btnZapisz_Click() {
  CommitCellEdit();
  if (!SprawdzNaglowek()) return;
  if (!LinesMayLeave()) return;
  SaveDocument(FileDialog(), {dialog::Mode::kSave, "Запиши каталог продуктов", "", "&Записать"},
               surface_.txtNrProd.Text(), [this] { return MakeProductCatalog(); });
}

void KVADProdukty::btnPrzeslij_Click() {
  CommitCellEdit();
  if (!SprawdzNaglowek()) return;
  if (LineCount < 1 &&
      Message("Нехватка продуктов на пересыланном каталоге продуктов.\rПродолжать?",
              forms::MsgIcon::kQuestion, forms::MsgButtons::kYesNo) != forms::MsgAnswer::kYes) {
    return;
  }
  if (!LinesMayLeave()) return;

  shell::BusyScope busy(surface_, Page());
  std::optional<xml::Document> catalogue = MakeProductCatalog();
  if (IsOffLineMode() || !catalogue) return;
  SendDocument(*catalogue, surface_.txtNrProd.Text(), UploadUrl,
               {.changed_question = "Bыслать образованный каталог продуктов ?",
                .same_number_question =
                    "Пробуете еще раз переслать фактуру о том самом номере документа.\rПродолжать?",
                .repaint_after_same_number = true,
                .sent = "Документ выслан.",
                .show_handle = false,
                .unexpected = "непредвиденная ошибка",
                .failed = "Ошибка в:"});
}

}  // namespace kvad::catalogue
