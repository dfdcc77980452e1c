#pragma once
// The user's regional formats and the current time, as the controls see them.
// Read from the process locale (LANG/LC_*) once; tests and scenarios override both.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace kvad::locale {

struct Formats {
  std::string decimal_separator;  // "," or "."
  std::string short_date;         // strftime pattern, e.g. "%d.%m.%Y"
  std::string time;               // strftime pattern, e.g. "%H:%M:%S"
};

// The formats in force: the override when set, else those of the process locale.
const Formats& Current();
void Override(const Formats& formats);
void ClearOverride();

// The user's language: the ISO 639 code the process locale names (LC_ALL, else LC_CTYPE, else
// LANG: "ru" of "ru_RU.UTF-8"); "" for the C or POSIX locale or when none is set. Tests override.
std::string Language();
void OverrideLanguage(const std::string& language);
void ClearLanguageOverride();

// The documents' code page that text of a language is written in: Cyrillic "windows-1251"
// (Russian and its neighbours), Central European "windows-1250" (Polish, Czech, ...), Baltic
// "windows-1257"; "" for the empty code and any other language, whose own code page is no guide
// to the documents (a Western European desktop reads Russian documents too).
std::string CodePageOfLanguage(std::string_view language);
// The documents' code page of the user's language (CodePageOfLanguage of Language()); "" when
// the locale names no language or one of no documents' code page.
std::string AnsiCodePage();

// Local wall-clock time; a fixed instant when overridden (tests, scenarios).
std::chrono::system_clock::time_point Now();
void OverrideNow(std::chrono::system_clock::time_point now);
void ClearNowOverride();

// Now() in the user's short-date and time formats.
std::string ShortDateNow();
// A date in the user's short-date format. A two-digit year that would read back as another
// century (a day some fifty years or more from today) is written in full, so that every date
// written reads back as itself.
std::string ShortDate(const std::chrono::year_month_day& date);
// The pattern ShortDate writes `date` with: the user's own, or that with its year in full.
std::string ShortDatePattern(const std::chrono::year_month_day& date);
// The date a text in the user's short-date format stands for, read by the same pattern that
// ShortDate writes with (its order of fields, separators, two- or four-digit year, month names),
// also with a four-digit year in place of a two-digit one, or in the documents' "yyyy-mm-dd";
// nothing when it is none of them or names no calendar date.
std::optional<std::chrono::year_month_day> ReadShortDate(std::string_view text);
// The year a two-digit year stands for wherever dates are read: the one of its century nearest
// today's year, from fifty years before it to forty-nine after ("31" is 2031 in 2026, "99" is
// 1999).
int FullYear(int two_digit_year);
// True when the year's last two digits read back as the year itself (FullYear).
bool ReadsBackFromTwoDigits(int year);
std::string TimeNow();

// Broken-down local time of Now().
struct LocalTime {
  int year, month, day, hour, minute, second;
};
LocalTime LocalNow();

}  // namespace kvad::locale
