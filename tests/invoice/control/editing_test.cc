#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/invoice/control/invoice_fixture.h"

namespace kvad::invoice {
namespace {

class EditingTest : public InvoiceTest {
 protected:
  void SetUp() override {
    InvoiceTest::SetUp();
    PutLines({CompleteLine(1), CompleteLine(2)});
    c().RecalculateTotals();
  }
  forms::TextBox& box() { return w().txtEdycja; }
};

TEST_F(EditingTest, UpAndDownAfterACommitMoveOneRowFromTheEditedLine) {
  struct Case {
    int row;
    int key;
    int row_after;
  };
  const Case cases[] = {
      {2, forms::kKeyDown, 3},   {3, forms::kKeyUp, 2},
      {3, forms::kKeyDown, 4},   {4, forms::kKeyDown, 4},  // the last line stays
      {1, forms::kKeyUp, 1},                               // so does the first
      {2, forms::kKeyReturn, 2},
  };
  for (const Case& move : cases) {
    SCOPED_TRACE(move.row);
    PutLines({CompleteLine(1), CompleteLine(2), CompleteLine(3), CompleteLine(4)});
    c().RecalculateTotals();
    ASSERT_TRUE(page_.DblClickCell(lines(), move.row, 3));
    page_.ReplaceText(box(), "7");
    page_.PressKey(box(), move.key);
    EXPECT_EQ(lines().TextMatrix(move.row, 3), "7,000");  // committed into the edited line
    EXPECT_EQ(lines().Row(), move.row_after);
    EXPECT_EQ(lines().Col(), 3);
  }
}

TEST_F(EditingTest, QuantityAndRateAreEditedInPlace) {
  ASSERT_TRUE(page_.DblClickCell(lines(), 1, 3));
  ASSERT_TRUE(box().Visible());
  EXPECT_EQ(box().Text(), "10,000");
  EXPECT_TRUE(box().HasFocus());
  EXPECT_EQ(box().Left(), lines().Left() + lines().CellLeft());

  page_.ReplaceText(box(), "12.5");
  page_.PressKey(box(), forms::kKeyReturn);
  EXPECT_FALSE(box().Visible());
  // Committed with 2 decimals, then leaving the box recalculates the line, which writes its
  // quantity with 3.
  EXPECT_EQ(lines().TextMatrix(1, 3), "12,500");
  EXPECT_TRUE(page_.Messages().empty());
  EXPECT_EQ(totals().TextMatrix(1, 0), "2");
  EXPECT_EQ(page_.WaitCursorDepth(), 0);

  // The rate column too; Enter in the grid acts as the double click.
  lines().SetCol(5);
  lines().SetRow(2);
  page_.PressKey(lines(), forms::kKeyReturn);
  ASSERT_TRUE(box().Visible());
  page_.ReplaceText(box(), "10");
  page_.PressKey(box(), forms::kKeyReturn);
  EXPECT_EQ(lines().TextMatrix(2, 5), "10,00");
  EXPECT_EQ(rates().Rows(), 3);  // the totals follow the new rate
  EXPECT_EQ(rates().TextMatrix(2, 0), "10,00");
}

// Which line carries a total past the reach changes with the other lines: an edit or a deletion
// shades every line again, so the line the save refuses is the one shown, and no other.
TEST_F(EditingTest, EveryLineIsShadedAgainWhenTheLineTakingATotalPastChanges) {
  auto line = [](int number, const std::string& net) {
    std::vector<std::string> cells =
        CompleteLine(number, {.rate = "0,00", .tax = "0,00", .net = net, .gross = net});
    cells[3] = "1,000";
    cells[4] = net;
    return cells;
  };
  const std::string e36 = std::string(36, '0') + ",00";
  PutLines({line(1, "50" + e36), line(2, "49" + e36)});
  c().RecalculateTotals();
  auto shade = [this](int row) {
    lines().SetRow(row);
    lines().SetCol(1);
    return lines().CellBackColor();
  };
  ASSERT_EQ(shade(2), forms::kWhite);

  // Line 1's quantity to 1,5 takes the net total past the reach by line 2.
  ASSERT_TRUE(page_.DblClickCell(lines(), 1, 3));
  page_.ReplaceText(box(), "1,5");
  page_.PressKey(box(), forms::kKeyReturn);
  ASSERT_EQ(lines().TextMatrix(1, 8), "75" + e36);
  EXPECT_FALSE(c().FirstEmptyLineField(2));
  EXPECT_EQ(shade(1), forms::kWhite);
  EXPECT_EQ(shade(2), kIncompleteLine);

  // Without line 1 the other line is complete again.
  lines().SetRow(1);
  ASSERT_TRUE(page_.Click(w().btnUsun));
  ASSERT_EQ(c().LineCount, 1);
  EXPECT_TRUE(c().FirstEmptyLineField(1));
  EXPECT_EQ(shade(1), forms::kWhite);
}

// A typed quantity keeps the 3 decimals the grid shows, and the line's amounts follow it; a
// typed rate, with either separator, is written with its 2, and the not-taxed text is a rate.
TEST_F(EditingTest, ATypedValueKeepsTheDecimalsOfItsColumn) {
  struct Case {
    int col;
    const char* typed;
    const char* cell;
    const char* net;  // of a line of 12,55 per piece
    const char* tax;
  };
  const Case cases[] = {
      {3, "1,125", "1,125", "14,12", "2,54"},   // 1,125 x 12,55 = 14,11875
      {3, "2.0004", "2,000", "25,10", "4,52"},  // no more decimals than the grid shows
      {5, "10.5", "10,50", "125,50", "13,18"},  // 10 x 12,55 at 10,5 %
      {5, "10", "10,00", "125,50", "12,55"},
      {5, "Неоподаткований", "Неоподаткований", "125,50", "0,00"},
  };
  for (const Case& edit : cases) {
    SCOPED_TRACE(edit.typed);
    PutLines({CompleteLine(1), CompleteLine(2)});
    c().RecalculateTotals();
    ASSERT_TRUE(page_.DblClickCell(lines(), 1, edit.col));
    page_.ReplaceText(box(), edit.typed);
    page_.PressKey(box(), forms::kKeyReturn);
    EXPECT_EQ(lines().TextMatrix(1, edit.col), edit.cell);
    EXPECT_EQ(lines().TextMatrix(1, 8), edit.net);
    EXPECT_EQ(lines().TextMatrix(1, 7), edit.tax);
    EXPECT_TRUE(page_.Messages().empty());
  }
}

// A negative rate is refused with the rate's own message, as the line dialog refuses it; the
// line keeps its rate and its tax.
TEST_F(EditingTest, ANegativeRateIsRefused) {
  ASSERT_TRUE(page_.DblClickCell(lines(), 1, 5));
  page_.ReplaceText(box(), "-10");
  page_.PressKey(box(), forms::kKeyReturn);
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].text, "Отсутствует или некорректное значение поля 'Ставка НДС'");
  EXPECT_EQ(page_.Messages()[0].title, "KVAD");
  EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kExclamation);
  EXPECT_FALSE(box().Visible());
  EXPECT_EQ(lines().TextMatrix(1, 5), "18,00");
  EXPECT_EQ(lines().TextMatrix(1, 7), "22,59");  // 18 % of 10 x 12,55
  // A quantity of 0 is one.
  page_.ClearMessages();
  ASSERT_TRUE(page_.DblClickCell(lines(), 2, 3));
  page_.ReplaceText(box(), "0");
  page_.PressKey(box(), forms::kKeyReturn);
  EXPECT_EQ(lines().TextMatrix(2, 3), "0,000");
  EXPECT_TRUE(page_.Messages().empty());
}

