// The line commands through the headless page: add, change, delete and double click with the
// line dialog, the summary of complete lines, and the limit of addressable rows.

#include <gmock/gmock.h>

#include "framework/grid/grid_cells.h"
#include "framework/grid/row_dates.h"
#include "framework/numbers/picker_dates.h"
#include "tests/loadreport/control/loadreport_fixture.h"

namespace kvad::loadreport {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Tests of the load report's line commands, driven through the headless page_. Before each click
// that opens the line dialog, a test registers a handler with OnModalAs; the handler runs while
// DlgDodaj is modal, then checks, fills and closes it. After the click returns, the test reads the
// outcome from grdPozycje through Cell and from the summary grid through Count. AddLine and Fill
// come from the fixture, and every expectation takes 2024-03-15 as the day the dialog offers as
// today.
constexpr forms::Color kPink = forms::Rgb(255, 192, 192);

// These one-line accessors let a case table hold a plain function pointer that picks one of the
// dialog's combo boxes.
forms::ComboBox& Consigner(DlgDodaj& d) { return d.cboxConsigner; }
forms::ComboBox& Sender(DlgDodaj& d) { return d.cboxSender; }
forms::ComboBox& Station(DlgDodaj& d) { return d.cboxDestinationStation; }

class LinesTest : public OffLineLoadReportTest {
 protected:
  // Reads row 0, column 1 of the summary grid, which holds the number of complete lines and is
  // empty once no line is left.
  std::string Count() const { return w().grdSuma.TextMatrix(0, 1); }
  // Row 0 of grdPozycje is the header, so lines run from row 1 to LineCount inclusive.
  std::vector<std::string> PipeColumn() const {
    std::vector<std::string> pipes;
    for (int r = 1; r <= c().LineCount; ++r) pipes.push_back(Cell(r, kColPipeNumber));
    return pipes;
  }
  // These are const overloads. The using declarations keep the base's same-named overloads
  // visible, which a derived declaration would otherwise hide, so non-const calls such as
  // assigning LineCount still resolve.
  const KVADLoadReport& c() const { return *control_; }
  using LoadReportTest::c;
  const LoadReportSurface& w() const { return control_->Widgets(); }
  using LoadReportTest::w;
};

// With no lines yet, Add opens the dialog blank. The pipe list then holds a single empty entry,
// and accepting fills the grid's one spare row instead of adding a second.
TEST_F(LinesTest, TheFirstAddOpensEmptyAndTurnsRowOneIntoLineOne) {
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [](DlgDodaj& d) {
    EXPECT_EQ(d.Caption(), "Добавить товарную позицию");
    EXPECT_EQ(d.lblPozycjaTow.Caption(), "Товарная позиция №  1");
    EXPECT_EQ(d.btnDodaj.Caption(), "&Добавить");
    EXPECT_EQ(d.txtWagonNumber.Text(), "");
    EXPECT_EQ(d.cboxDestinationStation.ListIndex(), -1);
    // Even an empty dialog offers today's day in its date pickers.
    EXPECT_EQ(numbers::PickerXmlDate(*d.txtDateCustom.Value()), "2024-03-15");
    EXPECT_THAT(d.members().PipeNumberList, ElementsAre(""));
    Fill(d, LineInput{});
    d.btnDodaj.UserClick();
  });
  ASSERT_TRUE(page_.Click(w().btnDodaj));
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_TRUE(c().Surface().Enabled());
  EXPECT_EQ(c().LineCount, 1);
  // The grid holds two rows: the header and the new line.
  EXPECT_EQ(w().grdPozycje.Rows(), 2);
  // These are the line's cells in column order as Fill writes them from a default LineInput. The
  // weight is shown with three decimals and the tariff with two, both with a comma.
  const std::vector<std::string> expected = {
      "1",          "00000000",    "52047321", "Москва", "181607", "АО «Получатель»",
      "15.03.2024", "15.03.2024",  "ЭХ-1",     "T1",     "C-7",    "1250,500",
      "1000,00",    "ООО «Трубы»", ""};
  for (int col = 0; col < kLineCols; ++col) EXPECT_EQ(Cell(1, col), expected[col]) << col;
  EXPECT_EQ(c().CompleteLineCount, 1);
  EXPECT_EQ(Count(), "1");
}

