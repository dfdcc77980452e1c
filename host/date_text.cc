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
  explicit TextWalk(const QString& text) : text_(text) {}
  bool AtEnd() const { return at_ == text_.size(); }

  // Up to `most` digits (none: empty).
  QString Digits(qsizetype most) {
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

// The items of a Qt format: quoted text and letters that are no field are literal ('' is a
// quote), a run of one field letter is one field, "AP" and "ap" one AM/PM field.
std::vector<DateFormatItem> FormatItems(const QString& format) {
  std::vector<DateFormatItem> items;
  auto literal = [&items](QChar c) {
    if (items.empty() || items.back().field != QChar()) items.push_back({});
    items.back().text += c;
  };
  for (qsizetype i = 0; i < format.size();) {
    const QChar c = format[i];
    if (c == u'\'') {
      if (i + 1 < format.size() && format[i + 1] == u'\'') {
        literal(c);
        i += 2;
        continue;
      }
      for (++i; i < format.size(); ++i) {
        if (format[i] == u'\'') {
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

// Whether a field is written with digits, and how many it takes at most.
bool Numeric(const DateFormatItem& item) {
  switch (item.field.unicode()) {
    case u'd':
    case u'M':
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
qsizetype MostDigits(const DateFormatItem& item) {
  if (item.field == u'y') return item.run == 2 ? 2 : 4;
  return item.field == u'z' ? 3 : 2;
}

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
    if (twelve_hours_ && pm_ >= 0) {
      if (hour < 1 || hour > 12) return std::nullopt;
      hour = hour % 12 + (pm_ == 1 ? 12 : 0);
    }
    const QDate date(year_, month_, day_);
    const QTime time(hour, minute_, second_, msec_);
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
  for (const DateFormatItem& item : FormatItems(qt_format)) {
    bool read = true;
    switch (item.field.unicode()) {
      case 0:
        for (qsizetype k = 0; k < item.text.size() && read; ++k) read = walk.Literal(item.text[k]);
        break;
      case u'd':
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
    if (item.field != QChar() && Numeric(item)) {
      const QString digits = walk.Digits(MostDigits(item));
      read = !digits.isEmpty();
      parts.Number(item.field, digits);
    }
    if (!read) return std::nullopt;
  }
  if (!walk.AtEnd()) return std::nullopt;
  return parts.DateTime();
}

namespace {

// The largest value a field takes, for telling when no further digit fits (the year has none).
int Largest(QChar field) {
  switch (field.unicode()) {
    case u'd':
      return 31;
    case u'M':
    case u'h':
      return 12;
    case u'H':
      return 23;
    case u'm':
    case u's':
      return 59;
    default:
      return 999;
  }
}

// A field the user is done with: as wide as it is drawn (a day of "dd" "5" is "05"); a year
// keeps the digits typed, which say which century it is in. How many zeros went in front.
qsizetype Pad(DateFormatItem& item) {
  if (item.field == u'y' || item.text.isEmpty() || item.run < 2) return 0;
  const qsizetype zeros = (item.field == u'z' ? 3 : 2) - item.text.size();
  if (zeros <= 0) return 0;
  item.text = QString(zeros, u'0') + item.text;
  return zeros;
}

bool Whole(const DateFormatItem& item) {
  if (item.text.size() >= MostDigits(item)) return true;
  return item.field != u'y' && !item.text.isEmpty() && item.text.toInt() * 10 > Largest(item.field);
}

}  // namespace

std::optional<DateTyping> DateTyping::Begin(const QString& qt_format, const QString& text) {
  std::vector<DateFormatItem> items = FormatItems(qt_format);
  TextWalk walk(text);
  bool fields = false;
  for (std::size_t i = 0; i < items.size(); ++i) {
    DateFormatItem& item = items[i];
    if (item.field == QChar()) {
      for (QChar c : item.text) {
        if (!walk.Literal(c)) return std::nullopt;
      }
      continue;
    }
    if (!Numeric(item)) return std::nullopt;
    // A field of one letter is as wide as its value; touching another field, it has no end.
    const bool variable = item.run == 1 && item.field != u'y';
    if (variable && i + 1 < items.size() && items[i + 1].field != QChar()) return std::nullopt;
    item.text = walk.Digits(MostDigits(item));
    fields = true;
  }
  if (!fields || !walk.AtEnd()) return std::nullopt;
  return DateTyping(std::move(items));
}

std::vector<DateTyping::Span> DateTyping::Spans() const {
  std::vector<Span> spans;
  qsizetype at = 0;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].field != QChar()) spans.push_back({i, at, at + items_[i].text.size()});
    at += items_[i].text.size();
  }
  return spans;
}

QString DateTyping::Text() const {
  QString text;
  for (const DateFormatItem& item : items_) text += item.text;
  return text;
}

int DateTyping::Field() const { return static_cast<int>(field_); }

void DateTyping::Select(const Span& span, bool whole) {
  selection_start_ = whole ? span.start : span.end;
  selection_length_ = whole ? span.end - span.start : 0;
}

bool DateTyping::Key(QChar key, qsizetype selection_start, qsizetype selection_length,
                     qsizetype cursor) {
  const std::vector<Span> spans = Spans();
  // The field the key goes to: the one the selection or the cursor is in, or the next after
  // literal text; the selection, or a cursor not at the end of digits that may grow, is over it.
  const qsizetype at = selection_length > 0 ? selection_start : cursor;
  std::size_t field = spans.size() - 1;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    if (selection_length > 0 ? at < spans[i].end : at <= spans[i].end) {
      field = i;
      break;
    }
  }
  DateFormatItem& item = items_[spans[field].item];
  const bool at_end = selection_length == 0 && cursor == spans[field].end;
  const bool appends = at_end && item.text.size() < MostDigits(item);
  const std::optional<std::size_t> moved_to = moved_to_;
  moved_to_.reset();
  field_ = field;
  const bool last = field + 1 == spans.size();

  if (key == u'\b') {
    if (moved_to == field && selection_length > 0) {
      field_ = field - 1;  // the last digit typed, which made the field before whole
      QString& before = items_[spans[field_].item].text;
      before = before.mid(padded_, before.size() - padded_ - 1);
    } else if (selection_length > 0) {
      item.text.clear();
    } else if (at_end && !item.text.isEmpty()) {
      item.text.chop(1);
    } else if (at_end && field > 0) {
      field_ = field - 1;  // an empty field: back to the end of the one before
    } else {
      return false;
    }
    Select(Spans()[field_], false);
    return true;
  }
  if (key >= u'0' && key <= u'9') {
    if (appends) {
      // A digit that would take the field past its largest value ("15" for a month) is refused,
      // as the box refuses a letter: the field keeps what it shows.
      if (item.field != u'y' && (item.text + key).toInt() > Largest(item.field)) return false;
      item.text += key;
    } else if (selection_length > 0 || item.text.size() < MostDigits(item) || !last) {
      item.text = key;
    } else {
      return false;  // the last field typed whole
    }
    padded_ = Whole(item) ? Pad(item) : 0;
    if (Whole(item) && !last) {
      field_ = field + 1;
      moved_to_ = field_;
      Select(Spans()[field_], true);
    } else {
      Select(Spans()[field], false);
    }
    return true;
  }
  if (key.isLetterOrNumber() || !key.isPrint()) return false;
  if (moved_to == field && selection_length > 0) {
    moved_to_.reset();  // the separator after the field just typed whole
    return true;
  }
  if (last) return false;
  Pad(item);
  field_ = field + 1;
  Select(Spans()[field_], true);
  return true;
}

std::optional<QDateTime> DateTyping::Means(const QDateTime& otherwise) const {
  DateParts parts(otherwise);
  for (const DateFormatItem& item : items_) {
    if (item.field == QChar()) continue;
    if (item.text.isEmpty()) return std::nullopt;
    parts.Number(item.field, item.text);
  }
  return parts.DateTime();
}

}  // namespace kvad::host
