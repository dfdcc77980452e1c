// The recalculation of the balance summary and the totals, the line check, the colours and the
// clearing of the grids, in a "," locale.

#include <gmock/gmock.h>

#include "tests/reconciliation/control/reconciliation_fixture.h"

namespace kvad::reconciliation {
namespace {

using ::testing::ElementsAre;

// Tests the form's recalculation of the balance summary and the sums grid, the check of one line,
// the shading of lines and the clearing of the three grids, with amounts written with a ","
// decimal separator. SetUp leaves each test an off-line form with its parties written. Amounts
// builds a nine-cell line, and PutLines puts such lines in the grid. SummaryAmounts and Totals
// read the grids back as flat string vectors, so a whole case can be compared in one step. Each
// recalculation case clears the grid, puts its lines, sets the kept opening balance and then calls
// Przelicz, which reads both.
class LinesTest : public ReconciliationTest {
 protected:
  // The base SetUp runs first, so the fixture is ready before the parties are written and the form
  // is started off-line.
  void SetUp() override {
    ReconciliationTest::SetUp();
    WriteParties();
    StartOffLine();
  }
  // A line of the buyer's debit and credit and the supplier's debit and credit.
  static std::vector<std::string> Amounts(const std::string& buyer_debit,
                                          const std::string& buyer_credit,
                                          const std::string& supplier_debit = "",
                                          const std::string& supplier_credit = "",
                                          const std::string& origin = kOriginStatement) {
    // Cells 0 to 3 stay empty, and cell 3 is the date, so the line check treats the date as absent
    // rather than failed. Amounts fill cells 4 to 7 and the origin goes in cell 8.
    return {"", "", "", "", buyer_debit, buyer_credit, supplier_debit, supplier_credit, origin};
  }
  // Walks the rows from opening to closing and takes the debit, then the credit, of each row.
  // Three rows give the six strings in the order of Case::summary.
  std::vector<std::string> SummaryAmounts() const {
    std::vector<std::string> amounts;
    for (int r = kSummaryOpening; r <= kSummaryClosing; ++r) {
      amounts.push_back(Summary(r, kSummaryDebit));
      amounts.push_back(Summary(r, kSummaryCredit));
    }
    return amounts;
  }
  // Same order as the grid's columns and the amount cells that Amounts builds.
  std::vector<std::string> Totals() const {
    return {Total(kSumBuyerDebit), Total(kSumBuyerCredit), Total(kSumSupplierDebit),
            Total(kSumSupplierCredit)};
  }
};

// Each amount is rounded to three decimals, half to even, before it is summed. For example, 1,0005
// becomes 1,000 and 0,0025 becomes 0,002, so the debit turnover is 1,002 and not 1,003. The
// closing row holds the difference on the larger side: 250 minus 120,5 gives a credit of 129,500.
// An opening balance is shown as given but summed formatted, so "1500.25" totals 1500,250. Only
// "C" and "D" count as types. With no lines, the supplier sums read "0".
TEST_F(LinesTest, TheSummaryAndTheTotals) {
  struct Case {
    const char* name;
    std::vector<std::vector<std::string>> lines;
    std::string opening, opening_type;
    // Opening, turnover and closing, each debit and credit.
    std::vector<std::string> summary;
    std::vector<std::string> totals;
  };
  const Case cases[] = {
      {"no lines", {}, "", "", {"", "", "", "", "0,000", ""}, {"0,000", "0,000", "0", "0"}},
      {"no lines, opening credit",
       {},
       "7",
       "C",
       {"", "7", "", "", "0,000", ""},
       {"0,000", "7,000", "0", "0"}},
      {"an opening balance as the statement writes it",
       {},
       "1500.25",
       "C",
       {"", "1500.25", "", "", "0,000", ""},
       {"0,000", "1500,250", "0", "0"}},
      {"no lines, opening debit",
       {},
       "7",
       "D",
       {"7", "", "", "", "0,000", ""},
       {"7,000", "0,000", "0", "0"}},
      {"debits and a credit",
       {Amounts("100", "", "", "100"), Amounts("20,5", "", "", "20,5"), Amounts("", "250", "250")},
       "",
       "",
       {"", "", "120,500", "250,000", "", "129,500"},
       {"120,500", "250,000", "250,000", "120,500"}},
      {"an opening debit leaves the closing row alone",
       {Amounts("100", ""), Amounts("20,5", ""), Amounts("", "250")},
       "10",
       "D",
       {"10", "", "120,500", "250,000", "", "129,500"},
       {"130,500", "250,000", "0,000", "0,000"}},
      {"\"d\" is no opening type",
       {Amounts("1", "")},
       "10",
       "d",
       {"", "", "1,000", "0,000", "1,000", ""},
       {"1,000", "0,000", "0,000", "0,000"}},
      {"equal turnovers",
       {Amounts("5", ""), Amounts("", "5")},
       "",
       "",
       {"", "", "5,000", "5,000", "0,000", ""},
       {"5,000", "5,000", "0,000", "0,000"}},
      {"a negative credit turnover",
       {Amounts("", "-1")},
       "",
       "",
       {"", "", "0,000", "-1,000", "1,000", ""},
       {"0,000", "-1,000", "0,000", "0,000"}},
      {"an amount that is no number counts 0",
       {Amounts("abc", ""), Amounts("2", "")},
       "",
       "",
       {"", "", "2,000", "0,000", "2,000", ""},
       {"2,000", "0,000", "0,000", "0,000"}},
      {"ties go to the even third decimal",
       {Amounts("1,0005", "1,0015"), Amounts("0,0025", "")},
       "",
       "",
       {"", "", "1,002", "1,002", "0,000", ""},
       {"1,002", "1,002", "0,000", "0,000"}},
      {"beyond the tie rounds up",
       {Amounts("2,00051", "-2,00051")},
       "",
       "",
       {"", "", "2,001", "-2,001", "4,002", ""},
       {"2,001", "-2,001", "0,000", "0,000"}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    // Clears first, because every case reuses the one form and the previous case's lines would
    // otherwise be recalculated.
    c().ClearGrdPozycje();
    // A case without lines relies on the grid just cleared.
    if (!t.lines.empty()) PutLines(t.lines);
    // Przelicz reads the opening balance from Kept, so it is set before the call.
    c().Kept.opening_balance = t.opening;
    c().Kept.opening_balance_type = t.opening_type;
    c().Przelicz();
    EXPECT_EQ(SummaryAmounts(), t.summary);
    EXPECT_EQ(Totals(), t.totals);
    // The recalculation renumbers column 0 from 1 upwards.
    for (int r = 1; r <= c().LineCount; ++r) EXPECT_EQ(Cell(r, kColNumber), std::to_string(r));
  }
}

// The closing row is the turnovers' difference: beyond the double range it counts 0, as a sum
// that fails does, without an error box.
TEST_F(LinesTest, AClosingDifferenceBeyondTheDoubleRangeCountsZero) {
  // 1e308 minus -1e308 is 2e308, which is past the largest double. The closing difference
  // therefore fails, yet no message may appear.
  PutLines({Amounts("1e308", ""), Amounts("", "-1e308")});
  c().Przelicz();
  EXPECT_THAT(page_.Messages(), ::testing::IsEmpty());
  EXPECT_EQ(Summary(kSummaryClosing, kSummaryDebit), "0,000");
  EXPECT_EQ(Summary(kSummaryClosing, kSummaryCredit), "");
}

// Dates pass only in the year-month-day form or empty. An amount passes if it is empty or a plain
// decimal with "," or ".". Blanks, grouping, NaN, infinity, hexadecimal, a lone separator and
// values that overflow or underflow a double all fail.
TEST_F(LinesTest, TheLineCheck) {
  struct Case {
    const char* name;
    std::string date;
    std::vector<std::string> amounts;  // columns 4 to 7
    bool passes;
  };
  const Case cases[] = {
      {"all empty", "", {"", "", "", ""}, true},
      {"a date and amounts", "2024-02-01", {"1,5", "", "", "1,500"}, true},
      {"an amount with a point", "", {"", "", "2.25", ""}, true},
      {"no date", "31.02.2024", {"", "", "", ""}, false},
      {"letters", "", {"", "abc", "", ""}, false},
      {"blanks only", "", {"", "", "", " "}, false},
      {"grouped", "", {"1.234,5", "", "", ""}, false},
      {"not a number", "", {"", "", "NaN", ""}, false},
      {"beyond the double range", "", {"", "", "", "1e309"}, false},
      {"below the double range", "", {"1e-400", "", "", ""}, false},
      {"infinity", "", {"", "Infinity", "", ""}, false},
      {"hexadecimal", "", {"", "", "0x1A", ""}, false},
      {"a separator alone", "", {"", "", ".", ""}, false},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    // Number, two empty cells, then the date in cell 3. The four amounts follow as cells 4 to 7.
    std::vector<std::string> line = {"1", "", "", t.date};
    line.insert(line.end(), t.amounts.begin(), t.amounts.end());
    PutLines({line});
    // Each case checks row 1, the single line just put.
    EXPECT_EQ(c().CheckLine(1), t.passes);
  }
}

TEST_F(LinesTest, ColoursFollowTheOriginAndTheCheck) {
  PutLines({Amounts("5", "", "", "5", kOriginStatement), Amounts("", "", "1", "", kOriginUser),
            Amounts("abc", "", "", "", kOriginStatement),
            Amounts("", "3", " ", "", kOriginStatement)});
  // The grid's cursor is moved before ColorLines, so the checks at the end prove that it is put
  // back.
  w().grdPozycje.SetRow(2);
  w().grdPozycje.SetCol(3);
  c().ColorLines();
  // Reads the thirteen colours from the operation column to the operation code column.
  const auto colours = [this](int row) {
    std::vector<std::optional<forms::Color>> line;
    for (int col = kColOperation; col <= kColOperationCode; ++col) line.push_back(Colour(row, col));
    return line;
  };
  const forms::Color ro = kReadOnlyColor, wh = forms::kWhite, pk = kFaultyLineColor;
  // A received line: its supplier credit may change.
  EXPECT_THAT(colours(1), ElementsAre(ro, ro, ro, ro, ro, ro, wh, ro, ro, ro, ro, ro, ro));
  // The user's own line: all but the buyer's amounts.
  EXPECT_THAT(colours(2), ElementsAre(wh, wh, wh, ro, ro, wh, wh, wh, wh, wh, wh, wh, wh));
  // "abc" fails the line check, so the whole line is shaded as faulty whatever its origin.
  EXPECT_THAT(colours(3), ElementsAre(pk, pk, pk, pk, pk, pk, pk, pk, pk, pk, pk, pk, pk));
  // A supplier amount of blanks fails the check.
  EXPECT_THAT(colours(4), ElementsAre(pk, pk, pk, pk, pk, pk, pk, pk, pk, pk, pk, pk, pk));
  EXPECT_FALSE(Colour(1, kColNumber)) << "column 0 is never coloured";
  EXPECT_EQ(w().grdPozycje.Row(), 2);
  EXPECT_EQ(w().grdPozycje.Col(), 3);
  // The wait cursor is pushed at least once and popped back to depth 0.
  EXPECT_EQ(page_.WaitCursorDepth(), 0);
  EXPECT_GT(page_.WaitCursorPushes(), 0);
}

TEST_F(LinesTest, ClearingTheGrids) {
  PutLines({Amounts("5", ""), Amounts("6", "")});
  // The designated initializer leaves Kept's other fields at their defaults.
  c().Kept = {.opening_balance = "4", .opening_balance_type = "C"};
  c().Przelicz();
  c().ClearGrdPozycje();
  c().ClearGrdPozycjePodsumowanie();
  c().ClearGrdSuma();
  EXPECT_EQ(c().LineCount, 0);
  // An empty grid still keeps two rows, with one blank line below the header.
  EXPECT_EQ(w().grdPozycje.Rows(), 2);
  EXPECT_THAT(Cells(1), ElementsAre("", "", "", "", "", "", "", "", "", "", "", "", "", ""));
  // The blank row is read-only from the operation column to the operation code column.
  EXPECT_EQ(Colour(1, kColOperation), kReadOnlyColor);
  EXPECT_EQ(Colour(1, kColOperationCode), kReadOnlyColor);
  // Clearing the summary keeps its rows and their labels and empties only the amounts.
  EXPECT_EQ(w().grdPozycjePodsumowanie.Rows(), 4);
  EXPECT_EQ(Summary(kSummaryClosing, kColOperation), "Сальдо на конечную дату");
  EXPECT_THAT(SummaryAmounts(), ElementsAre("", "", "", "", "", ""));
  EXPECT_THAT(Totals(), ElementsAre("", "", "", ""));
  // The kept opening balance shows again at the next recalculation.
  c().Przelicz();
  EXPECT_EQ(Summary(kSummaryOpening, kSummaryCredit), "4");
  EXPECT_EQ(Total(kSumBuyerCredit), "4,000");
}

}  // namespace
}  // namespace kvad::reconciliation
