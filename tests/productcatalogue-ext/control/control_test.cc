// The control's shell and its lines grid: layout, counters, the summary, the hierarchy links,
// the grid's double click and the header check.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/registry/control.h"
#include "productcatalogue-ext/dialogs/dlg_dodaj.h"
#include "tests/productcatalogue-ext/catalogue_fixture.h"

namespace kvad::catalogue {
namespace {

using GridTest = CatalogueTest;

// Built straight on the page, the control lays out 54 columns in the lines grid with only the
// first four visible. Every other column gets zero width, so it is kept but hidden.
TEST_F(GridTest, InitialisationLaysOutBothGridsAndTheVersion) {
  KVADProdukty control(page_);
  CatalogueSurface& s = control.Widgets();
  forms::Grid& lines = s.grdPozycje;
  EXPECT_EQ(lines.Cols(), 54);
  EXPECT_EQ(lines.FixedRows(), 1);
  EXPECT_EQ(lines.FixedCols(), 1);
  EXPECT_EQ(lines.ColWidth(0), 525);
  EXPECT_EQ(lines.ColWidth(1), 1800);
  EXPECT_EQ(lines.ColWidth(2), 6250);
  EXPECT_EQ(lines.ColWidth(3), 2500);
  for (int c = 4; c < 54; ++c) EXPECT_EQ(lines.ColWidth(c), 0) << c;
  EXPECT_EQ(lines.TextMatrix(0, 1), "Штрих-код товара");
  EXPECT_EQ(lines.TextMatrix(0, 12), "Rabat");
  EXPECT_EQ(lines.TextMatrix(0, 13), "");
  EXPECT_EQ(lines.FormatAt(0, 5).alignment, forms::CellAlign::kCenterCenter);
  EXPECT_EQ(lines.ColAlignment(2), forms::CellAlign::kLeftCenter);
  EXPECT_TRUE(lines.WordWrap());
  // NormalRowHeight is taken from the data row's height, and the double-click test measures row
  // heights against it.
  EXPECT_EQ(control.NormalRowHeight, lines.RowHeight(1));

  // The totals grid is a single row, with a caption in column 0 and the line count in column 1.
  forms::Grid& totals = s.grdSuma;
  EXPECT_EQ(totals.Rows(), 1);
  EXPECT_EQ(totals.Cols(), 2);
  EXPECT_EQ(totals.TextMatrix(0, 0), "Количество линий");
  EXPECT_EQ(totals.FormatAt(0, 1).fore_color, forms::Rgb(0, 0, 1));
  EXPECT_EQ(totals.FormatAt(0, 1).alignment, forms::CellAlign::kRightCenter);

  EXPECT_EQ(s.lblVersion.Caption(), "v 1.0.0.0");
  EXPECT_FALSE(s.txtEdycja.Visible());
}

// The registry finds the control by its full name, and its factory builds a KVADProdukty on the
// page.
TEST_F(GridTest, IsRegisteredByItsName) {
  const registry::ControlInfo* info = registry::Find("KVADProduktyExtendRU.KVADProdukty");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->library, "kvad.productsext.ru");
  std::unique_ptr<registry::Control> control = info->create(page_);
  EXPECT_NE(dynamic_cast<KVADProdukty*>(control.get()), nullptr);
}

TEST_F(GridTest, CellIndexesOfBothGrids) {
  KVADProdukty control(page_);
  // The lines index is the row times the 54 columns plus the column: 2 * 54 + 5 = 113, and 40000 *
  // 54 + 53 = 2160053 still fits.
  EXPECT_EQ(control.IndexGrdPozycje(2, 5), 113);
  EXPECT_EQ(control.IndexGrdPozycje(40000, 53), 2160053);
  EXPECT_EQ(control.IndexGrdSuma(0, 1), 1);
  // The totals index is the row times its 2 columns plus the column; 20000 * 2 = 40000 is expected
  // to throw std::overflow_error.
  EXPECT_THROW(control.IndexGrdSuma(20000, 0), std::overflow_error);
}

TEST_F(GridTest, ClearingCountingAndTheSummary) {
  WriteParties();
  StartOffLine();
  forms::Grid& lines = w().grdPozycje;
  // Starting off-line leaves the header row and one empty data row, with no lines counted.
  EXPECT_EQ(lines.Rows(), 2);
  EXPECT_EQ(c().LineCount, 0);
  EXPECT_EQ(w().grdSuma.TextMatrix(0, 1), "0");

  // Each line with its type, as every line of the catalogue has one.
  PutRows({{{col::kLineType, "1"}, {col::kEan, "1"}},
           {{col::kLineType, "1"}, {col::kEan, "2"}},
           {{col::kLineType, "1"}, {col::kEan, "3"}}});
  EXPECT_EQ(w().grdSuma.TextMatrix(0, 1), "3");
  lines.SetRow(2);
  lines.SetCol(3);
  // Lowering LineCount and recounting shows 2 in the summary, and the grid's current row and
  // column stay where they were.
  c().LineCount = 2;
  c().CountCompleteLines();
  EXPECT_EQ(c().CompleteLineCount, 2);
  EXPECT_EQ(w().grdSuma.TextMatrix(0, 1), "2");
  EXPECT_EQ(lines.Row(), 2);
  EXPECT_EQ(lines.Col(), 3);

  lines.SetRow(1);
  lines.SetCol(2);
  lines.SetCellBackColor(forms::Rgb(255, 192, 192));
  w().txtPeriodStartTime.SetValue(forms::ParseDateTime("09:00"));
  // ClearLines keeps the header and one data row and empties all 54 cells. It also turns the
  // coloured cell white, clears the start time and both counters, and shows a summary of 0 again.
  c().ClearLines();
  EXPECT_EQ(lines.Rows(), 2);
  EXPECT_EQ(Row(1), std::vector<std::string>(54));
  EXPECT_EQ(lines.FormatAt(1, 2).back_color, forms::kWhite);
  EXPECT_EQ(c().LineCount, 0);
  EXPECT_EQ(c().CompleteLineCount, 0);
  EXPECT_TRUE(w().txtPeriodStartTime.IsNull());
  EXPECT_EQ(w().grdSuma.Rows(), 1);
  EXPECT_EQ(w().grdSuma.TextMatrix(0, 1), "0");
}

TEST_F(GridTest, HierarchyLinksNameTheUnitOneLevelUp) {
  struct Case {
    int unit_row;
    int kind;
    std::vector<std::string> link;  // columns 49 to 52
  };
  // Kind 1 names a TU unit and kind 2 a DU unit. A unit row of -1 writes only -1 into the link
  // column and leaves the other three link cells as they were.
  const Case cases[] = {
      {2, 1, {"2", "TU", "12", "14601234510025"}},
      {3, 2, {"3", "DU", "12", "14601234510025"}},
      {-1, -1, {"-1", "old", "old", "old"}},
  };
  for (const Case& k : cases) {
    KVADProdukty control(page_);
    forms::Grid& lines = control.Widgets().grdPozycje;
    for (int column = col::kLinkItemType; column <= col::kLinkEan; ++column) {
      lines.SetTextMatrix(1, column, "old");
    }
    // Links row 1 to the unit row with quantity 12 and the unit's GTIN.
    control.SetHierarchyProduct(1, k.unit_row, k.kind, "12", "14601234510025");
    for (int column = col::kLink; column <= col::kLinkEan; ++column) {
      EXPECT_EQ(lines.TextMatrix(1, column), k.link[column - col::kLink]) << k.kind;
    }
  }
}

TEST_F(GridTest, DoubleClickAndEnterByColumn) {
  WriteParties();
  StartOffLine();
  forms::Grid& lines = w().grdPozycje;
  const int normal = c().NormalRowHeight;

  // An empty grid: nothing.
  lines.SetCol(col::kName);
  // Enter on a grid with no lines changes no row height.
  page_.PressKey(lines, forms::kKeyReturn);
  EXPECT_EQ(lines.RowHeight(1), normal);

  PutRows({{{col::kEan, "4600000000017"}, {col::kName, "Кофе"}},
           {{col::kEan, "4600000000024"}, {col::kName, "Чай"}}});
  // A double click in the name column doubles the row's height and Enter brings it back. The
  // supplier code column neither resizes the row nor opens a dialog.
  page_.DblClickCell(lines, 2, col::kName);
  EXPECT_EQ(lines.RowHeight(2), 2 * normal);
  page_.PressKey(lines, forms::kKeyReturn);
  EXPECT_EQ(lines.RowHeight(2), normal);
  page_.DblClickCell(lines, 2, col::kSupplierCode);
  EXPECT_EQ(lines.RowHeight(2), normal);
  EXPECT_TRUE(page_.ModalForms().empty());

  // The GTIN column opens the edit dialog on the line, by Enter and by a double click.
  std::vector<std::string> opened;
  // Registers a handler for the next DlgDodaj that records its caption, position label and GTIN,
  // then closes it. It is called once before each opening.
  auto note_the_line = [&] {
    page_.OnModalAs<DlgDodaj>("DlgDodaj", [&](DlgDodaj& d) {
      opened.push_back(d.Caption() + ": " + d.lblPozycjaTow.Caption() + ", " + d.txtEANProd.Text());
      page_.Click(d.btnZamknij);
    });
  };
  note_the_line();
  // Enter opens the dialog on the current row, 2, and a double click opens it on the clicked row,
  // 1, so the record lists row 2 first.
  lines.SetRow(2);
  lines.SetCol(col::kEan);
  page_.PressKey(lines, forms::kKeyReturn);
  note_the_line();
  page_.DblClickCell(lines, 1, col::kEan);
  EXPECT_EQ(opened, (std::vector<std::string>{
                        "Изменение продукта: Номер товарной позиции 2, 4600000000024",
                        "Изменение продукта: Номер товарной позиции 1, 4600000000017"}));
  EXPECT_TRUE(page_.Messages().empty());
  EXPECT_TRUE(page_.Problems().empty());
}

// The currency starts as RUB, picking item 1 stores USD, and a new catalogue brings RUB back.
TEST_F(GridTest, CurrencyPickStoresItsCode) {
  WriteParties();
  StartOffLine();
  EXPECT_EQ(c().CatalogueCurrency, "RUB");
  w().cboxCatalogueCurrency.UserSelect(1);
  EXPECT_EQ(c().CatalogueCurrency, "USD");
  c().btnNowy_Click();
  EXPECT_EQ(c().CatalogueCurrency, "RUB");
}

// Each case starts from a valid header (number К-1, language RUS), spoils one value, and expects
// exactly one box titled KVAD. The number and language failures move the focus to their field; the
// party failures leave it on txtComment.
TEST_F(GridTest, HeaderCheckStopsAtTheFirstFailure) {
  struct Case {
    const char* name;
    std::function<void(KVADProdukty&)> spoil;
    const char* message;
    forms::MsgIcon icon;
    const char* focus;  // "" when the focus stays
  };
  constexpr forms::MsgIcon kExcl = forms::MsgIcon::kExclamation;
  const Case cases[] = {
      {"number", [](KVADProdukty& k) { k.Widgets().txtNrProd.SetText(""); },
       "Нет ценности для поля 'Номер каталога продуктаь'", kExcl, "txtNrProd"},
      // A number is written without the white space around it: one of blanks alone is none.
      {"number of blanks", [](KVADProdukty& k) { k.Widgets().txtNrProd.SetText(" \t "); },
       "Нет ценности для поля 'Номер каталога продуктаь'", kExcl, "txtNrProd"},
      {"language of 4", [](KVADProdukty& k) { k.Widgets().cboxLanguageCode.SetText("RUSS"); },
       "Стоимость для поля 'Язык написания' есть ошибочная или отсутсвует",
       forms::MsgIcon::kCritical, "cboxLanguageCode"},
      {"seller", [](KVADProdukty& k) { k.OwnILN.clear(); },
       "Нет ценности для поля 'Поставщик: GLN'", kExcl, ""},
      {"buyer", [](KVADProdukty& k) { k.PartnerILN.clear(); },
       "Нет ценности для поля 'Покупатель: GLN'", kExcl, ""},
      {"manufacturer", [](KVADProdukty& k) { k.Manufacturer.ILN.clear(); },
       "Нет ценности для поля 'Производитель: GLN'", kExcl, ""},
      {"payee", [](KVADProdukty& k) { k.Payee.ILN.clear(); },
       "Нет ценности для поля 'Получатель платежа: GLN'", kExcl, ""},
  };
  WriteParties();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    page_.ClearMessages();
    StartOffLine();
    w().txtNrProd.SetText("К-1");
    w().cboxLanguageCode.SetText("RUS");  // three characters pass
    page_.Focus(w().txtComment);
    k.spoil(c());
    EXPECT_FALSE(c().SprawdzNaglowek());
    ASSERT_EQ(page_.Messages().size(), 1u);
    EXPECT_EQ(page_.Messages()[0].text, k.message);
    EXPECT_EQ(page_.Messages()[0].icon, k.icon);
    EXPECT_EQ(page_.Messages()[0].title, "KVAD");
    const forms::Widget* focused = w().ActiveControl();
    // An empty focus name in the table means the focus stayed on txtComment.
    EXPECT_EQ(focused ? focused->Name() : "", *k.focus ? k.focus : "txtComment");
  }
  // After a fresh start with only the number set, the check passes without a message.
  page_.ClearMessages();
  StartOffLine();
  w().txtNrProd.SetText("К-1");
  EXPECT_TRUE(c().SprawdzNaglowek());
  EXPECT_TRUE(page_.Messages().empty());
}

}  // namespace
}  // namespace kvad::catalogue
