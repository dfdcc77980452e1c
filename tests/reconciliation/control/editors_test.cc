// The four cell editors: which opens where, the keys that commit, drop or move, the amount's
// commit with its balance type and recalculation, and the operation combo.

#include <gmock/gmock.h>

#include <functional>

#include "tests/reconciliation/control/reconciliation_fixture.h"

namespace kvad::reconciliation {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

enum Editor { kNone, kCombo, kText, kDate, kAmount };

class EditorsTest : public ReconciliationTest {
 protected:
  // Lines 1 and 2 received (a supplier credit of 120,500, a supplier debit of 100,000), lines 3
  // and 4 the user's own (a debit of 5, then a credit of 7, operation 2).
  void SetUp() override {
    ReconciliationTest::SetUp();
    StartWith(support::Statement(
        StatementHeader(), BuyerLine("1", "1", "D", "120.5") + BuyerLine("2", "3", "C", "100")));
    PutUserLine("5", "");
    PutUserLine("", "7");
    page_.ClearMessages();
  }
  void PutUserLine(const std::string& debit, const std::string& credit) {
    ReconciliationSurface& s = w();
    s.cboxDocOperType.SetListIndex(1);
    s.txtDocumentNUmber.SetText("U-" + std::to_string(c().LineCount + 1));
    s.dtDocumentDate.SetValue(forms::DateTime::Date(2024, 2, 29));
    s.txtSuppTotalGrossAmountD.SetText(debit);
    s.txtSuppTotalGrossAmountC.SetText(credit);
    ASSERT_TRUE(page_.Click(s.btnDodaj));
  }
  Editor Open() const {
    const ReconciliationSurface& s = control_->Widgets();
    if (s.cboxDocOperTypeShow.Visible()) return kCombo;
    if (s.txtEdycja.Visible()) return kText;
    if (s.dtDocumentDateShow.Visible()) return kDate;
    if (s.txtEdycjaNum.Visible()) return kAmount;
    return kNone;
  }
  // Double-clicks the cell and gives the editor that opened, closing it with Esc.
  Editor OpenedOn(int row, int col) {
    EXPECT_TRUE(w().grdPozycje.UserDblClickCell(row, col));
    const Editor open = Open();
    if (open == kCombo) page_.PressKey(w().cboxDocOperTypeShow, forms::kKeyEscape);
    if (open == kText) page_.PressKey(w().txtEdycja, forms::kKeyEscape);
    if (open == kDate) page_.PressKey(w().dtDocumentDateShow, forms::kKeyEscape);
    if (open == kAmount) page_.PressKey(w().txtEdycjaNum, forms::kKeyEscape);
    return open;
  }
  // Types the amount into the open amount editor and presses the key.
  void TypeAmount(const std::string& text, int key) {
    ASSERT_EQ(Open(), kAmount);
    ASSERT_TRUE(page_.ReplaceText(w().txtEdycjaNum, text));
    ASSERT_TRUE(page_.PressKey(w().txtEdycjaNum, key));
  }
};

TEST_F(EditorsTest, WhichEditorOpensWhere) {
  const std::vector<Editor> received = {kNone,   kNone, kNone, kNone, kNone, kNone, kNone,
                                        kAmount, kNone, kNone, kNone, kNone, kNone, kNone};
  const std::vector<Editor> users = {kNone,   kCombo, kText, kDate, kNone, kNone, kAmount,
                                     kAmount, kNone,  kNone, kNone, kNone, kNone, kNone};
  // Column 0 is the fixed column: a click there never makes it current.
  for (int col = 1; col < kLineCols; ++col) {
    SCOPED_TRACE(col);
    EXPECT_EQ(OpenedOn(1, col), received[static_cast<size_t>(col)]);
    EXPECT_EQ(OpenedOn(3, col), users[static_cast<size_t>(col)]);
  }
  // A received line's blank supplier debit opens nothing, its filled one does.
  EXPECT_EQ(OpenedOn(2, kColSupplierDebit), kAmount);
  EXPECT_EQ(OpenedOn(2, kColSupplierCredit), kNone);
  EXPECT_THAT(page_.Messages(), IsEmpty());
}

TEST_F(EditorsTest, TheAmountEditorByItsKeys) {
  // 12.5 and Enter in the user's credit line's debit: the credit goes, the debit's type comes.
  ASSERT_TRUE(w().grdPozycje.UserDblClickCell(4, kColSupplierDebit));
  TypeAmount("12.5", forms::kKeyReturn);
  EXPECT_THAT(Cells(4, kColSupplierDebit, kColSupplierBalanceType),
              ElementsAre("12,500", "", "U", "", "D"));
  EXPECT_EQ(Total(kSumSupplierDebit), "117,500");
  EXPECT_EQ(Total(kSumSupplierCredit), "120,500");
  EXPECT_EQ(w().grdPozycje.Row(), 4) << "the last line stays current";
  EXPECT_EQ(Open(), kNone);

  // "abc" is dropped without a word.
  ASSERT_TRUE(w().grdPozycje.UserDblClickCell(3, kColSupplierDebit));
  TypeAmount("abc", forms::kKeyReturn);
  EXPECT_EQ(Cell(3, kColSupplierDebit), "5,000");
  EXPECT_EQ(w().grdPozycje.Row(), 4) << "Enter moves down";
  EXPECT_THAT(page_.Messages(), IsEmpty());

  // Esc changes nothing.
  ASSERT_TRUE(w().grdPozycje.UserDblClickCell(3, kColSupplierDebit));
  TypeAmount("99", forms::kKeyEscape);
  EXPECT_EQ(Cell(3, kColSupplierDebit), "5,000");
  EXPECT_EQ(Total(kSumSupplierDebit), "117,500");

  // Up on the first line and Down on the last commit and stay.
  ASSERT_TRUE(w().grdPozycje.UserDblClickCell(1, kColSupplierCredit));
  TypeAmount("3", forms::kKeyUp);
  EXPECT_EQ(Cell(1, kColSupplierCredit), "3,000");
  EXPECT_EQ(w().grdPozycje.Row(), 1);
  ASSERT_TRUE(w().grdPozycje.UserDblClickCell(4, kColSupplierDebit));
  TypeAmount("4", forms::kKeyDown);
  EXPECT_EQ(Cell(4, kColSupplierDebit), "4,000");
  EXPECT_EQ(w().grdPozycje.Row(), 4);
}

// Leaving the amount editor by a click on another cell commits the amount into the edited cell,
// or drops what is no number, without a box either way.
TEST_F(EditorsTest, AnAmountLeftByAClickIsCommittedOrDropped) {
  forms::Grid& g = w().grdPozycje;
  ASSERT_TRUE(g.UserDblClickCell(3, kColSupplierDebit));
  ASSERT_TRUE(page_.ReplaceText(w().txtEdycjaNum, "8,25"));
  ASSERT_TRUE(page_.ClickCell(g, 4, kColDocumentNumber));
  EXPECT_EQ(Cell(3, kColSupplierDebit), "8,250");
  EXPECT_EQ(Total(kSumSupplierDebit), "108,250");

  ASSERT_TRUE(g.UserDblClickCell(3, kColSupplierDebit));
  ASSERT_TRUE(page_.ReplaceText(w().txtEdycjaNum, "8 kg"));
  ASSERT_TRUE(page_.ClickCell(g, 4, kColDocumentNumber));
  EXPECT_EQ(Cell(3, kColSupplierDebit), "8,250");
  EXPECT_EQ(Cell(4, kColDocumentNumber), "U-4");
  EXPECT_EQ(Open(), kNone);
  EXPECT_THAT(page_.Messages(), IsEmpty());
}

// The commands' pictures take no focus: an open amount is tidied and checked as a click on
// another cell does it before the command runs, a text that is no number dropped, a number past
// the reach of a number kept for the line check (no sum takes it).
TEST_F(EditorsTest, ACommandCommitsAnOpenAmountAsAClickOnAnotherCellDoes) {
  struct Command {
    const char* name;
    std::function<void()> run;
  };
  const Command commands[] = {
      {"send", [this] { page_.QueueAnswer(forms::MsgAnswer::kNo); }},
      {"save", [this] { ChooseFile(""); }},
      {"load", [this] { ChooseFile(""); }},
      {"add", [] {}},
  };
  forms::ImageButton* const buttons[] = {&w().btnPrzeslij, &w().btnZapisz, &w().btnWczytaj,
                                         &w().btnDodaj};
  struct Case {
    std::string typed;
    std::string cell;
    std::string total;
  };
  for (std::size_t i = 0; i < std::size(commands); ++i) {
    for (const Case& t : {Case{"118.5", "118,500", "125,500"}, Case{"abc", "120,500", "127,500"},
                          Case{"1e309", "1e309", "7,000"}}) {
      SCOPED_TRACE(std::string(commands[i].name) + " " + t.typed);
      w().grdPozycje.SetTextMatrix(1, kColSupplierCredit, "120,500");
      c().Przelicz();
      ASSERT_TRUE(w().grdPozycje.UserDblClickCell(1, kColSupplierCredit));
      ASSERT_TRUE(page_.ReplaceText(w().txtEdycjaNum, t.typed));
      commands[i].run();
      ASSERT_TRUE(page_.Click(*buttons[i]));
      EXPECT_EQ(Open(), kNone);
      EXPECT_THAT(Cells(1, kColSupplierDebit, kColSupplierBalanceType),
                  ElementsAre("", t.cell, "D", "D", "C"));
      EXPECT_EQ(Total(kSumSupplierCredit), t.total);
    }
  }
}

// A number past the reach of a number typed into a received line's amount or a user line's is
// the user's: the cell keeps it as typed, no sum takes it, and save and send refuse the line by
// that field, so the old amount never goes in its place.
TEST_F(EditorsTest, AnAmountPastTheReachIsKeptAndRefusedBySaveAndSend) {
  const std::string forty_digits(40, '9');
  const std::string far_past(150, '7');
  struct Case {
    int row;
    int col;
    std::string typed;
    std::string field;
  };
  const Case cases[] = {
      {1, kColSupplierCredit, forty_digits, kTitleSupplierCredit},
      {3, kColSupplierDebit, forty_digits, kTitleSupplierDebit},
      {3, kColSupplierDebit, forty_digits + ",5", kTitleSupplierDebit},
      {4, kColSupplierCredit, "-" + forty_digits + ".25", kTitleSupplierCredit},
      {1, kColSupplierCredit, "1e40", kTitleSupplierCredit},
      {3, kColSupplierDebit, far_past, kTitleSupplierDebit},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.typed);
    const std::string held = Cell(t.row, t.col);
    ASSERT_TRUE(w().grdPozycje.UserDblClickCell(t.row, t.col));
    TypeAmount(t.typed, forms::kKeyReturn);
    EXPECT_EQ(Cell(t.row, t.col), t.typed);
    EXPECT_FALSE(c().CheckLine(t.row));
    EXPECT_EQ(Total(kSumSupplierDebit), t.col == kColSupplierDebit ? "100,000" : "105,000");

    page_.ClearMessages();
    portal_.ClearRequests();
    const std::size_t dialogs = page_.ModalForms().size();
    ASSERT_TRUE(page_.Click(w().btnZapisz));
    ASSERT_TRUE(page_.Click(w().btnPrzeslij));
    const std::string refusal =
        "В позиции № " + std::to_string(t.row) + " неправильная величина в поле ‘" + t.field + "’";
    EXPECT_THAT(page_.MessageTexts(), ElementsAre(refusal, refusal));
    EXPECT_EQ(page_.ModalForms().size(), dialogs) << "no file asked for";
    EXPECT_THAT(portal_.Requests(), IsEmpty());
    w().grdPozycje.SetTextMatrix(t.row, t.col, held);
    c().Przelicz();
  }
}

