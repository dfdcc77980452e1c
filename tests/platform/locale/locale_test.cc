#include "platform/locale/locale.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kvad::locale {
namespace {

class LocaleTest : public ::testing::Test {
 protected:
  void TearDown() override {
    ClearOverride();
    ClearNowOverride();
  }
};

TEST_F(LocaleTest, OverriddenFormatsAndClockGiveTheLogDateAndTime) {
  Override({",", "%d.%m.%Y", "%H:%M:%S"});
  std::tm tm{};
  tm.tm_year = 2026 - 1900;
  tm.tm_mon = 11;
  tm.tm_mday = 4;
  tm.tm_hour = 9;
  tm.tm_min = 5;
  tm.tm_sec = 7;
  tm.tm_isdst = -1;
  OverrideNow(std::chrono::system_clock::from_time_t(mktime(&tm)));
  EXPECT_EQ(Current().decimal_separator, ",");
  EXPECT_EQ(ShortDateNow(), "04.12.2026");
  EXPECT_EQ(TimeNow(), "09:05:07");
  LocalTime lt = LocalNow();
  EXPECT_EQ(lt.year, 2026);
  EXPECT_EQ(lt.month, 12);
  EXPECT_EQ(lt.day, 4);
}

TEST_F(LocaleTest, AGivenDateInTheShortDateFormat) {
  using std::chrono::year, std::chrono::month, std::chrono::day;
  Override({",", "%d.%m.%Y", "%H:%M:%S"});
  EXPECT_EQ(ShortDate(year(2024) / 2 / 29), "29.02.2024");
  Override({".", "%m/%d/%Y", "%H:%M:%S"});
  EXPECT_EQ(ShortDate(year(1999) / 12 / 31), "12/31/1999");
}

TEST_F(LocaleTest, ProcessLocaleGivesASeparatorWhenNotOverridden) {
  const std::string& sep = Current().decimal_separator;
  EXPECT_TRUE(sep == "." || sep == ",") << sep;
  EXPECT_FALSE(Current().short_date.empty());
}

}  // namespace
}  // namespace kvad::locale

namespace kvad::locale {
namespace {

using std::chrono::year_month_day;

class ShortDateReadingTest : public ::testing::TestWithParam<const char*> {
 protected:
  void TearDown() override { ClearOverride(); }
};

// Every date written in a pattern reads back as the same date, whatever the order of its fields,
// its separators, its year's digits or its month names.
TEST_P(ShortDateReadingTest, AWrittenDateReadsBackAsTheSameDate) {
  Override({",", GetParam(), "%H:%M:%S"});
  using std::chrono::year, std::chrono::month, std::chrono::day;
  for (const year_month_day date : {year(2024) / 3 / 10, year(2024) / 4 / 25, year(1999) / 12 / 31,
                                    year(2024) / 2 / 29, year(2029) / 1 / 1, year(1930) / 11 / 5}) {
    const std::string text = ShortDate(date);
    const std::optional<year_month_day> read = ReadShortDate(text);
    ASSERT_TRUE(read) << text;
    EXPECT_EQ(*read, date) << text;
  }
}

// The documents' own form reads under every pattern; a text that is no date reads as nothing.
TEST_P(ShortDateReadingTest, IsoFormReadsAndNoDateReadsAsNothing) {
  Override({",", GetParam(), "%H:%M:%S"});
  using std::chrono::year;
  EXPECT_EQ(ReadShortDate("2024-03-10"), year(2024) / 3 / 10);
  EXPECT_EQ(ReadShortDate(" 2024-03-10 "), year(2024) / 3 / 10);
  for (const char* text : {"", "abc", "2024-02-30", "2024-13-01", "32.01.2024", "01/32/2024",
                           "2024-03-10x", "12345678/320124/1234567"}) {
    EXPECT_FALSE(ReadShortDate(text)) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(Patterns, ShortDateReadingTest,
                         ::testing::Values("%d.%m.%Y", "%m/%d/%Y", "%m/%d/%y", "%Y-%m-%d",
                                           "%d-%b-%Y", "%d.%m.%y", "%D", "%e %B %Y", "%-d.%-m.%Y"));

TEST(ShortDateReading, MonthFirstAndDayFirstPatternsReadTheSameTextApart) {
  using std::chrono::year;
  Override({",", "%m/%d/%Y", "%H:%M:%S"});
  EXPECT_EQ(ReadShortDate("03/10/2024"), year(2024) / 3 / 10);
  EXPECT_FALSE(ReadShortDate("25/04/2024"));
  Override({",", "%d/%m/%Y", "%H:%M:%S"});
  EXPECT_EQ(ReadShortDate("03/10/2024"), year(2024) / 10 / 3);
  EXPECT_EQ(ReadShortDate("3/1/2024"), year(2024) / 1 / 3);
  ClearOverride();
}

TEST(ShortDateReading, TwoDigitYearsFollowOneWindow) {
  EXPECT_EQ(FullYear(0), 2000);
  EXPECT_EQ(FullYear(29), 2029);
  EXPECT_EQ(FullYear(30), 1930);
  EXPECT_EQ(FullYear(99), 1999);
}

}  // namespace
}  // namespace kvad::locale
