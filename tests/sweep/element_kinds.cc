#include "tests/sweep/element_kinds.h"

#include <initializer_list>
#include <map>
#include <optional>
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

bool EndsWithOneOf(const std::string& name, std::initializer_list<std::string_view> endings) {
  for (std::string_view ending : endings) {
    if (name.size() >= ending.size() &&
        name.compare(name.size() - ending.size(), ending.size(), ending) == 0) {
      return true;
    }
  }
  return false;
}

// What each control's readers read outside its column tables: the header's dates, times,
// numbers and codes, and the line dates and times its tables keep as text. Named by the
// element's last step, as the readers select them.
std::optional<Kind> ReaderKind(const std::string& control_id, const std::string& name) {
  using enum Kind;
  // Every control reads the parties' numbers and its header's totals alike.
  static const std::map<std::string, Kind> kCommon = {{"ILN", kCode},
                                                      {"TaxID", kCode},
                                                      {"UtilizationRegisterNumber", kCode},
                                                      {"PostalCode", kCode},
                                                      {"LineNumber", kCode},
                                                      {"TotalLines", kNumber},
                                                      {"CodeByBuyer", kCode},
                                                      {"BuyerOrderNumber", kCode},
                                                      {"OrderNumber", kCode},
                                                      {"SenderGLN", kCode},
                                                      {"ConsignerGLN", kCode}};
  // The two delivery notes share their reader; an order they take in holds a delivery day and
  // time, pack sizes, a total, a lifespan and a weight they leave as the order gives them.
  static const std::map<std::string, Kind> kNoteReads = {{"InvoiceDate", kDate},
                                                         {"BuyerOrderDate", kDate},
                                                         {"TaxInvoiceDate", kDate},
                                                         {"DeliveryDate", kDate},
                                                         {"InvoiceReferenceDate", kDate},
                                                         {"OrderDate", kDate},
                                                         {"ExpectedDeliveryDate", kDate},
                                                         {"ExpectedDeliveryTime", kTime},
                                                         {"OrderedUnitPacksize", kNumber},
                                                         {"TotalOrderedAmount", kNumber},
                                                         {"InvoiceUnitGrossPrice", kNumber},
                                                         {"DeliveryLocationNumber", kCode},
                                                         {"ReferenceNumber", kCode},
                                                         {"PeriodFormat", kCode},
                                                         {"Period", kNumber},
                                                         {"Weight", kNumber}};
  static const std::map<std::string, std::map<std::string, Kind>> kReaders = {
      {"invoice",
       {{"InvoiceDate", kDate},
        {"BuyerOrderDate", kDate},
        {"OrderDate", kDate},
        {"ExpectedDeliveryDate", kDate},
        {"ExpectedDeliveryTime", kTime},
        {"TotalOrderedAmount", kNumber},
        {"OrderedUnitPacksize", kNumber},
        {"DeliveryNoteNumber", kCode}}},
      {"order",
       {{"OrderDate", kDate},
        {"ExpectedDeliveryDate", kDate},
        {"ExpectedDeliveryTime", kTime},
        {"TotalOrderedAmount", kNumber}}},
      {"catalogue",
       {{"ProductCatalogueDate", kDate},
        {"PeriodStartDate", kDate},
        {"PeriodEndDate", kDate},
        {"PeriodStartTime", kTime},
        {"RelationshipCode", kCode},
        {"PeriodFormat", kCode},
        {"Quantity", kNumber}}},
      {"products", {{"ProductCatalogueDate", kDate}, {"LineType", kCode}}},
      {"despatch",
       {{"DespatchAdviceDate", kDate},
        {"EstimatedDeliveryDate", kDate},
        {"EstimatedDeliveryTime", kTime},
        {"DespatchAdviceTime", kTime},
        {"BuyerOrderDate", kDate},
        {"OrderDate", kDate},
        {"ExpectedDeliveryDate", kDate},
        {"ExpectedDeliveryTime", kTime},
        {"Quantity", kNumber},
        {"TotalAmount", kNumber},
        {"TotalQuantity", kNumber},
        {"OrderedUnitPacksize", kNumber},
        {"TotalOrderedAmount", kNumber},
        {"PackageDescription", kCode},
        {"GoodsIdentity", kCode},
        {"Weight", kNumber}}},
      {"orderresponse",
       {{"OrderResponseDate", kDate},
        {"OrderDate", kDate},
        {"ExpectedDeliveryDate", kDate},
        {"ExpectedDeliveryTime", kTime},
        {"DeliveryDate", kDate},
        {"DeliveryTime", kTime},
        {"ResponseType", kCode},
        {"LineItemStatus", kCode},
        {"TotalOrderedAmount", kNumber}}},
      {"deliverynote", kNoteReads},
      {"deliverynote-b", kNoteReads},
      // The report's station and producer are entries of its catalogues, matched as codes are.
      {"loadreport",
       {{"GeneratedDate", kDate},
        {"DateLoad", kDate},
        {"DateCustom", kDate},
        {"StationSendCode", kCode},
        {"StationSend", kCode},
        {"PipeProducer", kCode}}},
      {"qualitycert",
       {{"RWBillDate", kDate},
        {"QualityPipeCoatingSertificatesDate", kDate},
        {"Diameter", kNumber},
        {"Thickness", kNumber},
        {"Wagon", kCode}}},
      {"reconciliation",
       {{"CoacsuDate", kDate},
        {"PeriodStartDate", kDate},
        {"PeriodEndDate", kDate},
        {"DocumentDate", kDate},
        {"OpeningBalance", kNumber}}},
  };
  if (const auto control = kReaders.find(control_id); control != kReaders.end()) {
    if (const auto read = control->second.find(name); read != control->second.end()) {
      return read->second;
    }
  }
  if (const auto common = kCommon.find(name); common != kCommon.end()) return common->second;
  return std::nullopt;
}

}  // namespace