// A value typed in place that the line dialog would refuse is refused with its own field's
// message, and the cell keeps what it held.
TEST_F(EditingTest, ARefusalNamesTheFieldEdited) {
  const std::string quantity =
      "Отсутствует или некорректное значение поля 'Количество по счету-фактуре'";
  const std::string rate = "Отсутствует или некорректное значение поля 'Ставка НДС'";
  struct Case {
    int col;
    const char* typed;
    const std::string& message;
    const char* kept;
  };
  const Case cases[] = {
      {3, "-5", quantity, "10,000"},  {3, "1.234,5", quantity, "10,000"},
      {3, "abc", quantity, "10,000"}, {5, "x", rate, "18,00"},
      {5, "-10", rate, "18,00"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.typed);
    page_.ClearMessages();
    ASSERT_TRUE(page_.DblClickCell(lines(), 1, test.col));
    page_.ReplaceText(box(), test.typed);
    page_.PressKey(box(), forms::kKeyReturn);
    ASSERT_EQ(page_.Messages().size(), 1u);
    EXPECT_EQ(page_.Messages()[0].text, test.message);
    EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kExclamation);
    EXPECT_FALSE(box().Visible());
    EXPECT_EQ(lines().TextMatrix(1, test.col), test.kept);
  }
  EXPECT_EQ(c().CompleteLineCount, 2);
}

