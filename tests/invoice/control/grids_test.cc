/*
 * Checks how the invoice control sums its lines. RecalculateTotals groups the complete lines by
 * VAT rate into the rates grid and adds them into row 1 of the totals grid, while the
 * recalculation button also recomputes each line's amounts and shades incomplete lines. Each test
 * puts lines straight into the lines grid through the fixture, which also sets LineCount. It then
 * calls the control and reads the three grids and the message boxes the page recorded. Other tests
 * cover the row writer fed from the line dialog, the routines' error boxes and the two buttons
 * that fill rates after a question.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/invoice/control/invoice_fixture.h"

namespace kvad::invoice {
namespace {

using Cells = std::vector<std::string>;

// Lines given by their rate and amounts; the other cells make them complete unless unit is "".
struct RecalcCase {
  // Shown by SCOPED_TRACE, so a failure names its case.
  const char* name;
  // Decimal separator for the case; with "." the quantity and price cells are rewritten in the
  // loop below.
  const char* sep;
  std::vector<LineCells> lines;
  std::vector<Cells> rates;  // rows 1.. of grdStawki
  // Columns run: count of complete lines, net, net again, tax, gross; a rate row has the rate
  // first in place of the count.
  Cells totals;              // row 1 of grdSuma
};

// Gives the five varied cells in LineCells order; passing "" as unit leaves the unit cell empty,
// which makes the line incomplete so it counts in no sum.
LineCells L(const char* rate, const char* tax, const char* net, const char* gross,
            const char* unit = "PCE") {
  return {rate, tax, net, gross, unit};
}

TEST_F(InvoiceTest, TotalsPerVatRate) {
  // In the first case both 18,00 lines merge into one row: tax 22,68 + 0,18 = 22,86, net 126,00 +
  // 1,00 = 127,00. The totals take all four lines, net 10 + 126 + 5 + 1 = 142,00. Rows run from
  // the greatest rate down, with the not-taxed text last. With no complete line, one empty rate
  // row is still left.
  const RecalcCase cases[] = {
      {"three rates, greatest first",
       ",",
       {L("10,00", "1,00", "10,00", "11,00"), L("18,00", "22,68", "126,00", "148,68"),
        L("Неоподаткований", "0,00", "5,00", "5,00"), L("18,00", "0,18", "1,00", "1,18")},
       {{"18,00", "22,86", "127,00", "127,00", "149,86"},
        {"10,00", "1,00", "10,00", "10,00", "11,00"},
        {"Неоподаткований", "0,00", "5,00", "5,00", "5,00"}},
       {"4", "142,00", "142,00", "23,86", "165,86"}},
      {"the same in a \".\" locale",
       ".",
       {L("10.00", "1.00", "10.00", "11.00"), L("18.00", "22.68", "126.00", "148.68")},
       {{"18.00", "22.68", "126.00", "126.00", "148.68"},
        {"10.00", "1.00", "10.00", "10.00", "11.00"}},
       {"2", "136.00", "136.00", "23.68", "159.68"}},
      {"an incomplete line counts for nothing",
       ",",
       {L("18,00", "1,80", "10,00", "11,80"), L("18,00", "9,00", "50,00", "59,00", ""),
        L("18,00", "", "50,00", "59,00")},
       {{"18,00", "1,80", "10,00", "10,00", "11,80"}},
       {"1", "10,00", "10,00", "1,80", "11,80"}},
      {"one rate in two forms is one row, in the list's form",
       ",",
       {L("18", "1,80", "10,00", "11,80"), L("18,00", "3,60", "20,00", "23,60"),
        L("18,0", "0,18", "1,00", "1,18")},
       {{"18,00", "5,58", "31,00", "31,00", "36,58"}},
       {"3", "31,00", "31,00", "5,58", "36,58"}},
      {"sums stay exact",
       ",",
       {L("10,00", "0,01", "0,10", "0,11"), L("10,00", "0,01", "0,10", "0,11"),
        L("10,00", "0,01", "0,10", "0,11")},
       {{"10,00", "0,03", "0,30", "0,30", "0,33"}},
       {"3", "0,30", "0,30", "0,03", "0,33"}},
      {"no complete line",
       ",",
       {L("18,00", "1,80", "10,00", "11,80", "")},
       {{"", "", "", "", ""}},
       {"0", "0,00", "0,00", "0,00", "0,00"}},
  };
  for (const RecalcCase& rc : cases) {
    SCOPED_TRACE(rc.name);
    // The separator is set before the control is made, so each case gets a fresh control under its
    // own locale.
    UseSeparator(rc.sep);
    MakeControl();
    std::vector<Cells> rows;
    for (const LineCells& line : rc.lines) {
      rows.push_back(CompleteLine(static_cast<int>(rows.size()) + 1, line));
      // sep is a const char*, so it is compared as text through std::string, not by pointer;
      // CompleteLine always writes quantity and price with ",".
      if (rc.sep == std::string(".")) {
        rows.back()[3] = "10.000";
        rows.back()[4] = "12.55000";
      }
    }
    PutLines(rows);
    c().RecalculateTotals();
    // Rows() includes header row 0, so n rate rows make n + 1.
    ASSERT_EQ(rates().Rows(), static_cast<int>(rc.rates.size()) + 1);
    for (std::size_t r = 0; r < rc.rates.size(); ++r) {
      EXPECT_EQ(Row(rates(), static_cast<int>(r) + 1), rc.rates[r]) << "rate row " << r + 1;
    }
    EXPECT_EQ(Row(totals(), 1), rc.totals);
    EXPECT_TRUE(page_.Messages().empty());
  }
}

// A second run must not add the lines in again: the totals, the header plus the 18,00 and 10,00
// rows, and the complete-line count stay as after the first.
TEST_F(InvoiceTest, RecalculatingAgainGivesTheSameSums) {
  PutLines({CompleteLine(1), CompleteLine(2, L("10,00", "1,00", "10,00", "11,00"))});
  c().RecalculateTotals();
  const Cells first = Row(totals(), 1);
  c().RecalculateTotals();
  EXPECT_EQ(Row(totals(), 1), first);
  EXPECT_EQ(rates().Rows(), 3);
  EXPECT_EQ(c().CompleteLineCount, 2);
}

// With no lines put, RecalculateTotals leaves the totals row untouched, so a marker written there
// survives.
TEST_F(InvoiceTest, WithoutLinesTheTotalsAreLeftAlone) {
  totals().SetTextMatrix(1, 0, "kept");
  c().RecalculateTotals();
  EXPECT_EQ(totals().TextMatrix(1, 0), "kept");
}

TEST_F(InvoiceTest, ASumThatCannotBeReadEndsInTheRoutinesBox) {
  PutLines({CompleteLine(1)});
  // The rate row is written by hand with an unreadable tax and no recalculation runs, so
  // PoprawGrdSuma reads that cell itself.
  rates().SetTextMatrix(1, 0, "18,00");
  rates().SetTextMatrix(1, 1, "x");
  c().PoprawGrdSuma();
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].title, "Ошибка в PoprawGrdSuma()");
  EXPECT_EQ(page_.Messages()[0].text, "Type mismatch");
  EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);

  // More lines counted than the grid holds: the rebuild of the rates stops with its box.
  page_.ClearMessages();
  c().LineCount = 3;
  c().PoprawGrdStawki();
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].title, "Ошибка в PoprawGrdStawki()");
}

TEST_F(InvoiceTest, TheRowWriterTakesTheLineDialogsFields) {
  // One all-empty line gives the writer a row 1 to fill, with LineCount 1 from PutLines.
  PutLines({Cells(kLineCols)});
  lines().SetTextMatrix(1, 0, "1");
  DlgDodaj& d = c().LineDialog();
  d.txtEANProd.SetText("4607001234567");
  d.txtNazwaProd.SetText("Труба");
  d.txtIloscWart.SetText("2");
  d.txtInvoiceUnitNetPrice.SetText("12,5");
  d.cboxStawkaVAT.SetText(" 18,00 ");
  d.txtTaxAmount.SetText("4,5");
  d.txtNetAmount.SetText("25");
  d.txtGrossAmount.SetText("29,5");
  d.txtKodKup.SetText("K-1");
  d.txtKodSprzed.SetText("S-1");
  d.ckbOpakZwrotne.SetValue(1);
  d.cboxJednostkaMiary.SetText("KGM");
  d.comboCountry.SetText("RU");
  d.txtCDN1.SetText("12345678");
  d.dpCDN2.SetValue(forms::DateTime::Date(2008, 3, 15));
  d.txtCDN3.SetText("1234567");
  d.txtCDN4.SetText("");

  // Each cell takes its column's form: "2" becomes "2,000", "12,5" becomes "12,50000", and the
  // padded rate is trimmed. The ticked checkbox writes "RC". The customs number joins three parts
  // with "/", the date as six digits for day, month and year, and the empty fourth part adds
  // nothing. The totals follow the one line.
  c().ZatwierdzPozycje(1, 1);
  Cells expected(kLineCols);
  expected[0] = "1";
  expected[1] = "4607001234567";
  expected[2] = "Труба";
  expected[3] = "2,000";
  expected[4] = "12,50000";
  expected[5] = "18,00";
  expected[7] = "4,50";
  expected[8] = "25,00";
  expected[16] = "29,50";
  expected[17] = "K-1";
  expected[18] = "S-1";
  expected[19] = "RC";
  expected[20] = "RU";
  expected[21] = "12345678/150308/1234567";
  expected[22] = "KGM";
  EXPECT_EQ(Row(lines(), 1), expected);
  EXPECT_EQ(lines().Row(), 1);
  EXPECT_EQ(Row(totals(), 1), (Cells{"1", "25,00", "25,00", "4,50", "29,50"}));
  EXPECT_TRUE(page_.Messages().empty());
}

TEST_F(InvoiceTest, TheRowWriterNamesTheStepItFailedAt) {
  // With no lines put, the writer fails at the EAN step; the last 11 characters of the box are a
  // carriage return and that field's name.
  c().ZatwierdzPozycje(5, 2);
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].title, "Ошибка в ZatwierdzPozycje()");
  EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);
  EXPECT_EQ(page_.Messages()[0].text.substr(page_.Messages()[0].text.size() - 11), "\rtxtEANProd");
}

TEST_F(InvoiceTest, RecalculatingNeverInventsACustomsDate) {
  // Numbers whose date or part the line dialog cannot show; the second line is edited in place.
  for (const char* customs :
       {"10702030/311324/0012345", "10702030//0012345", "10702030/150308/12345"}) {
    SCOPED_TRACE(customs);
    Cells odd = CompleteLine(1);
    odd[21] = customs;
    PutLines({odd, CompleteLine(2)});
    page_.Click(w().btnPrzelicz);
    EXPECT_EQ(lines().TextMatrix(1, 21), customs);
    EXPECT_EQ(lines().FormatAt(1, 1).back_color, kIncompleteLine);
    EXPECT_FALSE(c().FirstEmptyLineField(1));
    // rfind at position 0 matches only at the start, so this checks that the missing field's name
    // begins with the customs prefix.
    EXPECT_EQ(c().MissingFieldName.rfind("CustomsDeclarationNumber_", 0), 0u);
    EXPECT_EQ(lines().FormatAt(2, 1).back_color, forms::kWhite);
    EXPECT_EQ(Row(totals(), 1)[0], "1");
  }
  EXPECT_TRUE(page_.Messages().empty());
}

TEST_F(InvoiceTest, RecalculatingShadesEachLineAndKeepsItsCells) {
  Cells full = CompleteLine(1);
  full[17] = "K-1";
  full[19] = "RC";
  full[20] = "RU";
  full[21] = "12345678/150308/1234567";
  PutLines({full, CompleteLine(2, L("10,00", "1,00", "10,00", "11,00", ""))});
  page_.Click(w().btnPrzelicz);
  // The amounts are computed afresh: 10 x 12,55 billed to the kopeck.
  full[7] = "22,59";
  full[8] = "125,50";
  full[16] = "148,09";
  EXPECT_EQ(Row(lines(), 1), full);
  // Shading covers the line from column 1 through the unit in column 22; column 23 gets no back
  // colour.
  for (int col : {1, 5, 22}) {
    EXPECT_EQ(lines().FormatAt(1, col).back_color, forms::kWhite);
    EXPECT_EQ(lines().FormatAt(2, col).back_color, kIncompleteLine);
  }
  EXPECT_FALSE(lines().FormatAt(2, 23).back_color.has_value());
  EXPECT_EQ(Row(totals(), 1), (Cells{"1", "125,50", "125,50", "22,59", "148,09"}));
  EXPECT_EQ(lines().Row(), 1);
  EXPECT_EQ(lines().Col(), 1);
  EXPECT_FALSE(c().QuietEdit);
  EXPECT_EQ(page_.WaitCursorDepth(), 0);
  EXPECT_EQ(page_.WaitCursorPushes(), 1);
  EXPECT_TRUE(page_.Messages().empty());

  // A line made complete loses its shade at the next recalculation.
  lines().SetTextMatrix(2, 22, "PCE");
  page_.Click(w().btnPrzelicz);
  EXPECT_EQ(lines().FormatAt(2, 1).back_color, forms::kWhite);
  EXPECT_EQ(totals().TextMatrix(1, 0), "2");
}

// Overwriting sets every line's rate to the list's choice, and filling sets only empty rates. No
// changes nothing and runs no recalculation, so the totals row stays empty as PutLines left it.
TEST_F(InvoiceTest, FillingRatesAsksFirst) {
  const std::string overwrite =
      "Вы уверены, что хотите заполнить все поля для НДС выбранной ставкой?\r"
      "В этом случае текущие значения будут изменены.";
  const std::string fill_empty = "Пустые поля для НДС будут заполнены.";
  struct Case {
    bool overwrite;  // btnNadpisz, else btnUzupelnij
    forms::MsgAnswer answer;
    const char* question;
    Cells rates_after;  // column 5 of the two lines
  };
  const Case cases[] = {
      {true, forms::MsgAnswer::kNo, overwrite.c_str(), {"18,00", ""}},
      {true, forms::MsgAnswer::kYes, overwrite.c_str(), {"0,00", "0,00"}},
      {false, forms::MsgAnswer::kNo, fill_empty.c_str(), {"18,00", ""}},
      {false, forms::MsgAnswer::kYes, fill_empty.c_str(), {"18,00", "0,00"}},
  };
  for (const Case& fc : cases) {
    // A fresh control per case keeps one fill from reaching the next; page_ outlives it, so its
    // messages are cleared here.
    MakeControl();
    page_.ClearMessages();
    PutLines({CompleteLine(1), CompleteLine(2, L("", "0,00", "5,00", "5,00"))});
    w().cboxStawkaVAT.SetListIndex(2);  // 0,00
    // The question box is modal, so its answer is queued before the click that shows it.
    page_.QueueAnswer(fc.answer);
    page_.Click(fc.overwrite ? w().btnNadpisz : w().btnUzupelnij);
    ASSERT_EQ(page_.Messages().size(), 1u);
    EXPECT_EQ(page_.Messages()[0].text, fc.question);
    EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kQuestion);
    EXPECT_EQ(page_.Messages()[0].buttons, forms::MsgButtons::kYesNo);
    EXPECT_EQ(page_.Messages()[0].title, "KVAD");
    EXPECT_EQ((Cells{lines().TextMatrix(1, 5), lines().TextMatrix(2, 5)}), fc.rates_after);
    // Filling recalculates: the filled lines now count in the totals.
    const bool filled = fc.answer == forms::MsgAnswer::kYes;
    EXPECT_EQ(totals().TextMatrix(1, 0), filled ? "2" : "");
    EXPECT_FALSE(c().QuietEdit);
  }
}

// A rate typed into the fill box takes the form of the list's rates, as one typed in the line
// dialog does, so that it makes no rate row of its own.
TEST_F(InvoiceTest, ARateTypedForTheFillTakesTheListsForm) {
  PutLines({CompleteLine(1, L("10,00", "12,55", "125,50", "138,05")),
            CompleteLine(2, L("", "0,00", "5,00", "5,00"))});
  w().cboxStawkaVAT.SetText(" 10 ");
  page_.QueueAnswer(forms::MsgAnswer::kYes);
  page_.Click(w().btnUzupelnij);
  EXPECT_EQ(lines().TextMatrix(2, 5), "10,00");
  EXPECT_EQ(rates().Rows(), 2);
  EXPECT_EQ(rates().TextMatrix(1, 0), "10,00");
}

TEST_F(InvoiceTest, WithoutLinesTheFillButtonsChangeNothing) {
  // Yes is queued for each button so that any question would be accepted; row 1 still stays empty.
  page_.QueueAnswer(forms::MsgAnswer::kYes);
  page_.Click(w().btnNadpisz);
  page_.QueueAnswer(forms::MsgAnswer::kYes);
  page_.Click(w().btnUzupelnij);
  EXPECT_EQ(Row(lines(), 1), Cells(kLineCols));
  EXPECT_EQ(page_.WaitCursorPushes(), 0);  // no recalculation ran
}

}  // namespace
}  // namespace kvad::invoice
