// The line roads: lines added and changed through the line dialog, its product pickers, its
// checks, and the package section with its quantity dialog.

#include <gmock/gmock.h>

#include <functional>

#include "tests/despatchadvice/control/despatch_fixture.h"

namespace kvad::despatch {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Two products with one name; the second has no buyer's code.
const std::vector<CatalogueLine> kProducts = {
    {"5901234123457",
     "<BuyerItemCode>K-1</BuyerItemCode><SupplierItemCode>S-1</SupplierItemCode>"
     "<ItemDescription>Кофе</ItemDescription><UnitOfMeasure>KGM</UnitOfMeasure>"
     "<TaxRate>10</TaxRate><TaxCategoryCode>S</TaxCategoryCode>"
     "<ProductLifespan><Period>6</Period><PeriodFormat>804</PeriodFormat></ProductLifespan>"
     "<PackDetails><Weight>1.5</Weight></PackDetails>"},
    {"5901234123464",
     "<SupplierItemCode>S-2</SupplierItemCode><ItemDescription>Чай</ItemDescription>"
     "<UnitOfMeasure>PCE</UnitOfMeasure><PackDetails><Weight>0.25</Weight></PackDetails>"},
    {"5901234123471",
     "<BuyerItemCode>K-3</BuyerItemCode><SupplierItemCode>S-3</SupplierItemCode>"
     "<ItemDescription>Кофе</ItemDescription>"},
};

// Fixture for the line dialog: d() is the line dialog, and the helpers below drive it the way a
// user would, through modal handlers registered before the click that opens it.
class LineRoadsTest : public OffLineDespatchTest {
 protected:
  // The catalogue document and its loaded flag are both set before LoadDictionary, so the dialog's
  // pickers are rebuilt from kProducts; because ASSERT_TRUE is used inside a void helper, a failed
  // load returns only from this helper and not from the calling test.
  void HoldCatalogue() {
    ASSERT_TRUE(c().CatalogueDoc.LoadXml(Catalogue(kProducts)));
    c().CatalogueLoaded = true;
    c().LineDialog().LoadDictionary();
  }
  DlgDodaj& d() { return c().LineDialog(); }
  // The user adds a line: the dialog is filled by `fill` and accepted.
  void AddLine(std::function<void(DlgDodaj&)> fill, bool accept = true) {
    page_.OnModalAs<DlgDodaj>("DlgDodaj", [fill, accept](DlgDodaj& dlg) {
      fill(dlg);
      (accept ? dlg.btnDodaj : dlg.btnZamknij).UserClick();
      // If the dialog is still visible after the accept click, the line check refused it, so the
      // dialog is closed to let the modal call return instead of leaving the dialog open.
      if (dlg.Visible()) dlg.btnZamknij.UserClick();
    });
    ASSERT_TRUE(page_.Click(w().btnDodaj));
  }
  // Fills only the EAN, a name built from it, and the despatched quantity; the ordered quantity is
  // left empty, which Walidacja accepts (see the "empty ordered" case below).
  static void Simple(DlgDodaj& dlg, const std::string& ean, const std::string& quantity) {
    dlg.txtlEANProdWart.SetText(ean);
    dlg.txtNazwaProdWart.SetText("Товар " + ean);
    dlg.txtIloscPotw.SetText(quantity);
  }
};

// For each picker, choosing a product fills the dialog from that product's catalogue entry; for
// example, buyer's code K-1 gives EAN ...457, name Кофе, S-1, unit KGM and weight 1.5.
TEST_F(LineRoadsTest, EachPickerFillsTheDialogFromTheChosenProduct) {
  HoldCatalogue();
  const struct {
    const char* picker;
    std::function<void(DlgDodaj&)> choose;
    const char* ean;
  } cases[] = {
      {"EAN", [](DlgDodaj& x) { x.cboxEANProd.SetValue("5901234123464"); }, "5901234123464"},
      {"name", [](DlgDodaj& x) { x.cboxNazwaProd.SetValue("Чай"); }, "5901234123464"},
      {"buyer's code", [](DlgDodaj& x) { x.cboxKodAPP.SetValue("K-1"); }, "5901234123457"},
      {"supplier's code", [](DlgDodaj& x) { x.cboxKodSprzed.SetValue("S-2"); }, "5901234123464"},
  };
  for (const auto& cs : cases) {
    // All four lists are set to -1 (no entry) before each case, so a selection left over from the
    // previous case cannot satisfy the assertions.
    for (forms::ComboBox* list :
         {&d().cboxEANProd, &d().cboxNazwaProd, &d().cboxKodAPP, &d().cboxKodSprzed})
      list->SetListIndex(-1);
    cs.choose(d());
    EXPECT_EQ(d().txtlEANProdWart.Text(), cs.ean) << cs.picker;
    // Three of the four cases choose the tea product; the expected values switch on its EAN.
    const bool tea = std::string(cs.ean) == "5901234123464";
    EXPECT_EQ(d().txtNazwaProdWart.Text(), tea ? "Чай" : "Кофе") << cs.picker;
    EXPECT_EQ(d().txtKodSprzed.Text(), tea ? "S-2" : "S-1") << cs.picker;
    EXPECT_EQ(d().txtKodKup.Text(), tea ? "" : "K-1") << cs.picker;
    EXPECT_EQ(d().symbolJednostkiMiary(d().cboxJednostkaMiary.ListIndex()), tea ? "PCE" : "KGM")
        << cs.picker;
    // The weight is kept as the catalogue's text, with its decimal point, not reformatted with a
    // comma.
    EXPECT_EQ(c().LineMembers.weight, tea ? "0.25" : "1.5") << cs.picker;
    // A product without buyer's code stays the chosen one: its list is left on no entry.
    if (tea) {
      EXPECT_EQ(d().cboxKodAPP.ListIndex(), -1) << cs.picker;
    }
  }
  // The last product chosen is the tea product, which has no TaxRate, so the rate combo ends on an
  // entry whose symbol is empty.
  EXPECT_EQ(d().symbolStawkaVAT(d().cboxStawkaVAT.ListIndex()), "");
  EXPECT_THAT(page_.Messages(), IsEmpty());
}

// K-3 belongs to the third catalogue entry, the second product named Кофе.
TEST_F(LineRoadsTest, TwoProductsOfOneNameStayOnTheOnePicked) {
  HoldCatalogue();
  d().cboxKodAPP.SetValue("K-3");
  // The name list moves to the second "Кофе", the product picked, never to the first of its text.
  EXPECT_EQ(d().cboxNazwaProd.ListIndex(), 1);
  EXPECT_EQ(d().txtlEANProdWart.Text(), "5901234123471");
  EXPECT_EQ(d().txtKodSprzed.Text(), "S-3");
  EXPECT_EQ(d().txtKodKup.Text(), "K-3");
  // The K-3 entry has no ProductLifespan, so no period is set for it.
  EXPECT_EQ(c().LineMembers.Period, "");
}

// Before any catalogue is held, the pickers are disabled; HoldCatalogue enables them and fills all
// three products.
TEST_F(LineRoadsTest, PickersAreDisabledWithoutACatalogueAndFilledWhenOneArrives) {
  EXPECT_FALSE(d().cboxEANProd.Enabled());
  EXPECT_FALSE(d().cboxKodSprzed.Enabled());
  HoldCatalogue();
  EXPECT_TRUE(d().cboxEANProd.Enabled());
  EXPECT_EQ(d().cboxEANProd.ListCount(), 3);
  // After the close box the form is made anew, with the catalogue held then.
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [this](DlgDodaj& dlg) { page_.CloseByFrame(dlg); });
  // bOK is set to 1 beforehand to show that closing by the frame resets it to 0 and adds no line.
  c().LineMembers.bOK = 1;
  ASSERT_TRUE(page_.Click(w().btnDodaj));
  EXPECT_EQ(c().LineMembers.bOK, 0);
  EXPECT_EQ(c().LineCount, 0);
  // The form rebuilt after the close box still holds the catalogue, so its pickers are enabled and
  // full.
  EXPECT_TRUE(d().cboxNazwaProd.Enabled());
  EXPECT_EQ(d().cboxNazwaProd.ListCount(), 3);
}

