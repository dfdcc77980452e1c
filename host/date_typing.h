#pragma once
// The editing of a date box whose fields are all numbers ("dd.MM.yyyy", "ddMMyy", "HH:mm"), done
// by the box itself so that no field is read before it is typed whole and no date is corrected
// while the rest of it is still to come.

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "host/date_text.h"

namespace kvad::host {

// The box's text as fields of digits between the format's literal text. Every edit comes to one
// reading of the text it makes: the fields are found between separators (any punctuation or
// blank stands for the format's own), and where the format writes two fields with nothing
// between them, by the digits each takes. A field takes as many digits as the format writes it
// with, a year last or followed by a separator up to four (a year typed whole means that year);
// typing, a two-digit year with fields after it is whole at two.
//
// Where a two-digit year has fields after it ("yy.MM.dd", "yyMMdd"), the keys typed in a row from
// the start of the emptied or selected year (Backspace taking back the key before) are read again
// after each key, with the year taking two digits and taking four, and the box shows the reading
// that takes every key. A reading that holds a zero month or day or a field past its largest
// value gives way to one that does not ("199912", "20001231"); where both hold a date, four
// digits that begin the keys are a year typed whole ("2024", "2024.03.15"), fewer or more a
// two-digit year ("240315"); where neither does, the reading shown stays.
//
// Keys keep to the field the cursor is in. A digit goes over the selection, or into the field at
// the cursor; a field that takes no more digits (all of its width, or where it touches the next
// field, a first digit no second one keeps within its largest value: "3" of a month) is whole,
// and the next field is selected. A digit at the end of a whole field goes on into the next one
// where that field still takes a digit, and is refused where it is whole.
// A digit that takes a field past its largest value ("15" for a month, "75" for minutes) is taken
// all the same: the text shows what was typed and means no date, and the keys after it keep to
// their fields. A separator or blank moves to the next field, except right after a field made
// whole moved there, after a separator took the user there, or at the start of a field emptied
// after the text before it: then it belongs to the separator typed before.
// Backspace takes the digit before the cursor (right after a field made whole moved on, that
// field's last), or the selection; at the start of a field it goes back to the end of the one
// before, over the text between them, or where the fields touch takes that field's last digit.
// Delete takes the digit after the cursor, or the selection; at the end of a field it goes on
// to the start of the next, or where the fields touch takes that field's first digit. A pasted
// text that is a whole date by itself is the new date, wherever the cursor or the selection is:
// with separators, or digits alone that name a date, each field as many as it is drawn with and
// the year two or four ("16042025" and "160425" in "dd.MM.yy"); a time of hours and minutes
// that exists, pasted into a box with seconds, is that time at :00 ("0945", "9:45" in
// "HH:mm:ss"). Digits that name no whole date go into the fields from the selection's first (or
// the cursor's) on where they fill two or more of them exactly, each within its values, the
// fields after keeping what they hold ("042025" at the month of "dd.MM.yyyy", "16042025" over
// the date of a date and time); hours and minutes at the hours of a time with seconds are that
// time at :00, with separators too. As many digits as a whole date takes that do neither run
// into fields the user did not mean them for ("310425" at the year of "dd.MM.yy") and are
// refused. Other pasted text goes in as it is where it reads as the box's fields, else as the
// same keys typed there; a text longer than any date the box reads is refused. In a box of a
// date alone, a whole date with what documents write after one (a closing dot or comma, the year
// word, a time of midnight) is that date.
class DateTyping {
 public:
  // Starts on the text the box shows; nothing when the format has a field that is no number
  // (names, AM/PM), two fields of variable width touch, or the text does not follow the format.
  // A paste is a date only from `earliest` to `latest`, the dates the box holds.
  static std::optional<DateTyping> Begin(const QString& qt_format, const QString& text,
                                         const QDateTime& earliest, const QDateTime& latest);

  // Keys: a printable character, Backspace (u'\b') or Delete (u'\x7f'), with the box's selection
  // (length 0: none) and cursor. False when the key is refused; a separator taken as the one the
  // field ends with changes nothing and is not refused.
  static constexpr QChar kBackspace = u'\b';
  static constexpr QChar kDelete = u'\x7f';
  bool Key(QChar key, qsizetype selection_start, qsizetype selection_length, qsizetype cursor);
  // Text put in by the user: pasted or dropped over the selection, or at the cursor. False when
  // the text it makes cannot be read as the box's fields.
  bool Insert(const QString& text, qsizetype selection_start, qsizetype selection_length,
              qsizetype cursor);

  QString Text() const;
  // Where the box's selection goes after the edit (the cursor at its end).
  qsizetype SelectionStart() const { return selection_start_; }
  qsizetype SelectionLength() const { return selection_length_; }
  // The field a cursor placed in the text is in, counting the format's fields from 0.
  int FieldAt(qsizetype cursor) const { return static_cast<int>(PlaceAt(cursor).field); }
  // The date and time the text shown stands for, read whole (where fields touch, by their widths:
  // an emptied field between two is read as the digits show), a year of one or two digits as
  // ReadDateText reads it; nothing while a field is empty or the text names no real date.
  std::optional<QDateTime> Means(const QDateTime& otherwise) const;

