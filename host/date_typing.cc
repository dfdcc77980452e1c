#include "host/date_typing.h"

#include <QRegularExpression>
#include <algorithm>

namespace kvad::host {
namespace {

// Stands between two fields that touch while an edit is read, so that an emptied field keeps its
// place: a character no user types.
constexpr QChar kMark(0xE000);

// What documents and spreadsheets write after a date: a closing dot or comma, the year word
// ("г.", "r."), a time of midnight (" 00:00:00"). The longest of them.
constexpr qsizetype kLongestTrailer = 9;
const QRegularExpression& DateTrailer() {
  static const QRegularExpression trailer(
      QStringLiteral(R"((?:\s*(?:[.,]|\x{433}\.?|r\.?)|\s+0?0:00(?::00)?)$)"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
  return trailer;
}

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool IsBlank(QChar c) { return c.isSpace(); }
// Anything a user writes between the numbers of a date: ".", "/", "-", ":", ",".
bool IsSeparator(QChar c) { return c.isPrint() && !c.isLetterOrNumber() && !c.isSpace(); }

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

bool TooLarge(const DateFormatItem& item) {
  return item.field != u'y' && item.text.toInt() > Largest(item.field);
}

// A day or month of zero, which no date has.
bool Zero(const DateFormatItem& item) {
  return (item.field == u'd' || item.field == u'M') && item.text.toInt() == 0;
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

// Reads what stands between two fields at `at`: the format's own text, one separator or blanks,
// with blanks around it; nothing at all only where `optional`.
bool Between(const QString& text, qsizetype& at, const QString& literal, bool optional,
             bool blanks_after = true) {
  qsizetype k = at;
  while (k < text.size() && IsBlank(text[k])) ++k;
  const QString own = literal.trimmed();
  if (!own.isEmpty() && QStringView(text).mid(k).startsWith(own, Qt::CaseInsensitive)) {
    k += own.size();
  } else if (k < text.size() && IsSeparator(text[k])) {
    ++k;
  } else if (k == at && !optional) {
    return false;
  }
  while (blanks_after && k < text.size() && IsBlank(text[k])) ++k;
  at = k;
  return true;
}

// Whether a literal is blanks alone (" " between a date and a time).
bool BlanksAlone(const DateFormatItem& item) {
  return item.field == QChar() && !item.text.isEmpty() && item.text.trimmed().isEmpty();
}

}  // namespace

struct DateTyping::Reading {
  std::vector<QString> digits;  // each field's
  Place caret;
};

struct DateTyping::Run {
  DateTyping start;  // the box before the first key
  qsizetype selection_start;
  qsizetype selection_length;
  qsizetype cursor;
  QString keys;
};

DateTyping::DateTyping(std::vector<DateFormatItem> items) : items_(std::move(items)) {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].field != QChar()) fields_.push_back(i);
  }
}

std::optional<DateTyping> DateTyping::Begin(const QString& qt_format, const QString& text,
                                            const QDateTime& earliest, const QDateTime& latest) {
  std::vector<DateFormatItem> items = DateFormatItems(qt_format);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const DateFormatItem& item = items[i];
    if (item.field == QChar()) continue;
    if (!IsNumberField(item)) return std::nullopt;
    // A field of one letter is as wide as its value; touching another field, it has no end.
    const bool variable = item.run == 1 && item.field != u'y';
    if (variable && i + 1 < items.size() && items[i + 1].field != QChar()) return std::nullopt;
  }
  DateTyping typing(std::move(items));
  if (typing.fields_.empty()) return std::nullopt;
  typing.earliest_ = earliest;
  typing.latest_ = latest;
  const std::optional<Reading> reading = typing.ReadShown(text);
  if (!reading) return std::nullopt;
  for (std::size_t f = 0; f < typing.fields_.size(); ++f) {
    typing.FieldItem(f).text = reading->digits[f];
  }
  return typing;
}

QString DateTyping::Text() const {
  QString text;
  for (const DateFormatItem& item : items_) text += item.text;
  return text;
}

qsizetype DateTyping::Start(std::size_t field) const {
  qsizetype at = 0;
  for (std::size_t i = 0; i < fields_[field]; ++i) at += items_[i].text.size();
  return at;
}

