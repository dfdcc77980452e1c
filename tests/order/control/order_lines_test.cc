// The lines grid and the totals: adding, editing, deleting, the line check, the quantity
// editor, the delivery-point lists and the header of a new order.

#include <gmock/gmock.h>

#include <vector>

#include "tests/order/order_fixture.h"
#include "tests/support/list_items.h"

namespace kvad::order {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr char kLocations[] =
    "<dictionary-response><status>CHANGED</status><document-content>"
    "<Document-LocalizationsCatalog><localizations>"
    "<localization><iln>5900000000101</iln><number>Magazyn 1</number><address>Łódź, Polna 1"
    "</address></localization>"
    "<localization><iln>5900000000102</iln><number>Magazyn 2</number></localization>"
    "<localization><iln>5900000000103</iln><number>Sklep 3</number><address>Kraków</address>"
    "</localization>"
    "</localizations></Document-LocalizationsCatalog></document-content></dictionary-response>";

using support::Items;

// The accepted dialog fills row 1. List index 1 of the unit box lands in the grid as "KGM". The
// quantity is shown with three decimals and the price with two. The value is 2,5 × 10 = 25,00.
// Total(0) counts complete lines, Total(1) sums the quantities and Total(2) sums the values.
TEST_F(OrderControlTest, AddingLinesFillsTheGridAndTheTotals) {
  KVADZamowienieV& c = Start();
  const forms::Grid& grid = c.Widgets().grdPozycje;
  // The handler runs while DlgDodaj is shown modally, so it can check that the control is disabled
  // and fill the fields before the click below returns.
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [this, &c](DlgDodaj& d) {
    EXPECT_EQ(d.Caption(), "DlgDodaj.dodaj");
    EXPECT_EQ(d.lblPozycjaTow.Caption(), "DlgDodaj.lblPozycjaTow1");
    EXPECT_EQ(d.btnDodaj.Caption(), "DlgDodaj.btnDodaj");
    EXPECT_TRUE(d.AddMode());
    EXPECT_FALSE(c.Surface().Enabled()) << "the control waits while the dialog is open";
    d.txtEANProd.SetText("5901234123457");
    d.txtNazwaProd.SetText("Kawa ziarnista");
    d.txtIloscWart.SetText("2,5");
    d.txtCenaNetto.SetText("10");
    d.cboxJednostkaMiary.SetListIndex(1);
    d.txtKodKup.SetText("K-1");
    d.txtKodSprzed.SetText("S-1");
    // A result of 1 with Hide accepts the dialog as an add. The edit test below accepts with 2.
    d.DialogResult = 1;
    d.Hide();
  });
  ASSERT_TRUE(page_.Click(c.Widgets().btnDodaj.Face()));
  EXPECT_TRUE(c.Surface().Enabled());
  EXPECT_EQ(c.LineCount, 1);
  // One header row plus the single line: the first line fills the blank row that an empty grid
  // keeps instead of appending a new one.
  EXPECT_EQ(grid.Rows(), 2) << "the first line takes the empty row";
  EXPECT_EQ(Cell(1, kColLineNumber), "1");
  EXPECT_EQ(Cell(1, kColEan), "5901234123457");
  EXPECT_EQ(Cell(1, kColDescription), "Kawa ziarnista");
  EXPECT_EQ(Cell(1, kColQuantity), "2,500");
  EXPECT_EQ(Cell(1, kColPrice), "10,00");
  EXPECT_EQ(Cell(1, kColItemType), "CU");
  EXPECT_EQ(Cell(1, kColBuyerCode), "K-1");
  EXPECT_EQ(Cell(1, kColSupplierCode), "S-1");
  EXPECT_EQ(Cell(1, kColUnit), "KGM");
  EXPECT_EQ(Cell(1, kColPackSize), "");
  EXPECT_EQ(Cell(1, kColValue), "25,00");
  EXPECT_EQ(Total(0), "1");
  EXPECT_EQ(Total(1), "2,500");
  EXPECT_EQ(Total(2), "25,00");
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.Col(), kColEan);
  EXPECT_TRUE(grid.HasFocus());

  // A returnable line gets item type "RC" where the first got "CU". Its value is 1,25 × 3,5 =
  // 4,375, shown as 4,38. The totals become 2,5 + 1,25 = 3,750 and 25 + 4,375 = 29,38.
  AddLine({.ean = "5901234123464", .quantity = "1,25", .price = "3,5", .returnable = true});
  EXPECT_EQ(grid.Rows(), 3);
  EXPECT_EQ(Cell(2, kColLineNumber), "2");
  EXPECT_EQ(Cell(2, kColItemType), "RC");
  EXPECT_EQ(Cell(2, kColValue), "4,38");
  EXPECT_EQ(Total(0), "2");
  EXPECT_EQ(Total(1), "3,750");
  EXPECT_EQ(Total(2), "29,38");
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_THAT(page_.Problems(), IsEmpty());
}

