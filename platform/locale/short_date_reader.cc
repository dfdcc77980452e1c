// Reading a date back from the user's short-date form: the pattern that wrote it is walked field
// by field, so a month-first or month-name pattern reads back the date it wrote.

#include <cctype>
#include <ctime>
#include <string>
#include <string_view>

#include "platform/locale/locale.h"
#include "platform/text/text.h"

namespace kvad::locale {
namespace {

using std::chrono::year_month_day;

struct Fields {
  int year = -1;
  int month = -1;
  int day = -1;
};

// The composite conversions a C library's date formats use, spelled out.
std::string Expand(std::string_view pattern) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%' || i + 1 == pattern.size()) {
      out += pattern[i];
      continue;
    }
    const char c = pattern[++i];
    if (c == 'D') {
      out += "%m/%d/%y";
    } else if (c == 'F') {
      out += "%Y-%m-%d";
    } else {
      out += '%';
      out += c;
    }
  }
  return out;
}

// The pattern with its two-digit year written in full: "%y" (after any flags) becomes "%Y".
std::string WithFullYear(std::string_view pattern) {
  std::string out;
  const std::string expanded = Expand(pattern);
  for (std::size_t i = 0; i < expanded.size(); ++i) {
    out += expanded[i];
    if (expanded[i] != '%') continue;
    while (i + 1 < expanded.size() &&
           std::string_view("-_0^#EO").find(expanded[i + 1]) != std::string_view::npos) {
      out += expanded[++i];
    }
    if (i + 1 < expanded.size()) {
      const char c = expanded[++i];
      out += c == 'y' ? 'Y' : c;
    }
  }
  return out;
}

// Reads up to `width` digits (at least one) at `pos`.
bool ReadNumber(std::string_view text, std::size_t* pos, std::size_t width, int* value) {
  std::size_t n = 0;
  int v = 0;
  while (n < width && *pos + n < text.size() &&
         std::isdigit(static_cast<unsigned char>(text[*pos + n]))) {
    v = v * 10 + (text[*pos + n] - '0');
    ++n;
  }
  if (n == 0) return false;
  *pos += n;
  *value = v;
  return true;
}

// The names strftime writes for `conversion` ("%b", "%B", "%a", "%A"), longest match wins;
// `index` receives the position of the name matched (month 0-11 or weekday 0-6).
bool ReadName(std::string_view text, std::size_t* pos, char conversion, int* index) {
  const bool month = conversion == 'b' || conversion == 'B' || conversion == 'h';
  const int count = month ? 12 : 7;
  const char pattern[] = {'%', conversion == 'h' ? 'b' : conversion, '\0'};
  std::size_t best = 0;
  for (int i = 0; i < count; ++i) {
    std::tm tm{};
    tm.tm_year = 100;
    tm.tm_mday = 1;
    (month ? tm.tm_mon : tm.tm_wday) = i;
    char buf[64];
    const std::size_t n = std::strftime(buf, sizeof buf, pattern, &tm);
    if (n == 0 || n <= best || text.substr(*pos, n) != std::string_view(buf, n)) continue;
    best = n;
    *index = i;
  }
  if (best == 0) return false;
  *pos += best;
  return true;
}

bool Walk(std::string_view pattern, std::string_view text, Fields* f) {
  std::size_t pos = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%') {
      if (std::isspace(static_cast<unsigned char>(pattern[i]))) {
        while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
        continue;
      }
      if (pos >= text.size() || text[pos] != pattern[i]) return false;
      ++pos;
      continue;
    }
    // glibc's flags and the E and O modifiers change how a field is padded or which digits
    // it uses; the fields themselves read the same.
    while (i + 1 < pattern.size() &&
           std::string_view("-_0^#EO").find(pattern[i + 1]) != std::string_view::npos) {
      ++i;
    }
    if (i + 1 >= pattern.size()) return false;
    const char c = pattern[++i];
    int value = 0;
    switch (c) {
      case 'd':
      case 'e':
        while (c == 'e' && pos < text.size() && text[pos] == ' ') ++pos;
        if (!ReadNumber(text, &pos, 2, &f->day)) return false;
        break;
      case 'm':
        if (!ReadNumber(text, &pos, 2, &f->month)) return false;
        break;
      case 'Y': {
        // A year in full is four digits: "24-03-10" is no date of the year 24.
        const std::size_t start = pos;
        if (!ReadNumber(text, &pos, 4, &f->year) || pos - start != 4) return false;
        break;
      }
      case 'y':
        if (!ReadNumber(text, &pos, 2, &value)) return false;
        f->year = FullYear(value);
        break;
      case 'b':
      case 'B':
      case 'h':
        if (!ReadName(text, &pos, c, &value)) return false;
        f->month = value + 1;
        break;
      case 'a':
      case 'A':
        if (!ReadName(text, &pos, c, &value)) return false;
        break;
      case 'n':
      case 't':
        while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
        break;
      case '%':
        if (pos >= text.size() || text[pos] != '%') return false;
        ++pos;
        break;
      default:
        return false;
    }
  }
  return pos == text.size();
}

std::optional<year_month_day> ToDate(const Fields& f) {
  if (f.year < 0 || f.month < 0 || f.day < 0) return std::nullopt;
  const year_month_day date{std::chrono::year{f.year},
                            std::chrono::month{static_cast<unsigned>(f.month)},
                            std::chrono::day{static_cast<unsigned>(f.day)}};
  if (!date.ok()) return std::nullopt;
  return date;
}

}  // namespace

int FullYear(int two_digit_year) {
  const int today = LocalNow().year;
  const int year = today - today % 100 + two_digit_year;
  if (year > today + 49) return year - 100;
  if (year < today - 50) return year + 100;
  return year;
}

bool ReadsBackFromTwoDigits(int year) { return year >= 0 && FullYear(year % 100) == year; }

std::string ShortDatePattern(const std::chrono::year_month_day& date) {
  const std::string& pattern = Current().short_date;
  if (ReadsBackFromTwoDigits(static_cast<int>(date.year()))) return pattern;
  return WithFullYear(pattern);
}

std::optional<year_month_day> ReadShortDate(std::string_view text) {
  text = text::TrimWhiteSpace(text);
  const std::string pattern = Expand(Current().short_date);
  // The user's own form, the same form with its year in full (as a day far from today is
  // written), then the documents' form. A year in full is four digits: "1.2.24" is no date of
  // the year 24.
  const std::string full_year = WithFullYear(pattern);
  const std::string iso = "%Y-%m-%d";
  for (const std::string* form : {&pattern, &full_year, &iso}) {
    if (form == &full_year && full_year == pattern) continue;
    Fields f;
    if (!Walk(*form, text, &f)) continue;
    if (std::optional<year_month_day> date = ToDate(f)) return date;
  }
  return std::nullopt;
}

}  // namespace kvad::locale
