// The three buttons that move the response out of and into the control, on the framework's
// roads: send it to the portal, save it as a file, load a saved one. Each commits an open cell
// edit first; send and save check the header.

#include <optional>
#include <string>

#include "reconciliation/control/caocsu.h"

namespace kvad::reconciliation {

bool CAOCSU::SprawdzNaglowek() {
  ReconciliationSurface& s = surface_;
  if (s.lbl_txtCaocsuNumber.Caption().empty()) {
    Message("В поле ‘Номер документа’ не указана величина", forms::MsgIcon::kExclamation);
    return false;
  }
  if (s.dtCoacsuDate.IsNull()) {
    Message("В поле ‘Дата создания’ не указана величина", forms::MsgIcon::kExclamation);
    if (s.dtCoacsuDate.Enabled() && s.dtCoacsuDate.Visible()) s.dtCoacsuDate.SetFocus();
    return false;
  }
  return true;
}

void CAOCSU::btnPrzeslij_Click() {
  CommitCellEdit();
  if (!SprawdzNaglowek()) return;
  if (LineCount == 0) {
    Message("Отсутствие позиции в документе.", forms::MsgIcon::kExclamation);
    return;
  }
  if (!LinesWritable()) return;
  shell::BusyScope busy(surface_, Page());
  const std::optional<xml::Document> response = MakeCOACSUResponse();
  if (IsOffLineMode() || !response) return;
  const bool accepted =
      SendDocument(*response, surface_.lbl_txtCaocsuNumber.Caption(), UploadUrl,
                   {.changed_question = "Выслать ответный документ на Акт сверки?",
                    .same_number_question = "Пробуете еще раз переслать фактуру о том самом "
                                            "номере документа.\rПродолжить?",
                    .repaint_after_same_number = true,
                    .sent = "Документ отправлен.",
                    .show_handle = false,
                    .failed = "Произошла ошибка:"});
  // A response the portal took is sent again only after a load switched the button on.
  if (accepted) surface_.btnPrzeslij.SetEnabled(false);
}

void CAOCSU::btnZapisz_Click() {
  CommitCellEdit();
  if (!SprawdzNaglowek()) return;
  // Refused before the file is asked for.
  if (!LinesWritable()) return;
  SaveDocument(FileDialog(), {dialog::Mode::kSave, "Записать", "", ""},
               surface_.lbl_txtCaocsuNumber.Caption(), [this] { return MakeCOACSUResponse(); });
}

void CAOCSU::btnWczytaj_Click() {
  CommitCellEdit();
  AskAndLoad(FileDialog(), {dialog::Mode::kLoad, "Вчитай", "", ""},
             [this](const std::string& path) {
               CommitCellEdit();
               if (std::optional<xml::Document> doc = LoadDocument(path)) {
                 Wczytaj_COACSU(*doc, true);
               }
             });
}

}  // namespace kvad::reconciliation
