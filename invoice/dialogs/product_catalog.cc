#include "invoice/dialogs/product_catalog.h"

#include "framework/numbers/numbers.h"
#include "framework/portal/xml_helpers.h"
#include "platform/text/text.h"
#include "platform/xml/document.h"

namespace kvad::invoice {
namespace {

std::string Value(const xml::Node& item, const char* name, bool empty_if_missing) {
  if (item.Name() != "item") return empty_if_missing ? "" : "-1";
  return portal::GetNodeValue(item, name, empty_if_missing);
}

CatalogItem ReadItem(const xml::Node& item) {
  CatalogItem out;
  out.classification = Value(item, "pkwiu", true);
  if (out.classification.empty()) out.classification = Value(item, "sww", true);
  if (text::UCase(Value(item, "vat-code", false)) == "E") {
    out.rate_text = std::string(kNotTaxed);
  } else {
    std::string rate = Value(item, "vat-rate", false);
    out.rate_text = numbers::NormalizeNumber(rate, 2);
  }
  out.ean = Value(item, "ean", false);
  out.buyer_code = Value(item, "buyercode", true);
  if (out.buyer_code.empty()) out.buyer_code = Value(item, "aap", true);
  out.name = Value(item, "name", false);
  out.supplier_code = Value(item, "suppliercode", true);
  std::string price = Value(item, "unitnetprice", true);
  out.unit_net_price = numbers::NormalizeNumber(price, 5);
  out.unit_code = Value(item, "unitofmeasure", true);
  return out;
}

}  // namespace

std::optional<std::vector<CatalogItem>> ReadProductCatalog(const xml::Document& answer) {
  const xml::Node catalog =
      answer.Root().SelectSingleNode("document-content/Document-ProductCatalog");
  if (!catalog) return std::nullopt;
  std::vector<CatalogItem> items;
  for (const xml::Node& child : catalog.SelectSingleNode("items").ChildNodes()) {
    if (child.Type() == xml::NodeType::kElement) items.push_back(ReadItem(child));
  }
  return items;
}

std::vector<std::string> BuildRateList(const std::vector<std::string>& rates,
                                       const RateListRules& rules) {
  std::vector<std::int32_t> order(rates.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::int32_t>(i);
  lists::QuickSortNumbers(rates, order, 0, static_cast<std::int32_t>(order.size()) - 1,
                          rules.language, rules.order);
  std::vector<std::string> out;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const std::string& rate = rates[order[i]];
    if (i > 0) {
      if (rate.empty()) continue;
      if (text::UCase(rate) == text::UCase(rates[order[i - 1]])) continue;
      if (rules.skip_minus_one && lists::ParseNumber(rate) == -1 && numbers::IsLocaleNumber(rate)) {
        continue;
      }
    }
    out.push_back(rate);
  }
  return out;
}

std::vector<std::string> StandardRates() {
  std::vector<std::string> rates;
  for (std::string rate : {"18", "10", "0"}) rates.push_back(numbers::NormalizeNumber(rate, 2));
  return rates;
}

}  // namespace kvad::invoice