TEST_F(LineRoadsTest, TheDialogMadeAgainAfterItsCloseBoxShowsTheListsSortedBefore) {
  HoldCatalogue();
  // Lists() returns a shared pointer, so the comparisons below check that it is the same object,
  // not merely equal contents.
  const std::shared_ptr<const order::PickerLists> sorted = d().Picker().Lists();
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [this](DlgDodaj& dlg) { page_.CloseByFrame(dlg); });
  ASSERT_TRUE(page_.Click(w().btnDodaj));
  // The new form shows the kept lists rather than sorting the catalogue again.
  EXPECT_EQ(d().Picker().Lists(), sorted);
  EXPECT_THAT(d().cboxNazwaProd.ListCount(), 3);
  // Sorted by name, Чай comes after both Кофе entries, at index 2.
  EXPECT_EQ(d().cboxNazwaProd.List(2), "Чай");
  // The kept lists still map a supplier's code back to its product: S-2 gives the tea product's
  // EAN.
  d().cboxKodSprzed.SetValue("S-2");
  EXPECT_EQ(d().txtlEANProdWart.Text(), "5901234123464");
  // Another catalogue held is sorted anew.
  HoldCatalogue();
  // HoldCatalogue calls LoadDictionary again, and that builds a new lists object.
  EXPECT_NE(d().Picker().Lists(), sorted);
}

// The code and rate combos are tied together: picking code "E" moves the rate to index 0, and
// picking rate "18" moves the code back to index 0.
TEST_F(LineRoadsTest, CheckVatKeepsCodeAndRateTogether) {
  d().cboxKodVAT.SetListIndex(1);  // "E"
  EXPECT_EQ(d().cboxStawkaVAT.ListIndex(), 0);
  d().cboxStawkaVAT.SetListIndex(2);  // "18"
  EXPECT_EQ(d().cboxKodVAT.ListIndex(), 0);
  // The rate list holds three entries, "0", "10" and "18"; only a nonzero rate resets the code.
  d().cboxStawkaVAT.SetListIndex(0);  // "0" keeps the code
  EXPECT_EQ(d().cboxKodVAT.ListIndex(), 0);
  EXPECT_EQ(d().symbolKodVAT(5), "E");
  // indexKodVAT matches "e" to "E", so the lookup ignores case; an unlisted rate such as "20"
  // gives -1.
  EXPECT_EQ(d().indexKodVAT("e"), 1);
  EXPECT_EQ(d().indexStawkaVAT("18"), 2);
  EXPECT_EQ(d().indexStawkaVAT("20"), -1);
}

