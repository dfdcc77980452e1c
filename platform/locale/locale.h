#pragma once
// The user's regional formats and the current time, as the controls see them.
// Read from the process locale (LANG/LC_*) once; tests and scenarios override both.

#include <chrono>
#include <optional>
#include <string>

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

// Local wall-clock time; a fixed instant when overridden (tests, scenarios).
std::chrono::system_clock::time_point Now();
void OverrideNow(std::chrono::system_clock::time_point now);
void ClearNowOverride();

// Now() in the user's short-date and time formats.
std::string ShortDateNow();
std::string TimeNow();

// Broken-down local time of Now().
struct LocalTime {
  int year, month, day, hour, minute, second;
};
LocalTime LocalNow();

}  // namespace kvad::locale
