// The arithmetic of lines, rate rows and totals, and the line commands: add, edit (shown and
// quiet), delete, recalculate, the VAT fill, the double click and the save.

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/deliverynote/control/note_fixture.h"

namespace kvad::deliverynote {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// One cell to check after the lines are added. The text is compared as an exact string, so both
// the comma separator and the number of decimals must match what the grid shows.
struct Expected {
  int grid;  // 0 lines, 1 rates, 2 totals
  int row;
  int col;
  const char* text;
};

// The name becomes the test's name through the instantiation's name generator, so it must be
// unique in the suite and usable as an identifier. The partner is passed to Open. The lines are
// added in their order, so a case such as 2 × 10.5 at 18,00 expects a net of 21,000, a tax of
// 3,780 and a gross of 24,780.
struct ArithmeticCase {
  const char* name;
  const char* partner;
  std::vector<TypedLine> lines;
  std::vector<Expected> cells;
};

class ArithmeticTest : public NoteTest, public ::testing::WithParamInterface<ArithmeticCase> {};

// The cells are read only after every line is added, so the rate rows and the totals reflect all
// of a case's lines.
TEST_P(ArithmeticTest, LinesRatesAndTotals) {
  const ArithmeticCase& a = GetParam();
  Open(a.partner);
  WriteParties();
  StartOffLine();
  for (const TypedLine& line : a.lines) AddLine(line);
  // This is checked before the cells, so that a refused line shows up as a message and not only as
  // a wrong cell.
  EXPECT_THAT(page_.Messages(), IsEmpty());
  // The order here is the one Expected::grid indexes; reordering it would send every expected cell
  // to another grid.
  const forms::Grid* grids[] = {&w().grdPozycje, &w().grdStawki, &w().grdSuma};
  for (const Expected& e : a.cells) {
    // The grid index and the coordinates are streamed so that a failure names the expectation that
    // failed.
    EXPECT_EQ(grids[e.grid]->TextMatrix(e.row, e.col), e.text)
        << "grid " << e.grid << " cell " << e.row << "," << e.col;
  }
}

// Worked examples. In TaxOncePerRate each line taxes 0,335 × 0,18 = 0,0603 to 0,060. The rate row
// taxes the net sum 1,005 to get 0,1809, which gives 0,181, not 3 × 0,060 = 0,180, and the gross
// is 1,005 + 0,181 = 1,186. In APriceKeepsItsDecimals, 1234567,125 × 0,1234 = 152345,583225, which
// gives 152345,583. The tax is 27422,2049805, which gives 27422,205. In RateRowsTaxTheExactSum,
// three units of 4115226300410,41 give 12345678901231,23, and 18 % of that is 2222222202221,6214.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArithmeticTest,
    ::testing::Values(
        ArithmeticCase{"TwoAtTenAndAHalf",
                       kPartnerIln,
                       {{"2", "10.5", "18,00"}},
                       {{0, 1, kColQuantity, "2,000"},
                        {0, 1, kColNetPrice, "10,500"},
                        {0, 1, kColNetAmount, "21,000"},
                        {0, 1, kColTaxAmount, "3,780"},
                        {0, 1, kColRateCode, "S"},
                        {1, 1, kRateTaxAmount, "3,780"},
                        {2, 1, kSumLines, "1"},
                        {2, 1, kSumGrossAmount, "24,780"}}},
        ArithmeticCase{"TaxOncePerRate",
                       kPartnerIln,
                       {{"1", "0,335", "18,00"},
                        {"1", "0,335", "18,00", "4600000000024"},
                        {"1", "0,335", "18,00", "4600000000031"}},
                       {{0, 1, kColTaxAmount, "0,060"},
                        {1, 1, kRateNetAmount, "1,005"},
                        {1, 1, kRateTaxAmount, "0,181"},
                        {2, 1, kSumTaxAmount, "0,181"},
                        {2, 1, kSumGrossAmount, "1,186"}}},
        // A typed rate takes the list's form: one rate, one row.
        ArithmeticCase{"ATypedRateJoinsItsListedRate",
                       kPartnerIln,
                       {{"1", "10", "18"}, {"1", "10", "18,00", "4600000000024"}},
                       {{0, 1, kColRate, "18,00"},
                        {1, 1, kRateRate, "18,00"},
                        {1, 1, kRateNetAmount, "20,000"},
                        {1, 1, kRateTaxAmount, "3,600"},
                        {2, 1, kSumLines, "2"}}},
        // Rounded once from the product (0,010462), not first to four decimals (0,0105).
        ArithmeticCase{"AProductRoundedOnce",
                       kPartnerIln,
                       {{"0,001", "10,462", "18,00"}},
                       {{0, 1, kColNetAmount, "0,010"}, {0, 1, kColTaxAmount, "0,002"}}},
        // The amounts come from the price as given, not from 0,123.
        ArithmeticCase{"APriceKeepsItsDecimals",
                       kPartnerIln,
                       {{"1234567,125", "0.1234", "18,00"}},
                       {{0, 1, kColNetPrice, "0,1234"},
                        {0, 1, kColNetAmount, "152345,583"},
                        {0, 1, kColTaxAmount, "27422,205"},
                        {2, 1, kSumNetAmount, "152345,583"},
                        {2, 1, kSumGrossAmount, "179767,788"}}},
        ArithmeticCase{"Untaxed",
                       kPartnerIln,
                       {{"2", "5", kUntaxed}},
                       {{0, 1, kColTaxAmount, "0,000"},
                        {0, 1, kColRateCode, "E"},
                        {1, 1, kRateRate, kUntaxed},
                        {1, 1, kRateTaxAmount, "0,000"},
                        {2, 1, kSumGrossAmount, "10,000"}}},
        ArithmeticCase{"TorvaneBasis",
                       kTorvaneIln,
                       {{"1", "100", "10,00"}, {"1", "50", "10,00", "4600000000024"}},
                       {{1, 1, first::kRateTaxableBasis, "150,00000"},
                        {2, 1, first::kSumTaxableBasis, "150,00000"},
                        {2, 1, kSumNetAmount, "150,00000"}}},
        ArithmeticCase{"TorvanePriceKeepsItsDecimals",
                       kTorvaneIln,
                       {{"1000", "1,23456", "18,00"}},
                       {{0, 1, kColNetPrice, "1,23456"}, {0, 1, kColNetAmount, "1234,56000"}}},
        // The exact product, rounded once: 1221,03749999... and 10000000,070364..., which a
        // double's 15 digits would round up.
        ArithmeticCase{"AnExactProductJustBelowTheHalf",
                       kPartnerIln,
                       {{"1234,567", "0,989041097", "18,00"}},
                       {{0, 1, kColNetAmount, "1221,037"}, {0, 1, kColTaxAmount, "219,787"}}},
        // The rate rows and the totals are exact sums.
        ArithmeticCase{
            "SumsAreExact",
            kPartnerIln,
            {{"1", "999999999999,999", kUntaxed}, {"1", "0,002", kUntaxed, "4600000000024"}},
            {{1, 1, kRateNetAmount, "1000000000000,001"},
             {2, 1, kSumNetAmount, "1000000000000,001"},
             {2, 1, kSumGrossAmount, "1000000000000,001"}}},
        ArithmeticCase{"RateRowsTaxTheExactSum",
                       kPartnerIln,
                       {{"1", "4115226300410,41", "18,00"},
                        {"2", "4115226300410,41", "18,00", "4600000000024"}},
                       {{1, 1, kRateNetAmount, "12345678901231,230"},
                        {1, 1, kRateTaxAmount, "2222222202221,621"},
                        {2, 1, kSumGrossAmount, "14567901103452,851"}}},
        ArithmeticCase{
            "TorvanesExactProduct",
            kTorvaneIln,
            {{"1234,567", "8100,00597", "18,00"}},
            {{0, 1, kColNetAmount, "10000000,07036"}, {0, 1, kColTaxAmount, "1800000,01266"}}}),
    [](const ::testing::TestParamInfo<ArithmeticCase>& info) { return info.param.name; });

