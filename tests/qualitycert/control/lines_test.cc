// The certificate's line commands through the headless page: add and change with the line
// dialog, the coating's values offered for the next pipe, the dialog's check and its tidied
// boxes, and a pink line turning white.

#include <gmock/gmock.h>

#include <functional>

#include "framework/grid/grid_cells.h"
#include "tests/qualitycert/control/qualitycert_fixture.h"

namespace kvad::qualitycert {
namespace {

using ::testing::IsEmpty;

// These tests drive the line dialog DlgDodaj as a modal through page_.OnModalAs. The handler is
// registered first and runs when the following click or double click opens the dialog. Inside it,
// the test fills boxes with Fill and a LineInput, changes one box, and presses OK (btnDodaj) or
// Close (btnZamknij). Afterwards, the tests read the grid through Row and Cell, the controller's
// LineCount and CompleteLineCount, and the page's messages. Grid row 0 holds the titles, so line n
// sits on row n. AddLine adds a whole line in one step, giving the later tests their starting
// lines.
class LinesTest : public OffLineQualityCertTest {
 protected:
  // Collects the kLineCols cells of one grid row, left to right, so a whole line can be matched at
  // once.
  std::vector<std::string> Row(int row) const {
    std::vector<std::string> cells;
    for (int col = 0; col < kLineCols; ++col) cells.push_back(Cell(row, col));
    return cells;
  }
};

TEST_F(LinesTest, TheFirstAddOpensEmptyAndTurnsRowOneIntoLineOne) {
  // The handler is only stored here; it runs inside the Click below, which opens the dialog
  // modally.
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [](DlgDodaj& d) {
    EXPECT_EQ(d.Caption(), "Добавить товарную позицию");
    EXPECT_EQ(d.lblPozycjaTow.Caption(), "Товарная позиция №  1");
    EXPECT_EQ(d.btnDodaj.Caption(), "&Добавить");
    for (forms::TextBox* box :
         {&d.txtQualityPipeSertificateNo, &d.txtCoatingThickness, &d.txtLotCoatingNo}) {
      EXPECT_EQ(box->Text(), "");
    }
    Fill(d, LineInput{.certificate = ""});
    d.btnDodaj.UserClick();
  });
  ASSERT_TRUE(page_.Click(w().btnDodaj));
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_EQ(c().LineCount, 1);
  // Line one lands on row 1 under the title row. Its first cell is the running number, and its
  // hidden last column stays empty.
  EXPECT_THAT(Row(1), ::testing::ElementsAre("1", "", "T1", "12,50", "1250,500", "2,5", "70", "5",
                                             "20", "П-7", ""));
  // A line without the pipe's certificate number is complete.
  EXPECT_EQ(c().CompleteLineCount, 1);
  // The summary grid's second cell counts the lines.
  EXPECT_EQ(w().grdSuma.TextMatrix(0, 1), "1");
}

// The values offered come from the selected row 1, the first line (2,5, 70, 5, 20, П-7), not from
// the second line's 3,0, 80 and П-8. The pipe's own boxes start empty.
TEST_F(LinesTest, AnAddWithLinesOffersTheCoatingOfTheCurrentLine) {
  AddLine({});
  AddLine({.pipe = "T2", .coating = "3,0", .adhesive = "80", .batch = "П-8"});
  w().grdPozycje.SetRow(1);
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [](DlgDodaj& d) {
    EXPECT_EQ(d.lblPozycjaTow.Caption(), "Товарная позиция №  3");
    for (forms::TextBox* box :
         {&d.txtQualityPipeSertificateNo, &d.txtPipeNumber, &d.txtLength, &d.txtPipeWeight}) {
      EXPECT_EQ(box->Text(), "") << box->Name();
    }
    EXPECT_EQ(d.txtCoatingThickness.Text(), "2,5");
    EXPECT_EQ(d.txtAdhesive.Text(), "70");
    EXPECT_EQ(d.txtImpactStrength.Text(), "5");
    EXPECT_EQ(d.txtDielectricalSolidity.Text(), "20");
    EXPECT_EQ(d.txtLotCoatingNo.Text(), "П-7");
    // Closing adds nothing, so two lines remain and focus goes back to the line grid.
    d.btnZamknij.UserClick();
  });
  ASSERT_TRUE(page_.Click(w().btnDodaj));
  EXPECT_EQ(c().LineCount, 2);
  EXPECT_EQ(w().ActiveControl(), &w().grdPozycje);
}

