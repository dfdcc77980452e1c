#include "order/common/product_catalogue.h"

#include <array>
#include <string_view>
#include <utility>

#include "framework/numbers/digit_codes.h"
#include "framework/numbers/numbers.h"
#include "framework/portal/xml_helpers.h"
#include "platform/text/text.h"

namespace kvad::order {
namespace {

// The fields of a catalogue line, all read in one walk over its children.
enum Field {
  kEan,
  kName,
  kSupplierCode,
  kBuyerCode,
  kUnitCode,
  kPackSize,
  kNetPrice,
  kTaxRate,
  kTaxCategoryCode,
  kPeriod,
  kPeriodFormat,
  kWeight,
  kFieldCount
};
constexpr std::array<std::string_view, kFieldCount> kPathTexts = {
    "Line-Item/EAN",
    "Line-Item/ItemDescription",
    "Line-Item/SupplierItemCode",
    "Line-Item/BuyerItemCode",
    "Line-Item/UnitOfMeasure",
    "Line-Item/PackDetails/UnitPacksize",
    "Line-Item/UnitNetPrice",
    "Line-Item/TaxRate",
    "Line-Item/TaxCategoryCode",
    "Line-Item/ProductLifespan/Period",
    "Line-Item/ProductLifespan/PeriodFormat",
    "Line-Item/PackDetails/Weight"};
const xml::PathList kFieldPaths(kPathTexts);

// Fills `out`, a new record in its place in the list: the name as it stands, the codes and the
// numbers without the white space around them.
void ReadLine(const xml::Node& line, PickerProduct& out) {
  // Anything but a Line reads as one without fields.
  const portal::RecordFields<kFieldCount> fields(line.Name() == "Line" ? line : xml::Node(),
                                                 kFieldPaths);
  // A key the catalogue does not give stays empty: a "-1" in its place would be offered, and
  // ordered, as the product's EAN or name.
  out.ean = fields.Code(kEan, true);
  out.name = fields.Value(kName, true);
  out.supplier_code = fields.Code(kSupplierCode, true);
  out.buyer_code = fields.Code(kBuyerCode, true);
  out.unit_code = fields.Code(kUnitCode, false);
  if (text::UCase(out.unit_code) == "-1") out.unit_code.clear();
  out.pack_size = fields.Code(kPackSize, true);
  if (out.pack_size.empty()) out.pack_size = "1";
  out.net_price_written = fields.Code(kNetPrice, true);
  out.net_price = KeptPrice(out.net_price_written);
  out.tax_rate = fields.Code(kTaxRate, true);
  out.tax_category_code = fields.Code(kTaxCategoryCode, true);
  out.tax_rate_or_minus_one = fields.Code(kTaxRate, false);
  out.tax_category_or_minus_one = fields.Code(kTaxCategoryCode, false);
  out.period = fields.Code(kPeriod, true);
  out.period_format = fields.Code(kPeriodFormat, true);
  out.weight = fields.Code(kWeight, true);
}

}  // namespace

bool IsOrderableEan(std::string_view ean) { return ean.size() < 15 && numbers::IsDigitCode(ean); }

std::string KeptPrice(std::string text) {
  return numbers::NormalizedKeepingDecimals(std::move(text), 2);
}

std::vector<PickerProduct> ReadCatalogueLines(const xml::Node& catalogue) {
  const xml::Node lines = catalogue.SelectSingleNode("ProductCatalogue-Lines");
  if (!lines) return {};
  return portal::ReadRecords<PickerProduct>(lines.ChildNodes(), ReadLine);
}

std::optional<std::vector<PickerProduct>> ReadProductCatalogue(const xml::Document& answer) {
  const xml::Node root = answer.Root();
  if (!root) return std::nullopt;
  const xml::Node catalogue = root.SelectSingleNode("document-content/Document-ProductCatalogue");
  if (!catalogue) return std::nullopt;
  return ReadCatalogueLines(catalogue);
}

}  // namespace kvad::order
