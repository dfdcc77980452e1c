#include "framework/numbers/document_date.h"

#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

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

bool Missing(std::string_view text) { return text.empty() || text == "-1"; }

// "yyyy-mm-dd" at the start of the text.
bool StartsWithIsoDate(std::string_view text) {
  return text.size() >= 10 && AllDigits(text.substr(0, 4)) && text[4] == '-' &&
         AllDigits(text.substr(5, 2)) && text[7] == '-' && AllDigits(text.substr(8, 2));
}

// The text without a zone at its end: "Z", "+hh:mm", "-hh:mm", "+hhmm" or "-hhmm".
std::string_view WithoutZone(std::string_view text) {
  if (!text.empty() && (text.back() == 'Z' || text.back() == 'z')) {
    return text.substr(0, text.size() - 1);
  }
  for (const std::size_t width : {std::size_t{6}, std::size_t{5}}) {
    if (text.size() < width) continue;
    const std::string_view zone = text.substr(text.size() - width);
    if (zone[0] != '+' && zone[0] != '-') continue;
    const bool hh_mm = width == 6 && AllDigits(zone.substr(1, 2)) && zone[3] == ':' &&
                       AllDigits(zone.substr(4, 2));
    if (hh_mm || (width == 5 && AllDigits(zone.substr(1)))) {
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

// The day a date part names. Documents write the year first, and one written with a two-digit
// year keeps that order: "24-03-14" is 2024-03-14, its century as every date field takes a
// two-digit year (locale::FullYear). Read day first, it would be a day nobody wrote. A dash date
// whose first part is no such year ("4-3-14") names no day; one with its year last in full
// ("14-03-2024") and the day-first forms with dots and slashes ("14.03.24") read as the date
// fields read them.
std::optional<forms::DateTime> DayOf(std::string_view text) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t dash = text.find('-', start);
    parts.push_back(text.substr(start, dash - start));
    if (dash == std::string_view::npos) break;
    start = dash + 1;
  }
  const bool year_first_short = parts.size() == 3 && parts[0].size() != 4 && parts[2].size() != 4 &&
                                AllDigits(parts[0]) && AllDigits(parts[1]) && AllDigits(parts[2]);
  if (!year_first_short) {
    const std::optional<forms::DateTime> date = forms::ParseDateTime(text);
    if (!date) return std::nullopt;
    return forms::DateTime::Date(date->year, date->month, date->day);
  }
  if (parts[0].size() != 2 || parts[1].size() > 2 || parts[2].size() > 2) return std::nullopt;
  const auto number = [](std::string_view digits) {
    int value = 0;
    for (const char c : digits) value = value * 10 + (c - '0');
    return value;
  };
  const forms::DateTime date =
      forms::DateTime::Date(locale::FullYear(number(parts[0])), number(parts[1]), number(parts[2]));
  if (!date.IsValid()) return std::nullopt;
  return date;
}

}  // namespace

DocumentDate ReadDocumentDate(std::string_view text) {
  text = text::TrimWhiteSpace(text);
  DocumentDate read;
  if (Missing(text)) return read;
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
    rest = WithoutZone(rest);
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
  return date.present ? std::string(text) : "";
}

std::optional<forms::DateTime> ReadDocumentTime(std::string_view text) {
  text = text::TrimWhiteSpace(text);
  if (Missing(text)) return std::nullopt;
  return TimeOfDay(WithoutZone(text));
}

}  // namespace kvad::numbers
