#pragma once
// The seller's product catalogue as the order's product picker reads it: the
// Document-ProductCatalogue inside the saved "PRODUCTCATALOG" dictionary answer, one `Line`
// per product.

#include <optional>
#include <string>
#include <vector>

#include "platform/xml/document.h"

namespace kvad::order {

struct PickerProduct {
  std::string ean;            // "-1" when missing
  std::string name;           // "-1" when missing
  std::string supplier_code;  // "" when missing
  std::string buyer_code;     // "" when missing
  std::string unit_code;      // "" when missing or "-1"
  std::string pack_size;      // "1" when missing
  std::string net_price;      // two decimals in the user's format; "" when missing
  // The quantity the seller has in stock. No catalogue carries it, so it stays empty.
  std::string available;
};

// The products of the answer in document order, one per element child of
// document-content/Document-ProductCatalogue/ProductCatalogue-Lines below the root; a child
// that is no `Line` reads as a line with every element missing, no ProductCatalogue-Lines as
// no products. Nothing when the answer has no document-content/Document-ProductCatalogue.
std::optional<std::vector<PickerProduct>> ReadProductCatalogue(const xml::Document& answer);

}  // namespace kvad::order
