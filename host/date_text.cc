/*
 * Turns the text of a date box back into a date and time by walking it against the items of its Qt
 * format. DateFormatItems splits the format into fields and literal text. ReadDateText hands each
 * item to a TextWalk, which takes literal characters, the default QLocale's month, weekday and
 * AM/PM names, and runs of digits no longer than MostDigits allows, so that fields written with
 * nothing between them are split by width. DateParts collects the values over a fallback date-time
 * and builds the result only at the end, where twelve-hour hours are converted and a date or time
 * Qt rejects gives nothing. DateOfFields does the same for digits already sorted into fields.
 */
#include "host/date_text.h"

#include <QLocale>
#include <QStringList>
#include <QStringView>

#include "platform/locale/locale.h"

namespace kvad::host {
namespace {

// Walks the text from its start, taking what each field of the format asks for.
class TextWalk {
 public:
  // Holds a reference, so the text must outlive the walk, as the parameter of ReadDateText does.
  explicit TextWalk(const QString& text) : text_(text) {}
  bool AtEnd() const { return at_ == text_.size(); }

  // Up to `most` digits (none: empty).
  QString Digits(qsizetype most) {
    // Stops at the first non-digit or at `most`: with most 2, "2024" gives "20" and leaves "24"
    // for the next item.
    qsizetype n = 0;
    while (n < most && at_ + n < text_.size() && text_[at_ + n] >= u'0' && text_[at_ + n] <= u'9') {
      ++n;
    }
    const QString digits = text_.mid(at_, n);
    at_ += n;
    return digits;
  }
  bool Literal(QChar c) {
    if (at_ == text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }
  // The longest of the names the text goes on with, in any case: its index, -1 for none.
  int Name(const QStringList& names) {
    // The longest match wins, so "March" is taken over "Mar" when the text goes on with the full
    // name; with no match `length` stays 0 and the position does not move.
    int found = -1;
    qsizetype length = 0;
    for (int i = 0; i < names.size(); ++i) {
      const QString& name = names[i];
      if (name.size() > length && !name.isEmpty() &&
          QStringView(text_).mid(at_).startsWith(name, Qt::CaseInsensitive)) {
        found = i;
        length = name.size();
      }
    }
    at_ += length;
    return found;
  }

 private:
  const QString& text_;
  qsizetype at_ = 0;
};

// Month names, long and short, as written and standing alone: index % 12 is the month less one.
QStringList MonthNames(const QLocale& locale) {
  // 48 names in four blocks of 12 (long written, long standalone, short written, short
  // standalone), so index 30 is the seventh short month: 30 % 12 + 1 = 7.
  QStringList names;
  for (QLocale::FormatType type : {QLocale::LongFormat, QLocale::ShortFormat}) {
    for (int month = 1; month <= 12; ++month) names << locale.monthName(month, type);
    for (int month = 1; month <= 12; ++month) names << locale.standaloneMonthName(month, type);
  }
  return names;
}

// Only whether a name matches is used, so the order of the 28 names does not matter.
QStringList WeekdayNames(const QLocale& locale) {
  QStringList names;
  for (QLocale::FormatType type : {QLocale::LongFormat, QLocale::ShortFormat}) {
    for (int day = 1; day <= 7; ++day) {
      names << locale.dayName(day, type) << locale.standaloneDayName(day, type);
    }
  }
  return names;
}

}  // namespace

std::vector<DateFormatItem> DateFormatItems(const QString& format) {
  std::vector<DateFormatItem> items;
  auto literal = [&items](QChar c) {
    // Starts a new literal item only after a field, so adjacent literal characters, quoted or not,
    // merge into one item.
    if (items.empty() || items.back().field != QChar()) items.push_back({});
    items.back().text += c;
  };
  for (qsizetype i = 0; i < format.size();) {
    const QChar c = format[i];
    if (c == u'\'') {
      // Outside quotes, '' is one literal quote and opens no quoted text.
      if (i + 1 < format.size() && format[i + 1] == u'\'') {
        literal(c);
        i += 2;
        continue;
      }
      for (++i; i < format.size(); ++i) {
        if (format[i] == u'\'') {
          // Inside quotes a doubled quote is a literal quote; a single one ends the quoted text,
          // and the ++i after the loop steps over it.
          if (i + 1 == format.size() || format[i + 1] != u'\'') break;
          ++i;
        }
        literal(format[i]);
      }
      ++i;
      continue;
    }
    qsizetype run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    if (QStringView(u"dMyhHmszAa").contains(c)) {
      // An A or a followed by P or p is one AM/PM field; run 2 makes the loop step over both
      // letters.
      if ((c == u'A' || c == u'a') && i + 1 < format.size() &&
          (format[i + 1] == u'P' || format[i + 1] == u'p')) {
        run = 2;
      }
      items.push_back({c, run, {}});
    } else {
      for (qsizetype k = 0; k < run; ++k) literal(c);
    }
    i += run;
  }
  return items;
}

bool IsNumberField(const DateFormatItem& item) {
  switch (item.field.unicode()) {
    case u'd':
    case u'M':
      // Three or more d or M letters are weekday or month names, not numbers.
      return item.run <= 2;
    case u'y':
    case u'h':
    case u'H':
    case u'm':
    case u's':
    case u'z':
      return true;
    default:
      return false;
  }
}

qsizetype MostDigits(const std::vector<DateFormatItem>& items, std::size_t at) {
  const DateFormatItem& item = items[at];
  const bool touches = at + 1 < items.size() && items[at + 1].field != QChar();
  // "yyMMdd" gives the year 2 digits, since the month touches it; "dd.MM.yy" gives 4, so
  // "15.03.2024" reads as the year 2024.
  if (item.field == u'y') return touches && item.run == 2 ? 2 : 4;
  return item.field == u'z' ? 3 : 2;
}

namespace {

// The date and time a text names, field by field; what no field names stays as it was.
class DateParts {
 public:
  explicit DateParts(const QDateTime& otherwise)
      : year_(otherwise.date().year()),
        month_(otherwise.date().month()),
        day_(otherwise.date().day()),
        hour_(otherwise.time().hour()),
        minute_(otherwise.time().minute()),
        second_(otherwise.time().second()),
        msec_(otherwise.time().msec()) {}

