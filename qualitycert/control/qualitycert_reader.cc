// A certificate read into the emptied form: the header of its first ROW and one line per
// PipeCoatingDetails of every ROW.

#include <optional>
#include <stdexcept>
#include <string>

#include "framework/grid/column_walk.h"
#include "framework/numbers/document_date.h"
#include "framework/numbers/missing_value.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "framework/portal/xml_helpers.h"
#include "qualitycert/control/kvad_quality_pipe_cert.h"

namespace kvad::qualitycert {
namespace {

constexpr char kRow[] = "/QualityPipeCoatingSertificates/ROW/";

// A header value, "" when the certificate leaves it out: no element, or the writers' "-1"
// (however laid out), so that such a file reads as the one without the element.
std::string HeaderValue(const xml::Document& doc, const char* element) {
  const std::string value = portal::GetNodeValue(doc, std::string(kRow) + element, true);
  return numbers::MissingValue(value) ? "" : value;
}

std::string HeaderCode(const xml::Document& doc, const char* element) {
  return portal::CodeText(HeaderValue(doc, element));
}

constexpr const char* kHeaderDates[] = {"RWBillDate", "QualityPipeCoatingSertificatesDate"};

// The day a header date of the certificate names (a time of day or a zone after it say nothing
// more about it), or today when the certificate leaves it out (no element, a blank one, "-1");
// nothing when the element holds a text that names no day (the load refuses such a file before
// it reads it).
std::optional<forms::DateTime> HeaderDate(const xml::Document& doc, const char* element) {
  const numbers::DocumentDate date =
      numbers::ReadDocumentDate(portal::GetNodeValue(doc, std::string(kRow) + element, true));
  if (!date.present) return numbers::PickerToday();
  return date.date;
}

// The header date for its picker; one that is no date is the reader's error.
forms::DateTime HeaderDateOrError(const xml::Document& doc, const char* element) {
  const std::optional<forms::DateTime> date = HeaderDate(doc, element);
  if (!date) throw std::runtime_error("Type mismatch");
  return *date;
}

}  // namespace

bool KVADQualityPipeCert::HeaderDatesHold(const xml::Document& doc) const {
  for (const char* element : kHeaderDates) {
    if (!HeaderDate(doc, element)) return false;
  }
  return true;
}

bool KVADQualityPipeCert::Wczytaj_QualityPipeCert(const xml::Document& doc) {
  return ReadGuarded([&] {
    QualityCertSurface& s = surface_;
    s.txtQualityPipeCoatingSertificateNo.SetText(
        HeaderCode(doc, "QualityPipeCoatingSertificateNo"));
    s.txtRwBillNo.SetText(HeaderCode(doc, "RwBillNo"));
    s.txtRWBillDate.SetValue(HeaderDateOrError(doc, "RWBillDate"));
    s.txtQualityPipeCoatingSertificatesDate.SetValue(
        HeaderDateOrError(doc, "QualityPipeCoatingSertificatesDate"));
    for (auto [box, element] :
         {std::pair<forms::TextBox*, const char*>{&s.txtPipeCoatingProduser, "PipeCoatingProduser"},
          {&s.txtConsigner, "Consigner"},
          {&s.txtClient, "Client"},
          {&s.txtPipeProducer, "PipeProducer"},
          {&s.txtVendor, "Vendor"},
          {&s.txtProductDenomination, "ProductDenomination"},
          {&s.txtCoatingStandard, "CoatingStandard"}}) {
      box->SetText(HeaderValue(doc, element));
    }
    s.txtWagon.SetText(HeaderCode(doc, "Wagon"));
    for (auto [box, element] : {std::pair<forms::TextBox*, const char*>{&s.txtDiameter, "Diameter"},
                                {&s.txtThickness, "Thickness"}}) {
      box->SetText(grid::NumberCell(HeaderValue(doc, element), kSizeDecimals,
                                    numbers::ZeroDecimals::kNoSeparator));
    }
    for (auto [box, element] :
         {std::pair<forms::TextBox*, const char*>{&s.txtBasicLayerMaterial, "BasicLayerMaterial"},
          {&s.txtBasicAdhesiveMaterial, "BasicAdhesiveMaterial"},
          {&s.txtBasicPrimerMaterial, "BasicPrimerMaterial"}}) {
      box->SetText(HeaderValue(doc, element));
    }
    const xml::Node root = doc.SelectSingleNode("/QualityPipeCoatingSertificates");
    if (!root) return false;
    ReadLines(root.SelectNodes("ROW/PipeCoatingDetails"), "PipeCoatingDetails");
    return true;
  });
}

}  // namespace kvad::qualitycert