// Each case starts from base and changes one field, so at most one check fails; a refusal must
// show exactly one message, with the title and icon expected for that check.
TEST_F(LineRoadsTest, WalidacjaStopsAtTheFirstBadField) {
  using forms::MsgIcon;
  // partner empty means the fixture's kPartnerIln; message nullptr means Walidacja accepts the
  // input and shows nothing.
  struct Case {
    const char* what;
    std::function<void(DlgDodaj&)> set;
    std::string partner;
    const char* message;  // nullptr: accepted
    MsgIcon icon;
  };
  const auto base = [](DlgDodaj& x) {
    x.txtlEANProdWart.SetText("5901234123457");
    x.txtIloscZam.SetText("10");
    x.txtIloscPotw.SetText("8");
    // The customs parts and the country are emptied so they fail only in the cases that set them.
    x.txtCDN1.SetText("");
    x.txtCDN3.SetText("");
    x.comboCountry.SetText("");
  };
  const Case cases[] = {
      {"all good", [](DlgDodaj&) {}, "", nullptr, MsgIcon::kNone},
      {"no EAN", [](DlgDodaj& x) { x.txtlEANProdWart.SetText("abc"); }, "",
       "Стоимость для поля 'Штрих-код товара' есть ошибочная или отсутсвует", MsgIcon::kCritical},
      {"ordered no number", [](DlgDodaj& x) { x.txtIloscZam.SetText("x"); }, "",
       "Неправильно количество в поле 'Количество заказа'", MsgIcon::kCritical},
      {"no despatched", [](DlgDodaj& x) { x.txtIloscPotw.SetText(""); }, "",
       "Стоимость для поля 'Количество отгружено' есть ошибочная или отсутсвует",
       MsgIcon::kCritical},
      // Below 0, as the line check and the cell refuse it, however the partner.
      {"ordered below 0", [](DlgDodaj& x) { x.txtIloscZam.SetText("-10"); }, "",
       "Неправильно количество в поле 'Количество заказа'", MsgIcon::kCritical},
      {"despatched below 0", [](DlgDodaj& x) { x.txtIloscPotw.SetText("-8"); }, "2938150627489",
       "Стоимость для поля 'Количество отгружено' есть ошибочная или отсутсвует",
       MsgIcon::kCritical},
      {"more than ordered", [](DlgDodaj& x) { x.txtIloscPotw.SetText("12"); }, "",
       "Подтверждённое количество больше заказанного количества товара", MsgIcon::kCritical},
      {"more by a thousandth past a double's digits",
       [](DlgDodaj& x) {
         // As doubles these two quantities would compare equal, so refusing them shows that
         // ordered and despatched are compared digit by digit in decimal.
         x.txtIloscZam.SetText("1234567890123456,788");
         x.txtIloscPotw.SetText("1234567890123456,789");
       },
       "", "Подтверждённое количество больше заказанного количества товара", MsgIcon::kCritical},
      {"more, exempt partner", [](DlgDodaj& x) { x.txtIloscPotw.SetText("12"); }, "2938150627489",
       nullptr, MsgIcon::kNone},
      {"more, other exempt", [](DlgDodaj& x) { x.txtIloscPotw.SetText("12"); }, "2918356204714",
       nullptr, MsgIcon::kNone},
      {"empty ordered", [](DlgDodaj& x) { x.txtIloscZam.SetText(""); }, "", nullptr,
       MsgIcon::kNone},
      // The parts as the save wants them: part 1 of 8, part 4 of at most 3 without "/".
      {"customs 9 and 7",
       [](DlgDodaj& x) {
         // Part 1 has nine characters instead of eight, so the customs check refuses the number
         // with an exclamation icon, unlike the critical quantity checks.
         x.txtCDN1.SetText("123456789");
         x.txtCDN3.SetText("1234567");
       },
       "", "ГТД - обязательный", MsgIcon::kExclamation},
      {"customs part 4 of 4",
       [](DlgDodaj& x) {
         x.txtCDN1.SetText("12345678");
         x.txtCDN3.SetText("1234567");
         x.txtCDN4.SetText("1234");
       },
       "", "ГТД - обязательный", MsgIcon::kExclamation},
      {"customs part 4 with /",
       [](DlgDodaj& x) {
         x.txtCDN1.SetText("12345678");
         x.txtCDN3.SetText("1234567");
         x.txtCDN4.SetText("1/2");
       },
       "", "ГТД - обязательный", MsgIcon::kExclamation},
      {"customs part 4 of 3",
       [](DlgDodaj& x) {
         x.txtCDN1.SetText("12345678");
         x.txtCDN3.SetText("1234567");
         x.txtCDN4.SetText("123");
       },
       "", nullptr, MsgIcon::kNone},
      {"customs part 3 of 8",
       [](DlgDodaj& x) {
         x.txtCDN1.SetText("12345678");
         x.txtCDN3.SetText("12345678");
       },
       "", "ГТД - обязательный", MsgIcon::kExclamation},
      {"customs with П",
       [](DlgDodaj& x) {
         // A leading П counts as a character of parts 1 and 3, so eight and seven characters still
         // pass.
         x.txtCDN1.SetText("П1234567");
         x.txtCDN3.SetText("П123456");
       },
       "", nullptr, MsgIcon::kNone},
      {"customs part 1 letters", [](DlgDodaj& x) { x.txtCDN1.SetText("ABCDEFGH"); }, "",
       "ГТД - обязательный", MsgIcon::kExclamation},
      {"country XX", [](DlgDodaj& x) { x.comboCountry.SetText("XX"); }, "", "Код ISO неправильный",
       MsgIcon::kExclamation},
  };
  for (const Case& cs : cases) {
    // The partner is set on every case, so an exempt partner never carries over into the next
    // case.
    c().PartnerILN = cs.partner.empty() ? kPartnerIln : cs.partner;
    // Messages are cleared so each case sees only its own.
    page_.ClearMessages();
    base(d());
    cs.set(d());
    const bool ok = d().Walidacja();
    EXPECT_EQ(ok, cs.message == nullptr) << cs.what;
    if (cs.message == nullptr) {
      EXPECT_THAT(page_.Messages(), IsEmpty()) << cs.what;
      continue;
    }
    // Exactly one message confirms that the check stops at the first bad field.
    ASSERT_EQ(page_.Messages().size(), 1u) << cs.what;
    EXPECT_EQ(page_.Messages()[0].text, cs.message) << cs.what;
    EXPECT_EQ(page_.Messages()[0].title, "KVAD") << cs.what;
    EXPECT_EQ(page_.Messages()[0].icon, cs.icon) << cs.what;
  }
  base(d());
  // Picking a listed entry such as "(RU)Россия" passes, and Walidacja rewrites the combo's text to
  // the bare two-letter code.
  d().comboCountry.SetListIndex(0);  // "(RU)Россия"
  EXPECT_TRUE(d().Walidacja());
  EXPECT_EQ(d().comboCountry.Text(), "RU");
}

