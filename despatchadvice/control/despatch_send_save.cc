// The two buttons that take a finished despatch advice out of the control: send it to the
// portal, or save it as a local file. Both commit an open cell edit, check the header, ask when
// the goods are not fully packed, and build the document afresh.

#include <string>

#include "despatchadvice/control/awizo_wysylki.h"
#include "framework/portal/protocol.h"
#include "framework/portal/xml_helpers.h"
#include "framework/store/control_profile.h"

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

  const std::string& number = surface_.txtNrAwiza.Text();
  if (number == LastSentNumber) {
    if (Message("Вы пытаетесь отослать документ с уже существующим номером.\rПродолжить?",
                forms::MsgIcon::kQuestion, forms::MsgButtons::kYesNo) != forms::MsgAnswer::kYes) {
      return;
    }
    Paint();
  } else if (!SendConfirmed) {
    if (Message("Выслать составленный документ подтверждения отгрузки?", forms::MsgIcon::kQuestion,
                forms::MsgButtons::kYesNo) != forms::MsgAnswer::kYes) {
      return;
    }
  }

  const xml::Document answer = SendXMLDOMRequest(UploadUrl, *advice);
  const std::string status = portal::GetNodeValue(answer, portal::kPathSubmissionStatus, false);
  if (status == portal::kSubmissionOk) {
    Message("Документ отправлен.", forms::MsgIcon::kInformation);
    LastSentNumber = surface_.txtNrAwiza.Text();
  } else {
    Message("Произошла ошибка:" + status, forms::MsgIcon::kCritical);
  }
}

void AwizoWysylki::btnZapisz_Click() {
  CommitCellEdits();
  if (!SprawdzNaglowek()) return;
  if (!AskIfNotAllPacked()) return;

  shell::BusyScope busy(surface_, Page(), false);
  const std::string path =
      dialog::AskForFile(FileDialog(), &surface_,
                         {dialog::Mode::kSave, "Записать подтверждение отгрузки",
                          store::OfferedSaveName(Profile(), surface_.txtNrAwiza.Text()), ""});
  if (path.empty()) return;
  std::optional<xml::Document> advice = MakeDesAdv();
  // Written all or nothing: a failed save leaves a previous file as it was.
  if (advice) advice->Save(path);
}

}  // namespace kvad::despatch