// A line's balance type follows the amount it holds: leaving one side empty while the other
// holds a number keeps the other's type, and the response carries what the grid shows.
TEST_F(EditorsTest, EmptyingOneSideKeepsTheTypeOfTheAmountTheLineHolds) {
  struct Case {
    int row, col;
    const char* typed;
    std::vector<std::string> cells;  // the supplier's debit to balance type
    const char* amount;              // the line's SupplierTotalGrossAmount written
  };
  const Case cases[] = {
      {4, kColSupplierDebit, "", {"", "7,000", "U", "", "C"}, "7.000"},
      {4, kColSupplierDebit, " ", {"", "7,000", "U", "", "C"}, "7.000"},
      {3, kColSupplierCredit, "", {"5,000", "", "U", "", "D"}, "5.000"},
      {2, kColSupplierDebit, "", {"", "", "D", "C", ""}, ""},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(std::to_string(t.row) + " " + std::to_string(t.col));
    ASSERT_TRUE(w().grdPozycje.UserDblClickCell(t.row, t.col));
    TypeAmount(t.typed, forms::kKeyReturn);
    EXPECT_EQ(Cells(t.row, kColSupplierDebit, kColSupplierBalanceType), t.cells);
    const std::optional<xml::Document> response = c().MakeCOACSUResponse();
    ASSERT_TRUE(response);
    const std::string item = "//Line[" + std::to_string(t.row) + "]/Line-Item/";
    EXPECT_EQ(response->SelectSingleNode(item + "SupplierTotalGrossAmount").Text(), t.amount);
    EXPECT_EQ(static_cast<bool>(response->SelectSingleNode(item + "SupplierBalanceType")),
              t.cells.back() != "");
  }
  EXPECT_EQ(Total(kSumSupplierCredit), "127,500");
  EXPECT_THAT(page_.Messages(), IsEmpty());
}

