// The in-place editor on a surface laid out like the invoice's: the lines grid with its box,
// the rate and total grids with theirs, and a button that takes the focus away.

#include "framework/grid/cell_editor.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/numbers/numbers.h"
#include "platform/locale/locale.h"
#include "platform/text/text.h"
#include "tests/support/headless_container.h"

namespace kvad::grid {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kQty = 3;  // the in-place edited column of the lines grid

class CellEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseSeparator(",");
    grdPozycje.Move(100, 1200, 9000, 3000);
    grdPozycje.SetCols(24);
    grdPozycje.SetRows(4);
    for (int r = 1; r < 4; ++r) grdPozycje.SetTextMatrix(r, kQty, "1,00");
    for (forms::Grid* g : {&grdStawki, &grdSuma}) {
      g->SetCols(5);
      g->SetTextMatrix(1, 1, "0,00");
    }
    grdStawki.Move(100, 4400, 9000, 800);
    grdSuma.Move(100, 5400, 9000, 500);

    CellEditorOptions lines;
    lines.after_commit = [this] { log.push_back("RecalculateTotals"); };
    lines.dbl_click = [this] {
      log.push_back("grdPozycje_DblClick");
      if (grdPozycje.Col() == kQty) pozycje->StartCellEdit(forms::kKeySpace);
    };
    pozycje = std::make_unique<GridCellEditor>(host, grdPozycje, txtEdycja, lines);
    CellEditorOptions rates;
    rates.after_commit = [this] { log.push_back("commit grdStawki"); };
    stawki = std::make_unique<GridCellEditor>(host, grdStawki, txtEdycjaStawki, rates);
    CellEditorOptions totals;
    totals.after_commit = [this] { log.push_back("commit grdSuma"); };
    suma = std::make_unique<GridCellEditor>(host, grdSuma, txtEdycjaSuma, totals);
    pozycje->SetCommitFirst({suma.get(), stawki.get()});
    stawki->SetCommitFirst({pozycje.get(), suma.get()});
    suma->SetCommitFirst({pozycje.get(), stawki.get()});
  }
  void TearDown() override { locale::ClearOverride(); }

  static void UseSeparator(const std::string& sep) {
    locale::Override({sep, "%d.%m.%Y", "%H:%M:%S"});
  }

  // Leaves an edit open in the rates grid and one in the totals grid ("8" and "9" in row 1).
  void OpenRateAndTotalEdits() {
    grdStawki.SetRow(1);
    grdStawki.SetCol(1);
    stawki->StartCellEdit('8');
    host.Click(btnDodaj);  // Validate passes: the box stays open
    grdSuma.SetRow(1);
    grdSuma.SetCol(1);
    suma->StartCellEdit('9');
    host.Click(btnDodaj);
    ASSERT_TRUE(txtEdycjaStawki.Visible());
    ASSERT_TRUE(txtEdycjaSuma.Visible());
    log.clear();
  }

  // Opens the quantity editor of a row the way the user does, and types over its text.
  void EditQuantity(int row, const std::string& text) {
    ASSERT_TRUE(host.DblClickCell(grdPozycje, row, kQty));
    ASSERT_TRUE(txtEdycja.Visible());
    ASSERT_TRUE(host.ReplaceText(txtEdycja, text));
    log.clear();
  }

  // Types over row 2's quantity of 1,00 and leaves the box by the key, or by a click on another
  // cell for key 0.
  void EditRowTwoAndLeave(const std::string& typed, int key) {
    grdPozycje.SetRow(1);
    grdPozycje.SetTextMatrix(2, kQty, "1,00");
    host.ClearMessages();
    EditQuantity(2, typed);
    if (key == 0) {
      ASSERT_TRUE(host.ClickCell(grdPozycje, 3, 5));
    } else {
      host.PressKey(txtEdycja, key);
    }
  }

  headless::HeadlessContainer host;
  forms::Form surface{"UserControl", &host, forms::FormKind::kSurface};
  forms::CommandButton& btnDodaj = surface.Add<forms::CommandButton>("btnDodaj");
  forms::Grid& grdPozycje = surface.Add<forms::Grid>("grdPozycje");
  forms::TextBox& txtEdycja = surface.Add<forms::TextBox>("txtEdycja");
  forms::Grid& grdStawki = surface.Add<forms::Grid>("grdStawki");
  forms::TextBox& txtEdycjaStawki = surface.Add<forms::TextBox>("txtEdycjaStawki");
  forms::Grid& grdSuma = surface.Add<forms::Grid>("grdSuma");
  forms::TextBox& txtEdycjaSuma = surface.Add<forms::TextBox>("txtEdycjaSuma");
  std::vector<std::string> log;
  std::unique_ptr<GridCellEditor> pozycje, stawki, suma;
};

