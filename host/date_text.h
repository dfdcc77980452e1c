#pragma once
// What the text of a date box says: the text read back by the Qt format the box shows, with a
// typed year read the way the user's short date reads it.

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace kvad::host {

// The date and time that `text` stands for in a box showing `qt_format` (the formats of
// date_formats.h: numbers, month and weekday names, AM/PM, literal text). A year of one or two
// digits is the year of its century nearest today (locale::FullYear: "5" and "05" are 2005,
// "80" is 1980 in 2026), a year of three or four digits that year, also where the format writes
// two. What the format does not show is taken from `otherwise`. Nothing when the text does not
// follow the format or names no real date and time.
std::optional<QDateTime> ReadDateText(const QString& text, const QString& qt_format,
                                      const QDateTime& otherwise);

// A piece of a Qt date-time format: a field (its letter and how many times it is written) or
// literal text.
struct DateFormatItem {
  QChar field;  // 0: literal text
  qsizetype run = 0;
  QString text;  // the literal; for a field being typed, its digits
};

// The items of a Qt format: quoted text and letters that are no field are literal ('' is a
// quote), a run of one field letter is one field, "AP" and "ap" one AM/PM field.
std::vector<DateFormatItem> DateFormatItems(const QString& qt_format);
// Whether a field is written with digits.
bool IsNumberField(const DateFormatItem& item);
// How many digits the field `items[at]` takes at most: a year four (a year typed whole), or as
// many as it is written with when another field follows it with nothing between.
qsizetype MostDigits(const std::vector<DateFormatItem>& items, std::size_t at);
// The date and time the digits of the number fields stand for, a year as ReadDateText reads it,
// what no field names taken from `otherwise`; nothing when a field is empty or the fields name no
// real date and time.
std::optional<QDateTime> DateOfFields(const std::vector<DateFormatItem>& items,
                                      const QDateTime& otherwise);

}  // namespace kvad::host
