/*
 * Tests turning date pickers and texts into calendar dates: what a picker writes into a document
 * and reads back, the day of a date-time, and which texts ReadDate accepts or refuses.
 */
#include "framework/numbers/picker_dates.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

namespace kvad::numbers {
namespace {

using std::chrono::year;

// A picker holding a value writes its date; one whose "no value" box is cleared writes nothing
// but still reads as the date it shows.
TEST(PickerDatesTest, APickersDateWrittenAndRead) {
  forms::DatePicker picker;
  picker.SetCheckBox(true);
  picker.SetValue(forms::DateTime{2024, 2, 29, 13, 45, 10});
  EXPECT_EQ(PickerXmlDateOrEmpty(picker), "2024-02-29");
  EXPECT_EQ(PickerDate(picker), year{2024} / 2 / 29);

  // Clearing the value empties the written date, but PickerDate still gives 2024-02-29, the date
  // last set.
  picker.SetValue(std::nullopt);
  EXPECT_EQ(PickerXmlDateOrEmpty(picker), "");
  EXPECT_EQ(PickerDate(picker), year{2024} / 2 / 29);
}

TEST(PickerDatesTest, CalendarDateDropsTheTimeOfDay) {
  EXPECT_EQ(CalendarDate(forms::DateTime{1999, 12, 31, 23, 59, 59}), year{1999} / 12 / 31);
}

TEST(PickerDatesTest, ReadDateTakesTheDateFormsAndRefusesOtherText) {
  struct Case {
    std::string text;
    std::optional<forms::DateTime> date;
  };
  const Case cases[] = {
      {"2024-03-05", forms::DateTime::Date(2024, 3, 5)},
      {"05.03.2024", forms::DateTime::Date(2024, 3, 5)},
      {"", std::nullopt},
      {"-1", std::nullopt},
      {"not a date", std::nullopt},
  };
  for (const Case& c : cases) {
    if (c.date) {
      EXPECT_EQ(ReadDate(c.text), *c.date) << c.text;
    } else {
      // A refused text must throw std::runtime_error whose message is exactly "Type mismatch"; ""
      // and "-1" are refused like any other non-date text.
      try {
        ReadDate(c.text);
        ADD_FAILURE() << "'" << c.text << "' read as a date";
      } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Type mismatch");
      }
    }
  }
}

}  // namespace
}  // namespace kvad::numbers
