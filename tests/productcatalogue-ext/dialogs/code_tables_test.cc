/*
 * Checks the catalogue's code tables and the line dialog's lists built from them. The unit table
 * extends the invoice table, and symbol and index lookups fall back or fail in fixed ways. Line
 * types and item functions map both ways. A freshly loaded dialog fills each list, formats rates
 * with the locale in force at load, and selects nothing.
 */
#include "productcatalogue-ext/dialogs/code_tables.h"

#include <gtest/gtest.h>

#include "invoice/common/code_tables.h"
#include "tests/productcatalogue-ext/dialogs/dialogs_fixture.h"

namespace kvad::catalogue {
namespace {

using testing::CatalogueDialogsTest;

TEST(CatalogueCodeTablesTest, UnitsAreTheInvoicesNineAndTwoMore) {
  ASSERT_EQ(UnitTable().size(), invoice::UnitTable().size() + 2);
  EXPECT_EQ(UnitTable()[0].code, "PCE");
  EXPECT_EQ(UnitTable()[0].text, invoice::UnitTable()[0].text);
  // Positions 9 and 10 are the two units past the invoice table's own. Position 11 is past the end
  // and gives empty text even with a fallback, while -1 (no selection) gives the fallback.
  EXPECT_EQ(lists::SymbolAt(UnitTable(), 9, ""), "PU");
  EXPECT_EQ(lists::SymbolAt(UnitTable(), 10, ""), "BME");
  EXPECT_EQ(lists::SymbolAt(UnitTable(), 11, "typed"), "");
  EXPECT_EQ(lists::SymbolAt(UnitTable(), -1, "typed"), "typed");
  // Symbol lookups ignore case: "kgm" finds the entry at 1.
  EXPECT_EQ(lists::IndexOfSymbol(UnitTable(), "kgm"), 1);
  EXPECT_EQ(lists::IndexOfSymbol(UnitTable(), "bme"), 10);
}

TEST(CatalogueCodeTablesTest, LineTypesLevelsAndItemFunctions) {
  EXPECT_EQ(SetLineType("CU"), 0);
  EXPECT_EQ(SetLineType("tu"), 1);
  EXPECT_EQ(SetLineType("du"), 2);
  EXPECT_EQ(SetLineType("RC"), -1);
  EXPECT_EQ(SetLineType(""), -1);
  EXPECT_EQ(lists::IndexOfSymbol(ItemTypeTable(), "vq"), 2);
  EXPECT_EQ(lists::IndexOfSymbol(ItemTypeTable(), "XX"), -1);
  // Item-function positions map to line types out of order. An out-of-range position falls back to
  // "4" and an unknown type gives -1.
  const char* expected_types[] = {"2", "3", "4", "5", "1"};
  for (int position = 0; position < 5; ++position) {
    EXPECT_EQ(LineTypeOfFunction(position), expected_types[position]);
    EXPECT_EQ(FunctionOfLineType(expected_types[position]), position);
  }
  EXPECT_EQ(LineTypeOfFunction(-1), "4");
  EXPECT_EQ(LineTypeOfFunction(5), "4");
  EXPECT_EQ(FunctionOfLineType("6"), -1);
}

TEST_F(CatalogueDialogsTest, RatesFollowTheLocaleOfTheDialogsLoad) {
  // The comma is set before the lazy dialog is first dereferenced, so the load formats the rates
  // with it. A rate text using the other separator then matches nothing.
  UseSeparator(",");
  DlgDodaj& dlg = *dialog;
  ASSERT_EQ(dlg.cboxStawkaVAT.ListCount(), 3);
  EXPECT_EQ(dlg.cboxStawkaVAT.List(0), "0,000");
  EXPECT_EQ(dlg.symbolStawkaVAT(1), "10,000");
  EXPECT_EQ(dlg.indexStawkaVAT("18,000"), 2);
  EXPECT_EQ(dlg.indexStawkaVAT("18.000"), -1);
  dlg.cboxStawkaVAT.SetText("zw.");
  EXPECT_EQ(dlg.symbolStawkaVAT(-1), "zw.");
  EXPECT_EQ(dlg.symbolStawkaVAT(3), "");
}

TEST_F(CatalogueDialogsTest, LoadFillsEveryListAndSelectsNothing) {
  DlgDodaj& dlg = *dialog;
  EXPECT_EQ(dlg.cboxJednostkaMiary.ListCount(), 11);
  EXPECT_EQ(dlg.cboxJednostkaMiary.List(10), "блистр");
  EXPECT_EQ(dlg.cboxKodVAT.ListCount(), 2);
  EXPECT_EQ(dlg.cboxTypProduktu.List(1), "На заказ");
  EXPECT_EQ(dlg.cboxItemType.List(4), "DU - ед. отгрузки");
  EXPECT_EQ(dlg.cboxPackageType.ListCount(), 0);
  EXPECT_EQ(dlg.cboxLanguageCode.List(1), "EN");
  for (forms::ComboBox* combo : {&dlg.cboxJednostkaMiary, &dlg.cboxKodVAT, &dlg.cboxStawkaVAT,
                                 &dlg.cboxTypProduktu, &dlg.cboxItemType, &dlg.cboxLanguageCode}) {
    EXPECT_EQ(combo->ListIndex(), -1) << combo->Name();
  }
  EXPECT_EQ(members.linetype, -1);
  EXPECT_FALSE(members.HasTU);
  EXPECT_EQ(dlg.symbolJednostkiMiary(10), "BME");
  EXPECT_EQ(dlg.symbolKodVAT(1), "E");
  EXPECT_EQ(dlg.indexKodVAT("e"), 1);
}

}  // namespace
}  // namespace kvad::catalogue
