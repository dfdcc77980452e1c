// The two buttons that take a finished invoice out of the control: send it to the portal, or
// save it as a local file. Both commit an open cell edit, check the header and the parties,
// require every line to be complete and build the document afresh.

#include <exception>
#include <string>

#include "framework/portal/protocol.h"
#include "framework/portal/xml_helpers.h"
#include "framework/store/control_profile.h"
#include "invoice/control/kvad_faktura_ru.h"

namespace kvad::invoice {
namespace {

constexpr char kIncompleteLines[] = "Не все товарные позиции отгружены целиком.";

}  // namespace

void KVADFakturaRU::ConnectDocumentHandlers() {
  InvoiceSurface& s = surface_;
  s.btnWczytaj.on_click.Connect(Handler("btnWczytaj_Click", &KVADFakturaRU::btnWczytaj_Click));
  s.btnLoadOrder.on_click.Connect(
      Handler("btnLoadOrder_Click", &KVADFakturaRU::btnLoadOrder_Click));
  s.btnZapisz.on_click.Connect(Handler("btnZapisz_Click", &KVADFakturaRU::btnZapisz_Click));
  s.btnPrzeslij.on_click.Connect(Handler("btnPrzeslij_Click", &KVADFakturaRU::btnPrzeslij_Click));
}

void KVADFakturaRU::btnPrzeslij_Click() {
  CommitCellEdits();
  if (!SprawdzNaglowek()) return;
  if (LineCount < 1) {
    Message("Нет товарных позиции в высланной счете-фактуре.", forms::MsgIcon::kExclamation);
    return;
  }
  if (LineCount != CompleteLineCount) {
    Message(kIncompleteLines, forms::MsgIcon::kExclamation);
    LogLinesReport();
    return;
  }

  shell::BusyScope busy(surface_, Page());
  std::optional<xml::Document> invoice = MakeInvoice();
  if (IsOffLineMode() || !invoice) return;

  const std::string& number = surface_.txtNrFakt.Text();
  if (number != LastSentNumber) {
    if (Message("Выслать измененный документ?", forms::MsgIcon::kQuestion,
                forms::MsgButtons::kYesNo) != forms::MsgAnswer::kYes) {
      return;
    }
  } else {
    if (Message("Необходимо переслать счет-фактуру с тем же номером еще раз.\rПродолжить?",
                forms::MsgIcon::kQuestion, forms::MsgButtons::kYesNo) != forms::MsgAnswer::kYes) {
      return;
    }
    Paint();
  }

  const xml::Document answer = SendXMLDOMRequest(UploadUrl, *invoice);
  const std::string status = portal::GetNodeValue(answer, portal::kPathSubmissionStatus, false);
  if (status == portal::kSubmissionOk) {
    const std::string handle = portal::GetNodeValue(answer, portal::kPathSubmissionHandle, false);
    Message("Документ отправлен.\rSubmission handle: \r" + handle, forms::MsgIcon::kInformation);
    LastSentNumber = surface_.txtNrFakt.Text();
  } else {
    Message("Произошла ошибка:" + status, forms::MsgIcon::kCritical);
  }
}

void KVADFakturaRU::btnZapisz_Click() {
  CommitCellEdits();
  if (!SprawdzNaglowek()) return;
  if (LineCount != CompleteLineCount) {
    Message(kIncompleteLines, forms::MsgIcon::kExclamation);
    LogLinesReport();
    return;
  }

  shell::BusyScope busy(surface_, Page(), false);
  const std::string path =
      dialog::AskForFile(FileDialog(), &surface_,
                         {dialog::Mode::kSave, "Записать счет-фактуру",
                          store::OfferedSaveName(Profile(), surface_.txtNrFakt.Text()), ""});
  if (path.empty()) return;
  std::optional<xml::Document> invoice = MakeInvoice();
  // Written all or nothing: a failed save leaves a previous file as it was.
  if (invoice) invoice->Save(path);
}

}  // namespace kvad::invoice