  // A numeric field's digits.
  void Number(QChar field, const QString& digits) {
    const int value = digits.toInt();
    switch (field.unicode()) {
      case u'd':
        day_ = value;
        break;
      case u'M':
        month_ = value;
        break;
      case u'y':
        // "05" and "5" go through locale::FullYear; "2005" is taken as written.
        year_ = digits.size() <= 2 ? locale::FullYear(value) : value;
        break;
      case u'h':
        twelve_hours_ = true;
        [[fallthrough]];
      case u'H':
        hour_ = value;
        break;
      case u'm':
        minute_ = value;
        break;
      case u's':
        second_ = value;
        break;
      case u'z':
        msec_ = value;
        break;
      default:
        break;
    }
  }
  void Month(int month) { month_ = month; }
  void Pm(bool pm) { pm_ = pm ? 1 : 0; }

  std::optional<QDateTime> DateTime() const {
    int hour = hour_;
    // Without an AM/PM field the hour of an h field is kept as typed. With one, 12 AM is 0, 12 PM
    // is 12 and 3 PM is 15; 0 or 13 gives nothing.
    if (twelve_hours_ && pm_ >= 0) {
      if (hour < 1 || hour > 12) return std::nullopt;
      hour = hour % 12 + (pm_ == 1 ? 12 : 0);
    }
    const QDate date(year_, month_, day_);
    const QTime time(hour, minute_, second_, msec_);
    // Catches impossible values such as 31.04, a month of 13 or a minute of 75.
    if (!date.isValid() || !time.isValid()) return std::nullopt;
    return QDateTime(date, time);
  }

 private:
  int year_;
  int month_;
  int day_;
  int hour_;
  int minute_;
  int second_;
  int msec_;
  bool twelve_hours_ = false;
  int pm_ = -1;  // AM/PM not shown
};

}  // namespace

std::optional<QDateTime> ReadDateText(const QString& text, const QString& qt_format,
                                      const QDateTime& otherwise) {
  const QLocale locale;
  TextWalk walk(text);
  DateParts parts(otherwise);
  const std::vector<DateFormatItem> items = DateFormatItems(qt_format);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const DateFormatItem& item = items[i];
    bool read = true;
    switch (item.field.unicode()) {
      case 0:
        // Each literal character must match exactly and in case; the first mismatch ends the
        // reading.
        for (qsizetype k = 0; k < item.text.size() && read; ++k) read = walk.Literal(item.text[k]);
        break;
      case u'd':
        // A weekday name is only matched; the date comes from the other fields.
        if (item.run >= 3) read = walk.Name(WeekdayNames(locale)) >= 0;
        break;
      case u'M':
        if (item.run >= 3) {
          const int name = walk.Name(MonthNames(locale));
          read = name >= 0;
          parts.Month(name % 12 + 1);
        }
        break;
      case u'A':
      case u'a': {
        const int pm = walk.Name({locale.amText(), locale.pmText()});
        read = pm >= 0;
        parts.Pm(pm == 1);
        break;
      }
      default:
        break;
    }
    // Runs after the switch for every numeric field; a field that finds no digit fails the
    // reading.
    if (item.field != QChar() && IsNumberField(item)) {
      const QString digits = walk.Digits(MostDigits(items, i));
      read = !digits.isEmpty();
      parts.Number(item.field, digits);
    }
    if (!read) return std::nullopt;
  }
  // Text left over after the last item means the text does not follow the format.
  if (!walk.AtEnd()) return std::nullopt;
  return parts.DateTime();
}

std::optional<QDateTime> DateOfFields(const std::vector<DateFormatItem>& items,
                                      const QDateTime& otherwise) {
  DateParts parts(otherwise);
  for (const DateFormatItem& item : items) {
    if (item.field == QChar() || !IsNumberField(item)) continue;
    // Here `text` holds the field's typed digits; an empty number field names no date.
    if (item.text.isEmpty()) return std::nullopt;
    parts.Number(item.field, item.text);
  }
  return parts.DateTime();
}

}  // namespace kvad::host