bool DateTyping::Touch(std::size_t field) const {
  return !Last(field) && fields_[field + 1] == fields_[field] + 1;
}

qsizetype DateTyping::Most(std::size_t item) const {
  return long_year_ && items_[item].field == u'y' ? 4 : MostDigits(items_, item);
}

bool DateTyping::Whole(std::size_t field) const {
  const DateFormatItem& item = FieldItem(field);
  if (item.text.size() >= Most(fields_[field])) return true;
  // A two-digit year with fields after it is typed with two ("240315" in "yy.MM.dd"); four come
  // in pasted.
  if (item.field == u'y' && item.run == 2 && !Last(field) && !long_year_) {
    return item.text.size() >= 2;
  }
  // Where nothing but the widths tells the field from the next, a first digit that no second one
  // keeps within the largest value is the whole field ("3" of a month is "03"). Where a
  // separator follows, the field takes a second digit even past its largest value: the text
  // then means no date, and the digit stays where it was typed.
  // While a year is typed with four digits, the fields after it are typed whole ("568863" is no
  // month 06 of the year 5688).
  return item.field != u'y' && Touch(field) && !long_year_ && !item.text.isEmpty() &&
         item.text.toInt() * 10 > Largest(item.field);
}

// The cursor's field: the one the last edit left it in while it stays there; else the field it
// is in, where fields touch the one that may still take a digit there, and in literal text the
// field after it.
DateTyping::Place DateTyping::PlaceAt(qsizetype cursor) const {
  if (edited_ && selection_length_ == 0 && cursor == Position(place_)) return place_;
  std::optional<Place> end_of_whole;
  for (std::size_t f = 0; f < fields_.size(); ++f) {
    const qsizetype start = Start(f);
    const qsizetype size = FieldItem(f).text.size();
    if (cursor < start) return end_of_whole.value_or(Place{f, 0});
    if (cursor <= start + size) {
      const Place place{f, cursor - start};
      if (place.offset < size || !Whole(f) || Last(f)) return place;
      if (!end_of_whole) end_of_whole = place;
    }
  }
  return end_of_whole.value_or(
      Place{fields_.size() - 1, FieldItem(fields_.size() - 1).text.size()});
}

QString DateTyping::Marked() const {
  QString marked;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    marked += items_[i].text;
    if (items_[i].field != QChar() && i + 1 < items_.size() && items_[i + 1].field != QChar()) {
      marked += kMark;
    }
  }
  return marked;
}

qsizetype DateTyping::MarkedPosition(qsizetype position, bool after_marks) const {
  const QString marked = Marked();
  qsizetype seen = 0;
  for (qsizetype k = 0; k < marked.size(); ++k) {
    if (seen == position && (!after_marks || marked[k] != kMark)) return k;
    if (marked[k] != kMark) ++seen;
  }
  return marked.size();
}

qsizetype DateTyping::MarkedPosition(const Place& place) const {
  qsizetype at = 0;
  for (std::size_t i = 0; i < fields_[place.field]; ++i) {
    at += items_[i].text.size();
    if (items_[i].field != QChar() && items_[i + 1].field != QChar()) ++at;
  }
  return at + place.offset;
}

std::optional<DateTyping::Reading> DateTyping::Read(const QString& text, qsizetype caret) const {
  // A field emptied before blanks the format writes ("07.10. 10:30" of "dd.MM.yyyy HH:mm") is
  // empty, the blanks its end; where that reads no fields, the blanks are the user's own
  // ("15.03. 2024 10:30").
  if (std::optional<Reading> reading = Read(text, caret, false)) return reading;
  return Read(text, caret, true);
}