// Add with lines present copies the current line's fields into the dialog. It leaves the pipe,
// weight and tariff blank, and the pipe list holds the pipes of all existing lines.
TEST_F(LinesTest, AnAddWithLinesOffersTheCurrentLineButItsPipe) {
  AddLine({});
  AddLine({.station = 1, .consigner = 1, .sender = 1, .bill = "Б-2", .pipe = "T2"});
  // Row 2 becomes the current line, so its station, parties and bill are the ones offered.
  w().grdPozycje.SetRow(2);
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [](DlgDodaj& d) {
    EXPECT_EQ(d.lblPozycjaTow.Caption(), "Товарная позиция №  3");
    EXPECT_EQ(d.txtWagonNumber.Text(), "52047321");
    EXPECT_EQ(d.txtOldWagonNumber.Text(), "00000000");
    EXPECT_EQ(d.cboxDestinationStation.Text(), "Мосальск");
    EXPECT_EQ(d.cboxDestinationStationCode.Text(), "183305");  // the station's own code
    EXPECT_EQ(d.cboxConsigner.Text(), "ЗАО «Склад»");
    EXPECT_EQ(d.cboxSender.Text(), "ООО «Отправитель»");
    EXPECT_EQ(d.txtRwBillNumber.Text(), "Б-2");
    EXPECT_EQ(d.txtQualityPipeSertificateNo.Text(), "C-7");
    EXPECT_EQ(numbers::PickerXmlDate(*d.txtLoadDate.Value()), "2024-03-15");
    EXPECT_EQ(d.txtPipeNumber.Text(), "");
    EXPECT_EQ(d.txtPipeWeight.Text(), "");
    EXPECT_EQ(d.txtRwTariff.Text(), "");
    EXPECT_EQ(d.members().wagonNumber_tmp, "52047321");
    EXPECT_THAT(d.members().PipeNumberList, ElementsAre("T1", "T2"));
    // Closing with the close button leaves bOK at 0 and adds no line.
    d.btnZamknij.UserClick();
  });
  ASSERT_TRUE(page_.Click(w().btnDodaj));
  EXPECT_EQ(c().LineCount, 2);
  EXPECT_EQ(c().LineDialogState().bOK, 0);
}

// A code typed with blanks around it is kept whole: the blanks take none of its box's limit.
TEST_F(LinesTest, CodesTypedWithBlanksAroundThemAreKeptWhole) {
  // One line must exist so that Add offers a copy of it.
  AddLine({});
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [this](DlgDodaj& d) {
    const std::pair<forms::TextBox*, std::string> cases[] = {
        {&d.txtWagonNumber, "52047321"},
        {&d.txtOldWagonNumber, "00000000"},
        {&d.txtRwBillNumber, std::string(16, '7')},
        {&d.txtQualityPipeSertificateNo, std::string(16, 'C')},
        {&d.txtPipeNumber, std::string(16, 'T')},
    };
    for (const auto& [box, code] : cases) {
      // The 16-character codes plus two blanks would be 18 characters in the box, yet the text
      // must come back unchanged.
      page_.ReplaceText(*box, " " + code + " ");
      EXPECT_EQ(box->Text(), " " + code + " ") << box->Name();
    }
    d.btnZamknij.UserClick();
  });
  ASSERT_TRUE(page_.Click(w().btnDodaj));
}

// The bill is changed inside the dialog, but closing by the frame must leave the grid's bill and
// bOK untouched.
TEST_F(LinesTest, ClosingTheDialogByItsFrameAcceptsNothing) {
  AddLine({});
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [this](DlgDodaj& d) {
    d.txtRwBillNumber.SetText("Б-9");
    page_.CloseByFrame(d);
  });
  ASSERT_TRUE(page_.Click(w().btnEdytuj));
  EXPECT_EQ(c().LineDialogState().bOK, 0);
  EXPECT_EQ(Cell(1, kColRwBill), "ЭХ-1");
  EXPECT_TRUE(c().Surface().Enabled());
}