// Lines here are written straight into the grid, not added through the dialog, so no recalculation
// runs until a command asks for one.
class CommandsTest : public OffLineNoteTest {
 protected:
  // One complete line but for the customs number it holds.
  void PutLineWithCustomsNumber(const std::string& number) {
    // Every field the line check needs is filled, so any incompleteness found later comes from the
    // customs number alone.
    PutRow(w().grdPozycje, 1,
           {{kColNumber, "1"},
            {kColEan, "4600000000017"},
            {kColQuantity, "2,000"},
            {kColNetPrice, "10,000"},
            {kColRate, "18,00"},
            {kColUnit, "PCE"},
            {first::kColCustomsNumber, number}});
    // Writing cells does not move LineCount, so it is set by hand. Each call rewrites row 1, which
    // lets a loop reuse the same line.
    c().LineCount = 1;
  }
};

TEST_F(CommandsTest, NewLinesAreNumberedAboveTheHighest) {
  AddLine({"1", "1", "18,00"});
  AddLine({"1", "1", "18,00", "4600000000024"});
  // Two added lines are numbered 1 and 2 in the order they were added.
  EXPECT_EQ(c().LineCount, 2);
  EXPECT_EQ(Cell(1, kColNumber), "1");
  EXPECT_EQ(Cell(2, kColNumber), "2");
  // A load keeps the file's numbers: after lines 1 and 3 the next is 4.
  w().grdPozycje.SetTextMatrix(2, kColNumber, "3");
  // Gaps are simulated as a load would leave them. The next number is then the highest plus one (3
  // + 1 = 4), not the count plus one (3).
  std::string caption;
  // The handler runs when DlgDodaj is shown modally, so it must be registered before the call that
  // opens the dialog. It records the caption, fills the line and confirms with ImageDodaj.
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [&caption](DlgDodaj& d) {
    caption = d.lblPozycjaTow.Caption();
    d.txtEANProd.SetText("4600000000031");
    d.txtIloscWart.SetText("1");
    d.txtCenaNetto.SetText("1");
    d.cboxStawkaVAT.SetText("18,00");
    d.ImageDodaj.UserClick();
  });
  // The add handler is called directly, not through page_.Click.
  c().btnDodaj_Click();
  EXPECT_EQ(caption, "Товарная позиция № 4");
  EXPECT_EQ(Cell(3, kColNumber), "4");
  // Once the modal dialog has closed, the form's surface is enabled again.
  EXPECT_TRUE(c().Surface().Enabled());
}

