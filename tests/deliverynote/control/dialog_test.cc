// The line dialog from a small catalogue: its lists loaded once, the rate list, the lists and
// fields kept in step, the rate and the prices, the unit, and the line check.

#include <gmock/gmock.h>

#include "tests/deliverynote/control/note_fixture.h"

namespace kvad::deliverynote {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Fixture over NoteTest that starts a note with the small catalogue and reads a combo box's
// entries in list order, so a test can compare a whole list at once.
class DialogTest : public NoteTest {
 protected:
  // The partner defaults to kPartnerIln. Passing another ILN starts the same catalogue for a
  // different partner, and the tests below show that this changes how the dialog treats the rate
  // and the ordered-quantity limit.
  void StartWithCatalogue(const std::string& partner_iln = kPartnerIln) {
    StartWithProducts(kCatalogueProducts, partner_iln);
  }
  // Returns the control's own line dialog by reference, so every call within a test reads and
  // changes the same dialog state.
  DlgDodaj& d() { return c().LineDialog(); }
  // Collects entries 0 through ListCount()-1 through List(i). An empty combo gives an empty
  // vector, which IsEmpty and ElementsAre can match directly.
  std::vector<std::string> Items(const forms::ComboBox& combo) const {
    std::vector<std::string> items;
    for (int i = 0; i < combo.ListCount(); ++i) items.push_back(combo.List(i));
    return items;
  }
};

// A start-up with the catalogue fills and sorts the lists at once: dic_sorted is already true, and
// a later Show() must not append the entries a second time.
TEST_F(DialogTest, TheStartUpLoadsTheListsOnce) {
  StartWithCatalogue();
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_TRUE(c().DialogMembers().dic_sorted);
  EXPECT_THAT(Items(d().cboxEANProd),
              ElementsAre("4600000000017", "4600000000024", "4600000000031", "4600000000048"));
  // A product the catalogue gives no name is listed with an empty one, never "-1".
  EXPECT_THAT(Items(d().cboxNazwaProd), ElementsAre("", "Соль", "Хлеб", "Чай"));
  // Each rate once, numbers ascending after the texts; no box for the untaxed entry.
  EXPECT_THAT(Items(d().cboxStawkaVAT), ElementsAre("-1,00", kUntaxed, "0,00", "10,00", "18,00"));
  // The first product's net price is kept exactly as the catalogue wrote it, with its point and
  // four decimals, and is not reformatted.
  EXPECT_EQ(d().Products()[0].net_price_written, "12.3456");
  d().Show();
  // Counts taken after Show() prove that Show reused the lists built at start-up: 4 EANs and 9
  // units, not twice as many.
  EXPECT_EQ(d().cboxEANProd.ListCount(), 4);
  EXPECT_EQ(d().cboxJednostkaMiary.ListCount(), 9);
}

// The dictionary is answered as "CHANGED" and only ReadProperties runs, so nothing is loaded at
// start-up. dic_sorted turns from false to true only at the first Show.
TEST_F(DialogTest, TheFirstActivationLoadsTheListsWhenTheStartUpDidNot) {
  WriteParties();
  WriteFile(DictionaryFileName("KVADV3R1"),
            support::DictionaryAnswer("CHANGED", "", Catalogue(kCatalogueProducts)));
  FirstNote note(page_);
  note.ReadProperties(page_.Properties());
  EXPECT_FALSE(note.DialogMembers().dic_sorted);
  note.LineDialog().Show();
  EXPECT_TRUE(note.DialogMembers().dic_sorted);
  // Nothing was loaded yet: the lists are empty and disabled, the rates the standard ones.
  EXPECT_FALSE(note.LineDialog().cboxEANProd.Enabled());
  // The three standard rates alone show that the catalogue's own rates were never read on this
  // path.
  EXPECT_THAT(Items(note.LineDialog().cboxStawkaVAT), ElementsAre("0,00", "10,00", "18,00"));
}

// Choosing an EAN fills the EAN text, the name, the seller code and the rate from one catalogue
// entry. Choosing a name fills the same fields from the matching EAN's entry.
TEST_F(DialogTest, AKnownEanFillsNameCodeAndRate) {
  StartWithCatalogue();
  d().cboxEANProd.SetValue("4600000000031");
  EXPECT_EQ(d().txtEANProd.Text(), "4600000000031");
  EXPECT_EQ(d().txtNazwaProd.Text(), "Чай");
  EXPECT_EQ(d().txtKodSprzed.Text(), "S-3");
  EXPECT_EQ(d().cboxStawkaVAT.Text(), "18,00");
  // The name list leads the EAN list the same way.
  d().cboxNazwaProd.SetValue("Соль");
  EXPECT_EQ(d().txtEANProd.Text(), "4600000000017");
  EXPECT_EQ(d().cboxStawkaVAT.Text(), "10,00");
  EXPECT_THAT(page_.Messages(), IsEmpty());
}

// For this partner the rate typed before a product is chosen survives the choice, while the name
// is still filled in.
TEST_F(DialogTest, ForSolmarTheRateStays) {
  StartWithCatalogue(kSolmarIln);
  d().cboxStawkaVAT.SetText("0,00");
  d().cboxEANProd.SetValue("4600000000031");
  EXPECT_EQ(d().txtNazwaProd.Text(), "Чай");
  EXPECT_EQ(d().cboxStawkaVAT.Text(), "0,00");
}

// The net price is derived only when a gross price is present. With gross 118, changing the rate
// to 18,00 gives 118 / 1,18 = 100, shown with three decimals as "100,000". The untaxed entry
// counts as rate 0, so the net price equals the gross price, 118.
TEST_F(DialogTest, ARateDerivesTheNetPriceFromTheGrossPrice) {
  StartWithCatalogue();
  d().txtCenaNetto.SetText("1,000");
  d().cboxStawkaVAT.SetText("18,00");
  EXPECT_EQ(d().txtCenaNetto.Text(), "1,000");  // no gross price: nothing changes
  d().txtCenaBrutto.SetText("118");
  d().cboxStawkaVAT.SetText("10,00");
  d().cboxStawkaVAT.SetText("18,00");
  EXPECT_EQ(d().txtCenaNetto.Text(), "100,000");
  // The untaxed entry is the rate 0, without a conversion box.
  d().cboxStawkaVAT.SetText(kUntaxed);
  EXPECT_EQ(d().txtCenaNetto.Text(), "118,000");
  EXPECT_THAT(page_.Messages(), IsEmpty());
  // Validating the rate field maps the untaxed entry to VatKod "E" and Vat "0,00". The cases below
  // show that a listed numeric rate gets "S".
  d().cboxStawkaVAT_Validate();
  EXPECT_EQ(d().VatKod, "E");
  EXPECT_EQ(d().Vat, "0,00");
}

// A listed rate typed or pasted with the other decimal separator, or without its decimals, is the
// listed rate, as the invoice's rate list takes it: the line passes with the list's own entry.
TEST_F(DialogTest, ARateInAnotherFormIsTheListedRate) {
  // One case: the decimal separator in use, the text typed into the rate box, and the list entry
  // that text must turn into.
  struct Case {
    const char* separator;
    const char* typed;
    const char* listed;
  };
  // For example, " 10.0 " under "," is trimmed, read as 10 and becomes the entry "10,00". "18"
  // under "." becomes "18.00".
  const Case cases[] = {{",", "18.00", "18,00"},
                        {".", "18,00", "18.00"},
                        {",", " 10.0 ", "10,00"},
                        {".", "18", "18.00"}};
  // Restarts the whole fixture for each case, because the separator is set before the start-up
  // builds the rate list with it. It then fills an otherwise complete line and validates the rate.
  auto open = [&](const char* separator, const char* typed) {
    TearDown();
    SetUp();
    support::UseSeparator(separator);
    StartWithCatalogue();
    page_.ClearMessages();
    d().txtEANProd.SetText("4600000000017");
    d().txtKodSprzed.SetText("S-1");
    d().txtIloscWart.SetText("5");
    d().txtCenaNetto.SetText("10");
    d().cboxStawkaVAT.SetText(typed);
    d().cboxStawkaVAT_Validate();
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(std::string(t.separator) + " " + t.typed);
    open(t.separator, t.typed);
    EXPECT_EQ(d().cboxStawkaVAT.Text(), t.listed);
    // A list index of 0 or more proves the text now is an existing entry, not only text that looks
    // like one.
    EXPECT_GE(d().cboxStawkaVAT.ListIndex(), 0);
    EXPECT_EQ(d().VatKod, "S");
    // The rate is typed again before Walidacja, so the line check must map it onto the listed
    // entry by itself, not just the rate field's own validation.
    d().cboxStawkaVAT.SetText(t.typed);
    EXPECT_TRUE(d().Walidacja(false, false));
    EXPECT_EQ(d().cboxStawkaVAT.Text(), t.listed);
    EXPECT_THAT(page_.MessageTexts(), IsEmpty());
  }
  // A rate that no listed one equals stays as typed, and the check judges it as given: past 100
  // or below zero it is no rate, even where two decimals would round it onto one.
  for (const Case& t :
       {Case{",", "100,001", ""}, Case{".", "100.004", ""}, Case{",", "-0.001", ""}}) {
    SCOPED_TRACE(std::string(t.separator) + " " + t.typed);
    open(t.separator, t.typed);
    EXPECT_EQ(d().cboxStawkaVAT.Text(), t.typed);
    // Clears what open() reported, so only the message from Walidacja is compared.
    page_.ClearMessages();
    EXPECT_FALSE(d().Walidacja(false, false));
    EXPECT_THAT(page_.MessageTexts(),
                ElementsAre("Отсутствует или некорректное значение поля 'Ставка НДС'"));
  }
}

// A line with only a gross price never takes its net price from the line edited before it.
TEST_F(DialogTest, ALinesPricesComeFromTheLineItselfOnly) {
  // Row 1 has both a net and a gross price, row 2 only a gross price. After recalculation row 2
  // must still lack a net price and a net amount.
  StartWithCatalogue();
  PutRow(w().grdPozycje, 1,
         {{kColNumber, "1"},
          {kColEan, "4600000000017"},
          {kColQuantity, "1,000"},
          {kColNetPrice, "0,33333"},
          {kColRate, "10,00"},
          {first::kColGrossPrice, "0,36666"},
          {kColUnit, "PCE"}});
  PutRow(w().grdPozycje, 2,
         {{kColNumber, "2"},
          {kColEan, "4600000000031"},
          {kColQuantity, "11,000"},
          {kColRate, "18,00"},
          {first::kColGrossPrice, "100"},
          {kColUnit, "PCE"}});
  // Set by hand because PutRow only writes cells and does not count lines.
  c().LineCount = 2;
  ASSERT_TRUE(page_.Click(w().btnPrzelicz));
  EXPECT_EQ(Cell(2, kColNetPrice), "");
  EXPECT_EQ(Cell(2, kColNetAmount), "");
  // Row 2 lacks a required field, so only row 1 counts as a complete line.
  EXPECT_FALSE(c().FirstEmptyLineField(2));
  EXPECT_EQ(c().CompleteLineCount, 1);
  w().grdPozycje.SetRow(2);
  // The handler is registered before the click. It runs when btnEdytuj opens the dialog modally on
  // row 2, and closing through ImageZamknij returns control to Click.
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [](DlgDodaj& d) {
    EXPECT_EQ(d.txtCenaNetto.Text(), "");
    EXPECT_EQ(d.txtCenaBrutto.Text(), "100,000");
    d.ImageZamknij.UserClick();
  });
  ASSERT_TRUE(page_.Click(w().btnEdytuj));
}

