// The lines grid: the despatched quantity edited in place within what was ordered, the double
// click, deleting lines, the totals, the public helpers.

#include <gmock/gmock.h>

#include "tests/despatchadvice/control/despatch_fixture.h"

namespace kvad::despatch {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LinesTest : public OffLineDespatchTest {
 protected:
  // Three lines are loaded, each given as EAN, ordered quantity and despatched quantity; the third
  // has no ordered quantity, so the despatched total starts at 10 + 10 + 1 = 21,000. Messages
  // raised while loading are cleared so each test begins with an empty message list.
  void SetUp() override {
    OffLineDespatchTest::SetUp();
    PutLines({{"4607000001001", "10,000", "10,000"},
              {"4607000001002", "10,000", "10,000"},
              {"4607000001003", "", "1,000"}});
    page_.ClearMessages();
  }
  // The user double-clicks the despatched quantity of a row and types over it.
  void Edit(int row, const std::string& typed) {
    ASSERT_TRUE(page_.DblClickCell(w().grdPozycje, row, kColDespatched));
    ASSERT_TRUE(w().txtEdycja.Visible());
    ASSERT_TRUE(page_.ReplaceText(w().txtEdycja, typed));
  }
};

TEST_F(LinesTest, TheDespatchedQuantityStaysBetweenZeroAndTheOrderedOne) {
  // One edit: the row edited, the text typed, the key that ends the edit, the expected despatched
  // cell, the current row afterwards and the one expected message, or nullptr for none.
  struct Case {
    int row;
    const char* typed;
    int key;
    const char* cell;
    int row_after;
    const char* message;
  };
  // Worked cases against an ordered 10: "12" is cut to 10,000, "-3" is raised to 0,000 and "7.5"
  // with a dot is stored as 7,500. Text that is no number keeps 10,000 and raises the message.
  // Enter moves one row down and Up one row up, neither past the first or last line. Escape keeps
  // the old value and the row.
  const Case cases[] = {
      {1, "12", forms::kKeyReturn, "10,000", 2, nullptr},
      {1, "7.5", forms::kKeyReturn, "7,500", 2, nullptr},
      {1, "-3", forms::kKeyReturn, "0,000", 2, nullptr},
      {1, "abc", forms::kKeyReturn, "10,000", 2, "Неправильная нумерическая величина."},
      {3, "4", forms::kKeyReturn, "4,000", 3, nullptr},  // no ordered quantity: no bound
      {3, "0", forms::kKeyReturn, "0,000", 3, nullptr},  // Enter on the last row stays
      {1, "4", forms::kKeyUp, "4,000", 1, nullptr},      // Up on row 1 stays
      {2, "4", forms::kKeyUp, "4,000", 1, nullptr},
      {2, "4", forms::kKeyDown, "4,000", 3, nullptr},
      {1, "4", forms::kKeyEscape, "10,000", 1, nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.typed) + " in row " + std::to_string(k.row));
    // Each case restores the cell first so it doesn't depend on the value left by the case before
    // it; row 3 goes back to its loaded 1,000.
    w().grdPozycje.SetTextMatrix(k.row, kColDespatched, k.row == 3 ? "1,000" : "10,000");
    page_.ClearMessages();
    Edit(k.row, k.typed);
    page_.PressKey(w().txtEdycja, k.key);
    EXPECT_EQ(Cell(k.row, kColDespatched), k.cell);
    EXPECT_FALSE(w().txtEdycja.Visible());
    EXPECT_EQ(w().grdPozycje.Row(), k.row_after);
    if (k.message == nullptr) {
      EXPECT_THAT(page_.Messages(), IsEmpty());
    } else {
      EXPECT_THAT(page_.MessageTexts(), ElementsAre(k.message));
      EXPECT_EQ(page_.Messages()[0].title, "KVAD");
    }
  }
}

// Editing row 1 to 2.25 gives 2,25 + 10 + 1 = 13,250. Row 2 is then set directly, which alone
// doesn't recount. Escape on an edit of row 1 keeps 2,25 but rebuilds the totals: 2,25 + 1 + 1 =
// 4,250.
TEST_F(LinesTest, ACommitRecountsAndEscRefreshesTheTotals) {
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumDespatched), "21,000");
  Edit(1, "2.25");
  page_.PressKey(w().txtEdycja, forms::kKeyReturn);
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumDespatched), "13,250");
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumLines), "3");
  w().grdPozycje.SetTextMatrix(2, kColDespatched, "1,000");
  Edit(1, "5");
  page_.PressKey(w().txtEdycja, forms::kKeyEscape);
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumDespatched), "4,250");
}