// The row holds both a net price of 95 and a gross price of 110. Its customs number
// "10130010/251209/0001234/7" splits into four parts, and the middle part is read as day, month
// and two-digit year, giving 25 December 2009.
TEST_F(CommandsTest, EditingALineWithAGrossPriceAndThenAddingStartsClean) {
  PutRow(w().grdPozycje, 1,
         {{kColNumber, "1"},
          {kColEan, "4600000000017"},
          {kColQuantity, "2,000"},
          {kColNetPrice, "95"},
          {kColRate, "10,00"},
          {first::kColGrossPrice, "110"},
          {kColOrderedQuantity, "2,000"},
          {first::kColCustomsNumber, "10130010/251209/0001234/7"},
          {kColUnit, "XYZ"}});
  c().LineCount = 1;
  // The edit acts on the selected row, so row 1 is selected first.
  w().grdPozycje.SetRow(1);
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [](DlgDodaj& d) {
    // The line's own net price stays: the gross price derives one only for a line without.
    EXPECT_EQ(d.txtCenaNetto.Text(), "95");
    // The net price box stays disabled, as it is when the line carries a gross price.
    EXPECT_FALSE(d.txtCenaNetto.Enabled());
    EXPECT_EQ(d.orderquantity, numbers::Decimal::FromText("2"));
    EXPECT_EQ(d.txtCDN1.Text(), "10130010");
    EXPECT_EQ(d.dpCDN2.Value(), forms::DateTime::Date(2009, 12, 25));
    EXPECT_EQ(d.txtCDN3.Text(), "0001234");
    EXPECT_EQ(d.txtCDN4.Text(), "7");
    EXPECT_EQ(d.cboxJednostkaMiary.Text(), "XYZ");
    d.ImageZamknij.UserClick();
  });
  // ASSERT_TRUE stops the test if the click cannot be made, since the handler's expectations would
  // otherwise never run.
  ASSERT_TRUE(page_.Click(w().btnEdytuj));
  // ImageZamknij closes the dialog without writing, so the cell keeps its 95.
  EXPECT_EQ(Cell(1, kColNetPrice), "95");  // closed: nothing changed
  // The add dialog that opens next must not inherit the edited line's gross price, its disabled
  // net box or its ordered-quantity limit.
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [](DlgDodaj& d) {
    EXPECT_EQ(d.txtCenaBrutto.Text(), "");
    EXPECT_TRUE(d.txtCenaNetto.Enabled());
    EXPECT_FALSE(d.orderquantity);  // no limit
    d.ImageZamknij.UserClick();
  });
  c().btnDodaj_Click();
  EXPECT_THAT(page_.Messages(), IsEmpty());
}

// A customs number the line check refuses stays as it was read through the quiet
// recalculation (no padding, no today's date), its line shaded; the edit opens such a line
// with today's date in place of a date part that is none, so that the user can correct it.
TEST_F(CommandsTest, ACustomsNumberTheCheckRefusesIsKeptAndCanBeCorrected) {
  // Each number is refused by the line check. The first has day 32 in its date part, the second
  // has a five-digit date part and the third has a seven-digit first part.
  const char* numbers[] = {"12345678/320124/1234567", "12345678/32012/1234567",
                           "1234567/150324/1234567"};
  for (const char* number : numbers) {
    SCOPED_TRACE(number);
    PutLineWithCustomsNumber(number);
    // The quiet recalculation raises no box for a refused number. It only shades the line and
    // leaves the text as it was.
    ASSERT_TRUE(page_.Click(w().btnPrzelicz));
    EXPECT_THAT(page_.Messages(), IsEmpty());
    EXPECT_EQ(Cell(1, first::kColCustomsNumber), number);
    EXPECT_EQ(BackColor(1, kColEan), kIncompleteLine);
    // The only line is incomplete, so no line is counted as complete.
    EXPECT_EQ(c().CompleteLineCount, 0);

    w().grdPozycje.SetRow(1);
    // The dialog's date is the fixture's today. Setting the first part and a real date, then
    // confirming, rebuilds the number with the date written as ddmmyy, giving 310124.
    page_.OnModalAs<DlgDodaj>("DlgDodaj", [](DlgDodaj& d) {
      EXPECT_EQ(d.dpCDN2.Value(), forms::DateTime::Date(2024, 3, 15));
      d.txtCDN1.SetText("12345678");
      d.dpCDN2.SetValue(forms::DateTime::Date(2024, 1, 31));
      d.ImageModyfikuj.UserClick();
    });
    ASSERT_TRUE(page_.Click(w().btnEdytuj));
    EXPECT_THAT(page_.Messages(), IsEmpty());
    EXPECT_EQ(Cell(1, first::kColCustomsNumber), "12345678/310124/1234567");
    // The result is true once the corrected number passes the line check. A false result leaves
    // the failing field's name in EmptyLineFieldName, as the unsplittable-number test shows.
    EXPECT_TRUE(c().FirstEmptyLineField(1));
  }
}

