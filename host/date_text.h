#pragma once
// What the text of a date box says: the text read back by the Qt format the box shows, with a
// typed year read the way the user's short date reads it.

#include <QDateTime>
#include <QString>
#include <optional>

namespace kvad::host {

// The date and time that `text` stands for in a box showing `qt_format` (the formats of
// date_formats.h: numbers, month and weekday names, AM/PM, literal text). A year of one or two
// digits is the year of its century nearest today (locale::FullYear: "5" and "05" are 2005,
// "80" is 1980 in 2026), a year of three or four digits that year. What the format does not
// show is taken from `otherwise`. Nothing when the text does not follow the format or names no
// real date and time.
std::optional<QDateTime> ReadDateText(const QString& text, const QString& qt_format,
                                      const QDateTime& otherwise);

}  // namespace kvad::host
