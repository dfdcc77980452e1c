#pragma once
// The seller's product catalogue as the product pickers read it: one `Line` of a
// Document-ProductCatalogue per product. The order reads it inside its saved "PRODUCTCATALOG"
// dictionary answer; the despatch advice holds the bare catalogue element.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/document.h"

namespace kvad::order {

struct PickerProduct {
  std::string ean;                // "" when missing
  std::string name;               // "" when missing
  std::string supplier_code;      // "" when missing
  std::string buyer_code;         // "" when missing
  std::string unit_code;          // "" when missing or "-1"
  std::string pack_size;          // "1" when missing
  std::string net_price;          // KeptPrice in the user's format; "" when missing
  std::string net_price_written;  // as the catalogue writes it; "" when missing
  std::string tax_rate;           // "" when missing
  std::string tax_category_code;  // "" when missing
  // The rate and category with the marker of a missing element the delivery notes list.
  std::string tax_rate_or_minus_one;
  std::string tax_category_or_minus_one;
  std::string period;         // ProductLifespan/Period; "" when missing
  std::string period_format;  // ProductLifespan/PeriodFormat; "" when missing
  std::string weight;         // PackDetails/Weight; "" when missing
  // The quantity the seller has in stock. No catalogue carries it, so it stays empty.
  std::string available;
};

// An EAN a line can be ordered by: 1 to 14 digits. A product the catalogue gives no EAN (or a
// "-1" in its place) names nothing the seller could deliver.
bool IsOrderableEan(std::string_view ean);

// A price in the user's format, "," or "." in the text taken as the user's separator: with two
// decimals when it has two or fewer, else with the decimals it has, so that a catalogue price of
// 12.345 is offered and ordered as the seller asks it. Text that is no number comes back as it
// is (in the user's separator), empty text as empty text.
std::string KeptPrice(std::string text);

// The products of a Document-ProductCatalogue element in document order, one per element
// child of its ProductCatalogue-Lines; a child that is no `Line` reads as a line with every
// element missing, no ProductCatalogue-Lines as no products.
std::vector<PickerProduct> ReadCatalogueLines(const xml::Node& catalogue);

// The products of a dictionary answer: ReadCatalogueLines of
// document-content/Document-ProductCatalogue below the root; nothing when the answer has none.
std::optional<std::vector<PickerProduct>> ReadProductCatalogue(const xml::Document& answer);

}  // namespace kvad::order
