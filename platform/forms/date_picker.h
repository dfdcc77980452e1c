#pragma once
// The date and time picker, and the date-time value it holds.

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "platform/forms/widget.h"

namespace kvad::forms {

struct DateTime {
  int year = 1899;
  int month = 12;
  int day = 30;
  int hour = 0;
  int minute = 0;
  int second = 0;

  auto operator<=>(const DateTime&) const = default;
  bool operator==(const DateTime&) const = default;

  static DateTime Date(int year, int month, int day) { return {year, month, day, 0, 0, 0}; }
  // A real calendar date within 1601-01-01 .. 9999-12-31 and a time within the day.
  bool IsValid() const;
  // "yyyy-mm-dd hh:mm:ss".
  std::string ToString() const;
};

// Reads the texts the controls give a picker:
//   "yyyy-mm-dd", "dd-mm-yy", "dd-mm-yyyy" (also with "." or "/" between the parts), each
//   optionally followed by a blank and "hh:mm" or "hh:mm:ss";
//   "hh:mm" or "hh:mm:ss" alone (the date part is then 1899-12-30, the zero date).
// A two-digit year is the year of its century nearest today (locale::FullYear). Day before
// month: the users' date setting is day-month-year. Returns nothing for any other text or an
// impossible date.
std::optional<DateTime> ParseDateTime(std::string_view text);

enum class DateFormat { kLongDate = 0, kShortDate = 1, kTime = 2, kCustom = 3 };

// Value: a date, a date-time or null. Null is possible only with CheckBox (the "no value" box
// shown in the picker): a cleared box means null, while the picker still displays its last
// date (Displayed). Change is raised whenever the value changes, from code or from the user.
// Events: Change, KeyDown, KeyPress, KeyUp, GotFocus, LostFocus, Validate, Click.
// A new picker holds today's date (from the locale service's clock).
class DatePicker : public Widget {
 public:
  DatePicker();

  const std::optional<DateTime>& Value() const { return value_; }
  bool IsNull() const { return !value_.has_value(); }
  // Error when the value is null without CheckBox, or not a valid date-time.
  void SetValue(std::optional<DateTime> value);
  // Error (and no change) when ParseDateTime refuses the text.
  void SetValueText(std::string_view text);
  // The date shown, also while the value is null.
  const DateTime& Displayed() const { return displayed_; }

  bool CheckBox() const { return check_box_; }
  void SetCheckBox(bool check_box);  // turning it off gives a null value the shown date
  DateFormat Format() const { return format_; }
  void SetFormat(DateFormat format);
  // Pattern with d, M, y, H/h, m, s (e.g. "yyy-MM-dd", "HH:mm"), used with kCustom.
  const std::string& CustomFormat() const { return custom_format_; }
  void SetCustomFormat(std::string format);

  // The user picks a value, or clears (false) / ticks (true) the "no value" box.
  bool UserSetValue(const DateTime& value);
  bool UserSetChecked(bool checked);

 protected:
  bool Focusable() const override { return true; }

 private:
  void Apply(std::optional<DateTime> value);

  std::optional<DateTime> value_;
  DateTime displayed_;
  bool check_box_ = false;
  DateFormat format_ = DateFormat::kShortDate;
  std::string custom_format_;
};

}  // namespace kvad::forms
