// The two buttons that take a finished invoice out of the control: send it to the portal, or
// save it as a local file. Both commit an open cell edit, check the header and the parties,
// require every line to be complete and build the document afresh.

#include <exception>
#include <string>

#include "framework/grid/line_steps.h"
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

std::string KVADFakturaRU::IncompleteLinesText() {
  // The first line that keeps the invoice in is named, with the field its check stopped at.
  return grid::NamingFirstIncompleteLine(
      kIncompleteLines, surface_.grdPozycje, LineCount, kColNumber,
      [this](int row) { return FirstEmptyLineField(row) ? std::string() : MissingFieldName; });
}

void KVADFakturaRU::btnPrzeslij_Click() {
  CommitCellEdits();
  if (!SprawdzNaglowek()) return;
  if (!LinesReady(LineCount, CompleteLineCount, "Нет товарных позиции в высланной счете-фактуре.",
                  IncompleteLinesText())) {
    if (LineCount >= 1) LogLinesReport();  // which lines are incomplete, and why
    return;
  }

  shell::BusyScope busy(surface_, Page());
  std::optional<xml::Document> invoice = MakeInvoice();
  if (IsOffLineMode() || !invoice) return;

  SendDocument(*invoice, surface_.txtNrFakt.Text(), UploadUrl,
               {.changed_question = "Выслать измененный документ?",
                .same_number_question =
                    "Необходимо переслать счет-фактуру с тем же номером еще раз.\rПродолжить?",
                .repaint_after_same_number = true,
                .sent = "Документ отправлен.",
                .failed = "Произошла ошибка:"});
}

void KVADFakturaRU::btnZapisz_Click() {
  CommitCellEdits();
  if (!SprawdzNaglowek()) return;
  if (!LinesReady(LineCount, CompleteLineCount, std::nullopt, IncompleteLinesText())) {
    LogLinesReport();
    return;
  }

  SaveDocument(FileDialog(), {dialog::Mode::kSave, "Записать счет-фактуру", "", ""},
               surface_.txtNrFakt.Text(), [this] { return MakeInvoice(); });
}

}  // namespace kvad::invoice