// The edit shows what a number holds: a number missing a piece can be completed or emptied in
// the dialog, and a two-digit year reads as every date field reads it (2031, not 1931).
TEST_F(CommandsTest, TheEditShowsTheNumbersPiecesAndItsDateByTheDateFieldsRule) {
  // Each case gives the number put in the cell, the pieces the dialog must show, an edit to apply
  // and the text the cell must hold afterwards. The third piece is padded to seven digits, so
  // "4711" becomes "0004711". Emptying the first piece empties the whole number. The two-digit
  // years 31 and 99 read as 2031 and 1999.
  struct Case {
    const char* number;
    const char* first;
    forms::DateTime date;
    const char* third;
    std::function<void(DlgDodaj&)> edit;
    const char* kept;
  } cases[] = {
      {"10130010/010124", "10130010", forms::DateTime::Date(2024, 1, 1), "",
       [](DlgDodaj& d) { d.txtCDN3.SetText("4711"); }, "10130010/010124/0004711"},
      {"10130010/010124", "10130010", forms::DateTime::Date(2024, 1, 1), "",
       [](DlgDodaj& d) { d.txtCDN1.SetText(""); }, ""},
      {"10130010/120331/0004711", "10130010", forms::DateTime::Date(2031, 3, 12), "0004711",
       [](DlgDodaj&) {}, "10130010/120331/0004711"},
      {"10130010/120399/0004711", "10130010", forms::DateTime::Date(1999, 3, 12), "0004711",
       [](DlgDodaj&) {}, "10130010/120399/0004711"},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.number);
    PutLineWithCustomsNumber(cs.number);
    w().grdPozycje.SetRow(1);
    // The case is captured by reference. This is valid because the handler runs inside the Click
    // below, while the case is still alive.
    page_.OnModalAs<DlgDodaj>("DlgDodaj", [&cs](DlgDodaj& d) {
      EXPECT_EQ(d.txtCDN1.Text(), cs.first);
      EXPECT_EQ(d.dpCDN2.Value(), cs.date);
      EXPECT_EQ(d.txtCDN3.Text(), cs.third);
      cs.edit(d);
      d.ImageModyfikuj.UserClick();
    });
    ASSERT_TRUE(page_.Click(w().btnEdytuj));
    EXPECT_THAT(page_.Messages(), IsEmpty());
    EXPECT_EQ(Cell(1, first::kColCustomsNumber), cs.kept);
    EXPECT_TRUE(c().FirstEmptyLineField(1));
    // A number the dialog accepted leaves the line white.
    EXPECT_EQ(BackColor(1, kColEan), forms::kWhite);
  }
}

// A number whose part holds the separator cannot be split into its parts: the line is not
// complete, and an unchanged edit keeps the number as it is; the dialog refuses a part typed
// with the separator.
TEST_F(CommandsTest, ACustomsNumberThatCannotBeSplitIsIncompleteAndKept) {
  // The number has five slash-separated fields, because its fourth part itself holds a slash.
  const std::string odd = "10702020/010324/0001234/1/2";
  PutLineWithCustomsNumber(odd);
  ASSERT_TRUE(page_.Click(w().btnPrzelicz));
  // The line check fails, and the failing field recorded is the fourth part of the customs number.
  EXPECT_FALSE(c().FirstEmptyLineField(1));
  EXPECT_EQ(c().EmptyLineFieldName, "CustomsDeclarationNumber_4");
  EXPECT_EQ(c().CompleteLineCount, 0);

  w().grdPozycje.SetRow(1);
  // Confirming without a change must leave the unsplittable text exactly as it was.
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [](DlgDodaj& d) { d.ImageModyfikuj.UserClick(); });
  ASSERT_TRUE(page_.Click(w().btnEdytuj));
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_EQ(Cell(1, first::kColCustomsNumber), odd);
  EXPECT_EQ(BackColor(1, kColEan), kIncompleteLine);

  page_.OnModalAs<DlgDodaj>("DlgDodaj", [](DlgDodaj& d) {
    d.txtCDN1.SetText("10702020");
    d.txtCDN3.SetText("0001234");
    d.txtCDN4.SetText("1/3");
    d.ImageModyfikuj.UserClick();
    // The dialog is still visible after OK, which shows that the part typed with a slash was
    // refused. It is then closed without writing.
    EXPECT_TRUE(d.Visible());
    d.ImageZamknij.UserClick();
  });
  ASSERT_TRUE(page_.Click(w().btnEdytuj));
  // Exactly one message appears, and the cell keeps the original number.
  EXPECT_THAT(page_.MessageTexts(), ElementsAre("ГТД - обязательный"));
  EXPECT_EQ(Cell(1, first::kColCustomsNumber), odd);
}