TEST_F(LinesTest, AChangeFillsEveryBoxAndTurnsAPinkLineWhite) {
  AddLine({});
  AddLine({.pipe = "T2"});
  forms::Grid& g = w().grdPozycje;
  // Shades columns 1 to kLastShadedCol of row 2 pink so the change can be seen to reset them.
  grid::ShadeRow(g, 2, 1, kLastShadedCol, forms::Rgb(255, 192, 192));
  g.SetRow(2);
  g.SetCol(kColLength);
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [](DlgDodaj& d) {
    EXPECT_EQ(d.Caption(), "Издание товарной позиции");
    EXPECT_EQ(d.lblPozycjaTow.Caption(), "Товарная позиция №  2");
    EXPECT_EQ(d.btnDodaj.Caption(), "&Изменить");
    EXPECT_EQ(d.txtQualityPipeSertificateNo.Text(), "QC-1");
    EXPECT_EQ(d.txtPipeNumber.Text(), "T2");
    EXPECT_EQ(d.txtPipeWeight.Text(), "1250,500");
    d.txtLength.SetText("11,75");
    d.btnDodaj.UserClick();
  });
  // A double click on a hidden column opens the line as well.
  g.SetCol(kColUnused);
  // The double click opens the selected row for change even though the current column is hidden,
  // and the column stays kColUnused afterwards.
  page_.DblClick(g);
  EXPECT_EQ(c().LineDialogState().bOK, 2);
  EXPECT_EQ(Cell(2, kColLength), "11,75");
  EXPECT_EQ(c().LineCount, 2);
  EXPECT_EQ(g.Col(), kColUnused);
  // Every shaded column of the changed line is white again.
  for (int col = 1; col <= kLastShadedCol; ++col) {
    g.SetCol(col);
    EXPECT_EQ(g.CellBackColor(), forms::kWhite) << col;
  }
}

TEST_F(LinesTest, TheDialogRefusesTheFirstBoxThatFails) {
  struct Case {
    std::function<void(DlgDodaj&)> do_break;
    const char* text;   // nullptr: the line is accepted
    const char* focus;  // the box with the focus after the message
  };
  // Each case starts from a valid line and breaks one box. A refused case leaves the dialog open
  // with one critical message and focus on the broken box. An accepted case closes the dialog and
  // adds a line.
  const Case cases[] = {
      {[](DlgDodaj& d) { d.txtPipeNumber.SetText(""); },
       "Отсутствует или некорректное значение поля  '№ стальной трубы'", "txtPipeNumber"},
      {[](DlgDodaj& d) { d.txtPipeWeight.SetText("12a"); },
       "Отсутствует или некорректное значение поля  'Вес стальной трубы'", "txtPipeWeight"},
      {[](DlgDodaj& d) { d.txtLength.SetText(""); },
       "Отсутствует или некорректное значение поля  'Длина трубы'", "txtLength"},
      {[](DlgDodaj& d) { d.txtCoatingThickness.SetText("толсто"); },
       "Отсутствует или некорректное значение поля  'Толщина изоляции'", "txtCoatingThickness"},
      {[](DlgDodaj& d) { d.txtAdhesive.SetText(""); },
       "Отсутствует или некорректное значение поля  'Адгезия", "txtAdhesive"},
      // Written without decimals as "-1", the documents' mark of no value, a value would come
      // back as missing; one that rounds past it comes back as itself.
      {[](DlgDodaj& d) { d.txtAdhesive.SetText("-0,5"); },
       "Отсутствует или некорректное значение поля  'Адгезия", "txtAdhesive"},
      {[](DlgDodaj& d) { d.txtImpactStrength.SetText("-1"); },
       "Отсутствует или некорректное значение поля  'Прочность при ударе'", "txtImpactStrength"},
      {[](DlgDodaj& d) { d.txtDielectricalSolidity.SetText("-1.49"); },
       "Отсутствует или некорректное значение поля  'Диэлектрическая сплошность'",
       "txtDielectricalSolidity"},
      {[](DlgDodaj& d) { d.txtImpactStrength.SetText("-"); },
       "Отсутствует или некорректное значение поля  'Прочность при ударе'", "txtImpactStrength"},
      {[](DlgDodaj& d) { d.txtDielectricalSolidity.SetText(""); },
       "Отсутствует или некорректное значение поля  'Диэлектрическая сплошность'",
       "txtDielectricalSolidity"},
      {[](DlgDodaj& d) { d.txtLotCoatingNo.SetText(""); },
       "Отсутствует или некорректное значение поля  'Номер партии покрытия'", "txtLotCoatingNo"},
      {[](DlgDodaj& d) { d.txtQualityPipeSertificateNo.SetText(""); }, nullptr, nullptr},
      {[](DlgDodaj& d) { d.txtAdhesive.SetText("-0,4"); }, nullptr, nullptr},
      {[](DlgDodaj& d) { d.txtAdhesive.SetText("-1,5"); }, nullptr, nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text == nullptr ? "accepted" : k.text);
    page_.ClearMessages();
    std::string focus;
    bool still_open = false;
    page_.OnModalAs<DlgDodaj>("DlgDodaj", [&](DlgDodaj& d) {
      Fill(d, LineInput{});
      // Focus is put on the certificate box first, so a focus found elsewhere after OK was moved
      // there by the check.
      d.txtQualityPipeSertificateNo.SetFocus();
      k.do_break(d);
      d.btnDodaj.UserClick();
      // Read before closing, since pressing Close hides the dialog; a dialog left open is closed
      // so the outer Click can return.
      still_open = d.Visible();
      focus = d.ActiveControl() != nullptr ? d.ActiveControl()->Name() : "";
      if (still_open) d.btnZamknij.UserClick();
    });
    ASSERT_TRUE(page_.Click(w().btnDodaj));
    if (k.text == nullptr) {
      EXPECT_THAT(page_.Messages(), IsEmpty());
      EXPECT_FALSE(still_open);
      continue;
    }
    ASSERT_EQ(page_.Messages().size(), 1u);
    EXPECT_EQ(page_.Messages()[0].text, k.text);
    EXPECT_EQ(page_.Messages()[0].title, "KVAD");
    EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);
    EXPECT_TRUE(still_open);
    EXPECT_EQ(focus, k.focus);
  }
  // Three cases are accepted: the empty pipe certificate, "-0,4" and "-1,5". The last two round
  // away from "-1", so they add three lines.
  EXPECT_EQ(c().LineCount, 3);
}

