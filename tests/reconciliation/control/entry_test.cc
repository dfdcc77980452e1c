// The supplier's own lines: the entry row and the line it adds, the delete button and the
// deletion that keeps the statement's header, the row-height toggle.

#include <gmock/gmock.h>

#include "tests/reconciliation/control/reconciliation_fixture.h"

namespace kvad::reconciliation {
namespace {

using ::testing::ElementsAre;

class EntryTest : public ReconciliationTest {
 protected:
  void SetUp() override {
    ReconciliationTest::SetUp();
    StartWith(support::Statement(
        StatementHeader("<OpeningBalance>10</OpeningBalance><OpeningBalanceType>D"
                        "</OpeningBalanceType>"),
        BuyerLine("1", "1", "D", "120.5")));
  }
  void Add(int operation, const std::string& number, const std::string& debit,
           const std::string& credit) {
    ReconciliationSurface& s = w();
    s.cboxDocOperType.SetListIndex(operation - 1);
    s.txtDocumentNUmber.SetText(number);
    s.dtDocumentDate.SetValue(forms::DateTime::Date(2024, 2, 29));
    s.txtSuppTotalGrossAmountD.SetText(debit);
    s.txtSuppTotalGrossAmountC.SetText(credit);
    ASSERT_TRUE(page_.Click(s.btnDodaj));
  }
};

TEST_F(EntryTest, AnAddedLineAndTheResetEntryRow) {
  Add(3, "ПП-9", "5", "");
  ASSERT_EQ(c().LineCount, 2);
  EXPECT_THAT(Cells(2), ElementsAre("2", "Оплата, платежное поручение", "ПП-9", "29.02.2024", "",
                                    "", "5,000", "", "U", "", "D", "", "", "3"));
  EXPECT_EQ(Total(kSumSupplierDebit), "5,000");
  EXPECT_EQ(Colour(2, kColSupplierDebit), forms::kWhite);
  EXPECT_EQ(Colour(2, kColBuyerDebit), kReadOnlyColor);
  const ReconciliationSurface& s = w();
  EXPECT_EQ(s.cboxDocOperType.ListIndex(), 0);
  EXPECT_EQ(s.txtDocumentNUmber.Text(), "");
  EXPECT_EQ(s.dtDocumentDate.Value(), forms::DateTime::Date(2024, 3, 15));
  EXPECT_EQ(s.txtSuppTotalGrossAmountD.Text(), "");
  EXPECT_EQ(s.txtSuppTotalGrossAmountC.Text(), "");

  // A bad amount is taken and its line shown pink.
  Add(1, "", "", "abc");
  EXPECT_EQ(Cell(3, kColSupplierBalanceType), "C");
  EXPECT_EQ(Colour(3, kColSupplierCredit), kFaultyLineColor);
}

// The totals on screen are the exact sums of the amounts.
TEST_F(EntryTest, TheTotalsAreTheExactSums) {
  Add(3, "ПП-1", "999999999999,999", "");
  Add(3, "ПП-2", "0,002", "");
  Add(3, "ПП-3", "", "9999999999999,99");
  Add(3, "ПП-4", "", "0,02");
  EXPECT_THAT(page_.Messages(), ::testing::IsEmpty());
  EXPECT_EQ(Total(kSumSupplierDebit), "1000000000000,001");
  EXPECT_EQ(Total(kSumSupplierCredit), "10000000000120,510");  // with the line of 120,5
}

TEST_F(EntryTest, AddingLeavesTheCurrentLinesBalanceTypeAlone) {
  // The received line's supplier credit is its amount; its empty debit cell is current.
  ASSERT_TRUE(page_.ClickCell(w().grdPozycje, 1, kColSupplierDebit));
  Add(1, "U-1", "1", "");
  EXPECT_EQ(Cell(1, kColSupplierBalanceType), "C");
  const std::optional<xml::Document> response = c().MakeCOACSUResponse();
  ASSERT_TRUE(response);
  EXPECT_EQ(response->SelectSingleNode("//Line[1]/Line-Item/SupplierTotalGrossAmount").Text(),
            "120.500");
}

// A new line's balance type follows the amount it was given, wherever the current cell stands:
// on an amount column of the row the first line goes into, too.
TEST_F(EntryTest, ANewLinesBalanceTypeFollowsItsAmount) {
  struct Case {
    const char* name;
    bool statement_lines;
    int current_col;
    std::string debit, credit;
    std::string type;
  };
  const Case cases[] = {
      {"a debit, the first line's credit current", false, kColSupplierCredit, "5", "", "D"},
      {"a credit, the first line's debit current", false, kColSupplierDebit, "", "7", "C"},
      {"a debit, a received debit current", true, kColSupplierDebit, "5", "", "D"},
      {"a credit, a received credit current", true, kColSupplierCredit, "", "7", "C"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    StartWith(support::Statement(StatementHeader(),
                                 t.statement_lines ? BuyerLine("1", "1", "D", "120.5") : ""));
    ASSERT_TRUE(page_.ClickCell(w().grdPozycje, 1, t.current_col));
    Add(1, "U-1", t.debit, t.credit);
    const int row = c().LineCount;
    EXPECT_EQ(Cell(row, kColSupplierBalanceType), t.type);
    EXPECT_EQ(Cell(row, t.type == kDebit ? kColSupplierDebit : kColSupplierCredit),
              t.debit + t.credit + ",000");
    const std::optional<xml::Document> response = c().MakeCOACSUResponse();
    ASSERT_TRUE(response);
    const xml::Node item =
        response->SelectSingleNode("//Line[" + std::to_string(row) + "]/Line-Item");
    EXPECT_EQ(item.SelectSingleNode("SupplierBalanceType").Text(), t.type);
    EXPECT_EQ(item.SelectSingleNode("SupplierTotalGrossAmount").Text(),
              t.debit.empty() ? "7.000" : "5.000");
  }
}

TEST_F(EntryTest, TheEntryAmountsExcludeEachOtherAndAreTidiedWhenLeft) {
  ReconciliationSurface& s = w();
  ASSERT_TRUE(page_.Type(s.txtSuppTotalGrossAmountD, "12.5"));
  ASSERT_TRUE(page_.Type(s.txtSuppTotalGrossAmountC, "3"));
  EXPECT_EQ(s.txtSuppTotalGrossAmountD.Text(), "");
  ASSERT_TRUE(page_.Type(s.txtSuppTotalGrossAmountD, "12.5"));
  EXPECT_EQ(s.txtSuppTotalGrossAmountC.Text(), "");
  ASSERT_TRUE(page_.Focus(s.txtDocumentNUmber));
  EXPECT_EQ(s.txtSuppTotalGrossAmountD.Text(), "12,500");
}

// "Добавить" is a picture that takes no focus: the amount typed last, never left, is tidied as
// leaving it does, so the line shows what its total counts and its response carries.
TEST_F(EntryTest, AnAmountTypedLastIsTidiedBeforeItsLineIsAdded) {
  struct Case {
    bool credit;
    const char* typed;
    int col;
    const char* cell;
    int total_col;
    const char* total;
    const char* written;
  };
  const Case cases[] = {
      {true, "74,7475", kColSupplierCredit, "74,748", kSumSupplierCredit, "195,248", "74.748"},
      {false, " 1.5 ", kColSupplierDebit, "1,500", kSumSupplierDebit, "1,500", "1.500"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.typed);
    StartWith(support::Statement(StatementHeader(), BuyerLine("1", "1", "D", "120.5")));
    ASSERT_TRUE(page_.Type(t.credit ? w().txtSuppTotalGrossAmountC : w().txtSuppTotalGrossAmountD,
                           t.typed));
    ASSERT_TRUE(page_.Click(w().btnDodaj));
    EXPECT_EQ(Cell(2, t.col), t.cell);
    EXPECT_EQ(Total(t.total_col), t.total);
    const std::optional<xml::Document> response = c().MakeCOACSUResponse();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->SelectSingleNode("//Line[2]/Line-Item/SupplierTotalGrossAmount").Text(),
              t.written);
  }
}

// Blanks are no amount, on each road an amount takes into a line: the entry box left, or
// "Добавить" straight after typing, then the cell's editor opened and left by Enter.
TEST_F(EntryTest, AnAmountOfBlanksIsAnEmptyAmount) {
  struct Case {
    const char* name;
    bool credit;
    bool left;
  };
  const Case cases[] = {{"a debit left", false, true},
                        {"a credit left", true, true},
                        {"a debit added", false, false},
                        {"a credit added", true, false}};
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    StartWith(support::Statement(StatementHeader(), BuyerLine("1", "1", "D", "120.5")));
    ReconciliationSurface& s = w();
    forms::TextBox& box = t.credit ? s.txtSuppTotalGrossAmountC : s.txtSuppTotalGrossAmountD;
    const int col = t.credit ? kColSupplierCredit : kColSupplierDebit;
    ASSERT_TRUE(page_.Type(s.txtDocumentNUmber, "U-2"));
    ASSERT_TRUE(page_.Type(box, "   "));
    if (t.left) {
      ASSERT_TRUE(page_.Focus(s.txtDocumentNUmber));
      EXPECT_EQ(box.Text(), "");
    }
    ASSERT_TRUE(page_.Click(s.btnDodaj));
    ASSERT_EQ(c().LineCount, 2);
    for (int pass = 0; pass < 2; ++pass) {
      EXPECT_EQ(Cell(2, col), "") << pass;
      EXPECT_EQ(Cell(2, kColSupplierBalanceType), "") << pass;
      EXPECT_EQ(c().IncompleteLineField(2), "") << pass;
      EXPECT_EQ(Colour(2, col), forms::kWhite) << pass;
      // Then the cell is opened as it is and left by Enter.
      if (pass == 0) {
        ASSERT_TRUE(s.grdPozycje.UserDblClickCell(2, col));
        ASSERT_TRUE(s.txtEdycjaNum.Visible());
        ASSERT_TRUE(page_.PressKey(s.txtEdycjaNum, forms::kKeyReturn));
        EXPECT_FALSE(s.txtEdycjaNum.Visible());
      }
    }
  }
}

TEST_F(EntryTest, TheDeleteButtonShowsOnTheUsersLinesOnly) {
  Add(1, "U-1", "1", "");
  forms::Grid& g = w().grdPozycje;
  ASSERT_TRUE(page_.ClickCell(g, 2, kColDocumentNumber));
  EXPECT_TRUE(w().btnUsun.Face().Visible());
  ASSERT_TRUE(page_.ClickCell(g, 1, kColDocumentNumber));
  EXPECT_FALSE(w().btnUsun.Face().Visible());

  // The user's last line deleted: the received line above it becomes current without a cell
  // entered, and the button goes with it.
  ASSERT_TRUE(page_.ClickCell(g, 2, kColDocumentNumber));
  ASSERT_TRUE(page_.Click(w().btnUsun.Face()));
  ASSERT_EQ(c().LineCount, 1);
  EXPECT_EQ(g.Row(), 1);
  EXPECT_FALSE(w().btnUsun.Face().Visible());

  // A line added into the row that is current shows it; a file read that leaves a received line
  // current hides it.
  StartWith(support::Statement(StatementHeader(), ""));
  Add(1, "U-1", "1", "");
  EXPECT_TRUE(w().btnUsun.Face().Visible());
  xml::Document without_lines;
  ASSERT_TRUE(without_lines.LoadXml(support::Statement(StatementHeader(), "")));
  page_.QueueAnswer(forms::MsgAnswer::kYes);
  c().Wczytaj_COACSU(without_lines, true);
  EXPECT_EQ(c().LineCount, 0);
  EXPECT_FALSE(w().btnUsun.Face().Visible());
}

TEST_F(EntryTest, DeletingRenumbersAndTheLastLineKeepsTheHeader) {
  Add(1, "U-1", "1", "");
  Add(2, "U-2", "2", "");
  forms::Grid& g = w().grdPozycje;
  ASSERT_TRUE(page_.ClickCell(g, 2, kColDocumentNumber));
  ASSERT_TRUE(page_.Click(w().btnUsun.Face()));
  ASSERT_EQ(c().LineCount, 2);
  EXPECT_EQ(Cell(2, kColNumber), "2");
  EXPECT_EQ(Cell(2, kColDocumentNumber), "U-2");
  EXPECT_EQ(Total(kSumSupplierDebit), "2,000");

  // The only line, of a statement without lines: the lines and sums go, the header stays.
  StartWith(
      support::Statement(StatementHeader("<OpeningBalance>10</OpeningBalance><OpeningBalanceType>D"
                                         "</OpeningBalanceType>"),
                         ""));
  Add(1, "U-1", "1", "");
  forms::Grid& only = w().grdPozycje;
  ASSERT_TRUE(page_.ClickCell(only, 1, kColDocumentNumber));
  ASSERT_TRUE(page_.Click(w().btnUsun.Face()));
  EXPECT_EQ(c().LineCount, 0);
  EXPECT_EQ(only.Rows(), 2);
  EXPECT_EQ(Cell(1, kColDocumentNumber), "");
  EXPECT_EQ(w().lbl_txtCaocsuNumber.Caption(), "12/3");
  EXPECT_EQ(w().lbl_txtCurrency.Caption(), "RUB");
  EXPECT_EQ(w().lbl_txtBuyerILN.Caption(), "АО «Покупатель»");
  // Recalculated with the kept opening balance.
  EXPECT_EQ(Summary(kSummaryOpening, kSummaryDebit), "10");
  EXPECT_EQ(Total(kSumBuyerDebit), "10,000");
  EXPECT_THAT(page_.Messages(), ::testing::IsEmpty());
}

TEST_F(EntryTest, ClickingTheOperationTwiceDoublesTheRowThenRestoresIt) {
  forms::Grid& g = w().grdPozycje;
  const int normal = c().StandardRowHeight;
  ASSERT_TRUE(page_.ClickCell(g, 1, kColOperation));
  EXPECT_EQ(g.RowHeight(1), 2 * normal);
  ASSERT_TRUE(page_.ClickCell(g, 1, kColOperation));
  EXPECT_EQ(g.RowHeight(1), normal);
  ASSERT_TRUE(page_.ClickCell(g, 1, kColDocumentNumber));
  EXPECT_EQ(g.RowHeight(1), normal);
}

}  // namespace
}  // namespace kvad::reconciliation
