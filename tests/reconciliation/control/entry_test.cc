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
                                    "", "5", "", "U", "", "D", "", "", "3"));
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

TEST_F(EntryTest, TheDeleteButtonShowsOnTheUsersLinesOnly) {
  Add(1, "U-1", "1", "");
  forms::Grid& g = w().grdPozycje;
  ASSERT_TRUE(page_.ClickCell(g, 2, kColDocumentNumber));
  EXPECT_TRUE(w().btnUsun.Face().Visible());
  ASSERT_TRUE(page_.ClickCell(g, 1, kColDocumentNumber));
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