// White space alone pasted or typed into an amount is the empty amount, as "" and blanks are:
// the received 100,000 goes, never kept and sent without a word.
TEST_F(EditorsTest, WhiteSpaceAloneEmptiesAnAmountAsTheEmptyTextDoes) {
  // Typed, a line break is Enter and a tab leaves the box: only blanks and a blank left by a tab
  // are typed.
  struct Case {
    const char* pasted;
    bool paste;
  };
  for (const auto& [pasted, paste] : {Case{"\r\n", true}, Case{"\t", true}, Case{" \t", true},
                                      Case{"   ", true}, Case{" \t", false}, Case{"   ", false}}) {
    SCOPED_TRACE(testing::PrintToString(pasted) + (paste ? " pasted" : " typed"));
    TearDown();
    SetUp();
    ASSERT_TRUE(w().grdPozycje.UserDblClickCell(2, kColSupplierDebit));
    ASSERT_EQ(Open(), kAmount);
    if (paste) {
      ASSERT_TRUE(page_.PasteText(w().txtEdycjaNum, pasted));
    } else {
      ASSERT_TRUE(page_.ReplaceText(w().txtEdycjaNum, pasted));
    }
    ASSERT_TRUE(page_.PressKey(w().txtEdycjaNum, forms::kKeyReturn));
    EXPECT_THAT(Cells(2, kColSupplierDebit, kColSupplierBalanceType),
                ElementsAre("", "", "D", "C", ""));
    const std::optional<xml::Document> response = c().MakeCOACSUResponse();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->SelectSingleNode("//Line[2]/Line-Item/SupplierTotalGrossAmount").Text(),
              "");
    EXPECT_THAT(page_.Messages(), IsEmpty());
  }
}

