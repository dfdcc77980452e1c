// The send, save and load buttons on the framework's roads: the note checked and built, asked
// for in the confirmation form, posted, or written to a file; a saved note read back against
// its order.

#include <optional>
#include <string>

#include "deliverynote/common/kvad_faktura_ru.h"

namespace kvad::deliverynote {
namespace {

constexpr char kIncompleteLines[] = "Не все обязательные поля заполнены в позициях продуктов.";
constexpr char kTotalsNotBuilt[] =
    "Итоги накладной не рассчитаны. Исправьте позиции и нажмите \"Пересчитать\".";

}  // namespace

bool KVADFakturaRU::NoteReady(const std::optional<std::string>& no_lines,
                              const std::string& incomplete) {
  // The lines as they stand now, not as the last recalculation found them.
  if (LineCount >= 1) CheckAndShadeLines();
  if (!LinesReady(LineCount, CompleteLineCount, no_lines, incomplete)) {
    if (LineCount >= 1) LogLinesReport();  // which lines are incomplete, and why
    return false;
  }
  if (totals_failed_) {
    Message(kTotalsNotBuilt, forms::MsgIcon::kExclamation);
    return false;
  }
  return true;
}

void KVADFakturaRU::btnZapisz_Click() {
  CommitCellEdits();
  if (!SprawdzNaglowek()) return;
  if (!NoteReady(std::nullopt, kIncompleteLines)) return;
  SaveDocument(FileDialog(), {dialog::Mode::kSave, "Записать накладную", "", ""},
               surface_.txtNrFakt.Text(), [this] { return MakeInvoice(); });
}

void KVADFakturaRU::btnPrzeslij_Click() {
  CommitCellEdits();
  if (!SprawdzNaglowek()) return;
  if (!NoteReady("Нет товарных позиции в высланной накладной.",
                 std::string(kIncompleteLines) + "\r\nДокумент не может быть отправлен.")) {
    return;
  }
  shell::BusyScope busy(surface_, Page());
  std::optional<xml::Document> note = MakeInvoice();
  if (IsOffLineMode() || !note) return;
  const std::string& number = surface_.txtNrFakt.Text();
  if (number != LastSentNumber) {
    // The warning every time, whatever a load last showed in the form.
    DlgKomunikat& form = MessageForm();
    form.OKCancelMode();
    form.lbltext1.SetCaption(DlgKomunikat::kWarning);
    form.Result = 0;
    form.Show(forms::ShowMode::kModal, &surface_);
    if (form.Result != 2) return;
  }
  SendDocument(*note, number, UploadUrl,
               {.changed_question = std::nullopt,  // asked by DlgKomunikat
                .same_number_question =
                    "Необходимо переслать накладную с тем же номером еще раз.\rПродолжить?",
                .repaint_after_same_number = true,
                .sent = "Документ отправлен.",
                .failed = "Произошла ошибка:"});
}

}  // namespace kvad::deliverynote