// The value is the exact product, rounded once: 10000,001 x 1004,99999 is 10050000,90499999...,
// which a double's 15 digits would show as 10050000,905.
TEST_F(OrderControlTest, ALinesValueIsTheExactProductRoundedOnce) {
  Start();
  AddLine({.ean = "5901234123457", .quantity = "10000,001", .price = "1004,99999"});
  EXPECT_EQ(Cell(1, kColValue), "10050000,90");
  // 3000,001 × 3334,99999 is 10005003,30499999..., so 10005003,30. Adding the two rounded values
  // would give 20055004,20, while the exact sum 20055004,20999998 gives ,21.
  AddLine({.ean = "5901234123464", .quantity = "3000,001", .price = "3334,99999"});
  EXPECT_EQ(Cell(2, kColValue), "10005003,30");
  EXPECT_EQ(Total(2), "20055004,21");  // the exact products' sum, rounded once
}

// The totals are the exact sums of the lines, on screen and in the order.
TEST_F(OrderControlTest, TheTotalsAddTheLinesExactly) {
  // Quantities near a trillion with three decimals, so a sum held in a double would lose the last
  // digit. Case one: 123456789012,345 + 900000000000,001 = 1023456789012,346, at price 1 shown as
  // ,35. Case two: 9999999999,99999 + 0,00002 = 10000000000,00001, shown as 10000000000,00.
  const struct {
    const char* quantity[2];
    const char* price;
    const char* total_quantity;
    const char* total_value;
    const char* written;
  } cases[] = {
      {{"123456789012,345", "900000000000,001"},
       "1",
       "1023456789012,346",
       "1023456789012,35",
       "<TotalOrderedAmount>1023456789012.346</TotalOrderedAmount>"},
      {{"999999999999,999", "0,002"},
       "0,01",
       "1000000000000,001",
       "10000000000,00",
       "<TotalOrderedAmount>1000000000000.001</TotalOrderedAmount>"},
  };
  // Each case starts a new control so the lines of the previous case do not add into the totals.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.total_quantity);
    KVADZamowienieV& c = Start();
    AddLine({.ean = "5901234123457", .quantity = k.quantity[0], .price = k.price});
    AddLine({.ean = "5901234123464", .quantity = k.quantity[1], .price = k.price});
    EXPECT_EQ(Total(1), k.total_quantity);
    EXPECT_EQ(Total(2), k.total_value);
    // The order XML writes the total quantity with a dot and all three decimals, whatever
    // separator the screen uses.
    std::optional<xml::Document> order = c.MakeOrder();
    ASSERT_TRUE(order.has_value());
    EXPECT_THAT(order->Xml(), ::testing::HasSubstr(k.written));
  }
}

// After the accepted add, the dialog's DialogResult would still hold the add result. Closing it by
// its frame must reset it to 0 so that no second line appears.
TEST_F(OrderControlTest, ClosingTheLineDialogAddsNothingEvenAfterAnAcceptedOne) {
  KVADZamowienieV& c = Start();
  AddLine({});
  page_.OnModal("DlgDodaj", [this](forms::Form& d) { page_.CloseByFrame(d); });
  page_.Click(c.Widgets().btnDodaj.Face());
  EXPECT_EQ(c.LineDialog().DialogResult, 0);
  EXPECT_EQ(c.LineCount, 1);
  EXPECT_EQ(c.Widgets().grdPozycje.Rows(), 2);
}

