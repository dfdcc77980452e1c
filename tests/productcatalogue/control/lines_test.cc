// The lines grid and the line commands: adding through the dialog, the summary of complete
// lines, changing a line, deleting, and the grid's double click.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/productcatalogue/products_fixture.h"

namespace kvad::products {
namespace {

// Exercises the products control's lines grid. Lines are added or changed through the DlgDodaj
// modal dialog, or written straight into the grid with PutLines. A dialog handler must be
// registered with OnModalAs before the click that opens the dialog. AddLine registers a handler
// that runs the caller's fill and clicks the dialog's add button, then clicks the control's add
// button. Product fills the four fields a complete line needs. The tests then check grid cells,
// LineCount, CompleteLineCount and the summary cell, which counts complete lines only.
class LinesTest : public ProductsTest {
 protected:
  // Adds a line through the dialog as the user fills it.
  void AddLine(const std::function<void(DlgDodaj&)>& fill) {
    // fill is captured by value, so the handler can still use it when the dialog opens during the
    // click below.
    page_.OnModalAs<DlgDodaj>("DlgDodaj", [fill](DlgDodaj& d) {
      fill(d);
      d.btnDodaj.UserClick();
    });
    w().btnDodaj.Face().UserClick();
  }
  static void Product(DlgDodaj& d, const std::string& name, const std::string& price) {
    d.txtNazwaProd.SetText(name);
    d.txtEANProd.SetText("4600000000017");
    d.txtCenaNetto.SetText(price);
    // The first VAT rate gives rate 20 with an empty category, as the first test expects.
    d.cboxStawkaVAT.SetListIndex(0);
  }
};

TEST_F(LinesTest, TheFirstLineTakesRowOneAndTheNextAreAppended) {
  StartWithTexts();
  EXPECT_FALSE(c().IsLineDialogLoaded());
  AddLine([](DlgDodaj& d) {
    EXPECT_EQ(d.Caption(), T("DlgDodaj_Caption"));
    EXPECT_EQ(d.lblPozycjaTow.Caption(), T("DlgDodaj_lblPozycjaTow") + " 1");
    EXPECT_EQ(d.lblNazwaProd.Caption(), T("DlgDodaj_lblNazwaProd"));
    EXPECT_EQ(d.cboxJednostkaMiary.List(0), "unit PCE");
    // The price 12,5 is stored with two decimals as 12,50. The second unit gives KGM, and the
    // returnable box gives item type RC.
    Product(d, "Milk", "12,5");
    d.cboxJednostkaMiary.SetListIndex(1);
    d.ckbOpakZwrotne.SetValue(1);
  });
  EXPECT_EQ(w().grdPozycje.Rows(), 2);
  EXPECT_EQ(c().LineCount, 1);
  EXPECT_EQ(Cell(1, kColLineNumber), "1");
  EXPECT_EQ(Cell(1, kColName), "Milk");
  EXPECT_EQ(Cell(1, kColPrice), "12,50");
  EXPECT_EQ(Cell(1, kColVatRate), "20");
  EXPECT_EQ(Cell(1, kColUnit), "KGM");
  EXPECT_EQ(Cell(1, kColItemType), "RC");
  EXPECT_EQ(Cell(1, kColVatCategory), "");

  AddLine([](DlgDodaj& d) {
    EXPECT_EQ(d.txtNazwaProd.Text(), "");  // emptied for the new line
    EXPECT_EQ(d.lblPozycjaTow.Caption(), T("DlgDodaj_lblPozycjaTow") + " 2");
    Product(d, "Bread", "3");
    d.cboxStawkaVAT.SetListIndex(1);  // the second rate takes the first category
  });
  EXPECT_EQ(w().grdPozycje.Rows(), 3);
  EXPECT_EQ(Cell(2, kColLineNumber), "2");
  // Without the returnable box the item type is CU.
  EXPECT_EQ(Cell(2, kColItemType), "CU");
  EXPECT_EQ(Cell(2, kColVatCategory), "S");
  EXPECT_EQ(Summary(), "2");

  // Closing the dialog adds nothing.
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [](DlgDodaj& d) { d.btnZamknij.UserClick(); });
  w().btnDodaj.Face().UserClick();
  EXPECT_EQ(c().LineCount, 2);
  EXPECT_TRUE(w().Enabled());
}

TEST_F(LinesTest, TheSummaryCountsCompleteLinesOnly) {
  StartWithTexts();
  struct Case {
    const char* name;
    std::vector<std::pair<int, std::string>> cells;
    bool complete;
  };
  // A complete line needs a name, a numeric price and a VAT rate. FirstEmptyLineField(1) returns
  // whether row 1 is complete.
  const std::vector<std::pair<int, std::string>> complete = {
      {kColName, "Milk"}, {kColPrice, "12,50"}, {kColVatRate, "20"}};
  const Case cases[] = {
      {"name, price and rate", complete, true},
      {"no name", {{kColPrice, "12,50"}, {kColVatRate, "20"}}, false},
      {"no price", {{kColName, "Milk"}, {kColVatRate, "20"}}, false},
      {"a price that is no number",
       {{kColName, "Milk"}, {kColPrice, "x"}, {kColVatRate, "20"}},
       false},
      {"no rate", {{kColName, "Milk"}, {kColPrice, "1"}}, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    PutLines({k.cells});
    EXPECT_EQ(c().FirstEmptyLineField(1), k.complete);
  }
  // One number of a complete line, as a file or the portal may give it: the line dialog's rules.
  struct Number {
    int column;
    const char* text;
    bool complete;
  };
  // Optional numbers follow the dialog's rules. Negatives, a thousands space and a non-numeric
  // lifespan all make the line incomplete, while a blank weight does not.
  const Number numbers[] = {
      {kColPrice, "0,00", true},         {kColPrice, "-312,50", false},
      {kColDiscount, "5,00", true},      {kColDiscount, "-5,00", false},
      {kColDiscount, "1 000,50", false}, {kColWeight, "0,25", true},
      {kColWeight, "-0,25", false},      {kColWeight, "1 000.50", false},
      {kColWeight, "  ", true},          {kColPackSize, "6,00", true},
      {kColPackSize, "-6,00", false},    {kColLifespan, "365", true},
      {kColLifespan, "x", false},
  };
  for (const Number& k : numbers) {
    SCOPED_TRACE(std::to_string(k.column) + " " + k.text);
    std::vector<std::pair<int, std::string>> cells = complete;
    cells.emplace_back(k.column, k.text);
    PutLines({cells});
    EXPECT_EQ(c().FirstEmptyLineField(1), k.complete);
  }
  // The middle line has no price, so CompleteLineCount is 2 and the summary shows 2.
  PutLines({complete, {{kColName, "Bread"}, {kColVatRate, "20"}}, complete});
  EXPECT_EQ(c().CompleteLineCount, 2);
  EXPECT_EQ(Summary(), "2");
}

TEST_F(LinesTest, ChangingALineKeepsCodesNoItemStandsFor) {
  StartWithTexts();
  // The line holds rate 18, category X and lifespan unit W, which no dialog item stands for, plus
  // a lower-case unit and item type.
  PutLines({{{kColName, "Milk"},
             {kColEan, "4600000000017"},
             {kColPrice, "12,50"},
             {kColVatRate, "18"},
             {kColVatCategory, "X"},
             {kColLifespanUnit, "W"},
             {kColUnit, "kgm"},
             {kColItemType, "rc"}}});
  w().grdPozycje.SetRow(1);
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [](DlgDodaj& d) {
    EXPECT_EQ(d.Caption(), T("FormDodaj_TitleE"));
    EXPECT_EQ(d.lblPozycjaTow.Caption(), T("FormDodaj_lblPozycjaTowE") + " 1");
    EXPECT_EQ(d.btnDodaj.Caption(), T("FormDodaj_btnDodajE"));
    // Rate 18 has no list item, so no rate is selected, yet after the change the line still holds
    // 18. The same goes for X and W.
    EXPECT_EQ(d.cboxStawkaVAT.ListIndex(), -1);
    EXPECT_EQ(d.cboxJednostkaMiary.ListIndex(), 1);  // a typed unit in another case
    EXPECT_EQ(d.ckbOpakZwrotne.Value(), 0);          // only "RC" is returnable
    d.txtCenaNetto.SetText("13");
    d.btnDodaj.UserClick();
  });
  w().btnEdytuj.Face().UserClick();
  EXPECT_EQ(Cell(1, kColPrice), "13,00");
  EXPECT_EQ(Cell(1, kColVatRate), "18");
  EXPECT_EQ(Cell(1, kColVatCategory), "X");
  EXPECT_EQ(Cell(1, kColLifespanUnit), "W");
  // The unit comes back upper-cased. The item type becomes CU, because rc is not the exact RC that
  // marks a returnable item.
  EXPECT_EQ(Cell(1, kColUnit), "KGM");
  EXPECT_EQ(Cell(1, kColItemType), "CU");
  EXPECT_EQ(c().LineCount, 1);
}

// With no lines, btnEdytuj opens no dialog.
TEST_F(LinesTest, AChangeWithoutLinesShowsNoDialog) {
  StartWithTexts();
  w().btnEdytuj.Face().UserClick();
  EXPECT_TRUE(page_.ModalForms().empty());
}

TEST_F(LinesTest, DeletingRenumbersAndTheLastLineEmptiesTheGrids) {
  StartWithTexts();
  const std::vector<std::pair<int, std::string>> line = {
      {kColName, "Milk"}, {kColPrice, "1"}, {kColVatRate, "20"}};
  // Deleting row 1 renumbers the remaining lines from 1. Deleting the last line leaves one empty
  // row (Rows is 2) and an empty summary rather than 0.
  PutLines({line, line, line});
  w().grdPozycje.SetRow(1);
  w().btnUsun.Face().UserClick();
  EXPECT_EQ(c().LineCount, 2);
  EXPECT_EQ(Cell(1, kColLineNumber), "1");
  EXPECT_EQ(Cell(2, kColLineNumber), "2");
  EXPECT_EQ(Summary(), "2");
  w().btnUsun.Face().UserClick();
  w().btnUsun.Face().UserClick();
  EXPECT_EQ(c().LineCount, 0);
  EXPECT_EQ(c().CompleteLineCount, 0);
  EXPECT_EQ(w().grdPozycje.Rows(), 2);
  EXPECT_EQ(Cell(1, kColName), "");
  EXPECT_EQ(Summary(), "");
}

TEST_F(LinesTest, DoubleClickByColumn) {
  StartWithTexts();
  PutLines({{{kColName, "Milk"}, {kColPrice, "1"}, {kColVatRate, "20"}}});
  forms::Grid& lines = w().grdPozycje;
  const int base = c().BaseRowHeight;
  // A double click on the name toggles the row between base and double height. On the supplier
  // code it does nothing. On the EAN it opens DlgDodaj filled from the line.
  page_.DblClickCell(lines, 1, kColName);
  EXPECT_EQ(lines.RowHeight(1), 2 * base);
  page_.DblClickCell(lines, 1, kColName);
  EXPECT_EQ(lines.RowHeight(1), base);
  page_.DblClickCell(lines, 1, kColSupplierCode);
  EXPECT_EQ(lines.RowHeight(1), base);
  EXPECT_TRUE(page_.ModalForms().empty());
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [](DlgDodaj& d) {
    EXPECT_EQ(d.txtNazwaProd.Text(), "Milk");
    d.btnZamknij.UserClick();
  });
  page_.DblClickCell(lines, 1, kColEan);
  EXPECT_EQ(page_.ModalForms(), std::vector<std::string>{"DlgDodaj"});
}