// The row has a gross price of 118 and no net price. The dialog derives and shows a net of
// 100,000, in the note's three decimals.
TEST_F(OffLineNoteTest, SolmarsNetPriceFollowsTheGrossPrice) {
  Open(kSolmarIln);
  WriteParties();
  StartOffLine();
  PutRow(w().grdPozycje, 1,
         {{kColNumber, "1"},
          {kColEan, "4600000000017"},
          {kColQuantity, "1,000"},
          {first::kColGrossPrice, "118"}});
  PutRow(w().grdPozycje, 2, {{kColNumber, "2"}, {kColEan, "4600000000024"}});
  // Two lines are counted: one with a gross price and one without.
  c().LineCount = 2;
  w().grdPozycje.SetRow(1);
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [](DlgDodaj& d) {
    EXPECT_EQ(d.txtCenaNetto.Text(), "100,000");
    d.ImageZamknij.UserClick();
  });
  ASSERT_TRUE(page_.Click(w().btnEdytuj));
  // A line without a gross price opens without a box.
  w().grdPozycje.SetRow(2);
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [](DlgDodaj& d) { d.ImageZamknij.UserClick(); });
  ASSERT_TRUE(page_.Click(w().btnEdytuj));
  EXPECT_THAT(page_.Messages(), IsEmpty());
}

// Row 1 is complete, with a net of 2 × 10,5 = 21,000. Row 2 has no rate, so it is shaded
// incomplete in its data cells, while column 0 keeps the grid's fixed colour. The totals' line
// count is 1, so it counts only the complete line.
TEST_F(CommandsTest, TheQuietRecalculationShadesLinesWhiteAndPink) {
  PutRow(w().grdPozycje, 1,
         {{kColNumber, "1"},
          {kColEan, "4600000000017"},
          {kColQuantity, "2"},
          {kColNetPrice, "10,5"},
          {kColRate, "18,00"},
          {kColOrderedQuantity, "2,000"}});
  PutRow(w().grdPozycje, 2,
         {{kColNumber, "2"}, {kColEan, "4600000000024"}, {kColQuantity, "1"}, {kColNetPrice, "5"}});
  c().LineCount = 2;
  ASSERT_TRUE(page_.Click(w().btnPrzelicz));
  EXPECT_EQ(Cell(1, kColNetAmount), "21,000");
  EXPECT_EQ(BackColor(1, 1), forms::kWhite);
  EXPECT_EQ(BackColor(2, 23), kIncompleteLine);
  EXPECT_EQ(BackColor(2, 0), w().grdPozycje.BackColorFixed());
  EXPECT_EQ(c().CompleteLineCount, 1);
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumLines), "1");
  EXPECT_THAT(page_.Messages(), IsEmpty());
}

TEST_F(NoteTest, AProductWithoutRateGivesTheLineNone) {
  StartWithProducts(kCatalogueProducts, kPartnerIln);
  // The messages raised while the products were started are dropped, so that only the dialog's
  // refusal is counted.
  page_.ClearMessages();
  PutRow(w().grdPozycje, 1,
         {{kColNumber, "1"}, {kColEan, "4600000000048"}, {kColQuantity, "1"}, {kColNetPrice, "7"}});
  c().LineCount = 1;
  w().grdPozycje.SetRow(1);
  // The line dialog's OK asks for the rate.
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [this](DlgDodaj& d) {
    EXPECT_EQ(d.cboxStawkaVAT.Text(), "");
    d.ImageModyfikuj.UserClick();
    EXPECT_THAT(page_.MessageTexts(),
                ElementsAre("Отсутствует или некорректное значение поля 'Ставка НДС'"));
    d.ImageZamknij.UserClick();
  });
  ASSERT_TRUE(page_.Click(w().btnEdytuj));
  // So does the recalculation: the line stays without a rate and incomplete.
  ASSERT_TRUE(page_.Click(w().btnPrzelicz));
  // A product without a rate leaves the rate and the tax empty instead of filling in a default.
  EXPECT_EQ(Cell(1, kColRate), "");
  EXPECT_EQ(Cell(1, kColTaxAmount), "");
  EXPECT_EQ(BackColor(1, kColRate), kIncompleteLine);
  EXPECT_EQ(w().grdStawki.TextMatrix(1, kRateRate), "");
  EXPECT_EQ(c().EmptyLineFieldName, "Stawka VAT");
}

