/*
 * Tests the locale-aware number routines: reading a text with the user's decimal separator or
 * either one, writing it with fixed or kept decimals, rounding half away from zero, and writing
 * numbers, dates and times for documents. Each case sets the separator through the fixture's
 * UseSeparator, and TearDown clears the override so no test inherits another's locale. Readers
 * that report go through a HeadlessContainer whose messages the tests inspect, and date writers
 * trace into a TraceLog file whose lines are read back.
 */
#include "framework/numbers/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "framework/numbers/dates.h"
#include "framework/numbers/picker_dates.h"
#include "platform/locale/locale.h"
#include "tests/framework/numbers/trace_log.h"
#include "tests/support/headless_container.h"

namespace kvad::numbers {
namespace {

using Z = ZeroDecimals;

// Every test here overrides the locale, so TearDown clears it even after a failed assertion ends a
// test early.
class NumbersTest : public ::testing::Test {
 protected:
  void TearDown() override { kvad::locale::ClearOverride(); }
  // Only the decimal separator varies; the date and time formats passed with it are the same in
  // every case.
  static void UseSeparator(const std::string& sep) {
    kvad::locale::Override({sep, "%d.%m.%Y", "%H:%M:%S"});
  }
};

// The second switch checks that GetDecimalSeparator reads the override in force at the call, not
// the one seen first.
TEST_F(NumbersTest, DecimalSeparatorFollowsTheLocale) {
  UseSeparator(",");
  EXPECT_EQ(GetDecimalSeparator(), ",");
  UseSeparator(".");
  EXPECT_EQ(GetDecimalSeparator(), ".");
}

// One FormatDecimals case: the locale separator it runs under, the text, the decimals to write,
// whether a zero-decimal result keeps its separator ("3," or "3"), and the expected text.
struct FormatCase {
  const char* sep;
  const char* value;
  int decimals;
  Z zero;
  const char* expected;
};

// Worked cases: "-2,345" at 2 decimals rounds away from zero to "-2,35"; "-0.004" rounds to "0.00"
// with no minus; "999,995" carries into "1000,00". A text the locale does not read as a number,
// such as "1.5" under a comma or "1E400", comes back unchanged rather than throwing.
TEST_F(NumbersTest, FormatDecimalsWritesFixedDecimalsRoundedHalfAwayFromZero) {
  const FormatCase cases[] = {
      {",", "2,5", 0, Z::kKeepSeparator, "3,"},
      {",", "2,5", 0, Z::kNoSeparator, "3"},
      {".", "2.5", 0, Z::kKeepSeparator, "3."},
      {".", "-0.5", 0, Z::kNoSeparator, "-1"},
      {",", "7", 2, Z::kNoSeparator, "7,00"},
      {".", "7", 2, Z::kKeepSeparator, "7.00"},
      {",", "-2,345", 2, Z::kKeepSeparator, "-2,35"},
      {".", "2.345", 2, Z::kKeepSeparator, "2.35"},
      {".", "1.005", 2, Z::kKeepSeparator, "1.01"},
      {",", "999,995", 2, Z::kKeepSeparator, "1000,00"},
      {".", "1.00005", 4, Z::kKeepSeparator, "1.0001"},
      {",", "12,3456", 3, Z::kKeepSeparator, "12,346"},
      {".", "-12.3", 4, Z::kKeepSeparator, "-12.3000"},
      {".", "-0.004", 2, Z::kKeepSeparator, "0.00"},
      {".", "12345678.9", 3, Z::kKeepSeparator, "12345678.900"},
      {".", ".5", 2, Z::kKeepSeparator, "0.50"},
      {".", "+5", 1, Z::kKeepSeparator, "5.0"},
      {",", " 12 ", 2, Z::kKeepSeparator, "12,00"},
      // XML's white space around a number is a blank: a writer's value on a line of its own.
      {",", "\t12\n", 2, Z::kKeepSeparator, "12,00"},
      {".", "\r\n    10.5\r\n  ", 2, Z::kKeepSeparator, "10.50"},
      {",", "12\n", 0, Z::kNoSeparator, "12"},
      {",", "12,", 2, Z::kKeepSeparator, "12,00"},
      {".", "1E3", 1, Z::kKeepSeparator, "1000.0"},
      {",", "1,5E-2", 3, Z::kKeepSeparator, "0,015"},
      // Not numbers: returned exactly as given.
      {",", "", 3, Z::kKeepSeparator, ""},
      {",", "   ", 2, Z::kKeepSeparator, "   "},
      {",", "abc", 2, Z::kKeepSeparator, "abc"},
      {",", "1.5", 2, Z::kKeepSeparator, "1.5"},
      {".", "1,5", 2, Z::kKeepSeparator, "1,5"},
      {".", "1,234.5", 2, Z::kKeepSeparator, "1,234.5"},
      {".", "1.2.3", 2, Z::kKeepSeparator, "1.2.3"},
      {".", "-", 2, Z::kKeepSeparator, "-"},
      {".", "1E", 2, Z::kKeepSeparator, "1E"},
      {".", "1E400", 2, Z::kKeepSeparator, "1E400"},
  };
  // The separator is set per case because it decides which texts are numbers.
  for (const FormatCase& c : cases) {
    UseSeparator(c.sep);
    EXPECT_EQ(FormatDecimals(c.value, c.decimals, c.zero), c.expected)
        << "'" << c.value << "' with " << c.decimals << " in a '" << c.sep << "' locale";
  }
  // A bad decimals count throws NumberError instead of returning text: both a negative count and a
  // count of a billion do.
  EXPECT_THROW(FormatDecimals("1", -1), NumberError);
  EXPECT_THROW(FormatDecimals("1", 1000000000), NumberError);
}

// A value keeps the decimals it has: a price of 0.3125 is not written as 0.31.
TEST_F(NumbersTest, KeptDecimalsAreTheValuesOwnWithinTheirBounds) {
  // KeptDecimals gives the count of decimals the text carries without trailing zeros, held between
  // min and max: "12.3450" gives 3, "1.234567" gives 6 cut to 5, "12" gives 0 raised to 2, and
  // "1E-7" gives 7 cut to 5.
  struct Case {
    const char* sep;
    const char* value;
    int min, max;
    int expected;
  };
  const Case cases[] = {
      {".", "12.5", 2, 5, 2},    {",", "12,5", 2, 5, 2},     {".", "12", 2, 5, 2},
      {".", "0.3125", 2, 5, 4},  {",", "0,125", 2, 15, 3},   {".", "1.234567", 2, 5, 5},
      {".", "12.3450", 2, 5, 3}, {".", "-54.2049", 2, 5, 4}, {".", "0.00001", 2, 15, 5},
      {".", "1E-7", 2, 5, 5},    {".", "", 2, 5, 2},         {".", "abc", 2, 5, 2},
      {",", "12.345", 2, 5, 2},  {".", "0", 3, 5, 3},        {".", "100000", 2, 5, 2},
  };
  // A text that is no number in the current locale counts as having min decimals: "", "abc" and
  // "12.345" under a comma all give 2.
  for (const Case& c : cases) {
    UseSeparator(c.sep);
    EXPECT_EQ(KeptDecimals(c.value, c.min, c.max), c.expected)
        << "'" << c.value << "' in a '" << c.sep << "' locale";
  }
}

// NormalizedKeepingDecimals(text, 2) reads either separator and writes the locale's with the
// text's own decimals, at least two here: "0.3125" keeps four, "12,3450" drops its trailing zero
// to three, "7" becomes "7.00".
TEST_F(NumbersTest, NormalizedKeepingDecimalsTakesEitherSeparatorAndKeepsTheValuesDecimals) {
  struct Case {
    const char* sep;
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {",", "12.5", "12,50"},     {",", "0.3125", "0,3125"},   {".", "0,125", "0.125"},
      {",", "12,3450", "12,345"}, {".", "7", "7.00"},          {",", "", ""},
      {",", "abc", "abc"},        {",", "1.234,5", "1,234,5"},
  };
  // "1.234,5" under a comma comes back as "1,234,5": its point is turned into the separator though
  // the result is still no number.
  for (const Case& c : cases) {
    UseSeparator(c.sep);
    EXPECT_EQ(NormalizedKeepingDecimals(c.text, 2), c.expected) << c.text;
  }
}

// Every digit a text gives is read and written: a double would keep 15 significant digits and
// round there first (1.004999999999996 to 1.005, 12345678901231.23 to 12345678901231.2).
TEST_F(NumbersTest, NumbersKeepEveryDigitTheirTextGives) {
  struct Case {
    const char* sep;
    const char* text;
    int decimals;  // -1: its own decimals, at least 2 (NormalizedKeepingDecimals)
    const char* expected;
  } cases[] = {
      {".", "1.004999999999996", 2, "1.00"},
      {",", "1.004999999999996", -1, "1,004999999999996"},
      {",", "12345678901231.23", 2, "12345678901231,23"},
      {".", "1000000000000,001", 3, "1000000000000.001"},
      {",", "123456789012,345", 3, "123456789012,345"},
      {".", "9999999999999.995", 2, "10000000000000.00"},
      {".", "0.1234567890123456789", -1, "0.1234567890123456789"},
      {",", "-99999999999999999.999", 2, "-100000000000000000,00"},
      // Past the 38 whole digits of a number: written as a sum would be, digit for digit, and
      // still no number for any check; past what a computation reaches, left as it came; past the
      // 38 decimals, never rounded into a number.
      {".", "1234567890123456789012345678901234567890", 2,
       "1234567890123456789012345678901234567890.00"},
      {".", "1E300", 2, "1E300"},
      {".", "0.000000000000000000000000000000000000001", 2,
       "0.000000000000000000000000000000000000001"},
      {".", "0.000000000000000000000000000000000000001", -1,
       "0.000000000000000000000000000000000000001"},
  };
  // "9999999999999.995" at 2 decimals carries through every nine to "10000000000000.00", and
  // "-99999999999999999.999" grows to eighteen whole digits the same way.
  for (const Case& c : cases) {
    UseSeparator(c.sep);
    EXPECT_EQ(c.decimals < 0 ? NormalizedKeepingDecimals(c.text, 2)
                             : NormalizedNumber(c.text, c.decimals),
              c.expected)
        << "'" << c.text << "' in a '" << c.sep << "' locale";
  }
  // Under a comma, KeptDecimals up to kMostKeptDecimals counts all 15 decimals of
  // "1,004999999999996" and the 17 of "0,00000000000000001".
  UseSeparator(",");
  EXPECT_EQ(KeptDecimals("1,004999999999996", 2, kMostKeptDecimals), 15);
  EXPECT_EQ(KeptDecimals("0,00000000000000001", 2, kMostKeptDecimals), 17);
  // "1E300" is no locale number, and 40 whole digits make no non-negative number, while 26 whole
  // digits with three decimals still do.
  EXPECT_FALSE(IsLocaleNumber("1E300"));
  EXPECT_FALSE(IsNonNegativeNumber("1234567890123456789012345678901234567890"));
  EXPECT_TRUE(IsNonNegativeNumber("12345678901234567890123456,123"));
  // FormatNumber writes "-0,5" as "-,50", with no zero before the separator, and trims "1,50" to
  // "1,5".
  EXPECT_EQ(FormatNumber("-0,5", {0, 2}), "-,50");
  EXPECT_EQ(FormatNumber("1,50", {0, 0}), "1,5");
}

// WithUserSeparator swaps "." and "," in a number and trims the blanks around it; a text with both
// separators, like "1.234,5", or no number at all, like "zw.", is returned as given.
TEST_F(NumbersTest, WithUserSeparatorChangesTheSeparatorOfANumberAndNothingElse) {
  struct Case {
    const char* sep;
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {",", "10.5", "10,5"},
      {",", "10.50", "10,50"},
      {".", "10,5", "10.5"},
      {",", "18", "18"},
      {",", "-1", "-1"},
      {",", "", ""},
      {",", "zw.", "zw."},
      {",", "1.234,5", "1.234,5"},
      // The blanks around a number are no digits of it.
      {",", " 18 ", "18"},
      {",", "\t10.5\n", "10,5"},
      {".", "\r\n18\r\n", "18"},
  };
  for (const Case& c : cases) {
    UseSeparator(c.sep);
    EXPECT_EQ(WithUserSeparator(c.text), c.expected)
        << "'" << c.text << "' in a '" << c.sep << "' locale";
  }
}

// NormalizeNumber returns the text formatted to the given decimals and rewrites the caller's
// string in the locale's separator with its own digits: under a point "-3,14159" returns "-3.1416"
// and leaves "-3.14159".
TEST_F(NumbersTest, NormalizeNumberTakesEitherSeparatorAndRewritesTheCallersText) {
  struct Case {
    const char* sep;
    const char* text;
    int decimals;
    const char* result;
    const char* text_after;
  } cases[] = {
      {",", "12.5", 3, "12,500", "12,5"},
      {",", "12,50", 3, "12,500", "12,50"},
      {".", "12,5", 3, "12.500", "12.5"},
      {".", "-3,14159", 4, "-3.1416", "-3.14159"},
      {",", "2.5", 0, "3,", "2,5"},
      {",", "1.234,5", 2, "1,234,5", "1,234,5"},
      {".", "1.234,5", 2, "1.234.5", "1.234.5"},
      {",", "", 2, "", ""},
      {",", " ", 2, " ", " "},
      {".", "abc", 2, "abc", "abc"},
  };
  // A mixed text still has its other separator rewritten: "1.234,5" becomes "1,234,5" under a
  // comma and "1.234.5" under a point, and that is also what is returned.
  for (const Case& c : cases) {
    UseSeparator(c.sep);
    std::string text = c.text;
    EXPECT_EQ(NormalizeNumber(text, c.decimals), c.result) << c.text << " in " << c.sep;
    EXPECT_EQ(text, c.text_after) << c.text << " in " << c.sep;
  }
  // kNoSeparator as the third argument drops the separator a zero-decimal result keeps by default:
  // "2.5" gives "3", not "3,".
  UseSeparator(",");
  std::string text = "2.5";
  EXPECT_EQ(NormalizeNumber(text, 0, Z::kNoSeparator), "3");
}

// The reading must not depend on the locale, so every case runs under both separators with the
// same expected answer.
TEST_F(NumbersTest, EitherSeparatorReadsANumberAsNormalizeNumberDoes) {
  struct Case {
    const char* text;
    bool number;
  } cases[] = {
      {"2.5", true},    {"2,5", true},   {" 7 ", true},         {"-3", true},    {"1.234,5", false},
      {"1,234", true},  {"", false},     {" ", false},          {"2.5.", false}, {"abc", false},
      {"1 000", false}, {"\t7\n", true}, {"\r\n2,5\r\n", true},
  };
  for (const char* sep : {",", "."}) {
    UseSeparator(sep);
    // One separator of either kind makes a number, "1,234" included, while two separators, a
    // trailing one or an inner blank do not; blanks and line breaks around a number are allowed.
    for (const Case& c : cases) {
      EXPECT_EQ(IsNumberWithEitherSeparator(c.text), c.number) << c.text << " in " << sep;
    }
    EXPECT_EQ(ToDoubleWithEitherSeparator("1500.25"), 1500.25) << sep;
    EXPECT_EQ(ToDoubleWithEitherSeparator("-2,5"), -2.5) << sep;
    EXPECT_FALSE(ToDoubleWithEitherSeparator("1.234,5")) << sep;
  }
}

// FormatNumberXml returns the number with a point for the document and rewrites the caller's text
// in the locale's separator: under a comma "-1234,567" at 2 returns "-1234.57" and leaves
// "-1234,57". An empty text becomes "-1" in both with kMinusOne and stays empty with kKeepEmpty.
TEST_F(NumbersTest, FormatNumberXmlWritesAPointAndMinusOneForEmpty) {
  struct Case {
    const char* sep;
    const char* text;
    int decimals;
    EmptyNumber empty;
    Z zero;
    const char* result;
    const char* text_after;
  } cases[] = {
      {",", "18", 2, EmptyNumber::kMinusOne, Z::kKeepSeparator, "18.00", "18,00"},
      {".", "18", 2, EmptyNumber::kMinusOne, Z::kKeepSeparator, "18.00", "18.00"},
      {",", "-1234,567", 2, EmptyNumber::kMinusOne, Z::kKeepSeparator, "-1234.57", "-1234,57"},
      {",", "7,5", 3, EmptyNumber::kMinusOne, Z::kKeepSeparator, "7.500", "7,500"},
      {",", "0,00005", 4, EmptyNumber::kMinusOne, Z::kKeepSeparator, "0.0001", "0,0001"},
      {",", "5", 0, EmptyNumber::kMinusOne, Z::kKeepSeparator, "5.", "5,"},
      {",", "5", 0, EmptyNumber::kMinusOne, Z::kNoSeparator, "5", "5"},
      {",", "", 2, EmptyNumber::kMinusOne, Z::kKeepSeparator, "-1", "-1"},
      {".", "", 3, EmptyNumber::kKeepEmpty, Z::kKeepSeparator, "", ""},
      // No normalising here: a text in the other form passes through as it is.
      {".", "12,5", 2, EmptyNumber::kMinusOne, Z::kKeepSeparator, "12,5", "12,5"},
      // A text that is no number goes into a document as it came, never as a text nobody wrote.
      {",", "x,y", 2, EmptyNumber::kMinusOne, Z::kKeepSeparator, "x,y", "x,y"},
      {",", "12,500.5", 2, EmptyNumber::kMinusOne, Z::kKeepSeparator, "12,500.5", "12,500.5"},
      {".", "12.500,5", 2, EmptyNumber::kMinusOne, Z::kKeepSeparator, "12.500,5", "12.500,5"},
  };
  // A text the locale does not read, such as "12,5" under a point or "12,500.5" under a comma, is
  // neither normalised nor rewritten.
  for (const Case& c : cases) {
    UseSeparator(c.sep);
    std::string text = c.text;
    EXPECT_EQ(FormatNumberXml(text, c.decimals, c.empty, c.zero), c.result)
        << c.text << " in " << c.sep;
    EXPECT_EQ(text, c.text_after) << c.text << " in " << c.sep;
  }
}

// MyDouble reads either separator, rewrites the text in the locale's, and rounds to three
// decimals: "2,34567" gives 2.346 and "-0.0004" gives 0. A text it cannot read gives 0 and one
// critical box titled "KVAD: MyDouble" naming the text in brackets.
TEST_F(NumbersTest, MyDoubleReadsThreeDecimalsAndReportsTextThatIsNoNumber) {
  headless::HeadlessContainer page;
  struct Case {
    const char* sep;
    const char* text;
    double value;
    const char* text_after;
    const char* box;  // nullptr: no box
  } cases[] = {
      {",", "1.5", 1.5, "1,5", nullptr},
      {".", "1,5", 1.5, "1.5", nullptr},
      {",", "2,34567", 2.346, "2,34567", nullptr},
      {".", "-0.0004", 0, "-0.0004", nullptr},
      {",", "", 0, "", "Ошибка в MyDouble [] String->Double."},
      {",", "  ", 0, "  ", "Ошибка в MyDouble [  ] String->Double."},
      {".", "abc", 0, "abc", "Ошибка в MyDouble [abc] String->Double."},
      {",", "1.234,5", 0, "1,234,5", "Ошибка в MyDouble [1,234,5] String->Double."},
  };
  for (const Case& c : cases) {
    UseSeparator(c.sep);
    // The page's messages are cleared per case so the count of one belongs to this case alone.
    page.ClearMessages();
    std::string text = c.text;
    EXPECT_EQ(MyDouble(text, &page), c.value) << c.text << " in " << c.sep;
    // Even a refused text is rewritten: "1.234,5" under a comma comes back as "1,234,5".
    EXPECT_EQ(text, c.text_after);
    if (c.box == nullptr) {
      EXPECT_TRUE(page.Messages().empty()) << c.text;
    } else {
      ASSERT_EQ(page.Messages().size(), 1u) << c.text;
      EXPECT_EQ(page.Messages()[0].title, "KVAD: MyDouble");
      EXPECT_EQ(page.Messages()[0].text, c.box);
      EXPECT_EQ(page.Messages()[0].icon, forms::MsgIcon::kCritical);
    }
    // Without a page to warn on it reads the same value silently.
    std::string silent = c.text;
    EXPECT_EQ(MyDouble(silent, nullptr), c.value) << c.text;
    EXPECT_EQ(silent, c.text_after);
  }
}

TEST_F(NumbersTest, MyDoubleShowsTheReadersOwnConversionBox) {
  headless::HeadlessContainer page;
  UseSeparator(",");
  std::string text = "x1";
  // The third argument replaces the box's text around the value and its title; the icon stays
  // critical and the value is still 0.
  EXPECT_EQ(MyDouble(text, &page, {.before = "Bad [", .after = "]", .title = "Reader"}), 0);
  ASSERT_EQ(page.Messages().size(), 1u);
  EXPECT_EQ(page.Messages()[0].text, "Bad [x1]");
  EXPECT_EQ(page.Messages()[0].title, "Reader");
  EXPECT_EQ(page.Messages()[0].icon, forms::MsgIcon::kCritical);
}

TEST_F(NumbersTest, MyIsInStrFindsAPart) {
  EXPECT_TRUE(MyIsInStr("123.45", "."));
  EXPECT_FALSE(MyIsInStr("12345", ","));
  EXPECT_TRUE(MyIsInStr("ООО «Рога»", "Рога"));
  // An empty part is found in "abc" but not in an empty text.
  EXPECT_TRUE(MyIsInStr("abc", ""));
  EXPECT_FALSE(MyIsInStr("", ""));
}

// RoundDecimal rounds the double once, half away from zero, by its decimal digits: 3 * 0.335 gives
// 1.01, 99.995 at 2 carries to 100, and 0.001 * 10.462, that is 0.010462, gives 0.010 at three
// decimals.
TEST_F(NumbersTest, RoundDecimalRoundsOnceHalfAwayFromZero) {
  struct Case {
    double value;
    int decimals;
    double expected;
  } cases[] = {
      {2.345, 2, 2.35},
      {-2.345, 2, -2.35},
      {1.005, 2, 1.01},  // the decimal digits decide, not the binary value just below
      {3 * 0.335, 2, 1.01},
      {1.15, 2, 1.15},
      {-1.15, 2, -1.15},
      {2.5, 0, 3},
      {-2.5, 0, -3},
      {0.125, 2, 0.13},
      {99.995, 2, 100},
      {12.3449, 2, 12.34},
      {0, 2, 0},
      // Rounded once from the product: no four-decimal step before (0.0105 would give 0.011).
      {0.001 * 10.462, 3, 0.010},
      {2.34499, 2, 2.34},
      {0.00025, 4, 0.0003},
      {1.23456, 6, 1.23456},
      {3.42 * 0.18, 5, 0.6156},
      {1234567.125 * 0.1234, 3, 152345.583},
      {90000000000.0, 3, 90000000000.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundDecimal(c.value, c.decimals), c.expected) << c.value << " at " << c.decimals;
  }
  // Infinity, NaN, and decimals counts of -1 or 256 each throw NumberError.
  EXPECT_THROW(RoundDecimal(std::numeric_limits<double>::infinity(), 3), NumberError);
  EXPECT_THROW(RoundDecimal(std::nan(""), 3), NumberError);
  EXPECT_THROW(RoundDecimal(1.0, -1), NumberError);
  EXPECT_THROW(RoundDecimal(1.0, 256), NumberError);
}

// DoubleToText writes up to 15 significant digits with the locale's separator: 1.0 / 3 gives
// fifteen threes, 1e15 switches to "1E+15", and 0.00001234 to "1,234E-05" while 0.0001 stays
// plain.
TEST_F(NumbersTest, DoubleToTextWritesFifteenDigitsInTheLocale) {
  struct Case {
    double value;
    const char* comma;
    const char* point;
  } cases[] = {
      {0, "0", "0"},
      {0.5, "0,5", "0.5"},
      {-2.35, "-2,35", "-2.35"},
      {100, "100", "100"},
      {1.0 / 3, "0,333333333333333", "0.333333333333333"},
      {123456789012345.0, "123456789012345", "123456789012345"},
      {1e15, "1E+15", "1E+15"},
      {0.0001, "0,0001", "0.0001"},
      {0.00001234, "1,234E-05", "1.234E-05"},
  };
  for (const Case& c : cases) {
    UseSeparator(",");
    EXPECT_EQ(DoubleToText(c.value), c.comma);
    UseSeparator(".");
    EXPECT_EQ(DoubleToText(c.value), c.point);
  }
  // FormatDecimals also takes a double: 0.00001 at six decimals gives "0,000010", and
  // RoundDecimal's 2.35 writes as "2,35".
  UseSeparator(",");
  EXPECT_EQ(FormatDecimals(0.00001, 6), "0,000010");
  EXPECT_EQ(FormatDecimals(RoundDecimal(2.345, 2), 2), "2,35");
}

// FormatXmlDate writes year-month-day; FormatCDNDate writes day, month and two-digit year and
// traces "FormatCDNDate: " with its result into the log it is given. The call with no log still
// formats, and the log holds just the two traced lines.
TEST_F(NumbersTest, DatesAreWrittenForDocumentsAndDeclarations) {
  TraceLog log;
  using std::chrono::day;
  using std::chrono::month;
  using std::chrono::year;
  const std::chrono::year_month_day march{year{2024}, month{3}, day{5}};
  const std::chrono::year_month_day turn{year{2000}, month{12}, day{31}};
  EXPECT_EQ(FormatXmlDate(march), "2024-03-05");
  EXPECT_EQ(FormatXmlDate(turn), "2000-12-31");
  EXPECT_EQ(FormatCDNDate(march, log.get()), "050324");
  EXPECT_EQ(FormatCDNDate(turn, log.get()), "311200");
  EXPECT_EQ(FormatCDNDate(turn, nullptr), "311200");
  EXPECT_EQ(log.Messages(),
            (std::vector<std::string>{"FormatCDNDate: 050324", "FormatCDNDate: 311200"}));
}

// A number a box takes with either separator goes into a document with ".", its digits as written
// and without the blanks around it, under either desktop; a text that is no number so read goes
// as it came.
TEST_F(NumbersTest, DocumentNumberTextTakesEitherSeparator) {
  const struct {
    const char* sep;
    const char* cell;
    const char* written;
  } cases[] = {
      {".", "1,14", "1.14"},
      {".", "1.14", "1.14"},
      {",", "1,14", "1.14"},
      {",", "1.14", "1.14"},
      {".", " 1,140\n", "1.140"},
      {",", "\t-2,50 ", "-2.50"},
      {".", "18", "18"},
      {".", "", ""},
      {".", "12,500.5", "12,500.5"},
      {",", "12.500,5", "12.500,5"},
      {".", "x,y", "x,y"},
      {",", " abc ", " abc "},
  };
  // Under a point "1,14" and under a comma "1.14" both become "1.14"; " 1,140\n" keeps its
  // trailing zero as "1.140", while " abc " keeps even its blanks.
  for (const auto& c : cases) {
    UseSeparator(c.sep);
    EXPECT_EQ(DocumentNumberText(c.cell), c.written) << c.cell << " in " << c.sep;
  }
}

TEST_F(NumbersTest, CommaToDotWritesEveryCommaAsAPoint) {
  // CommaToDot does not check for a number: each comma in "1,234,5" becomes a point.
  EXPECT_EQ(CommaToDot("2,500"), "2.500");
  EXPECT_EQ(CommaToDot("1,234,5"), "1.234.5");
  EXPECT_EQ(CommaToDot("12.5"), "12.5");
}

TEST_F(NumbersTest, FormatTimeIsTwentyFourHourClock) {
  struct Case {
    int hour, minute;
    const char* text;
  };
  const Case cases[] = {{14, 5, "14:05"}, {0, 0, "00:00"}, {23, 59, "23:59"}, {9, 30, "09:30"}};
  for (const Case& c : cases) {
    // FormatTime writes hours and minutes with leading zeros; the 45 seconds of each value are
    // dropped.
    forms::DateTime t{1899, 12, 30, c.hour, c.minute, 45};
    EXPECT_EQ(FormatTime(t), c.text);
  }
}

}  // namespace
}  // namespace kvad::numbers