TEST_F(LineRoadsTest, LinesAreAddedNumberedAndCancelledWithoutTrace) {
  AddLine([](DlgDodaj& x) { Simple(x, "5901234123457", "3"); });
  ASSERT_EQ(c().LineCount, 1);
  // Rows counts the header row, so one line gives 2.
  EXPECT_EQ(w().grdPozycje.Rows(), 2);
  EXPECT_EQ(Cell(1, kColLineNumber), "1");
  EXPECT_EQ(Cell(1, kColEan), "5901234123457");
  // Quantities are shown with a comma and three decimals: "3" becomes "3,000", and a new line
  // starts with "0,000" packed.
  EXPECT_EQ(Cell(1, kColDespatched), "3,000");
  EXPECT_EQ(Cell(1, kColPacked), "0,000");
  AddLine([](DlgDodaj& x) { Simple(x, "5901234123464", "1"); });
  AddLine([](DlgDodaj& x) { Simple(x, "5901234123471", "2"); });
  ASSERT_EQ(c().LineCount, 3);
  // A cancelled dialog leaves both the count and the grid rows unchanged.
  AddLine([](DlgDodaj& x) { Simple(x, "5901234123488", "2"); }, false);
  EXPECT_EQ(c().LineCount, 3);
  EXPECT_EQ(w().grdPozycje.Rows(), 4);
  // Line 2 deleted, then one added: the numbers stay unique.
  w().grdPozycje.SetRow(2);
  ASSERT_TRUE(page_.Click(w().btnUsun));
  AddLine([](DlgDodaj& x) { Simple(x, "5901234123488", "2"); });
  ASSERT_EQ(c().LineCount, 3);
  EXPECT_EQ(Cell(1, kColLineNumber), "1");
  EXPECT_EQ(Cell(2, kColLineNumber), "3");
  EXPECT_EQ(Cell(3, kColLineNumber), "4");
  EXPECT_TRUE(c().Surface().Enabled());
  EXPECT_THAT(page_.Problems(), IsEmpty());
}

TEST_F(LineRoadsTest, EditKeepsTheRowsFieldsAndCopiesTheCountries) {
  HoldCatalogue();
  // EAN 4000000000001 is not in the catalogue, so the EAN picker opens on no entry.
  PutLines({{"4000000000001", "10,000", "8,000"}});
  forms::Grid& g = w().grdPozycje;
  g.SetTextMatrix(1, kColPrice, "2,50");
  g.SetTextMatrix(1, kColAmount, "99,99");
  g.SetTextMatrix(1, kColCountry, "DE");
  g.SetTextMatrix(1, kColProduction, "2024-02-01");
  g.SetTextMatrix(1, kColCdn, "10130010/150324/0001234");
  g.SetRow(1);
  // While editing, the dialog shows the row's amount and line number and disables the ordered
  // quantity; after the dialog is accepted, the ordered quantity is enabled again.
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [this](DlgDodaj& dlg) {
    EXPECT_EQ(dlg.txtAmount.Text(), "99,99");
    EXPECT_EQ(dlg.lblPozycjaTow.Caption(), "Позиция номер 1");
    EXPECT_FALSE(dlg.txtIloscZam.Enabled());
    EXPECT_EQ(dlg.cboxEANProd.ListIndex(), -1);
    dlg.btnDodaj.UserClick();
  });
  ASSERT_TRUE(page_.Click(w().btnEdytuj));
  EXPECT_THAT(page_.MessageTexts(), IsEmpty());
  EXPECT_EQ(Cell(1, kColAmount), "99,99");
  EXPECT_EQ(Cell(1, kColPrice), "2,50");
  EXPECT_EQ(Cell(1, kColCountry), "DE");
  EXPECT_EQ(Cell(1, kColProduction), "2024-02-01");
  EXPECT_EQ(Cell(1, kColCdn), "10130010/150324/0001234");
  EXPECT_EQ(Cell(1, kColDespatched), "8,000");
  EXPECT_TRUE(d().txtIloscZam.Enabled());
  // The accepted "DE" joined the dialog's list in its listed form, and the control's too.
  ASSERT_EQ(w().comboCountry.ListCount(), 11);
  EXPECT_EQ(w().comboCountry.List(10), d().comboCountry.List(10));
  EXPECT_EQ(w().comboCountry.List(10).substr(0, 4), "(DE)");
}

