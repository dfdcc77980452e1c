#pragma once
// Date and time patterns as Qt's date-time formats: the C library's strftime patterns that the
// locale gives (the short date, the time) and a date picker's own custom format.

#include <QString>
#include <string>
#include <string_view>

namespace kvad::host {

// What a locale spells its composite conversions with; by default those of the C locale.
struct LocalePatterns {
  std::string date = "%m/%d/%y";          // %x
  std::string time = "%H:%M:%S";          // %X
  std::string time_ampm = "%I:%M:%S %p";  // %r
};

// A strftime pattern ("%d.%m.%Y", "%T", "%e %B %Y") as a Qt date-time format: every conversion
// a locale's date and time formats use, composites spelled out by `locale`; text that is not a
// conversion stays literal. A conversion Qt cannot show (week numbers, time zones) is left out.
QString QtFormatOfStrftime(std::string_view pattern, const LocalePatterns& locale = {});

// A picker's custom format ("yyy-MM-dd", "HH:mm", "tt") as a Qt format: a run of three or
// more y is the full year, t and tt the AM/PM marker; quoted text stays literal.
QString QtFormatOfCustom(const std::string& pattern);

// Whether a Qt format shows the year with two digits ("dd.MM.yy"): a run of exactly two y
// outside quoted text.
bool ShowsTwoDigitYear(const QString& qt_format);
// The Qt format with such a two-digit year shown in full ("dd.MM.yyyy").
QString WithYearInFull(const QString& qt_format);

}  // namespace kvad::host
