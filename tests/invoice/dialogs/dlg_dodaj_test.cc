/*
 * Tests the invoice line dialog DlgDodaj on a headless page: each test builds the dialog through
 * the fixture's MakeLineDialog, sometimes with a dictionary answer, then either sets box texts
 * directly or types, focuses and clicks through the page. It then reads back box texts, combo
 * lists, the focused control, DialogResult and the message boxes the page recorded. The amount
 * boxes are recomputed on each SetText, so a test can read net, VAT and gross straight after
 * setting quantity, price or rate. The separator is chosen with UseSeparator before a dialog is
 * made, and the fixture's TearDown expects the page to report no problems.
 */
#include "invoice/dialogs/dlg_dodaj.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/lists/combo_sync.h"
#include "tests/invoice/dialogs/dialogs_fixture.h"

namespace kvad::invoice {
namespace {

using testing::CatalogAnswer;
using testing::Item;

// Adds the starting line shared by most tests and a way to read which control has focus.
class DlgDodajTest : public testing::DialogsTest {
 protected:
  // A shown dialog (modeless, so the test can act as the user) with a valid line in it.
  std::unique_ptr<DlgDodaj> ShownWithValidLine(const std::string& catalog_xml = "") {
    auto dlg = MakeLineDialog(catalog_xml);
    dlg->Show();
    // A line on the "," locale from SetUp that passes every check: 10 x 12,55 at 18,00 gives
    // 125,50 net and 22,59 VAT. A case that changes one field therefore expects that field's
    // message.
    dlg->txtNazwaProd.SetText("Труба стальная");
    dlg->txtEANProd.SetText("5901234123457");
    dlg->txtKodSprzed.SetText("S-1");
    dlg->txtIloscWart.SetText("10");
    dlg->txtInvoiceUnitNetPrice.SetText("12,55");
    dlg->cboxStawkaVAT.SetText("18,00");
    dlg->cboxJednostkaMiary.SetListIndex(0);
    return dlg;
  }
  // Returns "" when nothing has focus, which is what the passing cases give as their expected
  // focus.
  static std::string Focused(const DlgDodaj& dlg) {
    return dlg.ActiveControl() ? dlg.ActiveControl()->Name() : "";
  }
};

TEST_F(DlgDodajTest, WalidacjaStopsAtTheFirstBadFieldWithItsMessageAndFocus) {
  struct Case {
    const char* name;
    std::function<void(DlgDodaj&)> change;
    const char* message;  // "" when the line passes
    const char* focus;
  };
  // The expected focus is usually the box the message names; the amount cases below are the
  // exception, landing on the quantity box.
  const Case cases[] = {
      {"valid", [](DlgDodaj&) {}, "", ""},
      {"no EAN", [](DlgDodaj& d) { d.txtEANProd.SetText(""); }, "Не задано поле 'EAN продукта'",
       "txtEANProd"},
      {"EAN with letters", [](DlgDodaj& d) { d.txtEANProd.SetText("59A1"); },
       "Некорректное значение поля 'EAN продукта'", "txtEANProd"},
      // A code's length is the code's: the blanks typed around it are not written.
      {"EAN of 14 digits with blanks around it",
       [](DlgDodaj& d) { d.txtEANProd.SetText(" 46012345100111 "); }, "", ""},
      {"EAN of 15 digits with blanks around it",
       [](DlgDodaj& d) { d.txtEANProd.SetText(" 460123451001110 "); },
       "Некорректное значение поля 'EAN продукта'", "txtEANProd"},
      {"item codes of 18 characters with blanks around them",
       [](DlgDodaj& d) {
         // A tab, CR/LF and blanks around an 18-character code are trimmed before its length is
         // judged, so both codes pass.
         d.txtKodKup.SetText("\tK-1234567890123456\r\n");
         d.txtKodSprzed.SetText(" S-1234567890123456 ");
       },
       "", ""},
      {"no quantity", [](DlgDodaj& d) { d.txtIloscWart.SetText(""); },
       "Отсутствует или некорректное значение поля 'Количество по счету-фактуре'", "txtIloscWart"},
      {"quantity of the most whole digits a number has",
       [](DlgDodaj& d) {
         // A 38-digit quantity passes where the 39-digit one below fails. The tiny price keeps the
         // net amount below the size the amount cases refuse, so only the quantity's own limit is
         // tested.
         d.txtIloscWart.SetText("12345678901234567890123456789012345678");
         d.txtInvoiceUnitNetPrice.SetText("0,00001");
       },
       "", ""},
      {"quantity past the whole digits a number has",
       [](DlgDodaj& d) { d.txtIloscWart.SetText("123456789012345678901234567890123456789"); },
       "Отсутствует или некорректное значение поля 'Количество по счету-фактуре'", "txtIloscWart"},
      {"quantity that its box's decimals carry past them",
       [](DlgDodaj& d) { d.txtIloscWart.SetText("99999999999999999999999999999999999999,9999"); },
       "Отсутствует или некорректное значение поля 'Количество по счету-фактуре'", "txtIloscWart"},
      {"negative quantity", [](DlgDodaj& d) { d.txtIloscWart.SetText("-5"); },
       "Отсутствует или некорректное значение поля 'Количество по счету-фактуре'", "txtIloscWart"},
      {"no price", [](DlgDodaj& d) { d.txtInvoiceUnitNetPrice.SetText(""); },
       "Нет или ошибочная величина для поля 'Цена нетто'", "txtInvoiceUnitNetPrice"},
      {"negative price", [](DlgDodaj& d) { d.txtInvoiceUnitNetPrice.SetText("-5"); },
       "Нет или ошибочная величина для поля 'Цена нетто'", "txtInvoiceUnitNetPrice"},
      {"price with digits grouped",
       [](DlgDodaj& d) { d.txtInvoiceUnitNetPrice.SetText("1 234,50"); },
       "Нет или ошибочная величина для поля 'Цена нетто'", "txtInvoiceUnitNetPrice"},
      {"zero quantity and price",
       [](DlgDodaj& d) {
         // Zero is neither missing nor negative, so a zero quantity and price pass, with zero
         // amounts.
         d.txtIloscWart.SetText("0");
         d.txtInvoiceUnitNetPrice.SetText("0");
       },
       "", ""},
      {"no rate", [](DlgDodaj& d) { d.cboxStawkaVAT.SetText(""); },
       "Отсутствует или некорректное значение поля 'Ставка НДС'", "cboxStawkaVAT"},
      {"rate no number", [](DlgDodaj& d) { d.cboxStawkaVAT.SetText("18%"); },
       "Отсутствует или некорректное значение поля 'Ставка НДС'", "cboxStawkaVAT"},
      {"negative rate", [](DlgDodaj& d) { d.cboxStawkaVAT.SetText("-10,00"); },
       "Отсутствует или некорректное значение поля 'Ставка НДС'", "cboxStawkaVAT"},
      {"rate of a whole", [](DlgDodaj& d) { d.cboxStawkaVAT.SetText("100"); }, "", ""},
      {"rate past a whole", [](DlgDodaj& d) { d.cboxStawkaVAT.SetText("100,01"); },
       "Отсутствует или некорректное значение поля 'Ставка НДС'", "cboxStawkaVAT"},
      {"not taxed", [](DlgDodaj& d) { d.cboxStawkaVAT.SetText("Неоподаткований"); }, "", ""},
      {"net amount too large",
       [](DlgDodaj& d) {
         // The message names the net amount, yet focus goes to the quantity box.
         d.txtIloscWart.SetText("99999999999999999999");
         d.txtInvoiceUnitNetPrice.SetText("9999999999999999999");
       },
       "Некорректное значение поля 'Сума без НДС'", "txtIloscWart"},
      {"net amount beyond every exact decimal",
       [](DlgDodaj& d) {
         d.txtIloscWart.SetText("99999999999999999999");
         d.txtInvoiceUnitNetPrice.SetText("99999999999999999999");
       },
       "Некорректное значение поля 'Сума без НДС'", "txtIloscWart"},
      {"gross amount too large",
       [](DlgDodaj& d) {
         // The net, 9e19 x 1e18 = 9e37, passes on its own. Adding the line's 18 % VAT gives
         // 1,062e38 gross, which the gross check refuses.
         d.txtIloscWart.SetText("90000000000000000000");
         d.txtInvoiceUnitNetPrice.SetText("1000000000000000000");
       },
       "Некорректное значение поля 'Сума с НДС'", "txtIloscWart"},
      {"quantity and net past a double's 15 digits",
       [](DlgDodaj& d) {
         // Sixteen digits are more than a double holds exactly, and the line still passes.
         d.txtIloscWart.SetText("1234567890123456");
         d.txtInvoiceUnitNetPrice.SetText("1");
       },
       "", ""},
      {"blank unit", [](DlgDodaj& d) { d.cboxJednostkaMiary.SetText("  "); },
       "Не задано поле 'Единица измерения'", "cboxJednostkaMiary"},
      {"customs part 3 missing", [](DlgDodaj& d) { d.txtCDN1.SetText("123"); },
       "ГТД - обязательный", "txtCDN3"},
      {"customs part 1 missing", [](DlgDodaj& d) { d.txtCDN3.SetText("1234"); },
       "ГТД - обязательный", "txtCDN1"},
      {"customs part 1 with a letter",
       [](DlgDodaj& d) {
         // Part 1 is refused for its letter. In the next case part 4 is refused for containing
         // "/", the separator between the parts.
         d.txtCDN1.SetText("12A45678");
         d.txtCDN3.SetText("1234567");
       },
       "ГТД - обязательный", "txtCDN1"},
      {"customs part 4 with the separator",
       [](DlgDodaj& d) {
         d.txtCDN1.SetText("12345678");
         d.txtCDN3.SetText("1234567");
         d.txtCDN4.SetText("1/2");
       },
       "ГТД - обязательный", "txtCDN4"},
      {"customs number padded",
       [](DlgDodaj& d) {
         // Short parts pass. WalidacjaNormalisesWhatItAccepts shows how they are padded.
         d.txtCDN1.SetText("П123");
         d.txtCDN3.SetText("1234");
       },
       "", ""},
      {"country by name", [](DlgDodaj& d) { d.comboCountry.SetText("Россия"); },
       "Код ISO неправильный", "comboCountry"},
      {"country in brackets", [](DlgDodaj& d) { d.comboCountry.SetText("(ru)Россия"); }, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto dlg = ShownWithValidLine();
    // Clears the boxes that building the line may have raised, so the last box can only be
    // Walidacja's.
    page.ClearMessages();
    c.change(*dlg);
    // With false the check is not quiet: it shows its box and moves focus. QuietWalidacja covers
    // the quiet case.
    const bool ok = dlg->Walidacja(false, 0);
    EXPECT_EQ(ok, std::string(c.message).empty());
    if (!ok) {
      ASSERT_FALSE(page.Messages().empty());
      // Only the last box is compared, so an earlier box raised during the check would go
      // unnoticed here.
      const auto& box = page.Messages().back();
      EXPECT_EQ(box.text, c.message);
      EXPECT_EQ(box.title, "KVAD");
      EXPECT_EQ(box.icon, forms::MsgIcon::kExclamation);
      EXPECT_EQ(Focused(*dlg), c.focus);
    } else {
      EXPECT_TRUE(page.Messages().empty());
    }
  }
}

TEST_F(DlgDodajTest, WalidacjaNormalisesWhatItAccepts) {
  auto dlg = ShownWithValidLine();
  dlg->txtCDN1.SetText("П123");
  dlg->txtCDN3.SetText("1234");
  dlg->comboCountry.SetText("(ru)Россия");
  dlg->txtInvoiceUnitNetPrice.SetText("12.55");
  // The trimmed " 18 " is rewritten as the list writes its rates, 18,00. The VAT, 22,59, is shown
  // with three decimals like every amount box.
  dlg->cboxStawkaVAT.SetText(" 18 ");  // typed: it takes the form of the list's rates
  ASSERT_TRUE(dlg->Walidacja(false, 0));
  EXPECT_EQ(dlg->cboxStawkaVAT.Text(), "18,00");
  EXPECT_EQ(dlg->txtTaxAmount.Text(), "22,590");
  // Part 1 keeps its leading letter and is zero-filled to eight characters; part 3 is zero-filled
  // to seven digits.
  EXPECT_EQ(dlg->txtCDN1.Text(), "П0000123");
  EXPECT_EQ(dlg->txtCDN3.Text(), "0001234");
  EXPECT_EQ(dlg->comboCountry.Text(), "RU");
  // Quantities are shown with three decimals and prices with five, whatever was typed.
  EXPECT_EQ(dlg->txtIloscWart.Text(), "10,000");
  EXPECT_EQ(dlg->txtInvoiceUnitNetPrice.Text(), "12,55000");
  dlg->comboCountry.SetText("");
  EXPECT_TRUE(dlg->Walidacja(false, 0));  // the country is optional
}

TEST_F(DlgDodajTest, QuietWalidacjaShowsNothingAndMovesNoFocus) {
  auto dlg = ShownWithValidLine();
  dlg->txtKodKup.SetFocus();
  dlg->txtEANProd.SetText("");
  page.ClearMessages();
  // The EAN is missing, but the quiet check leaves focus on txtKodKup and raises no box.
  EXPECT_FALSE(dlg->Walidacja(true, 0));
  EXPECT_TRUE(page.Messages().empty());
  EXPECT_EQ(Focused(*dlg), "txtKodKup");
}

TEST_F(DlgDodajTest, AmountChainInBothSeparators) {
  for (const char* sep : {",", "."}) {
    SCOPED_TRACE(sep);
    // The separator is set before the dialog is made, so the dialog reads and writes numbers with
    // it.
    UseSeparator(sep);
    const std::string s = sep;
    auto dlg = MakeLineDialog("");
    dlg->txtIloscWart.SetText("10");
    dlg->txtInvoiceUnitNetPrice.SetText("12" + s + "55");
    // 10 x 12,55 = 125,5, shown with three decimals.
    EXPECT_EQ(dlg->txtNetAmount.Text(), "125" + s + "500");  // billed to the kopeck
    dlg->cboxStawkaVAT.SetText("18" + s + "00");
    EXPECT_EQ(dlg->txtTaxAmount.Text(), "22" + s + "590");
    EXPECT_EQ(dlg->txtGrossAmount.Text(), "148" + s + "090");
    // Not taxed gives zero VAT, and the gross falls back to the net.
    dlg->cboxStawkaVAT.SetText("Неоподаткований");
    EXPECT_EQ(dlg->txtTaxAmount.Text(), "0" + s + "000");
    EXPECT_EQ(dlg->txtGrossAmount.Text(), "125" + s + "500");
    // A large net amount keeps all its digits.
    dlg->cboxStawkaVAT.SetText("10" + s + "00");
    dlg->txtIloscWart.SetText("100");
    dlg->txtInvoiceUnitNetPrice.SetText("15000");
    EXPECT_EQ(dlg->txtNetAmount.Text(), "1500000" + s + "000");
    EXPECT_EQ(dlg->txtTaxAmount.Text(), "150000" + s + "000");
    EXPECT_EQ(dlg->txtGrossAmount.Text(), "1650000" + s + "000");
  }
}

// Net, VAT and gross agree after every change, whatever the rate: at 0 % the VAT text does not
// change, and the gross must still follow the net. Each is rounded once to kopecks.
TEST_F(DlgDodajTest, EveryChangeEndsWithNetVatAndGrossInAgreement) {
  struct Case {
    const char* rate;  // with "," as separator; the "." locale gets it converted
    const char* quantity;
    const char* price;
    const char* net;
    const char* tax;
    const char* gross;
  };
  const Case cases[] = {
      {"20,00", "25", "0,80", "20,000", "4,000", "24,000"},
      {"10,00", "25", "0,80", "20,000", "2,000", "22,000"},
      {"0,00", "25", "0,80", "20,000", "0,000", "20,000"},
      {"Неоподаткований", "25", "0,80", "20,000", "0,000", "20,000"},
      // The net is rounded half away from zero to kopecks, on the decimal digits.
      {"0,00", "10", "12,55", "125,500", "0,000", "125,500"},
      // The VAT likewise, once, from the exact product of rate and net: 0,202 is 0,20, and
      // 18 % of 46,47 (8,3646) is 8,36, not 8,365 rounded again to 8,37.
      {"20,00", "3", "0,335", "1,010", "0,200", "1,210"},
      {"Неоподаткований", "3", "0,335", "1,010", "0,000", "1,010"},
      {"18,00", "3", "15,49", "46,470", "8,360", "54,830"},
      {"18,00", "1", "0,47", "0,470", "0,080", "0,550"},
      {"18,00", "1", "-46,47", "-46,470", "-8,360", "-54,830"},  // away from zero below it too
      // The price enters the amount with the 5 decimals the grid shows, not cut to 3.
      {"18,00", "1000", "1,23456", "1234,560", "222,220", "1456,780"},
      {"0,00", "120", "85,12345", "10214,810", "0,000", "10214,810"},
      // And with its own decimals beyond them: 100000 x 0,123456 is 12345,60, not 12346,00.
      {"18,00", "100000", "0,123456", "12345,600", "2222,210", "14567,810"},
      // The exact product, rounded once: 10050000,90499999... is 10050000,90, though a
      // double's 15 digits show 10050000,9050000.
      {"18,00", "10000,001", "1004,99999", "10050000,900", "1809000,160", "11859001,060"},
      {"0,00", "3000,001", "3334,99999", "10005003,300", "0,000", "10005003,300"},
  };
  for (const char* sep : {",", "."}) {
    UseSeparator(sep);
    // Turns the "," written in the table into the separator of this pass, so one table serves both
    // locales.
    auto local = [&](std::string text) {
      for (char& c : text) {
        if (c == ',') c = sep[0];
      }
      return text;
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(sep) + " " + c.rate + " " + c.quantity + " x " + c.price);
      auto dlg = MakeLineDialog("");
      // An earlier line at this rate leaves its amounts in the boxes.
      dlg->cboxStawkaVAT.SetText(local(c.rate));
      dlg->txtIloscWart.SetText("2");
      dlg->txtInvoiceUnitNetPrice.SetText("1");
      dlg->txtIloscWart.SetText(c.quantity);
      dlg->txtInvoiceUnitNetPrice.SetText(local(c.price));
      EXPECT_EQ(dlg->txtNetAmount.Text(), local(c.net));
      EXPECT_EQ(dlg->txtTaxAmount.Text(), local(c.tax));
      EXPECT_EQ(dlg->txtGrossAmount.Text(), local(c.gross));
    }
  }
}

TEST_F(DlgDodajTest, TypedNumbersAreFormattedOnLeavingWithoutBeingCut) {
  auto dlg = MakeLineDialog("");
  dlg->Show();
  // Type goes through the page as keystrokes, unlike SetText, so leaving the box later runs its
  // formatting.
  page.Type(dlg->txtIloscWart, "10");
  page.Type(dlg->txtInvoiceUnitNetPrice, "12,34567");
  // The price is read with its 5 decimals: 10 x 12,34567, billed to the kopeck.
  EXPECT_EQ(dlg->txtNetAmount.Text(), "123,460");
  page.Focus(dlg->cboxJednostkaMiary);
  EXPECT_EQ(dlg->txtInvoiceUnitNetPrice.Text(), "12,34567");
  // A price with more decimals keeps them all; one with fewer shows five.
  page.ReplaceText(dlg->txtInvoiceUnitNetPrice, "0,123456");
  page.Focus(dlg->cboxJednostkaMiary);
  EXPECT_EQ(dlg->txtInvoiceUnitNetPrice.Text(), "0,123456");
  page.ReplaceText(dlg->txtInvoiceUnitNetPrice, "12,5");
  page.Focus(dlg->cboxJednostkaMiary);
  EXPECT_EQ(dlg->txtInvoiceUnitNetPrice.Text(), "12,50000");
  page.ReplaceText(dlg->txtInvoiceUnitNetPrice, "12,34567");
  // The price is put back to 12,34567 before the quantity is changed, so the net below is computed
  // from it.
  page.ReplaceText(dlg->txtIloscWart, "1234567");
  page.Focus(dlg->cboxJednostkaMiary);
  EXPECT_EQ(dlg->txtIloscWart.Text(), "1234567,000");
  // 1234567 x 12,34567 = 15241556,77489..., rounded to 15241556,77.
  EXPECT_EQ(dlg->txtNetAmount.Text(), "15241556,770");  // 1234567 x 12,34567
  EXPECT_TRUE(page.Messages().empty());
}

// A quantity or price being typed raises no box before it is a number, and leaves no amounts
// behind; leaving its box with what is no quantity or price names that field.
TEST_F(DlgDodajTest, ANumberBeingTypedRaisesNoBox) {
  const std::string price = "Нет или ошибочная величина для поля 'Цена нетто'";
  const std::string quantity =
      "Отсутствует или некорректное значение поля 'Количество по счету-фактуре'";
  struct Case {
    const char* price;
    // "-" and "1e" are no number yet, so the net box stays empty. "-5" is a number, so it is
    // computed (-50,000) while typed, and only leaving the box refuses it.
    const char* net;      // while the price is typed
    std::string message;  // on leaving the price box
  };
  const Case cases[] = {
      {"-", "", price},
      {"1e", "", price},
      {"-5", "-50,000", price},
      {"12,5", "125,000", ""},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.price);
    auto dlg = MakeLineDialog("");
    dlg->Show();
    dlg->cboxStawkaVAT.SetText("18,00");
    dlg->txtIloscWart.SetText("10");
    page.Type(dlg->txtInvoiceUnitNetPrice, test.price);
    EXPECT_TRUE(page.Messages().empty());
    EXPECT_EQ(dlg->txtNetAmount.Text(), test.net);
    page.Focus(dlg->cboxJednostkaMiary);
    if (test.message.empty()) {
      EXPECT_TRUE(page.Messages().empty());
    } else {
      ASSERT_EQ(page.Messages().size(), 1u);
      EXPECT_EQ(page.Messages()[0].text, test.message);
      EXPECT_EQ(page.Messages()[0].title, "KVAD");
      EXPECT_EQ(page.Messages()[0].icon, forms::MsgIcon::kExclamation);
    }
    // The page is shared by every iteration, so its boxes are cleared for the next case.
    page.ClearMessages();
  }
  // The quantity's own check speaks as its box is left.
  auto dlg = MakeLineDialog("");
  dlg->Show();
  // Typing "-" alone into the quantity raises nothing until the box is left.
  page.Type(dlg->txtIloscWart, "-");
  page.Focus(dlg->cboxJednostkaMiary);
  EXPECT_EQ(page.MessageTexts(), std::vector<std::string>{quantity});
}

// A quantity or price that is none is named once, whichever way the user goes on: leaving its
// box and then accepting the line, or accepting it and then closing the dialog.
TEST_F(DlgDodajTest, AQuantityOrPriceThatIsNoneIsNamedOnce) {
  enum class Road { kLeaveThenAccept, kAcceptThenClose };
  const std::string quantity =
      "Отсутствует или некорректное значение поля 'Количество по счету-фактуре'";
  const std::string price = "Нет или ошибочная величина для поля 'Цена нетто'";
  // Each text is refused as a quantity or price, whether it is negative, out of range or blank.
  for (const char* typed : {"-5", "1e38", "1E-39", " "}) {
    for (bool in_price : {false, true}) {
      for (Road road : {Road::kLeaveThenAccept, Road::kAcceptThenClose}) {
        SCOPED_TRACE(std::string("\"") + typed + "\" in " + (in_price ? "price" : "quantity") +
                     (road == Road::kLeaveThenAccept ? ", left, accepted" : ", accepted, closed"));
        auto dlg = ShownWithValidLine();
        forms::TextBox& box = in_price ? dlg->txtInvoiceUnitNetPrice : dlg->txtIloscWart;
        box.SetText("");
        page.ClearMessages();
        page.Type(box, typed);
        // On the first road the box is left before accepting, which raises the field's box once.
        // Accepting afterwards must not raise it again.
        if (road == Road::kLeaveThenAccept) page.Focus(dlg->txtKodSprzed);
        page.Click(dlg->ImageDodaj);
        // The refused line keeps the dialog open with focus on the bad box. Across both steps the
        // page holds exactly one message.
        EXPECT_EQ(Focused(*dlg), box.Name());
        EXPECT_TRUE(dlg->Visible());
        if (road == Road::kAcceptThenClose) page.Click(dlg->ImageZamknij);
        EXPECT_EQ(page.MessageTexts(), std::vector<std::string>{in_price ? price : quantity});
      }
    }
  }
}

// A rate being typed is computed with only while it is a rate, read as typed (either separator
// on a "," desktop), never rounded to one: no tax is shown at another rate.
TEST_F(DlgDodajTest, ATextThatIsNoRateLeavesNoAmountsBehind) {
  auto dlg = MakeLineDialog("");
  dlg->txtIloscWart.SetText("1");
  dlg->txtInvoiceUnitNetPrice.SetText("100");
  struct Case {
    const char* rate;
    const char* tax;
    const char* gross;
  };
  // "18.00" is read as 18 on a "," desktop. 18,005, 100,004 and -0,001 are not rounded to 18,01,
  // 100,00 or 0,00, so no tax is shown.
  const Case cases[] = {{"18.00", "18,000", "118,000"},
                        {"abc", "", ""},
                        {"18,005", "", ""},
                        {"100,004", "", ""},
                        {"-0,001", "", ""}};
  for (const Case& t : cases) {
    SCOPED_TRACE(t.rate);
    // Each case starts from 10,00 and its 110,000 gross, so a refused rate must also clear the
    // amounts left by the earlier rate.
    dlg->cboxStawkaVAT.SetText("10,00");
    ASSERT_EQ(dlg->txtGrossAmount.Text(), "110,000");
    dlg->cboxStawkaVAT.SetText(t.rate);
    EXPECT_EQ(dlg->txtTaxAmount.Text(), t.tax);
    EXPECT_EQ(dlg->txtGrossAmount.Text(), t.gross);
  }
}

class DlgDodajDictionaryTest : public DlgDodajTest {
 protected:
  std::unique_ptr<DlgDodaj> WithDictionary() {
    // Four items: two share EAN "10", Apple's unit KG is not in the unit list, and salt has a
    // vat-code instead of a vat-rate, which the dialog reads as not taxed.
    auto dlg = MakeLineDialog(CatalogAnswer({
        Item("9", "pear", "20", "KGM", "3.5", "P-9"),
        Item("10", "Apple", "18", "KG", "2", "A-10"),
        "<ean>11</ean><name>salt</name><vat-code>e</vat-code><unitofmeasure>PCE</unitofmeasure>",
        Item("10", "apple juice", "10", "LTR", "4", "J-10"),
    }));
    dlg->Show();  // activation loads the dictionary
    return dlg;
  }
  static std::vector<std::string> ListOf(const forms::ComboBox& combo) {
    std::vector<std::string> items;
    for (int i = 0; i < combo.ListCount(); ++i) items.push_back(combo.List(i));
    return items;
  }
};

TEST_F(DlgDodajDictionaryTest, ListsAreSortedAndTheRatesListedOnce) {
  auto dlg = WithDictionary();
  EXPECT_TRUE(dlg->dic_sorted);
  // EANs sort as text, so "9" comes after "11". Names sort without regard to case: Apple, apple
  // juice, pear, salt.
  EXPECT_EQ(ListOf(dlg->cboxEANProd), (std::vector<std::string>{"10", "10", "11", "9"}));
  EXPECT_EQ(ListOf(dlg->cboxNazwaProd),
            (std::vector<std::string>{"Apple", "apple juice", "pear", "salt"}));
  // The dictionary's 20 comes before the usual 18,00, 10,00 and 0,00. The 18 and 10 of the items
  // are not listed again.
  EXPECT_EQ(ListOf(dlg->cboxStawkaVAT),
            (std::vector<std::string>{"20,00", "18,00", "10,00", "0,00", "Неоподаткований"}));
  // A second activation does not load again.
  dlg->Hide();
  dlg->Show();
  // Still four entries after Show is called again, so the lists were not filled a second time.
  EXPECT_EQ(dlg->cboxEANProd.ListCount(), 4);
}

// A dictionary price that is no number comes into the box without a box of its own; the
// price's check names it when the line is accepted.
TEST_F(DlgDodajDictionaryTest, APriceThatIsNoNumberIsNamedOnlyByThePricesCheck) {
  auto dlg = MakeLineDialog(CatalogAnswer({Item("7", "tea", "18", "PCE", "1 234,50")}));
  dlg->Show();
  dlg->txtIloscWart.SetText("2");
  page.Focus(dlg->cboxEANProd);
  dlg->cboxEANProd.UserSelect(0);
  // The price text is copied as it is, not rewritten with five decimals, and no box is raised.
  EXPECT_EQ(dlg->txtInvoiceUnitNetPrice.Text(), "1 234,50");
  EXPECT_TRUE(page.Messages().empty());
  dlg->txtEANProd.SetText("7");
  // Only the price's check speaks, with its own message.
  EXPECT_FALSE(dlg->Walidacja(false, 0));
  EXPECT_EQ(page.MessageTexts(),
            std::vector<std::string>{"Нет или ошибочная величина для поля 'Цена нетто'"});
}

TEST_F(DlgDodajDictionaryTest, PickingANameFillsTheProductThroughItsEan) {
  auto dlg = WithDictionary();
  page.Focus(dlg->cboxNazwaProd);
  // Index 2 of the sorted names is pear. Its EAN "9" sorts last, at index 3 of the EAN list. Its
  // price 3.5 becomes 3,50000, its rate 20 becomes 20,00, and its unit KGM is index 1 of the unit
  // list.
  dlg->cboxNazwaProd.UserSelect(2);  // pear
  EXPECT_EQ(dlg->txtNazwaProd.Text(), "pear");
  EXPECT_EQ(dlg->cboxEANProd.Text(), "9");
  EXPECT_EQ(dlg->cboxEANProd.ListIndex(), 3);
  EXPECT_EQ(dlg->txtEANProd.Text(), "9");
  EXPECT_EQ(dlg->txtKodSprzed.Text(), "P-9");
  EXPECT_EQ(dlg->txtInvoiceUnitNetPrice.Text(), "3,50000");
  EXPECT_EQ(dlg->cboxStawkaVAT.Text(), "20,00");
  EXPECT_EQ(dlg->cboxJednostkaMiary.ListIndex(), 1);
  // After the pick the combos are back to kSyncNone, so a later user change is synchronised again.
  EXPECT_EQ(dlg->ComboSyncMode(), lists::kSyncNone);
}

TEST_F(DlgDodajDictionaryTest, PickingAnEanFillsTheNameToo) {
  auto dlg = WithDictionary();
  // Index 2 of the EAN list is "11".
  dlg->cboxEANProd.UserSelect(2);  // 11, salt, not taxed
  EXPECT_EQ(dlg->cboxNazwaProd.Text(), "salt");
  EXPECT_EQ(dlg->txtNazwaProd.Text(), "salt");
  EXPECT_EQ(dlg->txtEANProd.Text(), "11");
  EXPECT_EQ(dlg->cboxStawkaVAT.Text(), "Неоподаткований");
  EXPECT_EQ(dlg->ComboSyncMode(), lists::kSyncNone);
}

TEST_F(DlgDodajDictionaryTest, AShareddEanLeadsToItsFirstProductAndAnUnknownUnitIsTyped) {
  auto dlg = WithDictionary();
  // The lookup by EAN "10" finds Apple at index 0 first, so every field but the name comes from
  // Apple.
  dlg->cboxNazwaProd.UserSelect(1);  // apple juice, EAN 10 shared with Apple
  EXPECT_EQ(dlg->cboxEANProd.ListIndex(), 0);
  EXPECT_EQ(dlg->txtNazwaProd.Text(), "apple juice");  // the name picked stays
  EXPECT_EQ(dlg->txtKodSprzed.Text(), "A-10");         // the fields come from Apple
  EXPECT_EQ(dlg->cboxJednostkaMiary.Text(), "KG");
  EXPECT_EQ(dlg->cboxJednostkaMiary.ListIndex(), -1);
  // With no list entry, the unit symbol is the text typed in the combo.
  EXPECT_EQ(dlg->symbolJednostkiMiary(-1), "KG");
}

TEST_F(DlgDodajDictionaryTest, TypedTextThatIsNoEntryOnlyFillsItsBox) {
  auto dlg = WithDictionary();
  // A name absent from the dictionary leaves the EAN and supplier code empty.
  page.Type(dlg->cboxNazwaProd, "Хлеб");
  EXPECT_EQ(dlg->txtNazwaProd.Text(), "Хлеб");
  EXPECT_EQ(dlg->cboxEANProd.Text(), "");
  EXPECT_EQ(dlg->txtKodSprzed.Text(), "");
  // A key of the ANSI code page reaches the list as its Cyrillic letter.
  dlg->PressKey(0, 0, 0xC0);
  EXPECT_EQ(dlg->txtNazwaProd.Text(), "ХлебА");
}

TEST_F(DlgDodajDictionaryTest, WithoutDictionaryTheProductListsAreOff) {
  auto dlg = MakeLineDialog("");
  dlg->Show();
  // With no dictionary both product combos are disabled and empty. The rate list holds only 18,00,
  // 10,00 and 0,00, and focus starts on the name box.
  EXPECT_FALSE(dlg->cboxEANProd.Enabled());
  EXPECT_FALSE(dlg->cboxNazwaProd.Enabled());
  EXPECT_EQ(dlg->cboxEANProd.ListCount(), 0);
  EXPECT_EQ(ListOf(dlg->cboxStawkaVAT), (std::vector<std::string>{"18,00", "10,00", "0,00"}));
  EXPECT_EQ(Focused(*dlg), "txtNazwaProd");
}

TEST_F(DlgDodajTest, AcceptAndCloseSetTheResult) {
  auto dlg = ShownWithValidLine();
  // Accepting in add mode sets DialogResult 1 and hides the dialog; in edit mode, ImageModyfikuj
  // sets 2.
  EXPECT_EQ(dlg->Mode(), dialog::LineMode::kAdd);  // a dialog nobody set adds
  page.Click(dlg->ImageDodaj);
  EXPECT_EQ(dlg->DialogResult, 1);
  EXPECT_FALSE(dlg->Visible());
  dlg->Show();
  dlg->SetMode(dialog::LineMode::kEdit);
  dlg->ImageDodaj.SetVisible(false);
  dlg->ImageModyfikuj.SetVisible(true);
  page.Click(dlg->ImageModyfikuj);
  EXPECT_EQ(dlg->DialogResult, 2);
  dlg->Show();
  dlg->txtEANProd.SetText("");
  // The empty EAN is refused, so the dialog stays open and the 2 from the previous accept is left
  // as it was.
  page.Click(dlg->ImageModyfikuj);  // refused: stays open, result kept
  EXPECT_TRUE(dlg->Visible());
  EXPECT_EQ(dlg->DialogResult, 2);
  page.Click(dlg->ImageZamknij);
  EXPECT_EQ(dlg->DialogResult, 0);
  EXPECT_FALSE(dlg->Visible());
  // DialogResult is set to 1 before each reopening, so the 0 that follows shows that closing by
  // the frame, and then Esc, reset it.
  dlg->DialogResult = 1;
  dlg->Show();
  page.CloseByFrame(*dlg);
  EXPECT_EQ(dlg->DialogResult, 0);
  // Esc in a field closes it as "Закрыть" does.
  dlg->DialogResult = 1;
  dlg->Show();
  page.PressKey(dlg->txtIloscWart, forms::kKeyEscape);
  EXPECT_EQ(dlg->DialogResult, 0);
  EXPECT_FALSE(dlg->Visible());
}

TEST_F(DlgDodajTest, CountryButtonAddsAPickOnce) {
  auto dlg = MakeLineDialog("");
  dlg->Show();
  picks = {"(DE)Германия", "(de)германия", "(RU)Россия"};
  page.Click(dlg->btnISOcodes);
  // The count stays 11 through all three picks. The pick that differs only in case is shown as
  // typed.
  EXPECT_EQ(dlg->comboCountry.ListCount(), 11);
  EXPECT_EQ(dlg->comboCountry.ListIndex(), 10);
  EXPECT_EQ(dlg->comboCountry.Text(), "(DE)Германия");
  page.Click(dlg->btnISOcodes);
  EXPECT_EQ(dlg->comboCountry.ListCount(), 11);
  EXPECT_EQ(dlg->comboCountry.Text(), "(de)германия");
  page.Click(dlg->btnISOcodes);
  EXPECT_EQ(dlg->comboCountry.ListCount(), 11);
  EXPECT_EQ(dlg->comboCountry.ListIndex(), 0);
  // RU is found at list index 0, and symbolKraj reads its code from that entry.
  EXPECT_EQ(dlg->symbolKraj(dlg->comboCountry.ListIndex(), dlg->comboCountry.Text()), "RU");
  EXPECT_EQ(picker_shown, 3);
}

TEST_F(DlgDodajTest, LeavingTheCountryAndCustomsBoxesTidiesThem) {
  auto dlg = MakeLineDialog("");
  dlg->Show();
  page.Type(dlg->comboCountry, " PL ");
  // Typing into txtCDN1 takes focus from the country box, which trims " PL " to PL.
  page.Type(dlg->txtCDN1, "П123");
  EXPECT_EQ(dlg->comboCountry.Text(), "PL");
  page.Type(dlg->txtCDN3, "1234");
  // Leaving txtCDN3 pads both parts: П123 to П0000123 and 1234 to 0001234.
  page.Focus(dlg->txtCDN4);
  EXPECT_EQ(dlg->txtCDN1.Text(), "П0000123");
  EXPECT_EQ(dlg->txtCDN3.Text(), "0001234");
}

}  // namespace
}  // namespace kvad::invoice