// An edit that is accepted without touching the rate combo writes back the row's rate text as it
// was: unlisted ("20"), listed ("18"), empty, or "-1".
TEST_F(LineRoadsTest, AQuietEditKeepsTheLinesOwnVatRate) {
  for (const char* rate : {"20", "18", "", "-1"}) {
    SCOPED_TRACE(rate);
    PutLines({{"4000000000001", "10,000", "8,000"}});
    w().grdPozycje.SetTextMatrix(1, kColTaxRate, rate);
    w().grdPozycje.SetRow(1);
    page_.OnModalAs<DlgDodaj>("DlgDodaj", [](DlgDodaj& dlg) { dlg.btnDodaj.UserClick(); });
    ASSERT_TRUE(page_.Click(w().btnEdytuj));
    EXPECT_THAT(page_.MessageTexts(), IsEmpty());
    EXPECT_EQ(Cell(1, kColTaxRate), rate);
  }
  // A rate chosen in the combo replaces it.
  w().grdPozycje.SetTextMatrix(1, kColTaxRate, "20");
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [](DlgDodaj& dlg) {
    dlg.cboxStawkaVAT.SetListIndex(1);
    dlg.btnDodaj.UserClick();
  });
  ASSERT_TRUE(page_.Click(w().btnEdytuj));
  // Index 1 of the rate list is "10", so a rate picked in the combo replaces the cell.
  EXPECT_EQ(Cell(1, kColTaxRate), "10");
}

TEST_F(LineRoadsTest, ALineFromTheCatalogueKeepsTheCataloguesRate) {
  // Rates beside the rate list's three are the catalogue's own, as an order's are.
  const struct {
    const char* rate;
    // The catalogue's decimal point becomes a comma and its digits are kept, including trailing
    // zeros: "18.00" gives "18,00".
    const char* cell;
  } cases[] = {{"10.5", "10,5"}, {"18.00", "18,00"}, {"10", "10"}, {"", ""}};
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.rate);
    w().grdPozycje.SetRows(1);
    c().LineCount = 0;
    // An empty rate leaves out the TaxRate element altogether.
    const std::string rate = *cs.rate == 0 ? "" : std::string("<TaxRate>") + cs.rate + "</TaxRate>";
    ASSERT_TRUE(c().CatalogueDoc.LoadXml(
        Catalogue({{"5901234123457", "<ItemDescription>Кофе</ItemDescription>" + rate +
                                         "<TaxCategoryCode>S</TaxCategoryCode>"}})));
    c().CatalogueLoaded = true;
    d().LoadDictionary();
    AddLine([](DlgDodaj& x) {
      x.cboxNazwaProd.SetValue("Кофе");
      x.txtIloscPotw.SetText("1");
    });
    EXPECT_THAT(page_.MessageTexts(), IsEmpty());
    ASSERT_EQ(c().LineCount, 1);
    EXPECT_EQ(Cell(1, kColTaxRate), cs.cell);
    EXPECT_EQ(Cell(1, kColTaxCategory), "S");
  }
}

// The amount is the kept price times the new quantity, rounded to two decimals: 12,345 × 7,5 =
// 92,5875, giving "92,59".
TEST_F(LineRoadsTest, TheAmountFollowsAQuantityChangedInTheDialog) {
  // A price with more than two decimals keeps them, and the amount is computed from it.
  const struct {
    const char* price;
    const char* typed_price;  // nullptr: the line's own
    const char* kept_price;
    const char* amount;
  } cases[] = {
      {"120,50", nullptr, "120,50", "903,75"},
      {"12,345", nullptr, "12,345", "92,59"},
      {"120,50", " 12.3456 ", "12,3456", "92,59"},
      {"120,50", "12,5", "12,50", "93,75"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.kept_price);
    PutLines({{"4000000000001", "10,000", "10,000"}});
    forms::Grid& g = w().grdPozycje;
    g.SetTextMatrix(1, kColPrice, k.price);
    // The old amount equals 120,50 × 10, so a stale amount would still pass only for an unchanged
    // quantity; every case changes the quantity to 7,5.
    g.SetTextMatrix(1, kColAmount, "1205,00");
    g.SetRow(1);
    page_.OnModalAs<DlgDodaj>("DlgDodaj", [&k](DlgDodaj& dlg) {
      if (k.typed_price != nullptr) dlg.txtCenaNetto.SetText(k.typed_price);
      dlg.txtIloscPotw.SetText("7,5");
      dlg.btnDodaj.UserClick();
    });
    ASSERT_TRUE(page_.Click(w().btnEdytuj));
    EXPECT_THAT(page_.MessageTexts(), IsEmpty());
    EXPECT_EQ(Cell(1, kColDespatched), "7,500");
    EXPECT_EQ(Cell(1, kColPrice), k.kept_price);
    EXPECT_EQ(Cell(1, kColAmount), k.amount);
    // The summary grid's total follows the new line amount.
    EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumAmount), k.amount);
  }
}