std::optional<DateTyping::Reading> DateTyping::Read(const QString& text, qsizetype caret,
                                                    bool blanks_before_fields) const {
  Reading reading;
  std::vector<qsizetype> starts;
  std::vector<qsizetype> ends;
  qsizetype at = 0;
  while (at < text.size() && IsBlank(text[at])) ++at;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const DateFormatItem& item = items_[i];
    if (item.field == QChar()) {
      if (!blanks_before_fields && BlanksAlone(item) &&
          QStringView(text).mid(at).startsWith(item.text)) {
        at += item.text.size();  // the box's own blanks: what follows is the next field's
        continue;
      }
      // Text before the first field or after the last may be left out, and so may all that
      // follows where the text ends (its fields empty).
      const bool outside = i < fields_.front() || i > fields_.back() || at == text.size();
      const bool blank_ends_next =
          i + 2 < items_.size() && items_[i + 1].field != QChar() && BlanksAlone(items_[i + 2]);
      if (!Between(text, at, item.text, outside, blanks_before_fields || !blank_ends_next)) {
        return std::nullopt;
      }
      continue;
    }
    if (i > 0 && items_[i - 1].field != QChar()) {
      // Where fields touch: the box's own mark, or what a user may have put there.
      if (at < text.size() && text[at] == kMark) {
        ++at;
      } else {
        Between(text, at, {}, true);
      }
    }
    qsizetype n = 0;
    const qsizetype most = Most(i);
    while (n < most && at + n < text.size() && IsDigit(text[at + n])) ++n;
    starts.push_back(at);
    reading.digits.push_back(text.mid(at, n));
    at += n;
    ends.push_back(at);
  }
  while (at < text.size() && IsBlank(text[at])) ++at;
  if (at != text.size()) return std::nullopt;
  reading.caret = {fields_.size() - 1, reading.digits.back().size()};
  for (std::size_t f = 0; f < fields_.size(); ++f) {
    if (caret <= ends[f]) {
      reading.caret = {f, std::max<qsizetype>(0, caret - starts[f])};
      break;
    }
  }
  return reading;
}

bool DateTyping::Replace(qsizetype from, qsizetype to, const QString& text) {
  const QString marked = Marked();
  // What stands between the fields is the box's, not the user's to take: the text may go in
  // with it kept (digits typed over a selection) or in its place (a date pasted with its own).
  // A selection that begins between fields (".202" of "15.03.202") is typed over after what
  // stands there first.
  QString leading;
  QString between;
  qsizetype k = from;
  while (k < to && !IsDigit(marked[k])) leading += marked[k++];
  for (; k < to; ++k) {
    if (!IsDigit(marked[k])) between += marked[k];
  }
  const QString replaced = marked.left(from) + text + marked.mid(to);
  const QString kept = marked.left(from) + leading + text + between + marked.mid(to);
  const bool own_separators =
      std::any_of(text.begin(), text.end(), [](QChar c) { return !IsDigit(c); });
  const qsizetype caret = from + text.size();
  const qsizetype kept_caret = caret + leading.size();
  std::optional<Reading> reading = own_separators ? Read(replaced, caret) : Read(kept, kept_caret);
  if (!reading) reading = own_separators ? Read(kept, kept_caret) : Read(replaced, caret);
  if (!reading) return false;
  for (std::size_t f = 0; f < fields_.size(); ++f) FieldItem(f).text = reading->digits[f];
  MoveTo(reading->caret);
  return true;
}

void DateTyping::MoveTo(const Place& place) {
  separated_.reset();
  place_ = place;
  selection_start_ = Position(place);
  selection_length_ = 0;
  moved_to_.reset();
  edited_ = true;
}

void DateTyping::MoveOnFrom(std::size_t field) {
  padded_ = Pad(FieldItem(field));
  place_ = {field + 1, 0};
  selection_start_ = Start(field + 1);
  selection_length_ = FieldItem(field + 1).text.size();
  moved_to_ = field + 1;
  edited_ = true;
}

bool DateTyping::Unmoved(qsizetype selection_start, qsizetype selection_length) const {
  return edited_ && selection_start == selection_start_ && selection_length == selection_length_;
}

bool DateTyping::Key(QChar key, qsizetype selection_start, qsizetype selection_length,
                     qsizetype cursor) {
  // Backspace takes back a key of the run, which is read again without it.
  const bool typed = IsDigit(key) || IsSeparator(key) || key == u' ' || key == kBackspace;
  if (run_ && typed && Unmoved(selection_start, selection_length)) {
    const std::shared_ptr<const Run> run = run_;
    return Retype(*run, run->keys + key);
  }
  run_.reset();
  if (IsDigit(key) && StartsRun(selection_start, selection_length, cursor)) {
    return Retype({*this, selection_start, selection_length, cursor, {}}, key);
  }
  return Edit(key, selection_start, selection_length, cursor);
}