// Text typed into a combo box must be emptied by the same resets that clear its selection.
TEST_F(LinesTest, TextTypedIntoAListGoesWithTheResetsMeantToClearIt) {
  // An Add without lines after a typed and abandoned consignee and shipper.
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [this](DlgDodaj& d) {
    page_.Type(d.cboxConsigner, "ООО Ромашка");
    page_.Type(d.cboxSender, "Zzz");
    d.btnZamknij.UserClick();
  });
  ASSERT_TRUE(page_.Click(w().btnDodaj));
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [this](DlgDodaj& d) {
    EXPECT_EQ(d.cboxConsigner.Text(), "");
    EXPECT_EQ(d.cboxSender.Text(), "");
    // A changed wagon number empties the line's lists, typed text and all.
    page_.Type(d.cboxConsigner, "ООО Ромашка");
    // Leaving the wagon number box by moving focus to the pipe box is what triggers the reset of
    // the lists.
    page_.Type(d.txtWagonNumber, "18");
    d.txtPipeNumber.SetFocus();
    EXPECT_EQ(d.cboxConsigner.Text(), "");
    d.btnZamknij.UserClick();
  });
  ASSERT_TRUE(page_.Click(w().btnDodaj));
  // A new report after a producer typed beside the list.
  page_.Type(w().cboxPipeProducer, "Zzz");
  ASSERT_TRUE(page_.Click(w().btnNowy));
  EXPECT_EQ(w().cboxPipeProducer.Text(), "");
}

// A line's value that no list entry equals (letter case counting): a party, which has no code,
// is offered as the line names it, unselected; a station is not, since its name goes only with
// a listed code.
TEST_F(LinesTest, AValueInNoListEntryIsOfferedOnlyWhereItNeedsNoCode) {
  // Each case gives the column to overwrite, the value written there, the list it belongs to, and
  // the text the dialog should show for it.
  struct Case {
    int col;
    const char* value;
    forms::ComboBox& (*list)(DlgDodaj&);
    const char* offered;
  };
  const Case cases[] = {
      {kColConsigner, "ао «получатель»", Consigner, "ао «получатель»"},
      {kColConsigner, "ООО Ромашка", Consigner, "ООО Ромашка"},
      {kColSender, "ООО «ТРУБЫ»", Sender, "ООО «ТРУБЫ»"},
      {kColStationDest, "москва", Station, ""},
      {kColStationDest, "Омск", Station, ""},
  };
  AddLine({});
  for (const Case& k : cases) {
    SCOPED_TRACE(k.value);
    const std::string before = Cell(1, k.col);
    w().grdPozycje.SetTextMatrix(1, k.col, k.value);
    // Both Add, which copies the current line, and Edit read the altered cell, so each case is
    // checked along both paths.
    for (forms::CommandButton* command : {&w().btnDodaj, &w().btnEdytuj}) {
      page_.OnModalAs<DlgDodaj>("DlgDodaj", [&k](DlgDodaj& d) {
        // In every case, a lowercase match or an unknown name included, nothing may be selected.
        EXPECT_EQ(k.list(d).ListIndex(), -1);
        EXPECT_EQ(k.list(d).Text(), k.offered);
        if (k.col == kColStationDest) {
          EXPECT_EQ(d.cboxDestinationStationCode.ListIndex(), -1);
        }
        d.btnZamknij.UserClick();
      });
      ASSERT_TRUE(page_.Click(*command));
    }
    // The cell is restored so that each case starts from the line AddLine wrote.
    w().grdPozycje.SetTextMatrix(1, k.col, before);
  }
}

