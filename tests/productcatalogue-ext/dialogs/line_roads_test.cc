/*
 * Drives the add, edit and delete roads of LineRoads end to end against the fixture's grid. Each
 * test queues what the user does in the next DlgDodaj modal through NextDialog, presses a road's
 * button, then reads grid cells, the line counters and the page's messages. An add writes a
 * product row and, when the traded and despatch unit groups are filled, one more row for each
 * unit, chained through column 49. An edit reads a row, and the rows it links to, back into the
 * dialog and commits it in place. A delete renumbers the rows and links below it. A handler must
 * be queued before the button that opens the modal, or the modal is closed by its frame.
 */
#include "productcatalogue-ext/dialogs/line_roads.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "productcatalogue-ext/dialogs/code_tables.h"
#include "tests/productcatalogue-ext/dialogs/dialogs_fixture.h"

namespace kvad::catalogue {
namespace {

using testing::CatalogueDialogsTest;
using testing::FailingRenderer;

// Fixture helpers that queue the user's work in the dialog and seed the grid, on top of the shared
// catalogue dialog fixture.
class LineRoadsTest : public CatalogueDialogsTest {
 protected:
  // Queues the user's work in the next line dialog: `fill`, then OK (or, with accept false,
  // the cancel button).
  void NextDialog(std::function<void(DlgDodaj&)> fill, bool accept = true) {
    // The handler runs only when the DlgDodaj modal is shown, so it must be queued before the
    // road's button is pressed; fill and accept are captured by value because this call returns
    // before the handler runs.
    page.OnModalAs<DlgDodaj>("DlgDodaj", [this, fill, accept](DlgDodaj& d) {
      fill(d);
      // The cast gives both arms of the conditional one common type.
      page.Click(accept ? static_cast<forms::Widget&>(d.btnDodaj) : d.btnZamknij);
      // A refused OK leaves the dialog shown; closing it ends the modal so the road's click
      // returns to the test instead of waiting.
      if (d.Visible()) page.Click(d.btnZamknij);
    });
  }
  // Seeds rows 1 to 4 with GTINs ending in 1 to 4, so the next add lands at row 5.
  void AddFourLines() {
    for (int i = 1; i <= 4; ++i) AddGridLine({{1, "460000000000" + std::to_string(i)}});
  }
};

// A first add on an empty grid writes row 1. Field values are copied as typed, as the padded PKWIU
// text shows, and the link column holds -1 because no unit rows follow.
TEST_F(LineRoadsTest, AddingTheFirstProductFillsRowOne) {
  NextDialog([](DlgDodaj& d) {
    EXPECT_EQ(d.Caption(), "Добавить продукт");
    EXPECT_EQ(d.lblPozycjaTow.Caption(), "Номер товарной позиции 1");
    // On an add the item function is fixed to new and the box is locked.
    EXPECT_EQ(d.cboxItemFunctionCode.ListIndex(), kFunctionNew);
    EXPECT_FALSE(d.cboxItemFunctionCode.Enabled());
    FillValidLine(d);
    d.cboxJednostkaMiary.SetListIndex(10);
    d.cboxTypProduktu.SetListIndex(1);
    d.txtPKWIU.SetText(" 10.1 ");
    d.txtKodKup.SetText("K-7");
  });
  roads->btnDodaj_Click();
  EXPECT_EQ(line_count, 1);
  EXPECT_EQ(complete_lines, 1);
  EXPECT_EQ(Cell(1, 0), "1");
  EXPECT_EQ(Cell(1, 1), "4600000000017");
  EXPECT_EQ(Cell(1, 2), "Молоко");
  EXPECT_EQ(Cell(1, 7), "Z");
  EXPECT_EQ(Cell(1, 9), "BME");
  EXPECT_EQ(Cell(1, 12), "10.000");
  EXPECT_EQ(Cell(1, 13), "S");
  EXPECT_EQ(Cell(1, 14), "PKWIU");
  EXPECT_EQ(Cell(1, 15), " 10.1 ");
  EXPECT_EQ(Cell(1, 27), "1");
  EXPECT_EQ(Cell(1, 45), "K-7");
  EXPECT_EQ(Cell(1, 47), "CU");
  EXPECT_EQ(Cell(1, 49), "-1");
  // Once the modal ends, the road enables the surface again and puts the focus back on the grid.
  EXPECT_TRUE(surface.Enabled());
  EXPECT_EQ(Focused(surface), "grdPozycje");
}

TEST_F(LineRoadsTest, AddingAProductWithTradedAndDespatchUnitMakesThreeLinkedRows) {
  // With four lines in place, the product takes row 5 and its traded and despatch units take rows
  // 6 and 7. The product links to 6, the traded unit to 7, and the despatch unit ends the chain
  // with -1.
  AddFourLines();
  NextDialog([](DlgDodaj& d) {
    EXPECT_EQ(d.lblPozycjaTow.Caption(), "Номер товарной позиции 5");
    FillValidLine(d);
    d.txtWaga.SetText("1.000");
    d.txtIloscNaPalecie.SetText("9.000");
    d.txtColor.SetText("белый");
    d.txtEANTU.SetText("4600000000024");
    d.txtUnitPacksizeTU.SetText("12.000");
    d.txtWeightTU.SetText("12.500");
    d.cboxPackageTypeTU.SetText("CT");
    d.txtEANDU.SetText("4600000000031");
    d.txtUnitPacksizeDU.SetText("40.000");
    d.txtWidthDU.SetText("1.200");
  });
  roads->btnDodaj_Click();
  ASSERT_EQ(line_count, 7);
  const char* kinds[] = {"CU", "TU", "DU"};
  const char* links[] = {"6", "7", "-1"};
  // Fields shared by the chain (name, colour, rate, line type) are copied onto each of the three
  // rows, while column 47 marks each row's kind.
  for (int i = 0; i < 3; ++i) {
    const int row = 5 + i;
    EXPECT_EQ(Cell(row, 0), std::to_string(row));
    EXPECT_EQ(Cell(row, 47), kinds[i]);
    EXPECT_EQ(Cell(row, 49), links[i]);
    EXPECT_EQ(Cell(row, 27), "1");
    EXPECT_EQ(Cell(row, 2), "Молоко");
    EXPECT_EQ(Cell(row, 37), "белый");
    EXPECT_EQ(Cell(row, 12), "10.000");
  }
  // Columns 50 to 52 of a row describe the row it links to: its kind, pack size and GTIN. The
  // despatch row links to nothing and leaves them empty.
  EXPECT_EQ(Cell(5, 50), "TU");
  EXPECT_EQ(Cell(5, 51), "12.000");
  EXPECT_EQ(Cell(5, 52), "4600000000024");
  EXPECT_EQ(Cell(6, 50), "DU");
  EXPECT_EQ(Cell(6, 51), "40.000");
  EXPECT_EQ(Cell(6, 52), "4600000000031");
  EXPECT_EQ(Cell(7, 50), "");
  EXPECT_EQ(Cell(7, 52), "");
  // The unit rows carry their own group over the product's values.
  EXPECT_EQ(Cell(5, 1), "4600000000017");
  EXPECT_EQ(Cell(5, 18), "9.000");
  EXPECT_EQ(Cell(5, 22), "1.000");
  EXPECT_EQ(Cell(6, 1), "4600000000024");
  EXPECT_EQ(Cell(6, 18), "12.000");
  EXPECT_EQ(Cell(6, 22), "12.500");
  EXPECT_EQ(Cell(6, 44), "CT");
  EXPECT_EQ(Cell(7, 1), "4600000000031");
  EXPECT_EQ(Cell(7, 18), "40.000");
  // The despatch group was given no weight, so its weight column stays empty rather than taking
  // the product's 1.000.
  EXPECT_EQ(Cell(7, 22), "");
  EXPECT_EQ(Cell(7, 25), "1.200");
}

TEST_F(LineRoadsTest, ARefusedOrClosedDialogChangesNothing) {
  // A despatch dimension typed without a traded unit GTIN is refused by the dialog's check, so OK
  // adds nothing and the grid keeps its rows.
  AddFourLines();
  NextDialog([](DlgDodaj& d) {
    FillValidLine(d);
    d.txtLengthDU.SetText("3");
  });
  roads->btnDodaj_Click();
  EXPECT_EQ(line_count, 4);
  EXPECT_EQ(page.MessageTexts(), std::vector<std::string>{"GTIN торговой упаковки не заполнено"});
  EXPECT_EQ(grid.Rows(), 5);

  page.ClearMessages();
  roads->btnDodaj_Click();  // no handler: closed by its frame
  EXPECT_EQ(line_count, 4);
  EXPECT_EQ(grid.Rows(), 5);
  // bOK stays 0 when the dialog is closed without OK, and the road leaves the dialog unloaded.
  EXPECT_EQ(members.bOK, 0);
  EXPECT_FALSE(dialog.IsLoaded());
  EXPECT_TRUE(surface.Enabled());
  EXPECT_EQ(Focused(surface), "grdPozycje");
}

// Text typed into the unit box rather than picked from its list still reaches column 9. The next
// add opens with the box empty, so the second line does not inherit BX.
TEST_F(LineRoadsTest, AddingForgetsATextTypedIntoASelectionBoxBefore) {
  NextDialog([](DlgDodaj& d) {
    FillValidLine(d);
    d.cboxJednostkaMiary.SetText("BX");
  });
  roads->btnDodaj_Click();
  EXPECT_EQ(Cell(1, 9), "BX");
  NextDialog([](DlgDodaj& d) {
    EXPECT_EQ(d.cboxJednostkaMiary.Text(), "");
    FillValidLine(d);
  });
  roads->btnDodaj_Click();
  EXPECT_EQ(Cell(2, 9), "");
}

// An edit builds the item function list from the row's line type in column 27. Row 1, type 3,
// offers four functions with change preselected and the box enabled. Row 2, type 1, offers five
// with new preselected and the box locked.
TEST_F(LineRoadsTest, EditingOffersTheItemFunctionsOfTheLineType) {
  AddGridLine({{1, "4600000000017"}, {2, "Молоко"}, {27, "3"}});
  AddGridLine({{1, "4600000000024"}, {2, "Сыр"}, {27, "1"}});
  grid.SetRow(1);
  NextDialog([](DlgDodaj& d) {
    EXPECT_EQ(d.Caption(), "Изменение продукта");
    EXPECT_EQ(d.btnDodaj.Caption(), "&Подтвердить");
    EXPECT_EQ(d.lblPozycjaTow.Caption(), "Номер товарной позиции 1");
    EXPECT_EQ(d.cboxItemFunctionCode.ListCount(), 4);
    EXPECT_EQ(d.cboxItemFunctionCode.ListIndex(), kFunctionChange);
    EXPECT_TRUE(d.cboxItemFunctionCode.Enabled());
    d.cboxStawkaVAT.SetListIndex(0);
    d.cboxItemFunctionCode.SetListIndex(kFunctionInformation);
  });
  roads->btnEdytuj_Click();
  // The picked function is written back as the row's line type, and the row keeps its number.
  EXPECT_EQ(Cell(1, 27), "4");
  EXPECT_EQ(Cell(1, 0), "1");

  grid.SetRow(2);
  NextDialog([](DlgDodaj& d) {
    EXPECT_EQ(d.cboxItemFunctionCode.ListCount(), 5);
    EXPECT_EQ(d.cboxItemFunctionCode.ListIndex(), kFunctionNew);
    EXPECT_FALSE(d.cboxItemFunctionCode.Enabled());
    d.cboxStawkaVAT.SetListIndex(0);
  });
  roads->btnEdytuj_Click();
  EXPECT_EQ(Cell(2, 27), "1");
  // Edits rewrite rows in place and never add lines.
  EXPECT_EQ(line_count, 2);

  // A line type the list does not know: no function selected, and the box open for a pick.
  AddGridLine({{1, "4600000000031"}, {2, "Чай"}, {27, "9"}});
  grid.SetRow(3);
  NextDialog([](DlgDodaj& d) {
    EXPECT_EQ(d.cboxItemFunctionCode.ListIndex(), -1);
    EXPECT_TRUE(d.cboxItemFunctionCode.Enabled());
    d.cboxItemFunctionCode.SetListIndex(kFunctionChange);
  });
  roads->btnEdytuj_Click();
  // Picking the change function writes its line type in place of the unknown one, with no message.
  EXPECT_EQ(Cell(3, 27), "3");
  EXPECT_TRUE(page.Messages().empty());
}

TEST_F(LineRoadsTest, AnEditConfirmsWhatTheUserCannotChangeInTheDialog) {
  // Lines as a loaded catalogue gives them: a rate without its optional VAT code (twice, so the
  // second fill finds the rate's text already shown), a line for information only with neither
  // (its rate box disabled), and a product whose traded unit carries a weight the unit check
  // refuses (the unit groups are disabled on an edit). The first is frozen goods, kept below
  // zero.
  AddGridLine(
      {{1, "4600000000017"}, {2, "Молоко"}, {27, "3"}, {12, "10.000"}, {13, ""}, {41, "-18.500"}});
  AddGridLine({{1, "4600000000024"}, {2, "Сыр"}, {27, "3"}, {12, "10.000"}, {13, ""}});
  AddGridLine({{1, "4600000000031"}, {2, "Чай"}, {27, "4"}, {12, ""}, {13, ""}});
  AddGridLine({{1, "4600000000048"}, {2, "Кофе"}, {49, "5"}, {50, "TU"}, {51, "6.000"}});
  AddGridLine({{1, "4600000000055"}, {47, "TU"}, {22, "-1.000"}});
  // Each case gives the line type, rate and VAT code an edited row should hold after OK is pressed
  // with nothing changed.
  const struct {
    int row;
    const char* line_type;
    const char* rate;
    const char* code;
  } cases[] = {
      {1, "3", "10.000", "S"}, {2, "3", "10.000", "S"}, {3, "4", "", ""}, {4, "1", "0.000", "S"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.row);
    grid.SetRow(k.row);
    // An empty fill presses OK on the dialog exactly as the road filled it.
    NextDialog([](DlgDodaj&) {});
    roads->btnEdytuj_Click();
    EXPECT_EQ(page.MessageTexts(), std::vector<std::string>{});
    // bOK reads 2 after a confirmed edit, against 0 for a dialog closed without OK.
    EXPECT_EQ(members.bOK, 2);
    EXPECT_EQ(Cell(k.row, 27), k.line_type);
    EXPECT_EQ(Cell(k.row, 12), k.rate);
    EXPECT_EQ(Cell(k.row, 13), k.code);
  }
  // The negative storage temperature survives the edit of row 1.
  EXPECT_EQ(Cell(1, 41), "-18.500");
  // The traded unit's row stays as it was.
  EXPECT_EQ(Cell(5, 22), "-1.000");
  EXPECT_EQ(Cell(5, 1), "4600000000055");
}

TEST_F(LineRoadsTest, EditingFillsTheUnitGroupsThroughTheLinks) {
  // A product at row 60 with its traded unit at 61 and despatch unit at 62.
  for (int i = 1; i < 60; ++i) AddGridLine({{1, std::to_string(i)}});
  AddGridLine({{1, "4600000000017"}, {2, "Молоко"}, {49, "61"}, {51, "12.000"}, {12, "0.000"}});
  AddGridLine({{1, "4600000000024"},
               {47, "TU"},
               {22, "12.500"},
               {44, "CT"},
               {49, "62"},
               {51, "40.000"},
               {12, "0.000"}});
  AddGridLine({{1, "4600000000031"}, {47, "DU"}, {25, "1.200"}, {12, "0.000"}});
  grid.SetRow(60);
  // Editing the product follows its link 61 to fill the traded group, then row 61's link 62 to
  // fill the despatch group, with the groups disabled. Accept false cancels, so nothing is
  // committed.
  NextDialog(
      [](DlgDodaj& d) {
        EXPECT_EQ(d.txtEANTU.Text(), "4600000000024");
        EXPECT_EQ(d.txtUnitPacksizeTU.Text(), "12.000");
        EXPECT_EQ(d.txtWeightTU.Text(), "12.500");
        EXPECT_EQ(d.cboxPackageTypeTU.Text(), "CT");
        EXPECT_EQ(d.txtEANDU.Text(), "4600000000031");
        EXPECT_EQ(d.txtUnitPacksizeDU.Text(), "40.000");
        EXPECT_EQ(d.txtWidthDU.Text(), "1.200");
        EXPECT_FALSE(d.txtEANTU.Enabled());
      },
      false);
  roads->btnEdytuj_Click();

  // Editing the traded unit's row sets linetype 1 and leaves the traded group empty, while the
  // row's own link 62 still fills the despatch group.
  grid.SetRow(61);
  NextDialog(
      [this](DlgDodaj& d) {
        EXPECT_EQ(members.linetype, 1);
        EXPECT_EQ(d.txtEANTU.Text(), "");
        EXPECT_EQ(d.txtEANDU.Text(), "4600000000031");
      },
      false);
  roads->btnEdytuj_Click();

  // Row 1 has no link, so both groups open empty.
  grid.SetRow(1);
  NextDialog(
      [](DlgDodaj& d) {
        EXPECT_EQ(d.txtEANTU.Text(), "");
        EXPECT_EQ(d.txtEANDU.Text(), "");
      },
      false);
  roads->btnEdytuj_Click();
  EXPECT_TRUE(page.Messages().empty());
}

// Values absent from the code tables (type X, unit BX, rate zw., code E) survive an edit that
// changes only the colour, and row 2's known values round-trip the same way.
TEST_F(LineRoadsTest, ACodeTheTablesDoNotKnowIsWrittenBackUnchanged) {
  AddGridLine({{1, "4600000000017"}, {2, "Молоко"}, {7, "X"}, {9, "BX"}, {12, "zw."}, {13, "E"}});
  AddGridLine({{1, "4600000000024"}, {2, "Сыр"}, {7, "Z"}, {9, "PU"}, {12, "18.000"}, {13, "S"}});
  for (int row : {1, 2}) {
    grid.SetRow(row);
    const std::string type = Cell(row, 7), unit = Cell(row, 9), rate = Cell(row, 12),
                      code = Cell(row, 13);
    NextDialog([](DlgDodaj& d) { d.txtColor.SetText("синий"); });
    roads->btnEdytuj_Click();
    EXPECT_EQ(Cell(row, 37), "синий");
    EXPECT_EQ(Cell(row, 7), type);
    EXPECT_EQ(Cell(row, 9), unit);
    EXPECT_EQ(Cell(row, 12), rate);
    EXPECT_EQ(Cell(row, 13), code);
  }
  EXPECT_TRUE(page.Messages().empty());
}

// An unchanged edit of a line of type 5 keeps its substitute columns 4, 5, 28 and 46 and shows the
// replaced GTIN in txtZamiennik.
TEST_F(LineRoadsTest, ASubstituteLineKeepsItsReplacedProductUnlessAnotherIsPicked) {
  AddGridLine({{1, "4600000000017"}, {2, "Молоко"}, {3, "S-1"}, {45, "B-1"}, {12, "0.000"}});
  AddGridLine({{1, "4600000000024"},
               {2, "Молоко 2"},
               {27, "5"},
               {12, "0.000"},
               {4, "S-1"},
               {5, "4600000000017"},
               {28, "Молоко"},
               {46, "B-1"}});
  grid.SetRow(2);
  NextDialog([](DlgDodaj& d) {
    EXPECT_TRUE(d.txtZamiennik.Visible());
    EXPECT_EQ(d.txtZamiennik.Text(), "4600000000017");
    EXPECT_EQ(d.Label24.Caption(), "GTIN заменяемого товара");
  });
  roads->btnEdytuj_Click();
  EXPECT_EQ(Cell(2, 4), "S-1");
  EXPECT_EQ(Cell(2, 5), "4600000000017");
  EXPECT_EQ(Cell(2, 28), "Молоко");
  EXPECT_EQ(Cell(2, 46), "B-1");
  EXPECT_EQ(Cell(2, 27), "5");
  EXPECT_EQ(Cell(2, 13), "S");
  EXPECT_TRUE(page.Messages().empty());

  // Another item function drops them.
  NextDialog([](DlgDodaj& d) { d.cboxItemFunctionCode.SetListIndex(kFunctionChange); });
  roads->btnEdytuj_Click();
  // Switching the function clears columns 5 and 28 and writes the change function's line type.
  EXPECT_EQ(Cell(2, 5), "");
  EXPECT_EQ(Cell(2, 28), "");
  EXPECT_EQ(Cell(2, 27), "3");
}

// Deleting row 2 (P) moves rows 3 to 6 up by one and lowers each link past it by one: T's 4
// becomes 3 and Q's 6 becomes 5, so every link still points at the same line.
TEST_F(LineRoadsTest, DeletingAProductRowKeepsEveryLinkOnItsRow) {
  AddGridLine({{1, "A"}});
  AddGridLine({{1, "P"}, {49, "3"}, {50, "TU"}});
  AddGridLine({{1, "T"}, {47, "TU"}, {49, "4"}, {50, "DU"}});
  AddGridLine({{1, "D"}, {47, "DU"}});
  AddGridLine({{1, "Q"}, {49, "6"}});
  AddGridLine({{1, "R"}, {47, "TU"}});
  grid.SetRow(2);
  roads->btnUsun_Click();
  ASSERT_EQ(line_count, 5);
  EXPECT_EQ(complete_lines, 5);
  const char* eans[] = {"A", "T", "D", "Q", "R"};
  const char* links[] = {"-1", "3", "-1", "5", "-1"};
  for (int row = 1; row <= 5; ++row) {
    EXPECT_EQ(Cell(row, 0), std::to_string(row));
    EXPECT_EQ(Cell(row, 1), eans[row - 1]);
    EXPECT_EQ(Cell(row, 49), links[row - 1]) << row;
  }
  // Deleting a unit row cuts the link to it.
  grid.SetRow(3);
  roads->btnUsun_Click();
  // T, now row 2, pointed at the deleted D and is set to -1; Q, now row 3, goes from 5 to 4.
  EXPECT_EQ(Cell(2, 49), "-1");
  EXPECT_EQ(Cell(3, 49), "4");
  EXPECT_EQ(Focused(surface), "grdPozycje");
}

// Deleting the last line empties it in place: two grid rows remain, the counter drops to 0 and the
// clear hook runs once.
TEST_F(LineRoadsTest, DeletingTheOnlyLineClearsTheGrid) {
  AddGridLine({{1, "A"}, {2, "Молоко"}});
  grid.SetRow(1);
  roads->btnUsun_Click();
  EXPECT_EQ(line_count, 0);
  EXPECT_EQ(cleared_lines, 1);
  EXPECT_EQ(grid.Rows(), 2);
  EXPECT_EQ(Cell(1, 2), "");
  // On an empty grid, delete and edit do nothing: there is no second clear and no modal is shown.
  roads->btnUsun_Click();
  roads->btnEdytuj_Click();
  EXPECT_EQ(cleared_lines, 1);
  EXPECT_TRUE(page.ModalForms().empty());
}

TEST_F(LineRoadsTest, AFailingCommitEndsInItsBoxAndTheAddGoesOn) {
  // The renderer makes the grid's write of a name cell fail partway through the commit.
  FailingRenderer renderer(grid, forms::Prop::kCell, col::kName);
  surface.AddObserver(&renderer);
  NextDialog([](DlgDodaj& d) {
    FillValidLine(d);
    d.txtColor.SetText("белый");
  });
  roads->btnDodaj_Click();
  // Removed right after the add, so only the add's commit meets the failure.
  surface.RemoveObserver(&renderer);
  ASSERT_EQ(page.Messages().size(), 1u);
  EXPECT_EQ(page.Messages()[0].text, "Out of memory");
  // The failure is shown in a critical box titled after ZatwierdzPozycje, and the add goes on with
  // its later steps.
  EXPECT_EQ(page.Messages()[0].title, "Ошибка в: ZatwierdzPozycje()");
  EXPECT_EQ(page.Messages()[0].icon, forms::MsgIcon::kCritical);
  // What the commit wrote before the failure stays; the rest of it never came.
  EXPECT_EQ(line_count, 1);
  EXPECT_EQ(Cell(1, col::kEan), "4600000000017");
  EXPECT_EQ(Cell(1, col::kTaxRate), "");
  EXPECT_EQ(Cell(1, col::kItemType), "");
  EXPECT_EQ(Cell(1, col::kColor), "");
  // The road went on with its next step.
  EXPECT_EQ(Cell(1, col::kLink), "-1");
  EXPECT_TRUE(surface.Enabled());
  EXPECT_EQ(Focused(surface), "grdPozycje");
}

TEST_F(LineRoadsTest, AnAddWhoseRowsPassTheLimitOfLinesAddsNone) {
  // Only the count matters to the add road: the grid stays small until an add is let through.
  const struct {
    int lines;
    bool traded_unit;
    bool despatch_unit;
    bool refused;
  } cases[] = {{32767, false, false, true},
               {32766, true, false, true},
               {32765, true, true, true},
               {32765, true, false, false}};
  // An add needs one row for the product plus one per unit, and 32767 is the most lines. So
  // 32767+1, 32766+2 and 32765+3 each reach 32768 and are refused with Overflow, while 32765+2
  // ends at exactly 32767 and goes through.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.lines);
    page.ClearMessages();
    int count = k.lines;
    LineRoadHooks hooks = Hooks();
    // This LineRoads reads the count through hooks.line_count, so the count can start near the
    // limit while the grid stays small; update_products is set to do nothing.
    hooks.line_count = &count;
    hooks.update_products = [] {};
    LineRoads near_limit(page, dialog, members, hooks);
    NextDialog([&k](DlgDodaj& d) {
      FillValidLine(d);
      if (k.traded_unit) {
        d.txtEANTU.SetText("4600000000024");
        d.txtUnitPacksizeTU.SetText("12.000");
      }
      if (k.despatch_unit) {
        d.txtEANDU.SetText("4600000000031");
        d.txtUnitPacksizeDU.SetText("40.000");
      }
    });
    near_limit.btnDodaj_Click();
    EXPECT_TRUE(surface.Enabled());
    if (k.refused) {
      EXPECT_EQ(page.MessageTexts(), std::vector<std::string>{"Overflow"});
      ASSERT_EQ(page.Messages().size(), 1u);
      EXPECT_EQ(page.Messages()[0].title, "Ошибка в: btnDodaj_Click()");
      // A refused add leaves both the count and the grid as they were.
      EXPECT_EQ(count, k.lines);
      EXPECT_EQ(grid.Rows(), 2);
      EXPECT_EQ(Cell(1, col::kEan), "");
    } else {
      // The product and its traded unit fill the last two lines, linked.
      EXPECT_TRUE(page.Messages().empty());
      EXPECT_EQ(count, 32767);
      // The product at row 32766 links to its traded unit at 32767.
      EXPECT_EQ(Cell(32766, col::kLink), "32767");
      EXPECT_EQ(Cell(32767, col::kItemType), "TU");
      EXPECT_EQ(Cell(32767, col::kEan), "4600000000024");
    }
  }
}

}  // namespace
}  // namespace kvad::catalogue