// A typed unit is trimmed when focus leaves the box, and symbolJednostkiMiary(-1) gives back that
// typed text. A unit chosen from the list (index 7) gives its symbol instead, and
// indexJednostkiMiary maps a symbol back to its index.
TEST_F(DialogTest, ATypedUnitIsTrimmedAListedOneKept) {
  StartWithCatalogue();
  d().Show();
  page_.ReplaceText(d().cboxJednostkaMiary, "  ящик ");
  page_.Focus(d().txtCDN4);
  EXPECT_EQ(d().cboxJednostkaMiary.Text(), "ящик");
  EXPECT_EQ(d().symbolJednostkiMiary(-1), "ящик");
  d().cboxJednostkaMiary.SetListIndex(7);
  page_.Focus(d().txtCDN4);
  EXPECT_EQ(d().cboxJednostkaMiary.Text(), "тонна");
  EXPECT_EQ(d().symbolJednostkiMiary(d().cboxJednostkaMiary.ListIndex()), "TNE");
  EXPECT_EQ(DlgDodaj::indexJednostkiMiary("ltr"), 8);
}

// One row of the line-check table: the fields to fill, the ordered limit, the rate, the two
// customs parts, and the one message expected.
struct CheckCase {
  const char* name;
  const char* ean;
  const char* buyer_code;
  const char* quantity;
  // -1 stands for "no limit"; Fill turns it into nullopt.
  double limit;
  const char* rate;
  const char* cdn1;
  const char* cdn3;
  const char* message;  // nullptr: the line passes
};