TEST_F(CellEditorTest, BoxesStartHiddenAndGrey) {
  for (forms::TextBox* box : {&txtEdycja, &txtEdycjaStawki, &txtEdycjaSuma}) {
    EXPECT_FALSE(box->Visible());
    EXPECT_EQ(box->BackColor(), forms::Rgb(224, 224, 224));
  }
}

TEST_F(CellEditorTest, StartCellEditPlacesTheBoxOverTheCurrentCell) {
  grdPozycje.SetColWidth(kQty, 1300);
  grdPozycje.SetTextMatrix(2, kQty, "12,50");
  EditQuantity(2, "12,50");  // opened by the double click with the cell's text
  EXPECT_EQ(txtEdycja.Left(), 100 + grdPozycje.ColPos(kQty));
  EXPECT_EQ(txtEdycja.Top(), 1200 + grdPozycje.RowPos(2));
  EXPECT_EQ(txtEdycja.Width(), 1300 - 4);
  EXPECT_EQ(txtEdycja.Height(), forms::kDefaultRowHeight - 4);
  EXPECT_TRUE(txtEdycja.HasFocus());
}

// Any editor, not only a text box, is placed over the current cell the same way.
TEST(PlaceOverCellTest, TheCellLessFourTwipsAtTheGridsPosition) {
  forms::Grid grid;
  grid.SetCols(4);
  grid.SetRows(3);
  grid.SetColWidth(1, 800);
  grid.SetColWidth(2, 1200);
  grid.SetRowHeight(2, 500);
  grid.Move(300, 700, 5000, 2000);
  grid.SetRow(2);
  grid.SetCol(2);
  forms::DatePicker picker;
  PlaceOverCell(grid, picker);
  EXPECT_EQ(picker.Left(), 300 + grid.ColPos(2));
  EXPECT_EQ(picker.Top(), 700 + grid.RowPos(2));
  EXPECT_EQ(picker.Width(), 1196);
  EXPECT_EQ(picker.Height(), 496);
}

