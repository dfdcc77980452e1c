#pragma once
// The load-report control KVADLoadReport: a pipe supplier's railway load report for one partner,
// the consignee, written as a LoadReport document. The report lives in the form: the header
// (sending station, pipe producer, the parties, the generation date) and the lines grid
// grdPozycje, one pipe in a wagon per line. It is the first edition of the report core
// (loadreport/common). Registered as "KVADLoadReportCtl.KVADLoadReport".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/dialog/unread_dates.h"
#include "framework/grid/row_dates.h"
#include "framework/store/control_profile.h"
#include "loadreport/common/catalogues.h"
#include "loadreport/common/report_control.h"
#include "loadreport/common/type_ahead.h"
#include "loadreport/control/date_cells.h"
#include "loadreport/control/loadreport_layout.h"
#include "loadreport/control/loadreport_surface.h"
#include "loadreport/dialogs/dlg_dodaj.h"

namespace kvad::loadreport {

// The registration of the control.
inline constexpr char kRegisteredName[] = "KVADLoadReportCtl.KVADLoadReport";
inline constexpr char kClassId[] = "{AFF54F4B-1222-42D9-B666-46E9FD2E6CDF}";
// The default interface, kept beside the class for the pages that name it.
inline constexpr char kInterfaceId[] = "{80A3EDD0-07CB-42EE-AB22-A676902E1D59}";
inline constexpr char kLibrary[] = "kvad.load.report";
// How the control uses the off-line folder.
inline constexpr store::ControlProfile kProfile{
    .log_name = "LoadReport.log",
    .save_name_prefix = "Рапорт_по_погрузке.xml",
    .save_name_fixed = true,
    .empty_setting_message = "Не определена ссылка для доступа к ресурсам.",
    .writes_setting_at_termination = true,
};
// What this edition of the report core states of itself.
inline constexpr Edition kEdition{
    .version_text = "KVADLoadReport",
    .line_columns = kLineColumns,
    .last_shaded_col = kLastShadedCol,
    .last_opening_col = kLastOpeningCol,
    .pipe_number_col = kColPipeNumber,
    .document = {.root = "LoadReport",
                 .save_caption = "Записать рапорт по погрузке",
                 .mismatch = "Несоответствие документа со спецификацией рапорта по погрузке.",
                 .no_lines = "Нет товарных позиции в высланной рапортe по погрузке."},
};

// The surface, made before the core that drives its widgets.
class LoadReportSurfaceOwner {
 protected:
  explicit LoadReportSurfaceOwner(forms::FormHost* host) : surface_(host) {}
  LoadReportSurface surface_;
};

class KVADLoadReport : private LoadReportSurfaceOwner, public ReportControl {
 public:
  explicit KVADLoadReport(container::Container& container);
  ~KVADLoadReport() override;

  // --- registry::Control ---
  forms::Form& Surface() override { return surface_; }

  LoadReportSurface& Widgets() { return surface_; }
  DlgDodaj& LineDialog() { return line_dialog_.Get(); }

  // The dictionary direction the page gives; read, used by nothing.
  std::string DirectorySource;
  // The stations of the station catalogue, as the header's and the dialog's lists show them.
  StationCatalogue Stations;

  // Reads the four catalogues of the off-line folder into the header's and the line dialog's
  // lists; a missing or unreadable one leaves its lists empty. The page may call it again.
  void SortAndLoadDictionaries();

  // The line check: both wagon numbers valid, stations, consignee, bill and pipe number given,
  // both dates dates (in the user's short-date form or "yyyy-mm-dd"), weight and tariff in their
  // ranges. The certificate number and the shipper are not required.
  bool PozycjaKompletna(int row) const override;

  // --- The document ---
  // The header check: the sending station and its code given.
  bool SprawdzNaglowek() override;
  // The LoadReport built from the header and the lines; nothing when building failed (shown).
  std::optional<xml::Document> MakeLoadReport();
  // Reads a LoadReport into the emptied form; false, with its box, when it could not.
  bool Wczytaj_LoadReport(const xml::Document& doc);

 protected:
  void AfterPropertyRead(std::string_view name, container::PropertyBag& bag) override;
  LineDialogParts LineDialogForm() override;
  void PrefillNewLine(int current_row) override;
  void PrefillLine(int row) override;
  void CopyDialogIntoRow(int row) override;
  void ResetHeader() override;
  void AfterHeader() override { SortAndLoadDictionaries(); }
  std::optional<xml::Document> MakeDocument() override { return MakeLoadReport(); }
  bool ReadDocument(const xml::Document& doc) override { return Wczytaj_LoadReport(doc); }
  // The generation date, when the report carries one.
  bool HeaderDatesHold(const xml::Document& doc) const override;

 private:
  void ConnectHandlers();
  // The line's dates that its dialog cannot show, named as the dialog names them.
  std::vector<dialog::UnreadDate> UnreadLineDates(int row);
  // The date a line's date cell holds, read by where the line came from.
  std::optional<forms::DateTime> CellDate(int row, int col) const;
  void LineRemoved(int row) override;

  forms::LazyForm<DlgDodaj> line_dialog_;
  grid::TypedDateRows date_origins_;
  TypeAhead station_type_ahead_{surface_.cboxStationSend, TypedTextCase::kExact};
  TypeAhead producer_type_ahead_{surface_.cboxPipeProducer, TypedTextCase::kExact};
};

}  // namespace kvad::loadreport