// The edit opens with today's date in place of a date part that is none; accepted unchanged the
// line keeps its number and stays incomplete, a date picked makes it whole.
TEST_F(LineRoadsTest, ACustomsDateThatIsNoDateOpensTheEditWithToday) {
  // Neither middle part is a real calendar date, so the number cannot be split into a date.
  for (const char* date : {"320124", "290223"}) {
    SCOPED_TRACE(date);
    PutLines({{"4000000000001", "10,000", "8,000"}});
    const std::string number = std::string("10130010/") + date + "/0001234";
    w().grdPozycje.SetTextMatrix(1, kColCdn, number);
    // CompleteLineCount and the shading are set only when ShadeIncompleteLines runs.
    c().ShadeIncompleteLines();
    EXPECT_EQ(c().CompleteLineCount, 0);
    // A cell with no back colour counts as white.
    EXPECT_EQ(w().grdPozycje.FormatAt(1, kColEan).back_color.value_or(forms::kWhite),
              kIncompleteLine);
    w().grdPozycje.SetRow(1);
    page_.OnModalAs<DlgDodaj>("DlgDodaj", [](DlgDodaj& dlg) {
      // The date picker shows the date the fixture holds as today, while part 1 is still split
      // out.
      EXPECT_EQ(dlg.dpCDN2.Value(), forms::DateTime::Date(2024, 3, 15));
      EXPECT_EQ(dlg.txtCDN1.Text(), "10130010");
      dlg.btnDodaj.UserClick();
    });
    ASSERT_TRUE(page_.Click(w().btnEdytuj));
    EXPECT_THAT(page_.MessageTexts(), IsEmpty());
    // Accepted unchanged, the cell keeps the original text instead of taking the picker's date.
    EXPECT_EQ(Cell(1, kColCdn), number);
    EXPECT_FALSE(c().PozycjaKompletna(1));
    EXPECT_EQ(w().grdPozycje.FormatAt(1, kColEan).back_color.value_or(forms::kWhite),
              kIncompleteLine);

    page_.OnModalAs<DlgDodaj>("DlgDodaj", [](DlgDodaj& dlg) {
      // The picked date is written back as the six-digit day-month-year middle part, as the
      // expected number shows, and this makes the line complete.
      dlg.dpCDN2.SetValue(forms::DateTime::Date(2024, 3, 14));
      dlg.btnDodaj.UserClick();
    });
    ASSERT_TRUE(page_.Click(w().btnEdytuj));
    EXPECT_THAT(page_.MessageTexts(), IsEmpty());
    EXPECT_EQ(Cell(1, kColCdn), "10130010/140324/0001234");
    EXPECT_TRUE(c().PozycjaKompletna(1));
    EXPECT_EQ(w().grdPozycje.FormatAt(1, kColEan).back_color.value_or(forms::kWhite),
              forms::kWhite);
  }
}

// The edit shows what a number holds: accepted unchanged the line keeps it, shaded as its check
// judges it; the user corrects or empties it in the dialog.
TEST_F(LineRoadsTest, TheEditShowsACustomsNumberThatCannotBeSplitAndKeepsItUnchanged) {
  // A number with an extra "/" in part 4 is shown split and kept as is but counts as incomplete;
  // correcting part 4 or emptying part 1 makes the line complete, and emptying part 1 empties the
  // cell.
  struct Case {
    const char* number;
    const char* first;
    const char* third;
    const char* fourth;
    std::function<void(DlgDodaj&)> edit;
    const char* kept;
    bool complete;
  } cases[] = {
      {"10702020/010324/0001234/1/2", "10702020", "0001234", "1/2", [](DlgDodaj&) {},
       "10702020/010324/0001234/1/2", false},
      {"10702020/010324/0001234/1/2", "10702020", "0001234", "1/2",
       [](DlgDodaj& d) { d.txtCDN4.SetText("12"); }, "10702020/010324/0001234/12", true},
      {"10702020/010324", "10702020", "", "", [](DlgDodaj& d) { d.txtCDN1.SetText(""); }, "", true},
      {"10702020/010324/0001234/12", "10702020", "0001234", "12", [](DlgDodaj&) {},
       "10702020/010324/0001234/12", true},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.number);
    PutLines({{"4000000000001", "10,000", "8,000"}});
    w().grdPozycje.SetTextMatrix(1, kColCdn, cs.number);
    w().grdPozycje.SetRow(1);
    page_.OnModalAs<DlgDodaj>("DlgDodaj", [&cs](DlgDodaj& dlg) {
      EXPECT_EQ(dlg.txtCDN1.Text(), cs.first);
      // The middle part of every case parses to the same date.
      EXPECT_EQ(dlg.dpCDN2.Value(), forms::DateTime::Date(2024, 3, 1));
      EXPECT_EQ(dlg.txtCDN3.Text(), cs.third);
      EXPECT_EQ(dlg.txtCDN4.Text(), cs.fourth);
      cs.edit(dlg);
      dlg.btnDodaj.UserClick();
    });
    ASSERT_TRUE(page_.Click(w().btnEdytuj));
    EXPECT_THAT(page_.MessageTexts(), IsEmpty());
    EXPECT_EQ(Cell(1, kColCdn), cs.kept);
    EXPECT_EQ(c().PozycjaKompletna(1), cs.complete);
    EXPECT_EQ(w().grdPozycje.FormatAt(1, kColEan).back_color.value_or(forms::kWhite),
              cs.complete ? forms::kWhite : kIncompleteLine);
  }
}

// --- The package section ---------------------------------------------------------------------

