// Leaving a box of a report: wagon numbers lose their blanks, numbers take the user's form with
// the box's decimals, text that is no number stays as typed (trimmed).

#include "loadreport/common/field_handlers.h"

#include <gtest/gtest.h>

#include "loadreport/common/line_dialog.h"
#include "platform/forms/widgets.h"
#include "tests/support/fixed_locale.h"

namespace kvad::loadreport {
namespace {

TEST(FieldHandlersTest, AWagonNumberLosesEveryBlankWhenLeft) {
  forms::TextBox box;
  TidyWagonNumberOnLeave(box);
  for (auto [typed, kept] : {std::pair{" 5204 7321 ", "52047321"},
                             {"1 2,3", "12,3"},
                             {"", ""},
                             {"\t5204 7321\r\n", "52047321"}}) {
    box.SetText(typed);
    bool cancel = false;
    box.on_validate.Raise(cancel);
    EXPECT_EQ(box.Text(), kept) << typed;
    EXPECT_FALSE(cancel);
  }
}

TEST(FieldHandlersTest, NumbersTakeTheBoxsDecimalsInEitherSeparator) {
  support::FixedLocaleAndClock fixed;  // decimal ","
  struct Case {
    const char* typed;
    int decimals;
    const char* kept;
  };
  const Case cases[] = {
      {" 12.5 ", 3, "12,500"}, {"12,5", 2, "12,50"}, {"12.5", 0, "13"},
      {"7", 2, "7,00"},        {" abc ", 3, "abc"},  {"", 2, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dialog::TidiedText(c.typed, ReportNumberTidy(c.decimals)), c.kept) << c.typed;
  }
}

TEST(FieldHandlersTest, PipeNumbersAreComparedWithoutLetterCase) {
  const std::vector<std::string> list = {"tr-1a", ""};
  EXPECT_TRUE(PipeNumberTaken(list, "TR-1A"));
  EXPECT_FALSE(PipeNumberTaken(list, "TR-1"));
  EXPECT_FALSE(PipeNumberTaken({}, "x"));
}

}  // namespace
}  // namespace kvad::loadreport
