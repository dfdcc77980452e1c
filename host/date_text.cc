#include "host/date_text.h"

#include <QLocale>
#include <QStringList>

#include "platform/locale/locale.h"

namespace kvad::host {
namespace {

// Walks the text from its start, taking what each field of the format asks for.
class TextWalk {
 public:
  explicit TextWalk(const QString& text) : text_(text) {}
  bool AtEnd() const { return at_ == text_.size(); }

  // Up to `most` digits into value; how many there were into `count`. False when none.
  bool Number(qsizetype most, int* value, qsizetype* count = nullptr) {
    qsizetype n = 0;
    while (n < most && at_ + n < text_.size() && text_[at_ + n] >= u'0' && text_[at_ + n] <= u'9') {
      ++n;
    }
    if (n == 0) return false;
    *value = QStringView(text_).mid(at_, n).toInt();
    at_ += n;
    if (count != nullptr) *count = n;
    return true;
  }
  bool Literal(QChar c) {
    if (at_ == text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }
  // The longest of the names the text goes on with, in any case: its index, -1 for none.
  int Name(const QStringList& names) {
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
  QStringList names;
  for (QLocale::FormatType type : {QLocale::LongFormat, QLocale::ShortFormat}) {
    for (int month = 1; month <= 12; ++month) names << locale.monthName(month, type);
    for (int month = 1; month <= 12; ++month) names << locale.standaloneMonthName(month, type);
  }
  return names;
}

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

std::optional<QDateTime> ReadDateText(const QString& text, const QString& qt_format,
                                      const QDateTime& otherwise) {
  const QLocale locale;
  TextWalk walk(text);
  int year = otherwise.date().year();
  int month = otherwise.date().month();
  int day = otherwise.date().day();
  int hour = otherwise.time().hour();
  int minute = otherwise.time().minute();
  int second = otherwise.time().second();
  int msec = otherwise.time().msec();
  bool twelve_hours = false;
  int pm = -1;  // AM/PM not shown
  const QString& format = qt_format;
  for (qsizetype i = 0; i < format.size();) {
    const QChar c = format[i];
    if (c == u'\'') {  // quoted text, in which '' is a quote; '' outside it too
      if (i + 1 < format.size() && format[i + 1] == u'\'') {
        if (!walk.Literal(c)) return std::nullopt;
        i += 2;
        continue;
      }
      for (++i; i < format.size(); ++i) {
        if (format[i] == u'\'') {
          if (i + 1 == format.size() || format[i + 1] != u'\'') break;
          ++i;
        }
        if (!walk.Literal(format[i])) return std::nullopt;
      }
      ++i;
      continue;
    }
    qsizetype run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    bool read = true;
    switch (c.unicode()) {
      case u'd':
        read = run >= 3 ? walk.Name(WeekdayNames(locale)) >= 0 : walk.Number(2, &day);
        break;
      case u'M':
        if (run >= 3) {
          const int name = walk.Name(MonthNames(locale));
          read = name >= 0;
          month = name % 12 + 1;
        } else {
          read = walk.Number(2, &month);
        }
        break;
      case u'y': {
        qsizetype digits = 0;
        read = walk.Number(run == 2 ? 2 : 4, &year, &digits);
        if (read && digits <= 2) year = locale::FullYear(year);
        break;
      }
      case u'h':
        twelve_hours = true;
        [[fallthrough]];
      case u'H':
        read = walk.Number(2, &hour);
        break;
      case u'm':
        read = walk.Number(2, &minute);
        break;
      case u's':
        read = walk.Number(2, &second);
        break;
      case u'z':
        read = walk.Number(3, &msec);
        break;
      case u'A':
      case u'a':
        if (i + 1 < format.size() && (format[i + 1] == u'P' || format[i + 1] == u'p')) run = 2;
        pm = walk.Name({locale.amText(), locale.pmText()});
        read = pm >= 0;
        break;
      default:
        for (qsizetype k = 0; k < run && read; ++k) read = walk.Literal(c);
        break;
    }
    if (!read) return std::nullopt;
    i += run;
  }
  if (!walk.AtEnd()) return std::nullopt;
  if (twelve_hours && pm >= 0) {
    if (hour < 1 || hour > 12) return std::nullopt;
    hour = hour % 12 + (pm == 1 ? 12 : 0);
  }
  const QDate date(year, month, day);
  const QTime time(hour, minute, second, msec);
  if (!date.isValid() || !time.isValid()) return std::nullopt;
  return QDateTime(date, time);
}

}  // namespace kvad::host