// A run-time error of a clicked command ends in the command's box, titled with the error text
// of the answer in force; the page's event loop never sees it and the grid is untouched.
TEST_F(OrderControlTest, AnErrorInACommandEndsInItsBoxUnderTheTranslatedTitle) {
  // The translation maps MsgBox1 to "Błąd w ". The box title is that text followed by the failing
  // handler's name.
  KVADZamowienieV& c = Start(TranslationAnswer("pl", {{"MsgBox1", "Błąd w "}}));
  // Setting the counter to its maximum makes the next add fail with "Overflow". The command's own
  // handler catches it, so the page's loop gets no exception.
  c.LineCount = kMaxLines;
  page_.ClearMessages();
  AddLine({});
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].title, "Błąd w btnDodaj_Click()");
  EXPECT_EQ(page_.Messages()[0].text, "Overflow");
  EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);
  // The failed add wrote no cell, so row 1 stays blank.
  EXPECT_EQ(Cell(1, kColEan), "");
}

TEST_F(OrderControlTest, TheTwelfthLineScrollsTheGrid) {
  KVADZamowienieV& c = Start();
  // Eleven lines still fit without scrolling. Each default line has quantity 2,5, so twelve of
  // them sum to 30,000.
  for (int i = 1; i <= 11; ++i) AddLine({});
  EXPECT_EQ(c.Widgets().grdPozycje.TopRow(), 1);
  AddLine({});
  EXPECT_EQ(c.LineCount, 12);
  EXPECT_EQ(c.Widgets().grdPozycje.TopRow(), 2);
  EXPECT_EQ(c.Widgets().grdPozycje.Row(), 12);
  EXPECT_EQ(Total(0), "12");
  EXPECT_EQ(Total(1), "30,000");
}

// Row 2 is edited. The dialog opens pre-filled from the grid in its formatted form (3,000 and
// 4,50), with the returnable box ticked from item type "RC".
TEST_F(OrderControlTest, EditingALineRewritesItFromTheDialog) {
  KVADZamowienieV& c = Start();
  AddLine({});
  AddLine({.ean = "12345",
           .name = "Herbata",
           .quantity = "3",
           .price = "4,5",
           .pack = "6",
           .returnable = true,
           .unit = 2,
           .buyer_code = "BK",
           .supplier_code = "SK"});
  forms::Grid& grid = c.Widgets().grdPozycje;
  grid.SetRow(2);
  grid.SetCol(kColDescription);
  // The cell is shaded first so the test can see that an accepted edit repaints the row white.
  grid.SetCellBackColor(forms::Rgb(255, 192, 192));
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [&c](DlgDodaj& d) {
    EXPECT_EQ(d.Caption(), "DlgDodaj.edycja");
    EXPECT_EQ(d.lblPozycjaTow.Caption(), "DlgDodaj.lblPozycjaTow2");
    EXPECT_EQ(d.btnDodaj.Caption(), "DlgDodaj.btnZatwierdz");
    EXPECT_TRUE(d.EditMode());
    EXPECT_EQ(d.txtEANProd.Text(), "12345");
    EXPECT_EQ(d.txtNazwaProd.Text(), "Herbata");
    EXPECT_EQ(d.txtIloscWart.Text(), "3,000");
    EXPECT_EQ(d.txtCenaNetto.Text(), "4,50");
    EXPECT_EQ(d.txtIloscWOpak.Text(), "6");
    EXPECT_EQ(d.txtKodKup.Text(), "BK");
    EXPECT_EQ(d.txtKodSprzed.Text(), "SK");
    EXPECT_EQ(d.ckbOpakZwrotne.Value(), 1);
    EXPECT_FALSE(c.Surface().Enabled());
    d.txtIloscWart.SetText("4");
    d.ckbOpakZwrotne.SetValue(0);
    // Unticking returnable turns the type back to "CU". The value becomes 4 × 4,5 = 18,00, and the
    // totals become 2,5 + 4 = 6,500 and 25 + 18 = 43,00.
    d.DialogResult = 2;
    d.Hide();
  });
  page_.Click(c.Widgets().btnEdytuj.Face());
  EXPECT_TRUE(c.Surface().Enabled());
  EXPECT_EQ(Cell(2, kColQuantity), "4,000");
  EXPECT_EQ(Cell(2, kColItemType), "CU");
  EXPECT_EQ(Cell(2, kColValue), "18,00");
  EXPECT_EQ(grid.FormatAt(2, kColDescription).back_color, forms::kWhite);
  EXPECT_EQ(Total(1), "6,500");
  EXPECT_EQ(Total(2), "43,00");

  // Closing without accepting changes nothing.
  page_.OnModal("DlgDodaj", [this](forms::Form& d) { page_.CloseByFrame(d); });
  // Row 1 keeps its added quantity 2,500 because the frame close ends the dialog without
  // accepting.
  grid.SetRow(1);
  page_.Click(c.Widgets().btnEdytuj.Face());
  EXPECT_EQ(Cell(1, kColQuantity), "2,500");
  EXPECT_THAT(page_.Problems(), IsEmpty());
}

