// The document buttons: load a catalogue file, save the catalogue to a file, send it to the
// portal. Save and send check the header and the lines and build the document afresh.

#include <string>

#include "framework/portal/protocol.h"
#include "framework/portal/xml_helpers.h"
#include "framework/store/control_profile.h"
#include "platform/text/text.h"
#include "productcatalogue-ext/control/kvad_produkty.h"

namespace kvad::catalogue {
namespace {

constexpr char kIncompleteLines[] =
    "Не все товарные позиции присутствует в подтверждении отгрузки.";

}  // namespace

void KVADProdukty::btnWczytaj_Click() {
  CommitCellEdit();
  shell::BusyScope busy(surface_, Page(), false);
  const std::string path = dialog::AskForFile(
      FileDialog(), &surface_, {dialog::Mode::kLoad, "Вчитай каталог продуктов", "", "&Читать"});
  if (path.empty()) {
    CountCompleteLines();
    return;
  }
  LoadCatalogueFile(path);
}

void KVADProdukty::LoadCatalogueFile(const std::string& path) {
  // The file is read whole before the form changes: a refused file costs the user nothing.
  xml::Document doc;
  if (!LoadDocument(doc, path)) {
    Message("Неправильный формат файла XМЛ.", forms::MsgIcon::kExclamation);
    return;
  }
  if (!CheckDocumentRoot(doc)) {
    Message("Документ несоответствыет со спецификацией каталога продуктов.",
            forms::MsgIcon::kExclamation);
    return;
  }
  std::optional<CatalogueContent> content = ReadCatalogue(doc, false);
  if (!content) {
    Message("Продолжанный каталог продуктов ошибочный или не заключает всех требованных позиций.",
            forms::MsgIcon::kCritical);
    return;
  }
  btnNowy_Click();
  ApplyCatalogue(*content);

  CatalogueSurface& s = surface_;
  s.grdPozycje.SetRow(1);
  s.grdPozycje.SetCol(1);
  // Every line the line dialog let through is complete, so no line is shaded here.
  for (forms::CommandButton* button : {&s.btnDodaj, &s.btnUsun, &s.btnEdytuj}) {
    button->SetEnabled(true);
  }
  CountCompleteLines();
}

void KVADProdukty::btnZapisz_Click() {
  CommitCellEdit();
  if (!SprawdzNaglowek()) return;
  if (LineCount != CompleteLineCount) {
    Message(kIncompleteLines, forms::MsgIcon::kExclamation);
    return;
  }
  shell::BusyScope busy(surface_, Page(), false);
  const std::string path = dialog::AskForFile(
      FileDialog(), &surface_,
      {dialog::Mode::kSave, "Запиши каталог продуктов",
       store::OfferedSaveName(Profile(), surface_.txtNrProd.Text()), "&Записать"});
  if (path.empty()) return;
  std::optional<xml::Document> catalogue = MakeProductCatalog();
  // Written all or nothing: a failed save leaves a previous file as it was.
  if (catalogue) catalogue->Save(path);
}

void KVADProdukty::btnPrzeslij_Click() {
  CommitCellEdit();
  if (!SprawdzNaglowek()) return;
  if (LineCount < 1 &&
      Message("Нехватка продуктов на пересыланном каталоге продуктов.\rПродолжать?",
              forms::MsgIcon::kQuestion, forms::MsgButtons::kYesNo) != forms::MsgAnswer::kYes) {
    return;
  }
  if (LineCount != CompleteLineCount) {
    Message(kIncompleteLines, forms::MsgIcon::kExclamation);
    return;
  }

  shell::BusyScope busy(surface_, Page());
  std::optional<xml::Document> catalogue = MakeProductCatalog();
  if (IsOffLineMode() || !catalogue) return;

  const std::string number = surface_.txtNrProd.Text();
  if (number == LastSentNumber) {
    if (Message("Пробуете еще раз переслать фактуру о том самом номере документа.\rПродолжать?",
                forms::MsgIcon::kQuestion, forms::MsgButtons::kYesNo) != forms::MsgAnswer::kYes) {
      return;
    }
    Paint();
  } else if (Message("Bыслать образованный каталог продуктов ?", forms::MsgIcon::kQuestion,
                     forms::MsgButtons::kYesNo) != forms::MsgAnswer::kYes) {
    return;
  }

  const xml::Document answer = SendXMLDOMRequest(UploadUrl, *catalogue);
  const std::string status = portal::GetNodeValue(answer, portal::kPathSubmissionStatus, false);
  if (status == portal::kSubmissionOk) {
    Message("Документ выслан.", forms::MsgIcon::kInformation);
    LastSentNumber = number;
  } else if (status == "-1" || text::Trim(status).empty()) {
    Message("непредвиденная ошибка", forms::MsgIcon::kCritical);
  } else {
    Message("Ошибка в:" + status, forms::MsgIcon::kCritical);
  }
}

}  // namespace kvad::catalogue
