// The line dialog: the current line shown in it, its check, and an accepted line written back.

#include <gmock/gmock.h>

#include <functional>

#include "tests/orderresponse/control/orderresponse_fixture.h"

namespace kvad::orderresponse {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Both rows come from PutLines as ordered quantity, confirmed quantity, price and unit. Row 1 is
// 5,000, 5,000, 12,345, KGM; row 2 is 2,000, 2,000, no price, BOX.
class LineDialogTest : public OffLineOrderResponseTest {
 protected:
  void SetUp() override {
    OffLineOrderResponseTest::SetUp();
    PutLines({{"5,000", "5,000", "12,345", "KGM"}, {"2,000", "2,000", "", "BOX"}});
  }
  // Opens the dialog on a row; `user` acts in it.
  void EditRow(int row, std::function<void(DlgDodaj&)> user) {
    // The selected row decides which line the edit button opens.
    w().grdPozycje.SetRow(row);
    // The handler must be registered before the click: it runs when the modal named "DlgDodaj"
    // appears.
    page_.OnModalAs<DlgDodaj>("DlgDodaj", std::move(user));
    ASSERT_TRUE(page_.Click(w().btnEdytuj));
    // The click must leave no problems recorded by the page.
    EXPECT_THAT(page_.Problems(), IsEmpty());
  }
};

TEST_F(LineDialogTest, TheLineIsShownAndAnAcceptedOneWrittenBack) {
  EditRow(1, [](DlgDodaj& d) {
    EXPECT_EQ(d.lblPozycjaTow.Caption(), "Позиция номер 1");
    EXPECT_EQ(d.lblEANProdWart.Caption(), "4607000001001");
    EXPECT_EQ(d.lblIloscZamWart.Caption(), "5,000");
    // The unit code KGM is shown by its list name, and a line without a date opens with today.
    EXPECT_EQ(d.cboxJednostkaMiary.Text(), "Kilogram");
    EXPECT_EQ(d.txtCenaNetto.Text(), "12,345");
    EXPECT_EQ(d.dtDataDostawy.Value(), forms::DateTime::Date(2024, 3, 15)) << "today";
    // The blanks and the decimal point are accepted, so " 3.5 " becomes "3,500". The discount "2"
    // becomes "2,00" and the picked date is written as yyyy-mm-dd.
    d.txtIloscPotw.SetText(" 3.5 ");
    d.txtRabat.SetText("2");
    d.dtDataDostawy.SetValue(forms::DateTime::Date(2024, 3, 25));
    d.btnDodaj.UserClick();
  });
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_EQ(Cell(1, kColConfirmed), "3,500");
  EXPECT_EQ(Cell(1, kColPrice), "12,345") << "an unedited price keeps its 3 decimals";
  EXPECT_EQ(Cell(1, kColDiscount), "2,00");
  EXPECT_EQ(Cell(1, kColUnit), "KGM");
  EXPECT_EQ(Cell(1, kColDeliveryDate), "2024-03-25");
  // The accepted line's EAN cell turns white.
  EXPECT_EQ(CellColor(1, kColEan), forms::kWhite);
  // The confirmed total is 3.5 from row 1 plus 2 from row 2, giving "5,500".
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumConfirmed), "5,500");
  EXPECT_TRUE(c().Surface().Enabled());
}

TEST_F(LineDialogTest, AUnitOutsideTheListIsKeptAsTyped) {
  EditRow(2, [](DlgDodaj& d) {
    EXPECT_EQ(d.cboxJednostkaMiary.ListIndex(), -1);
    EXPECT_EQ(d.cboxJednostkaMiary.Text(), "BOX");
    d.btnDodaj.UserClick();
  });
  EXPECT_EQ(Cell(2, kColUnit), "BOX");
  EXPECT_EQ(Cell(2, kColPrice), "") << "an empty price stays empty";
}

TEST_F(LineDialogTest, ClosingLeavesTheLine) {
  w().cboxTyp.SetListIndex(kTypeAccepted);
  // Closing by the button or by the frame both leave the typed "1" unapplied. The line keeps 5,000
  // and its settled colour.
  for (const bool by_frame : {false, true}) {
    EditRow(1, [this, by_frame](DlgDodaj& d) {
      d.txtIloscPotw.SetText("1");
      if (by_frame) {
        page_.CloseByFrame(d);
      } else {
        d.btnZamknij.UserClick();
      }
    });
    EXPECT_EQ(Cell(1, kColConfirmed), "5,000");
    EXPECT_EQ(CellColor(1, kColEan), kSettledLine);
  }
  // Closed by its frame, it opens again with its unit list.
  w().cboxTyp.SetListIndex(kTypeChange);
  EditRow(1, [](DlgDodaj& d) {
    // After being closed by its frame, the dialog still offers its 9 units.
    EXPECT_EQ(d.cboxJednostkaMiary.ListCount(), 9);
    d.txtIloscPotw.SetText("1");
    d.btnDodaj.UserClick();
  });
  EXPECT_EQ(Cell(1, kColConfirmed), "1,000");
}

