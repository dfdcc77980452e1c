// The gross-price edition's start-up on line: the waiting order taken in with its prices with
// VAT and recalculated, a line without its gross price shaded over the edition's columns, and the
// TORVANE partner treated as any other.

#include <gmock/gmock.h>

#include <string>

#include "tests/deliverynote-b/gross_fixture.h"

namespace kvad::deliverynote_b {
namespace {

using ::testing::ElementsAre;

class StartUpTest : public GrossTest {
 protected:
  void AnswerOrder() {
    portal_.Answer(
        kOrderDataPage,
        support::WaitingOrder(support::Order(
            support::OrderLine("1", "4600000000017", "2",
                               "<OrderedUnitNetPrice>10</OrderedUnitNetPrice><OrderedUnitGross"
                               "Price>11.8</OrderedUnitGrossPrice><TaxRate>18</TaxRate>") +
            support::OrderLine("2", "4600000000024", "1"))));
  }
};

TEST_F(StartUpTest, AWaitingOrderIsTakenInRecalculatedAndShadedUpToItsLineNumber) {
  WriteParties();
  AnswerOrder();
  deliverynote::KVADFakturaRU& n = Start();
  EXPECT_THAT(page_.MessageTexts(), ElementsAre("Введены позиции заказа : З-77"));
  EXPECT_EQ(n.LineCount, 2);
  EXPECT_EQ(Cell(1, kColGrossAmount), "23,600");
  EXPECT_EQ(Cell(1, kColNetAmount), "20,000");
  EXPECT_EQ(n.CompleteLineCount, 1);
  // The second line has neither net price nor rate: no net or tax totals.
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumGrossAmount), "23,600");
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumNetAmount), "");
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumLines), "1");
  EXPECT_EQ(BackColor(1, kColOrderLineNumber), forms::kWhite);
  EXPECT_EQ(BackColor(2, kColOrderLineNumber), deliverynote::kIncompleteLine);
  EXPECT_NE(BackColor(2, kColQor), deliverynote::kIncompleteLine);
  // The header was reset before the order came, so the order's number stays.
  EXPECT_EQ(w().txtNrZamow.Text(), "З-77");
}

TEST_F(StartUpTest, TheStartUpFillsFromTheCatalogueAsTheLaterRecalculationsDo) {
  WriteParties();
  WriteFile(DictionaryFileName("KVADV3R1"),
            support::DictionaryAnswer("CHANGED", "",
                                      deliverynote::Catalogue(deliverynote::kCatalogueProducts)));
  // A product with its net price and rate in the catalogue, and one without either.
  portal_.Answer(kOrderDataPage,
                 support::WaitingOrder(support::Order(
                     support::OrderLine("1", "4600000000031", "2",
                                        "<OrderedUnitGrossPrice>14.5</OrderedUnitGrossPrice>") +
                     support::OrderLine("2", "4600000000048", "1",
                                        "<OrderedUnitGrossPrice>5</OrderedUnitGrossPrice>"))));
  Start();
  const int columns[] = {kColNetPrice, kColRate, kColNetAmount, kColSupplierCode};
  // The catalogue's price keeps its decimals, and the amount is its own.
  const std::string first[] = {"12,3456", "18,00", "24,691", "S-3"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Cell(1, columns[i]), first[i]) << columns[i];
  // No rate is no rate, never -1.
  EXPECT_EQ(Cell(2, kColRate), "");
  ASSERT_TRUE(page_.Click(w().btnPrzelicz));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Cell(1, columns[i]), first[i]) << columns[i];
  EXPECT_EQ(Cell(2, kColRate), "");
}

TEST_F(StartUpTest, TheTorvanePartnerIsAnyOtherPartner) {
  Open(kTorvaneIln);
  WriteParties();
  AnswerOrder();
  deliverynote::KVADFakturaRU& n = Start();
  EXPECT_EQ(Cell(1, kColNetPrice), "10,000");
  EXPECT_EQ(Cell(1, kColNetAmount), "20,000");
  EXPECT_TRUE(w().txtDataZamow.Enabled());
  EXPECT_FALSE(n.IsTorvane());
}

// The portal's answers in its old code page without a declaration (the partner, the catalogue,
// the waiting order) start the note as their UTF-8 twins do, whatever the user's language.
TEST_F(StartUpTest, AnswersInTheOldCodePageStartTheNoteAsTheirUtf8Twins) {
  for (const char* language : {"", "ru", "pl"}) {
    SCOPED_TRACE(std::string("language '") + language + "'");
    const support::ScopedLanguage user_language(language);
    const std::vector<std::string> utf8 = StartOnLineAnsweredIn(std::nullopt);
    EXPECT_THAT(utf8,
                ElementsAre("Актуализирован справочник товаров.", "Введены позиции заказа : З-77",
                            "7701000001", "Чай", "Чай зелёный", "241,000"));
    EXPECT_EQ(StartOnLineAnsweredIn("windows-1251"), utf8);
  }
}

}  // namespace
}  // namespace kvad::deliverynote_b
