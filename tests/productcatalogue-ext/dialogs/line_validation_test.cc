/*
 * Checks DlgDodaj::Walidacja rule by rule. Each case changes one field of a dialog filled as a
 * valid new line, then reads the verdict, the single critical message shown and where the focus
 * ends. Every case opens a fresh dialog through ValidLine and unloads it afterwards, so no case
 * sees another's edits. Some cases set members.linetype or the dialog's action to reach rules that
 * depend on the line's level, and some read members.HasTU and HasDU, which the check sets from a
 * new line's unit groups.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "productcatalogue-ext/dialogs/code_tables.h"
#include "productcatalogue-ext/dialogs/dlg_dodaj.h"
#include "tests/productcatalogue-ext/dialogs/dialogs_fixture.h"

namespace kvad::catalogue {
namespace {

using testing::CatalogueDialogsTest;

// The text Walidacja shows for a wrong or missing value, with the field named as its label reads.
std::string FieldMessage(const std::string& field) {
  return "Стоимость для поля '" + field + "' есть ошибочная или отсутсвует";
}

class LineValidationTest : public CatalogueDialogsTest {
 protected:
  // The dialog shown with a valid new line and the focus on OK.
  DlgDodaj& ValidLine() {
    DlgDodaj& dlg = OpenDialog();
    FillValidLine(dlg);
    // The item function list is rebuilt from kItemFunctions with new picked, so the check always
    // sees the full list whatever the fill left in it.
    dlg.cboxItemFunctionCode.Clear();
    for (std::string_view function : kItemFunctions) {
      dlg.cboxItemFunctionCode.AddItem(std::string(function));
    }
    dlg.cboxItemFunctionCode.SetListIndex(kFunctionNew);
    // Level 0 is a product line; cases that test a unit level set their own level after this.
    members.linetype = 0;
    // With focus on OK, a case that passes is recognised by the focus staying there.
    page.Focus(dlg.btnDodaj);
    return dlg;
  }
};

struct RuleCase {
  const char* name;
  std::function<void(DlgDodaj&)> change;
  std::string message;  // empty: the line passes
  const char* focus;    // the focused field after the message
};

TEST_F(LineValidationTest, EachKindOfRuleRefusesWithItsMessageAndFocus) {
  // Each case spoils one field; a refusal must show exactly one message. GTINs must be all digits,
  // 15 digits are too many and 3 are enough. A country code may have 3 characters but not 4. The
  // rate must be a number or zw. with its stop, in any case.
  const RuleCase cases[] = {
      {"name of blanks", [](DlgDodaj& d) { d.txtNazwaProd.SetText("   "); },
       FieldMessage("Наименование товара"), "txtNazwaProd"},
      {"GTIN with a letter", [](DlgDodaj& d) { d.txtEANProd.SetText("12a"); },
       FieldMessage("GTIN товара"), "txtEANProd"},
      {"GTIN of 15 digits", [](DlgDodaj& d) { d.txtEANProd.SetText("123456789012345"); },
       FieldMessage("GTIN товара"), "txtEANProd"},
      {"GTIN of 3 digits", [](DlgDodaj& d) { d.txtEANProd.SetText("123"); }, "", "btnDodaj"},
      {"GTIN a negative number", [](DlgDodaj& d) { d.txtEANProd.SetText(" -1.5E3"); },
       FieldMessage("GTIN товара"), "txtEANProd"},
      {"GTIN with a decimal point", [](DlgDodaj& d) { d.txtEANProd.SetText("4600000000.17"); },
       FieldMessage("GTIN товара"), "txtEANProd"},
      {"country of 4 characters", [](DlgDodaj& d) { d.cboxLanguageCode.SetText("RUSS"); },
       FieldMessage("Страна происхождения товара"), "cboxLanguageCode"},
      {"no VAT code", [](DlgDodaj& d) { d.cboxKodVAT.SetListIndex(-1); },
       FieldMessage("Ставка НДС"), "cboxStawkaVAT"},
      {"country of 3 characters", [](DlgDodaj& d) { d.cboxLanguageCode.SetText("RUS"); }, "",
       "btnDodaj"},
      {"package type of 4", [](DlgDodaj& d) { d.cboxPackageType.SetText("PALL"); },
       FieldMessage("Тип упаковки (код)"), "cboxPackageType"},
      {"item function typed", [](DlgDodaj& d) { d.cboxItemFunctionCode.SetText("Новый"); },
       FieldMessage("Требуемое действие"), "cboxItemFunctionCode"},
      {"rate zw. in capitals", [](DlgDodaj& d) { d.cboxStawkaVAT.SetText("ZW."); }, "", "btnDodaj"},
      {"rate zw without stop", [](DlgDodaj& d) { d.cboxStawkaVAT.SetText("zw"); },
       FieldMessage("Ставка НДС"), "cboxStawkaVAT"},
      {"rate typed number", [](DlgDodaj& d) { d.cboxStawkaVAT.SetText("20"); }, "", "btnDodaj"},
      {"rate empty", [](DlgDodaj& d) { d.cboxStawkaVAT.SetText(""); }, FieldMessage("Ставка НДС"),
       "cboxStawkaVAT"},
      // A traded or despatch unit's line may go without a rate, as catalogues carry them; a rate
      // it is given is still judged.
      {"traded unit without a rate",
       [this](DlgDodaj& d) {
         // A traded unit's line (level 1) passes with a blank rate and no VAT code.
         members.linetype = 1;
         d.cboxKodVAT.SetListIndex(-1);
         d.cboxStawkaVAT.SetText("");
       },
       "", "btnDodaj"},
      {"despatch unit with a rate of blanks",
       [this](DlgDodaj& d) {
         members.linetype = 2;
         d.cboxStawkaVAT.SetText("  ");
       },
       "", "btnDodaj"},
      {"traded unit with a rate that is none",
       [this](DlgDodaj& d) {
         members.linetype = 1;
         d.cboxStawkaVAT.SetText("zw");
       },
       FieldMessage("Ставка НДС"), "cboxStawkaVAT"},
      {"consumer unit of a file without a rate",
       [this](DlgDodaj& d) {
         // -1 marks a consumer unit line read from a file, which still needs a rate.
         members.linetype = -1;
         d.cboxStawkaVAT.SetText("");
       },
       FieldMessage("Ставка НДС"), "cboxStawkaVAT"},
      {"price -1", [](DlgDodaj& d) { d.txtCenaNetto.SetText("-1"); },
       FieldMessage("Цена за единицу товара без налогов"), "txtCenaNetto"},
      {"price empty", [](DlgDodaj& d) { d.txtCenaNetto.SetText(""); }, "", "btnDodaj"},
      {"price with a comma", [](DlgDodaj& d) { d.txtCenaNetto.SetText("1,5"); }, "", "btnDodaj"},
      // Frozen goods: a storage temperature below zero is a real one.
      {"temperature below zero", [](DlgDodaj& d) { d.txtTemperature.SetText("-18.5"); }, "",
       "btnDodaj"},
      {"temperature no number", [](DlgDodaj& d) { d.txtTemperature.SetText("-x"); },
       FieldMessage("Температура хранения"), "txtTemperature"},
      {"alcohol below zero", [](DlgDodaj& d) { d.txtPercentOfAlcohol.SetText("-5"); },
       FieldMessage("Процент содержания алкоголя в продукте"), "txtPercentOfAlcohol"},
      {"hidden discount", [](DlgDodaj& d) { d.txtGrupaRabatowa.SetText("x"); },
       FieldMessage("Скидка"), "btnDodaj"},
      // The stacking factor is kept as typed: either separator is a number in it.
      {"stacking factor comma", [](DlgDodaj& d) { d.txtStackingFactor.SetText("12,5"); }, "",
       "btnDodaj"},
      {"stacking factor point", [](DlgDodaj& d) { d.txtStackingFactor.SetText("12.5"); }, "",
       "btnDodaj"},
      {"stacking factor both separators",
       [](DlgDodaj& d) { d.txtStackingFactor.SetText("1.200,5"); },
       FieldMessage("Коэффициент штабелируемости"), "txtStackingFactor"},
      {"stacking factor letters", [](DlgDodaj& d) { d.txtStackingFactor.SetText("a"); },
       FieldMessage("Коэффициент штабелируемости"), "txtStackingFactor"},
      // A file's "-1" is the mark of none; typed, it is a negative number.
      {"stacking factor typed -1", [](DlgDodaj& d) { d.txtStackingFactor.SetText("-1"); },
       FieldMessage("Коэффициент штабелируемости"), "txtStackingFactor"},
  };
  for (const RuleCase& c : cases) {
    DlgDodaj& dlg = ValidLine();
    c.change(dlg);
    // Cleared after the change, so only what Walidacja shows is counted.
    page.ClearMessages();
    const bool passed = dlg.Walidacja();
    EXPECT_EQ(passed, c.message.empty()) << c.name;
    if (!c.message.empty()) {
      ASSERT_EQ(page.Messages().size(), 1u) << c.name;
      EXPECT_EQ(page.Messages()[0].text, c.message) << c.name;
      EXPECT_EQ(page.Messages()[0].title, "KVAD");
      EXPECT_EQ(page.Messages()[0].icon, forms::MsgIcon::kCritical);
    } else {
      EXPECT_TRUE(page.Messages().empty()) << c.name;
    }
    // A refusal moves focus to the field at fault. A missing VAT code focuses the rate box, and
    // the hidden discount leaves the focus on OK.
    EXPECT_EQ(Focused(dlg), c.focus) << c.name;
    dlg.cboxLanguageCode.SetEnabled(true);
    dlg.Hide();
    dialog.Unload();
  }
}

// A rate typed with the other decimal separator is the rate the list holds: taken, shown in the
// user's form and paired with its code, on either desktop.
TEST_F(LineValidationTest, ARateWithTheOtherSeparatorIsTheSameRate) {
  // Each case sets the desktop's separator and types the rate with the other one; for example,
  // 18.5 on a comma desktop is accepted and shown as 18,5, with its code picked.
  const struct {
    const char* separator;
    const char* typed;
    const char* shown;
  } cases[] = {{",", "10.000", "10,000"}, {",", "18.5", "18,5"}, {".", "10,000", "10.000"}};
  for (const auto& c : cases) {
    UseSeparator(c.separator);
    DlgDodaj& dlg = ValidLine();
    dlg.cboxStawkaVAT.SetText(c.typed);
    page.ClearMessages();
    EXPECT_TRUE(dlg.Walidacja()) << c.typed;
    EXPECT_TRUE(page.Messages().empty()) << c.typed;
    EXPECT_EQ(dlg.cboxStawkaVAT.Text(), c.shown) << c.typed;
    EXPECT_NE(dlg.cboxKodVAT.ListIndex(), -1) << c.typed;
    dlg.Hide();
    dialog.Unload();
  }
}

// A unit's rate of white space alone is an empty one: the line gets neither a rate nor the code
// the typing paired with it, which the catalogue would refuse without a rate.
TEST_F(LineValidationTest, AUnitsRateOfWhiteSpaceAloneIsLeftOutWithItsCode) {
  // Spaces, a tab and a line break each count as no rate for a despatch unit's line (level 2).
  for (const char* rate : {"  ", "\t", "\r\n"}) {
    DlgDodaj& dlg = ValidLine();
    members.linetype = 2;
    dlg.cboxStawkaVAT.SetText(rate);
    EXPECT_TRUE(dlg.Walidacja()) << '"' << rate << '"';
    EXPECT_EQ(dlg.cboxStawkaVAT.Text(), "") << '"' << rate << '"';
    // The VAT code box is cleared too, and symbolKodVAT of index -1 gives an empty code.
    EXPECT_EQ(dlg.cboxKodVAT.ListIndex(), -1) << '"' << rate << '"';
    EXPECT_EQ(dlg.symbolKodVAT(dlg.cboxKodVAT.ListIndex()), "") << '"' << rate << '"';
    dlg.Hide();
    dialog.Unload();
  }
}

TEST_F(LineValidationTest, TheRuleOfAFieldTheUserCannotChangeIsNotChecked) {
  // A field the item function disabled holds what the road filled; a refusal would name a field
  // the user cannot mend in this dialog.
  const struct {
    const char* field;  // disabled
    std::function<void(DlgDodaj&)> spoil;
  } cases[] = {
      {"cboxLanguageCode", [](DlgDodaj& d) { d.cboxLanguageCode.SetText("RUSS"); }},
      {"cboxStawkaVAT", [](DlgDodaj& d) { d.cboxKodVAT.SetListIndex(-1); }},
      {"cboxStawkaVAT", [](DlgDodaj& d) { d.cboxStawkaVAT.SetText(""); }},
      {"txtWaga", [](DlgDodaj& d) { d.txtWaga.SetText("-1.000"); }},
  };
  for (const auto& c : cases) {
    DlgDodaj& dlg = ValidLine();
    c.spoil(dlg);
    // Disabling the named field skips its rule. For the missing VAT code the rate box is the one
    // disabled, since that rule reports on cboxStawkaVAT.
    dlg.FindControl(c.field)->SetEnabled(false);
    EXPECT_TRUE(dlg.Walidacja()) << c.field;
    EXPECT_EQ(Focused(dlg), "btnDodaj") << c.field;
    dlg.Hide();
    dialog.Unload();
  }
  EXPECT_TRUE(page.Messages().empty());
}

// One dialog serves both values.
TEST_F(LineValidationTest, ThePriceIsNormalisedBeforeItIsCheckedAndKeepsItsDecimals) {
  DlgDodaj& dlg = ValidLine();
  for (const auto& [typed, checked] :
       {std::pair{"1,5", "1.500"}, std::pair{"12,3456", "12.3456"}}) {
    dlg.txtCenaNetto.SetText(typed);
    EXPECT_TRUE(dlg.Walidacja());
    // A comma price is rewritten with a point and at least three decimals before the check: 1,5
    // becomes 1.500, while 12,3456 keeps all four.
    EXPECT_EQ(dlg.txtCenaNetto.Text(), checked);
  }
}

TEST_F(LineValidationTest, UnitGroupsOfANewLine) {
  const std::string packs_tu =
      "Поле 'Количество потребительских упаковок в торговой единице' указано неправильное "
      "значение";
  const std::string packs_du =
      "Поле 'Количество торговых упаковок в единице отгрузки' указано неправильное значение.";
  // Each case gives the flags expected after the check. A traded group counts once its GTIN is
  // set, and a despatch group only on top of one, so a despatch field without a traded GTIN is
  // refused with focus on txtEANTU. Pack sizes must be non-negative numbers, and blanks count as
  // empty.
  const struct {
    const char* name;
    std::function<void(DlgDodaj&)> change;
    std::string message;
    const char* focus;
    bool has_tu, has_du;
  } cases[] = {
      {"nothing", [](DlgDodaj&) {}, "", "btnDodaj", false, false},
      {"TU GTIN only", [](DlgDodaj& d) { d.txtEANTU.SetText("4600000000024"); }, "", "btnDodaj",
       true, false},
      {"TU and DU",
       [](DlgDodaj& d) {
         d.txtEANTU.SetText("4600000000024");
         d.txtUnitPacksizeTU.SetText("12");
         d.cboxPackageTypeDU.SetText("PX");
         d.txtUnitPacksizeDU.SetText("40");
       },
       "", "btnDodaj", true, true},
      {"TU pack size letters", [](DlgDodaj& d) { d.txtUnitPacksizeTU.SetText("x"); }, packs_tu,
       "txtUnitPacksizeTU", false, false},
      {"DU pack size negative",
       [](DlgDodaj& d) {
         // The traded GTIN lets the check reach the despatch group's pack size, and the traded
         // group is taken before the refusal.
         d.txtEANTU.SetText("1");
         d.txtUnitPacksizeDU.SetText("-4");
       },
       packs_du, "txtUnitPacksizeDU", true, false},
      {"negative DU width",
       [](DlgDodaj& d) {
         d.txtEANTU.SetText("1");
         d.txtWidthDU.SetText("-2");
       },
       FieldMessage("Ширина"), "txtWidthDU", true, false},
      {"DU without TU", [](DlgDodaj& d) { d.txtLengthDU.SetText("3"); },
       "GTIN торговой упаковки не заполнено", "txtEANTU", false, false},
      {"TU of blanks only", [](DlgDodaj& d) { d.txtHeightTU.SetText("  "); }, "", "btnDodaj", false,
       false},
  };
  for (const auto& c : cases) {
    DlgDodaj& dlg = ValidLine();
    // Both flags start true, so each case shows what Walidacja sets them to.
    members.HasTU = members.HasDU = true;
    c.change(dlg);
    page.ClearMessages();
    EXPECT_EQ(dlg.Walidacja(), c.message.empty()) << c.name;
    if (!c.message.empty()) {
      ASSERT_EQ(page.MessageTexts().size(), 1u) << c.name;
      EXPECT_EQ(page.MessageTexts()[0], c.message) << c.name;
    }
    EXPECT_EQ(Focused(dlg), c.focus) << c.name;
    EXPECT_EQ(members.HasTU, c.has_tu) << c.name;
    EXPECT_EQ(members.HasDU, c.has_du) << c.name;
    dlg.Hide();
    dialog.Unload();
  }
}

TEST_F(LineValidationTest, UnitGroupsAreLookedAtOnlyWhenANewLineCanFillThem) {
  // A changed line of any level, and an edited product (level 0) whose groups show its linked
  // units disabled: what the groups hold is never refused, and no unit is taken.
  const struct {
    int linetype;
    int action;
  } cases[] = {{1, 0}, {2, 0}, {-1, 0}, {0, 1}};
  for (const auto& k : cases) {
    DlgDodaj& dlg = ValidLine();
    members.linetype = k.linetype;
    // With these pairs the unit groups are skipped, so the negative length and weight pass and
    // neither flag is set.
    dlg.SetAction(k.action);
    dlg.txtLengthDU.SetText("-3");
    dlg.txtEANTU.SetText("1");
    dlg.txtWeightTU.SetText("-1.000");
    EXPECT_TRUE(dlg.Walidacja()) << k.linetype;
    EXPECT_FALSE(members.HasTU);
    EXPECT_FALSE(members.HasDU);
    dlg.Hide();
    dialog.Unload();
  }
  EXPECT_TRUE(page.Messages().empty());
}

}  // namespace
}  // namespace kvad::catalogue
