// The lines grid: the line check and the quantity check, the in-place edit of the confirmed
// quantity, the totals, the response date copied into the lines, and deleting lines.

#include <gmock/gmock.h>

#include "framework/grid/grid_cells.h"
#include "tests/orderresponse/control/orderresponse_fixture.h"

namespace kvad::orderresponse {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The box text the quantity check shows when more is confirmed than was ordered; the tests compare
// it whole, so it must match the control's text exactly, spacing included.
constexpr char kAboveOrdered[] =
    "Не возможно подтвердить большее, чем указано в заказе  количество товара";

// Built on the off-line fixture, so each test starts with the parties written, the control started
// off line and its start-up boxes cleared.
class LinesTest : public OffLineOrderResponseTest {
 protected:
  // The user double-clicks the confirmed quantity of a row and types over it.
  void Edit(int row, const std::string& typed) {
    // The editor opens only on the confirmed column of a change, which PutLines sets; an ASSERT
    // here only leaves this helper, so the test goes on after a failed open.
    ASSERT_TRUE(page_.DblClickCell(w().grdPozycje, row, kColConfirmed));
    ASSERT_TRUE(w().txtEdycja.Visible());
    ASSERT_TRUE(page_.ReplaceText(w().txtEdycja, typed));
  }
};

TEST_F(LinesTest, TheLineCheckOverBothSeparators) {
  struct Case {
    const char* name;
    const char* separator;
    Line line;
    bool complete;
  };
  // Each Line gives ordered, confirmed, then optionally price (default empty) and unit (default
  // "PCE"); either separator typed is read under either locale, and a price of blanks counts as no
  // price while a unit of blanks counts as no unit.
  const Case cases[] = {
      {"comma locale, point typed", ",", {"5,000", "4.5", "1.25"}, true},
      {"point locale, comma typed", ".", {"5.000", "4,5", "1,25"}, true},
      {"point locale", ".", {"5.000", "5.000", "12.345"}, true},
      {"equal to the ordered", ",", {"5,000", "5,000"}, true},
      {"above the ordered", ",", {"5,000", "5,001"}, false},
      {"above, point locale", ".", {"5.000", "6.5"}, false},
      {"no confirmed quantity", ",", {"5,000", ""}, false},
      {"a confirmed quantity that is no number", ",", {"5,000", "пять"}, false},
      {"a price that is no number", ",", {"5,000", "1,000", "x"}, false},
      {"a price of blanks", ",", {"5,000", "1,000", "  "}, true},
      {"a price below 0", ",", {"5,000", "1,000", "-5,000"}, false},
      {"a price below 0, point locale", ".", {"5.000", "1.000", "-0.001"}, false},
      {"a price of 0", ",", {"5,000", "1,000", "0,000"}, true},
      {"no unit", ",", {"5,000", "1,000", "", " "}, false},
      // The ordered quantity goes into the answer: one that is no number would be sent so.
      {"an ordered quantity that is no number", ",", {"?", "7,000"}, false},
      // Nor may an answer line go without one: the order gave none to answer with.
      {"no ordered quantity", ",", {"", "7,000"}, false},
      {"a confirmed quantity below 0", ",", {"5,000", "-1,000"}, false},
      {"a confirmed 0", ",", {"5,000", "0"}, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The separator is set before PutLines, since PutLines already counts the complete lines under
    // it.
    support::UseSeparator(k.separator);
    // Each case replaces the whole grid with a single line, so row 1 is always the line under
    // test.
    PutLines({k.line});
    EXPECT_EQ(c().PozycjaKompletna(1), k.complete);
  }
}

TEST_F(LinesTest, TheQuantityCheckAndThePartnerWhoTakesMore) {
  struct Case {
    const char* partner;
    const char* ordered;
    const char* confirmed;
    bool quiet;
    bool result;
    std::vector<std::string> texts;
  };
  // Quiet keeps the box away but not the refusal; an empty ordered quantity passes this check, and
  // the partner who takes more passes 600 against 5.
  const Case cases[] = {
      {kPartnerIln, "5,000", "6", false, false, {kAboveOrdered}},
      {kPartnerIln, "5,000", "6", true, false, {}},
      {kPartnerIln, "5.000", "4,999", false, true, {}},
      {kPartnerIln, "", "6", false, true, {}},
      {kUnlimitedQuantityIln, "5,000", "600", false, true, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.partner) + " " + k.confirmed);
    // The partner decides whether more may be taken, so each case reopens the page as that partner
    // and starts it anew.
    OpenAs(k.partner);
    WriteParties();
    StartOffLine();
    page_.ClearMessages();
    EXPECT_EQ(c().CheckConfirmedQuantity(k.ordered, k.confirmed, k.quiet), k.result);
    EXPECT_EQ(page_.MessageTexts(), k.texts);
    // The icon is read only when a box is expected; indexing an empty message list would run past
    // its end.
    if (!k.texts.empty()) {
      EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kExclamation);
    }
  }
}

