// The event order the controls rely on: focus moves, grid cell changes, values set from code,
// keys.

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/forms/forms.h"
#include "tests/support/headless_container.h"

namespace kvad::forms {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A dialog with a bit of everything; every event of every widget is written to log.
class Dialog : public Form {
 public:
  // The member widgets are made by their initializers before this body runs, so Controls() already
  // holds all of them. The grid's cell events are logged separately, and the log is cleared so the
  // setup (rows, columns, items) is not counted.
  explicit Dialog(FormHost* host) : Form("DlgTest", host) {
    for (Widget* widget : Controls()) Record(*widget);
    grid.on_enter_cell.Connect([this] { Log("grid.EnterCell " + Cell()); });
    grid.on_leave_cell.Connect([this] { Log("grid.LeaveCell " + Cell()); });
    grid.on_sel_change.Connect([this] { Log("grid.SelChange"); });
    grid.on_scroll.Connect([this] { Log("grid.Scroll"); });
    // Row 0 and column 0 are the fixed headings, and the current cell starts at 1,1, as the cell
    // cases expect.
    grid.SetRows(5);
    grid.SetCols(4);
    combo.AddItem("a");
    combo.AddItem("b");
    combo.AddItem("c");
    list_combo.SetStyle(ComboStyle::kDropDownList);
    list_combo.AddItem("x");
    log.clear();
  }

  TextBox& txtA = Add<TextBox>("txtA");
  TextBox& txtB = Add<TextBox>("txtB");
  ComboBox& combo = Add<ComboBox>("combo");
  ComboBox& list_combo = Add<ComboBox>("list_combo");
  CheckBox& check = Add<CheckBox>("check");
  ListBox& list = Add<ListBox>("list");
  Grid& grid = Add<Grid>("grid");
  CommandButton& btnOK = Add<CommandButton>("btnOK");
  CommandButton& btnCancel = Add<CommandButton>("btnCancel");
  ImageButton& img = Add<ImageButton>("img");
  Label& label = Add<Label>("label");

  std::vector<std::string> log;
  // Every Validate handler copies this into its cancel flag, so one switch refuses the focus move
  // for any widget.
  bool cancel_validate = false;

  void Log(std::string line) { log.push_back(std::move(line)); }

 private:
  // "row,col" of the current cell at the moment the event runs.
  std::string Cell() const { return std::to_string(grid.Row()) + "," + std::to_string(grid.Col()); }

  // The name is copied into each lambda. Key handlers log the code as they see it at their turn;
  // handlers run in the order they were connected.
  void Record(Widget& w) {
    const std::string n = w.Name();
    w.on_click.Connect([this, n] { Log(n + ".Click"); });
    w.on_dbl_click.Connect([this, n] { Log(n + ".DblClick"); });
    w.on_change.Connect([this, n] { Log(n + ".Change"); });
    w.on_got_focus.Connect([this, n] { Log(n + ".GotFocus"); });
    w.on_lost_focus.Connect([this, n] { Log(n + ".LostFocus"); });
    w.on_validate.Connect([this, n](bool& cancel) {
      Log(n + ".Validate");
      cancel = cancel_validate;
    });
    w.on_key_down.Connect(
        [this, n](int& code, int) { Log(n + ".KeyDown " + std::to_string(code)); });
    w.on_key_press.Connect([this, n](int& ch) { Log(n + ".KeyPress " + std::to_string(ch)); });
    w.on_key_up.Connect([this, n](int& code, int) { Log(n + ".KeyUp " + std::to_string(code)); });
    w.on_mouse_down.Connect([this, n](int, int, int, int) { Log(n + ".MouseDown"); });
    w.on_mouse_up.Connect([this, n](int, int, int, int) { Log(n + ".MouseUp"); });
  }
};

// host is declared before dlg, so it is built first and destroyed last, after the dialog that
// points to it.
class EventOrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dlg.Show();  // modeless: the first widget in tab order (txtA) takes the focus
    dlg.log.clear();
  }

  headless::HeadlessContainer host;
  Dialog dlg{&host};
};

// focus_after is the ActiveControl's name after the action, or "" when no widget has the focus.
struct FocusCase {
  const char* name;
  std::function<void(Dialog&)> act;
  std::vector<std::string> events;
  const char* focus_after;
};