class WalidacjaTest : public DialogTest, public ::testing::WithParamInterface<CheckCase> {
 protected:
  // The seller code "S-1" and the net price "10" are fixed, so only the case's own fields decide
  // the outcome.
  void Fill(const CheckCase& k) {
    d().txtEANProd.SetText(k.ean);
    d().txtKodKup.SetText(k.buyer_code);
    d().txtKodSprzed.SetText("S-1");
    d().txtIloscWart.SetText(k.quantity);
    // -1: no limit.
    d().orderquantity =
        k.limit == -1 ? std::nullopt : std::optional(numbers::Decimal::FromDouble(k.limit));
    d().txtCenaNetto.SetText("10");
    d().cboxStawkaVAT.SetText(k.rate);
    d().txtCDN1.SetText(k.cdn1);
    d().txtCDN3.SetText(k.cdn3);
  }
};

// Each case is checked twice. With a first argument of false, a failure reports exactly one
// message, the first failing field. With true, the same verdict comes back with no messages. Fill
// runs again before the second check because the first check can rewrite fields, such as the rate
// text.
TEST_P(WalidacjaTest, FirstFailingFieldOrNothingQuietly) {
  const CheckCase& k = GetParam();
  StartWithCatalogue();
  page_.ClearMessages();
  Fill(k);
  EXPECT_EQ(d().Walidacja(false, false), k.message == nullptr);
  if (k.message) {
    EXPECT_THAT(page_.MessageTexts(), ElementsAre(k.message));
  } else {
    EXPECT_THAT(page_.Messages(), IsEmpty());
  }
  page_.ClearMessages();
  Fill(k);
  EXPECT_EQ(d().Walidacja(true, false), k.message == nullptr);
  EXPECT_THAT(page_.Messages(), IsEmpty());
}