struct FillCase {
  const char* name;
  bool overwrite;
  forms::MsgAnswer answer;
  const char* question;
  const char* first_rate;  // the line that had a rate
  const char* second_rate;
};

class FillLinesTest : public OffLineNoteTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillLinesTest, RatesFilledThenEveryLineRecalculated) {
  const FillCase& f = GetParam();
  PutRow(w().grdPozycje, 1,
         {{kColNumber, "1"},
          {kColEan, "4600000000017"},
          {kColQuantity, "1"},
          {kColNetPrice, "10"},
          {kColRate, "18,00"}});
  PutRow(
      w().grdPozycje, 2,
      {{kColNumber, "2"}, {kColEan, "4600000000024"}, {kColQuantity, "1"}, {kColNetPrice, "10"}});
  c().LineCount = 2;
  w().comboStawkaVAT.SetText("10,00");
  // The answer is queued before the click, because the question box is raised inside the click and
  // takes the queued answer.
  page_.QueueAnswer(f.answer);
  ASSERT_TRUE(page_.Click(f.overwrite ? w().btnNadpisz : w().btnUzupelnij));
  // The question is the only box, so the fill itself raises no further message.
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].text, f.question);
  EXPECT_EQ(Cell(1, kColRate), f.first_rate);
  EXPECT_EQ(Cell(2, kColRate), f.second_rate);
  if (f.answer == forms::MsgAnswer::kYes) {
    EXPECT_EQ(Cell(2, kColTaxAmount), "1,000");
    EXPECT_EQ(c().CompleteLineCount, 2);
  } else {
    EXPECT_EQ(Cell(2, kColTaxAmount), "");
  }
}

// These are declared ahead of the instantiation that reads them.
constexpr char kOverwriteQuestion[] =
    "Вы уверены, что хотите заполнить все поля для НДС выбранной ставкой?\rВ этом случае "
    "текущие значения будут изменены.";
constexpr char kFillQuestion[] = "Пустые поля для НДС будут заполнены.";

// Each case's name becomes the name of its test.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillLinesTest,
    ::testing::Values(
        FillCase{"Overwrite", true, forms::MsgAnswer::kYes, kOverwriteQuestion, "10,00", "10,00"},
        FillCase{"FillEmpty", false, forms::MsgAnswer::kYes, kFillQuestion, "18,00", "10,00"},
        FillCase{"No", true, forms::MsgAnswer::kNo, kOverwriteQuestion, "18,00", ""}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return info.param.name; });

TEST_F(CommandsTest, TheDoubleClickActsByColumn) {
  AddLine({"1", "1", "18,00"});
  forms::Grid& g = w().grdPozycje;
  // The height is kept so that the second double click can be checked for restoring it exactly.
  const int height = g.RowHeight(1);
  ASSERT_TRUE(page_.DblClickCell(g, 1, kColName));
  // A double click on the name column doubles the row's height, and another double click restores
  // it.
  EXPECT_EQ(g.RowHeight(1), 2 * c().DefaultRowHeight);
  ASSERT_TRUE(page_.DblClickCell(g, 1, kColName));
  EXPECT_EQ(g.RowHeight(1), height);
  // The rate column opens no in-place editor.
  ASSERT_TRUE(page_.DblClickCell(g, 1, kColRate));
  EXPECT_FALSE(w().txtEdycja.Visible());
  ASSERT_TRUE(page_.DblClickCell(g, 1, kColNetAmount));
  EXPECT_TRUE(w().txtEdycja.Visible());
  // The editor opens on the net amount with the cell's text: 1 × 1 = 1,000.
  EXPECT_EQ(w().txtEdycja.Text(), "1,000");
  // Column 0 of a summary grid never opens.
  w().grdSuma.SetRow(1);
  // The selection is set by hand and the grid is double-clicked, so the handler sees the
  // line-count column selected.
  w().grdSuma.SetCol(kSumLines);
  page_.DblClick(w().grdSuma);
  EXPECT_FALSE(w().txtEdycjaSuma.Visible());
  ASSERT_TRUE(page_.DblClickCell(w().grdSuma, 1, kSumNetAmount));
  EXPECT_TRUE(w().txtEdycjaSuma.Visible());
}