TEST_F(EditorsTest, AReceivedAmountEmptiedLeavesNoBalanceTypeAndCannotBeEditedAgain) {
  ASSERT_TRUE(w().grdPozycje.UserDblClickCell(1, kColSupplierCredit));
  TypeAmount("", forms::kKeyReturn);
  EXPECT_THAT(Cells(1, kColSupplierDebit, kColSupplierBalanceType),
              ElementsAre("", "", "D", "D", ""));
  EXPECT_EQ(Colour(1, kColSupplierCredit), kReadOnlyColor);
  EXPECT_EQ(OpenedOn(1, kColSupplierCredit), kNone);
}

TEST_F(EditorsTest, TheOperationCombo) {
  forms::Grid& g = w().grdPozycje;
  const int width = g.ColWidth(kColOperation);
  ASSERT_TRUE(g.UserDblClickCell(3, kColOperation));
  ASSERT_EQ(Open(), kCombo);
  EXPECT_EQ(w().cboxDocOperTypeShow.ListIndex(), 1);
  ASSERT_TRUE(w().cboxDocOperTypeShow.UserSelect(4));
  EXPECT_EQ(Cell(3, kColOperation), "Начисление услуг, счет - фактура");
  EXPECT_EQ(Cell(3, kColOperationCode), "5");
  EXPECT_EQ(g.Row(), 4);
  EXPECT_EQ(Open(), kNone);
  EXPECT_EQ(g.ColWidth(kColOperation), width) << "the widths are restored";

  // No code, or 0: the first operation. Esc too gives the widths back.
  for (const char* code : {"", "0"}) {
    SCOPED_TRACE(code);
    g.SetTextMatrix(4, kColOperationCode, code);
    ASSERT_TRUE(g.UserDblClickCell(4, kColOperation));
    EXPECT_EQ(Cell(4, kColOperation), "Приход товара, счет - фактура");
    EXPECT_EQ(w().cboxDocOperTypeShow.ListIndex(), 0);
    EXPECT_NE(g.ColWidth(kColOperation), width);
    page_.PressKey(w().cboxDocOperTypeShow, forms::kKeyEscape);
    EXPECT_EQ(Open(), kNone);
    EXPECT_EQ(g.ColWidth(kColOperation), width);
  }
  // A code beyond the list ends in the double click's box.
  g.SetTextMatrix(4, kColOperationCode, "7");
  ASSERT_TRUE(g.UserDblClickCell(4, kColOperation));
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].title, "Произошла ошибка в grdPozycje_DblClick()");
  EXPECT_EQ(Open(), kNone);
}

