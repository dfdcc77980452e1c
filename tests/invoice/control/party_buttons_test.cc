/*
 * Drives the control's party and line buttons through modal dialogs on a headless page. A handler
 * registered with OnModalAs for a dialog's name runs while a button shows that dialog. It types
 * into the dialog and presses accept or close, and the test then reads the control's Subject
 * records. Accepting writes the visible fields back, closing writes nothing, and fields hidden for
 * a party keep their value. Other tests cover the helpers that copy between parties, the
 * completeness checks and the line buttons.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "invoice/dialogs/party_records.h"
#include "tests/invoice/control/invoice_fixture.h"

namespace kvad::invoice {
namespace {

class PartyButtonsTest : public InvoiceTest {
 protected:
  // Both records pass their completeness checks, although the seller has no KPP and the buyer no
  // supplier code.
  void SetUp() override {
    InvoiceTest::SetUp();
    Subject& s = c().Seller;
    s.SetILN("4607000000002");
    s.SetTaxID("7701234567");
    s.SetCodeBySubject("K-1");
    s.SetNameStr("ООО Поставщик");
    s.SetManagingPerson("Иванов");
    s.SetAccountingContact("Петрова");
    s.SetStreetAndNumber("Ленина 1");
    s.SetCityName("Москва");
    s.SetPostalCode("101000");
    s.SetCountry("RU");
    Subject& b = c().Buyer;
    b.SetILN("4607000000001");
    b.SetTaxID("7801234567");
    b.SetUtilizationRegisterNumber("780101001");
    b.SetNameStr("ООО Покупатель");
    b.SetManagingPerson("Сидоров");  // not the buyer's to change
    b.SetStreetAndNumber("Невский 2");
    b.SetCityName("Санкт-Петербург");
    b.SetPostalCode("190000");
    b.SetCountry("RU");
  }
};

TEST_F(PartyButtonsTest, TheSellersDialogShowsTheRecordAndAnAcceptedChangeGoesBack) {
  c().Seller.SetUtilizationRegisterNumber("770101001");
  // The handler runs while the dialog is shown, so the surface is disabled inside it and enabled
  // again after the click.
  page_.OnModalAs<DlgSzczegoly>("DlgSzczegoly", [this](DlgSzczegoly& d) {
    EXPECT_FALSE(c().Surface().Enabled());
    EXPECT_EQ(d.Caption(), "Поставщик");
    EXPECT_EQ(d.txtManagingPerson.Text(), "Иванов");
    EXPECT_EQ(d.comboCountry.Text(), "RU");
    page_.ReplaceText(d.Nazwa, "ООО Новый");
    page_.ReplaceText(d.txtURN, "");  // the seller's KPP may be left out
    // Stored as the code "BY": the letters in the parentheses, in upper case.
    page_.ReplaceText(d.comboCountry, "(by)Белоруссия");
    page_.Click(d.btnZmien);
  });
  page_.Click(w().btnSprzedajacyDetale);
  EXPECT_TRUE(c().Surface().Enabled());
  EXPECT_EQ(c().Seller.NameStr(), "ООО Новый");
  EXPECT_EQ(c().Seller.Country(), "BY");
  EXPECT_EQ(c().Seller.ManagingPerson(), "Иванов");
  EXPECT_EQ(c().Seller.UtilizationRegisterNumber(), "");  // what the dialog accepted
  EXPECT_EQ(w().txtNameSeller.Text(), "");                // the header follows at its next filling
  EXPECT_TRUE(page_.Messages().empty());
}

TEST_F(PartyButtonsTest, TheBuyersDialogHidesAndKeepsTheSellersFields) {
  page_.OnModalAs<DlgSzczegoly>("DlgSzczegoly", [this](DlgSzczegoly& d) {
    EXPECT_EQ(d.Caption(), "Покупатель");
    EXPECT_FALSE(d.txtManagingPerson.Visible());
    EXPECT_EQ(d.txtManagingPerson.Text(), "Сидоров");
    page_.ReplaceText(d.Miasto, "Выборг");
    // SetText writes the hidden field without typing; on accept it is not taken back, so Сидоров
    // stays.
    d.txtManagingPerson.SetText("Кто-то");
    page_.Click(d.btnZmien);
  });
  page_.Click(w().btnKupujacyDetale);
  EXPECT_EQ(c().Buyer.CityName(), "Выборг");
  EXPECT_EQ(c().Buyer.ManagingPerson(), "Сидоров");
}

TEST_F(PartyButtonsTest, ClosingLeavesTheRecordAlone) {
  page_.OnModalAs<DlgSzczegoly>("DlgSzczegoly", [this](DlgSzczegoly& d) {
    page_.ReplaceText(d.Nazwa, "Другое");
    page_.Click(d.btnZamknij);
  });
  page_.Click(w().btnKupujacyDetale);
  EXPECT_EQ(c().Buyer.NameStr(), "ООО Покупатель");
  EXPECT_TRUE(c().Surface().Enabled());
}

TEST_F(PartyButtonsTest, DeliveryPartiesUseTheDeliveryDialogWithTheirCaptions) {
  // The consignor is filled from the seller first, so its dialog opens with the seller's name; its
  // new street leaves the seller's own.
  CopySellerToConsignor(c().Seller, c().Consignor);
  page_.OnModalAs<DlgSzczegolyDelivery>("DlgSzczegolyDelivery", [this](DlgSzczegolyDelivery& d) {
    EXPECT_EQ(d.Caption(), "Грузоотправитель");
    EXPECT_EQ(d.lblNaglowek.Caption(), "Подробная информация о грузоотправителе");
    EXPECT_EQ(d.Nazwa.Text(), "ООО Поставщик");
    page_.ReplaceText(d.Ulica, "Складская 5");
    page_.Click(d.btnZmien);
  });
  page_.Click(w().btnConsignorNameDetale);
  EXPECT_EQ(c().Consignor.StreetAndNumber(), "Складская 5");
  EXPECT_EQ(c().Seller.StreetAndNumber(), "Ленина 1");

  // A delivery point never filled: its empty GLN keeps "Изменить" from accepting.
  page_.OnModalAs<DlgSzczegolyDelivery>("DlgSzczegolyDelivery", [this](DlgSzczegolyDelivery& d) {
    EXPECT_EQ(d.Caption(), "Грузополучателе");
    // The refused accept leaves the dialog visible, so the handler presses close itself; the one
    // message and the still empty GLN are checked after the click.
    page_.Click(d.btnZmien);
    EXPECT_TRUE(d.Visible());
    page_.Click(d.btnZamknij);
  });
  page_.Click(w().btnDeliveryPointDetale);
  EXPECT_EQ(page_.MessageTexts(), std::vector<std::string>{" 'ILN odbiorcy pіatnoњci'"});
  EXPECT_EQ(c().DeliveryPoint.ILN(), "");
}

TEST_F(PartyButtonsTest, RulesBetweenTheParties) {
  // The consignor starts as the seller, and does not follow later changes of it.
  CopySellerToConsignor(c().Seller, c().Consignor);
  // The copy takes the GLN and postal code but not the tax ID, and later renaming the seller
  // leaves the consignor's name.
  EXPECT_EQ(c().Consignor.ILN(), "4607000000002");
  EXPECT_EQ(c().Consignor.PostalCode(), "101000");
  EXPECT_EQ(c().Consignor.TaxID(), "");
  c().Seller.SetNameStr("Переименован");
  EXPECT_EQ(c().Consignor.NameStr(), "ООО Поставщик");

  // A delivery point with the buyer's GLN, or none, is the buyer; another stays itself.
  EXPECT_TRUE(DeliverToBuyerUnlessElsewhere(c().Buyer, c().DeliveryPoint));
  // With no GLN the delivery point takes the buyer's data and true is returned; a different GLN
  // returns false and copies nothing.
  EXPECT_EQ(c().DeliveryPoint.CityName(), "Санкт-Петербург");
  Subject elsewhere;
  elsewhere.SetILN("4607000000099");
  EXPECT_FALSE(DeliverToBuyerUnlessElsewhere(c().Buyer, elsewhere));
  EXPECT_EQ(elsewhere.NameStr(), "");

  // Completeness: the seller needs no KPP, the buyer no supplier code.
  EXPECT_TRUE(c().CheckSellerComplete());
  EXPECT_TRUE(c().CheckBuyerComplete());
  // A name of spaces counts as missing, and MissingFieldName then holds that field's caption.
  c().Buyer.SetNameStr("   ");
  EXPECT_FALSE(c().CheckBuyerComplete());
  EXPECT_EQ(c().MissingFieldName, "Название");
}

TEST_F(PartyButtonsTest, LinesAreAddedEditedAndDeletedThroughTheButtons) {
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [this](DlgDodaj& d) {
    page_.Type(d.txtNazwaProd, "Труба");
    page_.Type(d.txtEANProd, "4607001234567");
    page_.Type(d.txtIloscWart, "10");
    page_.Type(d.txtInvoiceUnitNetPrice, "12,55");
    d.cboxStawkaVAT.UserSelect(0);
    d.cboxJednostkaMiary.UserSelect(0);
    page_.Type(d.txtKodSprzed, "S-1");
    page_.Click(d.ImageDodaj);
  });
  page_.Click(w().btnDodaj);
  EXPECT_EQ(c().LineCount, 1);
  EXPECT_EQ(lines().TextMatrix(1, 16), "148,09");
  EXPECT_EQ(totals().TextMatrix(1, 0), "1");
  EXPECT_EQ(totals().TextMatrix(1, 4), "148,09");

  page_.OnModalAs<DlgDodaj>("DlgDodaj", [this](DlgDodaj& d) {
    // Editing changes the line in row 1; quantity 20 gives net 20 × 12,55 = 251,00 in the totals.
    page_.ReplaceText(d.txtIloscWart, "20");
    page_.Click(d.ImageModyfikuj);
  });
  page_.Click(w().btnEdytuj);
  EXPECT_EQ(lines().TextMatrix(1, 3), "20,000");
  EXPECT_EQ(totals().TextMatrix(1, 1), "251,00");

  // Deleting the only line brings LineCount to 0 and empties row 1, with no message or recorded
  // problem.
  page_.Click(w().btnUsun);
  EXPECT_EQ(c().LineCount, 0);
  EXPECT_EQ(lines().TextMatrix(1, 1), "");
  EXPECT_TRUE(page_.Messages().empty());
  EXPECT_TRUE(page_.Problems().empty());
}

}  // namespace
}  // namespace kvad::invoice
