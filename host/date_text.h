#pragma once
// What the text of a date box says: the text read back by the Qt format the box shows, with a
// typed year read the way the user's short date reads it; and the typing into a box whose
// fields are all numbers, done field by field by the box itself.

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace kvad::host {

// The date and time that `text` stands for in a box showing `qt_format` (the formats of
// date_formats.h: numbers, month and weekday names, AM/PM, literal text). A year of one or two
// digits is the year of its century nearest today (locale::FullYear: "5" and "05" are 2005,
// "80" is 1980 in 2026), a year of three or four digits that year. What the format does not
// show is taken from `otherwise`. Nothing when the text does not follow the format or names no
// real date and time.
std::optional<QDateTime> ReadDateText(const QString& text, const QString& qt_format,
                                      const QDateTime& otherwise);

// A piece of a Qt date-time format: a field (its letter and how many times it is written) or
// literal text.
struct DateFormatItem {
  QChar field;  // 0: literal text
  qsizetype run = 0;
  QString text;  // the literal; for a field being typed, its digits
};

// What a user types into a box whose fields are all numbers ("dd.MM.yyyy", "ddMMyy", "HH:mm"),
// kept field by field, so that no field is read before it is typed whole and no date is
// corrected while the rest of it is still to come. A digit goes into the field the cursor is
// in: over the field when the field is selected, after its digits when the cursor ends them. A
// field that takes no more digits (all of its width, or a day of 4 to 9) is whole and the next
// field is selected. A separator (any punctuation or space) moves to the next field, except
// right after a field made whole moved there: then the user typed the separator that field
// ends with, and it is taken as that. Backspace takes the last digit typed back (right after a
// field made whole moved on, that field's), or empties a selected field.
class DateTyping {
 public:
  // Starts on the text the box shows; nothing when the format has a field that is no number
  // (names, AM/PM), two fields of variable width touch, or the text does not follow the format.
  static std::optional<DateTyping> Begin(const QString& qt_format, const QString& text);

  // One key, a printable character or Backspace (u'\b'), with the box's selection (length 0:
  // none) and cursor. False when the key is refused; a separator taken as the one the field
  // ends with changes nothing and is not refused.
  bool Key(QChar key, qsizetype selection_start, qsizetype selection_length, qsizetype cursor);

  QString Text() const;
  // Where the box's selection goes after the key (the cursor at its end).
  qsizetype SelectionStart() const { return selection_start_; }
  qsizetype SelectionLength() const { return selection_length_; }
  // The field the user is in, counting the format's fields from 0.
  int Field() const;
  // The date and time the fields stand for, read as ReadDateText reads them; nothing while a
  // field is empty or the fields name no real date.
  std::optional<QDateTime> Means(const QDateTime& otherwise) const;

 private:
  explicit DateTyping(std::vector<DateFormatItem> items) : items_(std::move(items)) {}
  // Where each field's digits start and end in the text.
  struct Span {
    std::size_t item;
    qsizetype start;
    qsizetype end;
  };
  std::vector<Span> Spans() const;
  void Select(const Span& span, bool whole);

  std::vector<DateFormatItem> items_;
  qsizetype selection_start_ = 0;
  qsizetype selection_length_ = 0;
  std::size_t field_ = 0;                // index into Spans()
  std::optional<std::size_t> moved_to_;  // the field a whole field moved the user to
  qsizetype padded_ = 0;                 // the zeros that field was padded with
};

}  // namespace kvad::host
