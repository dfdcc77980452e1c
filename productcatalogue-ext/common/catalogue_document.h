#pragma once
// The skeleton of a Document-ProductCatalogue: the header elements a catalogue calls for, the
// four parties, an empty ProductCatalogue-Lines and an empty TotalLines. The builder of the
// catalogue control fills it; its lines are appended with AddProductCatalogLine.

#include <optional>
#include <string>

#include "platform/xml/document.h"

namespace kvad::catalogue {

// A party of the catalogue: its GLN and its name (either may be empty).
struct CatalogueParty {
  std::string ILN;
  std::string Name;
};

// The four parties in the order the document writes them.
struct CatalogueParties {
  CatalogueParty Buyer;
  CatalogueParty Seller;
  CatalogueParty Manufacturer;
  CatalogueParty Payee;
};

// The header texts that decide which optional header elements the skeleton holds (each empty
// text leaves its element out).
struct CatalogueHeaderShape {
  std::string start_date;
  std::string start_time;  // only with a start date
  std::string end_date;
  std::string currency;
  std::string comment;
  std::string language;  // only with a comment
};

// The root element and the paths the builder and the reader use.
inline constexpr char kCatalogueRoot[] = "Document-ProductCatalogue";
inline constexpr char kHeaderPath[] = "/Document-ProductCatalogue/ProductCatalogue-Header/";
inline constexpr char kPartiesPath[] = "/Document-ProductCatalogue/ProductCatalogue-Parties/";
inline constexpr char kLinesPath[] = "/Document-ProductCatalogue/ProductCatalogue-Lines";
inline constexpr char kTotalLinesPath[] =
    "/Document-ProductCatalogue/ProductCatalogue-Summary/TotalLines";

// The skeleton: header elements empty but DocumentFunctionCode "N"; each party with its ILN and,
// when not empty, its Name. GLNs and names are escaped as XML text.
xml::Document NewProductCatalogXml(const CatalogueHeaderShape& shape,
                                   const CatalogueParties& parties);

// The catalogue a dictionary answer of the portal holds (its
// document-content/Document-ProductCatalogue) as a document of its own, as the readers take it;
// nothing when the answer holds none.
std::optional<xml::Document> CatalogueInAnswer(const xml::Document& answer);

}  // namespace kvad::catalogue