class PackingTest : public LineRoadsTest {
 protected:
  // Two packages are added, the second with parent 0, and their messages are cleared;
  // PreparePackageLists fills the lists that the quantity dialog offers (two entries).
  void SetUp() override {
    LineRoadsTest::SetUp();
    AddPackage({.description = "Паллета 1"});
    AddPackage({.description = "Коробка 1", .parent = 0});
    page_.ClearMessages();
    c().PreparePackageLists();
  }
  // The dialog's despatched quantity and what is packed of it.
  void Line(const std::string& despatched, const std::string& refs) {
    d().txtIloscPotw.SetText(despatched);
    d().StringToGrid(refs);
    d().RefreshPackedQuantity();
    d().SetButtons();
  }
};

// Rows are separated by "$" and fields by "@"; an empty string leaves one blank row under the
// header, and that row converts back to an empty string.
TEST_F(PackingTest, GridAndStringConvertBothWays) {
  d().StringToGrid("");
  EXPECT_EQ(d().grdPozycje.Rows(), 2);
  EXPECT_EQ(d().GridToString(), "");
  // A record with fewer fields fills only the leading columns and leaves the rest empty.
  d().StringToGrid("3@Коробка");
  EXPECT_EQ(d().grdPozycje.TextMatrix(1, 1), "3");
  EXPECT_EQ(d().grdPozycje.TextMatrix(1, 2), "Коробка");
  EXPECT_EQ(d().grdPozycje.TextMatrix(1, 4), "");
  const std::string two = "3@Коробка@2@5,000$4@Паллета@1@1,500";
  d().StringToGrid(two);
  EXPECT_EQ(d().grdPozycje.Rows(), 3);
  EXPECT_EQ(d().GridToString(), two);
  EXPECT_EQ(d().grdPozycje.TextMatrix(0, 2), "Описание упаковки");
}

// With 10 despatched and 4 packed, the free 6 is proposed and set as the spinner's maximum; typing
// 7 is refused with a range message and the text returns to "6,000".
TEST_F(PackingTest, AddProposesTheFreeQuantityAndRefusesMore) {
  Line("10,000", "2@Паллета 1@1@4,000");
  EXPECT_EQ(d().lblPackedQuantityValue.Caption(), "4,000");
  EXPECT_TRUE(d().Command1.Enabled());
  EXPECT_TRUE(d().Command2.Enabled());
  page_.OnModalAs<DlgdodajPule>("DlgdodajPule", [this](DlgdodajPule& q) {
    EXPECT_EQ(q.txtQuantity.Text(), "6,000");
    EXPECT_EQ(q.cboxPackages.ListCount(), 2);
    EXPECT_EQ(q.UpDown1.Max(), 6);
    page_.ReplaceText(q.txtQuantity, "7");
    EXPECT_EQ(q.txtQuantity.Text(), "6,000");
    q.cboxPackages.SetListIndex(1);
    q.btnDodaj.UserClick();
  });
  d().Command1_Click();
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].text,
            "Введено неправильное значение (число должно принадлежать промежутку от 0,001 до "
            "6,000).");
  // The new row is appended with the box chosen at index 1; packing reaches 10, so add is disabled
  // and change is enabled.
  EXPECT_EQ(d().GridToString(), "2@Паллета 1@1@4,000$3@Коробка 1@2@6,000");
  EXPECT_EQ(d().lblPackedQuantityValue.Caption(), "10,000");
  EXPECT_FALSE(d().Command1.Enabled());
  EXPECT_TRUE(d().Command3.Enabled());
}

TEST_F(PackingTest, FractionsPackInFull) {
  // Past a double's 15 digits too: the free quantity offered is the line's, to the last digit.
  for (const char* despatched : {"2,500", "0,500", "1234567890123,457", "98765432109876543,211"}) {
    Line(despatched, "");
    page_.ClearMessages();
    page_.OnModalAs<DlgdodajPule>("DlgdodajPule", [despatched](DlgdodajPule& q) {
      EXPECT_EQ(q.txtQuantity.Text(), despatched);
      EXPECT_EQ(q.UpDown1.Enabled(), std::string(despatched) != "0,500");
      q.btnDodaj.UserClick();
    });
    d().Command1_Click();
    EXPECT_THAT(page_.Messages(), IsEmpty()) << despatched;
    EXPECT_EQ(d().lblPackedQuantityValue.Caption(), despatched);
    EXPECT_FALSE(d().Command1.Enabled()) << despatched;
  }
}

// When a row is changed, its own 4 is offered back, so the maximum is the whole 10; the new
// quantity replaces the row instead of adding one.
TEST_F(PackingTest, ChangeOffersTheRowsQuantityBackAndRemoveEmpties) {
  Line("10,000", "2@Паллета 1@1@4,000");
  d().grdPozycje.SetRow(1);
  page_.OnModalAs<DlgdodajPule>("DlgdodajPule", [](DlgdodajPule& q) {
    EXPECT_EQ(q.Maximum().Text(3), "10,000");
    EXPECT_EQ(q.txtQuantity.Text(), "4,000");
    EXPECT_EQ(q.cboxPackages.Text(), "Паллета 1");
    q.txtQuantity.SetText("10");
    q.btnDodaj.UserClick();
  });
  d().Command3_Click();
  EXPECT_EQ(d().GridToString(), "2@Паллета 1@1@10,000");
  // Removing the only row empties the string, resets packed to "0,000", enables add and disables
  // remove.
  d().Command2_Click();
  EXPECT_EQ(d().GridToString(), "");
  EXPECT_EQ(d().lblPackedQuantityValue.Caption(), "0,000");
  EXPECT_TRUE(d().Command1.Enabled());
  EXPECT_FALSE(d().Command2.Enabled());
}

