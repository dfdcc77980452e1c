#include "host/date_text.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <chrono>
#include <string>

#include "platform/locale/locale.h"

namespace kvad::host {
namespace {

// The text of a date box read back by the format it shows, a short year as the year of its
// century nearest today (fixed here, as is Qt's locale for the names).
TEST(ReadDateTextTest, ReadsTheTextAsTheBoxShowsIt) {
  locale::OverrideNow(std::chrono::sys_days{std::chrono::year{2026} / 6 / 15});
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  const QDateTime otherwise(QDate(1980, 4, 25), QTime(10, 30, 15));
  struct Case {
    const char* format;
    const char* text;
    const char* means;  // ISO; empty: no date
  };
  const Case cases[] = {
      {"dd.MM.yy", "25.04.5", "2005-04-25T10:30:15"},
      {"dd.MM.yy", "25.04.05", "2005-04-25T10:30:15"},
      {"dd.MM.yy", "25.04.75", "2075-04-25T10:30:15"},
      {"dd.MM.yy", "25.04.76", "1976-04-25T10:30:15"},
      {"dd.MM.yy", "29.02.00", "2000-02-29T10:30:15"},
      {"dd.MM.yy", "29.02.01", ""},  // no such day
      {"dd.MM.yy", "25.04.", ""},    // a field still empty
      {"dd.MM.yy", "25.04.80x", ""},
      {"dd.MM.yyyy", "25.04.30", "2030-04-25T10:30:15"},
      {"dd.MM.yyyy", "25.04.1930", "1930-04-25T10:30:15"},
      {"dd.MM.yyyy", "25.04.203", "0203-04-25T10:30:15"},
      {"MM/dd/yy", "12/15/3", "2003-12-15T10:30:15"},
      {"d.M.yyyy", "5.4.2024", "2024-04-05T10:30:15"},
      {"ddMMyy", "250405", "2005-04-25T10:30:15"},
      {"ddd dd MMM yy", "Fri 25 Apr 5", "2005-04-25T10:30:15"},
      {"dddd, MMMM d yyyy", "friday, june 5 2026", "2026-06-05T10:30:15"},
      {"yyyy'年'MM'月'dd'日'", "2024年03月15日", "2024-03-15T10:30:15"},
      {"HH' h 'mm", "17 h 45", "1980-04-25T17:45:15"},
      {"HH:mm 'o''clock'", "17:45 o'clock", "1980-04-25T17:45:15"},
      {"hh:mm:ss AP", "05:45:00 PM", "1980-04-25T17:45:00"},
      {"h:mm ap", "12:05 am", "1980-04-25T00:05:15"},
      {"hh:mm AP", "13:05 PM", ""},
      {"dd.MM.yy HH:mm", "25.04.5 17:4", "2005-04-25T17:04:15"},
  };
  for (const Case& c : cases) {
    const std::optional<QDateTime> read =
        ReadDateText(QString::fromUtf8(c.text), QString::fromUtf8(c.format), otherwise);
    EXPECT_EQ(read ? read->toString(Qt::ISODate).toStdString() : std::string(), c.means)
        << c.text << " as " << c.format;
  }
  QLocale::setDefault(before);
  locale::ClearNowOverride();
}

}  // namespace
}  // namespace kvad::host