// The dialog's unit box is left on whatever the previous line used. Accepting an edit without
// touching it must keep the row's own unit text rather than write the box's unit over it.
TEST_F(OrderControlTest, AcceptingAnEditUnchangedKeepsTheLinesUnit) {
  KVADZamowienieV& c = Start();
  AddLine({.unit = 1});
  forms::Grid& grid = c.Widgets().grdPozycje;
  // Units as a loaded file may bring them: listed, unlisted, none; the dialog last held "MTR".
  for (const char* unit : {"BME", "KGM", "", "PCE"}) {
    SCOPED_TRACE(unit);
    // Adding a unit-2 line each round leaves the dialog on "MTR" before row 1 is edited.
    AddLine({.unit = 2});
    // The row's unit text is set directly, as a loaded order may bring it, including units absent
    // from the list and an empty one.
    grid.SetTextMatrix(1, kColUnit, unit);
    grid.SetRow(1);
    page_.OnModalAs<DlgDodaj>("DlgDodaj", [](DlgDodaj& d) {
      d.DialogResult = 2;
      d.Hide();
    });
    page_.Click(c.Widgets().btnEdytuj.Face());
    EXPECT_EQ(Cell(1, kColUnit), unit);
  }
  // A unit the user picks is taken.
  grid.SetRow(1);
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [](DlgDodaj& d) {
    // Picking index 7 counts as a user choice, so its unit "TNE" replaces the row's.
    d.cboxJednostkaMiary.SetListIndex(7);
    d.DialogResult = 2;
    d.Hide();
  });
  page_.Click(c.Widgets().btnEdytuj.Face());
  EXPECT_EQ(Cell(1, kColUnit), "TNE");
}

// The cell index is row × column count + column. In the lines grid 2 × 12 + 3 = 27, and in the
// totals grid 1 × 3 + 2 = 5.
TEST_F(OrderControlTest, CellIndexesOfBothGrids) {
  KVADZamowienieV& c = Start();
  EXPECT_EQ(c.IndexGrdPozycje(0, 0), 0);
  EXPECT_EQ(c.IndexGrdPozycje(2, 3), 27);  // twelve columns
  EXPECT_EQ(c.IndexGrdSuma(1, 2), 5);      // three columns
  // Row 3000 would give 36000 by the same rule, and the call throws std::overflow_error instead of
  // returning it.
  EXPECT_THROW(c.IndexGrdPozycje(3000, 0), std::overflow_error);
}

TEST_F(OrderControlTest, DeletingRenumbersAndTheLastDeletionClearsBothGrids) {
  KVADZamowienieV& c = Start();
  AddLine({.ean = "1", .quantity = "1"});
  AddLine({.ean = "2", .quantity = "2"});
  AddLine({.ean = "3", .quantity = "3"});
  forms::Grid& grid = c.Widgets().grdPozycje;
  grid.SetRow(2);
  page_.Click(c.Widgets().btnUsun.Face());
  EXPECT_EQ(c.LineCount, 2);
  EXPECT_EQ(grid.Rows(), 3);
  EXPECT_EQ(Cell(1, kColLineNumber), "1");
  EXPECT_EQ(Cell(2, kColLineNumber), "2");
  EXPECT_EQ(Cell(2, kColEan), "3");
  EXPECT_EQ(Total(0), "2");
  EXPECT_EQ(Total(1), "4,000");

  // Two deletions of row 1 remove both remaining lines. The last one resets the grid to its blank
  // row and blanks the totals.
  grid.SetRow(1);
  page_.Click(c.Widgets().btnUsun.Face());
  page_.Click(c.Widgets().btnUsun.Face());
  EXPECT_EQ(c.LineCount, 0);
  EXPECT_EQ(c.CompleteLineCount, 0);
  EXPECT_EQ(grid.Rows(), 2);
  EXPECT_EQ(Cell(1, kColEan), "");
  EXPECT_EQ(Total(0), "") << "the totals are cleared, not recounted";
  EXPECT_EQ(Total(1), "");
  page_.Click(c.Widgets().btnUsun.Face());  // nothing left: nothing happens
  EXPECT_EQ(c.LineCount, 0);
  EXPECT_THAT(page_.Messages(), IsEmpty());
}