TEST_F(EditorsTest, TheTextAndTheDateEditors) {
  forms::Grid& g = w().grdPozycje;
  ASSERT_TRUE(g.UserDblClickCell(3, kColDocumentNumber));
  ASSERT_EQ(Open(), kText);
  EXPECT_EQ(w().txtEdycja.Text(), "U-3");
  EXPECT_EQ(w().txtEdycja.Left(), g.Left() + g.ColPos(kColDocumentNumber));
  ASSERT_TRUE(page_.ReplaceText(w().txtEdycja, "A&B"));
  ASSERT_TRUE(page_.PressKey(w().txtEdycja, forms::kKeyReturn));
  EXPECT_EQ(Cell(3, kColDocumentNumber), "A&B");
  EXPECT_EQ(g.Row(), 4);

  ASSERT_TRUE(g.UserDblClickCell(3, kColDocumentDate));
  ASSERT_EQ(Open(), kDate);
  EXPECT_EQ(w().dtDocumentDateShow.Value(), forms::DateTime::Date(2024, 2, 29));
  ASSERT_TRUE(w().dtDocumentDateShow.UserSetValue(forms::DateTime::Date(2024, 1, 9)));
  ASSERT_TRUE(page_.PressKey(w().dtDocumentDateShow, forms::kKeyReturn));
  EXPECT_EQ(Cell(3, kColDocumentDate), "09.01.2024");
  EXPECT_THAT(page_.Messages(), IsEmpty());
}

TEST_F(EditorsTest, EnterInTheGridOpensAndScrollingCarriesTheEditor) {
  forms::Grid& g = w().grdPozycje;
  ASSERT_TRUE(page_.ClickCell(g, 3, kColDocumentDate));
  ASSERT_TRUE(page_.PressKey(g, forms::kKeyReturn));
  ASSERT_EQ(Open(), kDate);
  EXPECT_EQ(w().dtDocumentDateShow.Top(), g.Top() + g.RowPos(3));
  EXPECT_EQ(w().dtDocumentDateShow.Width(), g.ColWidth(kColDocumentDate) - 4);
  const int before = w().dtDocumentDateShow.Top();
  g.SetRowHeight(1, 2 * c().StandardRowHeight);
  ASSERT_TRUE(g.UserScroll(2, 1));
  EXPECT_LT(w().dtDocumentDateShow.Top(), before);
  EXPECT_EQ(w().dtDocumentDateShow.Top(), g.Top() + g.RowPos(3));
  EXPECT_EQ(w().dtDocumentDateShow.Left(), g.Left() + g.ColPos(kColDocumentDate));
}

}  // namespace
}  // namespace kvad::reconciliation