TEST_F(CellEditorTest, StartCellEditTakesATypedCharacterOrTheCellText) {
  struct Case {
    int key;
    std::string text;
    int caret;
  };
  grdPozycje.SetRow(1);
  grdPozycje.SetCol(kQty);
  grdPozycje.SetText("7,25");
  const Case cases[] = {
      {'5', "5", 1},   {0x416, "Ж", 1}, {-1, "\xEF\xBF\xBF", 1},
      {32, "7,25", 4}, {0, "7,25", 4},  {13, "7,25", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    pozycje->StartCellEdit(c.key);
    EXPECT_EQ(txtEdycja.Text(), c.text);
    EXPECT_EQ(txtEdycja.SelStart(), c.caret);
    EXPECT_TRUE(txtEdycja.Visible());
    EXPECT_TRUE(txtEdycja.HasFocus());
  }
}

// The keys of the box, in both locales: what lands in the cell, whether the "not a number" box
// came, and where the current row ends.
TEST_F(CellEditorTest, KeysInTheBoxCommitDropOrMove) {
  struct Case {
    const char* sep;
    int row;
    const char* typed;
    int key;
    const char* cell;  // the edited cell afterwards
    bool refused;
    int row_after;
  };
  const Case cases[] = {
      {",", 2, "12.5", forms::kKeyReturn, "12,50", false, 2},
      {".", 2, "12,5", forms::kKeyReturn, "12.50", false, 2},
      {",", 2, "-3", forms::kKeyReturn, "-3,00", false, 2},
      {",", 2, "abc", forms::kKeyReturn, "1,00", true, 2},
      {".", 2, "abc", forms::kKeyReturn, "1,00", true, 2},
      {",", 2, "", forms::kKeyReturn, "1,00", true, 2},
      {",", 2, "1.234,5", forms::kKeyReturn, "1,00", true, 2},
      {",", 2, "9", forms::kKeyEscape, "1,00", false, 2},
      {",", 1, "4", forms::kKeyUp, "4,00", false, 1},
      {",", 2, "4", forms::kKeyUp, "4,00", false, 1},
      {",", 2, "x", forms::kKeyUp, "1,00", true, 1},
      {".", 3, "4.5", forms::kKeyDown, "4.50", false, 3},
      {",", 2, "4", forms::kKeyDown, "4,00", false, 3},
      {",", 2, "x", forms::kKeyDown, "1,00", true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sep) + " row " + std::to_string(c.row) + " \"" + c.typed +
                 "\" key " + std::to_string(c.key));
    UseSeparator(c.sep);
    grdPozycje.SetTextMatrix(c.row, kQty, "1,00");
    host.ClearMessages();
    EditQuantity(c.row, c.typed);
    host.PressKey(txtEdycja, c.key);

    EXPECT_EQ(grdPozycje.TextMatrix(c.row, kQty), c.cell);
    EXPECT_FALSE(txtEdycja.Visible());
    EXPECT_TRUE(grdPozycje.HasFocus());
    EXPECT_EQ(grdPozycje.Row(), c.row_after);
    bool committed = !c.refused && c.key != forms::kKeyEscape;
    EXPECT_EQ(log, committed ? std::vector<std::string>{"RecalculateTotals"}
                             : std::vector<std::string>{});
    if (c.refused) {
      ASSERT_EQ(host.Messages().size(), 1u);
      const headless::ShownMessage& m = host.Messages()[0];
      EXPECT_EQ(m.text, "Некорректное значение поля Номер.");
      EXPECT_EQ(m.title, "KVAD");
      EXPECT_EQ(m.icon, forms::MsgIcon::kExclamation);
    } else {
      EXPECT_THAT(host.Messages(), IsEmpty());
    }
    grdPozycje.SetRow(1);
  }
  EXPECT_THAT(host.Problems(), IsEmpty());
}

TEST_F(CellEditorTest, ClickingAnotherCellCommitsIntoTheEditedCell) {
  EditQuantity(2, "12.5");
  ASSERT_TRUE(host.ClickCell(grdPozycje, 3, 5));
  EXPECT_EQ(grdPozycje.TextMatrix(2, kQty), "12,50");
  EXPECT_EQ(grdPozycje.TextMatrix(3, 5), "");
  EXPECT_EQ(grdPozycje.TextMatrix(3, kQty), "1,00");
  EXPECT_EQ(grdPozycje.Row(), 3);
  EXPECT_EQ(grdPozycje.Col(), 5);
  EXPECT_FALSE(txtEdycja.Visible());
  EXPECT_THAT(log, ElementsAre("RecalculateTotals"));
}

