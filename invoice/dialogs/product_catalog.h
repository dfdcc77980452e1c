#pragma once
// The partner's product dictionary as the invoice's line dialog reads it: the older product
// list Document-ProductCatalog, one `item` element per product with lower-case children, inside
// the saved dictionary answer.

#include <optional>
#include <string>
#include <vector>

namespace kvad::xml {
class Document;
}

namespace kvad::invoice {

// The rate text of an untaxed product (tax category "E").
inline constexpr std::string_view kNotTaxed = "Неоподаткований";

struct CatalogItem {
  std::string ean;   // "-1" when missing
  std::string name;  // "-1" when missing
  std::string supplier_code;
  std::string unit_net_price;  // with 5 decimals in the user's format
  std::string rate_text;       // 2 decimals, or kNotTaxed
  std::string unit_code;
  std::string buyer_code;      // buyercode, else aap (read, not shown)
  std::string classification;  // pkwiu, else sww (read, not shown)
};

// The products of the answer in document order, one per element child of
// document-content/Document-ProductCatalog/items below the root; a child that is no `item`
// reads as an item with every element missing. No `items` gives no products. Nothing when the
// answer has no document-content/Document-ProductCatalog.
std::optional<std::vector<CatalogItem>> ReadProductCatalog(const xml::Document& answer);

}  // namespace kvad::invoice
