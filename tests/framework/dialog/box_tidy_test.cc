#include "framework/dialog/box_tidy.h"

#include <gtest/gtest.h>

#include "platform/forms/forms.h"
#include "platform/forms/widgets.h"
#include "tests/support/fixed_locale.h"
#include "tests/support/headless_container.h"

namespace kvad::dialog {
namespace {

using numbers::ZeroDecimals;

void Leave(forms::Widget& box) {
  bool cancel = false;
  box.on_validate.Raise(cancel);
}

class BoxTidyTest : public ::testing::Test {
 protected:
  support::FixedLocaleAndClock locale_;  // "," is the user's separator
};

TEST_F(BoxTidyTest, EachTidyLeavesItsText) {
  struct Case {
    const char* typed;
    BoxTidy tidy;
    const char* tidied;
  } cases[] = {
      {"  Хлеб  ", kKeepText, "  Хлеб  "},
      {"\n 2.5\t", TrimmedNumberTidy(2), "2,50"},
      // A number in either separator takes the user's form.
      {"12.5", NumberTidy(3), "12,500"},
      {" 12,5 ", NumberTidy(2), "12,50"},
      // Mixed white space around a number goes whole.
      {"\t12,5\t ", NumberTidy(2), "12,50"},
      {"\r\n 12.5 \t", KeptNumberTidy(2), "12,50"},
      {"7", NumberTidy(0, ZeroDecimals::kNoSeparator), "7"},
      {"7", NumberTidy(0), "7,"},
      {"", NumberTidy(3), ""},
      // Text that is no number keeps its blanks unless the tidy trims first; its separators are
      // the user's either way.
      {" abc ", NumberTidy(3), " abc "},
      {" abc ", TrimmedNumberTidy(3), "abc"},
      {"  ", NumberTidy(3), "  "},
      {"  ", TrimmedNumberTidy(3), ""},
      {"1.234,5", TrimmedNumberTidy(3), "1,234,5"},
      {" 2.5 ", TrimmedNumberTidy(2), "2,50"},
      {"12.345", KeptNumberTidy(2), "12,345"},
      {"12.3", KeptNumberTidy(2), "12,30"},
      {" 0,3125 ", TrimmedKeptNumberTidy(2), "0,3125"},
      {" abc ", KeptNumberTidy(2), " abc "},
      {" abc ", TrimmedKeptNumberTidy(2), "abc"},
      // A number the tidy's form would carry past the reach of a number (38 whole digits) stays
      // as given, so that the box never shows a number nobody gave; one it keeps within is
      // tidied.
      {"99999999999999999999999999999999999999,9996", NumberTidy(2),
       "99999999999999999999999999999999999999,9996"},
      {" 99999999999999999999999999999999999999.9996 ", TrimmedNumberTidy(2),
       "99999999999999999999999999999999999999.9996"},
      {"1e40", NumberTidy(2), "1e40"},
      {"1e40", KeptNumberTidy(2), "1e40"},
      {"99999999999999999999999999999999999999.9949", NumberTidy(2),
       "99999999999999999999999999999999999999,99"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TidiedText(c.typed, c.tidy), c.tidied) << '"' << c.typed << '"';
    forms::TextBox box;
    box.SetText(c.typed);
    TidyBox(box, c.tidy);
    EXPECT_EQ(box.Text(), c.tidied) << '"' << c.typed << '"';
  }
  EXPECT_THROW(TidiedText("1", NumberTidy(-1)), numbers::NumberError);
}

// A box tidied as the user types (on every change) keeps the caret among the same characters, so
// that the next key goes where the user is typing, never in front of what was typed.
TEST_F(BoxTidyTest, ABoxTidiedOnEveryKeyKeepsTheCaretWhereTheUserTypes) {
  struct Case {
    const char* typed;
    const char* typed_after_home;  // then typed at the start of the box
    const char* kept;
  } cases[] = {
      {" 541 ", "", "541"},
      {"541", "", "541"},
      {" 5 4", "", "54"},
      // A leading zero the tidy drops is no character the caret stays after.
      {"1", "05", "51"},
      {"12", " 3", "312"},
  };
  headless::HeadlessContainer page;
  forms::Form form("DlgTest", &page);
  auto& box = form.Add<forms::TextBox>("txtCzasRealizacji");
  box.on_change.Connect([&box] { TidyBox(box, NumberTidy(0, ZeroDecimals::kNoSeparator)); });
  form.Show();
  for (const Case& c : cases) {
    box.SetText("");
    page.Type(box, c.typed);
    box.SetSelStart(0);
    page.Type(box, c.typed_after_home);
    EXPECT_EQ(box.Text(), c.kept) << '"' << c.typed << '"';
  }
}

TEST_F(BoxTidyTest, LeavingABoxTidiesItAndKeepTextConnectsNothing) {
  forms::TextBox price;
  forms::TextBox name;
  TidyOnLeave(price, NumberTidy(2));
  TidyOnLeave(name, kKeepText);
  int changes = 0;
  name.on_change.Connect([&changes] { ++changes; });
  price.SetText("3.1");
  name.SetText(" a ");
  changes = 0;
  Leave(price);
  Leave(name);
  EXPECT_EQ(price.Text(), "3,10");
  EXPECT_EQ(name.Text(), " a ");
  EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace kvad::dialog