TEST_F(EventOrderTest, FocusMovesRunValidateThenLostFocusThenGotFocus) {
  const std::vector<FocusCase> cases = {
      {"click a button",
       [](Dialog& d) { d.btnOK.UserClick(); },
       {"txtA.Validate", "txtA.LostFocus", "btnOK.GotFocus", "btnOK.Click"},
       "btnOK"},
      {"click a button, Validate cancels: focus stays, click dropped",
       [](Dialog& d) {
         d.cancel_validate = true;
         d.btnOK.UserClick();
       },
       {"txtA.Validate"},
       "txtA"},
      {"focus from code",
       [](Dialog& d) { d.txtB.SetFocus(); },
       {"txtA.Validate", "txtA.LostFocus", "txtB.GotFocus"},
       "txtB"},
      {"focus from code, Validate cancels",
       [](Dialog& d) {
         d.cancel_validate = true;
         d.txtB.SetFocus();
       },
       {"txtA.Validate"},
       "txtA"},
      {"target does not cause validation",
       [](Dialog& d) {
         // The target not causing validation skips Validate even though it would cancel.
         d.btnCancel.SetCausesValidation(false);
         d.cancel_validate = true;
         d.btnCancel.UserClick();
       },
       {"txtA.LostFocus", "btnCancel.GotFocus", "btnCancel.Click"},
       "btnCancel"},
      {"an image button takes no focus: no Validate",
       [](Dialog& d) { d.img.UserClick(); },
       {"img.Click"},
       "txtA"},
      {"a label takes no focus", [](Dialog& d) { d.label.UserClick(); }, {"label.Click"}, "txtA"},
      {"Validate hides the widget it runs for: one LostFocus",
       [](Dialog& d) {
         // Adds a second Validate handler that hides txtA; LostFocus is still raised only once.
         d.txtA.on_validate.Connect([&d](bool&) { d.txtA.SetVisible(false); });
         d.txtB.SetFocus();
       },
       {"txtA.Validate", "txtA.LostFocus", "txtB.GotFocus"},
       "txtB"},
      {"hiding the focus owner takes its focus away",
       [](Dialog& d) { d.txtA.SetVisible(false); },
       {"txtA.LostFocus"},
       ""},
      {"Tab moves to the next widget in tab order",
       [](Dialog& d) { d.PressKey(kKeyTab); },
       {"txtA.Validate", "txtA.LostFocus", "txtB.GotFocus"},
       "txtB"},
      {"a disabled button ignores the click",
       [](Dialog& d) {
         d.btnOK.SetEnabled(false);
         d.btnOK.UserClick();
       },
       {},
       "txtA"},
  };
  // Each case gets its own host and dialog, so focus, handlers and cancel_validate never carry
  // over; Show gives txtA the focus first.
  for (const FocusCase& c : cases) {
    SCOPED_TRACE(c.name);
    headless::HeadlessContainer local_host;
    Dialog d(&local_host);
    d.Show();
    d.log.clear();
    c.act(d);
    EXPECT_THAT(d.log, ElementsAreArray(c.events));
    Widget* focus = d.ActiveControl();
    // No focus owner is compared as "".
    EXPECT_EQ(focus == nullptr ? "" : focus->Name(), c.focus_after);
  }
}

// SetFocus throws Error on a disabled widget and on a label, and raises no event.
TEST_F(EventOrderTest, SetFocusOnAWidgetThatCannotTakeItThrows) {
  dlg.txtB.SetEnabled(false);
  EXPECT_THROW(dlg.txtB.SetFocus(), Error);
  EXPECT_THROW(dlg.label.SetFocus(), Error);
  EXPECT_THAT(dlg.log, IsEmpty());
}

struct CellCase {
  const char* name;
  std::function<void(Dialog&)> act;
  std::vector<std::string> events;
};

