// The user's lines keep their dates in the user's short-date form: every road that reads such a
// date back (the response written, the date editor's prefill, the line check) reads the date the
// form wrote, whatever the order of its fields, its separators, its year's digits or its month
// names.

#include <gmock/gmock.h>

#include "platform/locale/locale.h"
#include "tests/reconciliation/control/reconciliation_fixture.h"

namespace kvad::reconciliation {
namespace {

class DatesTest : public ReconciliationTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    ReconciliationTest::SetUp();
    locale::Override({",", GetParam(), "%H:%M:%S"});
    StartWith(support::Statement(StatementHeader(), BuyerLine("1", "1", "D", "120.5")));
  }
  void AddDated(const forms::DateTime& date) {
    w().dtDocumentDate.SetValue(date);
    w().txtSuppTotalGrossAmountD.SetText("5");
    ASSERT_TRUE(page_.Click(w().btnDodaj));
  }
};

TEST_P(DatesTest, AKeptDateReadsBackOnEveryRoad) {
  struct Case {
    forms::DateTime date;
    std::string written;
  };
  // Days that month-first and day-first forms swap (10 March) or refuse (25 April), a year of
  // another century, a leap day, a year from 2030 on and one too far from today for a
  // two-digit year.
  const Case cases[] = {{forms::DateTime::Date(2024, 3, 10), "2024-03-10"},
                        {forms::DateTime::Date(2024, 4, 25), "2024-04-25"},
                        {forms::DateTime::Date(1999, 12, 31), "1999-12-31"},
                        {forms::DateTime::Date(2024, 2, 29), "2024-02-29"},
                        {forms::DateTime::Date(2031, 4, 25), "2031-04-25"},
                        {forms::DateTime::Date(1930, 11, 5), "1930-11-05"}};
  for (const Case& t : cases) AddDated(t.date);
  const std::optional<xml::Document> response = c().MakeCOACSUResponse();
  ASSERT_TRUE(response);
  EXPECT_THAT(page_.Messages(), ::testing::IsEmpty());
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    const Case& t = cases[i];
    const int row = i + 2;
    SCOPED_TRACE(Cell(row, kColDocumentDate));
    EXPECT_EQ(
        response->SelectSingleNode("//Line[" + std::to_string(row) + "]/Line-Item/DocumentDate")
            .Text(),
        t.written);
    EXPECT_TRUE(c().CheckLine(row));
    EXPECT_EQ(Colour(row, kColDocumentDate), forms::kWhite);
    // The date editor opens on the line's day (the picker stood on another).
    w().dtDocumentDateShow.SetValue(forms::DateTime::Date(2001, 1, 1));
    ASSERT_TRUE(w().grdPozycje.UserDblClickCell(row, kColDocumentDate));
    ASSERT_TRUE(w().dtDocumentDateShow.Visible());
    EXPECT_EQ(w().dtDocumentDateShow.Value(), t.date);
    ASSERT_TRUE(page_.PressKey(w().dtDocumentDateShow, forms::kKeyEscape));
  }
  // The received line keeps the document's form, which reads under every pattern.
  EXPECT_EQ(Cell(1, kColDocumentDate), "2024-02-01");
  EXPECT_TRUE(c().CheckLine(1));
}

// A cell that holds no date in the user's form fails the line's check with its field named, and
// the response is refused with the line named: never "Type mismatch".
TEST_P(DatesTest, ACellThatIsNoDateFailsTheCheck) {
  AddDated(forms::DateTime::Date(2024, 3, 10));
  for (const char* text : {"вчера", "31.31.2024", "2024-02-30", "13/13/13"}) {
    SCOPED_TRACE(text);
    page_.ClearMessages();
    w().grdPozycje.SetTextMatrix(2, kColDocumentDate, text);
    EXPECT_EQ(c().IncompleteLineField(2), "Дата");
    c().ColorLines();
    EXPECT_EQ(Colour(2, kColDocumentDate), kFaultyLineColor);
    EXPECT_FALSE(c().MakeCOACSUResponse());
    EXPECT_THAT(page_.MessageTexts(),
                ::testing::ElementsAre("В позиции № 2 неправильная величина в поле ‘Дата’"));
  }
}

INSTANTIATE_TEST_SUITE_P(Patterns, DatesTest,
                         ::testing::Values("%d.%m.%Y", "%m/%d/%Y", "%m/%d/%y", "%Y-%m-%d",
                                           "%d-%b-%Y", "%d.%m.%y"));

}  // namespace
}  // namespace kvad::reconciliation