// The totals are the exact sums of the cells.
TEST_F(LinesTest, TheTotalsAddTheCellsExactly) {
  // Both cases carry 16 significant digits or cents that have no exact binary value. For example
  // 0,10 + 0,20 must show 0,30, and 999999999999,999 + 0,002 must show 1000000000000,001 with no
  // rounding drift.
  const struct {
    const char* despatched[2];
    const char* amount[2];
    const char* total_despatched;
    const char* total_amount;
  } cases[] = {
      {{"123456789012,345", "900000000000,001"},
       {"9999999999999,99", "0,02"},
       "1023456789012,346",
       "10000000000000,01"},
      {{"999999999999,999", "0,002"}, {"0,10", "0,20"}, "1000000000000,001", "0,30"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.total_amount);
    forms::Grid& g = w().grdPozycje;
    for (int r = 1; r <= 2; ++r) {
      g.SetTextMatrix(r, kColDespatched, k.despatched[r - 1]);
      g.SetTextMatrix(r, kColAmount, k.amount[r - 1]);
    }
    // Row 3 is emptied so only the two rows of the case enter the sums.
    g.SetTextMatrix(3, kColDespatched, "");
    g.SetTextMatrix(3, kColAmount, "");
    c().PoprawGrdSuma();
    EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumDespatched), k.total_despatched);
    EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumAmount), k.total_amount);
  }
}

// The package references give row 1 a packed quantity of 10,000. Typing 3, below that, is refused
// with a critical message, and the cell and its amount stay as they were. Once the packed quantity
// is 5,000, "7,5" with a comma is accepted. The amount becomes 7,5 × 120,50 = 903,75, which is
// also the total because no other row has an amount.
TEST_F(LinesTest, TheAmountFollowsAQuantityChangedInPlaceThatStaysAbovethePacked) {
  forms::Grid& g = w().grdPozycje;
  g.SetTextMatrix(1, kColPrice, "120,50");
  g.SetTextMatrix(1, kColAmount, "1205,00");
  g.SetTextMatrix(1, kColPacked, "10,000");
  g.SetTextMatrix(1, kColPackRefs, "2@P@1@10,000");
  Edit(1, "3");
  page_.PressKey(w().txtEdycja, forms::kKeyReturn);
  ASSERT_THAT(page_.MessageTexts(), ElementsAre(kBelowPackedText));
  EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);
  EXPECT_EQ(Cell(1, kColDespatched), "10,000") << "the cell is kept";
  EXPECT_EQ(Cell(1, kColAmount), "1205,00");

  g.SetTextMatrix(1, kColPacked, "5,000");
  page_.ClearMessages();
  Edit(1, "7,5");
  page_.PressKey(w().txtEdycja, forms::kKeyReturn);
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_EQ(Cell(1, kColDespatched), "7,500");
  EXPECT_EQ(Cell(1, kColAmount), "903,75");
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumAmount), "903,75");
  // The same quantity again leaves the line's own amount.
  g.SetTextMatrix(1, kColAmount, "900,00");
  Edit(1, "7,5");
  page_.PressKey(w().txtEdycja, forms::kKeyReturn);
  EXPECT_EQ(Cell(1, kColAmount), "900,00");
}

// A double click on the name column toggles the row between double and normal height. On the EAN
// column it opens no editor. Enter on the grid opens the editor only where a double click would,
// here the despatched column, and records the row in EditRow.
TEST_F(LinesTest, TheDoubleClickActsByColumn) {
  forms::Grid& g = w().grdPozycje;
  const int normal = c().NormalRowHeight;
  ASSERT_TRUE(page_.DblClickCell(g, 2, kColName));
  EXPECT_EQ(g.RowHeight(2), 2 * normal);
  ASSERT_TRUE(page_.DblClickCell(g, 2, kColName));
  EXPECT_EQ(g.RowHeight(2), normal);
  ASSERT_TRUE(page_.DblClickCell(g, 2, kColEan));
  EXPECT_FALSE(w().txtEdycja.Visible());
  ASSERT_TRUE(page_.PressKey(g, forms::kKeyReturn));
  EXPECT_FALSE(w().txtEdycja.Visible());
  g.SetCol(kColDespatched);
  ASSERT_TRUE(page_.PressKey(g, forms::kKeyReturn)) << "Enter acts as the double click";
  EXPECT_TRUE(w().txtEdycja.Visible());
  EXPECT_EQ(c().EditRow, 2);
}