TEST_F(CellEditorTest, LeavingTheBoxWithNoNumberDropsTheEdit) {
  EditQuantity(2, "abc");
  ASSERT_TRUE(host.ClickCell(grdPozycje, 3, kQty));
  EXPECT_EQ(grdPozycje.TextMatrix(2, kQty), "1,00");
  EXPECT_EQ(grdPozycje.TextMatrix(3, kQty), "1,00");
  EXPECT_FALSE(txtEdycja.Visible());
  EXPECT_THAT(host.MessageTexts(), ElementsAre("Некорректное значение поля Номер."));
  EXPECT_THAT(log, IsEmpty());
}

// A number typed in place past the reach of a number (or carried past it by the column's
// decimals) is refused with the box of a value that is no number, by Enter or a click alike: the
// cell keeps what it held, and the user is told, never left with the old value unseen.
TEST_F(CellEditorTest, ANumberPastTheReachIsRefusedWithTheBox) {
  pozycje->options().decimals = 3;
  for (const std::string& typed :
       {std::string(40, '9'), std::string(38, '9') + ",9996", std::string("1e40")}) {
    for (const int key : {forms::kKeyReturn, 0}) {
      SCOPED_TRACE(typed + (key == 0 ? " by a click" : " by Enter"));
      EditRowTwoAndLeave(typed, key);
      EXPECT_EQ(grdPozycje.TextMatrix(2, kQty), "1,00");
      EXPECT_THAT(host.MessageTexts(), ElementsAre("Некорректное значение поля Номер."));
      EXPECT_THAT(log, IsEmpty());
    }
  }
}

TEST_F(CellEditorTest, ScrollingKeepsTheBoxOverTheEditedCell) {
  grdPozycje.SetRows(30);
  grdPozycje.SetRowHeight(-1, 300);
  EditQuantity(20, "5");
  int before = txtEdycja.Top();
  ASSERT_TRUE(grdPozycje.UserScroll(8, 1));
  EXPECT_TRUE(txtEdycja.Visible());
  EXPECT_EQ(txtEdycja.Top(), before - 7 * 300);
  EXPECT_EQ(txtEdycja.Top(), 1200 + grdPozycje.CellTop());
  EXPECT_EQ(txtEdycja.Text(), "5");

  // A closed box stays where it was.
  host.PressKey(txtEdycja, forms::kKeyEscape);
  int left = txtEdycja.Left();
  ASSERT_TRUE(grdPozycje.UserScroll(1, 4));
  EXPECT_EQ(txtEdycja.Left(), left);
}

// A box left open when the focus went elsewhere is committed when any grid takes the focus,
// the other grids' boxes first, in the order the control gave.
TEST_F(CellEditorTest, AGridTakingTheFocusCommitsTheOtherBoxesFirst) {
  OpenRateAndTotalEdits();

  host.Focus(grdPozycje);
  EXPECT_THAT(log, ElementsAre("commit grdSuma", "commit grdStawki"));
  EXPECT_EQ(grdStawki.TextMatrix(1, 1), "8,00");
  EXPECT_EQ(grdSuma.TextMatrix(1, 1), "9,00");
  EXPECT_FALSE(txtEdycjaStawki.Visible());
  EXPECT_FALSE(txtEdycjaSuma.Visible());
}

TEST_F(CellEditorTest, LinkedEditorsCommitTheOthersInTheOrderOfTheirLink) {
  CommitOthersFirst({pozycje.get(), stawki.get(), suma.get()});
  OpenRateAndTotalEdits();

  host.Focus(grdPozycje);
  EXPECT_THAT(log, ElementsAre("commit grdStawki", "commit grdSuma"));
}

TEST_F(CellEditorTest, CommitFromCodeWritesAnOpenEditOnce) {
  EditQuantity(2, "6");
  host.Click(btnDodaj);
  pozycje->Commit();
  pozycje->Commit();
  EXPECT_EQ(grdPozycje.TextMatrix(2, kQty), "6,00");
  EXPECT_THAT(log, ElementsAre("RecalculateTotals"));
}

