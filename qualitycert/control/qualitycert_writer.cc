// The certificate built from the form, and the header check that comes before it: the root with
// its six attributes, one ROW with the thirteen header elements, a PipeCoatingDetails per line,
// the coating's materials, the certificate's date and the function code.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "framework/portal/row_elements.h"
#include "framework/portal/xml_helpers.h"
#include "loadreport/common/wagon_number.h"
#include "qualitycert/control/kvad_quality_pipe_cert.h"

namespace kvad::qualitycert {
namespace {

// The root and the path of the single ROW; every header element, line and trailing element is
// addressed under this path.
constexpr char kWriterRoot[] = "QualityPipeCoatingSertificates";
constexpr char kWriterRow[] = "/QualityPipeCoatingSertificates/ROW";

// The thirteen header elements of ROW, in their order.
constexpr std::string_view kHeaderElements[] = {"QualityPipeCoatingSertificateNo",
                                                "RwBillNo",
                                                "RWBillDate",
                                                "PipeCoatingProduser",
                                                "Consigner",
                                                "Client",
                                                "PipeProducer",
                                                "Vendor",
                                                "Wagon",
                                                "ProductDenomination",
                                                "Diameter",
                                                "Thickness",
                                                "CoatingStandard"};

// What a header field must hold to pass the header check: a code is judged as it is written,
// without the white space around it, so one of blanks alone is missing.
enum class Wanted { kText, kCode, kWagonNumber, kNumber };

// Judges a header field's text. kText wants any character, kCode a typed code with no blanks
// around it, kWagonNumber a number that passes CheckWagonNumber, and kNumber a locale number
// within two decimals. An enum value outside these four falls through to false.
bool Holds(const std::string& text, Wanted wanted) {
  switch (wanted) {
    case Wanted::kText:
      return !text.empty();
    case Wanted::kCode:
      return !portal::TypedCode(text).empty();
    case Wanted::kWagonNumber:
      return loadreport::CheckWagonNumber(text);
    case Wanted::kNumber:
      return numbers::IsLocaleNumberWithin(text, kSizeDecimals);
  }
  return false;
}

// The ROW of a certificate begun with NewQualityPipeCertXml; every line and trailing element is
// appended under it.
xml::Node RowNode(const xml::Document& doc) {
  return portal::RequiredNode(doc.DocumentNode(), kWriterRow, portal::kNoObject);
}

// An empty value gives an empty element rather than none, so each trailing element is written even
// when its field is blank.
void AppendElement(xml::Document& doc, xml::Node& parent, std::string_view name,
                   const std::string& value) {
  xml::Node element = parent.AppendChild(doc.CreateElement(name));
  if (!value.empty()) element.SetText(value);
}

}  // namespace

// The element names are fixed constants, so the skeleton is built as text and parsed. It comes out
// as
// <QualityPipeCoatingSertificates><ROW><QualityPipeCoatingSertificateNo/>…<CoatingStandard/></ROW></QualityPipeCoatingSertificates>,
// and the lines and trailing elements are appended after those thirteen.
xml::Document KVADQualityPipeCert::NewQualityPipeCertXml() {
  std::string skeleton = std::string("<") + kWriterRoot + "><ROW>";
  for (std::string_view element : kHeaderElements) skeleton += "<" + std::string(element) + "/>";
  skeleton += std::string("</ROW></") + kWriterRoot + ">";
  xml::Document doc;
  doc.LoadXml(skeleton);
  return doc;
}

void KVADQualityPipeCert::AddPipeCoatingDetails(xml::Document& doc, int row) const {
  // The cells are written as escaped elements: a value holding "&" or "<" stays text.
  xml::Document line;
  // Each line is parsed in its own document. A parse failure throws its message, which ends the
  // build inside RunGuarded and leaves no certificate.
  if (!line.LoadXml(
          "<PipeCoatingDetails>" +
          portal::RowElements(surface_.grdPozycje, row, kLineColumns, portal::NumberAsShown) +
          "</PipeCoatingDetails>")) {
    throw std::runtime_error(line.ParseError());
  }
  // A deep import is needed because the node belongs to the line's document; appending places each
  // line after those already in ROW.
  RowNode(doc).AppendChild(doc.ImportNode(line.Root(), true));
}

// Walks the list in order and stops at the first failure, so the user sees one message at a time;
// the two date pickers are not in the list.
bool KVADQualityPipeCert::SprawdzNaglowek() {
  QualityCertSurface& s = surface_;
  // The wagon appears twice, with the code check first, so an empty box gets the "not given"
  // message rather than the check-digit one.
  for (auto [box, wanted, message] :
       {std::tuple<forms::TextBox*, Wanted, const char*>{
            &s.txtQualityPipeCoatingSertificateNo, Wanted::kCode,
            "Не задано поле  '№ сертификата качества покрытия'"},
        {&s.txtRwBillNo, Wanted::kCode, "Не задано поле  'Накладная №'"},
        {&s.txtPipeCoatingProduser, Wanted::kText, "Не задано поле  'Завод-изготовитель покрытия'"},
        {&s.txtConsigner, Wanted::kText, "Не задано поле  'Грузополучатель'"},
        {&s.txtClient, Wanted::kText, "Не задано поле  'Заказчик'"},
        {&s.txtPipeProducer, Wanted::kText, "Не задано поле  'Завод-изготовитель труб'"},
        {&s.txtVendor, Wanted::kText, "Не задано поле  'Поставщик'"},
        {&s.txtProductDenomination, Wanted::kText, "Не задано поле  'Наименование товара'"},
        {&s.txtWagon, Wanted::kCode, "Не задано поле  '№ вагона'"},
        {&s.txtWagon, Wanted::kWagonNumber, "Некорректное значение поля  'Номер вагона'"},
        {&s.txtCoatingStandard, Wanted::kText, "Не задано поле  'ТУ покрытия'"},
        {&s.txtDiameter, Wanted::kNumber,
         "Отсутствует или некорректное значение поля  'Диаметр трубы'"},
        {&s.txtThickness, Wanted::kNumber,
         "Отсутствует или некорректное значение поля  'Толщина стенки'"},
        {&s.txtBasicLayerMaterial, Wanted::kText, "Не задано поле  'Материал покрытия осн. слоя'"},
        {&s.txtBasicAdhesiveMaterial, Wanted::kText,
         "Не задано поле  'Материал покрытия адгезивного слоя'"},
        {&s.txtBasicPrimerMaterial, Wanted::kText,
         "Не задано поле  'Материал покрытия грунт. слоя'"}}) {
    if (Holds(box->Text(), wanted)) continue;
    Message(message, forms::MsgIcon::kExclamation);
    // Focus moves only when the box can take it, but the message is shown and false returned
    // either way.
    if (box->CanTakeFocus()) box->SetFocus();
    return false;
  }
  return true;
}

std::optional<xml::Document> KVADQualityPipeCert::MakeQualityPipeCoatingSertificates() {
  // An error leaves no document: the caller saves or sends nothing.
  std::optional<xml::Document> made;
  // `made` is set only as the last step, so a throw anywhere in the header, the lines or the
  // trailing elements leaves the caller nothing.
  RunGuarded(
      "MakeQualityPipeCoatingSertificates",
      [&] {
        const QualityCertSurface& s = surface_;
        xml::Document doc = NewQualityPipeCertXml();
        xml::Node root = doc.Root();
        root.SetAttribute("dtype", "QPCSerti");
        root.SetAttribute("dformat", "qpcsDUSR");
        // Both GLNs are taken from the value labels' captions exactly as shown.
        root.SetAttribute("SenderGLN", s.lblILNNadawcaWart.Caption());
        root.SetAttribute("ConsignerGLN", s.lblILNOdbiorcaWart.Caption());
        root.SetAttribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
        root.SetAttribute("xsi:noNamespaceSchemaLocation", "QualityPipeCoatingSertificates.xsd");

        // The header's texts as they stand (the codes as TypedCode gives them), in the order of
        // kHeaderElements.
        const std::string header[] = {
            portal::TypedCode(s.txtQualityPipeCoatingSertificateNo.Text()),
            portal::TypedCode(s.txtRwBillNo.Text()),
            numbers::PickerXmlDateOrEmpty(s.txtRWBillDate),
            s.txtPipeCoatingProduser.Text(),
            s.txtConsigner.Text(),
            s.txtClient.Text(),
            s.txtPipeProducer.Text(),
            s.txtVendor.Text(),
            portal::TypedCode(s.txtWagon.Text()),
            s.txtProductDenomination.Text(),
            numbers::DocumentNumberText(s.txtDiameter.Text()),
            numbers::DocumentNumberText(s.txtThickness.Text()),
            s.txtCoatingStandard.Text()};
        // Keeps the values and the element names in step; adding a header element means changing
        // both arrays.
        static_assert(std::size(header) == std::size(kHeaderElements));
        for (std::size_t i = 0; i < std::size(header); ++i) {
          portal::SetRequiredText(
              doc, std::string(kWriterRow) + "/" + std::string(kHeaderElements[i]), header[i]);
        }
        // Lines are grid rows 1 through LineCount. With a LineCount of 0, ROW holds only the
        // header and the trailing elements.
        for (int r = 1; r <= LineCount; ++r) AddPipeCoatingDetails(doc, r);

        // Written with or without lines: a certificate kept without lines keeps its materials
        // and its date.
        xml::Node row = RowNode(doc);
        // These are appended after the lines, so in ROW they follow every PipeCoatingDetails;
        // DocumentFunctionCode is written with the fixed value shown.
        for (auto [name, value] :
             {std::pair<std::string_view, std::string>{"BasicLayerMaterial",
                                                       s.txtBasicLayerMaterial.Text()},
              {"BasicAdhesiveMaterial", s.txtBasicAdhesiveMaterial.Text()},
              {"BasicPrimerMaterial", s.txtBasicPrimerMaterial.Text()},
              {"QualityPipeCoatingSertificatesDate",
               numbers::PickerXmlDateOrEmpty(s.txtQualityPipeCoatingSertificatesDate)},
              {"DocumentFunctionCode", "O"}}) {
          AppendElement(doc, row, name, value);
        }
        made = std::move(doc);
      },
      loadreport::kWideErrorTitlePrefix);
  return made;
}

}  // namespace kvad::qualitycert