TEST_F(LinesTest, AQuantityAboveTheOrderedOneIsRefusedInPlace) {
  PutLines({{"5,000", "5,000"}, {"3,000", "3,000"}});
  Edit(1, "7");
  page_.PressKey(w().txtEdycja, forms::kKeyReturn);
  EXPECT_THAT(page_.MessageTexts(), ElementsAre(kAboveOrdered));
  EXPECT_EQ(page_.Messages()[0].title, "KVAD");
  EXPECT_EQ(Cell(1, kColConfirmed), "5,000") << "the cell keeps its value";
  EXPECT_FALSE(w().txtEdycja.Visible());

  // "-0.001" is typed with a point under the comma locale and is still refused as below 0, not as
  // a bad separator.
  for (const char* typed : {"abc", "-5", "-0.001"}) {
    SCOPED_TRACE(typed);
    page_.ClearMessages();
    Edit(1, typed);
    page_.PressKey(w().txtEdycja, forms::kKeyReturn);
    EXPECT_THAT(page_.MessageTexts(), ElementsAre("Неправильная нумерическая величина."));
    EXPECT_EQ(Cell(1, kColConfirmed), "5,000");
  }
  // The partner who takes more takes no quantity below 0 either.
  OpenAs(kUnlimitedQuantityIln);
  WriteParties();
  StartOffLine();
  PutLines({{"5,000", "5,000"}});
  page_.ClearMessages();
  Edit(1, "-5");
  page_.PressKey(w().txtEdycja, forms::kKeyReturn);
  EXPECT_THAT(page_.MessageTexts(), ElementsAre("Неправильная нумерическая величина."));
  EXPECT_EQ(Cell(1, kColConfirmed), "5,000");
}

// The total confirmed quantity is the exact sum of the lines'.
TEST_F(LinesTest, TheTotalConfirmedQuantityIsTheExactSum) {
  // The totals carry 16 significant digits, for example 999999999999,999 + 0,002 =
  // 1000000000000,001, so the sum must keep the last thousandth with no rounding.
  const struct {
    const char* confirmed[2];
    const char* total;
  } cases[] = {
      {{"999999999999,999", "0,002"}, "1000000000000,001"},
      {{"123456789012,345", "900000000000,001"}, "1023456789012,346"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.total);
    // Each line confirms exactly what it ordered, so both lines are complete and the count is 2.
    PutLines({{k.confirmed[0], k.confirmed[0]}, {k.confirmed[1], k.confirmed[1]}});
    c().CountCompleteLines();
    EXPECT_EQ(c().CompleteLineCount, 2);
    EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumConfirmed), k.total);
  }
}

TEST_F(LinesTest, AnAcceptedQuantityIsShadedRecountedAndEnterMovesDown) {
  PutLines({{"5,000", "5,000"}, {"3,000", "3,000"}});
  // A line made incomplete shows in the settled colour until it is complete again.
  grid::ShadeRow(w().grdPozycje, 1, kFirstShadedCol, kLastShadedCol, kSettledLine);
  // Typed with a point under the comma locale; the cell shows it as "2,500", and the total is
  // 2,500 + 3,000 = 5,500.
  Edit(1, "2.5");
  page_.PressKey(w().txtEdycja, forms::kKeyReturn);
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_EQ(Cell(1, kColConfirmed), "2,500");
  EXPECT_EQ(CellColor(1, kColEan), forms::kWhite);
  EXPECT_EQ(c().CompleteLineCount, 2);
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumLines), "2");
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumConfirmed), "5,500");
  EXPECT_EQ(w().grdPozycje.Row(), 2) << "Enter moves one row down";
}

TEST_F(LinesTest, TheEditorOpensOnTheConfirmedQuantityOfAChangeOnly) {
  PutLines({{"5,000", "5,000"}});
  // The ordered column opens no editor; a double-click on the name toggles the row between one and
  // two heights.
  ASSERT_TRUE(page_.DblClickCell(w().grdPozycje, 1, kColOrdered));
  EXPECT_FALSE(w().txtEdycja.Visible());
  const int height = w().grdPozycje.RowHeight(1);
  ASSERT_TRUE(page_.DblClickCell(w().grdPozycje, 1, kColName));
  EXPECT_EQ(w().grdPozycje.RowHeight(1), 2 * height);

  // Outside a change, neither the editor nor the height toggle reacts, so the height stays at its
  // doubled value.
  w().cboxTyp.SetListIndex(kTypeAccepted);
  ASSERT_TRUE(page_.DblClickCell(w().grdPozycje, 1, kColConfirmed));
  EXPECT_FALSE(w().txtEdycja.Visible());
  ASSERT_TRUE(page_.DblClickCell(w().grdPozycje, 1, kColName));
  EXPECT_EQ(w().grdPozycje.RowHeight(1), 2 * height) << "nothing toggles outside a change";
}

