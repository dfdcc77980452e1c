// The two buttons that take a finished despatch advice out of the control: send it to the
// portal, or save it as a local file, both on the framework's roads. Both commit an open cell
// edit, check the header, refuse incomplete lines and packages whose serial number the package
// dialog would refuse, ask when the goods are not fully packed, and build the document afresh.

#include <optional>
#include <string>

#include "despatchadvice/control/awizo_wysylki.h"
#include "despatchadvice/control/despatch_layout.h"
#include "framework/grid/line_steps.h"

namespace kvad::despatch {
namespace {

constexpr char kNotAllPacked[] =
    "Отгруженный товар упакован не полностью.\r\nВы уверены, что хотите отправить документ в "
    "таком виде?";
constexpr char kIncompleteLines[] = "Не все товарные позиции заполнены правильно.";

}  // namespace

bool AwizoWysylki::AdviceMayLeave(const std::optional<std::string>& no_lines) {
  // Decided on the lines as they are now: a file or an order may have brought any value.
  CountCompleteLines();
  if (!LinesReady(LineCount, CompleteLineCount, no_lines,
                  grid::NamingFirstIncompleteLine(
                      kIncompleteLines, surface_.grdPozycje, LineCount, kColLineNumber,
                      [this](int r) { return IncompleteLineField(r); }))) {
    return false;
  }
  // A package read from a file never met the package dialog's checks.
  const forms::Grid& packages = surface_.grdOpakowania;
  for (int r = 1; r <= IloscPozycjiOpak; ++r) {
    std::string fault = SerialNumberFault(packages.TextMatrix(r, kPackSerial));
    if (fault.empty()) fault = PackageMeasureFault(r);
    if (fault.empty()) continue;
    Message("Упаковка '" + packages.TextMatrix(r, kPackDescription) + "':\r" + fault,
            forms::MsgIcon::kExclamation);
    return false;
  }
  return true;
}

bool AwizoWysylki::AskIfNotAllPacked() {
  CheckAllPacked();
  if (AllPacked) return true;
  return Message(kNotAllPacked, forms::MsgIcon::kNone, forms::MsgButtons::kYesNo) ==
         forms::MsgAnswer::kYes;
}

void AwizoWysylki::btnPrzeslij_Click() {
  CommitCellEdits();
  if (!SprawdzNaglowek()) return;
  if (!AdviceMayLeave("Нет позиции в документе .")) return;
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
                    SendConfirmed ? std::nullopt
                                  : std::optional<std::string>(
                                        "Выслать составленный документ подтверждения отгрузки?"),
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
  if (!AdviceMayLeave(std::nullopt)) return;
  if (!AskIfNotAllPacked()) return;
  SaveDocument(FileDialog(), {dialog::Mode::kSave, "Записать подтверждение отгрузки", "", ""},
               surface_.txtNrAwiza.Text(), [this] { return MakeDesAdv(); });
}

}  // namespace kvad::despatch