bool DateTyping::StartsRun(qsizetype selection_start, qsizetype selection_length,
                           qsizetype cursor) const {
  const Place place = PlaceAt(selection_length > 0 ? selection_start : cursor);
  const DateFormatItem& item = FieldItem(place.field);
  if (item.field != u'y' || item.run != 2 || Last(place.field) || place.offset != 0) {
    return false;
  }
  const qsizetype start = Start(place.field);
  if (selection_length > 0) {
    return selection_start == start &&
           selection_start + selection_length >= start + item.text.size();
  }
  return item.text.isEmpty();
}

bool DateTyping::Retype(const Run& run, const QString& keys) {
  auto typed = [&](bool long_year) -> std::optional<DateTyping> {
    DateTyping typing = run.start;
    typing.long_year_ = long_year;
    qsizetype start = run.selection_start;
    qsizetype length = run.selection_length;
    qsizetype cursor = run.cursor;
    for (const QChar key : keys) {
      if (!typing.Edit(key, start, length, cursor)) return std::nullopt;
      start = typing.selection_start_;
      length = typing.selection_length_;
      cursor = start + length;
    }
    return typing;
  };
  std::optional<DateTyping> two = typed(false);
  std::optional<DateTyping> four = typed(true);
  QString plain;  // the keys with those Backspace took back
  for (const QChar key : keys) {
    if (key != kBackspace) {
      plain += key;
    } else if (!plain.isEmpty()) {
      plain.chop(1);
    }
  }
  qsizetype lead = 0;
  while (lead < plain.size() && IsDigit(plain[lead])) ++lead;
  // Where both readings hold a date, four digits that begin the keys are a year typed whole. A
  // reading that leaves a field past its largest value gives way to one that does not; where
  // neither holds a date, the reading shown stays, so that the digit stays in its field.
  // The year of four digits goes on from the two the box showed in the year: where Backspace
  // took keys back, the two readings may have taken them from different fields ("01", ".",
  // Backspace twice), and the keys the user saw go into the month stay there.
  const auto holds = [](const std::optional<DateTyping>& typing) {
    return typing && !typing->HoldsNoValue();
  };
  const auto year = [](const DateTyping& typing) {
    for (std::size_t f = 0; f < typing.fields_.size(); ++f) {
      if (typing.FieldItem(f).field == u'y') return typing.FieldItem(f).text;
    }
    return QString();
  };
  const bool goes_on = !two || !four || year(*four).startsWith(year(*two));
  bool take_four = false;
  if (holds(two) != holds(four)) {
    take_four = holds(four) && goes_on;
  } else if (holds(two)) {
    take_four = lead == 4 && goes_on;
  } else {
    take_four = long_year_;
  }
  DateTyping* chosen = take_four ? (four ? &*four : nullptr) : (two ? &*two : nullptr);
  if (chosen == nullptr) return false;
  *this = std::move(*chosen);
  run_ = std::make_shared<const Run>(
      Run{run.start, run.selection_start, run.selection_length, run.cursor, keys});
  return true;
}

bool DateTyping::HoldsNoValue() const {
  for (std::size_t f = 0; f < fields_.size(); ++f) {
    const DateFormatItem& item = FieldItem(f);
    if ((Zero(item) && Whole(f)) || TooLarge(item)) return true;
  }
  return false;
}

std::size_t DateTyping::FieldFrom(qsizetype selection_start, qsizetype selection_length,
                                  qsizetype cursor) const {
  if (selection_length == 0) return PlaceAt(cursor).field;
  for (std::size_t f = 0; f < fields_.size(); ++f) {
    if (selection_start < Start(f) + FieldItem(f).text.size()) return f;
  }
  return fields_.size() - 1;
}

