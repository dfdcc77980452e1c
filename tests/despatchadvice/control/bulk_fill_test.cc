// Filling the country of origin into the lines in bulk, and the weight of the lines.

#include <gmock/gmock.h>

#include "tests/despatchadvice/control/despatch_fixture.h"

namespace kvad::despatch {
namespace {

using ::testing::IsEmpty;

// The three lines cover the three states of a country cell: empty, "-1" and a code already set.
class BulkFillTest : public OffLineDespatchTest {
 protected:
  void SetUp() override {
    OffLineDespatchTest::SetUp();
    PutLines({{"4000000000001", "1,000", "1,000"},
              {"4000000000002", "1,000", "1,000"},
              {"4000000000003", "1,000", "1,000"}});
    w().grdPozycje.SetTextMatrix(1, kColCountry, "");
    w().grdPozycje.SetTextMatrix(2, kColCountry, "-1");
    w().grdPozycje.SetTextMatrix(3, kColCountry, "CN");
  }
  std::vector<std::string> Countries() const {
    return {Cell(1, kColCountry), Cell(2, kColCountry), Cell(3, kColCountry)};
  }
};

// The fill button fills empty cells, and "-1" counts as empty, while the overwrite button replaces
// every cell. Either way exactly one question box is shown, and answering No leaves every cell
// untouched. After either button the combo holds only the code ("BY").
TEST_F(BulkFillTest, EmptyCellsOrAllAreFilledAfterTheQuestion) {
  const struct {
    bool overwrite;
    forms::MsgAnswer answer;
    std::vector<std::string> expected;
  } cases[] = {
      {false, forms::MsgAnswer::kYes, {"BY", "BY", "CN"}},
      {true, forms::MsgAnswer::kYes, {"BY", "BY", "BY"}},
      {true, forms::MsgAnswer::kNo, {"", "-1", "CN"}},
  };
  for (const auto& cs : cases) {
    // The previous case has already filled the cells, so SetUp runs again to restore the three
    // rows.
    SetUp();
    page_.ClearMessages();
    w().comboCountry.SetListIndex(1);  // "(BY)Белоруссия"
    page_.QueueAnswer(cs.answer);
    ASSERT_TRUE(page_.Click(cs.overwrite ? w().btnNadpisz2 : w().btnUzupelnij2));
    EXPECT_EQ(Countries(), cs.expected) << cs.overwrite;
    ASSERT_EQ(page_.Messages().size(), 1u);
    EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kQuestion);
    EXPECT_EQ(page_.Messages()[0].text,
              cs.overwrite ? "Вы уверены, что хотите заполнить все поля для 'Код страны "
                             "производителя'?\rВ этом случае текущие значения будут изменены."
                           : "Пустые поля для 'Код страны производителя' будут заполнены.");
    EXPECT_EQ(w().comboCountry.Text(), "BY");
  }
}

// Lowercase input is upper-cased to "DE". A code outside the list's ten entries is appended at
// index 10 to both the form's combo and the line dialog's combo, and the second round does not
// append it again, so each combo keeps 11 entries.
TEST_F(BulkFillTest, ACodeOutsideTheTenIsAddedOnceToBothLists) {
  for (int round = 0; round < 2; ++round) {
    w().comboCountry.SetText("de");
    page_.QueueAnswer(forms::MsgAnswer::kYes);
    ASSERT_TRUE(page_.Click(w().btnNadpisz2));
  }
  EXPECT_EQ(Countries(), (std::vector<std::string>{"DE", "DE", "DE"}));
  ASSERT_EQ(w().comboCountry.ListCount(), 11);
  EXPECT_EQ(w().comboCountry.List(10).substr(0, 4), "(DE)");
  ASSERT_EQ(c().LineDialog().comboCountry.ListCount(), 11);
  EXPECT_EQ(c().LineDialog().comboCountry.List(10), w().comboCountry.List(10));
}

// The code is checked before the question: only the exclamation box appears and no cell changes.
TEST_F(BulkFillTest, AnUnknownCodeIsRefusedBeforeAnyLineIsFilled) {
  w().comboCountry.SetText("X");
  ASSERT_TRUE(page_.Click(w().btnNadpisz2));
  EXPECT_EQ(Countries(), (std::vector<std::string>{"", "-1", "CN"}));
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].text, "The value of ISO code is not allowed");
  EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kExclamation);
  EXPECT_EQ(page_.Messages()[0].title, "KVAD");
}

// The unit weight is rounded to two decimals before it is multiplied: 1.2345 becomes 1.23, and
// 1.23 x 3 = 3.69. Adding 0,5 for each of the other two lines gives 4,69. A weight of "-1" drops
// its line from the sum (4,19), clears AllWeighted and shows the warning label.
TEST_F(BulkFillTest, WeightsTakeTheUnitWeightWithTwoDecimals) {
  EXPECT_EQ(c().MyCalculatePartWeight("3", "1.2345").Text(2), "3,69");
  forms::Grid& g = w().grdPozycje;
  g.SetTextMatrix(1, kColDespatched, "3,000");
  g.SetTextMatrix(1, kColWeight, "1.2345");
  g.SetTextMatrix(2, kColWeight, "0,5");
  g.SetTextMatrix(3, kColWeight, "0,5");
  EXPECT_EQ(c().MyCalculateWeight(), "4,69");
  EXPECT_TRUE(c().AllWeighted);
  EXPECT_EQ(w().lblNiepelnaWagaKom.Caption(), "");
  g.SetTextMatrix(3, kColWeight, "-1");
  EXPECT_EQ(c().MyCalculateWeight(), "4,19");
  EXPECT_FALSE(c().AllWeighted);
  EXPECT_EQ(w().lblNiepelnaWagaKom.Caption(), "Не для всех позиций указан вес");
}

// Every digit of a weight and of the lines' sum stays: no 15-digit double between them.
TEST_F(BulkFillTest, WeightsAreExactWhateverTheirDigits) {
  // For example 3 x 4115226300410,41 = 12345678901231,23, plus 0,5 + 0,5 gives 12345678901232,23.
  // In the last case the sum of 1 is written without decimals.
  const struct {
    const char* despatched;
    const char* weight;
    const char* total;  // with the other two lines' 0,5 each
  } cases[] = {
      {"3,000", "4115226300410,41", "12345678901232,23"},
      {"1,000", "99999999999999,99", "100000000000000,99"},
      {"0,001", "0,01", "1"},  // 0,00001 rounds to no weight at all
  };
  forms::Grid& g = w().grdPozycje;
  // The grid persists between cases, so each case writes all three weights again.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.weight);
    g.SetTextMatrix(1, kColDespatched, k.despatched);
    g.SetTextMatrix(1, kColWeight, k.weight);
    g.SetTextMatrix(2, kColWeight, "0,5");
    g.SetTextMatrix(3, kColWeight, "0,5");
    EXPECT_EQ(c().MyCalculateWeight(), k.total);
    EXPECT_TRUE(c().AllWeighted);
  }
}

}  // namespace
}  // namespace kvad::despatch
