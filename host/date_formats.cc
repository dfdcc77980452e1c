#include "host/date_formats.h"

#include <algorithm>

#include "host/qt_convert.h"

namespace kvad::host {
namespace {

// Builds a Qt format: fields as they are, literal text quoted where Qt would read it as a field.
class QtFormat {
 public:
  void Field(const QString& field) {
    Flush();
    out_ += field;
  }
  void Literal(const QString& text) { literal_ += text; }
  QString Take() {
    Flush();
    return out_;
  }

 private:
  void Flush() {
    if (literal_.isEmpty()) return;
    const bool quote = std::any_of(literal_.begin(), literal_.end(),
                                   [](QChar c) { return c.isLetter() || c == QLatin1Char('\''); });
    if (quote) {
      QString text = literal_;
      text.replace(QLatin1Char('\''), QStringLiteral("''"));
      out_ += QLatin1Char('\'') + text + QLatin1Char('\'');
    } else {
      out_ += literal_;
    }
    literal_.clear();
  }
  QString out_;
  QString literal_;
};

// Walks a Qt format, handing each run of y outside quoted text to `year` (its start and length).
template <typename Year>
void ForEachYearRun(const QString& format, Year year) {
  bool quoted = false;
  for (qsizetype i = 0; i < format.size();) {
    if (format[i] == QLatin1Char('\'')) {
      quoted = !quoted;
      ++i;
      continue;
    }
    qsizetype run = 1;
    while (i + run < format.size() && format[i + run] == format[i]) ++run;
    if (!quoted && format[i] == QLatin1Char('y')) year(i, run);
    i += run;
  }
}

// A numeric field, zero-padded to two digits unless the pattern asked for no padding.
QString Numeric(char qt, bool padded) { return QString(padded ? 2 : 1, QLatin1Char(qt)); }

void Convert(std::string_view pattern, const LocalePatterns& locale, int depth, QtFormat* out) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%' || i + 1 == pattern.size()) {
      std::size_t end = pattern.find('%', i + 1);
      if (end == std::string_view::npos) end = pattern.size();
      out->Literal(ToQt(pattern.substr(i, end - i)));
      i = end - 1;
      continue;
    }
    // glibc's flags: "-" and "_" drop the zero padding (Qt pads with zeros or not at all);
    // the others change case or digits, and the E and O modifiers the era or the digits.
    bool padded = true;
    while (i + 1 < pattern.size() &&
           std::string_view("-_0^#EO").find(pattern[i + 1]) != std::string_view::npos) {
      if (pattern[i + 1] == '-' || pattern[i + 1] == '_') padded = false;
      ++i;
    }
    if (i + 1 == pattern.size()) break;
    const char c = pattern[++i];
    // A composite: spelled out by the locale, once (a locale's pattern never names itself).
    auto composite = [&](std::string_view spelled) {
      if (depth < 2) Convert(spelled, locale, depth + 1, out);
    };
    switch (c) {
      case 'd':
        out->Field(Numeric('d', padded));
        break;
      case 'e':  // the day padded with a space, which Qt does not do: unpadded
        out->Field(QStringLiteral("d"));
        break;
      case 'm':
        out->Field(Numeric('M', padded));
        break;
      case 'b':
      case 'h':
        out->Field(QStringLiteral("MMM"));
        break;
      case 'B':
        out->Field(QStringLiteral("MMMM"));
        break;
      case 'a':
        out->Field(QStringLiteral("ddd"));
        break;
      case 'A':
        out->Field(QStringLiteral("dddd"));
        break;
      case 'Y':
        out->Field(QStringLiteral("yyyy"));
        break;
      case 'y':
        out->Field(QStringLiteral("yy"));
        break;
      case 'C':  // the century: with the year of the century it is the full year
        if (pattern.substr(i + 1, 2) == "%y") {
          out->Field(QStringLiteral("yyyy"));
          i += 2;
        }
        break;
      case 'H':
        out->Field(Numeric('H', padded));
        break;
      case 'k':
        out->Field(QStringLiteral("H"));
        break;
      case 'I':
        out->Field(Numeric('h', padded));
        break;
      case 'l':
        out->Field(QStringLiteral("h"));
        break;
      case 'M':
        out->Field(Numeric('m', padded));
        break;
      case 'S':
        out->Field(Numeric('s', padded));
        break;
      case 'p':
        out->Field(QStringLiteral("AP"));
        break;
      case 'P':
        out->Field(QStringLiteral("ap"));
        break;
      case 'T':
        composite("%H:%M:%S");
        break;
      case 'R':
        composite("%H:%M");
        break;
      case 'D':
        composite("%m/%d/%y");
        break;
      case 'F':
        composite("%Y-%m-%d");
        break;
      case 'x':
        composite(locale.date);
        break;
      case 'X':
        composite(locale.time);
        break;
      case 'r':
        composite(locale.time_ampm.empty() ? LocalePatterns{}.time_ampm : locale.time_ampm);
        break;
      case 'c':
        composite(locale.date);
        out->Literal(QStringLiteral(" "));
        composite(locale.time);
        break;
      case 'n':
      case 't':
        out->Literal(QStringLiteral(" "));
        break;
      case '%':
        out->Literal(QStringLiteral("%"));
        break;
      default:  // week numbers, day of the year, time zones: nothing Qt shows
        break;
    }
  }
}

}  // namespace

QString QtFormatOfStrftime(std::string_view pattern, const LocalePatterns& locale) {
  QtFormat out;
  Convert(pattern, locale, 0, &out);
  return out.Take().trimmed();
}

QString QtFormatOfCustom(const std::string& pattern) {
  QString out;
  for (std::size_t i = 0; i < pattern.size();) {
    char c = pattern[i];
    if (c == '\'') {
      std::size_t end = pattern.find('\'', i + 1);
      if (end == std::string::npos) end = pattern.size() - 1;
      out += ToQt(pattern.substr(i, end - i + 1));
      i = end + 1;
      continue;
    }
    std::size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    if (c == 'y') {
      out += run >= 3 ? QStringLiteral("yyyy") : QStringLiteral("yy");
    } else if (c == 't') {
      out += QStringLiteral("AP");
    } else if (c == 'd' || c == 'M' || c == 'h' || c == 'H' || c == 'm' || c == 's') {
      out += QString(static_cast<qsizetype>(std::min<std::size_t>(run, 4)), QLatin1Char(c));
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      out += QStringLiteral("'") + ToQt(pattern.substr(i, run)) + QStringLiteral("'");
    } else {
      out += ToQt(pattern.substr(i, run));
    }
    i += run;
  }
  return out;
}

bool ShowsTwoDigitYear(const QString& qt_format) {
  bool two = false;
  ForEachYearRun(qt_format, [&two](qsizetype, qsizetype run) { two = two || run == 2; });
  return two;
}

QString WithYearInFull(const QString& qt_format) {
  QString out = qt_format;
  qsizetype added = 0;
  ForEachYearRun(qt_format, [&](qsizetype at, qsizetype run) {
    if (run != 2) return;
    out.insert(at + added, QStringLiteral("yy"));
    added += 2;
  });
  return out;
}

}  // namespace kvad::host
