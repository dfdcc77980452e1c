#include "invoice/dialogs/product_catalog.h"

#include <array>
#include <string_view>

#include "framework/grid/column_walk.h"
#include "framework/numbers/numbers.h"
#include "framework/portal/xml_helpers.h"
#include "invoice/dialogs/invoice_layout.h"
#include "platform/text/text.h"
#include "platform/xml/document.h"

namespace kvad::invoice {
namespace {

// The fields of a dictionary item, all read in one walk over its children.
enum Field {
  kPkwiu,
  kSww,
  kVatCode,
  kVatRate,
  kEan,
  kBuyerCode,
  kAap,
  kName,
  kSupplierCode,
  kUnitNetPrice,
  kUnitOfMeasure,
  kFieldCount
};
constexpr std::array<std::string_view, kFieldCount> kPathTexts = {
    "pkwiu", "sww",  "vat-code",     "vat-rate",     "ean",          "buyercode",
    "aap",   "name", "suppliercode", "unitnetprice", "unitofmeasure"};
const xml::PathList kFieldNames(kPathTexts);

// Fills `out`, a new record in its place in the list: the codes without the white space around
// them, the name as it stands.
void ReadItem(const xml::Node& item, CatalogItem& out) {
  // Anything but an item reads as one without fields.
  const portal::RecordFields<kFieldCount> fields(item.Name() == "item" ? item : xml::Node(),
                                                 kFieldNames);
  out.classification = fields.Code(kPkwiu, true);
  if (out.classification.empty()) out.classification = fields.Code(kSww, true);
  if (text::UCase(fields.Code(kVatCode, false)) == "E") {
    out.rate_text = std::string(kNotTaxed);
  } else {
    std::string rate = fields.Value(kVatRate, false);
    out.rate_text = numbers::NormalizeNumber(rate, 2);
  }
  out.ean = fields.Code(kEan, false);
  out.buyer_code = fields.Code(kBuyerCode, true);
  if (out.buyer_code.empty()) out.buyer_code = fields.Code(kAap, true);
  out.name = fields.Value(kName, false);
  out.supplier_code = fields.Code(kSupplierCode, true);
  std::string price = fields.Value(kUnitNetPrice, true);
  out.unit_net_price = grid::ColumnNumber(PriceColumn(), price);
  out.unit_code = fields.Code(kUnitOfMeasure, true);
}

}  // namespace

std::optional<std::vector<CatalogItem>> ReadProductCatalog(const xml::Document& answer) {
  const xml::Node catalog =
      answer.Root().SelectSingleNode("document-content/Document-ProductCatalog");
  if (!catalog) return std::nullopt;
  return portal::ReadRecords<CatalogItem>(catalog.SelectSingleNode("items").ChildNodes(), ReadItem);
}

}  // namespace kvad::invoice