// PozycjaKompletna checks one grid row and stores the name of the first failing field in
// LineErrorField. Only a complete row gets its value cell rewritten; a failing one keeps the
// marker "old".
TEST_F(OrderControlTest, LineCheckTellsWhichFieldFailed) {
  KVADZamowienieV& c = Start();
  AddLine({});
  struct Case {
    const char* ean;
    const char* quantity;
    const char* price;
    const char* pack;
    const char* error;  // "" when complete
  };
  // An EAN passes with up to 14 digits and nothing else: signs, commas and letters fail. A dot
  // quantity like 2.5 passes. The pack size may be blank or padded with spaces, but must be a
  // positive number.
  const Case cases[] = {
      {"5901234123457", "2,500", "10,00", "", ""},
      {"59012341234570", "2,500", "10,00", " 6 ", ""},
      {"590123412345701", "2,500", "10,00", "", "EAN produktu"},
      {"59012A", "2,500", "10,00", "", "EAN produktu"},
      {"", "2,500", "10,00", "", "EAN produktu"},
      // What a catalogue without an EAN used to give, and numbers that are no EAN's digits.
      {"-1", "2,500", "10,00", "", "EAN produktu"},
      {"+5901", "2,500", "10,00", "", "EAN produktu"},
      {"59,01", "2,500", "10,00", "", "EAN produktu"},
      {"5901", "abc", "10,00", "", "Zamawiana ilosc"},
      {"5901", "-7,500", "10,00", "", "Zamawiana ilosc"},
      {"5901", "2.5", "10,00", "", ""},
      {"5901", "2,500", "", "", "Cena netto"},
      {"5901", "2,500", "-5,00", "", "Cena netto"},
      {"5901", "2,500", "10,00", "0", "Ilosc sztuk w opakowaniu handlowym"},
      {"5901", "2,500", "10,00", "-2", "Ilosc sztuk w opakowaniu handlowym"},
      {"5901", "2,500", "10,00", "abc", "Ilosc sztuk w opakowaniu handlowym"},
  };
  forms::Grid& grid = c.Widgets().grdPozycje;
  for (const Case& cs : cases) {
    grid.SetTextMatrix(1, kColEan, cs.ean);
    grid.SetTextMatrix(1, kColQuantity, cs.quantity);
    grid.SetTextMatrix(1, kColPrice, cs.price);
    grid.SetTextMatrix(1, kColPackSize, cs.pack);
    grid.SetTextMatrix(1, kColValue, "old");
    const bool complete = c.PozycjaKompletna(1);
    EXPECT_EQ(complete, std::string(cs.error).empty()) << cs.ean << " " << cs.quantity;
    EXPECT_EQ(c.LineErrorField, cs.error) << cs.ean << " " << cs.quantity;
    EXPECT_EQ(Cell(1, kColValue), complete ? "25,00" : "old") << cs.ean << " " << cs.quantity;
  }
}

// Every line is logged as OK or with its failing field. The count total includes only complete
// lines. The quantity and value totals sum every number they can read: quantities 2 + 1 + 1 = 4
// and values 2 × 3 + 1 × 1 = 7, the bad-EAN line included.
TEST_F(OrderControlTest, CountingReportsEachLineAndSumsEveryUsableNumber) {
  KVADZamowienieV& c = Start();
  const std::filesystem::path log = root_ / "ABCZamowienie.log";
  c.Log().StartLog(log.string(), 1);
  AddLine({.ean = "1", .quantity = "2", .price = "3"});
  AddLine({.ean = "too long 15 chars", .quantity = "1", .price = "1"});
  AddLine({.ean = "3", .quantity = "1", .price = "", .pack = "0"});
  EXPECT_EQ(c.LineCount, 3);
  EXPECT_EQ(c.CompleteLineCount, 1);
  EXPECT_EQ(Total(0), "1");
  EXPECT_EQ(Total(1), "4,000") << "a line failing on its EAN still counts in the sums";
  EXPECT_EQ(Total(2), "7,00");
  EXPECT_EQ(Cell(3, kColValue), "") << "no price, no value";
  const std::string text = ReadFile(log);
  EXPECT_NE(text.find("Position 1:OK"), std::string::npos);
  EXPECT_NE(text.find("Error on position 2:EAN produktu"), std::string::npos);
  EXPECT_NE(text.find("Error on position 3:Cena netto"), std::string::npos);
  EXPECT_THAT(page_.Messages(), IsEmpty());
}