TEST_F(EventOrderTest, GridCellChangesRunLeaveCellThenTheChangeThenEnterCell) {
  const std::vector<CellCase> cases = {
      {"Row from code",
       [](Dialog& d) { d.grid.SetRow(3); },
       {"grid.LeaveCell 1,1", "grid.EnterCell 3,1", "grid.SelChange"}},
      {"Col from code",
       [](Dialog& d) { d.grid.SetCol(2); },
       {"grid.LeaveCell 1,1", "grid.EnterCell 1,2", "grid.SelChange"}},
      {"the same Row raises nothing", [](Dialog& d) { d.grid.SetRow(1); }, {}},
      {"a click on another cell while a text box has the focus",
       [](Dialog& d) { d.grid.UserClickCell(2, 3); },
       {"txtA.Validate", "txtA.LostFocus", "grid.GotFocus", "grid.MouseDown", "grid.LeaveCell 1,1",
        "grid.EnterCell 2,3", "grid.SelChange", "grid.MouseUp", "grid.Click"}},
      {"a click on a fixed cell moves no cell",
       [](Dialog& d) {
         // The focus goes to the grid first and the log is cleared, so only the click's own events
         // remain.
         d.grid.SetFocus();
         d.log.clear();
         d.grid.UserClickCell(0, 2);
       },
       {"grid.MouseDown", "grid.MouseUp", "grid.Click"}},
      {"a click on a row's heading selects the row",
       [](Dialog& d) {
         d.grid.SetFocus();
         d.log.clear();
         d.grid.UserClickCell(3, 0);
         EXPECT_EQ(d.grid.Row(), 3);
         EXPECT_EQ(d.grid.Col(), 1);
         EXPECT_EQ(d.grid.RowSel(), 3);
         // A row heading click selects the whole row: column 1 through the last column (3), hence
         // a second SelChange.
         EXPECT_EQ(d.grid.ColSel(), d.grid.Cols() - 1);
       },
       {"grid.MouseDown", "grid.LeaveCell 1,1", "grid.EnterCell 3,1", "grid.SelChange",
        "grid.SelChange", "grid.MouseUp", "grid.Click"}},
      {"a double click",
       [](Dialog& d) {
         d.grid.SetFocus();
         d.log.clear();
         d.grid.UserDblClickCell(1, 1);
       },
       {"grid.MouseDown", "grid.MouseUp", "grid.Click", "grid.DblClick"}},
      {"Down arrow",
       [](Dialog& d) {
         d.grid.SetFocus();
         d.log.clear();
         // kKeyDown is logged as 40; the row moves between KeyDown and KeyUp.
         d.PressKey(kKeyDown);
       },
       {"grid.KeyDown 40", "grid.LeaveCell 1,1", "grid.EnterCell 2,1", "grid.SelChange",
        "grid.KeyUp 40"}},
      {"Up arrow in the first row stays there",
       [](Dialog& d) {
         d.grid.SetFocus();
         d.log.clear();
         // Row 1 is the first row that is not fixed, so Up has nowhere to go and only the key
         // events are raised.
         d.PressKey(kKeyUp);
       },
       {"grid.KeyDown 38", "grid.KeyUp 38"}},
      {"a click refused by Validate moves no cell",
       [](Dialog& d) {
         d.cancel_validate = true;
         // A refused Validate stops the click before MouseDown, so no cell moves and the grid gets
         // no focus.
         d.grid.UserClickCell(2, 2);
       },
       {"txtA.Validate"}},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.name);
    headless::HeadlessContainer local_host;
    Dialog d(&local_host);
    d.Show();
    d.log.clear();
    c.act(d);
    EXPECT_THAT(d.log, ElementsAreArray(c.events));
  }
}

struct ValueCase {
  const char* name;
  std::function<void(Dialog&)> act;
  std::vector<std::string> events;
};

// The dialog is not shown here: events from values set in code do not depend on focus.
TEST_F(EventOrderTest, ValuesSetFromCodeRaiseTheirEventsAtOnce) {
  const std::vector<ValueCase> cases = {
      {"combo ListIndex",
       [](Dialog& d) { d.combo.SetListIndex(1); },
       {"combo.Change", "combo.Click"}},
      {"combo Value selects the first equal item",
       [](Dialog& d) { d.combo.SetValue("c"); },
       {"combo.Change", "combo.Click"}},
      {"combo Value equal to the current one raises nothing",
       [](Dialog& d) {
         // Setting the current value again raises nothing.
         d.combo.SetValue("b");
         d.log.clear();
         d.combo.SetValue("b");
       },
       {}},
      {"combo text that is no item: Change only",
       [](Dialog& d) { d.combo.SetText("zzz"); },
       {"combo.Change"}},
      {"combo ListIndex -1: Change, no Click",
       [](Dialog& d) {
         // Clearing a selection raises Change but not Click.
         d.combo.SetListIndex(0);
         d.log.clear();
         d.combo.SetListIndex(-1);
       },
       {"combo.Change"}},
      {"combo ListIndex -1 over a typed text of no item: Change",
       [](Dialog& d) {
         // ListIndex -1 also empties a typed text that is no item, so Change is raised and the
         // text is "".
         d.combo.SetText("typed");
         d.log.clear();
         d.combo.SetListIndex(-1);
         d.Log("text=" + d.combo.Text());
       },
       {"combo.Change", "text="}},
      {"combo ListIndex -1 again over no text raises nothing",
       [](Dialog& d) {
         // A new combo already has no selection and no text, so -1 changes nothing.
         d.combo.SetListIndex(-1);
         d.Log("text=" + d.combo.Text());
       },
       {"text="}},
      {"text box Text", [](Dialog& d) { d.txtB.SetText("x"); }, {"txtB.Change"}},
      {"text box, the same Text", [](Dialog& d) { d.txtB.SetText(""); }, {}},
      {"check box Value", [](Dialog& d) { d.check.SetValue(1); }, {"check.Click"}},
      {"list box ListIndex",
       [](Dialog& d) {
         // AddItem raises no event; only the selection raises Click.
         d.list.AddItem("one");
         d.list.SetListIndex(0);
       },
       {"list.Click"}},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.name);
    headless::HeadlessContainer local_host;
    Dialog d(&local_host);
    d.log.clear();
    c.act(d);
    EXPECT_THAT(d.log, ElementsAreArray(c.events));
  }
}