 private:
  // A place in the text: a field (counted among the fields) and how many of its digits are
  // before it. Where fields touch, one position of the text is the end of one field and the start
  // of the next; the place says which.
  struct Place {
    std::size_t field = 0;
    qsizetype offset = 0;
  };
  struct Reading;
  struct Run;

  explicit DateTyping(std::vector<DateFormatItem> items);
  DateFormatItem& FieldItem(std::size_t field) { return items_[fields_[field]]; }
  const DateFormatItem& FieldItem(std::size_t field) const { return items_[fields_[field]]; }
  bool Last(std::size_t field) const { return field + 1 == fields_.size(); }
  bool Touch(std::size_t field) const;       // nothing stands between the field and the next
  qsizetype Start(std::size_t field) const;  // where the field's digits start in the text
  qsizetype Position(const Place& place) const { return Start(place.field) + place.offset; }
  Place PlaceAt(qsizetype cursor) const;
  qsizetype Most(std::size_t item) const;  // the digits the item `item` takes at most
  bool Whole(std::size_t field) const;
  // The text with a mark between fields that touch, and where a position of the text is in it
  // (before the marks there, or after them).
  QString Marked() const;
  qsizetype MarkedPosition(qsizetype position, bool after_marks) const;
  qsizetype MarkedPosition(const Place& place) const;
  // Reads a text made by an edit (marks and any separators between the fields); nothing when
  // it is not the box's fields. `caret` is where the edit ends in it.
  std::optional<Reading> Read(const QString& text, qsizetype caret) const;
  // One way of reading it: blanks after a separator taken as the user's before the next field,
  // or, where the format writes blanks after that field, left to be its end.
  std::optional<Reading> Read(const QString& text, qsizetype caret,
                              bool blanks_before_fields) const;
  // Reads the text the box shows, a two-digit year with fields after it in two digits where it
  // reads so, else in four (long_year_ left as it reads).
  std::optional<Reading> ReadShown(const QString& text);
  bool Replace(qsizetype from, qsizetype to, const QString& text);
  // The most characters of a date the box reads: each field's most digits, the separators
  // between them with blanks around.
  qsizetype Longest() const;
  // Whether a time of hours and minutes may leave out the seconds the format ends with.
  bool SecondsMayBeLeftOut() const;
  // Digits alone put between the format's separators, each field as wide as it is drawn and the
  // year taking the two or four left over, in every way they fit: with the seconds, and with a
  // time's seconds left out where it may. None where they are not as many as a whole date takes.
  std::vector<QString> Spreads(const QString& digits) const;
  static bool DigitsAlone(const QString& text);
  // A pasted whole date, the text shown reading back as its fields: it replaces the date.
  bool TakeWhole(const QString& pasted);
  // One text of a pasted whole date: with separators, or digits alone spread (these only where
  // they name a date).
  bool TakeWholeText(const QString& text, bool digits_alone);
  // A whole date followed by what documents write after one ("16.04.2025г.", "16.04.2025
  // 00:00:00"), in a box of a date alone: that date, taken (true) or refused (false) where it
  // names none. Nothing where the text is no such date.
  std::optional<bool> TakeDateOfDocument(const QString& pasted);
  // Digits that name no whole date, put into the fields from `field` on where they fill two or
  // more of them exactly, each within its values ("042025" at the month of "dd.MM.yyyy"); the
  // fields after those keep what they hold, and the whole names a date the box holds. The cursor
  // goes where the digits end.
  bool TakeFields(const QString& digits, std::size_t field);
  // The field an edit begins in: the first the selection takes in, or the cursor's.
  std::size_t FieldFrom(qsizetype selection_start, qsizetype selection_length,
                        qsizetype cursor) const;
  // A key by itself, as the rules above but for reading a run again.
  bool Edit(QChar key, qsizetype selection_start, qsizetype selection_length, qsizetype cursor);
  bool StartsRun(qsizetype selection_start, qsizetype selection_length, qsizetype cursor) const;
  bool Retype(const Run& run, const QString& keys);
  bool HoldsNoValue() const;  // a day or month typed whole as 0, a field past its largest
  bool Digit(QChar digit, qsizetype selection_start, qsizetype selection_length, qsizetype cursor);
  void MoveTo(const Place& place);
  void MoveOnFrom(std::size_t field);  // the field whole: pads it and selects the next
  bool Unmoved(qsizetype selection_start, qsizetype selection_length) const;
  // Whether the text names a date the box holds: one it shows but cannot hold is lost on leaving.
  bool NamesDate() const;

  std::vector<DateFormatItem> items_;
  std::vector<std::size_t> fields_;  // the items that are fields
  Place place_;                      // the field the user is in, where the cursor is
  qsizetype selection_start_ = 0;
  qsizetype selection_length_ = 0;
  bool edited_ = false;                   // the box's selection is the one the last edit left
  std::optional<std::size_t> moved_to_;   // the field a whole field moved the user to
  qsizetype padded_ = 0;                  // the zeros that field was padded with
  std::optional<std::size_t> separated_;  // the field a separator just took the user to
  bool long_year_ = false;                // a two-digit year with fields after it takes four
  std::shared_ptr<const Run> run_;        // the keys typed in a row from the start of the year
  QDateTime earliest_;                    // the dates the box holds
  QDateTime latest_;
};

}  // namespace kvad::host
