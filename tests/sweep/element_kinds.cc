#include "tests/sweep/element_kinds.h"

#include <initializer_list>
#include <map>
#include <regex>
#include <span>
#include <string_view>
#include <vector>

#include "deliverynote-b/control/deliverynote_b_layout.h"
#include "deliverynote/control/deliverynote_layout.h"
#include "despatchadvice/control/despatch_layout.h"
#include "framework/grid/column_layout.h"
#include "invoice/dialogs/invoice_layout.h"
#include "loadreport/control/loadreport_layout.h"
#include "order/control/order_layout.h"
#include "orderresponse/control/orderresponse_layout.h"
#include "productcatalogue-ext/control/catalogue_layout.h"
#include "productcatalogue/control/products_layout.h"
#include "qualitycert/control/qualitycert_layout.h"
#include "reconciliation/control/reconciliation_layout.h"

namespace kvad::sweep {
namespace {

// Each control's column tables: the readers, writers and intakes walk them, so an element added
// to a table is swept without a word here.
const std::map<std::string, std::vector<Table>>& ControlTables() {
  static const std::map<std::string, std::vector<Table>> tables = {
      {"invoice",
       {{"kLineItemColumns", invoice::kLineItemColumns},
        {"kTaxSummaryColumns", invoice::kTaxSummaryColumns},
        {"kSummaryColumns", invoice::kSummaryColumns}}},
      {"order",
       {{"kLineItemColumns", order::kLineItemColumns}, {"kSumColumns", order::kSumColumns}}},
      {"catalogue",
       {{"kLineColumns", catalogue::kLineColumns}, {"kSumColumns", catalogue::kSumColumns}}},
      {"products", {{"kLineItemColumns", products::kLineItemColumns}}},
      {"despatch",
       {{"kLineColumns", despatch::kLineColumns},
        {"kPackageColumns", despatch::kPackageColumns},
        {"kSumColumns", despatch::kSumColumns}}},
      {"orderresponse",
       {{"kLineItemColumns", orderresponse::kLineItemColumns},
        {"kOrderIntakeColumns", orderresponse::kOrderIntakeColumns}}},
      {"deliverynote",
       {{"kLineColumns", deliverynote::first::kLineColumns},
        {"kHiddenLineColumns", deliverynote::kHiddenLineColumns},
        {"kRateColumns", deliverynote::first::kRateColumns},
        {"kTotalColumns", deliverynote::first::kTotalColumns},
        {"kOrderIntakeColumns", deliverynote::first::kOrderIntakeColumns}}},
      {"deliverynote-b",
       {{"kLineColumns", deliverynote_b::kLineColumns},
        {"kHiddenLineColumns", deliverynote::kHiddenLineColumns},
        {"kRateColumns", deliverynote_b::kRateColumns},
        {"kTotalColumns", deliverynote_b::kTotalColumns},
        {"kOrderIntakeColumns", deliverynote_b::kOrderIntakeColumns}}},
      {"loadreport", {{"kLineColumns", loadreport::kLineColumns}}},
      {"qualitycert", {{"kLineColumns", qualitycert::kLineColumns}}},
      {"reconciliation",
       {{"kLineItemColumns", reconciliation::kLineItemColumns},
        {"kSummaryColumns", reconciliation::kSummaryColumns}}},
  };
  return tables;
}

std::string_view LastStep(std::string_view element) {
  const std::size_t slash = element.rfind('/');
  return slash == std::string_view::npos ? element : element.substr(slash + 1);
}

std::string Trimmed(const std::string& value) {
  const std::size_t begin = value.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return "";
  return value.substr(begin, value.find_last_not_of(" \t\r\n") - begin + 1);
}

bool EndsWithOneOf(const std::string& name, std::initializer_list<std::string_view> endings) {
  for (std::string_view ending : endings) {
    if (name.size() >= ending.size() &&
        name.compare(name.size() - ending.size(), ending.size(), ending) == 0) {
      return true;
    }
  }
  return false;
}

// Elements that hold names, places and remarks: free text, where blanks are content. Their
// names end so in every document the controls read.
bool FreeTextName(const std::string& name) {
  return EndsWithOneOf(name, {"Name", "Description", "Remarks", "Street", "City", "Address",
                              "Person", "Contact", "Denomination", "Produser", "Producer", "Sender",
                              "Consigner", "Client", "Vendor", "Material"}) ||
         name == "StationSend" || name == "StationDest";
}

// Elements whose names say they hold an amount or a measure: numbers even when a document writes
// them whole ("10") and no table names them.
bool NumberName(const std::string& name) {
  return EndsWithOneOf(name, {"Amount", "Balance", "Quantity", "Price", "Weight", "Size"});
}

}  // namespace

const std::vector<Table>& TablesOf(const std::string& control_id) {
  static const std::vector<Table> none;
  const auto found = ControlTables().find(control_id);
  return found == ControlTables().end() ? none : found->second;
}

ElementKind KindOf(const std::string& control_id, const Leaf& leaf) {
  static const std::regex kDate(R"(\d{4}-\d{2}-\d{2})");
  static const std::regex kTime(R"(\d{2}:\d{2}(:\d{2})?)");
  static const std::regex kDecimal(R"(-?\d+\.\d+)");
  static const std::regex kWhole(R"(-?\d+)");
  const std::string value = Trimmed(leaf.value);
  if (value.empty() || FreeTextName(leaf.name)) return {Kind::kFreeText, "name"};
  if (std::regex_match(value, kDate)) return {Kind::kDate, "value"};
  if (std::regex_match(value, kTime)) return {Kind::kTime, "value"};
  const auto found = ControlTables().find(control_id);
  if (found != ControlTables().end() && !leaf.attribute) {
    for (const Table& table : found->second) {
      for (const grid::ColumnSpec& spec : table.columns) {
        if (spec.element.empty() || LastStep(spec.element) != leaf.name) continue;
        const std::string source = std::string("table ") + table.name;
        if (spec.decimals != grid::kText) return {Kind::kNumber, source};
        if (spec.code || value.find(' ') == std::string::npos) return {Kind::kCode, source};
        return {Kind::kFreeText, source};
      }
    }
  }
  if (std::regex_match(value, kDecimal)) return {Kind::kNumber, "value"};
  if (NumberName(leaf.name) && std::regex_match(value, kWhole)) {
    return {Kind::kNumber, "name"};
  }
  if (leaf.attribute || value.find(' ') != std::string::npos) return {Kind::kFreeText, "value"};
  return {Kind::kCode, "value"};
}

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::kCode:
      return "code";
    case Kind::kNumber:
      return "number";
    case Kind::kDate:
      return "date";
    case Kind::kTime:
      return "time";
    case Kind::kFreeText:
      break;
  }
  return "text";
}

}  // namespace kvad::sweep