TEST_F(LinesTest, AChangeKeepsItsOwnPipeAndTurnsAPinkLineWhite) {
  AddLine({.pipe = "T1"});
  AddLine({.pipe = "T2"});
  forms::Grid& g = w().grdPozycje;
  grid::ShadeRow(g, 1, 1, kLastShadedCol, kPink);
  g.SetRow(1);
  g.SetCol(2);
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [](DlgDodaj& d) {
    EXPECT_EQ(d.Caption(), "Издание товарной позиции");
    EXPECT_EQ(d.lblPozycjaTow.Caption(), "Товарная позиция №  1");
    EXPECT_EQ(d.btnDodaj.Caption(), "&Изменить");
    EXPECT_EQ(d.txtPipeNumber.Text(), "T1");
    EXPECT_EQ(d.txtPipeWeight.Text(), "1250,500");
    EXPECT_EQ(d.txtRwTariff.Text(), "1000,00");
    EXPECT_THAT(d.members().PipeNumberList, ElementsAre("T2", ""));
    d.txtRwBillNumber.SetText("Б-9");
    d.btnDodaj.UserClick();
  });
  ASSERT_TRUE(page_.Click(w().btnEdytuj));
  EXPECT_THAT(page_.Messages(), IsEmpty());
  // An accepted change leaves bOK at 2, where a closed dialog leaves 0.
  EXPECT_EQ(c().LineDialogState().bOK, 2);
  EXPECT_EQ(Cell(1, kColRwBill), "Б-9");
  EXPECT_EQ(c().LineCount, 2);
  // The grid's current row and column after the change are those the user had before it.
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.Col(), 2);
  // Each shaded column is visited in turn, because CellBackColor reads the current cell.
  for (int col = 1; col <= kLastShadedCol; ++col) {
    g.SetCol(col);
    EXPECT_EQ(g.CellBackColor(), forms::kWhite) << col;
  }
}

