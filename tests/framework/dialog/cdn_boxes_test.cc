#include "framework/dialog/cdn_boxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/date_picker.h"
#include "platform/forms/widgets.h"
#include "tests/support/fixed_locale.h"

namespace kvad::dialog {
namespace {

class CdnBoxesTest : public ::testing::Test {
 protected:
  support::FixedLocaleAndClock locale_;
  forms::TextBox first_;
  forms::DatePicker date_;
  forms::TextBox third_;
  forms::TextBox fourth_;
  CdnBoxes boxes_{first_, date_, third_, fourth_};
};

TEST_F(CdnBoxesTest, LeavingAPartPadsItToItsWidth) {
  PadCdnPartsOnLeave(boxes_);
  first_.SetText("123");
  third_.SetText("П45");
  bool cancel = false;
  first_.on_validate.Raise(cancel);
  third_.on_validate.Raise(cancel);
  EXPECT_EQ(first_.Text(), "00000123");
  EXPECT_EQ(third_.Text(), "П000045");
}

TEST_F(CdnBoxesTest, TheCheckPadsBothPartsAndNamesTheFirstAtFault) {
  struct Case {
    const char* first;
    const char* third;
    const char* first_after;
    const char* third_after;
    forms::TextBox* at_fault;
    const char* fourth = "";
  } cases[] = {
      // Nothing typed: nothing to check, nothing padded.
      {"", "", "", "", nullptr},
      {"123", "45", "00000123", "0000045", nullptr},
      // A part longer than its width is no part: the line check would refuse it.
      {"123456789", "45", "123456789", "45", &first_},
      // One part typed wants the other too.
      {"123", "", "00000123", "", &third_},
      // A faulty first part stops the check before the third is padded.
      {"", "45", "", "45", &first_},
      {"A12", "45", "A12", "45", &first_},
      {"123", "12345678", "00000123", "12345678", &third_},
      // No part holds the separator: the number would split into other parts.
      {"123", "45", "00000123", "0000045", &fourth_, "1/2"},
      {"123", "45", "00000123", "0000045", nullptr, "12"},
      {"123", "45", "00000123", "0000045", nullptr, "123"},
      {"123", "45", "00000123", "0000045", &fourth_, "1234"},
  };
  for (const Case& c : cases) {
    first_.SetText(c.first);
    third_.SetText(c.third);
    fourth_.SetText(c.fourth);
    EXPECT_EQ(PaddedCdnPartAtFault(boxes_), c.at_fault) << c.first << " / " << c.third;
    EXPECT_EQ(first_.Text(), c.first_after) << c.first << " / " << c.third;
    EXPECT_EQ(third_.Text(), c.third_after) << c.first << " / " << c.third;
  }
}

// A number the boxes cannot show whole is written back as it was while they stay as opened; a
// change, or a new line, writes what the boxes show.
TEST_F(CdnBoxesTest, AnUnchangedEditKeepsTheNumberItWasOpenedWith) {
  const std::string odd = "10702020/010324/0001234/1/2";
  date_.SetValue(forms::DateTime::Date(2024, 3, 15));
  OpenedCdn opened;
  opened.Open(boxes_, odd);
  EXPECT_EQ(opened.Accepted(boxes_, nullptr), odd);
  first_.SetText("10702020");
  third_.SetText("0001234");
  EXPECT_EQ(opened.Accepted(boxes_, nullptr), "10702020/150324/0001234");
  opened.Clear();
  first_.SetText("");
  third_.SetText("");
  EXPECT_EQ(opened.Accepted(boxes_, nullptr), "");
}

// The boxes show every piece of a number, the fourth all after the third, so that one the line
// check refuses can be seen and mended; a date part that is no date shows today (15.03.2024).
TEST_F(CdnBoxesTest, ShowPutsEachPieceInItsBox) {
  struct Case {
    const char* number;
    const char* first;
    forms::DateTime date;
    const char* third;
    const char* fourth;
  } cases[] = {
      {"10702020/010324/0001234/12", "10702020", forms::DateTime::Date(2024, 3, 1), "0001234",
       "12"},
      {"10702020/010324/0001234/1/2", "10702020", forms::DateTime::Date(2024, 3, 1), "0001234",
       "1/2"},
      {"10130010/010124", "10130010", forms::DateTime::Date(2024, 1, 1), "", ""},
      {"10130010/120399/0004711", "10130010", forms::DateTime::Date(1999, 3, 12), "0004711", ""},
      {"10130010/320124/0004711", "10130010", forms::DateTime::Date(2024, 3, 15), "0004711", ""},
      {"", "", forms::DateTime::Date(2024, 3, 15), "", ""},
  };
  for (const Case& c : cases) {
    OpenedCdn opened;
    fourth_.SetText("old");
    opened.Show(boxes_, c.number, nullptr);
    EXPECT_EQ(first_.Text(), c.first) << c.number;
    EXPECT_EQ(date_.Value(), c.date) << c.number;
    EXPECT_EQ(third_.Text(), c.third) << c.number;
    EXPECT_EQ(fourth_.Text(), c.fourth) << c.number;
    // Unchanged, the number is kept and the dialog's check leaves it to the line check.
    EXPECT_EQ(opened.Accepted(boxes_, nullptr), c.number);
    EXPECT_EQ(opened.PartAtFault(boxes_), nullptr) << c.number;
  }
  OpenedCdn opened;
  opened.Show(boxes_, "10702020/010324/0001234/1/2", nullptr);
  fourth_.SetText("1/3");
  EXPECT_EQ(opened.PartAtFault(boxes_), &fourth_);
}

// A date part that is no date opens as today only because the picker must show a day: a change of
// another part keeps the date part as the number had it, and only a day the user picks replaces it.
TEST_F(CdnBoxesTest, ADatePartThatIsNoDateIsKeptUntilTheUserPicksADay) {
  struct Case {
    const char* number;
    const char* third_changed;  // the number after the third part is changed to 0009999
  } cases[] = {
      {"10130010/320124/0004711", "10130010/320124/0009999"},
      {"10130010/000000/0004711", "10130010/000000/0009999"},
      {"10130010/310224/0004711/12", "10130010/310224/0009999/12"},
      {"10130010/1503/0004711", "10130010/1503/0009999"},
      {"10130010/ДАТА/0004711", "10130010/ДАТА/0009999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    OpenedCdn opened;
    opened.Show(boxes_, c.number, nullptr);
    ASSERT_EQ(date_.Value(), forms::DateTime::Date(2024, 3, 15));
    third_.SetText("0009999");
    EXPECT_EQ(opened.Accepted(boxes_, nullptr), c.third_changed);
    date_.SetValue(forms::DateTime::Date(2024, 3, 1));
    EXPECT_EQ(opened.Accepted(boxes_, nullptr).substr(0, 16), "10130010/010324/");
    // Opened again on a good number, the next change writes what the boxes show.
    opened.Show(boxes_, "10130010/010124/0004711", nullptr);
    third_.SetText("0009999");
    EXPECT_EQ(opened.Accepted(boxes_, nullptr), "10130010/010124/0009999");
  }
}

// Once the user picks a day over a date part that is no date, the day picked last is written,
// today (15.03.2024, the day the picker opened on) included; a new opening keeps the part again
// until a day is picked.
TEST_F(CdnBoxesTest, TheDayPickedLastReplacesADatePartThatIsNoDate) {
  const forms::DateTime today = forms::DateTime::Date(2024, 3, 15);
  const forms::DateTime twelfth = forms::DateTime::Date(2024, 3, 12);
  struct Case {
    std::vector<forms::DateTime> picks;
    const char* accepted;
  } cases[] = {
      {{}, "10130010/320324/0004711"},
      {{twelfth}, "10130010/120324/0004711"},
      {{twelfth, today}, "10130010/150324/0004711"},
      {{today, twelfth, today}, "10130010/150324/0004711"},
  };
  OpenedCdn opened;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.accepted);
    opened.Show(boxes_, "10130010/320324/0004711", nullptr);
    for (const forms::DateTime& day : c.picks) date_.SetValue(day);
    EXPECT_EQ(opened.Accepted(boxes_, nullptr), c.accepted);
    EXPECT_EQ(opened.PartAtFault(boxes_), nullptr);
  }
  // A day picked is checked with the parts: the number is rewritten from the boxes.
  opened.Show(boxes_, "10130010/320324/0004711/1/2", nullptr);
  date_.SetValue(twelfth);
  date_.SetValue(today);
  EXPECT_EQ(opened.PartAtFault(boxes_), &fourth_);
}

}  // namespace
}  // namespace kvad::dialog