// Lines each within the reach of a number whose values add up past it, by the line dialog and
// by the quantity edited in place: the line that takes the total value past it is refused by its
// price, as the log tells, and shaded; making its value smaller in place or deleting the other
// line lets it pass again, white.
TEST_F(OrderControlTest, ALineTakingTheOrdersValuePastTheReachIsRefusedByItsPrice) {
  KVADZamowienieV& c = Start();
  const std::filesystem::path log = root_ / "ABCZamowienie.log";
  c.Log().StartLog(log.string(), 1);
  forms::Grid& grid = c.Widgets().grdPozycje;
  // A row never shaded is white.
  auto shades = [&grid, &c] {
    std::vector<forms::Color> colors;
    for (int r = 1; r <= c.LineCount; ++r) {
      // A cell that was never given a colour has no back colour, so it is read as white.
      colors.push_back(grid.FormatAt(r, kColEan).back_color.value_or(kLineWhite));
    }
    return colors;
  };
  const std::string nines = std::string(38, '9');
  AddLine({.quantity = "1", .price = nines + ",99"});
  AddLine({.quantity = "1", .price = "1"});
  EXPECT_EQ(c.CompleteLineCount, 1);
  EXPECT_NE(ReadFile(log).find("Error on position 2:Cena netto"), std::string::npos);
  EXPECT_THAT(shades(), ElementsAre(kLineWhite, kLineIncomplete));

  forms::TextBox& box = c.Widgets().txtEdycja;
  page_.DblClickCell(grid, 2, kColQuantity);
  page_.ReplaceText(box, "0");
  page_.PressKey(box, forms::kKeyReturn);
  EXPECT_EQ(c.CompleteLineCount, 2) << "a value of 0 keeps the total within the reach";
  EXPECT_THAT(shades(), ElementsAre(kLineWhite, kLineWhite));
  page_.DblClickCell(grid, 2, kColQuantity);
  page_.ReplaceText(box, "0,01");
  page_.PressKey(box, forms::kKeyReturn);
  EXPECT_EQ(c.CompleteLineCount, 1) << "0,01 carries it past again";
  EXPECT_THAT(shades(), ElementsAre(kLineWhite, kLineIncomplete));

  grid.SetRow(1);
  c.btnUsun_Click();
  EXPECT_EQ(c.LineCount, 1);
  EXPECT_EQ(c.CompleteLineCount, 1);
  EXPECT_THAT(shades(), ElementsAre(kLineWhite));
}

// RegionalNumber replaces every dot with the user's separator. It does no grouping, so "1.234,5"
// turns into "1,234,5".
TEST_F(OrderControlTest, RegionalNumberUsesTheUserSeparator) {
  KVADZamowienieV& c = Start();
  EXPECT_EQ(c.RegionalNumber("1.5"), "1,5");
  EXPECT_EQ(c.RegionalNumber("1,5"), "1,5");
  EXPECT_EQ(c.RegionalNumber("1.234,5"), "1,234,5");
  EXPECT_EQ(c.RegionalNumber(""), "");
  // The separator override is in force when the second control is built, and that control writes
  // dots.
  locale::Override({".", "%Y-%m-%d", "%H:%M:%S"});
  KVADZamowienieV dot(page_);
  EXPECT_EQ(dot.RegionalNumber("2,5"), "2.5");
}

