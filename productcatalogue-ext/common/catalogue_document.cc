/*
 * Builds the skeleton of a product catalogue as XML text and parses it into a document, and lifts
 * the catalogue out of a portal answer into a document of its own. NewProductCatalogXml writes the
 * header elements the shape calls for, then the four parties through AppendParty, then the empty
 * lines and summary.
 */
#include "productcatalogue-ext/common/catalogue_document.h"

#include "framework/portal/protocol.h"

namespace kvad::catalogue {
namespace {

// ILN is always written, even when empty, while Name is left out when empty: a party with neither
// gives <Buyer><ILN></ILN></Buyer>.
void AppendParty(std::string& text, const char* element, const CatalogueParty& party) {
  text += "<";
  text += element;
  text += "><ILN>" + portal::EscapeXmlText(party.ILN) + "</ILN>";
  if (!party.Name.empty()) text += "<Name>" + portal::EscapeXmlText(party.Name) + "</Name>";
  text += "</";
  text += element;
  text += ">";
}

}  // namespace

xml::Document NewProductCatalogXml(const CatalogueHeaderShape& shape,
                                   const CatalogueParties& parties) {
  std::string text =
      "<Document-ProductCatalogue><ProductCatalogue-Header><ProductCatalogueNumber/>"
      "<ProductCatalogueDate/>";
  // PeriodStartTime is written only inside this branch, so a start time without a start date
  // leaves both out.
  if (!shape.start_date.empty()) {
    text += "<PeriodStartDate/>";
    if (!shape.start_time.empty()) text += "<PeriodStartTime/>";
  }
  if (!shape.end_date.empty()) text += "<PeriodEndDate/>";
  text += "<DocumentFunctionCode>N</DocumentFunctionCode>";
  if (!shape.currency.empty()) text += "<CatalogueCurrency/>";
  if (!shape.comment.empty()) {
    text += "<Comment><Text/>";
    if (!shape.language.empty()) text += "<LanguageCode/>";
    text += "</Comment>";
  }
  text += "</ProductCatalogue-Header><ProductCatalogue-Parties>";
  AppendParty(text, "Buyer", parties.Buyer);
  AppendParty(text, "Seller", parties.Seller);
  AppendParty(text, "Manufacturer", parties.Manufacturer);
  AppendParty(text, "Payee", parties.Payee);
  text +=
      "</ProductCatalogue-Parties><ProductCatalogue-Lines/><ProductCatalogue-Summary>"
      "<TotalLines/></ProductCatalogue-Summary></Document-ProductCatalogue>";
  xml::Document doc;
  doc.LoadXml(text);
  return doc;
}

std::optional<xml::Document> CatalogueInAnswer(const xml::Document& answer) {
  const xml::Node root = answer.Root();
  const xml::Node copy =
      root ? root.SelectSingleNode("document-content/Document-ProductCatalogue") : xml::Node();
  if (!copy) return std::nullopt;
  xml::Document catalogue;
  // Parsing the serialised copy makes the catalogue the root, so paths starting at
  // /Document-ProductCatalogue hold in it.
  catalogue.LoadXml(copy.Xml());
  return catalogue;
}

}  // namespace kvad::catalogue
