// Date picker, up-down, option groups, text limits, form life cycle and timers.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/forms/forms.h"
#include "tests/support/headless_container.h"

namespace kvad::forms {
namespace {

using ::testing::ElementsAre;

class WidgetsTest : public ::testing::Test {
 protected:
  headless::HeadlessContainer host;
  Form form{"DlgTest", &host};
};

struct DateCase {
  const char* text;
  std::optional<DateTime> expected;
};

TEST(ParseDateTimeTest, ReadsTheTextsTheControlsGiveAPicker) {
  const std::vector<DateCase> cases = {
      {"2024-03-15", DateTime::Date(2024, 3, 15)},
      {"15-03-08", DateTime::Date(2008, 3, 15)},
      {"01-12-95", DateTime::Date(1995, 12, 1)},
      {"15.03.2008", DateTime::Date(2008, 3, 15)},
      {"10:30", DateTime{1899, 12, 30, 10, 30, 0}},
      {"2024-03-15 23:59:58", DateTime{2024, 3, 15, 23, 59, 58}},
      {"2023-02-29", std::nullopt},
      {"31-04-24", std::nullopt},
      {"25:00", std::nullopt},
      {"", std::nullopt},
      {"-1", std::nullopt},
      {"abc", std::nullopt},
      {"2024-3", std::nullopt},
  };
  for (const DateCase& c : cases) {
    EXPECT_EQ(ParseDateTime(c.text), c.expected) << c.text;
  }
}

TEST_F(WidgetsTest, DatePickerRefusesBadTextAndKeepsItsValue) {
  auto& picker = form.Add<DatePicker>("dpCDN2");
  int changes = 0;
  picker.on_change.Connect([&] { ++changes; });
  picker.SetValueText("15-03-08");
  EXPECT_EQ(picker.Value(), DateTime::Date(2008, 3, 15));
  EXPECT_THROW(picker.SetValueText("31-02-08"), Error);
  EXPECT_EQ(picker.Value(), DateTime::Date(2008, 3, 15));
  picker.SetValue(DateTime::Date(2008, 3, 15));  // same value: no Change
  EXPECT_EQ(changes, 1);
}

TEST_F(WidgetsTest, DatePickerIsNullOnlyWithItsCheckBox) {
  auto& picker = form.Add<DatePicker>("dtExpiryDate");
  EXPECT_THROW(picker.SetValue(std::nullopt), Error);
  picker.SetCheckBox(true);
  picker.SetValue(DateTime::Date(2020, 1, 2));
  picker.SetValue(std::nullopt);
  EXPECT_TRUE(picker.IsNull());
  EXPECT_EQ(picker.Displayed(), DateTime::Date(2020, 1, 2));  // still shows its last date
  form.Show();
  picker.UserSetChecked(true);
  EXPECT_EQ(picker.Value(), DateTime::Date(2020, 1, 2));
}

TEST_F(WidgetsTest, UpDownStepsFromTheBuddyTextAndWritesItBack) {
  auto& quantity = form.Add<TextBox>("txtQuantity");
  auto& arrows = form.Add<UpDown>("UpDown1");
  arrows.SetMin(1);
  arrows.SetMax(5);
  arrows.SetBuddy(&quantity);
  std::vector<std::string> buddy_changes;
  quantity.on_change.Connect([&] { buddy_changes.push_back(quantity.Text()); });
  form.Show();
  quantity.SetText("4");
  arrows.UserUp();
  arrows.UserUp();  // at Max: stays
  arrows.UserDown();
  EXPECT_EQ(arrows.Value(), 4);
  EXPECT_THAT(buddy_changes, ElementsAre("4", "5", "4"));
}

TEST_F(WidgetsTest, OptionButtonsClearTheOthersOfTheirContainer) {
  auto& frame = form.Add<Frame>("Frame1");
  auto& a = form.Add<OptionButton>("optA", &frame);
  auto& b = form.Add<OptionButton>("optB", &frame);
  auto& outside = form.Add<OptionButton>("optOutside");
  int clicks = 0;
  b.on_click.Connect([&] { ++clicks; });
  outside.SetValue(true);
  a.SetValue(true);
  b.SetValue(true);
  EXPECT_FALSE(a.Value());
  EXPECT_TRUE(b.Value());
  EXPECT_TRUE(outside.Value());
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, MaxLengthLimitsTypingNotCode) {
  auto& box = form.Add<TextBox>("txtCDN3");
  box.SetMaxLength(3);
  form.Show();
  host.Type(box, "Пabcd");
  EXPECT_EQ(box.Text(), "Пab");
  EXPECT_EQ(box.SelStart(), 3);  // characters, not bytes
  box.SetText("12345678");
  EXPECT_EQ(box.Text(), "12345678");
}

// A value box's limit is the value's: blanks typed around it (which the documents leave out) take
// none of it, so the whole code is kept; a free text's blanks count as its characters.
TEST_F(WidgetsTest, ValueBoxLimitCountsTheValueNotTheWhiteSpaceAroundIt) {
  struct Case {
    bool code;
    const char* typed;
    const char* kept;
  } cases[] = {
      {true, " 770101001 ", " 770101001 "},
      {true, "  7701010019", "  770101001"},
      {true, "7701 01001", "7701 0100"},
      {false, " 770101001 ", " 77010100"},
  };
  auto& code = form.Add<TextBox>("txtURN");
  auto& name = form.Add<TextBox>("txtName");
  name.SetHolds(Holds::kFreeText);
  for (TextBox* box : {&code, &name}) box->SetMaxLength(9);
  form.Show();
  for (const Case& c : cases) {
    TextBox& box = c.code ? code : name;
    box.SetText("");
    host.Type(box, c.typed);
    EXPECT_EQ(box.Text(), c.kept) << c.typed;
  }
}

// Leaving a box that holds a value drops the white space typed or pasted around it before the
// box's own check runs, whichever way the focus leaves, and so does a click on a picture, which
// takes no focus and runs no check; a free text, a locked box and an entry chosen from a combo's
// list stay as they are, but a combo's free text that names an entry without the white space
// around it becomes that entry.
TEST_F(WidgetsTest, LeavingAValueBoxDropsTheWhiteSpaceAroundItBeforeItsCheck) {
  auto& code = form.Add<TextBox>("txtEAN");
  auto& name = form.Add<TextBox>("txtName");
  auto& locked = form.Add<TextBox>("txtShown");
  auto& country = form.Add<ComboBox>("comboCountry");
  auto& unit = form.Add<ComboBox>("cboxUnit");
  auto& ok = form.Add<CommandButton>("btnOK");
  auto& picture = form.Add<ImageButton>("ImageDodaj");
  name.SetHolds(Holds::kFreeText);
  locked.SetLocked(true);
  unit.SetHolds(Holds::kFreeText);
  country.AddItem(" RU ");
  unit.AddItem("kg");
  ok.SetDefault(true);
  form.Show();
  struct Case {
    Widget* box;
    const char* pasted;
    const char* checked;
  } cases[] = {
      {&code, "\t4601234510011\r\n", "4601234510011"},
      {&code, " 4601234510011", "4601234510011"},
      {&code, "\r\n", ""},
      {&code, "46012 34510011", "46012 34510011"},
      {&name, " ООО Ромашка\r\n", " ООО Ромашка\r\n"},
      {&locked, " 12 ", " 12 "},
      // The entry a name stands for once the white space around both is gone is that entry.
      {&country, "RU\r\n", " RU "},
      {&country, "UA\r\n", "UA"},
      {&unit, " szt ", " szt "},
      {&unit, "kg\r\n", "kg"},
      {&unit, "\tkg ", "kg"},
  };
  const auto text_of = [](Widget& box) {
    if (auto* combo = dynamic_cast<ComboBox*>(&box)) return combo->Text();
    return static_cast<TextBox&>(box).Text();
  };
  std::string checked;
  for (Widget* box : std::initializer_list<Widget*>{&code, &name, &locked, &country, &unit}) {
    box->on_validate.Connect([&checked, &text_of, box](bool&) { checked = text_of(*box); });
  }
  for (const Case& c : cases) {
    // By a click elsewhere, and by Enter on the default button.
    for (const bool enter : {false, true}) {
      host.Focus(*c.box);
      if (auto* combo = dynamic_cast<ComboBox*>(c.box)) combo->UserEdit(c.pasted, 0);
      if (auto* text = dynamic_cast<TextBox*>(c.box)) text->SetText(c.pasted);
      checked = "(not left)";
      enter ? host.PressKey(form, kKeyReturn) : host.Focus(ok);
      EXPECT_EQ(checked, c.checked) << c.box->Name() << " \"" << c.pasted << '"' << enter;
      EXPECT_EQ(text_of(*c.box), c.checked) << c.box->Name();
    }
  }
  host.Focus(code);
  code.SetText(" 4601234510011\r\n");
  checked = "(not left)";
  host.Click(picture);
  EXPECT_EQ(checked, "(not left)");
  EXPECT_EQ(code.Text(), "4601234510011");
  host.Focus(country);
  country.UserSelect(0);
  host.Focus(ok);
  EXPECT_EQ(country.Text(), " RU ");
  // A button that runs no check (Cancel) takes the focus: the box is left all the same.
  auto& cancel = form.Add<CommandButton>("btnCancel");
  cancel.SetCausesValidation(false);
  host.Focus(code);
  code.SetText(" 4601234510011\r\n");
  host.Focus(cancel);
  EXPECT_EQ(code.Text(), "4601234510011");
  // A label clicked takes no focus and acts on nothing: the box's edit goes on where it was.
  auto& label = form.Add<Label>("lblEAN");
  host.Focus(code);
  code.SetText("  460123451001");
  code.SetSelStart(14);
  host.Click(label);
  EXPECT_EQ(code.Text(), "  460123451001");
  EXPECT_EQ(code.SelStart(), 14);
}

// What the user types or pastes goes into documents: characters that XML does not allow are
// not taken, so no saved document holds one its reader would refuse.
TEST_F(WidgetsTest, CharactersNoDocumentCanHoldAreNotTaken) {
  auto& box = form.Add<TextBox>("txtComment");
  auto& combo = form.Add<ComboBox>("cboxUnit");
  form.Show();
  struct Case {
    const char* typed;
    const char* kept;
  } cases[] = {
      {"a\uFFFEb", "ab"},
      {"\uFFFFЖ\U0001F600", "Ж\U0001F600"},
      {"x\x01\x1F\x0By", "xy"},
  };
  for (const Case& c : cases) {
    for (Widget* widget : {static_cast<Widget*>(&box), static_cast<Widget*>(&combo)}) {
      widget->SetFocus();
      box.SetText("");
      combo.SetText("");
      host.Type(*widget, c.typed);
      // A lone surrogate, as a toolkit may hand one over.
      form.PressKey(0, 0, 0xD800);
      EXPECT_EQ(widget == &box ? box.Text() : combo.Text(), c.kept) << c.typed;
    }
  }
  // A paste: the caret stays after the same characters.
  box.UserEdit("12\uFFFE3\uFFFF45", 5);
  EXPECT_EQ(box.Text(), "12345");
  EXPECT_EQ(box.SelStart(), 3);
  combo.UserEdit("\uFFFEab\xED\xA0\x80", 4);
  EXPECT_EQ(combo.Text(), "ab");
  EXPECT_EQ(combo.SelStart(), 2);
}

TEST_F(WidgetsTest, BackspaceAndReplaceCountCharacters) {
  auto& box = form.Add<TextBox>("txt");
  form.Show();
  box.SetText("Дата");
  box.SetSelStart(4);
  host.PressKey(box, kKeyBack);
  EXPECT_EQ(box.Text(), "Дат");
  box.SetSelStart(1);
  box.SetSelLength(1);
  EXPECT_EQ(box.SelText(), "а");
  host.Type(box, "о");
  EXPECT_EQ(box.Text(), "Дот");
}

TEST_F(WidgetsTest, ATypedComboTextFindsItsItemOrNone) {
  auto& combo = form.Add<ComboBox>("cboxUnit");
  combo.AddItem("PCE");
  combo.AddItem("KGM");
  form.Show();
  host.Type(combo, "KG");
  EXPECT_EQ(combo.ListIndex(), -1);
  host.Type(combo, "M");
  EXPECT_EQ(combo.ListIndex(), 1);
}

// The entry a name stands for, step by step: one equal to it; else one equal to it without the
// white space around it; else one equal to it once the entry's white space is gone. Where that
// last step finds twins that differ by a blank, the name stands for neither, and leaving the box
// chooses none, as it does for a name no entry has.
TEST_F(WidgetsTest, ANameStandsForOneEntryOrNone) {
  auto& combo = form.Add<ComboBox>("cboxNazwaProd");
  auto& next = form.Add<TextBox>("txtIloscWart");
  combo.SetHolds(Holds::kFreeText);
  for (const char* item :
       {"Mąka 1 kg ", " Mąka 1 kg", "Чай ", "Сахар", "Сахар ", "Соль ", "Соль ", "Перец"}) {
    combo.AddItem(item);
  }
  form.Show();
  struct Case {
    const char* text;
    int entry;
  };
  const Case cases[] = {
      {"Mąka 1 kg ", 0},  // equal to one entry as it is
      {" Mąka 1 kg", 1},
      {"Mąka 1 kg", -1},  // equal to twins once their white space is gone: neither
      {"\tMąka 1 kg\r\n", -1},
      {"Чай", 2},      // equal to one entry once its blank is gone
      {"Сахар", 3},    // an equal entry before its twin with a blank
      {" Сахар ", 3},  // equal without the white space around the text
      {"Соль", 5},     // two entries of one text are one name: the first
      {"Перец ", 7},
      {"Имбирь", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(combo.FindEntry(c.text), c.entry);
    host.Focus(combo);
    combo.SetText("");
    combo.UserEdit(c.text, 0);
    host.Focus(next);
    EXPECT_EQ(combo.ListIndex(), c.entry);
    EXPECT_EQ(combo.Text(), c.entry < 0 ? std::string(c.text) : combo.List(c.entry));
  }
}

TEST_F(WidgetsTest, ALongComboFindsTheFirstEqualItemThroughEveryChange) {
  auto& combo = form.Add<ComboBox>("cboxEANProd");
  for (int i = 0; i < 100; ++i) combo.AddItem("EAN" + std::to_string(i % 60));
  struct Step {
    const char* name;
    std::function<void()> change;
    const char* text;
    int expected;
  };
  const Step steps[] = {
      {"duplicates give the first", [] {}, "EAN7", 7},
      {"no such item", [] {}, "EAN60", -1},
      {"an item appended", [&] { combo.AddItem("EAN60"); }, "EAN60", 100},
      {"an item put in front", [&] { combo.AddItem("EAN60", 0); }, "EAN60", 0},
      {"the front item removed", [&] { combo.RemoveItem(0); }, "EAN60", 100},
      {"an item replaced", [&] { combo.SetList(7, "X"); }, "EAN7", 67},
      {"every item set at once",
       [&] {
         combo.SetItems({"A", "EAN7", "EAN7"});
       },
       "EAN7", 1},
      {"emptied", [&] { combo.Clear(); }, "EAN7", -1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    EXPECT_EQ(combo.FindItem(step.text), step.expected);
    combo.SetText("");
    combo.SetText(step.text);
    EXPECT_EQ(combo.ListIndex(), step.expected);
  }
}

TEST_F(WidgetsTest, SettingEveryItemEmptiesADropDownListAsClearDoes) {
  auto& combo = form.Add<ComboBox>("cboxEANProd");
  combo.SetStyle(ComboStyle::kDropDownList);
  combo.SetItems({"A", "B"});
  combo.SetText("B");
  std::vector<int> items_at_change;
  combo.on_change.Connect([&] { items_at_change.push_back(combo.ListCount()); });
  combo.SetItems({"C", "D", "E"});
  // The text goes with the old items, before the new ones come, as Clear and AddItem would.
  EXPECT_EQ(items_at_change, std::vector<int>{0});
  EXPECT_EQ(combo.Text(), "");
  EXPECT_EQ(combo.ListIndex(), -1);
  EXPECT_EQ(combo.ListCount(), 3);
  EXPECT_EQ(combo.List(2), "E");
}

TEST_F(WidgetsTest, ShowLoadsOnceAndHideKeepsTheContents) {
  int loads = 0;
  int activations = 0;
  auto& name = form.Add<TextBox>("txtFakturaPlik");
  form.on_load.Connect([&] {
    ++loads;
    name.SetText("faktura.xml");
  });
  form.on_activate.Connect([&] { ++activations; });
  form.Show();
  name.SetText("other.xml");
  form.Hide();
  form.Show();
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(activations, 2);
  EXPECT_EQ(name.Text(), "other.xml");
}

TEST_F(WidgetsTest, LazyFormIsMadeAndLoadedOnFirstTouch) {
  int loads = 0;
  LazyForm<Form> dialog([&] {
    auto made = std::make_unique<Form>("DlgDodaj", &host);
    made->on_load.Connect([&] { ++loads; });
    return made;
  });
  EXPECT_FALSE(dialog.IsLoaded());
  dialog->SetCaption("one");
  dialog->SetCaption("two");
  EXPECT_EQ(loads, 1);
  dialog.Unload();
  dialog->Name();
  EXPECT_EQ(loads, 2);
}

TEST_F(WidgetsTest, QueryUnloadCanKeepTheFormOpen) {
  bool refuse = true;
  int modes = -1;
  form.on_query_unload.Connect([&](bool& cancel, int mode) {
    cancel = refuse;
    modes = mode;
  });
  form.Show();
  EXPECT_FALSE(form.CloseByFrame());
  EXPECT_TRUE(form.Visible());
  EXPECT_EQ(modes, kUnloadByFrame);
  refuse = false;
  EXPECT_TRUE(form.CloseByFrame());
  EXPECT_FALSE(form.Visible());
}

TEST_F(WidgetsTest, OneDefaultAndOneCancelButtonPerForm) {
  auto& ok = form.Add<CommandButton>("btnOK");
  auto& other = form.Add<CommandButton>("btnOther");
  ok.SetDefault(true);
  other.SetDefault(true);
  EXPECT_FALSE(ok.Default());
  EXPECT_EQ(form.DefaultButton(), &other);
  EXPECT_THROW(form.Add<Label>("btnOK"), Error);
}

TEST_F(WidgetsTest, TimersFireInDueOrderWhenTheClockAdvances) {
  auto& minute = form.Add<Timer>("KvadTimer");
  auto& fast = form.Add<Timer>("tmrFast");
  std::vector<std::string> fired;
  minute.on_timer.Connect(
      [&] { fired.push_back("minute@" + std::to_string(host.TimerClock().Now())); });
  fast.on_timer.Connect([&] {
    fired.push_back("fast@" + std::to_string(host.TimerClock().Now()));
    if (host.TimerClock().Now() >= 80000) fast.SetEnabled(false);  // stops itself
  });
  minute.SetInterval(60000);
  fast.SetInterval(40000);
  host.Advance(59999);
  EXPECT_THAT(fired, ElementsAre("fast@40000"));
  host.Advance(1);
  host.Advance(120000);
  EXPECT_THAT(fired, ElementsAre("fast@40000", "minute@60000", "fast@80000", "minute@120000",
                                 "minute@180000"));
  minute.SetEnabled(false);
  minute.SetEnabled(true);  // a fresh interval from now
  host.Advance(59999);
  EXPECT_EQ(fired.size(), 5u);
  host.Advance(1);
  EXPECT_EQ(fired.back(), "minute@240000");
}

TEST_F(WidgetsTest, MessageLinesBreakAtCarriageReturns) {
  EXPECT_THAT(MessageLines("Błąd:\rbrak\r\nodpowiedzi\n"),
              ElementsAre("Błąd:", "brak", "odpowiedzi", ""));
}

}  // namespace
}  // namespace kvad::forms
