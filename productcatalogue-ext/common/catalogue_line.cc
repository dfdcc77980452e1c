/*
 * Builds the XML text of one catalogue Line from a CatalogueLine whose members are all strings,
 * and appends that Line to a catalogue document. The Field tables pair an element name with a
 * pointer to member and a When condition. AppendFields walks each table in order and uses Holds to
 * decide whether each value's element is written, so the output order follows the tables.
 * HierarchyXml adds the packaging-level part only when a RelationshipCode is present. ValueOf maps
 * a path below Line-Item to the member behind it, and AddProductCatalogLine parses the built text
 * and appends its Line node under kLinesPath.
 */
#include "productcatalogue-ext/common/catalogue_line.h"

#include <string_view>
#include <utility>

#include "framework/portal/xml_helpers.h"
#include "platform/text/text.h"
#include "productcatalogue-ext/common/catalogue_document.h"

namespace kvad::catalogue {
namespace {

// When a value is written.
enum class When {
  kNotEmpty,             // any text but the empty one
  kNotEmptyNorMinusOne,  // and not exactly "-1" (a missing number)
};

// One row of a writing table: the element name to write, the CatalogueLine member it reads through
// a pointer to member, and the condition under which it is written. Every group in
// CatalogueLineXml uses this same shape.
struct Field {
  const char* element;
  std::string CatalogueLine::*value;
  When when;
};

// Empty text is never written. Otherwise kNotEmpty accepts anything, and kNotEmptyNorMinusOne
// refuses only the exact text "-1": "-1" is skipped, while " -1" or "-1.000" differ from it and
// are written.
bool Holds(const std::string& value, When when) {
  if (value.empty()) return false;
  return when == When::kNotEmpty || value != "-1";
}

void AppendElement(std::string& text, std::string_view element, std::string_view value) {
  text += portal::MakeXmlElement(element, value, false, false);
}

// Writes the fields in the order of the list, not of the struct, so each call's list sets the
// element order in the output. A field that fails Holds leaves no empty element behind.
void AppendFields(std::string& text, const CatalogueLine& line,
                  std::initializer_list<Field> fields) {
  for (const Field& f : fields) {
    if (Holds(line.*f.value, f.when)) AppendElement(text, f.element, line.*f.value);
  }
}

using L = CatalogueLine;
// Short names for the two conditions used in the tables: kText writes any non-empty value, and
// kNumber also drops the "-1" of a missing number.
constexpr When kText = When::kNotEmpty;
constexpr When kNumber = When::kNotEmptyNorMinusOne;

// The hierarchy part: the unit one level up, named only with a relationship code.
std::string HierarchyXml(const CatalogueLine& line) {
  // Everything hinges on RelationshipCode. While part is empty, follows refuses every later value,
  // so a line with an EAN and a quantity but a blank RelationshipCode yields no hierarchy at all.
  std::string part;
  // Trimming serves only the test; the value is written as it stands, so " A " keeps its spaces.
  if (!text::Trim(line.RelationshipCode).empty()) {
    AppendElement(part, "RelationshipCode", line.RelationshipCode);
  }
  auto follows = [&part](const std::string& value) {
    return !text::Trim(part).empty() && !text::Trim(value).empty();
  };
  if (follows(line.HierarchyEAN)) AppendElement(part, "EAN", line.HierarchyEAN);
  if (follows(line.HierarchyItemType)) AppendElement(part, "ItemType", line.HierarchyItemType);
  // The quantity drops the exact "-1" like the number fields do. For example, RelationshipCode "X"
  // with HierarchyQuantity "-1" gives a Product holding only RelationshipCode.
  if (follows(line.HierarchyQuantity) && line.HierarchyQuantity != "-1") {
    AppendElement(part, "Quantity", line.HierarchyQuantity);
  }
  // An empty result makes the caller append nothing, so no HierarchyInformation element appears.
  if (text::Trim(part).empty()) return "";
  return "<HierarchyInformation><Product>" + part + "</Product></HierarchyInformation>";
}

}  // namespace

// Searches the path linearly through a fixed table of member pointers. The match is exact and
// case-sensitive, so "PackDetails/Weight" finds Weight, while "Weight" alone or
// "packdetails/weight" gives nullptr. RelationshipCode and the three Hierarchy members have no
// entry, so their paths also give nullptr.
std::string* CatalogueLine::ValueOf(std::string_view path) {
  static constexpr std::pair<std::string_view, std::string CatalogueLine::*> kValues[] = {
      {"LineNumber", &CatalogueLine::LineNumber},
      {"EAN", &CatalogueLine::EAN},
      {"ItemDescription", &CatalogueLine::ItemDescription},
      {"SupplierItemCode", &CatalogueLine::SupplierItemCode},
      {"PreviousSupplierItemCode", &CatalogueLine::PreviousSupplierItemCode},
      {"PreviousEAN", &CatalogueLine::PreviousEAN},
      {"ProductType", &CatalogueLine::ProductType},
      {"ProductLifespan/Period", &CatalogueLine::Period},
      {"UnitOfMeasure", &CatalogueLine::UnitOfMeasure},
      {"Discount", &CatalogueLine::Discount},
      {"UnitNetPrice", &CatalogueLine::UnitNetPrice},
      {"TaxRate", &CatalogueLine::TaxRate},
      {"TaxCategoryCode", &CatalogueLine::TaxCategoryCode},
      {"TaxReference/ReferenceNumber", &CatalogueLine::ReferenceNumber},
      {"PackDetails/PaletteLayerSize", &CatalogueLine::PaletteLayerSize},
      {"PackDetails/UnitPacksize", &CatalogueLine::UnitPacksize},
      {"PackDetails/MinOrderedQuantity", &CatalogueLine::MinOrderedQuantity},
      {"PackDetails/Weight", &CatalogueLine::Weight},
      {"PackDetails/Volume", &CatalogueLine::Volume},
      {"PackDetails/Length", &CatalogueLine::Length},
      {"PackDetails/Width", &CatalogueLine::Width},
      {"PackDetails/Height", &CatalogueLine::Height},
      {"LineType", &CatalogueLine::LineType},
      {"CountryOfOrigin", &CatalogueLine::CountryOfOrigin},
      {"CertificateOfConformity", &CatalogueLine::CertificateOfConformity},
      {"HygenicCertificateNumber", &CatalogueLine::HygenicCertificateNumber},
      {"InternationalClassificationCode", &CatalogueLine::InternationalClassificationCode},
      {"BrandName", &CatalogueLine::BrandName},
      {"SubbrandName", &CatalogueLine::SubbrandName},
      {"VariantName", &CatalogueLine::VariantName},
      {"FunctionalName", &CatalogueLine::FunctionalName},
      {"Color", &CatalogueLine::Color},
      {"Size", &CatalogueLine::Size},
      {"PackDetails/GrossWeight", &CatalogueLine::GrossWeight},
      {"PackDetails/DrainedWeight", &CatalogueLine::DrainedWeight},
      {"PackDetails/Temperature", &CatalogueLine::Temperature},
      {"PackDetails/PercentOfAlcohol", &CatalogueLine::PercentOfAlcohol},
      {"PackDetails/StackingFactor", &CatalogueLine::StackingFactor},
      {"PackDetails/PackingType", &CatalogueLine::PackingType},
      {"BuyerItemCode", &CatalogueLine::BuyerItemCode},
      {"PreviousBuyerItemCode", &CatalogueLine::PreviousBuyerItemCode},
      {"ItemType", &CatalogueLine::ItemType},
      {"EANTU", &CatalogueLine::EANTU},
  };
  for (const auto& [element, value] : kValues) {
    // The pointer is into this object and lives only as long as the line does; writing through it
    // changes what CatalogueLineXml later writes.
    if (element == path) return &(this->*value);
  }
  return nullptr;
}

std::string CatalogueLineXml(const CatalogueLine& line) {
  // The element order is fixed here: identity and description fields, then ProductLifespan, price
  // and tax, the tax category and reference, PackDetails, and last the hierarchy. Reordering a
  // list reorders the output.
  std::string text = "<Line><Line-Item>";
  AppendFields(text, line,
               {{"LineNumber", &L::LineNumber, kText},
                {"LineType", &L::LineType, kText},
                {"EAN", &L::EAN, kText},
                {"EANTU", &L::EANTU, kText},
                {"BuyerItemCode", &L::BuyerItemCode, kText},
                {"SupplierItemCode", &L::SupplierItemCode, kText},
                {"PreviousEAN", &L::PreviousEAN, kText},
                {"PreviousBuyerItemCode", &L::PreviousBuyerItemCode, kText},
                {"PreviousSupplierItemCode", &L::PreviousSupplierItemCode, kText},
                {"ItemDescription", &L::ItemDescription, kText},
                {"ItemType", &L::ItemType, kText},
                {"CountryOfOrigin", &L::CountryOfOrigin, kText},
                {"CertificateOfConformity", &L::CertificateOfConformity, kText},
                {"HygenicCertificateNumber", &L::HygenicCertificateNumber, kText},
                {"InternationalClassificationCode", &L::InternationalClassificationCode, kText},
                {"BrandName", &L::BrandName, kText},
                {"SubbrandName", &L::SubbrandName, kText},
                {"VariantName", &L::VariantName, kText},
                {"FunctionalName", &L::FunctionalName, kText},
                {"Color", &L::Color, kText},
                {"Size", &L::Size, kNumber},
                {"ProductType", &L::ProductType, kText}});
  // Only emptiness is tested here, so a Period of "-1" is written. The PeriodFormat text is fixed
  // and goes out with every period.
  if (!line.Period.empty()) {
    text += "<ProductLifespan><PeriodFormat>804</PeriodFormat>";
    AppendElement(text, "Period", line.Period);
    text += "</ProductLifespan>";
  }
  AppendFields(text, line,
               {{"UnitOfMeasure", &L::UnitOfMeasure, kText},
                {"UnitNetPrice", &L::UnitNetPrice, kNumber},
                {"Discount", &L::Discount, kNumber},
                {"TaxRate", &L::TaxRate, kNumber}});
  // Only the presence of a VAT category counts: the catalogue always writes "S".
  if (!line.TaxCategoryCode.empty()) text += "<TaxCategoryCode>S</TaxCategoryCode>";
  // The ReferenceType is fixed text and only the number comes from the line; without a number the
  // whole TaxReference is left out.
  if (!line.ReferenceNumber.empty()) {
    text += "<TaxReference><ReferenceType>GN</ReferenceType>";
    AppendElement(text, "ReferenceNumber", line.ReferenceNumber);
    text += "</TaxReference>";
  }
  // PackDetails is opened and closed unconditionally, so a line with no pack values still carries
  // an empty PackDetails element.
  text += "<PackDetails>";
  AppendFields(text, line,
               {{"MinOrderedQuantity", &L::MinOrderedQuantity, kNumber},
                {"Weight", &L::Weight, kNumber},
                {"Volume", &L::Volume, kNumber},
                {"Length", &L::Length, kNumber},
                {"Width", &L::Width, kNumber},
                {"Height", &L::Height, kNumber},
                {"UnitPacksize", &L::UnitPacksize, kNumber},
                {"GrossWeight", &L::GrossWeight, kNumber},
                {"DrainedWeight", &L::DrainedWeight, kNumber},
                {"Temperature", &L::Temperature, kNumber},
                {"PercentOfAlcohol", &L::PercentOfAlcohol, kNumber},
                {"StackingFactor", &L::StackingFactor, kNumber},
                {"PackingType", &L::PackingType, kText},
                {"PaletteLayerSize", &L::PaletteLayerSize, kNumber}});
  text += "</PackDetails>";
  // The hierarchy goes after PackDetails and still inside Line-Item.
  text += HierarchyXml(line);
  text += "</Line-Item></Line>";
  return text;
}

void AddProductCatalogLine(xml::Document& document, const CatalogueLine& line) {
  xml::Document single;
  // The line is built as text and parsed into a document of its own, whose root Line node is then
  // handed to the target's AppendChild.
  single.LoadXml(CatalogueLineXml(line));
  xml::Node lines = document.SelectSingleNode(kLinesPath);
  // A missing target or line gives null handles, which the append refuses with its error.
  lines.AppendChild(single.SelectSingleNode("/Line"));
}

}  // namespace kvad::catalogue