// A double click acts by column. On the description it toggles the row between one and two base
// heights. On the price and the EAN it opens the line dialog, not the in-place box.
TEST_F(OrderControlTest, DoubleClickActsByColumn) {
  KVADZamowienieV& c = Start();
  AddLine({});
  forms::Grid& grid = c.Widgets().grdPozycje;
  const int base = c.BaseRowHeight;
  ASSERT_GT(base, 0);
  page_.DblClickCell(grid, 1, kColDescription);
  EXPECT_EQ(grid.RowHeight(1), 2 * base);
  page_.DblClickCell(grid, 1, kColDescription);
  EXPECT_EQ(grid.RowHeight(1), base);

  page_.DblClickCell(grid, 1, kColPrice);
  EXPECT_FALSE(c.Widgets().txtEdycja.Visible());
  EXPECT_THAT(page_.ModalForms(), ElementsAre("DlgDodaj"));

  page_.OnModal("DlgDodaj", [this](forms::Form& d) { page_.CloseByFrame(d); });
  page_.DblClickCell(grid, 1, kColEan);
  EXPECT_THAT(page_.ModalForms(), ElementsAre("DlgDodaj", "DlgDodaj"));

  // Enter on a line does what a double click does.
  grid.SetCol(kColDescription);
  // The grid is given a description cell, so Enter doubles the row height just as a double click
  // there does.
  page_.PressKey(grid, forms::kKeyReturn);
  EXPECT_EQ(grid.RowHeight(1), 2 * base);
}

TEST_F(OrderControlTest, QuantityIsEditedInPlace) {
  KVADZamowienieV& c = Start();
  AddLine({.quantity = "2", .price = "10"});
  forms::Grid& grid = c.Widgets().grdPozycje;
  forms::TextBox& box = c.Widgets().txtEdycja;
  page_.DblClickCell(grid, 1, kColQuantity);
  ASSERT_TRUE(box.Visible());
  EXPECT_EQ(box.Text(), "2,000");

  // Not a number, or less than nothing: the box tells so and the cell keeps its value.
  for (const char* refused : {"dwa", "-7,5", "-0,001"}) {
    SCOPED_TRACE(refused);
    page_.ClearMessages();
    // A refusal hides the box, so every round after the first must reopen it.
    if (!box.Visible()) page_.DblClickCell(grid, 1, kColQuantity);
    page_.ReplaceText(box, refused);
    page_.PressKey(box, forms::kKeyReturn);
    ASSERT_EQ(page_.Messages().size(), 1u);
    EXPECT_EQ(page_.Messages()[0].text, "MsgBox26");
    EXPECT_EQ(page_.Messages()[0].title, "KVAD");
    EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kExclamation);
    EXPECT_FALSE(box.Visible());
    EXPECT_EQ(Cell(1, kColQuantity), "2,000");
    EXPECT_EQ(Total(1), "2,000");
  }

  // A number is written with three decimals and the line and totals follow.
  page_.DblClickCell(grid, 1, kColQuantity);
  // A dot is read as the decimal separator. The cell becomes 3,500 and the value becomes 3,5 × 10
  // = 35,00.
  page_.ReplaceText(box, "3.5");
  page_.PressKey(box, forms::kKeyReturn);
  EXPECT_FALSE(box.Visible());
  EXPECT_EQ(Cell(1, kColQuantity), "3,500");
  EXPECT_EQ(Cell(1, kColValue), "35,00");
  EXPECT_EQ(Total(1), "3,500");
  EXPECT_EQ(Total(2), "35,00");

  // An open edit is committed before a command runs.
  page_.DblClickCell(grid, 1, kColQuantity);
  // The typed 1 is never confirmed with Enter. The delete command commits the edit and only then
  // removes the line.
  page_.ReplaceText(box, "1");
  c.btnUsun_Click();
  EXPECT_EQ(c.LineCount, 0);
  EXPECT_FALSE(box.Visible());
}