// The in-place editors of the three grids: an amount typed takes the note's amount decimals, an
// amount opened and left untouched stays as it was, and the first column of a summary grid
// opens nothing, not even the editor of the column its click selects.
TEST_F(CommandsTest, InPlaceEditorsKeepTheAmountsDecimals) {
  struct Case {
    int grid;  // 0 lines, 1 rates, 2 totals
    int col;
    const char* typed;  // nullptr: nothing typed
    const char* cell;   // the double-clicked cell, then the amount's own cell afterwards
    bool opens;
  };
  // In the first case the rate row's tax is left untouched at 450,075 and stays as it was. Typing
  // "12.3456" is rounded to the note's three decimals, giving 12,346, and "7" becomes 7,000. The
  // line-count column opens nothing, and the net total keeps its 4521,750.
  const Case cases[] = {
      {1, kRateTaxAmount, nullptr, "450,075", true}, {1, kRateTaxAmount, "12.3456", "12,346", true},
      {2, kSumNetAmount, nullptr, "4521,750", true}, {2, kSumNetAmount, "7", "7,000", true},
      {2, kSumLines, nullptr, "4521,750", false},    {0, kColNetAmount, nullptr, "0,075", true},
      {0, kColNetAmount, "5", "5,000", true},
  };
  AddLine({"1", "1", "18,00"});
  forms::Grid* grids[] = {&w().grdPozycje, &w().grdStawki, &w().grdSuma};
  forms::TextBox* boxes[] = {&w().txtEdycja, &w().txtEdycjaStawki, &w().txtEdycjaSuma};
  for (const Case& e : cases) {
    SCOPED_TRACE(std::to_string(e.grid) + " col " + std::to_string(e.col));
    forms::Grid& g = *grids[e.grid];
    // The amount the case looks at: the cell itself, or for column 0 the net total.
    const int amount_col = e.col == kSumLines ? kSumNetAmount : e.col;
    // A typed case starts from 1,000, so its result can only come from the typed text. An
    // untouched case starts from its expected text, so it must survive unchanged.
    g.SetTextMatrix(1, amount_col, e.typed ? "1,000" : e.cell);
    ASSERT_TRUE(page_.DblClickCell(g, 1, e.col));
    EXPECT_EQ(boxes[e.grid]->Visible(), e.opens);
    if (e.typed) {
      ASSERT_TRUE(page_.ReplaceText(*boxes[e.grid], e.typed));
    }
    // Leaves the box by a click on the other summary grid's amount.
    forms::Grid& other = e.grid == 1 ? w().grdSuma : w().grdStawki;
    // Clicking another grid takes the focus from the editor, which closes it.
    ASSERT_TRUE(page_.ClickCell(other, 1, 2));
    EXPECT_FALSE(boxes[e.grid]->Visible());
    EXPECT_EQ(g.TextMatrix(1, amount_col), e.cell);
  }
  EXPECT_THAT(page_.Messages(), IsEmpty());
}

// Deleting row 1 moves the second line up and renumbers it 1. The totals follow that line alone: 2
// × 1 = 2,000.
TEST_F(CommandsTest, DeletingRenumbersAndTheLastLineEmptiesTheGrids) {
  AddLine({"1", "1", "18,00"});
  AddLine({"2", "1", "18,00", "4600000000024"});
  w().grdPozycje.SetRow(1);
  ASSERT_TRUE(page_.Click(w().btnUsun));
  EXPECT_EQ(c().LineCount, 1);
  EXPECT_EQ(Cell(1, kColNumber), "1");
  EXPECT_EQ(Cell(1, kColEan), "4600000000024");
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumNetAmount), "2,000");
  ASSERT_TRUE(page_.Click(w().btnUsun));
  EXPECT_EQ(c().LineCount, 0);
  // Deleting the last line leaves the totals and the rate row as empty strings, not zeros.
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumNetAmount), "");
  EXPECT_EQ(w().grdStawki.TextMatrix(1, kRateRate), "");
}