TEST_F(LinesTest, ALineBeyondTheAddressableRowsIsRefusedBeforeTheDialogOpens) {
  StartWithTexts();
  const std::vector<std::pair<int, std::string>> line = {
      {kColName, "Milk"}, {kColPrice, "1"}, {kColVatRate, "20"}};
  // Row 1926 holds the last cell the 16-bit index reaches.
  struct Case {
    int lines_before;
    bool opens;
  };
  for (const Case& k : {Case{1925, true}, Case{1926, false}}) {
    SCOPED_TRACE(k.lines_before);
    PutLines(std::vector<std::vector<std::pair<int, std::string>>>(
        static_cast<std::size_t>(k.lines_before), line));
    page_.ClearMessages();
    const std::size_t dialogs = page_.ModalForms().size();
    if (k.opens) {
      AddLine([](DlgDodaj& d) { Product(d, "One more", "1"); });
      EXPECT_EQ(page_.ModalForms().size(), dialogs + 1);
      EXPECT_EQ(c().LineCount, 1926);
      EXPECT_EQ(Cell(1926, kColName), "One more");
      EXPECT_TRUE(page_.Messages().empty());
    } else {
      w().btnDodaj.Face().UserClick();
      EXPECT_EQ(page_.ModalForms().size(), dialogs) << "nothing is typed only to be lost";
      EXPECT_EQ(c().LineCount, 1926);
      EXPECT_EQ(w().grdPozycje.Rows(), 1927);
      ASSERT_EQ(page_.Messages().size(), 1u);
      EXPECT_EQ(page_.Messages()[0].text, "Overflow");
      EXPECT_EQ(page_.Messages()[0].title, T("MsgBox1") + " btnDodaj_Click()");
    }
    EXPECT_TRUE(w().Enabled());
  }
}