// A line whose date cannot be shown (none, or a text that names no day under the user's
// dd.mm.yyyy) still opens for its change on every road, but the user is told, before the dialog
// offers today in its place, which date it is; an accepted change then writes the day the dialog
// held, and a closed one leaves the line as it was.
TEST_F(LinesTest, ALineWhoseDateCannotBeShownIsNamedBeforeTheDialogOffersToday) {
  // The three ways the grid opens a line for its change.
  enum class Road { kEditButton, kDoubleClick, kEnter };
  struct Case {
    const char* load;
    const char* custom;
    std::string word;
  };
  const std::string today_offered = "Окно строки предложит сегодняшнюю дату; выберите нужную.";
  // The cases cover a missing date, days that do not exist, a month 13, text without dots, and two
  // bad fields at once. Each bad field gets its own sentence, joined by \r, and the line about
  // today follows once at the end.
  const Case cases[] = {
      {"", "2024-01-05", "Не задано поле 'Дата отгрузки'.\r" + today_offered},
      {"2024-02-30", "05.01.2024",
       "Не удалось прочитать поле 'Дата отгрузки': \"2024-02-30\".\r" + today_offered},
      {"0000-00-00", "05.01.2024",
       "Не удалось прочитать поле 'Дата отгрузки': \"0000-00-00\".\r" + today_offered},
      {"05.01.2024", "2024-13-01",
       "Не удалось прочитать поле 'Дата на штампе выпуск разрешен': \"2024-13-01\".\r" +
           today_offered},
      {"20240315", "31.04.2024",
       "Не удалось прочитать поле 'Дата отгрузки': \"20240315\".\r"
       "Не удалось прочитать поле 'Дата на штампе выпуск разрешен': \"31.04.2024\".\r" +
           today_offered},
  };
  forms::Grid& g = w().grdPozycje;
  for (Road road : {Road::kEditButton, Road::kDoubleClick, Road::kEnter}) {
    for (const Case& k : cases) {
      for (bool accept : {true, false}) {
        SCOPED_TRACE(std::string(k.load) + " / " + k.custom + " road " +
                     std::to_string(static_cast<int>(road)) + (accept ? " accepted" : " closed"));
        // New empties the report, so each pass works on a single fresh line.
        ASSERT_TRUE(page_.Click(w().btnNowy));
        AddLine({});
        g.SetTextMatrix(1, kColDateLoad, k.load);
        g.SetTextMatrix(1, kColDateCustom, k.custom);
        // A known weight lets a closed dialog be checked for leaving it as it was.
        g.SetTextMatrix(1, kColWeight, "1250,500");
        // Clearing the messages leaves only those raised by opening the line to be checked.
        page_.ClearMessages();
        std::vector<std::string> told_before_dialog;
        page_.OnModalAs<DlgDodaj>("DlgDodaj", [&](DlgDodaj& d) {
          // Messages taken inside the handler prove the warning was shown before the dialog
          // appeared.
          told_before_dialog = page_.MessageTexts();
          const auto offered = [](const forms::DatePicker& p) {
            return numbers::PickerXmlDate(*p.Value());
          };
          // A readable date is offered as it stands, even in the ISO form 2024-01-05, and an
          // unreadable one is offered as 2024-03-15.
          EXPECT_EQ(offered(d.txtLoadDate),
                    grid::CellDate(k.load, true) ? "2024-01-05" : "2024-03-15");
          EXPECT_EQ(offered(d.txtDateCustom),
                    grid::CellDate(k.custom, true) ? "2024-01-05" : "2024-03-15");
          // The weight 1300 is later written back as 1300,000.
          d.txtPipeWeight.SetText("1300");
          (accept ? d.btnDodaj : d.btnZamknij).UserClick();
        });
        // Column 2 lies among the columns that open on double click.
        g.SetRow(1);
        g.SetCol(2);
        switch (road) {
          case Road::kEditButton:
            ASSERT_TRUE(page_.Click(w().btnEdytuj));
            break;
          case Road::kDoubleClick:
            page_.DblClick(g);
            break;
          case Road::kEnter:
            page_.PressKey(g, forms::kKeyReturn);
            break;
        }
        EXPECT_EQ(told_before_dialog, std::vector<std::string>{k.word});
        // Over the whole sequence there is exactly one message: the warning, with the exclamation
        // icon and the KVAD title.
        ASSERT_EQ(page_.Messages().size(), 1u);
        EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kExclamation);
        EXPECT_EQ(page_.Messages()[0].title, "KVAD");
        if (accept) {
          // An accepted change writes the dialog's day in dd.mm.yyyy. A readable 2024-01-05
          // becomes 05.01.2024, and an unreadable one becomes 15.03.2024.
          EXPECT_EQ(Cell(1, kColDateLoad),
                    grid::CellDate(k.load, true) ? "05.01.2024" : "15.03.2024");
          EXPECT_EQ(Cell(1, kColDateCustom),
                    grid::CellDate(k.custom, true) ? "05.01.2024" : "15.03.2024");
          EXPECT_EQ(Cell(1, kColWeight), "1300,000");
          EXPECT_EQ(Count(), "1");
        } else {
          EXPECT_EQ(Cell(1, kColDateLoad), k.load);
          EXPECT_EQ(Cell(1, kColDateCustom), k.custom);
          EXPECT_EQ(Cell(1, kColWeight), "1250,500");
        }
      }
    }
  }
}

