/*
 * Tests the helpers for a slash-joined customs declaration number: padding a part, reading its
 * date part, checking a part's digits, splitting and joining the whole number, and the line check
 * that names the first part at fault. The fixture pins the clock to a fixed day, so two-digit
 * years and the default date part rest on a known today. It also clears any locale override a test
 * sets.
 */
#include "framework/numbers/cdn.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "framework/numbers/numbers.h"
#include "platform/locale/locale.h"
#include "tests/framework/numbers/trace_log.h"

namespace kvad::numbers {
namespace {

class CdnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // 5 March 2024, noon local time.
    std::tm tm{};
    tm.tm_year = 2024 - 1900;
    tm.tm_mon = 2;
    tm.tm_mday = 5;
    tm.tm_hour = 12;
    tm.tm_isdst = -1;
    kvad::locale::OverrideNow(std::chrono::system_clock::from_time_t(std::mktime(&tm)));
  }
  void TearDown() override {
    kvad::locale::ClearNowOverride();
    kvad::locale::ClearOverride();
  }
};

// Digits are zero-padded to the width after a leading П; a П elsewhere is dropped, text already at
// or past the width is unchanged, and a part with any other letter, or nothing to pad, comes back
// as given.
TEST_F(CdnTest, PadCDNPartPadsWithZerosAndKeepsTheLetter) {
  struct Case {
    const char* part;
    int width;
    const char* expected;
  } cases[] = {
      {"123", 8, "00000123"},
      {"П123", 8, "П0000123"},
      {"П123", 7, "П000123"},
      {"0012", 7, "0000012"},
      {"1П23", 8, "00000123"},
      {"123456789", 8, "123456789"},
      {"П12345678", 8, "П12345678"},
      {"", 8, ""},
      {"П", 8, "П"},
      {"A12", 8, "A12"},
      {"П12A", 7, "П12A"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PadCDNPart(c.part, c.width), c.expected) << c.part << " to " << c.width;
  }
  // A negative width is an error, not a no-op.
  EXPECT_THROW(PadCDNPart("12", -1), NumberError);
}

// The date part's two-digit year is read as every date field reads one: the year of its
// century nearest today (2024 here).
TEST_F(CdnTest, CdnDateReadsTheYearAsTheDateFieldsDo) {
  using std::chrono::year_month_day;
  struct Case {
    const char* part;
    std::optional<year_month_day> date;
  } cases[] = {
      {"120331", year_month_day{std::chrono::year(2031), std::chrono::March, std::chrono::day(12)}},
      {"120399", year_month_day{std::chrono::year(1999), std::chrono::March, std::chrono::day(12)}},
      {"290200",
       year_month_day{std::chrono::year(2000), std::chrono::February, std::chrono::day(29)}},
      {"320124", std::nullopt},
      {"12033", std::nullopt},
      {"12033A", std::nullopt},
  };
  // The part is ddmmyy: 31 gives 2031 and 99 gives 1999, each nearer today than the other century,
  // and 00 gives 2000, whose leap day is valid; day 32, five characters or a letter give no date,
  // and IsCDNDate agrees with CdnDate.
  for (const Case& c : cases) {
    EXPECT_EQ(CdnDate(c.part), c.date) << c.part;
    EXPECT_EQ(IsCDNDate(c.part), c.date.has_value()) << c.part;
  }
}

// A leading П or digit is required; spaces, a Latin first letter, a lone П or a trailing letter
// fail, while "1П23" and "ПП12" still pass.
TEST_F(CdnTest, IsCDNPartNumericWantsALeadingLetterOrDigitAndANumber) {
  struct Case {
    const char* part;
    bool expected;
  } cases[] = {
      {"П123", true},  {"1П23", true}, {"12345678", true}, {"ПП12", true},   {"", false},
      {"A123", false}, {"П", false},   {" 123", false},    {"12 34", false}, {"П12A", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsCDNPartNumeric(c.part), c.expected) << c.part;
  }
  // A decimal part is a number only with the user's own separator.
  kvad::locale::Override({",", "%d.%m.%Y", "%H:%M:%S"});
  EXPECT_TRUE(IsCDNPartNumeric("12,5"));
  EXPECT_FALSE(IsCDNPartNumeric("12.5"));
}