TEST_F(CellEditorTest, EnterInTheGridActsAsItsDoubleClick) {
  grdPozycje.SetRow(2);
  grdPozycje.SetCol(kQty);
  host.PressKey(grdPozycje, forms::kKeyReturn);
  EXPECT_THAT(log, ElementsAre("grdPozycje_DblClick"));
  EXPECT_TRUE(txtEdycja.Visible());
  EXPECT_EQ(txtEdycja.Text(), "1,00");

  // Grids without a double click of their own ignore both.
  host.PressKey(grdStawki, forms::kKeyReturn);
  host.DblClickCell(grdSuma, 1, 1);
  EXPECT_FALSE(txtEdycjaStawki.Visible());
  EXPECT_FALSE(txtEdycjaSuma.Visible());
}

TEST_F(CellEditorTest, EnterTypesNothingIntoTheBox) {
  EditQuantity(2, "x");
  int key = forms::kKeyReturn;
  txtEdycja.on_key_press.Raise(key);
  EXPECT_EQ(key, 0);
  key = 'a';
  txtEdycja.on_key_press.Raise(key);
  EXPECT_EQ(key, 'a');
}

TEST_F(CellEditorTest, TheBoxLosesTheFocusBeforeTheGridCommits) {
  pozycje->options().box_lost_focus = [this] { log.push_back("txtEdycja_LostFocus"); };
  EditQuantity(2, "2");
  host.PressKey(txtEdycja, forms::kKeyReturn);
  EXPECT_THAT(log, ElementsAre("txtEdycja_LostFocus", "RecalculateTotals"));
}

// The order control's edition: quantities with 3 decimals and its own translated message.
TEST_F(CellEditorTest, DecimalsAndMessageAreTheControlsOwn) {
  pozycje->options().decimals = 3;
  pozycje->options().numeric = {"Vigane väärtus", "KVAD"};
  EditQuantity(2, "2.5");
  host.PressKey(txtEdycja, forms::kKeyReturn);
  EXPECT_EQ(grdPozycje.TextMatrix(2, kQty), "2,500");
  EditQuantity(2, "x");
  host.PressKey(txtEdycja, forms::kKeyReturn);
  EXPECT_THAT(host.MessageTexts(), ElementsAre("Vigane väärtus"));
}

// An editor opened over a cell and left with nothing typed writes the cell's own text back,
// byte for byte, whatever it holds and however the editor would have normalised a typed value.
TEST_F(CellEditorTest, AnEditLeftUnchangedKeepsTheCellsText) {
  struct Case {
    const char* cell;
    int key;  // 0: the box left by a click on another cell
  };
  const Case cases[] = {
      {"450,075", forms::kKeyReturn},
      {"450,075", 0},
      {"450,075", forms::kKeyDown},
      {"", forms::kKeyReturn},
      {"", 0},
      {"n/a", forms::kKeyReturn},
      {"-1", 0},
  };
  pozycje->options().normalize = [](const std::string& text) { return text + "0"; };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.cell + "\" key " + std::to_string(c.key));
    grdPozycje.SetRow(1);
    grdPozycje.SetTextMatrix(2, kQty, c.cell);
    host.ClearMessages();
    ASSERT_TRUE(host.DblClickCell(grdPozycje, 2, kQty));
    ASSERT_EQ(txtEdycja.Text(), c.cell);
    if (c.key == 0) {
      ASSERT_TRUE(host.ClickCell(grdPozycje, 3, 5));
    } else {
      host.PressKey(txtEdycja, c.key);
    }
    EXPECT_EQ(grdPozycje.TextMatrix(2, kQty), c.cell);
    EXPECT_FALSE(txtEdycja.Visible());
    EXPECT_THAT(host.Messages(), IsEmpty());
  }
  // Typed back to the cell's own text, it is the same; opened by a typed character, it is a new
  // value and normalised as any.
  grdPozycje.SetRow(1);
  grdPozycje.SetTextMatrix(2, kQty, "2,5");
  EditQuantity(2, "2,5");
  host.PressKey(txtEdycja, forms::kKeyReturn);
  EXPECT_EQ(grdPozycje.TextMatrix(2, kQty), "2,5");
  grdPozycje.SetRow(2);
  pozycje->StartCellEdit('2');
  host.PressKey(txtEdycja, forms::kKeyReturn);
  EXPECT_EQ(grdPozycje.TextMatrix(2, kQty), "20,00");
}