// Inside Change, Text and ListIndex already hold the new state; free text gives index -1.
TEST_F(EventOrderTest, ComboStateIsSetBeforeItsChangeRuns) {
  std::vector<std::string> seen;
  dlg.combo.on_change.Connect(
      [&] { seen.push_back(dlg.combo.Text() + "@" + std::to_string(dlg.combo.ListIndex())); });
  dlg.combo.SetValue("b");
  dlg.combo.SetValue("free text");
  dlg.combo.SetListIndex(0);
  EXPECT_THAT(seen, ElementsAre("b@1", "free text@-1", "a@0"));
}

// A drop-down list throws Error for a text that is no item and keeps its old, empty text.
TEST_F(EventOrderTest, DropDownListRefusesATextThatIsNoItem) {
  EXPECT_THROW(dlg.list_combo.SetValue("nope"), Error);
  EXPECT_EQ(dlg.list_combo.Text(), "");
  dlg.list_combo.SetValue("x");
  EXPECT_EQ(dlg.list_combo.ListIndex(), 0);
}

// The handler from Record runs first, then this one. Setting "AB" from inside runs a whole nested
// Change; that sees "AB" and does not set the text again, so the recursion stops after one level.
TEST_F(EventOrderTest, ChangeIsReentrant) {
  // A handler that sets the text again: the inner Change runs inside the outer one.
  dlg.txtB.on_change.Connect([this] {
    dlg.Log("sees " + dlg.txtB.Text());
    if (dlg.txtB.Text() == "ab") dlg.txtB.SetText("AB");
  });
  dlg.txtB.SetText("ab");
  EXPECT_THAT(dlg.log, ElementsAre("txtB.Change", "sees ab", "txtB.Change", "sees AB"));
  EXPECT_EQ(dlg.txtB.Text(), "AB");
}

// Per character: KeyDown with the key code (65 for A), KeyPress with the character (97 for a),
// Change, then KeyUp.
TEST_F(EventOrderTest, TypingRaisesKeyEventsAndChangePerCharacter) {
  host.Type(dlg.txtA, "a1");
  EXPECT_THAT(dlg.log,
              ElementsAre("txtA.KeyDown 65", "txtA.KeyPress 97", "txtA.Change", "txtA.KeyUp 65",
                          "txtA.KeyDown 49", "txtA.KeyPress 49", "txtA.Change", "txtA.KeyUp 49"));
  EXPECT_EQ(dlg.txtA.Text(), "a1");
}

TEST_F(EventOrderTest, KeyPressSetToZeroSwallowsTheCharacter) {
  // Setting ch to 0 drops the character, so digits never reach the text.
  dlg.txtA.on_key_press.Connect([](int& ch) {
    if (ch >= '0' && ch <= '9') ch = 0;
  });
  host.Type(dlg.txtA, "a1b2");
  EXPECT_EQ(dlg.txtA.Text(), "ab");
}

TEST_F(EventOrderTest, KeyPressMayReplaceTheCharacterAndKeyDownSeesKeyCodeByReference) {
  dlg.txtA.on_key_press.Connect([](int& ch) {
    if (ch == '.') ch = ',';
  });
  int seen_after = -1;
  // Both KeyDown handlers get the same reference; the later one sees the 0 that the earlier one
  // wrote.
  dlg.txtA.on_key_down.Connect([](int& code, int) {
    if (code == kKeyDelete) code = 0;  // no deletion
  });
  dlg.txtA.on_key_down.Connect([&](int& code, int) { seen_after = code; });
  host.Type(dlg.txtA, "1.5");
  EXPECT_EQ(dlg.txtA.Text(), "1,5");
  dlg.txtA.SetSelStart(0);
  // With the caret at 0, Delete would remove "1"; the code set to 0 stops that.
  host.PressKey(dlg.txtA, kKeyDelete);
  EXPECT_EQ(seen_after, 0);
  EXPECT_EQ(dlg.txtA.Text(), "1,5");
}