// A line is packed in full when its packed quantity is its despatched one, to the last digit.
TEST_F(PackingTest, ALineIsAllPackedOnlyWhenEveryDigitIsPacked) {
  const struct {
    const char* despatched;
    const char* packed;
    bool all;
  } cases[] = {
      {"5,000", "5,00", true},
      {"1234567890123456,789", "1234567890123456,788", false},
      {"99999999999999999,000", "100000000000000000,000", false},
      {"1234567890123456,789", "1234567890123456,7890", true},
  };
  // One line is put once; each case overwrites its despatched and packed cells, and CheckAllPacked
  // reads them from the grid.
  PutLines({{"4000000000001", "1,000", "1,000"}});
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.despatched) + " " + k.packed);
    // "5,00" equals "5,000" and a trailing zero is ignored, but .788 against .789, or
    // 99999999999999999 against 100000000000000000, differ although each pair would be equal as
    // doubles.
    w().grdPozycje.SetTextMatrix(1, kColDespatched, k.despatched);
    w().grdPozycje.SetTextMatrix(1, kColPacked, k.packed);
    c().CheckAllPacked();
    EXPECT_EQ(c().AllPacked, k.all);
  }
}

TEST_F(PackingTest, NoPackagesNoButtons) {
  // With the package count set to 0, all three package buttons stay disabled, even with nothing
  // packed.
  c().IloscPozycjiOpak = 0;
  Line("10,000", "");
  EXPECT_FALSE(d().Command1.Enabled());
  EXPECT_FALSE(d().Command2.Enabled());
  EXPECT_FALSE(d().Command3.Enabled());
}

TEST_F(PackingTest, ALinePackedThroughTheDialogIsAllPacked) {
  // The quantity dialog's handler is registered inside the line dialog's handler, before Command1
  // opens it; accepted as proposed, it packs the whole 2,5 into the first package.
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [this](DlgDodaj& dlg) {
    Simple(dlg, "5901234123457", "2,5");
    page_.OnModalAs<DlgdodajPule>("DlgdodajPule", [](DlgdodajPule& q) { q.btnDodaj.UserClick(); });
    dlg.Command1.UserClick();
    dlg.btnDodaj.UserClick();
  });
  ASSERT_TRUE(page_.Click(w().btnDodaj));
  EXPECT_THAT(page_.MessageTexts(), IsEmpty());
  EXPECT_EQ(Cell(1, kColPackRefs), "2@Паллета 1@1@2,500");
  EXPECT_EQ(Cell(1, kColPacked), "2,500");
  c().CheckAllPacked();
  EXPECT_TRUE(c().AllPacked);
}

// Packing 2 of 5 shows the warning under its own title, unlike the line check's "KVAD", and the
// line is still added.
TEST_F(PackingTest, OkWarnsWhenPackingIsShort) {
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [this](DlgDodaj& dlg) {
    Simple(dlg, "5901234123457", "5");
    page_.OnModalAs<DlgdodajPule>("DlgdodajPule", [](DlgdodajPule& q) {
      q.txtQuantity.SetText("2");
      q.btnDodaj.UserClick();
    });
    dlg.Command1.UserClick();
    dlg.btnDodaj.UserClick();
  });
  ASSERT_TRUE(page_.Click(w().btnDodaj));
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].text, "Отгруженный товар упакован не полностью");
  EXPECT_EQ(page_.Messages()[0].title, "DesAdvPcRU");
  EXPECT_EQ(c().LineCount, 1);
}

// The warning weighs the packages as they hold the goods, to the last thousandth: a line packed
// whole is never "not fully packed", whatever the decimals or the size of its quantities.
TEST_F(PackingTest, OkWarnsOnlyWhenTheExactPackedSumIsShort) {
  // The packed sum is exact: 10000000000000000,000 + 0,001 matches its despatched quantity
  // although a double could not hold it, while 2,5 + 2,499 = 4,999 falls short of 5 and is warned.
  const struct {
    const char* ean;
    const char* despatched;
    const char* refs;
    bool warned;
  } cases[] = {
      {"5901234123457", "1,004", "2@Паллета 1@1@1,004", false},
      {"5901234123464", "10000000000000000,001",
       "2@Паллета 1@1@10000000000000000,000$3@Коробка 1@2@0,001", false},
      {"5901234123471", "5,000", "2@Паллета 1@1@2,5$3@Коробка 1@2@2,499", true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.despatched);
    page_.ClearMessages();
    page_.OnModalAs<DlgDodaj>("DlgDodaj", [&k](DlgDodaj& dlg) {
      Simple(dlg, k.ean, k.despatched);
      dlg.StringToGrid(k.refs);
      dlg.RefreshPackedQuantity();
      dlg.SetButtons();
      dlg.btnDodaj.UserClick();
    });
    ASSERT_TRUE(page_.Click(w().btnDodaj));
    if (k.warned) {
      EXPECT_THAT(page_.MessageTexts(), ElementsAre("Отгруженный товар упакован не полностью"));
    } else {
      EXPECT_THAT(page_.MessageTexts(), IsEmpty());
    }
  }
}

}  // namespace
}  // namespace kvad::despatch
