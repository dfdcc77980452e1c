#include "host/date_formats.h"

#include <gtest/gtest.h>

#include <string>

namespace kvad::host {
namespace {

struct StrftimeCase {
  const char* pattern;
  const char* qt;
};

// The conversions the C library's locales write their date and time formats with.
TEST(QtFormatOfStrftimeTest, ConvertsTheLocalesConversions) {
  const StrftimeCase cases[] = {
      {"%d.%m.%Y", "dd.MM.yyyy"},
      {"%m/%d/%y", "MM/dd/yy"},
      {"%Y-%m-%d", "yyyy-MM-dd"},
      {"%e.%m.%Y", "d.MM.yyyy"},    // a space-padded day
      {"%-d.%-m.%Y", "d.M.yyyy"},   // glibc's unpadded fields
      {"%Od.%Om.%Oy", "dd.MM.yy"},  // alternative digits read as digits
      {"%Ey", "yy"},                // an era's year as the year
      {"%C%y", "yyyy"},             // the century with the year of the century
      {"%a %d %b %Y", "ddd dd MMM yyyy"},
      {"%A, %B %e", "dddd, MMMM d"},
      {"%d %h", "dd MMM"},
      {"%T", "HH:mm:ss"},
      {"%R", "HH:mm"},
      {"%D", "MM/dd/yy"},
      {"%F", "yyyy-MM-dd"},
      {"%H:%M:%S", "HH:mm:ss"},
      {"%k:%M", "H:mm"},
      {"%I:%M:%S %p", "hh:mm:ss AP"},
      {"%l:%M %P", "h:mm ap"},
      {"%r", "hh:mm:ss AP"},
      {"%X", "HH:mm:ss"},
      {"%x", "MM/dd/yy"},
      {"%H.%M.%S %Z", "HH.mm.ss"},               // no time zone in a picker
      {"%Y年%m月%d日", "yyyy'年'MM'月'dd'日'"},  // text between fields stays literal
      {"%d de %B de %Y", "dd' de 'MMMM' de 'yyyy"},
      {"%H h %M", "HH' h 'mm"},
      {"%H'%M", "HH''''mm"},  // a quote in the text
      {"100%%", "100%"},
      {"", ""},
      {"%", "%"},
  };
  for (const StrftimeCase& c : cases) {
    EXPECT_EQ(QtFormatOfStrftime(c.pattern).toStdString(), c.qt) << c.pattern;
  }
}

// %x, %X and %r are spelled the way the locale spells them; a locale without an AM/PM time
// (its %r pattern empty) still has one.
TEST(QtFormatOfStrftimeTest, SpellsCompositesTheLocalesWay) {
  const LocalePatterns russian{"%d.%m.%Y", "%T", ""};
  EXPECT_EQ(QtFormatOfStrftime("%x", russian).toStdString(), "dd.MM.yyyy");
  EXPECT_EQ(QtFormatOfStrftime("%X", russian).toStdString(), "HH:mm:ss");
  EXPECT_EQ(QtFormatOfStrftime("%r", russian).toStdString(), "hh:mm:ss AP");
  const LocalePatterns american{"%m/%d/%Y", "%r", "%I:%M:%S %p"};
  EXPECT_EQ(QtFormatOfStrftime("%X", american).toStdString(), "hh:mm:ss AP");
  const LocalePatterns looping{"%x", "%X", "%r"};  // a pattern naming itself ends
  EXPECT_EQ(QtFormatOfStrftime("%x", looping).toStdString(), "");
}

}  // namespace
}  // namespace kvad::host