// Leaving a box sets its decimals: two for length, three for weight, one for coating thickness and
// none for the last three. So "2,46" gives "2,5", "19,5" gives "20" and "70.4" gives "70". Text
// with letters is only trimmed.
TEST_F(LinesTest, LeavingANumberBoxGivesItsDecimalsAndKeepsLetters) {
  struct Case {
    const char* box;
    const char* typed;
    const char* kept;
  };
  const Case cases[] = {
      {"txtLength", "12.5", "12,50"},
      {"txtLength", " 12,5 ", "12,50"},
      {"txtPipeWeight", "1250.5", "1250,500"},
      {"txtCoatingThickness", "2,46", "2,5"},
      {"txtAdhesive", "70.4", "70"},
      {"txtImpactStrength", "5", "5"},
      {"txtDielectricalSolidity", "19,5", "20"},
      {"txtLength", " 12 м ", "12 м"},
      {"txtPipeNumber", " T 1\r\n", "T 1"},  // a code loses only the white space around it
  };
  // All cases run in one dialog, so the length box ends holding "12 м", the last length case. That
  // is the first box OK refuses.
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [&](DlgDodaj& d) {
    for (const Case& k : cases) {
      auto& box = dynamic_cast<forms::TextBox&>(*d.FindControl(k.box));
      box.SetFocus();
      page_.ReplaceText(box, k.typed);
      d.txtLotCoatingNo.SetFocus();
      EXPECT_EQ(box.Text(), k.kept) << k.typed;
    }
    // Letters typed into a number box stay, and the OK button refuses them.
    d.btnDodaj.UserClick();
    EXPECT_TRUE(d.Visible());
    d.btnZamknij.UserClick();
  });
  ASSERT_TRUE(page_.Click(w().btnDodaj));
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].text, "Отсутствует или некорректное значение поля  'Длина трубы'");
  // The refused dialog was closed without adding a line.
  EXPECT_EQ(c().LineCount, 0);
}

}  // namespace
}  // namespace kvad::qualitycert