TEST_F(LinesTest, AnUnchangedChangeKeepsTheLinesVatRate) {
  StartWithTexts();
  // In order: the dialog keeps what the last change left in it.
  struct Case {
    const char* category;
    const char* rate;
    const char* category_after;
    const char* rate_after;
  };
  const Case cases[] = {
      {"Z", "18", "Z", "18"},  // the second category with a rate no item stands for
      {"Z", "20", "Z", "20"}, {"S", "18", "S", "18"}, {"", "18", "", "18"},
      {"Z", "", "Z", "20"},  // no rate at all: the second category takes the first
  };
  // Each case writes the line fresh and confirms the change dialog without touching it. The first
  // four cases keep both cells; the last gets rate 20 while category Z stays.
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.category) + "/" + k.rate);
    PutLines({{{kColName, "Milk"},
               {kColEan, "4600000000017"},
               {kColPrice, "12,50"},
               {kColVatCategory, k.category},
               {kColVatRate, k.rate}}});
    w().grdPozycje.SetRow(1);
    page_.OnModalAs<DlgDodaj>("DlgDodaj", [](DlgDodaj& d) { d.btnDodaj.UserClick(); });
    w().btnEdytuj.Face().UserClick();
    EXPECT_EQ(Cell(1, kColVatCategory), k.category_after);
    EXPECT_EQ(Cell(1, kColVatRate), k.rate_after);
  }
}

}  // namespace
}  // namespace kvad::products