TEST_F(CellEditorTest, ANormaliserEnterMovingDownAndAHookAfterEscAreOptions) {
  pozycje->options().decimals = 3;
  // A clamp to 0..10 that refuses what is no number, as a quantity column may want.
  pozycje->options().normalize = [](const std::string& text) -> std::string {
    std::string value = text;
    const std::string n = numbers::NormalizeNumber(value, 3);
    const std::optional<double> v = numbers::ToLocaleDouble(n);
    if (!v) return "";
    return *v > 10 ? "10" : *v < 0 ? "0" : n;
  };
  pozycje->options().enter_moves_down = true;
  pozycje->options().after_escape = [this] { log.push_back("after Esc"); };

  EditQuantity(2, "12");
  host.PressKey(txtEdycja, forms::kKeyReturn);
  EXPECT_EQ(grdPozycje.TextMatrix(2, kQty), "10,000");
  EXPECT_EQ(grdPozycje.Row(), 3) << "Enter moves one row down";
  EditQuantity(3, "-3");
  host.PressKey(txtEdycja, forms::kKeyReturn);
  EXPECT_EQ(grdPozycje.TextMatrix(3, kQty), "0,000");
  EXPECT_EQ(grdPozycje.Row(), 3) << "and stays on the last row";
  EditQuantity(3, "abc");
  host.PressKey(txtEdycja, forms::kKeyReturn);
  EXPECT_EQ(grdPozycje.TextMatrix(3, kQty), "0,000");
  EXPECT_THAT(host.MessageTexts(), ElementsAre("Некорректное значение поля Номер."));
  EditQuantity(3, "5");
  host.PressKey(txtEdycja, forms::kKeyEscape);
  EXPECT_EQ(grdPozycje.TextMatrix(3, kQty), "0,000");
  EXPECT_THAT(log, ElementsAre("after Esc"));
}

TEST_F(CellEditorTest, AValueCheckRefusesWithItsOwnBoxOrQuietly) {
  struct Case {
    const char* refusal;  // "": quietly
    const char* typed;
    int key;  // 0: the box left by a click on another cell
    const char* cell;
    bool refused;
  };
  const Case cases[] = {
      {"Below what is packed", "7", forms::kKeyReturn, "7,00", false},
      {"Below what is packed", "3", forms::kKeyReturn, "1,00", true},
      {"Below what is packed", "3", forms::kKeyDown, "1,00", true},
      {"Below what is packed", "3", 0, "1,00", true},
      {"", "3", forms::kKeyReturn, "1,00", true},
      {"", "3", 0, "1,00", true},
      {"", "7", 0, "7,00", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.refusal + "\" \"" + c.typed + "\" key " +
                 std::to_string(c.key));
    // Takes what the commit would write, not what was typed: 5 and more.
    std::vector<std::string> checked;
    pozycje->options().accept = {.accepts =
                                     [&checked](const std::string& text) {
                                       checked.push_back(text);
                                       return numbers::ToLocaleDouble(text).value_or(0) >= 5;
                                     },
                                 .refusal_text = c.refusal};
    EditRowTwoAndLeave(c.typed, c.key);

    EXPECT_EQ(grdPozycje.TextMatrix(2, kQty), c.cell);
    EXPECT_FALSE(txtEdycja.Visible());
    EXPECT_EQ(log, c.refused ? std::vector<std::string>{}
                             : std::vector<std::string>{"RecalculateTotals"});
    ASSERT_FALSE(checked.empty());
    EXPECT_EQ(checked[0], std::string(c.typed) + ",00");
    if (c.refused && *c.refusal != '\0') {
      ASSERT_EQ(host.Messages().size(), 1u);
      EXPECT_EQ(host.Messages()[0].text, c.refusal);
      EXPECT_EQ(host.Messages()[0].title, "KVAD");
      EXPECT_EQ(host.Messages()[0].icon, forms::MsgIcon::kCritical);
    } else {
      EXPECT_THAT(host.Messages(), IsEmpty());
    }
  }
}

