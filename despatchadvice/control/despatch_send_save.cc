// The two buttons that take a finished despatch advice out of the control: send it to the
// portal, or save it as a local file, both on the framework's roads. Both commit an open cell
// edit, check the header, ask when the goods are not fully packed, and build the document
// afresh.

#include <string>

#include "despatchadvice/control/awizo_wysylki.h"

namespace kvad::despatch {
namespace {

constexpr char kNotAllPacked[] =
    "Отгруженный товар упакован не полностью.\r\nВы уверены, что хотите отправить документ в "
    "таком виде?";

}  // namespace

bool AwizoWysylki::AskIfNotAllPacked() {
  CheckAllPacked();
  if (AllPacked) return true;
  return Message(kNotAllPacked, forms::MsgIcon::kNone, forms::MsgButtons::kYesNo) ==
         forms::MsgAnswer::kYes;
}

void AwizoWysylki::btnPrzeslij_Click() {
  CommitCellEdits();
  if (!SprawdzNaglowek()) return;
  if (LineCount < 1) {
    Message("Нет позиции в документе .", forms::MsgIcon::kExclamation);
    return;
  }
  SendConfirmed = false;
  CheckAllPacked();
  if (!AllPacked) {
    const forms::MsgAnswer answer =
        Message(kNotAllPacked, forms::MsgIcon::kNone, forms::MsgButtons::kYesNo);
    SendConfirmed = true;
    if (answer != forms::MsgAnswer::kYes) return;
  }

  shell::BusyScope busy(surface_, Page());
  std::optional<xml::Document> advice = MakeDesAdv();
  if (IsOffLineMode() || !advice) return;
  // A Yes to the packing question agreed to the send already; a number sent before is asked
  // about all the same.
  SendDocument(*advice, surface_.txtNrAwiza.Text(), UploadUrl,
               {.changed_question =
                    SendConfirmed ? "" : "Выслать составленный документ подтверждения отгрузки?",
                .same_number_question =
                    "Вы пытаетесь отослать документ с уже существующим номером.\rПродолжить?",
                .repaint_after_same_number = true,
                .sent = "Документ отправлен.",
                .show_handle = false,
                .failed = "Произошла ошибка:"});
}

void AwizoWysylki::btnZapisz_Click() {
  CommitCellEdits();
  if (!SprawdzNaglowek()) return;
  if (!AskIfNotAllPacked()) return;
  SaveDocument(FileDialog(), {dialog::Mode::kSave, "Записать подтверждение отгрузки", "", ""},
               surface_.txtNrAwiza.Text(), [this] { return MakeDesAdv(); });
}

}  // namespace kvad::despatch
