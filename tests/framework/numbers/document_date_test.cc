#include "framework/numbers/document_date.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <utility>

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
      {"2024-03-10 09:00:00+03", true, march10},
      {"2024-03-10-05", true, march10},
      {"2024-03-10Z", true, march10},
      // A zone after a blank, as databases write it.
      {"2024-03-10 09:00:00 +03:00", true, march10},
      {"2024-03-10 09:00:00.0000000 +03:00", true, march10},
      {"2024-03-10T09:00:00 +0300", true, march10},
      {"2024-03-10 09:00:00 Z", true, march10},
      {"2024-03-10 09:00 -05", true, march10},
      {"\n\t2024-03-10 09:00:00 +03:00\n", true, march10},
      {"2024-03-10 +03:00", true, march10},
      {"2024-02-30 09:00:00 +03:00", true, std::nullopt},
      {"2024-03-10 09:00:00 +03:00 x", true, std::nullopt},
      {"2024-03-10 09:00 10:00", true, std::nullopt},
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

// A dash date with a two-digit first part is read year first, as documents write dates; a
// desktop set to a day-first dash form writes the day first. When the day-first reading names a
// day too nobody can tell which was meant, and the text names none; a document's date is never
// read day first alone. Its century is the one every date field takes, the nearest today's.
TEST(DocumentDateTest, AShortDashDateIsReadYearFirstUnlessDayFirstNamesADayToo) {
  support::FixedLocaleAndClock fixed(support::LocalTime(2026, 6, 15, 12, 0));
  struct Case {
    const char* text;
    std::optional<DateTime> date;  // nothing: present, but no date
  };
  const Case cases[] = {
      // Only the year-first reading names a day.
      {"32-03-15", DateTime::Date(2032, 3, 15)},
      {"\n  32-03-15\t", DateTime::Date(2032, 3, 15)},
      {"32-03-15T09:00:00+03:00", DateTime::Date(2032, 3, 15)},
      {"32-03-15 09:00", DateTime::Date(2032, 3, 15)},
      {"30-02-24", DateTime::Date(2030, 2, 24)},
      {"24-3-4", DateTime::Date(2024, 3, 4)},
      {"00-01-01", DateTime::Date(2000, 1, 1)},
      {"99-12-31", DateTime::Date(1999, 12, 31)},
      // Only the day-first reading names a day.
      {"24-02-30", std::nullopt},
      {"15-03-45", std::nullopt},
      // Both readings name a day: 2015-03-24 or 2024-03-15, 2024-03-14 or 2014-03-24.
      {"15-03-24", std::nullopt},
      {"10-03-24", std::nullopt},
      {"24-03-14", std::nullopt},
      {"24-03-31", std::nullopt},
      {" 15-03-24T10:00:00Z ", std::nullopt},
      // Neither does.
      {"31-02-30", std::nullopt},
      {"4-3-14", std::nullopt},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    const DocumentDate read = ReadDocumentDate(k.text);
    EXPECT_TRUE(read.present);
    EXPECT_EQ(read.date, k.date);
  }
}

// A time as partners' systems write it: with a zone, a fraction of a second or white space
// around it, it is the time of day it names.
TEST(DocumentDateTest, ATimeOfDay) {
  struct Case {
    const char* text;
    bool present;
    std::optional<DateTime> time;
  };
  const DateTime ten{1899, 12, 30, 10, 0, 0};
  const Case cases[] = {
      {"14:30", true, DateTime{1899, 12, 30, 14, 30, 0}},
      {"14:30:15", true, DateTime{1899, 12, 30, 14, 30, 15}},
      {"14:30:15.5Z", true, DateTime{1899, 12, 30, 14, 30, 15}},
      {"09:00+03:00", true, DateTime{1899, 12, 30, 9, 0, 0}},
      {"10:00+03:00", true, ten},
      {"10:00:00Z", true, ten},
      {"10:00:00.000", true, ten},
      {"10:00-0500", true, ten},
      {"10:00+03", true, ten},
      {"10:00:00-05", true, ten},
      {"\n\t10:00\r\n", true, ten},
      {"\n  10:00:00+03:00\n", true, ten},
      // A zone after a blank.
      {"09:00 +03", true, DateTime{1899, 12, 30, 9, 0, 0}},
      {"10:00:00 +03:00", true, ten},
      {"10:00:00.0000000 -0500", true, ten},
      {"10:00 Z", true, ten},
      // The whole moment in a time element: its time of day.
      {"2024-03-20T10:00:00", true, ten},
      {"2024-03-20 10:00", true, ten},
      {"2024-03-20T10:00:00+03:00", true, ten},
      {"2024-03-20 10:00:00.0000000 +03:00", true, ten},
      {"\n  2024-03-20T10:00:00Z\n", true, ten},
      {"20.03.2024 10:00", true, ten},
      {"2024-02-30T10:00:00", true, std::nullopt},
      {"2024-03-20T25:00", true, std::nullopt},
      {"2024-03-20T", true, std::nullopt},
      {"T10:00", true, std::nullopt},
      {"10:00 11:00", true, std::nullopt},
      {"", false, std::nullopt},
      {" \n ", false, std::nullopt},
      {"-1", false, std::nullopt},
      {"25:00", true, std::nullopt},
      {"25:61", true, std::nullopt},
      {"1430", true, std::nullopt},
      {"полдень", true, std::nullopt},
      {"2024-03-10", true, std::nullopt},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    const DocumentTime read = ReadTimeElement(k.text);
    EXPECT_EQ(read.present, k.present);
    EXPECT_EQ(read.time, k.time);
    EXPECT_EQ(ReadDocumentTime(k.text), k.time);
    if (read.NoTime()) {
      EXPECT_THROW(ReadOptionalDocumentTime(k.text), std::runtime_error);
    } else {
      EXPECT_EQ(ReadOptionalDocumentTime(k.text), k.time);
    }
  }
}

// A line's time cell keeps the time a document names in the form documents write it, and a text
// that names none as it was, without the white space laid around it.
TEST(DocumentDateTest, ATimeCell) {
  const std::pair<const char*, const char*> cases[] = {
      {"10:00+03:00", "10:00"},
      {"\n  10:00:00.000Z\n", "10:00"},
      {"10:00:30", "10:00:30"},
      {"", ""},
      {"-1", ""},
      {"\t25:00\n", "25:00"},
      {"2024-03-20T10:00:00 +03:00", "10:00"},
      {"\n  -1\n", ""},
  };
  for (const auto& [text, cell] : cases) {
    EXPECT_EQ(DocumentTimeCell(text), cell) << text;
  }
}

}  // namespace
}  // namespace kvad::numbers
