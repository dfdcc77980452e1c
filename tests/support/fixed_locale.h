#pragma once
// A control test's fixed world of time and numbers: the user's formats with a chosen decimal
// separator, and a clock that stands still, both undone when the guard goes.

#include <chrono>
#include <ctime>
#include <string>

#include "platform/locale/locale.h"

namespace kvad::support {

// The moment of a local date and time (as a user's clock shows it).
inline std::chrono::system_clock::time_point LocalTime(int year, int month, int day, int hour,
                                                       int minute) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

// The user's formats: this decimal separator, dates "dd.mm.yyyy", times "hh:mm:ss".
inline void UseSeparator(const std::string& separator) {
  locale::Override({separator, "%d.%m.%Y", "%H:%M:%S"});
}

// A number text as a desktop with that separator writes what a "," desktop writes: on a "."
// desktop "," and "." trade places, so a text typed with the desktop's separator stays so, and
// one typed with the other stays the other.
inline std::string OnDesktop(std::string text, const std::string& separator) {
  if (separator == ",") return text;
  for (char& c : text) {
    if (c == ',') {
      c = '.';
    } else if (c == '.') {
      c = ',';
    }
  }
  return text;
}

// The formats with "," and the clock at `now` (by default 2024-03-15 10:30 local time) for the
// life of the object.
class FixedLocaleAndClock {
 public:
  explicit FixedLocaleAndClock(std::chrono::system_clock::time_point now = LocalTime(2024, 3, 15,
                                                                                     10, 30)) {
    UseSeparator(",");
    locale::OverrideNow(now);
  }
  ~FixedLocaleAndClock() {
    locale::ClearOverride();
    locale::ClearNowOverride();
  }
  FixedLocaleAndClock(const FixedLocaleAndClock&) = delete;
  FixedLocaleAndClock& operator=(const FixedLocaleAndClock&) = delete;
};

// The user's language (and so the code page a file without declaration is read in) for the life
// of the object; "" is a locale that names none.
class ScopedLanguage {
 public:
  explicit ScopedLanguage(const std::string& language) { locale::OverrideLanguage(language); }
  ~ScopedLanguage() { locale::ClearLanguageOverride(); }
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;
};

}  // namespace kvad::support
