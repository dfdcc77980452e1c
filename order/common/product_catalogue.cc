#include "order/common/product_catalogue.h"

#include "framework/numbers/numbers.h"
#include "framework/portal/xml_helpers.h"
#include "platform/text/text.h"

namespace kvad::order {
namespace {

std::string Value(const xml::Node& line, const char* path, bool empty_if_missing) {
  if (line.Name() != "Line") return empty_if_missing ? "" : "-1";
  return portal::GetNodeValue(line, path, empty_if_missing);
}

PickerProduct ReadLine(const xml::Node& line) {
  PickerProduct out;
  out.ean = Value(line, "Line-Item/EAN", false);
  out.name = Value(line, "Line-Item/ItemDescription", false);
  out.supplier_code = Value(line, "Line-Item/SupplierItemCode", true);
  out.buyer_code = Value(line, "Line-Item/BuyerItemCode", true);
  out.unit_code = Value(line, "Line-Item/UnitOfMeasure", false);
  if (text::UCase(out.unit_code) == "-1") out.unit_code.clear();
  out.pack_size = Value(line, "Line-Item/PackDetails/UnitPacksize", true);
  if (out.pack_size.empty()) out.pack_size = "1";
  std::string price = Value(line, "Line-Item/UnitNetPrice", true);
  out.net_price = numbers::NormalizeNumber(price, 2);
  out.tax_rate = Value(line, "Line-Item/TaxRate", true);
  out.tax_category_code = Value(line, "Line-Item/TaxCategoryCode", true);
  out.period = Value(line, "Line-Item/ProductLifespan/Period", true);
  out.period_format = Value(line, "Line-Item/ProductLifespan/PeriodFormat", true);
  out.weight = Value(line, "Line-Item/PackDetails/Weight", true);
  return out;
}

}  // namespace

std::vector<PickerProduct> ReadCatalogueLines(const xml::Node& catalogue) {
  std::vector<PickerProduct> products;
  if (const xml::Node lines = catalogue.SelectSingleNode("ProductCatalogue-Lines")) {
    for (const xml::Node& child : lines.ChildNodes())
      if (child.Type() == xml::NodeType::kElement) products.push_back(ReadLine(child));
  }
  return products;
}

std::optional<std::vector<PickerProduct>> ReadProductCatalogue(const xml::Document& answer) {
  const xml::Node root = answer.Root();
  if (!root) return std::nullopt;
  const xml::Node catalogue = root.SelectSingleNode("document-content/Document-ProductCatalogue");
  if (!catalogue) return std::nullopt;
  return ReadCatalogueLines(catalogue);
}

}  // namespace kvad::order
