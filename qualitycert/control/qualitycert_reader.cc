// A certificate read into the emptied form: the header of its first ROW and one line per
// PipeCoatingDetails of every ROW.

#include <string>

#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "framework/portal/xml_helpers.h"
#include "qualitycert/control/kvad_quality_pipe_cert.h"

namespace kvad::qualitycert {
namespace {

constexpr char kRow[] = "/QualityPipeCoatingSertificates/ROW/";

std::string HeaderValue(const xml::Document& doc, const char* element) {
  return portal::GetNodeValue(doc, std::string(kRow) + element, true);
}

constexpr const char* kHeaderDates[] = {"RWBillDate", "QualityPipeCoatingSertificatesDate"};

// A date the certificate carries, or today when it carries none; a text that is no date is the
// reader's error (the load refuses such a file before it reads it).
forms::DateTime HeaderDate(const xml::Document& doc, const char* element) {
  const xml::Node node = doc.SelectSingleNode(std::string(kRow) + element);
  return node ? numbers::ReadDate(node.Text()) : numbers::PickerToday();
}

}  // namespace

bool KVADQualityPipeCert::HeaderDatesHold(const xml::Document& doc) const {
  for (const char* element : kHeaderDates) {
    const xml::Node node = doc.SelectSingleNode(std::string(kRow) + element);
    if (node && !forms::ParseDateTime(node.Text())) return false;
  }
  return true;
}

bool KVADQualityPipeCert::Wczytaj_QualityPipeCert(const xml::Document& doc) {
  return ReadGuarded([&] {
    QualityCertSurface& s = surface_;
    s.txtQualityPipeCoatingSertificateNo.SetText(
        HeaderValue(doc, "QualityPipeCoatingSertificateNo"));
    s.txtRwBillNo.SetText(HeaderValue(doc, "RwBillNo"));
    s.txtRWBillDate.SetValue(HeaderDate(doc, "RWBillDate"));
    s.txtQualityPipeCoatingSertificatesDate.SetValue(
        HeaderDate(doc, "QualityPipeCoatingSertificatesDate"));
    for (auto [box, element] :
         {std::pair<forms::TextBox*, const char*>{&s.txtPipeCoatingProduser, "PipeCoatingProduser"},
          {&s.txtConsigner, "Consigner"},
          {&s.txtClient, "Client"},
          {&s.txtPipeProducer, "PipeProducer"},
          {&s.txtVendor, "Vendor"},
          {&s.txtProductDenomination, "ProductDenomination"},
          {&s.txtWagon, "Wagon"},
          {&s.txtCoatingStandard, "CoatingStandard"}}) {
      box->SetText(HeaderValue(doc, element));
    }
    for (auto [box, element] : {std::pair<forms::TextBox*, const char*>{&s.txtDiameter, "Diameter"},
                                {&s.txtThickness, "Thickness"}}) {
      box->SetText(numbers::NormalizedNumber(HeaderValue(doc, element), 2,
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
