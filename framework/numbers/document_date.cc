#include "framework/numbers/document_date.h"

#include <cctype>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/numbers/missing_value.h"
#include "framework/numbers/picker_dates.h"
#include "platform/locale/locale.h"
#include "platform/text/text.h"

namespace kvad::numbers {
namespace {

bool AllDigits(std::string_view text) {
  for (char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
  }
  return !text.empty();
}

// "yyyy-mm-dd" at the start of the text.
bool StartsWithIsoDate(std::string_view text) {
  return text.size() >= 10 && AllDigits(text.substr(0, 4)) && text[4] == '-' &&
         AllDigits(text.substr(5, 2)) && text[7] == '-' && AllDigits(text.substr(8, 2));
}

// The text without a zone at its end: "Z", "+hh:mm", "-hh:mm", "+hhmm", "-hhmm", or the hours
// alone ("+03", as many databases write a zone).
std::string_view WithoutZone(std::string_view text) {
  if (!text.empty() && (text.back() == 'Z' || text.back() == 'z')) {
    return text.substr(0, text.size() - 1);
  }
  for (const std::size_t width : {std::size_t{6}, std::size_t{5}, std::size_t{3}}) {
    if (text.size() < width) continue;
    const std::string_view zone = text.substr(text.size() - width);
    if (zone[0] != '+' && zone[0] != '-') continue;
    const bool hh_mm = width == 6 && AllDigits(zone.substr(1, 2)) && zone[3] == ':' &&
                       AllDigits(zone.substr(4, 2));
    if (hh_mm || (width != 6 && AllDigits(zone.substr(1)))) {
      return text.substr(0, text.size() - width);
    }
  }
  return text;
}

// A time of day, "hh:mm" or "hh:mm:ss" with a fraction of a second that is dropped.
std::optional<forms::DateTime> TimeOfDay(std::string_view text) {
  if (text.find(':') == std::string_view::npos) return std::nullopt;
  const std::size_t point = text.find('.');
  if (point != std::string_view::npos) {
    if (!AllDigits(text.substr(point + 1))) return std::nullopt;
    text = text.substr(0, point);
  }
  if (text.find_first_of(" T") != std::string_view::npos) return std::nullopt;
  return forms::ParseDateTime(text);
}

// A time part without its zone, written straight after it or after a blank ("10:00:00 +03:00",
// "10:00:00.0000000 +03:00", as databases write it).
std::string_view ClockOf(std::string_view text) { return text::TrimWhiteSpace(WithoutZone(text)); }

int Number(std::string_view digits) {
  int value = 0;
  for (const char c : digits) value = value * 10 + (c - '0');
  return value;
}

// A dash date with a two-digit first part: documents write the year first ("32-03-15" is
// 2032-03-15, its century as every date field takes a two-digit year, locale::FullYear), while a
// desktop set to a day-first dash form writes the day first ("15-03-24" for 15 March 2024). When
// the day-first reading names a day too, nothing tells which was meant, and a day picked either
// way may be one nobody wrote: the text names no day. A text only the day-first reading makes a
// day of ("24-02-30") names none either: a document's date is never read in a user's form, and
// such a text is one a day-first form writes for a day the same text names no day of in
// another. A one-digit last part is no year anyone writes ("24-3-4" is 2024-03-04).
std::optional<forms::DateTime> ShortDashDay(int first, int month, std::string_view last) {
  const forms::DateTime year_first =
      forms::DateTime::Date(locale::FullYear(first), month, Number(last));
  if (!year_first.IsValid()) return std::nullopt;
  if (last.size() == 2 &&
      forms::DateTime::Date(locale::FullYear(Number(last)), month, first).IsValid()) {
    return std::nullopt;
  }
  return year_first;
}

// The day a date part names: "yyyy-mm-dd", a dash date with a two-digit first part
// (ShortDashDay), or the forms the date fields read ("14-03-2024", "14.03.24"). A dash date
// whose first part has one digit ("4-3-14") names no day.
std::optional<forms::DateTime> DayOf(std::string_view text) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t dash = text.find('-', start);
    parts.push_back(text.substr(start, dash - start));
    if (dash == std::string_view::npos) break;
    start = dash + 1;
  }
  const bool short_dash = parts.size() == 3 && parts[0].size() != 4 && parts[2].size() != 4 &&
                          AllDigits(parts[0]) && AllDigits(parts[1]) && AllDigits(parts[2]);
  if (!short_dash) {
    const std::optional<forms::DateTime> date = forms::ParseDateTime(text);
    if (!date) return std::nullopt;
    return forms::DateTime::Date(date->year, date->month, date->day);
  }
  if (parts[0].size() != 2 || parts[1].size() > 2 || parts[2].size() > 2) return std::nullopt;
  return ShortDashDay(Number(parts[0]), Number(parts[1]), parts[2]);
}

}  // namespace