bool DateTyping::Edit(QChar key, qsizetype selection_start, qsizetype selection_length,
                      qsizetype cursor) {
  const std::optional<std::size_t> moved_to =
      Unmoved(selection_start, selection_length) ? moved_to_ : std::nullopt;
  const std::optional<std::size_t> separated =
      Unmoved(selection_start, selection_length) ? separated_ : std::nullopt;
  separated_.reset();
  const qsizetype selection_end = selection_start + selection_length;
  if (IsDigit(key)) return Digit(key, selection_start, selection_length, cursor);

  if (key == kBackspace || key == kDelete) {
    if (key == kBackspace && moved_to && *moved_to > 0) {
      // Right after a field typed whole moved on: the last digit typed, which made it whole.
      const std::size_t field = *moved_to - 1;
      QString& before = FieldItem(field).text;
      before = before.mid(padded_, before.size() - padded_ - 1);
      MoveTo({field, before.size()});
      return true;
    }
    if (selection_length > 0) {
      return Replace(MarkedPosition(selection_start, true), MarkedPosition(selection_end, false),
                     {});
    }
    const Place place = PlaceAt(cursor);
    QString& digits = FieldItem(place.field).text;
    if (key == kBackspace) {
      if (place.offset > 0) {
        digits.remove(place.offset - 1, 1);
        MoveTo({place.field, place.offset - 1});
      } else if (place.field > 0 && Touch(place.field - 1) &&
                 !FieldItem(place.field - 1).text.isEmpty()) {
        // Nothing between the fields: the digit before the cursor is the last of the field before.
        QString& before = FieldItem(place.field - 1).text;
        before.chop(1);
        MoveTo({place.field - 1, before.size()});
      } else if (place.field > 0) {  // over the text between: to the end of the field before
        MoveTo({place.field - 1, FieldItem(place.field - 1).text.size()});
      } else {
        return false;
      }
    } else {
      if (place.offset < digits.size()) {
        digits.remove(place.offset, 1);
        MoveTo(place);
      } else if (!Last(place.field) && Touch(place.field) &&
                 !FieldItem(place.field + 1).text.isEmpty()) {
        // Nothing between the fields: the digit after the cursor is the first of the next field.
        FieldItem(place.field + 1).text.remove(0, 1);
        MoveTo({place.field + 1, 0});
      } else if (!Last(place.field)) {  // over the text between: to the start of the next field
        bool after = false;             // a digit to take after the cursor
        for (std::size_t f = place.field + 1; f < fields_.size(); ++f) {
          after = after || !FieldItem(f).text.isEmpty();
        }
        // Where nothing follows (the text emptied), the cursor stays where typing begins.
        if (after) MoveTo({place.field + 1, 0});
      } else {
        return false;
      }
    }
    return true;
  }

  if (!IsSeparator(key) && key != u' ') return false;
  if (selection_length == 0) {
    // At the start of a field emptied after the text before it: the separator typed there
    // already ("15.0", Backspace, ".03").
    const Place place = PlaceAt(cursor);
    if (place.field > 0 && place.offset == 0 && FieldItem(place.field).text.isEmpty() &&
        !Touch(place.field - 1)) {
      return true;
    }
  }
  // The field the separator ends.
  const std::size_t field = FieldFrom(selection_start, selection_length, cursor);
  if (moved_to == field || separated == field) {
    // The separator after the field just typed whole, or more of those between two fields
    // ("5. 3", "5..3"): the field after them is still to be typed.
    moved_to_.reset();
    separated_ = field;
    return true;
  }
  if (Last(field)) return false;
  MoveOnFrom(field);
  separated_ = field + 1;
  return true;
}

