// The load report's lines: the line dialog filled from a line and written back into one, and the
// line check.

#include <optional>
#include <string>
#include <vector>

#include "framework/dialog/unread_dates.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "loadreport/common/catalogues.h"
#include "loadreport/common/wagon_number.h"
#include "loadreport/control/date_cells.h"
#include "loadreport/control/kvad_load_report.h"
#include "loadreport/dialogs/line_bounds.h"

namespace kvad::loadreport {
namespace {

// The cell's date for a picker; a cell that holds no date (a line read from a report without
// it, or with a text that is none) offers today, so the line can still be opened and mended. The
// user is told so first (UnreadLineDates), for a change and for a new line alike.
forms::DateTime DateOrToday(const std::optional<forms::DateTime>& date) {
  return date.value_or(numbers::PickerToday());
}

}  // namespace

void KVADLoadReport::PrefillNewLine(int current_row) {
  DlgDodaj& d = LineDialog();
  for (forms::TextBox* box : {&d.txtPipeNumber, &d.txtPipeWeight, &d.txtRwTariff}) {
    box->SetText("");
  }
  if (current_row >= 1) {
    const forms::Grid& lines = surface_.grdPozycje;
    auto cell = [&lines, current_row](int col) { return lines.TextMatrix(current_row, col); };
    d.txtOldWagonNumber.SetText(cell(kColOldWagon));
    d.txtWagonNumber.SetText(cell(kColWagon));
    d.cboxDestinationStationCode.SetListIndex(-1);
    // The station of the line's name and code: of two stations of one name, the line's own.
    SelectEqualEntry(d.cboxDestinationStation, "");
    d.cboxDestinationStation.SetListIndex(
        StationPosition(d.cboxDestinationStation, d.cboxDestinationStationCode, d.StationCodeIndex,
                        cell(kColStationDest), cell(kColStationDestCode)));
    // The parties have no code of their own: a party the catalogue does not list (read from a
    // file, or the catalogue changed since) is offered as the line names it, so that accepting
    // the line unchanged keeps it. A station's name, by contrast, only goes with a listed code.
    SelectEqualEntryOrKeepText(d.cboxConsigner, cell(kColConsigner));
    SelectEqualEntryOrKeepText(d.cboxSender, cell(kColSender));
    d.txtLoadDate.SetValue(DateOrToday(CellDate(current_row, kColDateLoad)));
    d.txtDateCustom.SetValue(DateOrToday(CellDate(current_row, kColDateCustom)));
    d.txtRwBillNumber.SetText(cell(kColRwBill));
    d.txtQualityPipeSertificateNo.SetText(cell(kColCertificate));
    // A new line starts from the current one's days, a change keeps them: either way, a day that
    // cannot be shown is named before the dialog offers today in its place.
    const std::string word = dialog::UnreadDatesWord(UnreadLineDates(current_row));
    if (!word.empty()) Message(word, forms::MsgIcon::kExclamation);
  } else {
    for (forms::TextBox* box : {&d.txtQualityPipeSertificateNo, &d.txtWagonNumber,
                                &d.txtOldWagonNumber, &d.txtRwBillNumber, &d.txtRwTariff}) {
      box->SetText("");
    }
    d.txtLoadDate.SetValue(numbers::PickerToday());
    d.txtDateCustom.SetValue(numbers::PickerToday());
    for (forms::ComboBox* list : {&d.cboxDestinationStationCode, &d.cboxDestinationStation,
                                  &d.cboxConsigner, &d.cboxSender}) {
      list->SetListIndex(-1);
    }
  }
  LineDialogState().wagonNumber_tmp = d.txtWagonNumber.Text();
}

void KVADLoadReport::PrefillLine(int row) {
  PrefillNewLine(row);
  DlgDodaj& d = LineDialog();
  const forms::Grid& lines = surface_.grdPozycje;
  d.txtPipeNumber.SetText(lines.TextMatrix(row, kColPipeNumber));
  d.txtPipeWeight.SetText(lines.TextMatrix(row, kColWeight));
  d.txtRwTariff.SetText(lines.TextMatrix(row, kColTariff));
}

std::vector<dialog::UnreadDate> KVADLoadReport::UnreadLineDates(int row) {
  DlgDodaj& d = LineDialog();
  const forms::Grid& lines = surface_.grdPozycje;
  std::vector<dialog::UnreadDate> unread;
  for (const auto& [col, label] :
       {std::pair{kColDateLoad, &d.lblLoadDate}, std::pair{kColDateCustom, &d.lblDateCustom}}) {
    const std::string& cell = lines.TextMatrix(row, col);
    if (!CellDate(row, col)) unread.push_back({dialog::FieldOf(*label), cell});
  }
  return unread;
}

void KVADLoadReport::CopyDialogIntoRow(int row) {
  DlgDodaj& d = LineDialog();
  forms::Grid& lines = surface_.grdPozycje;
  lines.SetTextMatrix(row, kColOldWagon, d.txtOldWagonNumber.Text());
  lines.SetTextMatrix(row, kColWagon, d.txtWagonNumber.Text());
  lines.SetTextMatrix(row, kColRwBill, d.txtRwBillNumber.Text());
  lines.SetTextMatrix(row, kColPipeNumber, d.txtPipeNumber.Text());
  lines.SetTextMatrix(row, kColCertificate, d.txtQualityPipeSertificateNo.Text());
  lines.SetTextMatrix(row, kColStationDest, d.cboxDestinationStation.Text());
  lines.SetTextMatrix(row, kColConsigner, d.cboxConsigner.Text());
  lines.SetTextMatrix(row, kColSender, d.cboxSender.Text());
  lines.SetTextMatrix(row, kColStationDestCode, d.cboxDestinationStationCode.Text());
  lines.SetTextMatrix(row, kColDateLoad, DateCellText(d.txtLoadDate));
  lines.SetTextMatrix(row, kColDateCustom, DateCellText(d.txtDateCustom));
  date_origins_.Set(row);
  lines.SetTextMatrix(row, kColWeight, numbers::FormatDecimals(d.txtPipeWeight.Text(), 3));
  lines.SetTextMatrix(row, kColTariff, numbers::FormatDecimals(d.txtRwTariff.Text(), 2));
}

bool KVADLoadReport::PozycjaKompletna(int row) const {
  const forms::Grid& lines = surface_.grdPozycje;
  auto cell = [&lines, row](int col) { return lines.TextMatrix(row, col); };
  for (int col : {kColOldWagon, kColWagon}) {
    if (!CheckWagonNumber(cell(col))) return false;
  }
  for (int col :
       {kColStationDest, kColStationDestCode, kColConsigner, kColRwBill, kColPipeNumber}) {
    if (cell(col).empty()) return false;
  }
  for (int col : {kColDateLoad, kColDateCustom}) {
    if (!CellDate(row, col)) return false;
  }
  return NumberWithin(cell(kColWeight), kMaxPipeWeight) &&
         NumberWithin(cell(kColTariff), kMaxRwTariff);
}

std::optional<forms::DateTime> KVADLoadReport::CellDate(int row, int col) const {
  return grid::CellDate(surface_.grdPozycje.TextMatrix(row, col), date_origins_.IsTyped(row));
}

void KVADLoadReport::LineRemoved(int row) { date_origins_.Removed(row); }

}  // namespace kvad::loadreport