DocumentDate ReadDocumentDate(std::string_view text) {
  text = text::TrimWhiteSpace(text);
  DocumentDate read;
  if (MissingValue(text)) return read;
  read.present = true;
  std::string_view day = text;
  std::string_view rest;
  if (const std::size_t split = text.find_first_of(" T"); split != std::string_view::npos) {
    day = text.substr(0, split);
    rest = text::TrimWhiteSpace(text.substr(split + 1));
    if (rest.empty()) return read;
  } else if (StartsWithIsoDate(text)) {
    day = text.substr(0, 10);
    rest = text.substr(10);
  }
  if (day.find(':') != std::string_view::npos) return read;
  if (!rest.empty()) {
    rest = ClockOf(rest);
    if (!rest.empty() && !TimeOfDay(rest)) return read;
  }
  read.date = DayOf(day);
  return read;
}

forms::DateTime ReadDocumentDay(std::string_view text) {
  const std::optional<forms::DateTime> day = ReadDocumentDate(text).date;
  if (!day) throw std::runtime_error("Type mismatch");
  return *day;
}

std::optional<forms::DateTime> ReadOptionalDocumentDay(std::string_view text) {
  const DocumentDate read = ReadDocumentDate(text);
  if (read.NoDate()) throw std::runtime_error("Type mismatch");
  return read.date;
}

std::string DocumentDateCell(std::string_view text) {
  const DocumentDate date = ReadDocumentDate(text);
  if (date.date) return PickerXmlDate(*date.date);
  return date.present ? std::string(text::TrimWhiteSpace(text)) : "";
}

DocumentTime ReadTimeElement(std::string_view text) {
  text = text::TrimWhiteSpace(text);
  DocumentTime read;
  if (MissingValue(text)) return read;
  read.present = true;
  // A partner's system may write the whole moment into a time element ("2024-03-20T10:00:00",
  // "2024-03-20 10:00"): its time is the time of day; a day part that names no day makes it none.
  std::string_view clock = text;
  if (const std::size_t split = text.find_first_of(" T"); split != std::string_view::npos) {
    const std::string_view day = text.substr(0, split);
    if (day.find(':') == std::string_view::npos) {
      if (!DayOf(day)) return read;
      clock = text.substr(split + 1);
    }
  }
  read.time = TimeOfDay(ClockOf(clock));
  return read;
}

std::optional<forms::DateTime> ReadDocumentTime(std::string_view text) {
  return ReadTimeElement(text).time;
}

std::string DocumentTimeCell(std::string_view text) {
  const DocumentTime time = ReadTimeElement(text);
  if (!time.present) return "";
  if (!time.time) return std::string(text::TrimWhiteSpace(text));
  char cell[16];
  if (time.time->second == 0) {
    std::snprintf(cell, sizeof cell, "%02d:%02d", time.time->hour, time.time->minute);
  } else {
    std::snprintf(cell, sizeof cell, "%02d:%02d:%02d", time.time->hour, time.time->minute,
                  time.time->second);
  }
  return cell;
}

std::optional<forms::DateTime> ReadOptionalDocumentTime(std::string_view text) {
  const DocumentTime read = ReadTimeElement(text);
  if (read.NoTime()) throw std::runtime_error("Type mismatch");
  return read.time;
}

}  // namespace kvad::numbers