TEST_F(CellEditorTest, AValueCheckRunsOnlyOnANumber) {
  bool asked = false;
  pozycje->options().accept = {.accepts = [&asked](const std::string&) { return asked = true; },
                               .refusal_text = "never shown"};
  EditQuantity(2, "abc");
  host.PressKey(txtEdycja, forms::kKeyReturn);
  EXPECT_FALSE(asked);
  EXPECT_THAT(host.MessageTexts(), ElementsAre("Некорректное значение поля Номер."));
}

// A text editor writes what it is given, as typed or as its normaliser makes it; no "not a
// number" box, only its own check may refuse (here the amount form of a text editor: three
// decimals, an emptied cell taken, what is no number dropped without a word).
TEST_F(CellEditorTest, ATextEditorTakesItsTextAsNormalizeAndItsOwnCheckLeaveIt) {
  enum Form { kAsTyped, kTrimmed, kAmount };
  struct Case {
    Form form;
    const char* typed;
    int key;  // 0: the box left by a click on another cell
    const char* cell;
    bool committed;
  };
  const Case cases[] = {
      {kAsTyped, "A&B 12.5", forms::kKeyReturn, "A&B 12.5", true},
      {kAsTyped, " 7 ", forms::kKeyDown, " 7 ", true},
      {kAsTyped, "", forms::kKeyReturn, "", true},
      {kAsTyped, "x", 0, "x", true},
      {kAsTyped, "x", forms::kKeyEscape, "1,00", false},
      {kTrimmed, "  U-3 ", forms::kKeyReturn, "U-3", true},
      {kAmount, "12.5", forms::kKeyReturn, "12,500", true},
      {kAmount, "", forms::kKeyUp, "", true},
      {kAmount, "abc", forms::kKeyReturn, "1,00", false},
      {kAmount, "1.234,5", 0, "1,00", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("form ") + std::to_string(c.form) + " \"" + c.typed + "\" key " +
                 std::to_string(c.key));
    CellEditorOptions& options = pozycje->options();
    options.value = CellValue::kText;
    options.normalize = nullptr;
    options.accept = {};
    // As typed: the editor of a free text, which keeps the white space around it when left.
    txtEdycja.SetHolds(c.form == kAsTyped ? forms::Holds::kFreeText : forms::Holds::kValue);
    if (c.form == kTrimmed) options.normalize = [](const std::string& t) { return text::Trim(t); };
    if (c.form == kAmount) {
      options.normalize = [](const std::string& t) { return numbers::NormalizedNumber(t, 3); };
      options.accept.accepts = [](const std::string& t) {
        return t.empty() || numbers::IsLocaleNumber(t);
      };
    }
    EditRowTwoAndLeave(c.typed, c.key);

    EXPECT_EQ(grdPozycje.TextMatrix(2, kQty), c.cell);
    EXPECT_FALSE(txtEdycja.Visible());
    EXPECT_EQ(log, c.committed ? std::vector<std::string>{"RecalculateTotals"}
                               : std::vector<std::string>{});
    EXPECT_THAT(host.Messages(), IsEmpty());
  }
}