// Elements that hold names, places and remarks: free text, where blanks are content. Their
// names end so in every document the controls read.
bool NamedAsFreeText(const std::string& name) {
  return EndsWithOneOf(name, {"Name", "Description", "Remarks", "Street", "City", "Address",
                              "Person", "Contact", "Denomination", "Produser", "Producer", "Sender",
                              "Consigner", "Client", "Vendor", "Material"});
}

const std::vector<Table>& TablesOf(const std::string& control_id) {
  static const std::vector<Table> none;
  const auto found = ControlTables().find(control_id);
  return found == ControlTables().end() ? none : found->second;
}

ElementKind KindOf(const std::string& control_id, const Leaf& leaf) {
  const std::string value = Trimmed(leaf.value);
  // What a reader or a column table says comes first: a name it matches against a list is a
  // code, whatever its name ends with.
  if (const auto read = ReaderKind(control_id, leaf.name)) return {*read, "reader"};
  const grid::ColumnSpec* column = nullptr;
  std::string source;
  const auto found = ControlTables().find(control_id);
  if (found != ControlTables().end() && !leaf.attribute) {
    for (const Table& table : found->second) {
      for (const grid::ColumnSpec& spec : table.columns) {
        // A column names its element in the control's own document, and in the document an
        // intake takes it from.
        if ((spec.element.empty() || LastStep(spec.element) != leaf.name) &&
            (spec.intake_element.empty() || LastStep(spec.intake_element) != leaf.name)) {
          continue;
        }
        if (column == nullptr) {
          column = &spec;
          source = std::string("table ") + table.name;
        }
      }
    }
  }
  if (column != nullptr && column->decimals != grid::kText) return {Kind::kNumber, source};
  if (column != nullptr && column->code) return {Kind::kCode, source};
  if (NamedAsFreeText(leaf.name)) return {Kind::kFreeText, "name"};
  if (column != nullptr) {
    // A text column that holds no blank is swept as a code; one whose blanks are content is a
    // free text only by its name, and else fails as unnamed.
    if (value.find(' ') == std::string::npos) return {Kind::kCode, source};
    return {Kind::kUnnamed, source};
  }
  // A value of digits ("12", "2024-03-20T10:00", "10:00") may be a date, a time, a number or a
  // code, and only its reader knows which: the sweep does not guess by its form.
  if (!value.empty() && value.find_first_not_of("0123456789.,:-+TZ ") == std::string::npos) {
    return {Kind::kUnnamed, "none"};
  }
  // An element of white space alone holds no value of any kind: it takes the layouts of a
  // missing value, as a code does.
  if (value.empty() && !leaf.attribute) return {Kind::kCode, "empty"};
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
    case Kind::kUnnamed:
      return "unnamed";
    case Kind::kFreeText:
      break;
  }
  return "text";
}

}  // namespace kvad::sweep