// Which line carries a total past the reach changes with the other lines: an added line, a net
// corrected in place and a deletion shade every line again, so the line the save refuses is the
// one shown, and no other.
TEST_F(CommandsTest, EveryLineIsShadedAgainWhenTheLineTakingATotalPastChanges) {
  // The price is 45 followed by 36 zeros.
  const std::string price = "45" + std::string(36, '0');  // at 18 %, two take the gross past
  AddLine({"1", price, "18,00"});
  AddLine({"1", price, "18,00", "4600000000024"});
  // The helper double-clicks row 1's net amount, replaces its text and commits with Return.
  auto net_in_place = [this](const std::string& net) {
    ASSERT_TRUE(page_.DblClickCell(w().grdPozycje, 1, kColNetAmount));
    ASSERT_TRUE(page_.ReplaceText(w().txtEdycja, net));
    page_.PressKey(w().txtEdycja, forms::kKeyReturn);
  };
  struct Step {
    const char* name;
    std::function<void()> step;
    std::vector<forms::Color> shades;  // of each line after the step
  };
  // The steps run in order, each on the state the previous one left. The first step does nothing,
  // so that the state after the two adds is checked.
  const Step steps[] = {
      {"added", [] {}, {forms::kWhite, kIncompleteLine}},
      {"line 1 within", [&] { net_in_place("1"); }, {forms::kWhite, forms::kWhite}},
      {"line 1 back", [&] { net_in_place(price); }, {forms::kWhite, kIncompleteLine}},
      {"line 1 deleted",
       [this] {
         w().grdPozycje.SetRow(1);
         ASSERT_TRUE(page_.Click(w().btnUsun));
       },
       {forms::kWhite}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.step();
    // The test stops on a wrong line count before the shades are indexed by row.
    ASSERT_EQ(c().LineCount, static_cast<int>(s.shades.size()));
    for (int r = 1; r <= c().LineCount; ++r) {
      EXPECT_EQ(BackColor(r, kColEan), s.shades[static_cast<std::size_t>(r - 1)]) << r;
    }
  }
}

class SaveTest : public OffLineNoteTest {
 protected:
  // A complete header is written so that only the lines decide the save. The invoice number's
  // slash and backslash become underscores in the file name offered, giving Накладная_12_3_4.xml.
  void SetUp() override {
    OffLineNoteTest::SetUp();
    c().SetHeader();
    w().txtNrFakt.SetText("12/3\\4");
    w().txtNrZamow.SetText("З-77");
    w().txtILNDeliveryPoint.SetCaption("4607000000019");
  }
};

// The line lacks its quantity, price and rate, and no line is counted as complete.
TEST_F(SaveTest, AnIncompleteLineIsRefusedWithoutTheFileDialog) {
  PutRow(w().grdPozycje, 1, {{kColNumber, "1"}, {kColEan, "4600000000017"}});
  c().LineCount = 1;
  c().CompleteLineCount = 0;
  ASSERT_TRUE(page_.Click(w().btnZapisz));
  EXPECT_THAT(page_.MessageTexts(),
              ElementsAre("Не все обязательные поля заполнены в позициях продуктов."));
  // The refusal comes before any modal form opens.
  EXPECT_THAT(page_.ModalForms(), IsEmpty());
}

// Overwriting with an empty rate clears every line's rate, so both lines become incomplete.
TEST_F(SaveTest, AFillWithTheEmptyRateLeavesNothingToSave) {
  AddLine({"2", "10.5", "18,00"});
  AddLine({"1", "5", "10,00", "4600000000024"});
  w().comboStawkaVAT.SetText("");
  page_.QueueAnswer(forms::MsgAnswer::kYes);
  ASSERT_TRUE(page_.Click(w().btnNadpisz));
  // Both lines are shaded, and the count and the totals say so.
  EXPECT_EQ(BackColor(1, kColRate), kIncompleteLine);
  EXPECT_EQ(BackColor(2, kColRate), kIncompleteLine);
  EXPECT_EQ(c().CompleteLineCount, 0);
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumLines), "0");
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumGrossAmount), "0,000");
  // The fill's question is dropped so that only the save's message is counted.
  page_.ClearMessages();
  ASSERT_TRUE(page_.Click(w().btnZapisz));
  EXPECT_THAT(page_.MessageTexts(),
              ElementsAre("Не все обязательные поля заполнены в позициях продуктов."));
  EXPECT_THAT(page_.ModalForms(), Not(Contains("DlgWczytajZapisz")));
}

// No lines are added, yet the header message is the only one raised.
TEST_F(SaveTest, AHeaderFaultIsRefusedFirst) {
  w().txtNrZamow.SetText("");
  ASSERT_TRUE(page_.Click(w().btnZapisz));
  EXPECT_THAT(page_.MessageTexts(),
              ElementsAre("Пожалуйста, введите номер заказа.\r\nНомер заказа - обязательный."));
}

TEST_F(SaveTest, TheFileIsTheNoteMakeInvoiceBuilds) {
  AddLine({"2", "10.5", "18,00"});
  std::string offered;
  // The handler records the file name offered, sets the path the save writes to and hides the
  // dialog, which ends the modal.
  page_.OnModalAs<dialog::DlgWczytajZapisz>("DlgWczytajZapisz", [&](dialog::DlgWczytajZapisz& d) {
    offered = d.NameBox.Text();
    d.SelectedFilePath = Path("note.xml");
    d.Hide();
  });
  ASSERT_TRUE(page_.Click(w().btnZapisz));
  EXPECT_EQ(offered, "Накладная_12_3_4.xml");
  // The note is built again from the unchanged form, and the file written must equal it string for
  // string.
  std::optional<xml::Document> built = c().MakeInvoice();
  ASSERT_TRUE(built.has_value());
  xml::Document saved;
  ASSERT_TRUE(saved.Load(Path("note.xml")));
  EXPECT_EQ(saved.Xml(), built->Xml());
  EXPECT_TRUE(c().Surface().Enabled());
}

}  // namespace
}  // namespace kvad::deliverynote