// Messages shared by several cases below.
constexpr char kBadEan[] = "Некорректное значение поля 'EAN продукта'";
constexpr char kBadQuantity[] =
    "Отсутствует или некорректное значение поля 'Количество по накладной'";

// Two digits pass as an EAN, while one, fifteen, letters, a sign, a comma, an exponent or blanks
// alone fail. Without an EAN, both codes are needed; the seller code comes from Fill, and a buyer
// code made of blanks counts as none. Quantity 4 against a limit of 4 passes, 5 fails. Digit-only
// customs parts pass.
INSTANTIATE_TEST_SUITE_P(
    Cases, WalidacjaTest,
    ::testing::Values(
        CheckCase{"Complete", "4600000000017", "", "5", -1, "18,00", "", "", nullptr},
        CheckCase{"EanOfTwoDigits", "46", "", "5", -1, "18,00", "", "", nullptr},
        CheckCase{"EanOfOneDigit", "4", "", "5", -1, "18,00", "", "", kBadEan},
        CheckCase{"EanOf15Digits", "460000000001700", "", "5", -1, "18,00", "", "", kBadEan},
        CheckCase{"EanWithALetter", "46000000000A7", "", "5", -1, "18,00", "", "", kBadEan},
        CheckCase{"EanWithASign", "-4601234510011", "", "5", -1, "18,00", "", "", kBadEan},
        CheckCase{"EanWithAComma", "46012345,5", "", "5", -1, "18,00", "", "", kBadEan},
        CheckCase{"EanWithAnExponent", "4601e5", "", "5", -1, "18,00", "", "", kBadEan},
        CheckCase{"EanOfBlanks", "   ", "", "5", -1, "18,00", "", "", kBadEan},
        // Written without the blanks around it, as the readers read it.
        CheckCase{"EanBetweenBlanks", " 4600000000017 ", "", "5", -1, "18,00", "", "", nullptr},
        CheckCase{"NoEanBothCodes", "", "B-1", "5", -1, "18,00", "", "", nullptr},
        CheckCase{"NoEanABuyerCodeOfBlanks", "", "  ", "5", -1, "18,00", "", "",
                  "Обязателен EAN код или же обавнутренних кода товара (покупателя и продавца)"},
        CheckCase{"NoEanOneCode", "", "", "5", -1, "18,00", "", "",
                  "Обязателен EAN код или же обавнутренних кода товара (покупателя и продавца)"},
        CheckCase{"AboveTheOrdered", "4600000000017", "", "5", 4, "18,00", "", "", kBadQuantity},
        CheckCase{"UpToTheOrdered", "4600000000017", "", "4", 4, "18,00", "", "", nullptr},
        CheckCase{"NegativeQuantity", "4600000000017", "", "-1", -1, "18,00", "", "", kBadQuantity},
        CheckCase{"NoRate", "4600000000017", "", "5", -1, "", "", "",
                  "Отсутствует или некорректное значение поля 'Ставка НДС'"},
        CheckCase{"Untaxed", "4600000000017", "", "5", -1, kUntaxed, "", "", nullptr},
        CheckCase{"CustomsPadded", "4600000000017", "", "5", -1, "18,00", "1013", "1234", nullptr},
        CheckCase{"CustomsOfficeLetters", "4600000000017", "", "5", -1, "18,00", "AB", "1234",
                  "ГТД - обязательный"},
        CheckCase{"CustomsSerialLetters", "4600000000017", "", "5", -1, "18,00", "1013", "X",
                  "ГТД - обязательный"}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

// For this partner a quantity of 5 passes against an order of 4. The five-decimal net price is
// left as typed, and the EAN field stays unlocked after the check.
TEST_F(DialogTest, TheTorvanePartnerHasNoQuantityLimit) {
  StartWithCatalogue(kTorvaneIln);
  d().txtEANProd.SetText("4600000000017");
  d().txtIloscWart.SetText("5");
  d().orderquantity = numbers::Decimal::FromText("4");
  d().txtCenaNetto.SetText("1,23456");
  d().cboxStawkaVAT.SetText("18,00");
  EXPECT_TRUE(d().Walidacja(true, false));
  EXPECT_EQ(d().txtCenaNetto.Text(), "1,23456");
  EXPECT_FALSE(d().txtEANProd.Locked());
}

}  // namespace
}  // namespace kvad::deliverynote
