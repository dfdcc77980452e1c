/*
 * Finds a delivery-location catalogue, either as the document's root or under the root's
 * document-content, and turns each entry of its localizations list into a Localization. Fields
 * that are absent get the caller's `missing` text. ValueOr and CodeOr differ only in that CodeOr
 * passes the found text through CodeText.
 */
#include "framework/portal/localizations.h"

#include <stdexcept>
#include <string>

#include "framework/portal/xml_helpers.h"

namespace kvad::portal {
namespace {

std::string ValueOr(const xml::Node& location, std::string_view name, std::string_view missing) {
  xml::Node node = location.SelectSingleNode(name);
  return node ? node.Text() : std::string(missing);
}

// A location's ILN and code are codes; its number names it to the user (a station's name in the
// load report's catalogues) and its address is text.
std::string CodeOr(const xml::Node& location, std::string_view name, std::string_view missing) {
  xml::Node node = location.SelectSingleNode(name);
  return node ? CodeText(node.Text()) : std::string(missing);
}

}  // namespace

std::optional<std::vector<Localization>> ReadLocalizations(const xml::Document& answer,
                                                           std::string_view missing,
                                                           bool only_localization) {
  constexpr std::string_view kCatalogue = "Document-LocalizationsCatalog";
  xml::Node catalogue = answer.Root();
  // A root of another name, such as a dictionary-response, is searched one level down; an empty
  // document has no root and so yields nothing.
  if (catalogue && catalogue.Name() != kCatalogue) {
    catalogue = catalogue.SelectSingleNode("document-content/" + std::string(kCatalogue));
  }
  if (!catalogue) return std::nullopt;
  xml::Node list = catalogue.SelectSingleNode("localizations");
  if (!list) throw std::runtime_error("Object required: localizations");

  std::vector<Localization> locations;
  for (const xml::Node& child : list.ChildNodes()) {
    if (child.Type() != xml::NodeType::kElement) continue;
    if (only_localization && child.Name() != "localization") continue;
    // Each field looks up a child of that name below the entry, so an entry lacking "iln" gets
    // `missing` there while its other fields are still read.
    locations.push_back({ValueOr(child, "number", missing), CodeOr(child, "iln", missing),
                         ValueOr(child, "address", missing), CodeOr(child, "code", missing)});
  }
  return locations;
}

bool CarriesLocalizations(const xml::Document& answer) {
  const xml::Node root = answer.Root();
  return root &&
         root.SelectSingleNode("document-content/Document-LocalizationsCatalog/localizations");
}

}  // namespace kvad::portal
