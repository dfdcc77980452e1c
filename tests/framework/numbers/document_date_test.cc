#include "framework/numbers/document_date.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/support/fixed_locale.h"

namespace kvad::numbers {
namespace {

using forms::DateTime;

TEST(DocumentDateTest, MissingADateOrNoDate) {
  struct Case {
    const char* text;
    bool present;
    std::optional<DateTime> date;
  };
  const DateTime march10 = DateTime::Date(2024, 3, 10);
  const Case cases[] = {
      {"", false, std::nullopt},
      {"   ", false, std::nullopt},
      {"-1", false, std::nullopt},
      {"2024-03-10", true, march10},
      {" 2024-03-10 ", true, march10},
      {"10.03.2024", true, march10},
      {"2024-03-10T09:00:00Z", true, march10},
      {"2024-03-10T23:30:00.125+03:00", true, march10},
      {"2024-03-10 09:00", true, march10},
      {"2024-03-10+03:00", true, march10},
      {"2024-03-10-0500", true, march10},
      {"2024-03-10Z", true, march10},
      {"2027-02-30", true, std::nullopt},
      {"0000-00-00", true, std::nullopt},
      {"2024-13-01", true, std::nullopt},
      {"когда-нибудь", true, std::nullopt},
      {"2024-03-10T", true, std::nullopt},
      {"2024-03-10T25:00", true, std::nullopt},
      {"2024-03-10 soon", true, std::nullopt},
      {"2024-03-10abc", true, std::nullopt},
      {"09:00", true, std::nullopt},
      {"-2", true, std::nullopt},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    const DocumentDate read = ReadDocumentDate(k.text);
    EXPECT_EQ(read.present, k.present);
    EXPECT_EQ(read.date, k.date);
    EXPECT_EQ(read.NoDate(), k.present && !k.date);
  }
}

// Documents write the year first, and one written with a two-digit year keeps that order: read
// day first it would be a day nobody wrote. Its century is the one every date field takes, the
// nearest today's; a dash date with a short year in any other order names no day.
TEST(DocumentDateTest, ATwoDigitYearKeepsTheDocumentsOrder) {
  support::FixedLocaleAndClock fixed(support::LocalTime(2026, 6, 15, 12, 0));
  struct Case {
    const char* text;
    std::optional<DateTime> date;  // nothing: present, but no date
  };
  const Case cases[] = {
      {"24-03-14", DateTime::Date(2024, 3, 14)},
      {"24-3-4", DateTime::Date(2024, 3, 4)},
      {"\n  24-03-14\t", DateTime::Date(2024, 3, 14)},
      {"24-03-14T09:00:00+03:00", DateTime::Date(2024, 3, 14)},
      {"24-03-14 09:00", DateTime::Date(2024, 3, 14)},
      {"24-02-29", DateTime::Date(2024, 2, 29)},
      {"00-01-01", DateTime::Date(2000, 1, 1)},
      {"99-12-31", DateTime::Date(1999, 12, 31)},
      {"23-02-29", std::nullopt},
      {"4-3-14", std::nullopt},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    const DocumentDate read = ReadDocumentDate(k.text);
    EXPECT_TRUE(read.present);
    EXPECT_EQ(read.date, k.date);
  }
}

TEST(DocumentDateTest, ATimeOfDay) {
  struct Case {
    const char* text;
    std::optional<DateTime> time;
  };
  const Case cases[] = {
      {"14:30", DateTime{1899, 12, 30, 14, 30, 0}},
      {"14:30:15", DateTime{1899, 12, 30, 14, 30, 15}},
      {"14:30:15.5Z", DateTime{1899, 12, 30, 14, 30, 15}},
      {"09:00+03:00", DateTime{1899, 12, 30, 9, 0, 0}},
      {"", std::nullopt},
      {"-1", std::nullopt},
      {"25:61", std::nullopt},
      {"полдень", std::nullopt},
      {"2024-03-10", std::nullopt},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(ReadDocumentTime(k.text), k.time) << k.text;
  }
}

}  // namespace
}  // namespace kvad::numbers
