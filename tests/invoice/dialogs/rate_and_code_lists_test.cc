/*
 * Checks that the rate list is built from gathered rates plus the standard ones, and checks the
 * position and symbol lookups in the code tables. The locale separator is a comma unless
 * UseSeparator changes it mid-test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/lists/key_sort.h"
#include "invoice/common/code_tables.h"
#include "invoice/common/rate_list.h"
#include "invoice/dialogs/product_catalog.h"
#include "platform/locale/locale.h"

namespace kvad::invoice {
namespace {

class RateAndCodeListTest : public ::testing::Test {
 protected:
  void SetUp() override { UseSeparator(","); }
  void TearDown() override { locale::ClearOverride(); }
  static void UseSeparator(const std::string& sep) {
    locale::Override({sep, "%d.%m.%Y", "%H:%M:%S"});
  }
};

TEST_F(RateAndCodeListTest, RateListIsDeduplicatedInTheInvoicesAndTheDeliveryNotesWays) {
  std::vector<std::string> rates = {"20,00", "18,00", "Неоподаткований", "-1,00", ""};
  for (const std::string& rate : StandardRates()) rates.push_back(rate);
  // With default options, the duplicate 18,00 appears once and the empty entry is dropped. The
  // numbers run from highest down, followed by the untaxed text and -1,00.
  EXPECT_EQ(
      BuildRateList(rates, {.language = "ru"}),
      (std::vector<std::string>{"20,00", "18,00", "10,00", "0,00", "Неоподаткований", "-1,00"}));
  // Ascending with skip_minus_one, -1,00 is dropped, and the empty entry and untaxed text lead
  // before the rising numbers.
  EXPECT_EQ(BuildRateList(rates, {lists::NumberOrder::kAscending, /*skip_minus_one=*/true, "ru"}),
            (std::vector<std::string>{"", "Неоподаткований", "0,00", "10,00", "18,00", "20,00"}));
  // StandardRates formats with the current separator.
  UseSeparator(".");
  EXPECT_EQ(StandardRates(), (std::vector<std::string>{"18.00", "10.00", "0.00"}));
}

TEST_F(RateAndCodeListTest, CodeTablesMapPositionsAndCodes) {
  // SymbolAt gives the empty symbol for position 9 and the fallback for -1. IndexOfSymbol ignores
  // case ("kgm", "ee") and gives -1 for an unknown symbol.
  EXPECT_EQ(SymbolAt(UnitTable(), 0, "x"), "PCE");
  EXPECT_EQ(SymbolAt(UnitTable(), 8, "x"), "LTR");
  EXPECT_EQ(SymbolAt(UnitTable(), 9, "x"), "");
  EXPECT_EQ(SymbolAt(UnitTable(), -1, "KG"), "KG");
  EXPECT_EQ(SymbolAt(CountryShortList(), 10, "any"), "");
  EXPECT_EQ(IndexOfSymbol(UnitTable(), "kgm"), 1);
  EXPECT_EQ(IndexOfSymbol(UnitTable(), "KG"), -1);
  EXPECT_EQ(IndexOfSymbol(CountryShortList(), "ee"), 9);
  EXPECT_EQ(UnitTable()[0].text, "Штукa");  // the last letter is Latin
}

}  // namespace
}  // namespace kvad::invoice
