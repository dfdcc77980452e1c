// The date box driven at random as a user drives it: keys, selections, clicks in the text, paste
// and cut, steps, and every way of leaving it. After every step the box's text is read by a model
// written here, apart from the box's own reader, and the control must hold what the text means
// (or the date held before, where it means none); once left, the box shows the date it holds.
// A whole date pasted, as digits alone or with separators, is the date shown wherever the cursor
// or the selection was (a time without its seconds at :00); a part of a date pasted from the
// field the paste begins in on, as digits alone or with separators, goes into those fields and
// the others keep their values (unless digits alone would then name no date) and the next key
// goes where they ended; as many digits as a whole date takes that name no date and fill no
// fields from the paste's on are refused.
//
// A fixed seed runs in the suite. KVAD_DATE_BOX_SEED picks another seed and
// KVAD_DATE_BOX_SEQUENCES how many sequences run (by hand: thousands more).

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "host/form_view.h"
#include "host/qt_container.h"
#include "platform/forms/forms.h"
#include "platform/locale/locale.h"
#include "tests/host/qt_app.h"

namespace kvad::host {
namespace {

using forms::DateTime;
using testing::TestApp;

constexpr int kTodaysYear = 2026;

// ---------------------------------------------------------------------------------------------
// The model: what a text means in a box of a numeric format.

struct Piece {
  char letter = 0;  // 0: literal text
  int run = 0;
  std::string literal;
};

std::vector<Piece> Pieces(const std::string& format) {
  std::vector<Piece> pieces;
  for (std::size_t i = 0; i < format.size();) {
    const char c = format[i];
    if (std::string("dMyHms").find(c) != std::string::npos) {
      std::size_t run = 1;
      while (i + run < format.size() && format[i + run] == c) ++run;
      pieces.push_back({c, static_cast<int>(run), {}});
      i += run;
    } else {
      if (pieces.empty() || pieces.back().letter != 0) pieces.push_back({});
      pieces.back().literal += c;
      ++i;
    }
  }
  return pieces;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A year of one or two digits: the one of its century nearest today (fifty years back, forty-nine
// on).
int YearOf(const std::string& digits) {
  const int value = std::stoi(digits);
  if (digits.size() > 2) return value;
  int year = kTodaysYear / 100 * 100 + value;
  if (year > kTodaysYear + 49) year -= 100;
  if (year < kTodaysYear - 50) year += 100;
  return year;
}

// The digits each field of `format` holds in `text`: between the format's own separators, and
// where fields touch, each as wide as it is drawn and the last of them the rest (a two-digit year
// before other fields with four digits where there are more digits than drawn). Nothing when the
// text does not follow the format.
std::optional<std::vector<std::string>> FieldsOf(const std::string& format, std::string text) {
  while (!text.empty() && text.front() == ' ') text.erase(0, 1);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  const std::vector<Piece> pieces = Pieces(format);
  std::vector<std::string> fields;
  std::size_t at = 0;
  for (std::size_t i = 0; i < pieces.size();) {
    if (pieces[i].letter == 0) {
      if (text.compare(at, pieces[i].literal.size(), pieces[i].literal) != 0) return std::nullopt;
      at += pieces[i].literal.size();
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < pieces.size() && pieces[end].letter != 0) ++end;
    std::size_t digits = 0;
    while (at + digits < text.size() && IsDigit(text[at + digits])) ++digits;
    std::vector<std::size_t> widths;
    std::size_t drawn = 0;
    for (std::size_t k = i; k < end; ++k) {
      widths.push_back(
          static_cast<std::size_t>(pieces[k].letter == 'y' && pieces[k].run > 2 ? 4 : 2));
      drawn += widths.back();
    }
    for (std::size_t k = i; k + 1 < end; ++k) {
      if (pieces[k].letter == 'y' && digits > drawn) widths[k - i] = 4;
    }
    std::size_t taken = 0;
    for (std::size_t k = i; k < end; ++k) {
      const bool last = k + 1 == end;
      const std::size_t most = pieces[k].letter == 'y' ? 4 : 2;
      const std::size_t n = last ? digits - taken : widths[k - i];
      if (taken + n > digits || n > most) return std::nullopt;
      fields.push_back(text.substr(at + taken, n));
      taken += n;
    }
    at += taken;
    i = end;
  }
  if (at != text.size()) return std::nullopt;
  return fields;
}

// The date and time the fields' digits name; what the format does not show is taken from
// `otherwise`.
std::optional<DateTime> DateOf(const std::string& format, const std::vector<std::string>& fields,
                               const DateTime& otherwise) {
  DateTime date = otherwise;
  std::size_t f = 0;
  for (const Piece& piece : Pieces(format)) {
    if (piece.letter == 0) continue;
    const std::string& digits = fields[f++];
    if (digits.empty()) return std::nullopt;
    const int value = std::stoi(digits);
    switch (piece.letter) {
      case 'd':
        date.day = value;
        break;
      case 'M':
        date.month = value;
        break;
      case 'y':
        date.year = YearOf(digits);
        break;
      case 'H':
        date.hour = value;
        break;
      case 'm':
        date.minute = value;
        break;
      case 's':
        date.second = value;
        break;
      default:
        break;
    }
  }
  if (!date.IsValid()) return std::nullopt;
  return date;
}

// The date and time the text means; what the format does not show is taken from `otherwise`.
std::optional<DateTime> Means(const std::string& format, const std::string& text,
                              const DateTime& otherwise) {
  const std::optional<std::vector<std::string>> fields = FieldsOf(format, text);
  if (!fields) return std::nullopt;
  return DateOf(format, *fields, otherwise);
}

std::vector<const Piece*> Letters(const std::vector<Piece>& pieces) {
  std::vector<const Piece*> letters;
  for (const Piece& piece : pieces) {
    if (piece.letter != 0) letters.push_back(&piece);
  }
  return letters;
}

bool DigitsAlone(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

// A time of hours and minutes may leave out the seconds the format ends with: it is that time
// at :00.
bool SecondsMayBeLeftOut(const std::vector<const Piece*>& letters) {
  const std::size_t n = letters.size();
  return n >= 3 && letters[n - 1]->letter == 's' && letters[n - 2]->letter == 'm' &&
         letters[n - 3]->letter == 'H';
}

// How many of `count` digits alone each field takes where they are as many as a whole date
// takes, in every way they fit: each field two, the year two or four, seconds left out none.
// None for any other count.
std::vector<std::vector<std::size_t>> DigitWidths(const std::vector<const Piece*>& letters,
                                                  std::size_t count) {
  std::vector<std::vector<std::size_t>> fits;
  for (const bool seconds_left_out : {false, true}) {
    if (seconds_left_out && !SecondsMayBeLeftOut(letters)) break;
    std::vector<std::size_t> widths(letters.size(), 0);
    std::optional<std::size_t> year;
    std::size_t taken = 0;
    for (std::size_t f = 0; f + (seconds_left_out ? 1 : 0) < letters.size(); ++f) {
      if (letters[f]->letter == 'y') {
        year = f;
      } else {
        widths[f] = 2;
        taken += 2;
      }
    }
    const std::size_t rest = count >= taken ? count - taken : 1;
    if (year ? rest != 2 && rest != 4 : rest != 0) continue;
    if (year) widths[*year] = rest;
    fits.push_back(widths);
  }
  return fits;
}

// The digit groups of a text pasted with separators: between blanks with at most one separator
// among them. Nothing for any other text.
std::optional<std::vector<std::string>> DigitGroups(const std::string& pasted) {
  std::vector<std::string> groups;
  std::size_t at = 0;
  while (at < pasted.size()) {
    if (!groups.empty()) {  // the gap before the next group
      const std::size_t gap = at;
      int separators = 0;
      for (; at < pasted.size() && !IsDigit(pasted[at]); ++at) {
        if (pasted[at] == ' ') continue;
        if (!std::ispunct(static_cast<unsigned char>(pasted[at]))) return std::nullopt;
        ++separators;
      }
      if (at == gap || separators > 1) return std::nullopt;
    }
    const std::size_t start = at;
    while (at < pasted.size() && IsDigit(pasted[at])) ++at;
    if (at == start) return std::nullopt;
    groups.push_back(pasted.substr(start, at - start));
  }
  return groups;
}

// The fields of a date pasted whole: digits alone, each field two digits and the year two or
// four, naming a real date; or digit groups, one for each field, between blanks with at most one
// separator among them. A time of hours and minutes is that time at :00 where the format ends
// with seconds. Only where the box can show them as they are: the fields written with the
// format's own separators, a field drawn with two digits padded to two, read back the same.
// Nothing for any other text.
std::optional<std::vector<std::string>> PastedWhole(const std::string& format, std::string pasted) {
  while (!pasted.empty() && pasted.front() == ' ') pasted.erase(0, 1);
  while (!pasted.empty() && pasted.back() == ' ') pasted.pop_back();
  const std::vector<Piece> pieces = Pieces(format);
  const std::vector<const Piece*> letters = Letters(pieces);
  std::vector<std::string> fields;
  if (DigitsAlone(pasted)) {
    // The way that names a date.
    for (const std::vector<std::size_t>& widths : DigitWidths(letters, pasted.size())) {
      fields.clear();
      std::size_t at = 0;
      for (const std::size_t n : widths) {
        fields.push_back(n == 0 ? "00" : pasted.substr(at, n));
        at += n;
      }
      if (DateOf(format, fields, DateTime{2000, 1, 1, 0, 0, 0})) break;
      fields.clear();
    }
    if (fields.empty()) return std::nullopt;
  } else {
    const std::optional<std::vector<std::string>> groups = DigitGroups(pasted);
    if (!groups) return std::nullopt;
    fields = *groups;
    if (fields.size() + 1 == letters.size() && SecondsMayBeLeftOut(letters)) {
      // Only a time that exists: "45:10" may be minutes and seconds pasted over those.
      fields.push_back("00");
      if (!DateOf(format, fields, DateTime{2000, 1, 1, 0, 0, 0})) return std::nullopt;
    }
    if (fields.size() != letters.size()) return std::nullopt;
    for (std::size_t f = 0; f < fields.size(); ++f) {
      if (fields[f].size() > (letters[f]->letter == 'y' ? 4u : 2u)) return std::nullopt;
    }
  }
  std::string shown;
  std::vector<std::string> padded;
  for (const Piece& piece : pieces) {
    if (piece.letter == 0) {
      shown += piece.literal;
      continue;
    }
    std::string digits = fields[padded.size()];
    if (piece.letter != 'y' && piece.run == 2 && digits.size() == 1) digits = "0" + digits;
    padded.push_back(digits);
    shown += digits;
  }
  if (FieldsOf(format, shown) != padded) return std::nullopt;
  return padded;
}

// Whether a field's digits are within its values: a day 1 to 31, a month 1 to 12, hours to 23,
// minutes and seconds to 59.
bool WithinValues(char letter, const std::string& digits) {
  const int value = std::stoi(digits);
  switch (letter) {
    case 'd':
      return value >= 1 && value <= 31;
    case 'M':
      return value >= 1 && value <= 12;
    case 'H':
      return value <= 23;
    case 'm':
    case 's':
      return value <= 59;
    default:
      return true;
  }
}

// Digits alone pasted from the field `from` on that fill two fields or more exactly, each two
// digits and a year four or two (four where both fit), each within its values: those fields'
// digits. Never all the fields from the first (with seconds that may be left out, all but those):
// that is a whole date. Nothing where no way fits.
std::optional<std::vector<std::string>> FilledFrom(const std::vector<const Piece*>& letters,
                                                   std::size_t from, const std::string& digits) {
  const std::size_t whole = letters.size() - (SecondsMayBeLeftOut(letters) ? 1 : 0);
  std::vector<std::string> fill;
  std::optional<std::vector<std::string>> found;
  const auto spread = [&](const auto& self, std::size_t f, std::size_t at) -> void {
    if (found) return;
    if (at == digits.size()) {
      if (fill.size() > 1 && (from > 0 || f < whole)) found = fill;
      return;
    }
    if (f == letters.size()) return;
    const std::vector<std::size_t> widths =
        letters[f]->letter == 'y' ? std::vector<std::size_t>{4, 2} : std::vector<std::size_t>{2};
    for (const std::size_t width : widths) {
      if (at + width > digits.size() || !WithinValues(letters[f]->letter, digits.substr(at, width)))
        continue;
      fill.push_back(digits.substr(at, width));
      self(self, f + 1, at + width);
      fill.pop_back();
    }
  };
  spread(spread, from, 0);
  return found;
}

// Whether no two fields of the format touch: then the text says by itself which field a digit is
// in, whatever was typed.
bool Separated(const std::string& format) {
  const std::vector<Piece> pieces = Pieces(format);
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    if (pieces[i].letter != 0 && pieces[i + 1].letter != 0) return false;
  }
  return true;
}

// Where each field's digits are in a text that follows a separated format: [start, end).
std::optional<std::vector<std::pair<int, int>>> Spans(const std::string& format,
                                                      const std::string& text) {
  std::vector<std::pair<int, int>> spans;
  int at = 0;
  while (at < static_cast<int>(text.size()) && text[at] == ' ') ++at;
  for (const Piece& piece : Pieces(format)) {
    if (piece.letter == 0) {
      if (text.compare(at, piece.literal.size(), piece.literal) != 0) return std::nullopt;
      at += static_cast<int>(piece.literal.size());
      continue;
    }
    const int start = at;
    while (at < static_cast<int>(text.size()) && IsDigit(text[at])) ++at;
    spans.emplace_back(start, at);
  }
  return spans;
}

int ValueOf(const std::string& digits) { return digits.empty() ? -1 : std::stoi(digits); }

// ---------------------------------------------------------------------------------------------
// The box under test.

class BoxForm : public forms::Form {
 public:
  explicit BoxForm(forms::FormHost* host) : Form("BoxForm", host, forms::FormKind::kSurface) {
    cmdOK.SetCaption("OK");
    cmdOK.SetDefault(true);
    cmdCancel.SetCaption("Cancel");
    cmdCancel.SetCancel(true);
  }
  forms::DatePicker& dtpDate = Add<forms::DatePicker>("dtpDate");
  forms::TextBox& txtQty = Add<forms::TextBox>("txtQty");
  forms::CommandButton& cmdOK = Add<forms::CommandButton>("cmdOK");
  forms::CommandButton& cmdCancel = Add<forms::CommandButton>("cmdCancel");
};

// A numeric format the host can give a box: the picker's own, or the user's short date or time.
struct BoxFormat {
  forms::DateFormat kind;
  const char* given;  // the picker's custom format, or the locale's strftime pattern
  const char* own;    // the Qt format the box types in
};

const BoxFormat kFormats[] = {
    {forms::DateFormat::kCustom, "dd.MM.yyyy", "dd.MM.yyyy"},
    {forms::DateFormat::kCustom, "dd.MM.yy", "dd.MM.yy"},
    {forms::DateFormat::kCustom, "yyyy-MM-dd", "yyyy-MM-dd"},
    {forms::DateFormat::kCustom, "yyy-MM-dd", "yyyy-MM-dd"},
    {forms::DateFormat::kCustom, "yyMMdd", "yyMMdd"},
    {forms::DateFormat::kCustom, "yy.MM.dd", "yy.MM.dd"},
    {forms::DateFormat::kCustom, "ddMMyy", "ddMMyy"},
    {forms::DateFormat::kCustom, "MM/dd/yy", "MM/dd/yy"},
    {forms::DateFormat::kCustom, "M/d/yyyy", "M/d/yyyy"},
    {forms::DateFormat::kCustom, "d.M.yy", "d.M.yy"},
    {forms::DateFormat::kCustom, "yyyyMMdd", "yyyyMMdd"},
    {forms::DateFormat::kCustom, "HH:mm", "HH:mm"},
    {forms::DateFormat::kCustom, "HH:mm:ss", "HH:mm:ss"},
    {forms::DateFormat::kCustom, "HHmm", "HHmm"},
    {forms::DateFormat::kCustom, "dd.MM.yyyy HH:mm:ss", "dd.MM.yyyy HH:mm:ss"},
    {forms::DateFormat::kCustom, "dd.MM.yyyy HH:mm", "dd.MM.yyyy HH:mm"},
    {forms::DateFormat::kShortDate, "%d.%m.%Y", "dd.MM.yyyy"},  // ru_RU, pl_PL
    {forms::DateFormat::kShortDate, "%m/%d/%Y", "MM/dd/yyyy"},  // en_US
    {forms::DateFormat::kShortDate, "%d.%m.%y", "dd.MM.yy"},
    {forms::DateFormat::kShortDate, "%m/%d/%y", "MM/dd/yy"},
    {forms::DateFormat::kShortDate, "%y.%m.%d", "yy.MM.dd"},
    {forms::DateFormat::kShortDate, "%Y-%m-%d", "yyyy-MM-dd"},
    {forms::DateFormat::kTime, "%T", "HH:mm:ss"},  // ru_RU, pl_PL
    {forms::DateFormat::kTime, "%H:%M", "HH:mm"},
};

// Dates a box starts from: inside the two-digit window and out of it, month ends, leap days.
const DateTime kStarts[] = {
    {2023, 4, 25, 17, 30, 0},  {2024, 10, 7, 10, 30, 15}, {1980, 4, 25, 9, 5, 7},
    {2077, 7, 28, 23, 59, 59}, {1975, 12, 31, 0, 0, 0},   {1996, 2, 29, 12, 0, 0},
    {2003, 6, 28, 8, 15, 45},  {1931, 12, 15, 1, 2, 3},   {2024, 3, 31, 14, 45, 30},
};

class Driver {
 public:
  Driver(std::uint32_t seed, std::string* failure) : random_(seed), failure_(*failure) {
    page_.SetRealTimeClock(false);
    form_.cmdOK.on_click.Connect([this] { Pressed(); });
    form_.cmdCancel.on_click.Connect([this] { Pressed(); });
    form_.dtpDate.on_lost_focus.Connect([this] { Pressed(); });
    Show();
  }

  // One sequence: a format and a date, keys and clicks, and a way of leaving at the end (and
  // now and then on the way).
  void Sequence() {
    format_ = kFormats[Pick(std::size(kFormats))];
    const bool short_date = format_.kind == forms::DateFormat::kShortDate;
    const bool time = format_.kind == forms::DateFormat::kTime;
    locale::Override({",", short_date ? format_.given : "%d.%m.%Y", time ? format_.given : "%T"});
    form_.dtpDate.SetFormat(forms::DateFormat::kCustom);
    form_.dtpDate.SetCustomFormat(format_.kind == forms::DateFormat::kCustom ? format_.given : "");
    form_.dtpDate.SetFormat(format_.kind);
    form_.txtQty.SetFocus();
    form_.dtpDate.SetValue(kStarts[Pick(std::size(kStarts))]);
    form_.dtpDate.SetFocus();
    QCoreApplication::processEvents();
    steps_.clear();
    Note("start " + Shown() + " (" + format_.given + ")");
    if (!Edit()->hasFocus()) return Fail("the box has no focus");
    const QList<QDateTimeEdit::Section> sections = {
        QDateTimeEdit::DaySection, QDateTimeEdit::MonthSection, QDateTimeEdit::YearSection,
        QDateTimeEdit::HourSection, QDateTimeEdit::MinuteSection};
    Edit()->setSelectedSection(sections[Pick(sections.size())]);
    Note("selected " + Selection());
    held_ = *form_.dtpDate.Value();
    const int steps = 2 + Pick(14);
    for (int i = 0; i < steps && failure_.empty(); ++i) {
      if (Pick(12) == 0) {
        Leave();
      } else {
        Step();
      }
    }
    if (failure_.empty()) Leave();
  }

 private:
  QDateTimeEdit* Edit() const {
    return view_->QtWidget(form_.dtpDate)->findChild<QDateTimeEdit*>();
  }
  QLineEdit* Line() const { return Edit()->findChild<QLineEdit*>(); }
  std::string Shown() const { return Line()->text().toStdString(); }
  std::string Selection() const {
    const QLineEdit* line = Line();
    return "\"" + Shown() + "\" cursor " + std::to_string(line->cursorPosition()) +
           (line->hasSelectedText() ? " selection " + std::to_string(line->selectionStart()) + "+" +
                                          std::to_string(line->selectedText().size())
                                    : "");
  }
  int Pick(std::size_t n) { return static_cast<int>(random_() % n); }
  void Note(const std::string& step) { steps_.push_back(step); }
  void Fail(const std::string& what) {
    std::string all;
    for (const std::string& step : steps_) all += "\n  " + step;
    failure_ = std::string(format_.given) + ":" + all + "\n  => " + what;
  }
  std::string Text(const std::optional<DateTime>& date) const {
    return date ? date->ToString() : "no date";
  }
  std::optional<DateTime> TextMeans(const std::string& text) const {
    return Means(format_.own, text, held_);
  }

  void Show() {
    view_ = std::make_unique<FormView>(form_);
    view_->show();
    view_->activateWindow();
    QCoreApplication::processEvents();
  }

  // A button or the box's leaving event sees the date the box holds, and the box shows it.
  void Pressed() {
    seen_ = Text(form_.dtpDate.Value());
    seen_shown_ = Shown();
  }

  // The control holds what the text shows.
  void Holds(const std::string& after) {
    const std::optional<DateTime> means = TextMeans(Shown());
    const std::string wanted = Text(means ? means : held_);
    if (Text(form_.dtpDate.Value()) != wanted) {
      Fail("after " + after + " the box shows \"" + Shown() + "\" (" + Text(means) +
           ") and the control holds " + Text(form_.dtpDate.Value()) + ", not " + wanted);
    }
  }

  void Step() {
    QDateTimeEdit* edit = Edit();
    QLineEdit* line = Line();
    const std::string before = Shown();
    const int cursor = line->cursorPosition();
    const int selection_start = line->hasSelectedText() ? line->selectionStart() : cursor;
    const int selection_length = static_cast<int>(line->selectedText().size());
    std::string step;
    std::optional<std::string> pasted;
    bool digit = false;
    bool stepped = false;
    const int kind = Pick(100);
    if (kind < 45) {
      const char c = static_cast<char>('0' + Pick(10));
      step = std::string("'") + c + "'";
      QTest::keyClicks(edit, QString(QChar(c)));
      digit = true;
    } else if (kind < 55) {
      static const char kSeparators[] = {'.', '.', '/', ':', '-', ' ', ','};
      const std::vector<Piece> pieces = Pieces(format_.own);
      char c = kSeparators[Pick(sizeof kSeparators)];
      for (const Piece& piece : pieces) {
        if (piece.letter == 0 && Pick(2) == 0) c = piece.literal[0];
      }
      step = std::string("'") + c + "'";
      QTest::keyClicks(edit, QString(QChar(c)));
    } else if (kind < 63) {
      step = "Backspace";
      QTest::keyClick(edit, Qt::Key_Backspace);
    } else if (kind < 68) {
      step = "Delete";
      QTest::keyClick(edit, Qt::Key_Delete);
    } else if (kind < 70) {
      step = "Ctrl+A";
      QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
      stepped = true;  // a key Qt handles ends the typing: the box shows the date it holds
    } else if (kind < 77) {
      static const Qt::Key kMoves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End};
      static const char* const kNames[] = {"Left", "Right", "Home", "End"};
      const int move = Pick(4);
      const bool shift = Pick(3) == 0;
      step = std::string(shift ? "Shift+" : "") + kNames[move];
      QTest::keyClick(edit, kMoves[move], shift ? Qt::ShiftModifier : Qt::NoModifier);
    } else if (kind < 85) {
      step = ClickBefore(Pick(before.size() + 1));
    } else if (kind < 93) {
      // A third of the pastes right after a click anywhere in the text.
      if (Pick(3) == 0) step = ClickBefore(Pick(before.size() + 1)) + ", ";
      paste_from_ = FieldOfPaste();
      pasted_into_ = Shown();
      pasted = Pasted();
      step += "paste \"" + *pasted + "\"";
      QGuiApplication::clipboard()->setText(QString::fromStdString(*pasted));
      QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else if (kind < 96) {
      step = "Ctrl+X";
      QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    } else {
      const bool up = Pick(2) == 0;
      step = up ? "Up" : "Down";
      QTest::keyClick(edit, up ? Qt::Key_Up : Qt::Key_Down);
      stepped = true;
    }
    QCoreApplication::processEvents();
    Note(step + " -> " + Selection());
    if (stepped) {
      // Qt steps the date: the box shows the date the control holds.
      const std::optional<DateTime> means = TextMeans(Shown());
      if (Text(means) != Text(form_.dtpDate.Value())) {
        return Fail(step + " shows \"" + Shown() + "\" (" + Text(means) +
                    ") while the control holds " + Text(form_.dtpDate.Value()));
      }
      held_ = *form_.dtpDate.Value();
      return;
    }
    Holds(step);
    if (digit && failure_.empty()) KeptToItsField(before, selection_start, selection_length);
    if (pasted && failure_.empty()) TookWhole(*pasted, pasted_into_);
    if (pasted && failure_.empty()) TookPart(*pasted, pasted_into_);
  }

  // The field a paste begins in, where the text says: the first the selection takes in, or the
  // cursor's.
  std::optional<std::size_t> FieldOfPaste() const {
    const auto spans = Spans(format_.own, Shown());
    if (!Separated(format_.own) || !spans) return std::nullopt;
    const QLineEdit* line = Line();
    for (std::size_t f = 0; f < spans->size(); ++f) {
      if (line->hasSelectedText() ? line->selectionStart() < (*spans)[f].second
                                  : line->cursorPosition() <= (*spans)[f].second) {
        return f;
      }
    }
    return line->hasSelectedText() ? std::optional<std::size_t>(spans->size() - 1) : std::nullopt;
  }

  // A date pasted from the field the paste begins in on, as digits alone or with separators,
  // goes into those fields; the fields before and after them keep their values (hours and
  // minutes at the hours of a time with seconds are that time at :00).
  void TookPart(const std::string& pasted, const std::string& before) {
    const std::vector<Piece> pieces = Pieces(format_.own);
    const std::vector<const Piece*> letters = Letters(pieces);
    const auto was = FieldsOf(format_.own, before);
    if (!paste_from_ || !was || PastedWhole(format_.own, pasted)) return;
    if (std::any_of(was->begin(), was->end(), [](const std::string& f) { return f.empty(); })) {
      return;  // a field emptied: the text pasted may be read around it
    }
    const std::size_t from = *paste_from_;
    std::optional<std::vector<std::string>> part;
    if (DigitsAlone(pasted)) {
      part = FilledFrom(letters, from, pasted);
    } else {
      // Digit groups between separators, from the field on to the last (hours and minutes may
      // leave out the seconds).
      const std::optional<std::vector<std::string>> found = DigitGroups(pasted);
      if (!found || found->size() < 2) return;
      const std::vector<std::string>& groups = *found;
      const bool time_at_hours =
          SecondsMayBeLeftOut(letters) && from + 3 == letters.size() && groups.size() == 2;
      if (from + groups.size() != letters.size() && !time_at_hours) return;
      for (std::size_t k = 0; k < groups.size(); ++k) {
        if (groups[k].size() > (letters[from + k]->letter == 'y' ? 4u : 2u)) return;
      }
      part = groups;
    }
    if (!part) return;
    std::vector<std::string> wanted = *was;
    for (std::size_t k = 0; k < part->size(); ++k) wanted[from + k] = (*part)[k];
    if (from + 3 == letters.size() && part->size() == 2 && SecondsMayBeLeftOut(letters)) {
      wanted.back() = "00";
      // Only a time that exists, with the date shown.
      if (!DateOf(format_.own, wanted, held_)) return;
    }
    const auto now = FieldsOf(format_.own, Shown());
    bool shown = now.has_value();
    for (std::size_t f = 0; f < wanted.size(); ++f) {
      shown = shown && ValueOf((*now)[f]) == ValueOf(wanted[f]);
    }
    if (!DateOf(format_.own, wanted, held_)) {
      // As many digits as a whole date takes, filling fields that then name no date with those
      // kept over a date, would be lost on leaving: never shown (fewer may be typed as keys).
      if (shown && DigitsAlone(pasted) && !DigitWidths(letters, pasted.size()).empty() &&
          DateOf(format_.own, *was, held_)) {
        Fail("the fields pasted from field " + std::to_string(from) + " on name no date");
      }
      return;
    }
    if (!shown) {
      return Fail("the date pasted from field " + std::to_string(from) + " on is not shown");
    }
    if (DigitsAlone(pasted)) EndsAtPaste(from + part->size() - 1);
  }

  // After digits filling some fields, the next key goes where they ended: at the end of the last
  // field they filled, or over the field after it, as after typing them.
  void EndsAtPaste(std::size_t last) {
    const auto spans = Spans(format_.own, Shown());
    if (!spans) return;
    const QLineEdit* line = Line();
    const int at = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
    if (at != (*spans)[last].second &&
        (last + 1 == spans->size() || at != (*spans)[last + 1].first)) {
      Fail("after digits pasted into fields up to field " + std::to_string(last) +
           ", the cursor is elsewhere: " + Selection());
    }
  }

  // A whole date pasted, with separators or as digits alone, is the new date wherever the cursor
  // or the selection was: the box shows its fields. As many digits as a whole date takes that
  // the box can take neither as one nor as the fields from the paste's on are refused: the text
  // stays as it was.
  void TookWhole(const std::string& pasted, const std::string& before) {
    const std::optional<std::vector<std::string>> whole = PastedWhole(format_.own, pasted);
    if (whole && FieldsOf(format_.own, Shown()) != *whole) {
      Fail("the whole date pasted is not the date shown");
    }
    const std::vector<Piece> pieces = Pieces(format_.own);
    const std::vector<const Piece*> letters = Letters(pieces);
    bool fills_part = false;  // from some field the paste may begin in
    for (std::size_t f = 0; f < letters.size(); ++f) {
      fills_part = fills_part || (DigitsAlone(pasted) && FilledFrom(letters, f, pasted) &&
                                  (!paste_from_ || *paste_from_ == f));
    }
    if (!whole && !fills_part && DigitsAlone(pasted) &&
        !DigitWidths(letters, pasted.size()).empty() && Shown() != before) {
      Fail("a whole date's digits naming no date went in");
    }
  }

  // A click in the box's text before the character at `at`.
  std::string ClickBefore(int at) {
    QLineEdit* line = Line();
    const int x = line->fontMetrics().horizontalAdvance(line->text().left(at)) + 3;
    QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, QPoint(x, line->height() / 2));
    return "click before " + std::to_string(at);
  }

  // A digit went into the field it was typed in (at the end of a field typed whole, the next one
  // may take it); the fields before and after it keep their values.
  void KeptToItsField(const std::string& before, int start, int length) {
    if (!Separated(format_.own)) return;
    const auto spans = Spans(format_.own, before);
    const auto was = FieldsOf(format_.own, before);
    const auto now = FieldsOf(format_.own, Shown());
    if (!spans || !was) return;
    if (!now) return Fail("the text no longer follows the format");
    int field = -1;
    for (std::size_t f = 0; f < spans->size(); ++f) {
      if (start >= (*spans)[f].first && start + length <= (*spans)[f].second) {
        field = static_cast<int>(f);
      }
    }
    if (field < 0) return;  // over a separator, or over more than one field
    const std::vector<Piece> pieces = Pieces(format_.own);
    std::vector<const Piece*> fields;
    for (const Piece& piece : pieces) {
      if (piece.letter != 0) fields.push_back(&piece);
    }
    const std::string& digits = (*was)[field];
    const bool last = field + 1 == static_cast<int>(fields.size());
    const std::size_t full =
        fields[field]->letter == 'y' && (fields[field]->run > 2 || last) ? 4 : 2;
    const bool may_go_on = length == 0 && start == (*spans)[field].second && digits.size() >= full;
    // Digits typed in a row from the start of a two-digit year with fields after it are read
    // again as a year of four digits where two leave a field past its largest value ("2024" over
    // "yy.MM.dd"), and as two again where the digits after them make a date ("240315").
    if (fields[0]->letter == 'y' && fields[0]->run == 2 && fields.size() > 1 &&
        ((*was)[0].size() > 2) != ((*now)[0].size() > 2)) {
      return;
    }
    for (std::size_t f = 0; f < fields.size(); ++f) {
      if (static_cast<int>(f) == field || (may_go_on && static_cast<int>(f) == field + 1)) continue;
      if (ValueOf((*was)[f]) != ValueOf((*now)[f])) {
        return Fail("a digit typed in field " + std::to_string(field) + " changed field " +
                    std::to_string(f));
      }
    }
  }

  // Dates as a user copies them from a document or a spreadsheet: in the box's own form, with
  // the year in full, as digits alone, with other separators and blanks; and texts that are no
  // whole date.
  std::string Pasted() {
    const DateTime date{1990 + Pick(60), 1 + Pick(12), 1 + Pick(28), Pick(24), Pick(60), Pick(60)};
    const QDateTime qt(QDate(date.year, date.month, date.day),
                       QTime(date.hour, date.minute, date.second));
    const QString own = QString::fromUtf8(format_.own);
    QString full_year = own;
    full_year.replace(QStringLiteral("yy"), QStringLiteral("yyyy"))
        .replace(QStringLiteral("yyyyyyyy"), QStringLiteral("yyyy"));
    const auto digits_of = [](const QString& text) {
      std::string digits;
      for (const char c : text.toStdString()) {
        if (IsDigit(c)) digits += c;
      }
      return digits;
    };
    QString hours_minutes = own;  // a time copied without its seconds
    hours_minutes.remove(QStringLiteral(":ss"));
    switch (Pick(14)) {
      case 0:
        return qt.toString(own).toStdString();
      case 11:
      case 12: {
        // Any day of a month: with the fields kept, the part may name no date.
        DateTime part = date;
        part.day = 1 + Pick(31);
        return Part(part, Pick(2) == 0);
      }
      case 9:
        return Pick(2) == 0 ? qt.toString(hours_minutes).toStdString()
                            : digits_of(qt.toString(hours_minutes));
      case 10:
        return ImpossibleDigits();
      case 1:
        return qt.toString(full_year).toStdString();
      case 2:
        return digits_of(qt.toString(own));
      case 3:
        return digits_of(qt.toString(full_year));
      case 4:
        return WithSeparators(date);
      case 5:
        return std::to_string(Pick(100));
      case 6:
        return std::to_string(Pick(10)) + "." + std::to_string(Pick(13));
      case 7:
        return "x1";
      default:
        return "1" + std::string(static_cast<std::size_t>(20 + Pick(40)), '.');
    }
  }

  // The date's fields from the one the paste begins in (where the text does not say, any) to one
  // after it: as digits alone, each two digits and a year two or four, or with separators.
  std::string Part(const DateTime& date, bool digits_alone) {
    const std::vector<Piece> pieces = Pieces(format_.own);
    const std::vector<const Piece*> letters = Letters(pieces);
    if (letters.size() < 2) return WithSeparators(date);
    std::size_t from = paste_from_ ? *paste_from_ : static_cast<std::size_t>(Pick(letters.size()));
    if (from + 1 >= letters.size()) from = letters.size() - 2;
    const std::size_t to = from + 1 + static_cast<std::size_t>(Pick(letters.size() - from - 1));
    return Fields(date, from, to, digits_alone);
  }

  // The date's fields in the box's order, whole, each with one digit or two (a year two or
  // four), between separators of any kind, blanks around some.
  std::string WithSeparators(const DateTime& date) {
    return Fields(date, 0, Letters(Pieces(format_.own)).size() - 1, false);
  }

  // The date's fields `from` to `to`: as digits alone, each two digits and a year two or four, or
  // with one digit or two between separators of any kind.
  std::string Fields(const DateTime& date, std::size_t from, std::size_t to, bool digits_alone) {
    static const char* const kBetween[] = {".", "/", "-", ":", " ", ". ", ", ", " - "};
    const std::vector<Piece> pieces = Pieces(format_.own);
    const std::vector<const Piece*> letters = Letters(pieces);
    std::string text;
    for (std::size_t f = from; f <= to; ++f) {
      const std::string field = FieldText(*letters[f], date);
      if (!digits_alone && f > from) text += kBetween[Pick(std::size(kBetween))];
      text += digits_alone && field.size() == 1 ? "0" + field : field;
    }
    return text;
  }

  // A field of the date with one digit or two, a year two or four.
  std::string FieldText(const Piece& piece, const DateTime& date) {
    int value = 0;
    switch (piece.letter) {
      case 'd':
        value = date.day;
        break;
      case 'M':
        value = date.month;
        break;
      case 'y':
        value = Pick(2) == 0 ? date.year : date.year % 100;
        break;
      case 'H':
        value = date.hour;
        break;
      case 'm':
        value = date.minute;
        break;
      default:
        value = date.second;
        break;
    }
    const std::string digits = std::to_string(value);
    return (digits.size() == 1 && Pick(2) == 0 ? "0" : "") + digits;
  }

  // Digits alone, as many as a whole date of the box takes, of a day or time that does not
  // exist: 31 April, 30 February, 24:75.
  std::string ImpossibleDigits() {
    static const int kShortMonths[] = {2, 4, 6, 9, 11};
    const int month = kShortMonths[Pick(std::size(kShortMonths))];
    const bool four_digit_year = Pick(2) == 0;
    const bool seconds_left_out = Pick(2) == 0;
    std::string digits;
    for (const Piece& piece : Pieces(format_.own)) {
      int value = 0;
      switch (piece.letter) {
        case 0:
          continue;
        case 'd':
          value = month == 2 ? 30 + Pick(2) : 31;
          break;
        case 'M':
          value = month;
          break;
        case 'y':
          value = 1990 + Pick(60);
          break;
        case 'H':
          value = 24 + Pick(76);
          break;
        case 'm':
          value = Pick(100);
          break;
        default:
          if (seconds_left_out) continue;
          value = Pick(60);
          break;
      }
      std::string field = std::to_string(value);
      if (piece.letter == 'y' && !four_digit_year) field = field.substr(2);
      digits += (field.size() == 1 ? "0" : "") + field;
    }
    return digits;
  }

  void Leave() {
    const std::string text = Shown();
    const std::optional<DateTime> means = TextMeans(text);
    const std::string wanted = Text(means ? means : held_);
    seen_.clear();
    std::string how;
    switch (Pick(6)) {
      case 0:
        how = "Tab";
        QTest::keyClick(Edit(), Qt::Key_Tab);
        break;
      case 1:
        how = "Shift+Tab";
        QTest::keyClick(Edit(), Qt::Key_Backtab, Qt::ShiftModifier);
        break;
      case 2:
        how = "Enter";
        QTest::keyClick(Edit(), Qt::Key_Return);
        break;
      case 3:
        how = "Esc";
        QTest::keyClick(Edit(), Qt::Key_Escape);
        break;
      case 4: {
        how = "a click elsewhere";
        QTest::mouseClick(view_->QtWidget(form_.txtQty)->findChild<QLineEdit*>(), Qt::LeftButton);
        break;
      }
      default:
        how = "the form closing";
        view_->close();
        break;
    }
    QCoreApplication::processEvents();
    Note(how + " -> " + Selection());
    if (!seen_.empty() && (seen_ != wanted || Text(TextMeans(seen_shown_)) != wanted)) {
      return Fail(how + ": the date seen on leaving is " + seen_ + " with \"" + seen_shown_ +
                  "\" shown, not " + wanted);
    }
    if (Text(form_.dtpDate.Value()) != wanted) {
      return Fail(how + " after \"" + text + "\": the control holds " +
                  Text(form_.dtpDate.Value()) + ", not " + wanted);
    }
    const QString drawn = Edit()->dateTime().toString(Edit()->displayFormat());
    if (Text(TextMeans(Shown())) != wanted || Line()->text() != drawn) {
      return Fail(how + ": the box shows \"" + Shown() + "\", not the date held, " + wanted);
    }
    held_ = *form_.dtpDate.Value();
    if (!view_->isVisible()) Show();
    form_.dtpDate.SetFocus();
    QCoreApplication::processEvents();
  }

  QApplication& app_ = TestApp();
  std::mt19937 random_;
  std::string& failure_;
  QtContainer page_;
  BoxForm form_{&page_};
  std::unique_ptr<FormView> view_;
  BoxFormat format_{};
  DateTime held_;
  std::vector<std::string> steps_;
  std::string seen_;
  std::string seen_shown_;
  std::optional<std::size_t> paste_from_;  // the field the paste begins in, where the text says
  std::string pasted_into_;                // the text the paste went into
};

std::uint32_t FromEnvironment(const char* name, std::uint32_t otherwise) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != 0 ? static_cast<std::uint32_t>(std::stoul(value))
                                         : otherwise;
}

TEST(DateBoxModelTest, TheControlHoldsWhatTheBoxShowsAfterAnyEdits) {
  locale::OverrideNow(std::chrono::sys_days{std::chrono::year{kTodaysYear} / 6 / 15});
  const std::uint32_t seed = FromEnvironment("KVAD_DATE_BOX_SEED", 86);
  const std::uint32_t sequences = FromEnvironment("KVAD_DATE_BOX_SEQUENCES", 1500);
  std::vector<std::string> failures;
  std::string failure;
  Driver driver(seed, &failure);
  for (std::uint32_t i = 0; i < sequences && failures.size() < 10; ++i) {
    failure.clear();
    driver.Sequence();
    if (!failure.empty()) failures.push_back("sequence " + std::to_string(i) + " " + failure);
  }
  for (const std::string& f : failures) ADD_FAILURE() << "seed " << seed << ", " << f;
  locale::ClearOverride();
  locale::ClearNowOverride();
}

}  // namespace
}  // namespace kvad::host
