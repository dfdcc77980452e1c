#pragma once
// The pipe quality-certificate control KVADQualityPipeCert: the coating-quality certificate of
// the steel pipes loaded into one wagon, for one partner (the consignee), written as a
// QualityPipeCoatingSertificates document. The certificate lives in the form: the header and the
// lines grid grdPozycje, one pipe per line. It is the second edition of the load report's core
// (loadreport/common), without its catalogues. Registered as
// "QualityPipeCertCtl.KVADQualityPipeCert".

#include <optional>
#include <string>
#include <string_view>

#include "framework/store/control_profile.h"
#include "loadreport/common/report_control.h"
#include "qualitycert/control/qualitycert_layout.h"
#include "qualitycert/control/qualitycert_surface.h"
#include "qualitycert/dialogs/dlg_dodaj.h"

namespace kvad::qualitycert {

// The registration of the control.
inline constexpr char kRegisteredName[] = "QualityPipeCertCtl.KVADQualityPipeCert";
inline constexpr char kClassId[] = "{27BACFED-8452-4C4B-8B0C-AB12DF42C26B}";
// The default interface and the event interface, kept beside the class for the pages that name
// them.
inline constexpr char kInterfaceId[] = "{6FB033B9-128E-480B-BA21-B09F8318AC1D}";
inline constexpr char kEventInterfaceId[] = "{9EFA5ADD-FBDB-4F49-B404-91BAD5EDD995}";
inline constexpr char kLibrary[] = "kvad.quality.pipe.cert";
// How the control uses the off-line folder: the load report's log, a fixed offered name whose
// first letter is a Latin C.
inline constexpr store::ControlProfile kProfile{
    .log_name = "LoadReport.log",
    .save_name_prefix = "Cертификат_качества.xml",
    .save_name_fixed = true,
    .empty_setting_message = "Не определена ссылка для доступа к ресурсам.",
    .writes_setting_at_termination = true,
};
// The decimals the header's diameter and wall thickness are shown and written with.
inline constexpr int kSizeDecimals = 2;
// What this edition of the report core states of itself. The texts keep their Latin letters
// ("cертификатa", "cертификат").
inline constexpr loadreport::Edition kEdition{
    .version_text = "KVADQualityPipeCoatingSertificates",
    .line_columns = kLineColumns,
    .last_shaded_col = kLastShadedCol,
    .last_opening_col = kLastOpeningCol,
    .pipe_number_col = -1,
    .document = {.root = "QualityPipeCoatingSertificates",
                 .save_caption = "Записать cертификат качества",
                 .mismatch = "Несоответствие документа со спецификацией cертификатa качества.",
                 .no_lines = "Нет товарных позиции в высланной cертификат качества."},
};

// The surface, made before the core that drives its widgets.
class QualityCertSurfaceOwner {
 protected:
  explicit QualityCertSurfaceOwner(forms::FormHost* host) : surface_(host) {}
  QualityCertSurface surface_;
};

class KVADQualityPipeCert : private QualityCertSurfaceOwner, public loadreport::ReportControl {
 public:
  explicit KVADQualityPipeCert(container::Container& container);
  ~KVADQualityPipeCert() override;

  // --- registry::Control ---
  forms::Form& Surface() override { return surface_; }

  QualityCertSurface& Widgets() { return surface_; }
  DlgDodaj& LineDialog() { return line_dialog_.Get(); }

  // The dictionary direction the page gives; read, used by nothing.
  std::string DirectorySource;

  // The line check: pipe number and batch given, the six measures numbers.
  bool PozycjaKompletna(int row) const override;

  // --- The document ---
  // The header check before a save or a send: the first empty field (or a wagon number that
  // fails its check digit, or sizes that are no numbers) warned of, with the focus on it.
  bool SprawdzNaglowek() override;
  // The certificate built from the header and the lines; nothing when building failed (shown).
  std::optional<xml::Document> MakeQualityPipeCoatingSertificates();
  // Reads a certificate into the emptied form; false, with its box, when it could not.
  bool Wczytaj_QualityPipeCert(const xml::Document& doc);

  // The skeleton: the root and one ROW with the thirteen header elements, empty.
  static xml::Document NewQualityPipeCertXml();
  // Appends the line in grid row `row` to ROW as a PipeCoatingDetails of its non-empty cells.
  void AddPipeCoatingDetails(xml::Document& doc, int row) const;

 protected:
  void AfterPropertyRead(std::string_view name, container::PropertyBag& bag) override;
  loadreport::LineDialogParts LineDialogForm() override;
  void PrefillNewLine(int current_row) override;
  void PrefillLine(int row) override;
  void CopyDialogIntoRow(int row) override;
  void ResetHeader() override;
  std::optional<xml::Document> MakeDocument() override {
    return MakeQualityPipeCoatingSertificates();
  }
  bool ReadDocument(const xml::Document& doc) override { return Wczytaj_QualityPipeCert(doc); }
  // The bill's date and the certificate's date, where the certificate carries them.
  bool HeaderDatesHold(const xml::Document& doc) const override;

 private:
  void ConnectHandlers();

  forms::LazyForm<DlgDodaj> line_dialog_;
};

}  // namespace kvad::qualitycert