// White space alone (a copied cell's line break, a tab) is the empty value in every editor, as
// the empty text is: emptied where "" empties the cell, refused where "" is refused, and never
// the old value kept, whether the box is left by a key or by a click on another cell.
TEST_F(CellEditorTest, WhiteSpaceAloneIsTheEmptyValue) {
  enum Form { kNumberEditor, kFreeText, kAmount };
  struct Outcome {
    std::string cell;
    std::vector<std::string> messages;
    bool operator==(const Outcome&) const = default;
  };
  for (const Form form : {kNumberEditor, kFreeText, kAmount}) {
    CellEditorOptions& options = pozycje->options();
    options.value = form == kNumberEditor ? CellValue::kNumber : CellValue::kText;
    options.normalize = nullptr;
    options.accept = {};
    txtEdycja.SetHolds(form == kFreeText ? forms::Holds::kFreeText : forms::Holds::kValue);
    if (form == kAmount) {
      options.normalize = [](const std::string& t) { return numbers::NormalizedNumber(t, 3); };
      options.accept.accepts = [](const std::string& t) {
        return t.empty() || numbers::IsLocaleNumber(t);
      };
    }
    for (const int key : {forms::kKeyReturn, 0}) {
      auto outcome = [&](const std::string& pasted) {
        grdPozycje.SetRow(1);
        grdPozycje.SetTextMatrix(2, kQty, "1,00");
        host.ClearMessages();
        EXPECT_TRUE(host.DblClickCell(grdPozycje, 2, kQty));
        EXPECT_TRUE(host.PasteText(txtEdycja, pasted));
        if (key == 0) {
          EXPECT_TRUE(host.ClickCell(grdPozycje, 3, 5));
        } else {
          host.PressKey(txtEdycja, key);
        }
        EXPECT_FALSE(txtEdycja.Visible());
        return Outcome{grdPozycje.TextMatrix(2, kQty), host.MessageTexts()};
      };
      const Outcome empty = outcome("");
      for (const char* pasted : {"\r\n", "\t", " \t", "\n  "}) {
        SCOPED_TRACE("form " + std::to_string(form) + " key " + std::to_string(key) + " " +
                     testing::PrintToString(pasted));
        EXPECT_EQ(outcome(pasted), empty);
      }
    }
  }
}

TEST_F(CellEditorTest, AnErrorInEditKeyCodeIsShownAndTheKeyIgnored) {
  EditQuantity(2, "3");
  grdPozycje.SetEnabled(false);  // the grid can no longer take the focus
  host.PressKey(txtEdycja, forms::kKeyReturn);
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].title, "Ошибка в EditKeyCode()");
  EXPECT_EQ(host.Messages()[0].icon, forms::MsgIcon::kCritical);
  EXPECT_FALSE(host.Messages()[0].text.empty());
  EXPECT_EQ(grdPozycje.TextMatrix(2, kQty), "1,00");
}

TEST_F(CellEditorTest, AFailingCommitFollowUpIsShownNotThrown) {
  pozycje->options().after_commit = [] { throw std::runtime_error("Division by zero"); };
  EditQuantity(2, "3");
  EXPECT_NO_THROW(host.PressKey(txtEdycja, forms::kKeyReturn));
  EXPECT_EQ(grdPozycje.TextMatrix(2, kQty), "3,00");
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].text, "Division by zero");
  EXPECT_EQ(host.Messages()[0].title, "Ошибка в grdPozycje_GotFocus()");
}

TEST_F(CellEditorTest, CheckNumericFollowsTheLocale) {
  struct Case {
    const char* sep;
    const char* text;
    bool numeric;
  };
  const Case cases[] = {{",", "12,5", true}, {",", "12.5", false}, {".", "12.5", true},
                        {".", " -7 ", true}, {",", "", false},     {",", "1e3", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sep) + " \"" + c.text + "\"");
    UseSeparator(c.sep);
    host.ClearMessages();
    EXPECT_EQ(CheckNumeric(host, c.text), c.numeric);
    EXPECT_EQ(host.Messages().size(), c.numeric ? 0u : 1u);
  }
}

}  // namespace
}  // namespace kvad::grid
