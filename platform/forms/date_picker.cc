/*
 * Parses the texts a picker accepts into a DateTime, checks and formats DateTime values, and holds
 * the DatePicker's value. ParseDateTime trims the text and chooses between a time-only reading and
 * a date-then-time reading. It fills the fields through SplitNumbers and ToInt and leaves all
 * range checks to DateTime::IsValid. Every change of the picker's value, whether from code or from
 * the user, goes through Apply. Apply keeps displayed_ at the last non-null value and notifies and
 * raises Change only when the value differs.
 */
#include "platform/forms/date_picker.h"

#include <cctype>
#include <cstdio>
#include <vector>

#include "platform/locale/locale.h"

namespace kvad::forms {
namespace {

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Callers must pass a month in 1..12, since kDays is indexed by month - 1; IsValid checks the
  // month before calling.
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Splits text into runs of digits separated by single characters from separators. Returns
// false when anything else appears, a run is empty, or a run is longer than 4 digits.
bool SplitNumbers(std::string_view text, std::string_view separators,
                  std::vector<std::string_view>* runs) {
  std::size_t start = 0;
  // The loop runs one step past the end so the last run is closed at i == size. Example: "12:30"
  // gives the runs "12" and "30", while "12:" and "1::2" fail because a run is empty.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) continue;
    if (i < text.size() && separators.find(text[i]) == std::string_view::npos) return false;
    if (i == start || i - start > 4) return false;
    runs->push_back(text.substr(start, i - start));
    start = i + 1;
  }
  return true;
}

int ToInt(std::string_view digits) {
  int value = 0;
  // No overflow is possible, because SplitNumbers limits a run to 4 digits.
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

bool ParseTime(std::string_view text, DateTime* out) {
  std::vector<std::string_view> runs;
  if (!SplitNumbers(text, ":", &runs) || runs.size() < 2 || runs.size() > 3) return false;
  for (std::string_view run : runs) {
    // Only the digit count is checked here; an hour of 99 passes and is refused later by IsValid.
    if (run.size() > 2) return false;
  }
  out->hour = ToInt(runs[0]);
  out->minute = ToInt(runs[1]);
  out->second = runs.size() == 3 ? ToInt(runs[2]) : 0;
  return true;
}

bool ParseDate(std::string_view text, DateTime* out) {
  std::vector<std::string_view> runs;
  if (!SplitNumbers(text, "-./", &runs) || runs.size() != 3) return false;
  // A 4-digit first run means year-month-day; otherwise the order is day-month-year with a 2- or
  // 4-digit year. Example: runs of 2, 1 and 2 digits give the day, the month and the FullYear of
  // the two-digit year.
  if (runs[0].size() == 4) {
    if (runs[1].size() > 2 || runs[2].size() > 2) return false;
    out->year = ToInt(runs[0]);
    out->month = ToInt(runs[1]);
    out->day = ToInt(runs[2]);
    return true;
  }
  if (runs[0].size() > 2 || runs[1].size() > 2) return false;
  if (runs[2].size() != 2 && runs[2].size() != 4) return false;
  out->day = ToInt(runs[0]);
  out->month = ToInt(runs[1]);
  int year = ToInt(runs[2]);
  if (runs[2].size() == 2) year = locale::FullYear(year);
  out->year = year;
  return true;
}

}  // namespace

bool DateTime::IsValid() const {
  // The month is checked before DaysInMonth, which needs it in 1..12.
  if (year < 1601 || year > 9999 || month < 1 || month > 12) return false;
  if (day < 1 || day > DaysInMonth(year, month)) return false;
  return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

std::string DateTime::ToString() const {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour,
                minute, second);
  return buffer;
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  DateTime value;
  // A colon with no blank and no 'T' means a time alone; the date fields then keep DateTime's
  // defaults.
  if (text.find(':') != std::string_view::npos && text.find(' ') == std::string_view::npos &&
      text.find('T') == std::string_view::npos) {
    if (!ParseTime(text, &value)) return std::nullopt;
  } else {
    // The date ends at the first blank or 'T', and extra blanks before the time are skipped.
    std::size_t split = text.find_first_of(" T");
    if (!ParseDate(text.substr(0, split), &value)) return std::nullopt;
    if (split != std::string_view::npos) {
      std::string_view time = text.substr(split + 1);
      while (!time.empty() && time.front() == ' ') time.remove_prefix(1);
      if (!ParseTime(time, &value)) return std::nullopt;
    }
  }
  // Impossible dates, such as day 31 of a 30-day month, parse but are refused here.
  if (!value.IsValid()) return std::nullopt;
  return value;
}

DatePicker::DatePicker() : Widget(Kind::kDatePicker) {
  locale::LocalTime now = locale::LocalNow();
  // The value starts equal to the displayed date, so a new picker is never null.
  displayed_ = DateTime::Date(now.year, now.month, now.day);
  value_ = displayed_;
}

void DatePicker::Apply(std::optional<DateTime> value) {
  // Equal values, including two nulls, return without notifying or raising Change.
  if (value == value_) return;
  value_ = value;
  // A null value leaves displayed_ as it was, so the picker keeps showing its last date.
  if (value_) displayed_ = *value_;
  Notify(Prop::kValue);
  on_change.Raise();
}

void DatePicker::SetValue(std::optional<DateTime> value) {
  if (!value && !check_box_) throw Error("Invalid property value");
  if (value && !value->IsValid()) throw Error("Invalid property value");
  Apply(value);
}

void DatePicker::SetValueText(std::string_view text) {
  std::optional<DateTime> value = ParseDateTime(text);
  if (!value) throw Error("Type mismatch: \"" + std::string(text) + "\" is no date");
  SetValue(value);
}

void DatePicker::SetCheckBox(bool check_box) {
  if (check_box == check_box_) return;
  check_box_ = check_box;
  Notify(Prop::kFormat);
  // Without the box a null value is not allowed, so the shown date becomes the value, and Apply
  // raises Change.
  if (!check_box_ && !value_) Apply(displayed_);
}

void DatePicker::SetFormat(DateFormat format) {
  if (format == format_) return;
  format_ = format;
  Notify(Prop::kFormat);
}

void DatePicker::SetCustomFormat(std::string format) {
  if (format == custom_format_) return;
  custom_format_ = std::move(format);
  Notify(Prop::kFormat);
}

bool DatePicker::UserSetValue(const DateTime& value) {
  // The value is checked before UserFocus is asked; if either check fails, the value stays
  // unchanged.
  if (!value.IsValid() || !UserFocus()) return false;
  Apply(value);
  return true;
}

bool DatePicker::UserSetChecked(bool checked) {
  if (!check_box_ || !UserFocus()) return false;
  // Ticking the box restores the displayed date as the value; clearing it makes the value null.
  Apply(checked ? std::optional<DateTime>(displayed_) : std::nullopt);
  return true;
}

}  // namespace kvad::forms
