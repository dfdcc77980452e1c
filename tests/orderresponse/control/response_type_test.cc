// The response types: the confirmed quantities and colours each gives the lines, the totals, and
// the expected delivery pickers by type and partner.

#include <gmock/gmock.h>

#include "framework/numbers/picker_dates.h"
#include "tests/orderresponse/control/orderresponse_fixture.h"

namespace kvad::orderresponse {
namespace {

using ::testing::IsEmpty;

class ResponseTypeTest : public OrderResponseTest {
 protected:
  // An order of two lines, the first confirmed with less and the delivery moved while the
  // pickers are free, then the type chosen by the user and the recalculate button clicked.
  void StartAndChoose(int type) {
    StartWithOrder(support::Order(UnitLine("1", "5") + UnitLine("2", "2.5")));
    w().cboxTyp.SetListIndex(kTypeChange);
    w().grdPozycje.SetTextMatrix(1, kColConfirmed, "4,000");
    if (w().txtDataDost.Enabled()) w().txtDataDost.SetValue(forms::DateTime::Date(2024, 3, 22));
    w().cboxTyp.SetListIndex(type);
    ASSERT_TRUE(page_.Click(w().btnPrzelicz));
  }
};

TEST_F(ResponseTypeTest, EachTypeRewritesTheLines) {
  struct Case {
    int type;
    const char* first;
    const char* second;
    forms::Color colour;
    const char* sum;
    bool pickers;
    forms::DateTime delivery;
  };
  const Case cases[] = {
      {kTypeChange, "4,000", "2,500", forms::kWhite, "6,500", true,
       forms::DateTime::Date(2024, 3, 22)},
      {kTypeRefused, "0", "0", kSettledLine, "0,000", false, forms::DateTime::Date(2024, 3, 20)},
      {kTypeAccepted, "5,000", "2,500", kSettledLine, "7,500", false,
       forms::DateTime::Date(2024, 3, 20)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.type);
    StartAndChoose(k.type);
    EXPECT_THAT(page_.Messages(), IsEmpty());
    EXPECT_EQ(Cell(1, kColConfirmed), k.first);
    EXPECT_EQ(Cell(2, kColConfirmed), k.second);
    EXPECT_EQ(CellColor(2, kColEan), k.colour);
    EXPECT_EQ(CellColor(2, kColLineNumber), CellColor(0, kColLineNumber)) << "never shaded";
    EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumConfirmed), k.sum);
    EXPECT_EQ(w().txtDataDost.Enabled(), k.pickers);
    EXPECT_EQ(w().txtCzasDost.Enabled(), k.pickers);
    EXPECT_EQ(w().txtDataDost.Value(), k.delivery);
  }
}

TEST_F(ResponseTypeTest, BackFromARefusalTheZerosStay) {
  StartAndChoose(kTypeRefused);
  w().cboxTyp.SetListIndex(kTypeChange);
  EXPECT_EQ(Cell(1, kColConfirmed), "0");
  EXPECT_EQ(CellColor(1, kColEan), forms::kWhite);
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumConfirmed), "0,000");
  // The recalculate button applies the type again.
  w().cboxTyp.SetListIndex(kTypeAccepted);
  w().grdPozycje.SetTextMatrix(1, kColConfirmed, "1,000");
  ASSERT_TRUE(page_.Click(w().btnPrzelicz));
  EXPECT_EQ(Cell(1, kColConfirmed), "5,000");
}

TEST_F(ResponseTypeTest, ThePartnerWhoseDeliveryStaysTheOrders) {
  OpenAs(kFixedDeliveryIln);
  StartAndChoose(kTypeChange);
  EXPECT_FALSE(w().txtDataDost.Enabled());
  EXPECT_FALSE(w().txtCzasDost.Enabled());
  EXPECT_EQ(w().txtDataDost.Value(), forms::DateTime::Date(2024, 3, 20));
  EXPECT_EQ(numbers::FormatTime(*w().txtCzasDost.Value()), "14:30");
}

// A quantity typed in place and not yet committed goes into its own line before the type is
// applied, so the type writes over it and the answer says one thing.
TEST_F(ResponseTypeTest, AnOpenEditIsCommittedBeforeTheType) {
  struct Case {
    const char* name;
    const char* typed;
    int type;            // chosen while the edit is open; kTypeChange: the recalculate button
    const char* first;   // line 1's confirmed quantity afterwards
    const char* second;  // line 2's
    const char* status;  // line 1's status in the answer
    size_t boxes;
  };
  const Case cases[] = {
      {"refused", "3", kTypeRefused, "0", "0", "7", 0},
      {"accepted", "3", kTypeAccepted, "5,000", "2,500", "5", 0},
      {"recalculated", "3", kTypeChange, "3,000", "2,500", "3", 0},
      {"above the ordered, recalculated", "7", kTypeChange, "5,000", "2,500", "5", 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    StartWithOrder(support::Order(UnitLine("1", "5") + UnitLine("2", "2.5")));
    w().cboxTyp.SetListIndex(kTypeChange);
    ASSERT_TRUE(page_.DblClickCell(w().grdPozycje, 1, kColConfirmed));
    ASSERT_TRUE(page_.ReplaceText(w().txtEdycja, k.typed));
    page_.ClearMessages();
    if (k.type == kTypeChange) {
      ASSERT_TRUE(page_.Click(w().btnPrzelicz));
    } else {
      w().cboxTyp.SetListIndex(k.type);
    }
    EXPECT_FALSE(w().txtEdycja.Visible());
    EXPECT_EQ(page_.Messages().size(), k.boxes) << "the quantity's own box";
    EXPECT_EQ(Cell(1, kColConfirmed), k.first);
    EXPECT_EQ(Cell(2, kColConfirmed), k.second);
    const std::optional<xml::Document> answer = c().MakeOrderResponse();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->SelectSingleNode("//Line/Line-Item/LineItemStatus").Text(), k.status);
  }
}

TEST_F(ResponseTypeTest, WithoutLinesNothingChanges) {
  WriteParties();
  StartOffLine();
  w().grdSuma.SetTextMatrix(1, kSumConfirmed, "старое");
  w().cboxTyp.SetListIndex(kTypeRefused);
  EXPECT_EQ(Cell(1, kColConfirmed), "");
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumConfirmed), "старое");
}

}  // namespace
}  // namespace kvad::orderresponse
