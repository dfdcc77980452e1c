// The document buttons on the framework's roads, with the edition's texts: load a report file,
// save the report to a file, send it to the portal.

#include <optional>
#include <string>
#include <vector>

#include "framework/grid/grid_cells.h"
#include "framework/portal/xml_helpers.h"
#include "loadreport/common/report_control.h"

namespace kvad::loadreport {
namespace {

// The shade of a line the line check refuses.
constexpr forms::Color kIncompleteLine = forms::Rgb(255, 192, 192);

}  // namespace

void ReportControl::btnWczytaj_Click() {
  CommitCellEdit();
  AskAndLoad(FileDialog(), {dialog::Mode::kLoad, "Ввести ", "", "&Ввести"},
             [this](const std::string& path) { LoadReportFile(path); });
  CountCompleteLines();
}

void ReportControl::LoadReportFile(const std::string& path) {
  // The file is read and its kind checked before the form changes: a refused file costs the
  // user nothing.
  const std::string root(edition_.document.root);
  std::optional<xml::Document> doc = LoadDocumentFile(
      path, {.accepts = [root](const xml::Document& d) { return portal::HasRoot(d, root); },
             .not_xml = "Некорректный XML формат файла",
             .wrong_kind = ".",
             .error_title = std::string(kErrorTitlePrefix) + "LoadDocument()"});
  if (!doc) return;
  if (!HeaderDatesHold(*doc)) {
    ShowReaderError();
    return;
  }
  btnNowy_Click();
  if (!ReadDocument(*doc)) {
    Message(std::string(edition_.document.mismatch), forms::MsgIcon::kCritical);
    btnNowy_Click();
  }
  forms::Grid& lines = widgets_.grdPozycje;
  lines.SetRow(1);
  lines.SetCol(1);
  widgets_.grdSuma.SetCol(1);
  widgets_.grdSuma.SetRedraw(true);
  const std::vector<bool> repeated = RepeatedPipeRows();
  for (int row = 1; row <= LineCount; ++row) {
    if (!LineComplete(row, repeated)) {
      grid::ShadeRow(lines, row, 1, edition_.last_shaded_col, kIncompleteLine);
    }
  }
  lines.SetRow(1);
  lines.SetCol(1);
  for (forms::Widget* button : {&widgets_.btnDodaj, &widgets_.btnUsun, &widgets_.btnEdytuj}) {
    button->SetEnabled(true);
  }
}

void ReportControl::btnZapisz_Click() {
  CommitCellEdit();
  if (!SprawdzNaglowek()) return;
  // An empty or incomplete report may be kept in a file; only the portal refuses it.
  SaveDocument(FileDialog(),
               {dialog::Mode::kSave, std::string(edition_.document.save_caption), "", "&Записать"},
               "", [this] { return MakeDocument(); });
}

void ReportControl::btnPrzeslij_Click() {
  CommitCellEdit();
  if (!SprawdzNaglowek()) return;
  if (!LinesReady(LineCount, CompleteLineCount, std::string(edition_.document.no_lines),
                  "Не все товарные позиции отгружены целиком.")) {
    return;
  }
  shell::BusyScope busy(widgets_.surface, Page());
  std::optional<xml::Document> report = MakeDocument();
  if (IsOffLineMode() || !report) return;
  // Reports carry no number: the question is the same for a first send and a repeated one.
  constexpr char kQuestion[] = "Выслать измененный документ ?";
  SendDocument(*report, "", UploadUrl,
               {.changed_question = kQuestion,
                .same_number_question = kQuestion,
                .sent = "Документ отправлен.",
                .show_handle = false,
                .failed = "Произошла ошибка:"});
}

}  // namespace kvad::loadreport
