#include "platform/locale/locale.h"

#include <gtest/gtest.h>

#include <ctime>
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
  for (const year_month_day date :
       {year(2024) / 3 / 10, year(2024) / 4 / 25, year(1999) / 12 / 31, year(2024) / 2 / 29,
        year(2029) / 1 / 1, year(1930) / 11 / 5, year(2031) / 4 / 25, year(2099) / 6 / 1}) {
    const std::string text = ShortDate(date);
    const std::optional<year_month_day> read = ReadShortDate(text);
    ASSERT_TRUE(read) << text;
    EXPECT_EQ(*read, date) << text;
  }
}

// The documents' own form reads under every pattern; a text that is no date reads as nothing, nor
// does a year short of its four digits in that form.
TEST_P(ShortDateReadingTest, IsoFormReadsAndNoDateReadsAsNothing) {
  Override({",", GetParam(), "%H:%M:%S"});
  using std::chrono::year;
  EXPECT_EQ(ReadShortDate("2024-03-10"), year(2024) / 3 / 10);
  EXPECT_EQ(ReadShortDate(" 2024-03-10 "), year(2024) / 3 / 10);
  for (const char* text : {"", "abc", "2024-02-30", "2024-13-01", "32.01.2024", "01/32/2024",
                           "2024-03-10x", "12345678/320124/1234567", "24-03-10", "4-3-10"}) {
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

std::chrono::system_clock::time_point NoonOf(int year, int month, int day) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = 12;
  tm.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(mktime(&tm));
}

// A two-digit year is the year of its century nearest today's, from fifty years before to
// forty-nine after: no fixed window that a year to come runs past.
TEST(ShortDateReading, TwoDigitYearsReadAsTheYearNearestToday) {
  struct Case {
    int today, two_digits, year;
  };
  const Case cases[] = {{2026, 0, 2000},  {2026, 29, 2029}, {2026, 30, 2030}, {2026, 31, 2031},
                        {2026, 75, 2075}, {2026, 76, 1976}, {2026, 99, 1999}, {2080, 20, 2120},
                        {2080, 29, 2129}, {2080, 30, 2030}, {2001, 99, 1999}, {2049, 98, 2098},
                        {1999, 0, 2000},  {1999, 49, 1949}};
  for (const Case& t : cases) {
    OverrideNow(NoonOf(t.today, 6, 15));
    EXPECT_EQ(FullYear(t.two_digits), t.year) << t.today << " " << t.two_digits;
  }
  ClearNowOverride();
}

// A date is written in the user's own form while its two-digit year reads back as that year; a
// day further from today is written with its year in full, and either reads back.
TEST(ShortDateReading, ADayFarFromTodayIsWrittenWithItsYearInFull) {
  using std::chrono::year;
  OverrideNow(NoonOf(2026, 12, 15));
  struct Case {
    const char* pattern;
    year_month_day date;
    const char* written;
  };
  const Case cases[] = {
      {"%d.%m.%y", year(2031) / 4 / 25, "25.04.31"},
      {"%d.%m.%y", year(1999) / 12 / 31, "31.12.99"},
      {"%d.%m.%y", year(1930) / 11 / 5, "05.11.1930"},
      {"%d.%m.%y", year(2099) / 6 / 1, "01.06.2099"},
      {"%D", year(1930) / 11 / 5, "11/05/1930"},
      {"%-d.%-m.%-y", year(1930) / 11 / 5, "5.11.1930"},
      {"%y%m%d", year(1930) / 11 / 5, "19301105"},
      {"%y%m%d", year(2031) / 4 / 25, "310425"},
      {"%d.%m.%Y", year(1930) / 11 / 5, "05.11.1930"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.pattern);
    Override({",", t.pattern, "%H:%M:%S"});
    EXPECT_EQ(ShortDate(t.date), t.written);
    EXPECT_EQ(ReadShortDate(t.written), t.date);
  }
  // A year in full is four digits.
  Override({",", "%d.%m.%y", "%H:%M:%S"});
  EXPECT_FALSE(ReadShortDate("25.04.031"));
  EXPECT_FALSE(ReadShortDate("25.04.20310"));
  ClearOverride();
  ClearNowOverride();
}

}  // namespace
}  // namespace kvad::locale