// Enter runs txtA's Validate and clicks the default button with no key events and no focus move.
// Esc clicks the cancel button without Validate, because that button does not cause validation.
TEST_F(EventOrderTest, EnterClicksTheDefaultButtonAndEscTheCancelButton) {
  dlg.btnOK.SetDefault(true);
  dlg.btnCancel.SetCancel(true);
  dlg.btnCancel.SetCausesValidation(false);
  host.PressKey(dlg.txtA, kKeyReturn);
  host.PressKey(dlg.txtA, kKeyEscape);
  EXPECT_THAT(dlg.log, ElementsAre("txtA.Validate", "btnOK.Click", "btnCancel.Click"));
  EXPECT_EQ(dlg.ActiveControl(), &dlg.txtA);
}

// With no default button, Enter is an ordinary key (13) for the focused text box.
TEST_F(EventOrderTest, WithoutDefaultButtonEnterReachesTheFocusedWidget) {
  host.PressKey(dlg.txtA, kKeyReturn);
  EXPECT_THAT(dlg.log, ElementsAre("txtA.KeyDown 13", "txtA.KeyPress 13", "txtA.KeyUp 13"));
  EXPECT_EQ(dlg.txtA.Text(), "");  // single-line: Enter types nothing
}

TEST_F(EventOrderTest, AltWithTheAccessKeyClicksTheButton) {
  dlg.btnOK.SetCaption("&Добавить");
  // The third argument is the typed character. The button is found by the character matching the
  // access key Д of its caption, not by the key code, and it then takes the focus like a click.
  dlg.PressKey('L', kAltMask, 0x0434);  // "д" on a Russian keyboard
  EXPECT_THAT(dlg.log,
              ElementsAre("txtA.Validate", "txtA.LostFocus", "btnOK.GotFocus", "btnOK.Click"));
}

// The grid cell editor of the document controls leans on this order: Enter in the edit box
// gives the focus to the grid, whose GotFocus writes the box into the current cell; Down
// then moves the row, so the value lands in the row it was typed for.
TEST_F(EventOrderTest, AnEditBoxOverTheGridCommitsIntoTheCellItWasTypedFor) {
  TextBox& box = dlg.txtB;
  Grid& grid = dlg.grid;
  // Commits only while the box is visible and then hides it, so when GotFocus and LeaveCell both
  // fire, the second call does nothing.
  auto commit = [&] {
    if (box.Visible()) {
      grid.SetText(box.Text());
      box.SetVisible(false);
    }
  };
  grid.on_got_focus.Connect(commit);
  grid.on_leave_cell.Connect(commit);
  // The focus moves first, so the grid's GotFocus commits into the old row; only then does the row
  // advance, and never past the last row.
  box.on_key_down.Connect([&](int& code, int) {
    if (code == kKeyDown) {
      grid.SetFocus();
      if (grid.Row() < grid.Rows() - 1) grid.SetRow(grid.Row() + 1);
    }
  });
  auto start_edit = [&] {
    box.SetText(grid.Text());
    // Lays the box over the current cell, four units smaller in width and height.
    box.Move(grid.Left() + grid.CellLeft(), grid.Top() + grid.CellTop(), grid.CellWidth() - 4,
             grid.CellHeight() - 4);
    box.SetVisible(true);
    box.SetFocus();
  };

  grid.SetRow(1);
  // The current cell is 1,1 here.
  start_edit();
  host.ReplaceText(box, "12");
  host.PressKey(box, kKeyDown);
  EXPECT_EQ(grid.TextMatrix(1, 1), "12");
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_FALSE(box.Visible());

  // Clicking another cell while editing commits into the cell being edited.
  start_edit();
  host.ReplaceText(box, "7");
  // The click gives the grid the focus first, and that commits "7" into 2,1 before the cell moves
  // to 4,3, which stays empty.
  host.ClickCell(grid, 4, 3);
  EXPECT_EQ(grid.TextMatrix(2, 1), "7");
  EXPECT_EQ(grid.TextMatrix(4, 3), "");
  EXPECT_EQ(grid.Row(), 4);
}

TEST_F(EventOrderTest, HideTakesTheFocusAndShowGivesItBack) {
  dlg.txtB.SetFocus();
  dlg.log.clear();
  dlg.Hide();
  dlg.Show();
  // Show gives the focus back to txtB, the last owner, not to the first widget in tab order.
  EXPECT_THAT(dlg.log, ElementsAre("txtB.LostFocus", "txtB.GotFocus"));
}

}  // namespace
}  // namespace kvad::forms