// A new line starts from the current line's days: one that cannot be shown is named before the
// dialog offers today in its place, so that the new line never takes a day nobody chose unseen;
// the current line keeps its text.
TEST_F(LinesTest, ANewLineFromALineWhoseDateCannotBeShownIsNamedFirst) {
  // The cases are the same warnings as in the change test, now raised when Add copies the current
  // line's days.
  struct Case {
    const char* load;
    const char* custom;
    std::string word;
  };
  const std::string today_offered = "Окно строки предложит сегодняшнюю дату; выберите нужную.";
  const Case cases[] = {
      {"", "2024-01-05", "Не задано поле 'Дата отгрузки'.\r" + today_offered},
      {"2024-02-30", "05.01.2024",
       "Не удалось прочитать поле 'Дата отгрузки': \"2024-02-30\".\r" + today_offered},
      {"05.01.2024", "2024-13-01",
       "Не удалось прочитать поле 'Дата на штампе выпуск разрешен': \"2024-13-01\".\r" +
           today_offered},
  };
  forms::Grid& g = w().grdPozycje;
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.load) + " / " + k.custom);
    ASSERT_TRUE(page_.Click(w().btnNowy));
    AddLine({});
    g.SetTextMatrix(1, kColDateLoad, k.load);
    g.SetTextMatrix(1, kColDateCustom, k.custom);
    page_.ClearMessages();
    std::vector<std::string> told_before_dialog;
    page_.OnModalAs<DlgDodaj>("DlgDodaj", [&](DlgDodaj& d) {
      told_before_dialog = page_.MessageTexts();
      d.txtPipeNumber.SetText("T-NEW");
      d.txtPipeWeight.SetText("1300");
      d.txtRwTariff.SetText("10");
      d.btnDodaj.UserClick();
    });
    // Row 1 is made current so that its days are the ones the new line copies.
    g.SetRow(1);
    ASSERT_TRUE(page_.Click(w().btnDodaj));
    EXPECT_EQ(told_before_dialog, std::vector<std::string>{k.word});
    // Accepting the new line adds no message after the warning.
    EXPECT_EQ(page_.MessageTexts(), std::vector<std::string>{k.word});
    ASSERT_EQ(c().LineCount, 2);
    // The source line's unreadable text stays as it was. Only the new line gets a readable day.
    EXPECT_EQ(Cell(1, kColDateLoad), k.load);
    EXPECT_EQ(Cell(1, kColDateCustom), k.custom);
    EXPECT_EQ(Cell(2, kColDateLoad), ReportDate(k.load) ? "05.01.2024" : "15.03.2024");
    EXPECT_EQ(Cell(2, kColDateCustom), ReportDate(k.custom) ? "05.01.2024" : "15.03.2024");
  }
}

// Four lines are added so that a middle line, the last line and the only line can each be deleted
// in turn.
TEST_F(LinesTest, DeletingRenumbersTheRestAndTheOnlyLineEmptiesTheGrids) {
  for (const char* pipe : {"T1", "T2", "T3", "T4"}) AddLine({.pipe = pipe});
  forms::Grid& g = w().grdPozycje;
  g.SetRow(2);
  ASSERT_TRUE(page_.Click(w().btnUsun));  // a middle line
  EXPECT_THAT(PipeColumn(), ElementsAre("T1", "T3", "T4"));
  EXPECT_EQ(Cell(2, 0), "2");
  EXPECT_EQ(Cell(3, 0), "3");
  EXPECT_EQ(g.Row(), 2);
  // Deleting the last row moves the current row back to the new last line, row 2.
  g.SetRow(3);
  ASSERT_TRUE(page_.Click(w().btnUsun));  // the last line
  EXPECT_THAT(PipeColumn(), ElementsAre("T1", "T3"));
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(Count(), "2");
  // The current row is 2, so this deletes T3 and leaves T1 as the only line.
  ASSERT_TRUE(page_.Click(w().btnUsun));
  ASSERT_TRUE(page_.Click(w().btnUsun));  // the only line
  EXPECT_EQ(c().LineCount, 0);
  EXPECT_EQ(c().CompleteLineCount, 0);
  // The grid keeps its header and one empty row instead of shrinking to the header alone.
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_EQ(Cell(1, kColPipeNumber), "");
  EXPECT_EQ(Count(), "");
  // Deleting with no lines left does nothing and shows no message.
  ASSERT_TRUE(page_.Click(w().btnUsun));  // nothing to delete
  EXPECT_THAT(page_.Messages(), IsEmpty());
}

TEST_F(LinesTest, TheSummaryCountsCompleteLinesOnly) {
  for (const char* pipe : {"T1", "T2", "T3"}) AddLine({.pipe = pipe});
  w().grdPozycje.SetTextMatrix(2, kColWeight, "-1");
  c().CountCompleteLines();
  EXPECT_EQ(c().CompleteLineCount, 2);
  EXPECT_EQ(Count(), "2");
}

