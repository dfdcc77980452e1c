// The despatched line's values: unit codes, amounts, expiry dates and value matching.

#include "despatchadvice/common/line_values.h"

#include <gtest/gtest.h>

#include "platform/locale/locale.h"

namespace kvad::despatch {
namespace {

using std::chrono::year;

// Each test changes the process-wide locale override, and TearDown clears it so that no separator
// leaks into the next test.
class LineValuesTest : public ::testing::Test {
 protected:
  void TearDown() override { locale::ClearOverride(); }
  // Only the decimal separator varies between cases; the date and time formats stay fixed so that
  // no other formatting changes with it.
  static void UseSeparator(const char* sep) { locale::Override({sep, "%d.%m.%Y", "%H:%M:%S"}); }
};

// The lookup ignores case ("штука", "ЛИТР"), and a name it has no code for comes back unchanged
// ("Kilogram"), so an empty name gives an empty code.
TEST_F(LineValuesTest, UnitNamesGiveTheirCodesWhateverTheCase) {
  const struct {
    const char* name;
    const char* code;
  } cases[] = {{"Килограмм", "KGM"}, {"штука", "PCE"},         {"ЛИТР", "LTR"}, {"Para", "PR"},
               {"tona", "TNE"},      {"Kilogram", "Kilogram"}, {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(JednostkiMiaryNazwaToSymbol(c.name), c.code) << c.name;
}

// Either separator is read in the inputs whatever the locale, while the result always uses a point
// and two decimals; for example 0,333 x 3 = 0.999 rounds to "1.00". A quantity or price that does
// not parse gives an empty amount.
TEST_F(LineValuesTest, CalcAmountWritesTwoDecimalsWithAPointInAnyLocale) {
  const struct {
    const char* sep;
    const char* quantity;
    const char* price;
    const char* amount;
  } cases[] = {
      {",", "2", "3,5", "7.00"},
      {".", "2", "3,5", "7.00"},
      {",", "2.5", "1.5", "3.75"},
      {".", "0,333", "3", "1.00"},
      {",", "abc", "3", ""},
      {",", "2", "", ""},
      {",", "-1", "2", "-2.00"},
      // The price with its own decimals: 120 x 85.12345 is 10214.81, not 120 x 85.12.
      {",", "120", "85.12345", "10214.81"},
      {".", "3", "12.345", "37.04"},
      // The exact product, rounded once: 10050000.90499999... and 10005003.30499999...
      {",", "10000.001", "1004.99999", "10050000.90"},
      {".", "3000,001", "3334,99999", "10005003.30"},
  };
  // The override persists across calls, so each case sets its own separator before it computes.
  for (const auto& c : cases) {
    UseSeparator(c.sep);
    EXPECT_EQ(CalcAmount(c.quantity, c.price), c.amount) << c.quantity << " x " << c.price;
  }
}

// The line's amount as the grid shows it keeps every digit of the exact product.
TEST_F(LineValuesTest, LineAmountKeepsEveryDigitOfTheProduct) {
  // Unlike CalcAmount, the result is written with the locale's separator; for example 3 x
  // 4115226300410,41 gives 12345678901231,23, fourteen digits before the separator, and
  // 1000000000000,001 x 1 keeps only two decimals.
  const struct {
    const char* sep;
    const char* quantity;
    const char* price;
    const char* amount;
  } cases[] = {
      {",", "3", "4115226300410,41", "12345678901231,23"},
      {".", "3,000", "4115226300410.41", "12345678901231.23"},
      {",", "1000000000000,001", "1", "1000000000000,00"},
  };
  for (const auto& c : cases) {
    UseSeparator(c.sep);
    EXPECT_EQ(LineAmount(c.quantity, c.price), c.amount) << c.quantity << " x " << c.price;
  }
}

// The separator is turned into the locale's, the price's own decimals stay, short ones are padded
// to two ("7" to "7,00") and trailing zeros past the second are dropped ("12.3450" to "12,345").
// Text that is not a number comes back as given.
TEST_F(LineValuesTest, APriceKeepsItsOwnDecimalsAndAtLeastTwo) {
  const struct {
    const char* sep;
    const char* price;
    const char* shown;
  } cases[] = {
      {",", "12.345", "12,345"},
      {".", "12,345", "12.345"},
      {",", "54.2049", "54,2049"},
      {",", "12.5", "12,50"},
      {",", "7", "7,00"},
      {",", "12.3450", "12,345"},
      {",", "", ""},
      {",", "abc", "abc"},
      {".", "-0.125", "-0.125"},
  };
  for (const auto& c : cases) {
    UseSeparator(c.sep);
    EXPECT_EQ(PriceAsShown(c.price), c.shown) << c.price << " in a '" << c.sep << "' locale";
  }
}

// Starting from 31 January 2024, format 802 adds months, 803 weeks and 804 days, and any other or
// empty format keeps the production date. For example 32767 months is 2730 years and 7 months,
// which gives 4754-08-31.
TEST_F(LineValuesTest, CalcExpiryDateAddsMonthsWeeksOrDays) {
  UseSeparator(",");
  const auto jan31 = year{2024} / 1 / 31;
  const struct {
    const char* period;
    const char* format;
    const char* expiry;
  } cases[] = {
      {"1", "802", "2024-02-29"},  // the day clamped to the month's end
      {"13", "802", "2025-02-28"},
      {"-2", "802", "2023-11-30"},
      {"2", "803", "2024-02-14"},
      {"10", "804", "2024-02-10"},
      {"5", "805", "2024-01-31"},  // another format: the production date itself
      {"5", "", "2024-01-31"},
      {"abc", "802", ""},
      {"", "804", ""},
      {"5000", "803", ""},  // seven times it leaves 16 bits
      {"40000", "804", ""},
      {"32767", "802", "4754-08-31"},
      {"-32768", "802", ""},  // before the year 100
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CalcExpiryDate(jan31, c.period, c.format), c.expiry) << c.period << " " << c.format;
  }
}

// Keys compare as numbers, so a leading zero and surrounding blanks are ignored. Anything that is
// not all digits, including decimals and signs, gives no key.
TEST_F(LineValuesTest, ValuesMatchByTheirNumber) {
  EXPECT_EQ(MatchKey("5901234123457"), MatchKey("05901234123457"));
  EXPECT_EQ(MatchKey(" 4607000000019 "), MatchKey("4607000000019"));
  EXPECT_NE(MatchKey("4607000000019"), MatchKey("4607000000018"));
  for (const char* none : {"", "  ", "ABC", "12A", "1,5", "-", "."}) {
    EXPECT_FALSE(MatchKey(none).has_value()) << none;
  }
  EXPECT_EQ(DotToComma("1.5.0"), "1,5,0");
}

}  // namespace
}  // namespace kvad::despatch