TEST_F(EditingTest, ARefusedOrCancelledEditLeavesTheCell) {
  page_.DblClickCell(lines(), 1, 3);
  page_.ReplaceText(box(), "abc");
  page_.PressKey(box(), forms::kKeyReturn);
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].text,
            "Отсутствует или некорректное значение поля 'Количество по счету-фактуре'");
  EXPECT_EQ(lines().TextMatrix(1, 3), "10,000");
  EXPECT_FALSE(box().Visible());

  page_.DblClickCell(lines(), 2, 3);
  page_.ReplaceText(box(), "7");
  page_.PressKey(box(), forms::kKeyEscape);
  EXPECT_EQ(lines().TextMatrix(2, 3), "10,000");
  EXPECT_FALSE(box().Visible());
}

TEST_F(EditingTest, ClickingAnotherCellCommitsIntoTheEditedOne) {
  page_.DblClickCell(lines(), 1, 3);
  page_.ReplaceText(box(), "3");
  page_.ClickCell(lines(), 2, 4);
  EXPECT_EQ(lines().TextMatrix(1, 3), "3,000");
  EXPECT_EQ(lines().TextMatrix(2, 4), "12,55000");
  EXPECT_FALSE(box().Visible());
}

TEST_F(EditingTest, ANewInvoiceCommitsTheOpenEditFirst) {
  page_.DblClickCell(lines(), 1, 3);
  page_.ReplaceText(box(), "3");
  c().btnNowy_Click();
  EXPECT_FALSE(box().Visible());
  EXPECT_EQ(lines().TextMatrix(1, 3), "");
  EXPECT_TRUE(page_.Messages().empty());
}

TEST_F(EditingTest, OtherColumnsDoNotOpenTheEditor) {
  page_.DblClickCell(lines(), 1, 4);
  EXPECT_FALSE(box().Visible());
  // The name column makes the row tall, and back.
  page_.DblClickCell(lines(), 1, 2);
  EXPECT_EQ(lines().RowHeight(1), 2 * c().BaseRowHeight);
  page_.DblClickCell(lines(), 1, 2);
  EXPECT_EQ(lines().RowHeight(1), c().BaseRowHeight);

  c().ClearGrids();
  page_.DblClickCell(lines(), 1, 3);
  EXPECT_FALSE(box().Visible());
}

TEST_F(EditingTest, CellIndexesAreSixteenBit) {
  EXPECT_EQ(c().IndexGrdPozycje(2, 3), 51);
  EXPECT_EQ(c().IndexGrdStawki(1, 4), 9);
  EXPECT_EQ(c().IndexGrdSuma(1, 0), 5);
  EXPECT_THROW(c().IndexGrdPozycje(1365, 8), std::overflow_error);
}

}  // namespace
}  // namespace kvad::invoice
