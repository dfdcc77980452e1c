/*
 * Supplies the user's decimal separator, date and time patterns, language and clock, each taken
 * from the process once and replaceable by an override. The formats come from nl_langinfo_l on a
 * locale built from the environment, and the language from the first non-empty of LC_ALL, LC_CTYPE
 * and LANG. The process values are cached in function-local statics on first use, while each
 * override lives in its own optional slot that every read checks first. The date and time strings
 * run strftime over the local broken-down time of Now(), so an overridden clock reaches every
 * formatter.
 */
#include "platform/locale/locale.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <ctime>
#include <initializer_list>
#include <string_view>

namespace kvad::locale {
namespace {

Formats FromProcessLocale() {
  // These defaults stand for any field the locale leaves null or empty, and for all three when
  // newlocale fails.
  Formats f{".", "%d.%m.%Y", "%H:%M:%S"};
  // The empty name builds the locale from LC_* and LANG as setlocale would, without changing the
  // process's global locale.
  locale_t loc = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(0));
  if (loc == static_cast<locale_t>(0)) return f;
  const char* radix = nl_langinfo_l(RADIXCHAR, loc);
  if (radix != nullptr && *radix != '\0') f.decimal_separator = radix;
  const char* date = nl_langinfo_l(D_FMT, loc);
  if (date != nullptr && *date != '\0') f.short_date = date;
  const char* time = nl_langinfo_l(T_FMT, loc);
  if (time != nullptr && *time != '\0') f.time = time;
  // The strings nl_langinfo_l returned belong to loc; they were copied into the std::string fields
  // above, so freeing it here leaves them intact.
  freelocale(loc);
  return f;
}

// A function-local static is constructed on first call, so it is ready even when another static's
// initialiser reaches it before main.
std::optional<Formats>& OverrideSlot() {
  static std::optional<Formats> slot;
  return slot;
}

std::optional<std::chrono::system_clock::time_point>& NowSlot() {
  static std::optional<std::chrono::system_clock::time_point> slot;
  return slot;
}

std::optional<std::string>& LanguageSlot() {
  static std::optional<std::string> slot;
  return slot;
}

std::string LanguageOfProcess() {
  const char* name = nullptr;
  // The first variable that is set and non-empty wins; when every one is set but empty, name
  // points at an empty string and the result is "".
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    name = std::getenv(variable);
    if (name != nullptr && *name != '\0') break;
  }
  if (name == nullptr) return "";
  std::string language;
  // Only the leading lowercase letters are kept: "ru_RU.UTF-8" gives "ru", while "C" and "POSIX"
  // stop at once and give "".
  for (const char* p = name; *p >= 'a' && *p <= 'z'; ++p) language += *p;
  // Lengths other than two or three are rejected, so "english" gives "".
  return language.size() == 2 || language.size() == 3 ? language : "";
}

std::tm ToLocalTm(std::chrono::system_clock::time_point t) {
  std::time_t secs = std::chrono::system_clock::to_time_t(t);
  std::tm tm{};
  localtime_r(&secs, &tm);
  return tm;
}

std::string Strftime(const std::string& pattern, const std::tm& tm) {
  char buf[128];
  // strftime returns 0 when the result and its NUL would not fit in 128 bytes, so such a result
  // comes back empty.
  size_t n = std::strftime(buf, sizeof buf, pattern.c_str(), &tm);
  return std::string(buf, n);
}

}  // namespace

const Formats& Current() {
  if (OverrideSlot()) return *OverrideSlot();
  // Built on the first call made without an override; later changes to the environment are not
  // seen.
  static const Formats process = FromProcessLocale();
  return process;
}

void Override(const Formats& formats) { OverrideSlot() = formats; }
void ClearOverride() { OverrideSlot().reset(); }

std::string Language() {
  if (LanguageSlot()) return *LanguageSlot();
  static const std::string process = LanguageOfProcess();
  return process;
}
void OverrideLanguage(const std::string& language) { LanguageSlot() = language; }
void ClearLanguageOverride() { LanguageSlot().reset(); }

std::string CodePageOfLanguage(std::string_view language) {
  auto among = [language](std::initializer_list<std::string_view> languages) {
    for (std::string_view l : languages) {
      if (language == l) return true;
    }
    return false;
  };
  // The comparison is exact and case-sensitive: "RU" gives "".
  if (among({"ru", "uk", "be", "bg", "sr"})) return "windows-1251";
  if (among({"pl", "cs", "sk", "hu", "sl", "hr", "ro"})) return "windows-1250";
  if (among({"lt", "lv", "et"})) return "windows-1257";
  return "";
}

std::string AnsiCodePage() { return CodePageOfLanguage(Language()); }

std::chrono::system_clock::time_point Now() {
  // An overridden instant comes back unchanged on every call, so the clock stands still until
  // ClearNowOverride.
  return NowSlot() ? *NowSlot() : std::chrono::system_clock::now();
}
void OverrideNow(std::chrono::system_clock::time_point now) { NowSlot() = now; }
void ClearNowOverride() { NowSlot().reset(); }

std::string ShortDateNow() { return Strftime(Current().short_date, ToLocalTm(Now())); }
std::string ShortDate(const std::chrono::year_month_day& date) {
  std::tm tm{};
  // tm counts years from 1900 and months from 0, so 2024-03-10 becomes 124, 2, 10.
  tm.tm_year = static_cast<int>(date.year()) - 1900;
  tm.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
  tm.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
  // ShortDatePattern may replace a two-digit year with a four-digit one so the text reads back as
  // this date.
  return Strftime(ShortDatePattern(date), tm);
}
std::string TimeNow() { return Strftime(Current().time, ToLocalTm(Now())); }

LocalTime LocalNow() {
  std::tm tm = ToLocalTm(Now());
  // Converted back to a full year and a 1-based month.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace kvad::locale