bool DateTyping::Digit(QChar digit, qsizetype selection_start, qsizetype selection_length,
                       qsizetype cursor) {
  if (selection_length > 0) {
    // Over the selection, as text.
    if (!Replace(MarkedPosition(selection_start, true),
                 MarkedPosition(selection_start + selection_length, false), QString(digit))) {
      return false;
    }
  } else {
    const Place place = PlaceAt(cursor);
    DateFormatItem& item = FieldItem(place.field);
    const bool at_end = place.offset == item.text.size();
    if (at_end && Whole(place.field) && !Last(place.field)) {
      // On into the next field, before the digits it holds ("25.04.|23": "4" makes "423"). A
      // next field that takes no more is the user's own, typed or shown whole: the digit is
      // refused rather than wiping a field it was not typed in ("25|.04": "1" keeps 04).
      QString& next = FieldItem(place.field + 1).text;
      if (next.size() >= Most(fields_[place.field + 1])) return false;
      Pad(item);
      next.insert(0, digit);
      MoveTo({place.field + 1, 1});
    } else if (item.text.size() < Most(fields_[place.field])) {
      // Taken even past the field's largest value ("32" for a day): the text then means no
      // date, where refusing the digit would send the keys after it into other fields.
      item.text.insert(place.offset, digit);
      MoveTo({place.field, place.offset + 1});
    } else if (!at_end) {
      item.text = digit;  // in a full field: the field begins anew
      MoveTo({place.field, 1});
    } else {
      return false;  // the last field typed whole
    }
  }
  const std::size_t field = place_.field;
  if (place_.offset == FieldItem(field).text.size() && Whole(field) && !Last(field)) {
    MoveOnFrom(field);
  } else {
    padded_ = 0;
  }
  return true;
}

bool DateTyping::Insert(const QString& text, qsizetype selection_start, qsizetype selection_length,
                        qsizetype cursor) {
  run_.reset();
  // A text longer than any date the box reads is no date, refused before it is read: read as
  // keys, each of them would read again all the keys before it.
  const QString pasted = text.trimmed();
  if (pasted.size() > Longest() + kLongestTrailer) return false;
  if (TakeWhole(pasted)) return true;
  if (const std::optional<bool> document = TakeDateOfDocument(pasted)) return *document;
  if (pasted.size() > Longest()) return false;
  const std::size_t field = FieldFrom(selection_start, selection_length, cursor);
  if (DigitsAlone(pasted)) {
    if (TakeFields(pasted, field)) return true;
    // A whole date's digits that neither name a date nor fill the fields from the user's on are
    // refused: typed as keys, they would run into fields the user did not mean them for
    // ("043125" at the year of "MM/dd/yy").
    if (!Spreads(pasted).empty()) return false;
  } else if (TakeWholeText(Text().left(Start(field)) + pasted, false)) {
    // The fields from the user's on, written out: a time of hours and minutes at the hours of a
    // date and time is that time at :00.
    return true;
  }
  const qsizetype from = selection_length > 0 ? MarkedPosition(selection_start, true)
                                              : MarkedPosition(PlaceAt(cursor));
  const qsizetype to =
      selection_length > 0 ? MarkedPosition(selection_start + selection_length, false) : from;
  if (Replace(from, to, text)) return true;
  // Otherwise the text is what its keys typed there make ("15032024" over the whole text).
  DateTyping typing = *this;
  for (const QChar key : pasted) {
    if (!typing.Key(key, selection_start, selection_length, cursor)) return false;
    selection_start = typing.selection_start_;
    selection_length = typing.selection_length_;
    cursor = selection_start + selection_length;
  }
  *this = std::move(typing);
  return true;
}

std::optional<QDateTime> DateTyping::Means(const QDateTime& otherwise) const {
  // The text as the box shows it, read whole: where the fields touch, an edit may leave digits
  // that the fields hold apart (a field emptied between two) read together, and the user sees
  // the text.
  DateTyping reader = *this;
  const std::optional<Reading> reading = reader.ReadShown(Text());
  if (!reading) return std::nullopt;
  std::vector<DateFormatItem> items = items_;
  for (std::size_t f = 0; f < fields_.size(); ++f) items[fields_[f]].text = reading->digits[f];
  return DateOfFields(items, otherwise);
}

