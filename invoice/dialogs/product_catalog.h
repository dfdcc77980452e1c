#pragma once
// The partner's product dictionary as the invoice's line dialog reads it: the older product
// list Document-ProductCatalog, one `item` element per product with lower-case children, inside
// the saved dictionary answer. And the VAT-rate list built from it.

#include <optional>
#include <string>
#include <vector>

#include "framework/lists/key_sort.h"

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

// How a rate list is cut down to what its combo shows.
struct RateListRules {
  lists::NumberOrder order = lists::NumberOrder::kDescending;
  // Leave out every entry after the first that reads as the number -1 (the delivery notes'
  // list; the invoice lists a missing rate as it is).
  bool skip_minus_one = false;
  // The language whose order places the rate texts that are no numbers.
  std::string language;
};

// The rates ordered with QuickSortNumbers, each distinct text once: the first always, every
// later one only when it is not empty and differs, without regard to case, from the entry
// before it in that order.
std::vector<std::string> BuildRateList(const std::vector<std::string>& rates,
                                       const RateListRules& rules);

// 18, 10 and 0 with 2 decimals in the user's format ("18,00", "10,00", "0,00").
std::vector<std::string> StandardRates();

}  // namespace kvad::invoice