TEST_F(OrderControlTest, NewOrderHeaderAndTheDeliveryPointsMovingTogether) {
  // The partner's ILN is read from the page properties and fills the seller and sending-point
  // fields of the new header.
  page_.Properties().Write("PartnerILN", "5907777777777");
  KVADZamowienieV& c = Start();
  const OrderSurface& f = c.Widgets();
  c.OwnILN = "5900000000001";
  c.OwnName = "Kupiec Sp. z o.o.";
  ASSERT_TRUE(c.LocalizationsDoc.LoadXml(kLocations));
  c.LocalizationsLoaded = true;
  c.Widgets().txtNrZam.SetText("Z/1");
  c.Widgets().txtUwagi.SetText("stare");
  AddLine({});
  // A new order also clears the number, the notes, the lines and the totals typed before it.
  page_.Click(c.Widgets().btnNoweZam.Face());

  EXPECT_EQ(f.lblILNKupWart.Caption(), "5900000000001");
  // The delivery point starts as the buyer's own ILN.
  EXPECT_EQ(f.lblILNMiejscaDostWart.Caption(), "5900000000001");
  EXPECT_EQ(f.lblNazwaKupWart.Caption(), "Kupiec Sp. z o.o.");
  EXPECT_EQ(f.lblILNSprzedWart.Caption(), "5907777777777");
  EXPECT_EQ(f.lblILNPunktuWysWart.Caption(), "5907777777777");
  EXPECT_EQ(f.txtILNPunktuWys.Text(), "5907777777777");
  EXPECT_EQ(f.txtDataZam.Value(), forms::DateTime::Date(2024, 3, 15));
  EXPECT_EQ(f.txtDataDost.Value(), forms::DateTime::Date(2024, 3, 15));
  EXPECT_EQ(f.txtCzasDost.Value()->hour, 0);
  EXPECT_EQ(f.txtCzasDost.Value()->minute, 0);
  EXPECT_EQ(f.txtNrZam.Text(), "");
  EXPECT_EQ(f.txtUwagi.Text(), "");
  EXPECT_EQ(c.LineCount, 0);
  EXPECT_EQ(Cell(1, kColEan), "");
  EXPECT_EQ(Total(0), "");
  EXPECT_EQ(c.LineDialog().cboxJednostkaMiary.ListIndex(), 0);

  // The three delivery-point lists are filled in dictionary order from the same entries. A
  // location without an address gets an empty entry, so the lists stay aligned index for index.
  EXPECT_THAT(Items(f.cboxDPILN), ElementsAre("5900000000101", "5900000000102", "5900000000103"));
  EXPECT_THAT(Items(f.cboxDPName), ElementsAre("Magazyn 1", "Magazyn 2", "Sklep 3"));
  EXPECT_THAT(Items(f.cboxDPAddress), ElementsAre("Łódź, Polna 1", "", "Kraków"));
  for (const forms::ComboBox* combo : {&f.cboxDPILN, &f.cboxDPName, &f.cboxDPAddress})
    EXPECT_EQ(combo->ListIndex(), 0) << combo->Name();

  page_.Click(c.Widgets().cboxDPName);
  // A choice in any one of the lists moves the other two to the same index.
  c.Widgets().cboxDPName.UserSelect(2);
  EXPECT_EQ(f.cboxDPILN.Text(), "5900000000103");
  EXPECT_EQ(f.cboxDPAddress.Text(), "Kraków");
  c.Widgets().cboxDPAddress.UserSelect(1);
  EXPECT_EQ(f.cboxDPILN.ListIndex(), 1);
  EXPECT_EQ(f.cboxDPName.ListIndex(), 1);
  EXPECT_THAT(page_.Messages(), IsEmpty());

  // Without a loaded dictionary the lists keep what they hold.
  c.LocalizationsLoaded = false;
  // With LocalizationsLoaded false, SetHeader does not touch the delivery-point lists.
  c.SetHeader();
  EXPECT_EQ(f.cboxDPILN.ListCount(), 3);
}

// An answer with no localizations makes SetHeader fail partway through.
TEST_F(OrderControlTest, ADictionaryWithoutLocationsFailsTheHeaderWithItsBox) {
  KVADZamowienieV& c = Start();
  ASSERT_TRUE(
      c.LocalizationsDoc.LoadXml("<dictionary-response><document-content/></dictionary-response>"));
  c.LocalizationsLoaded = true;
  c.Widgets().txtUwagi.SetText("zostaje");
  c.SetHeader();
  ASSERT_EQ(page_.Messages().size(), 1u);
  // The untranslated key MsgBox1 is joined to the name of the failing method, and the steps after
  // the failure, such as clearing the notes, do not run.
  EXPECT_EQ(page_.Messages()[0].title, "MsgBox1SetHeader()");
  EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);
  EXPECT_EQ(c.Widgets().txtUwagi.Text(), "zostaje") << "the remaining steps are skipped";
}

}  // namespace
}  // namespace kvad::order