// A number that is no finite number, in any of the line's number cells, fails the line check
// by that field; the totals skip a confirmed one without a box.
TEST_F(LinesTest, ANumberThatIsNoFiniteNumberFailsItsLine) {
  struct Field {
    int col;
    const char* title;
  };
  const Field fields[] = {{kColConfirmed, "Подтверждённое количество"},
                          {kColOrdered, "Количество заказа"},
                          {kColPrice, "Цена з НДС"},
                          {kColDiscount, "Скидка"}};
  // Overflow ("1e309"), underflow ("1e-400"), hex and a lone point would each pass a lax number
  // parser; each must fail the line here.
  for (const char* value : {"NaN", "1e309", "Infinity", "0x1A", "1e-400", ".", "NaN?"}) {
    for (const Field& field : fields) {
      SCOPED_TRACE(std::string(value) + " in " + field.title);
      PutLines({{"5,000", "5,000", "1,000"}, {"3,000", "2,000"}});
      w().grdPozycje.SetTextMatrix(1, field.col, value);
      page_.ClearMessages();
      c().CountCompleteLines();
      EXPECT_THAT(page_.Messages(), IsEmpty());
      EXPECT_EQ(c().IncompleteLineField(1), field.title);
      EXPECT_EQ(c().CompleteLineCount, 1);
      EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumLines), "2");
      EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumConfirmed),
                field.col == kColConfirmed ? "2,000" : "7,000");
    }
  }
}

TEST_F(LinesTest, TheResponseDateGoesIntoEveryLine) {
  PutLines({{"5,000", "5,000"}, {"3,000", "3,000"}});
  // Setting the picker writes the date into every row in the dd.mm.yyyy form.
  w().txtDataPotw.SetValue(forms::DateTime::Date(2024, 3, 18));
  EXPECT_EQ(Cell(1, kColDeliveryDate), "18.03.2024");
  EXPECT_EQ(Cell(2, kColDeliveryDate), "18.03.2024");
}

TEST_F(LinesTest, DeletingKeepsTheNumbersAndTheLastLineEmptiesTheAnswer) {
  PutLines({{"5,000", "5,000"}, {"3,000", "3,000"}, {"1,000", "1,000"}});
  w().txtNrPotw.SetCaption("Пз_З-77");
  w().lblNrZamWart.SetCaption("З-77");
  w().lblNazwaMiejscaDostWart.SetCaption("Склад 2");
  w().lblAdresMiejscaDostWart.SetCaption("ул. Складская, 2");
  w().txtUwagi.SetText("Срочно");
  w().txtDataPotw.SetValue(forms::DateTime::Date(2024, 3, 1));
  w().grdPozycje.SetRow(2);
  ASSERT_TRUE(page_.Click(w().btnUsun));
  EXPECT_EQ(c().LineCount, 2);
  EXPECT_EQ(Cell(1, kColLineNumber), "1");
  // Deleting row 2 of 3 leaves numbers 1 and 3 and a total of 5,000 + 1,000 = 6,000.
  EXPECT_EQ(Cell(2, kColLineNumber), "3") << "no renumbering";
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumConfirmed), "6,000");

  for (int i = 0; i < 2; ++i) {
    // After each deletion the remaining line moves up to row 1, so row 1 is selected before every
    // click.
    w().grdPozycje.SetRow(1);
    ASSERT_TRUE(page_.Click(w().btnUsun));
  }
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_EQ(c().LineCount, 0);
  // The grid keeps its header row and one empty row even with no lines.
  EXPECT_EQ(w().grdPozycje.Rows(), 2);
  EXPECT_EQ(Cell(1, kColEan), "");
  EXPECT_EQ(w().txtNrPotw.Caption(), "");
  EXPECT_EQ(w().lblNrZamWart.Caption(), "");
  EXPECT_EQ(w().lblILNKupWart.Caption(), "");
  EXPECT_EQ(w().txtUwagi.Text(), "");
  // The response date falls back to the fixture clock's day, 15 March 2024, and the delivery place
  // labels are kept.
  EXPECT_EQ(w().txtDataPotw.Value(), forms::DateTime::Date(2024, 3, 15));
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumLines), "");
  EXPECT_EQ(w().lblNazwaMiejscaDostWart.Caption(), "Склад 2");
  EXPECT_EQ(w().lblAdresMiejscaDostWart.Caption(), "ул. Складская, 2");
}

}  // namespace
}  // namespace kvad::orderresponse
