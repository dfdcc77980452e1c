// The three buttons that take the whole answer out of the control and back: send it to the
// portal, save it as a local file, load such a file (orderresponse_reader.cc reads it), all on
// the framework's roads. An answer with a line that fails the line check neither leaves.

#include <optional>
#include <string>

#include "framework/grid/line_steps.h"
#include "orderresponse/control/orderresponse_layout.h"
#include "orderresponse/control/potwierdzenie_zam.h"

namespace kvad::orderresponse {
namespace {

constexpr char kIncompleteLines[] = "Не все товарные позиции заполнены правильно.";

}  // namespace

bool PotwierdzenieZam::LinesMayLeave(const std::optional<std::string>& no_lines) {
  // Decided on the lines as they are now: a type chosen or a file loaded since the last count
  // changed them.
  CountCompleteLines();
  return LinesReady(LineCount, CompleteLineCount, no_lines,
                    grid::NamingFirstIncompleteLine(
                        kIncompleteLines, surface_.grdPozycje, LineCount, kColLineNumber,
                        [this](int r) { return IncompleteLineField(r); }));
}

void PotwierdzenieZam::btnPrzeslij_Click() {
  CommitCellEdits();
  if (!SprawdzNaglowek()) return;
  if (!LinesMayLeave("На подтверждении заказа нет товарных позиций .")) return;
  shell::BusyScope busy(surface_, Page());
  const std::optional<xml::Document> answer = MakeOrderResponse();
  if (IsOffLineMode() || !answer) return;
  const bool accepted = SendDocument(
      *answer, surface_.txtNrPotw.Caption(), UploadUrl,
      {.changed_question = "Выслать составленный документ подтверждения заказа?",
       .same_number_question =
           "Проба повторной пересылки подтверждения поручения с тем же номером.\rПродолжить?",
       .sent = "Документ отправлен.",
       .show_handle = false,
       .failed = "Произошла ошибка:"});
  // An accepted answer is not sent again by accident: a load (even one given up) frees the
  // button.
  if (accepted) surface_.btnPrzeslij.SetEnabled(false);
}

void PotwierdzenieZam::btnZapisz_Click() {
  CommitCellEdits();
  if (!SprawdzNaglowek()) return;
  if (!LinesMayLeave(std::nullopt)) return;
  SaveDocument(FileDialog(), {dialog::Mode::kSave, "Записать подтверждение заказа", "", ""},
               surface_.txtNrPotw.Caption(), [this] { return MakeOrderResponse(); });
}

void PotwierdzenieZam::btnWczytaj_Click() {
  CommitCellEdits();
  bool last_step = true;
  AskAndLoad(
      FileDialog(), {dialog::Mode::kLoad, "Переписать подтверждение заказа.", "", ""},
      [this, &last_step](const std::string& path) { last_step = LoadOrderResponseFile(path); });
  if (!last_step) return;
  surface_.btnPrzeslij.SetEnabled(true);
  ApplyResponseType(surface_.cboxTyp.ListIndex());
  surface_.grdPozycje.Refresh();
}

}  // namespace kvad::orderresponse