TEST_F(LinesTest, TheLineCheckNamesItsColumns) {
  AddLine({});
  struct Case {
    int col;
    const char* value;
    bool complete;
  };
  // Each case changes one cell of a complete line. The weight bound 70000 and the tariff bound
  // 100000000 are themselves accepted, and the certificate and sender may be empty.
  const Case cases[] = {
      {kColOldWagon, "9", false},
      {kColWagon, "", false},
      {kColStationDest, "", false},
      {kColStationDestCode, "", false},
      {kColConsigner, "", false},
      {kColDateLoad, "", false},
      {kColDateCustom, "", false},
      {kColRwBill, "", false},
      {kColPipeNumber, "", false},
      {kColWeight, "70000,001", false},
      {kColWeight, "70000", true},
      {kColTariff, "x", false},
      {kColTariff, "100000000", true},
      {kColCertificate, "", true},
      {kColSender, "", true},
      // Past the bound by less than a double's 15 digits tell.
      {kColWeight, "70000,0000000000001", false},
      {kColTariff, "100000000,00000001", false},
  };
  // The cell is restored after each case, so every check sees only one fault.
  for (const Case& c : cases) {
    const std::string kept = Cell(1, c.col);
    w().grdPozycje.SetTextMatrix(1, c.col, c.value);
    EXPECT_EQ(control_->PozycjaKompletna(1), c.complete) << c.col << " " << c.value;
    w().grdPozycje.SetTextMatrix(1, c.col, kept);
  }
}

// Double click opens the line only from column 1 through kLastOpeningCol. The number column 0 and
// column 12 do not open it.
TEST_F(LinesTest, DoubleClickOpensOnlyTheVisibleColumnsOfALine) {
  AddLine({});
  forms::Grid& g = w().grdPozycje;
  for (auto [col, opens] : {std::pair{1, true}, {kLastOpeningCol, true}, {12, false}, {0, false}}) {
    bool opened = false;
    page_.OnModalAs<DlgDodaj>("DlgDodaj", [&opened](DlgDodaj& d) {
      opened = true;
      d.btnZamknij.UserClick();
    });
    g.SetRow(1);
    g.SetCol(col);
    page_.DblClick(g);
    EXPECT_EQ(opened, opens) << col;
    // When no dialog opened, the unused handler is removed so it cannot answer a later dialog.
    if (!opened) page_.OnModal("DlgDodaj", nullptr);
  }
}

// With 2183 lines in 2184 rows, Add must fail before any dialog opens. It shows Overflow under a
// title naming the click handler and leaves the grid, the count and the enabled surface as they
// were.
TEST_F(LinesTest, AnAddBeyondTheLastAddressableRowIsRefusedBeforeTheDialogOpens) {
  forms::Grid& g = w().grdPozycje;
  g.SetRows(2184);
  c().LineCount = 2183;
  ASSERT_TRUE(page_.Click(w().btnDodaj));
  EXPECT_THAT(page_.ModalForms(), IsEmpty());
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].text, "Overflow");
  EXPECT_EQ(page_.Messages()[0].title, "Произошла ошибка в btnDodaj_Click()");
  EXPECT_EQ(g.Rows(), 2184);
  EXPECT_EQ(c().LineCount, 2183);
  EXPECT_TRUE(c().Surface().Enabled());
  // The last addressable line still opens.
  g.SetRows(2183);
  c().LineCount = 2182;
  // The new line starts from the current one's days, which it can show.
  g.SetTextMatrix(g.Row(), kColDateLoad, "05.01.2024");
  g.SetTextMatrix(g.Row(), kColDateCustom, "05.01.2024");
  page_.ClearMessages();
  AddLine({.pipe = "T-last"});
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_EQ(c().LineCount, 2183);
  EXPECT_EQ(Cell(2183, kColPipeNumber), "T-last");
}

// New must clear the lines and the summary, drop the header list's selection, and set the
// generated date to 2024-03-15.
TEST_F(LinesTest, NewEmptiesTheHeaderListsAndTheGrids) {
  AddLine({});
  w().cboxStationSend.SetItems({"Челябинск"});
  w().cboxStationSend.SetListIndex(0);
  ASSERT_TRUE(page_.Click(w().btnNowy));
  EXPECT_EQ(c().LineCount, 0);
  EXPECT_EQ(Cell(1, kColPipeNumber), "");
  EXPECT_EQ(Count(), "");
  EXPECT_EQ(w().cboxStationSend.ListIndex(), -1);
  EXPECT_EQ(w().txtGeneratedDate.Caption(), "2024-03-15");
}

}  // namespace
}  // namespace kvad::loadreport