// Deleting row 2 keeps the remaining line numbers 1 and 3 instead of renumbering them, and the
// total becomes 10 + 1 = 11,000. Two more deletes empty the lines. The grid still keeps a header
// and one blank row, the totals go blank, and the order number and partner ILN stay.
TEST_F(LinesTest, DeletingLinesKeepsTheirNumbersAndTheLastOneKeepsTheHeader) {
  w().txtNrZam.SetText("З-77");
  w().lblILNKupWart.SetCaption(kPartnerIln);
  forms::Grid& g = w().grdPozycje;
  g.SetRow(2);
  ASSERT_TRUE(page_.Click(w().btnUsun));
  EXPECT_EQ(c().LineCount, 2);
  EXPECT_EQ(g.Rows(), 3);
  EXPECT_EQ(Cell(1, kColLineNumber), "1");
  EXPECT_EQ(Cell(2, kColLineNumber), "3");
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumDespatched), "11,000");
  ASSERT_TRUE(page_.Click(w().btnUsun));
  ASSERT_TRUE(page_.Click(w().btnUsun));
  EXPECT_EQ(c().LineCount, 0);
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_EQ(Cell(1, kColEan), "");
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumDespatched), "");
  EXPECT_EQ(w().txtNrZam.Text(), "З-77") << "the order's number stays";
  EXPECT_EQ(w().lblILNKupWart.Caption(), kPartnerIln);
  ASSERT_TRUE(page_.Click(w().btnUsun)) << "no line: nothing happens";
  EXPECT_THAT(page_.Messages(), IsEmpty());
}

// ClearForm empties the order number and line count and sets the order date to null. The advice
// date gets a set value rather than null, and the package grid is left as it was.
TEST_F(LinesTest, ClearFormEmptiesTheHeaderButNotThePackages) {
  w().txtNrZam.SetText("З-77");
  w().grdOpakowania.SetTextMatrix(1, kPackDescription, "Паллета 1");
  c().ClearForm();
  EXPECT_EQ(w().txtNrZam.Text(), "");
  EXPECT_EQ(w().txtDataAwiza.Value(), forms::DateTime::Date(2024, 3, 15));
  EXPECT_TRUE(w().dpDataZam.IsNull());
  EXPECT_EQ(c().LineCount, 0);
  EXPECT_EQ(w().grdOpakowania.TextMatrix(1, kPackDescription), "Паллета 1");
}

// Empty and non-numeric cells ("", "NaN", "x") are skipped silently in the sums but still count as
// lines. The totals therefore come to 1,500 and 2,25 with 3 lines and no message.
TEST_F(LinesTest, TheTotalsSumInDoublesAndSkipACellThatIsNoNumber) {
  PutLines({{"4607000001001", "", "1,5"}, {"4607000001002", "", ""}, {"4607000001003", "", "NaN"}});
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumLines), "3");
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumDespatched), "1,500");
  w().grdPozycje.SetTextMatrix(1, kColAmount, "2,25");
  w().grdPozycje.SetTextMatrix(2, kColAmount, "x");
  c().PoprawGrdSuma();
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumAmount), "2,25");
}

// indexKraj matches codes case-sensitively and returns -1 for lowercase or empty input. symbolKraj
// returns its second argument unchanged for index -1 and an empty string past the end. The grid
// index helpers give row × width + column, with widths of 23 and 15 and, from (1, 2) giving 5, 3.
// The product 1425 × 23 = 32775 is past the 16-bit signed maximum 32767, and that call throws.
TEST_F(LinesTest, PublicHelpers) {
  EXPECT_EQ(c().indexKraj("EE"), 9);
  EXPECT_EQ(c().indexKraj("RU"), 0);
  EXPECT_EQ(c().indexKraj("ru"), -1);
  EXPECT_EQ(c().indexKraj(""), -1);
  EXPECT_EQ(c().symbolKraj(1, "x"), "BY");
  EXPECT_EQ(c().symbolKraj(-1, "(DE)Германия"), "(DE)Германия");
  EXPECT_EQ(c().symbolKraj(10, "x"), "");
  EXPECT_EQ(c().JednostkiMiaryNazwaToSymbol("Килограмм"), "KGM");
  EXPECT_EQ(c().IndexGrdPozycje(2, 5), 2 * 23 + 5);
  EXPECT_EQ(c().IndexGrdOpak(2, 5), 2 * 15 + 5);
  EXPECT_EQ(c().IndexGrdSuma(1, 2), 5);
  EXPECT_THROW(c().IndexGrdPozycje(1425, 0), std::overflow_error);

  // ArrayRemoveItem shifts the later items down, throws out_of_range for an index past the end and
  // throws length_error rather than emptying a one-item vector.
  std::vector<std::string> items = {"a", "b", "c"};
  AwizoWysylki::ArrayRemoveItem(items, 1);
  EXPECT_THAT(items, ElementsAre("a", "c"));
  EXPECT_THROW(AwizoWysylki::ArrayRemoveItem(items, 2), std::out_of_range);
  std::vector<std::string> one = {"a"};
  try {
    AwizoWysylki::ArrayRemoveItem(one, 0);
    ADD_FAILURE() << "no error";
  } catch (const std::length_error& e) {
    EXPECT_STREQ(e.what(), "You must pass a resizable array to this function");
  }
}

}  // namespace
}  // namespace kvad::despatch
