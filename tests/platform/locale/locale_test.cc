#include "platform/locale/locale.h"

#include <gtest/gtest.h>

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

TEST_F(LocaleTest, AGivenDateTakesTheShortDateFormat) {
  using std::chrono::year;
  Override({",", "%d.%m.%Y", "%H:%M:%S"});
  EXPECT_EQ(ShortDate(year{2024} / 2 / 29), "29.02.2024");
  Override({".", "%m/%d/%Y", "%H:%M:%S"});
  EXPECT_EQ(ShortDate(year{1999} / 12 / 31), "12/31/1999");
}

TEST_F(LocaleTest, ProcessLocaleGivesASeparatorWhenNotOverridden) {
  const std::string& sep = Current().decimal_separator;
  EXPECT_TRUE(sep == "." || sep == ",") << sep;
  EXPECT_FALSE(Current().short_date.empty());
}

}  // namespace
}  // namespace kvad::locale
