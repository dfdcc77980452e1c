/*
 * Holds the catalogue line dialog's fixed code tables as constant arrays handed out as spans. The
 * unit table is built once from the invoice's units plus two of its own. Small lookups map between
 * item-function positions and line types, and between item types and hierarchy levels.
 */
#include "productcatalogue-ext/dialogs/code_tables.h"

#include "framework/numbers/numbers.h"
#include "invoice/common/code_tables.h"
#include "platform/text/text.h"

namespace kvad::catalogue {
namespace {

constexpr CodeEntry kVatCodes[] = {{"S", "S"}, {"E", "E"}};
constexpr CodeEntry kItemTypes[] = {{"CU - потребительской ед.", "CU"},
                                    {"RC - возвратная ед.", "RC"},
                                    {"VQ - товар с переменными измерениями", "VQ"},
                                    {"TU - торговая ед.", "TU"},
                                    {"DU - ед. отгрузки", "DU"}};
constexpr CodeEntry kProductTypes[] = {{"Со склада", "M"}, {"На заказ", "Z"}};
constexpr CodeEntry kCountries[] = {{"RU", "RU"}, {"EN", "EN"}};
constexpr std::string_view kVatRates[] = {"0.000", "10.000", "18.000"};
// Line type of each item-function position.
constexpr std::string_view kLineTypes[] = {"2", "3", "4", "5", "1"};

}  // namespace

std::span<const CodeEntry> UnitTable() {
  // The invoice's units stay the one list of the nine; this control lists two more.
  static const std::vector<CodeEntry> table = [] {
    // Built once, at the first call. The returned span views this static vector, so it stays valid
    // for the rest of the program and later calls copy nothing.
    std::span<const CodeEntry> base = invoice::UnitTable();
    std::vector<CodeEntry> units(base.begin(), base.end());
    units.push_back({"Подносик", "PU"});
    units.push_back({"блистр", "BME"});
    return units;
  }();
  return table;
}

std::span<const CodeEntry> VatCodeTable() { return kVatCodes; }
std::span<const CodeEntry> ItemTypeTable() { return kItemTypes; }
std::span<const CodeEntry> ProductTypeTable() { return kProductTypes; }
std::span<const CodeEntry> CountryTable() { return kCountries; }

std::vector<std::string> VatRateTexts() {
  std::vector<std::string> rates;
  for (std::string_view rate : kVatRates) {
    std::string text(rate);
    // Each rate goes through NormalizeNumber with three decimals, and the list is built anew on
    // every call rather than cached.
    rates.push_back(numbers::NormalizeNumber(text, 3));
  }
  return rates;
}

std::string LineTypeOfFunction(int position) {
  // Negative positions, such as -1 for no selection, and positions past the five entries both fall
  // back to "4". That is the line type at position 2, kFunctionInformation.
  if (position < 0 || position >= static_cast<int>(std::size(kLineTypes))) return "4";
  return std::string(kLineTypes[position]);
}

int FunctionOfLineType(std::string_view line_type) {
  // A linear search with exact comparison, so a padded text such as " 1" gives -1.
  for (int i = 0; i < static_cast<int>(std::size(kLineTypes)); ++i) {
    if (kLineTypes[i] == line_type) return i;
  }
  return -1;
}

// Upper-cases first, so "tu" gives 1. RC and VQ, though present in ItemTypeTable, have no level
// and give -1.
int SetLineType(std::string_view item_type) {
  const std::string upper = text::UCase(item_type);
  if (upper == "CU") return 0;
  if (upper == "TU") return 1;
  if (upper == "DU") return 2;
  return -1;
}

// The inverse of SetLineType for levels 0 to 2.
std::string ItemTypeOfLevel(int level) {
  switch (level) {
    case 0:
      return "CU";
    case 1:
      return "TU";
    case 2:
      return "DU";
    default:
      return "";
  }
}

}  // namespace kvad::catalogue