bool DateTyping::NamesDate() const {
  // A leap year stands for a year not shown.
  const std::optional<QDateTime> date = Means(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
  if (!date) return false;
  // Only a year shown takes the date out of the box's range.
  const bool year = std::any_of(fields_.begin(), fields_.end(),
                                [&](std::size_t item) { return items_[item].field == u'y'; });
  return !year || (date->date() >= earliest_.date() && date->date() <= latest_.date());
}

std::optional<DateTyping::Reading> DateTyping::ReadShown(const QString& text) {
  for (const bool long_year : {false, true}) {
    long_year_ = long_year;
    if (std::optional<Reading> reading = Read(text, 0)) return reading;
  }
  return std::nullopt;
}

qsizetype DateTyping::Longest() const {
  qsizetype longest = 0;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const DateFormatItem& item = items_[i];
    if (item.field == QChar()) {
      longest += item.text.size();
    } else {
      // The field's digits, a year's four, and a separator after it with a blank either side.
      longest += (item.field == u'y' ? 4 : MostDigits(items_, i)) + 3;
    }
  }
  return longest;
}

bool DateTyping::SecondsMayBeLeftOut() const {
  const std::size_t n = fields_.size();
  return n >= 3 && FieldItem(n - 1).field == u's' && FieldItem(n - 2).field == u'm' &&
         (FieldItem(n - 3).field == u'H' || FieldItem(n - 3).field == u'h');
}

std::vector<QString> DateTyping::Spreads(const QString& digits) const {
  std::vector<QString> spreads;
  for (const bool seconds_left_out : {false, true}) {
    if (seconds_left_out && !SecondsMayBeLeftOut()) break;
    const std::size_t written = fields_.size() - (seconds_left_out ? 1 : 0);
    qsizetype year = digits.size();
    std::optional<std::size_t> year_field;
    for (std::size_t f = 0; f < written; ++f) {
      if (FieldItem(f).field != u'y') {
        year -= MostDigits(items_, fields_[f]);
      } else if (year_field) {
        return {};  // two years: which one has two digits is anyone's guess
      } else {
        year_field = f;
      }
    }
    if (year_field ? year != 2 && year != 4 : year != 0) continue;
    QString spread;
    qsizetype at = 0;
    for (std::size_t i = 0; i < items_.size() && (!seconds_left_out || i < fields_.back()); ++i) {
      const DateFormatItem& item = items_[i];
      if (item.field == QChar()) {
        spread += item.text;
        continue;
      }
      const qsizetype width = item.field == u'y' ? year : MostDigits(items_, i);
      spread += digits.mid(at, width);
      at += width;
    }
    spreads.push_back(spread);
  }
  return spreads;
}

bool DateTyping::DigitsAlone(const QString& text) {
  return !text.isEmpty() && std::all_of(text.begin(), text.end(), IsDigit);
}

bool DateTyping::TakeWhole(const QString& pasted) {
  if (!DigitsAlone(pasted)) return TakeWholeText(pasted, false);
  for (const QString& text : Spreads(pasted)) {
    if (TakeWholeText(text, true)) return true;
  }
  return false;
}

bool DateTyping::TakeWholeText(const QString& text, bool digits_alone) {
  for (const bool long_year : {false, true}) {
    DateTyping whole = *this;
    whole.long_year_ = long_year;
    // Pasted text: blanks after a separator are the user's.
    std::optional<Reading> reading = whole.Read(text, text.size(), true);
    if (!reading) continue;
    // A time written without its seconds is that time at :00, as documents write it.
    QString& seconds = reading->digits.back();
    const bool seconds_left_out = seconds.isEmpty() && SecondsMayBeLeftOut();
    if (seconds_left_out) seconds = QStringLiteral("00");
    if (std::any_of(reading->digits.begin(), reading->digits.end(),
                    [](const QString& field) { return field.isEmpty(); })) {
      continue;
    }
    std::vector<QString> fields;
    for (std::size_t f = 0; f < fields_.size(); ++f) {
      DateFormatItem& item = whole.FieldItem(f);
      item.text = reading->digits[f];
      Pad(item);
      fields.push_back(item.text);
    }
    // The box's text must read back as the fields pasted ("240315" in "yyyyMMdd" shows a year
    // of four digits and a month of two).
    const std::optional<Reading> shown = whole.ReadShown(whole.Text());
    if (!shown || shown->digits != fields) continue;
    // Digits alone, and a time without its seconds ("45:10" over the minutes and seconds may be
    // those), are a date only where they name one (a leap year stands for a year not shown);
    // with separators, a text meaning no date is shown as it was pasted.
    if ((digits_alone || seconds_left_out) && !whole.NamesDate()) {
      return false;
    }
    whole.MoveTo({fields_.size() - 1, whole.FieldItem(fields_.size() - 1).text.size()});
    *this = std::move(whole);
    return true;
  }
  return false;
}