// Exactly three or four pieces become the parts, with a missing fourth left blank; any other
// count, including empty text, gives blank parts with today's date as ddmmyy.
TEST_F(CdnTest, SplitCDNTakesThreeOrFourPiecesAndOtherwiseStartsFromToday) {
  struct Case {
    const char* cdn;
    CdnParts expected;
    const char* count;
  } cases[] = {
      {"10130010/050324/0012345/1", {"10130010", "050324", "0012345", "1"}, "3"},
      {"10130010/050324/П012345", {"10130010", "050324", "П012345", ""}, "2"},
      {"//", {"", "", "", ""}, "2"},
      {"", {"", "050324", "", ""}, "-1"},
      {"10130010", {"", "050324", "", ""}, "0"},
      {"10130010/050324", {"", "050324", "", ""}, "1"},
      {"1/2/3/4/5", {"", "050324", "", ""}, "4"},
  };
  for (const Case& c : cases) {
    TraceLog log;
    EXPECT_EQ(SplitCDN(c.cdn, log.get()), c.expected) << c.cdn;
    const std::vector<std::string> traces = log.Messages();
    ASSERT_GE(traces.size(), 2u);
    EXPECT_EQ(traces[0], std::string("SplitCDN: cdn=") + c.cdn);
    // The second trace gives the piece count minus one, so -1 for empty text and 4 for five
    // pieces; only the first two traces are checked.
    EXPECT_EQ(traces[1], std::string("SplitCDN: count=") + c.count);
    // Without a log the parts are the same.
    EXPECT_EQ(SplitCDN(c.cdn, nullptr), c.expected) << c.cdn;
  }
}

// Parts are joined with slashes; a fourth part of only white space is dropped, one with other text
// is kept as typed, and empty first and third parts give an empty result even when a fourth is
// present.
TEST_F(CdnTest, JoinCDNJoinsThePartsAndDropsABlankFourth) {
  struct Case {
    const char* p1;
    const char* p2;
    const char* p3;
    const char* p4;
    const char* expected;
  } cases[] = {
      {"10130010", "050324", "0012345", "1", "10130010/050324/0012345/1"},
      {"10130010", "050324", "0012345", "", "10130010/050324/0012345"},
      {"10130010", "050324", "0012345", "   ", "10130010/050324/0012345"},
      {"10130010", "050324", "0012345", " 7 ", "10130010/050324/0012345/ 7 "},
      // A pasted empty spreadsheet cell brings a line break or a tab: no fourth part.
      {"10130010", "050324", "0012345", "\r\n", "10130010/050324/0012345"},
      {"10130010", "050324", "0012345", "\t", "10130010/050324/0012345"},
      {"", "050324", "", "9", ""},
      {"", "050324", "0012345", "", "/050324/0012345"},
      {"10130010", "", "", "", "10130010//"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JoinCDN(c.p1, c.p2, c.p3, c.p4), c.expected);
  }
}

// The line check every control applies: a number that cannot be split into its parts is not
// whole, and is still a number given.
TEST_F(CdnTest, TheLineCheckNamesTheFirstPartAtFault) {
  struct Case {
    const char* cdn;
    const char* failing;
    bool filled;
  } cases[] = {
      {"", "", false},
      {"  ", "", false},
      {"10702020/010324/0001234", "", true},
      {"10702020/010324/0001234/12", "", true},
      {"П0702020/010324/П001234", "", true},
      {"/010324//", "", false},
      // A part holding the separator splits into a fifth piece.
      {"10702020/010324/0001234/1/2", "CustomsDeclarationNumber_4", true},
      {"10702020", "CustomsDeclarationNumber_2", false},
      {"10702020/010324", "CustomsDeclarationNumber_3", false},
      {"1070202/010324/0001234", "CustomsDeclarationNumber_1", true},
      {"10702020/320124/0001234", "CustomsDeclarationNumber_2", true},
      {"10702020/010324/001234", "CustomsDeclarationNumber_3", true},
      {"10702020/010324/0001234/1234", "CustomsDeclarationNumber_4", true},
  };
  // A first part of seven digits, a third of six, an impossible date, or a four-digit fourth where
  // two pass is at fault; one or two pieces name the next part, five name the fourth. CdnFilled is
  // false for blank text, a date alone, or one or two pieces, yet true for a number whose parts
  // fail.
  for (const Case& c : cases) {
    EXPECT_EQ(CdnFieldFailing(c.cdn, nullptr), c.failing) << c.cdn;
    EXPECT_EQ(CdnFilled(c.cdn), c.filled) << c.cdn;
  }
}

}  // namespace
}  // namespace kvad::numbers