// Outside a change the quantity is the type's: the box shows it and keeps it, its check has
// nothing to refuse, and the rest of the line is taken; the accepted line turns white.
TEST_F(LineDialogTest, OutsideAChangeTheQuantityIsTheTypes) {
  struct Case {
    int type;
    const char* first;  // the first line's confirmed quantity under the type
  };
  // Under a refusal the confirmed quantity is "0". Under an acceptance it is the ordered "5,000".
  const Case cases[] = {{kTypeRefused, "0"}, {kTypeAccepted, "5,000"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.first);
    w().cboxTyp.SetListIndex(k.type);
    page_.ClearMessages();
    // Text replaced in the locked quantity box is ignored, but the price typed alongside it is
    // taken.
    EditRow(1, [this, &k](DlgDodaj& d) {
      EXPECT_TRUE(d.txtIloscPotw.Locked());
      EXPECT_EQ(d.txtIloscPotw.Text(), k.first);
      page_.ReplaceText(d.txtIloscPotw, "3");
      page_.ReplaceText(d.txtCenaNetto, "10");
      d.btnDodaj.UserClick();
    });
    EXPECT_THAT(page_.Messages(), IsEmpty());
    EXPECT_EQ(Cell(1, kColConfirmed), k.first);
    EXPECT_EQ(Cell(1, kColPrice), "10,000");
    EXPECT_EQ(CellColor(1, kColEan), forms::kWhite);
    // Row 2 was not edited and keeps the settled colour.
    EXPECT_EQ(CellColor(2, kColEan), kSettledLine);
  }
  // A change frees the box again.
  w().cboxTyp.SetListIndex(kTypeChange);
  EditRow(1, [this](DlgDodaj& d) {
    EXPECT_FALSE(d.txtIloscPotw.Locked());
    page_.ReplaceText(d.txtIloscPotw, "3");
    d.btnDodaj.UserClick();
  });
  EXPECT_EQ(Cell(1, kColConfirmed), "3,000");
}

TEST_F(LineDialogTest, TheCheckStopsAtTheFirstBadField) {
  struct Case {
    const char* quantity;
    const char* unit;
    const char* price;
    const char* discount;
    bool date;
    const char* text;
  };
  // The check order is quantity, unit, price, discount, date. Each case makes every earlier field
  // valid, so its message names only the field it breaks. Empty, non-numeric and negative
  // quantities share one message, and blank or tab units count as empty.
  const Case cases[] = {
      {"", "Sztuka", "", "", true, "Brak lub bікdna wartoњж dla pola 'Potwierdzana iloњж'"},
      {"dwa", "Sztuka", "", "", true, "Brak lub bікdna wartoњж dla pola 'Potwierdzana iloњж'"},
      {"-5", "Sztuka", "", "", true, "Brak lub bікdna wartoњж dla pola 'Potwierdzana iloњж'"},
      {"2", "", "", "", true, "Brak wartoњci dla pola 'Jednostka miary'."},
      {"2", "  ", "", "", true, "Brak wartoњci dla pola 'Jednostka miary'."},
      {"2", "\t", "", "", true, "Brak wartoњci dla pola 'Jednostka miary'."},
      {"2", "Sztuka", "x", "", true, "Bікdna wartoњж dla pola 'Cena Netto'"},
      {"2", "Sztuka", "-5", "", true, "Bікdna wartoњж dla pola 'Cena Netto'"},
      {"2", "Sztuka", "1", "y", true, "Bікdna wartoњж dla pola 'Rabat'"},
      {"2", "Sztuka", "", "", false, "Brak wartoњci dla pola 'Potwierdzona data dostawy'"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    page_.ClearMessages();
    EditRow(1, [&k](DlgDodaj& d) {
      d.txtIloscPotw.SetText(k.quantity);
      d.cboxJednostkaMiary.SetText(k.unit);
      d.txtCenaNetto.SetText(k.price);
      d.txtRabat.SetText(k.discount);
      if (!k.date) d.dtDataDostawy.SetValue(std::nullopt);
      d.btnDodaj.UserClick();
      // A failed check keeps the dialog open. Closing it afterwards leaves the cell at 5,000.
      EXPECT_TRUE(d.Visible()) << "the dialog stays open";
      d.btnZamknij.UserClick();
    });
    EXPECT_THAT(page_.MessageTexts(), ElementsAre(k.text));
    EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);
    EXPECT_EQ(Cell(1, kColConfirmed), "5,000");
  }
}

// A typed quantity above the ordered one is refused as the cell and the line check refuse it,
// with the cell's box; the partner who takes more may confirm more.
TEST_F(LineDialogTest, AQuantityAboveTheOrderedOneIsRefused) {
  // Row 1 was ordered at 5, so confirming 6 is refused and the dialog stays open.
  EditRow(1, [](DlgDodaj& d) {
    d.txtIloscPotw.SetText("6");
    d.btnDodaj.UserClick();
    EXPECT_TRUE(d.Visible()) << "the dialog stays open";
    d.btnZamknij.UserClick();
  });
  EXPECT_THAT(page_.MessageTexts(),
              ElementsAre("Не возможно подтвердить большее, чем указано в заказе  количество "
                          "товара"));
  EXPECT_EQ(Cell(1, kColConfirmed), "5,000");
  // The refused value never reached the line, so row 1 still counts as complete.
  EXPECT_TRUE(c().PozycjaKompletna(1));
}

TEST_F(LineDialogTest, NoLineNoDialog) {
  w().grdPozycje.SetRow(1);
  // With no lines, the edit click succeeds but opens no dialog, even with a row selected.
  c().LineCount = 0;
  ASSERT_TRUE(page_.Click(w().btnEdytuj));
  EXPECT_THAT(page_.ModalForms(), IsEmpty());
}

}  // namespace
}  // namespace kvad::orderresponse