std::optional<bool> DateTyping::TakeDateOfDocument(const QString& pasted) {
  // Only a box of a date alone: where it shows a time, the text after the date may be meant for
  // it.
  if (std::any_of(fields_.begin(), fields_.end(), [&](std::size_t item) {
        return QStringLiteral("Hhmsz").contains(items_[item].field);
      })) {
    return std::nullopt;
  }
  const QRegularExpressionMatch trailer = DateTrailer().match(pasted);
  if (!trailer.hasMatch() || trailer.capturedStart() == 0) return std::nullopt;
  // Shown, a date of a document naming no date ("31.04.2025 г.") would be lost on leaving.
  DateTyping taken = *this;
  if (!taken.TakeWhole(pasted.left(trailer.capturedStart()))) return std::nullopt;
  if (!taken.NamesDate()) return false;
  *this = std::move(taken);
  return true;
}

bool DateTyping::TakeFields(const QString& digits, std::size_t field) {
  // Every way the digits fill two fields or more from `field` on, each field as wide as it is
  // drawn and a year taking four or two (four first: "200412" at the year is a year and a month).
  std::vector<std::vector<QString>> fills;
  std::vector<QString> fill;
  // Digits filling every field (all but seconds that may be left out) are a whole date: taken
  // whole or not at all.
  const std::size_t whole = fields_.size() - (SecondsMayBeLeftOut() ? 1 : 0);
  const auto spread = [&](const auto& self, std::size_t f, qsizetype at) -> void {
    if (at == digits.size()) {
      if (fill.size() > 1 && (field > 0 || f < whole)) fills.push_back(fill);
      return;
    }
    if (f == fields_.size()) return;  // digits left over past the last field
    const bool year = FieldItem(f).field == u'y';
    for (const qsizetype width : {year ? 4 : MostDigits(items_, fields_[f]), qsizetype{2}}) {
      if (at + width <= digits.size()) {
        fill.push_back(digits.mid(at, width));
        self(self, f + 1, at + width);
        fill.pop_back();
      }
      if (!year) break;
    }
  };
  spread(spread, field, 0);
  const QString shown = Text();
  for (const std::vector<QString>& way : fills) {
    const std::size_t last = field + way.size() - 1;
    QString text = shown.left(Start(field));
    bool holds = true;
    for (std::size_t k = 0; k < way.size(); ++k) {
      DateFormatItem item = FieldItem(field + k);
      item.text = way[k];
      holds = holds && !TooLarge(item) && !Zero(item);
      text += way[k];
      if (k + 1 == way.size()) break;
      for (std::size_t i = fields_[field + k] + 1; i < fields_[field + k + 1]; ++i) {
        text += items_[i].text;
      }
    }
    if (!holds) continue;
    // Hours and minutes at the hours of a time with seconds are that time at :00; fields after
    // the last filled keep what they hold.
    const bool time_at_hours =
        SecondsMayBeLeftOut() && field + 3 == fields_.size() && last + 2 == fields_.size();
    if (!time_at_hours) text += shown.mid(Start(last) + FieldItem(last).text.size());
    DateTyping taken = *this;
    if (!taken.TakeWholeText(text, false)) continue;
    bool as_filled = true;
    for (std::size_t k = 0; k < way.size(); ++k) {
      as_filled = as_filled && taken.FieldItem(field + k).text == way[k];
    }
    // A fill that leaves no date with the fields kept is no fill: later ways, or the typing of
    // the digits, get their turn.
    if (!as_filled || !taken.NamesDate()) continue;
    // The next key goes where the paste ended, as if its digits were typed, not into a field
    // the user did not touch.
    if (taken.Whole(last) && !taken.Last(last)) {
      taken.MoveOnFrom(last);
    } else {
      taken.MoveTo({last, taken.FieldItem(last).text.size()});
    }
    *this = std::move(taken);
    return true;
  }
  return false;
}

}  // namespace kvad::host
