/*
 * Reads and writes number texts in the user's locale. Every reader goes through
 * detail::PlainNumber, which turns a locale text into the "-12.5e3" form. That form is then read
 * by from_chars into a double or by Decimal::FromText into a Decimal. The "either separator"
 * variants first turn every comma and dot into the user's separator. Doubles reach text through
 * DoubleToText's 15 significant digits, and FormatNumber shapes decimals and whole digits. The
 * document forms finally turn the user's separator back into ".".
 */
#include "framework/numbers/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "framework/numbers/decimal.h"
#include "framework/numbers/internal.h"
#include "platform/locale/locale.h"

namespace kvad::numbers {
namespace {

using detail::IsBlank;
using detail::IsDigit;

constexpr char kOverflow[] = "Overflow";
constexpr char kInvalidCall[] = "Invalid procedure call or argument";
// No field needs more; a larger count is a caller's fault, not a request for a huge text.
constexpr int kMaxPatternDigits = 255;

// Resumes the search after the inserted text, so a replacement that contains `from` is never
// rescanned. An empty `from` would match forever and is skipped.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty() || from == to) return;
  for (size_t pos = text.find(from); pos != std::string::npos;
       pos = text.find(from, pos + to.size())) {
    text.replace(pos, from.size(), to);
  }
}

// A number's text without the blanks a file or a paste lays around it.
std::string WithoutBlanksAround(const std::string& text) {
  // For an all-blank text, first ends past last, which yields the empty text.
  const auto first = std::find_if_not(text.begin(), text.end(), IsBlank);
  const auto last = std::find_if_not(text.rbegin(), text.rend(), IsBlank).base();
  return first < last ? std::string(first, last) : std::string();
}

// Every "," and then every "." becomes the user's separator.
void TakeEitherSeparator(std::string& text) {
  const std::string sep = GetDecimalSeparator();
  // Commas go first: with "," as separator, "1.5" becomes "1,5", while "1,234.5" becomes
  // "1,234,5", which PlainNumber then rejects as no number.
  ReplaceAll(text, ",", sep);
  ReplaceAll(text, ".", sep);
}

// A number as decimal digits: value = 0.digits x 10^point, negated when negative.
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int point = 0;
};

// The value's 15 significant digits, as the locale formatter of the controls sees a double.
DecimalDigits SignificantDigits(double value) {
  char buf[64];
  // Scientific with precision 14 gives one digit before the point and 14 after, 15 in all. For
  // example, 1234.5 gives "1.23450000000000e+03", so the digits are "123450000000000" and point is
  // 3 + 1 = 4. On failure the digits stay empty.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
  DecimalDigits d;
  if (ec != std::errc()) return d;
  const char* p = buf;
  if (*p == '-') {
    d.negative = true;
    ++p;
  }
  for (; p != end && *p != 'e'; ++p) {
    if (IsDigit(*p)) d.digits.push_back(*p);
  }
  int exponent = 0;
  // Skips a leading '+', which from_chars does not accept.
  if (p != end) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
  d.point = exponent + 1;
  return d;
}

// Keeps `decimals` digits after the point, rounding half away from zero on the next digit.
void RoundHalfAwayFromZero(DecimalDigits& d, int decimals) {
  // Counts the digits that survive. For 1.25 (digits "125", point 1) with 1 decimal, keep is 2 and
  // the dropped '5' rounds "12" up to "13", giving 1.3. A negative keep means every digit lies
  // past the kept places, which gives zero.
  long keep = static_cast<long>(d.point) + decimals;
  if (keep >= static_cast<long>(d.digits.size())) return;
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  bool up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (!up) return;
  long i = keep - 1;
  // Carries through nines: 99.5 with 0 decimals keeps "99", becomes "00", and gains a leading '1'
  // with point 3, giving 100.
  for (; i >= 0 && d.digits[i] == '9'; --i) d.digits[i] = '0';
  if (i >= 0) {
    ++d.digits[i];
  } else {
    d.digits.insert(d.digits.begin(), '1');
    ++d.point;
  }
}

// The digit at position i of 0.digits (i may lie outside them: then 0).
char DigitAt(const DecimalDigits& d, long i) {
  return i >= 0 && i < static_cast<long>(d.digits.size()) ? d.digits[i] : '0';
}

// A number text as Decimal::Text writes it ("-0,50"), its whole part padded with zeros to at
// least that many digits, or with no digit at all for 0 ("-,50" with 0).
std::string WithIntegerDigits(std::string text, int min_integer_digits) {
  const size_t start = text.starts_with('-') ? 1 : 0;
  size_t end = start;
  while (end < text.size() && IsDigit(text[end])) ++end;
  // With no whole digits asked, a lone 0 is dropped, so "0,50" becomes ",50". Otherwise padding
  // applies: "5,25" with 3 becomes "005,25".
  if (min_integer_digits == 0 && end - start == 1 && text[start] == '0') {
    text.erase(start, 1);
  } else if (end - start < static_cast<size_t>(min_integer_digits)) {
    text.insert(start, min_integer_digits - (end - start), '0');
  }
  return text;
}

}  // namespace

namespace detail {

std::string FirstChar(const std::string& text) {
  if (text.empty()) return {};
  unsigned char lead = static_cast<unsigned char>(text[0]);
  // The lead byte gives the length; stopping at the first byte that is not a continuation byte
  // keeps a broken sequence short instead of swallowing following characters.
  size_t len = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  size_t n = 1;
  while (n < len && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) ++n;
  return text.substr(0, n);
}

}  // namespace detail

std::string GetDecimalSeparator() {
  // The separator is what the locale writes between the digits of one half.
  std::string sep = detail::FirstChar(kvad::locale::Current().decimal_separator);
  // A locale with no separator falls back to ".".
  return sep.empty() ? "." : sep;
}

namespace detail {

std::optional<std::string> PlainNumber(const std::string& text) {
  const std::string sep = GetDecimalSeparator();
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && IsBlank(text[i])) ++i;
  // The number in the form from_chars reads: "-12.5e3". Built in one string, which a short
  // number (every amount of a grid) keeps without allocating.
  std::string plain;
  plain.reserve(n + 4);
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') plain.push_back('-');
    ++i;
  }
  const size_t integer_start = i;
  while (i < n && IsDigit(text[i])) ++i;
  const size_t integer_digits = i - integer_start;
  if (integer_digits == 0) {
    // A text with no whole digit, such as ",5", reads as "0.5".
    plain += '0';
  } else {
    plain.append(text, integer_start, integer_digits);
  }
  plain += '.';
  size_t fraction_digits = 0;
  // Only the user's separator starts a fraction; any other separator is left unread and rejects
  // the text at the end.
  if (text.compare(i, sep.size(), sep) == 0) {
    i += sep.size();
    const size_t fraction_start = i;
    while (i < n && IsDigit(text[i])) ++i;
    fraction_digits = i - fraction_start;
    plain.append(text, fraction_start, fraction_digits);
  }
  // A sign or separator with no digits at all, such as "-" or ",", is no number.
  if (integer_digits + fraction_digits == 0) return std::nullopt;
  if (fraction_digits == 0) plain += '0';
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    plain += 'e';
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      if (text[i] == '-') plain.push_back('-');
      ++i;
    }
    size_t start = i;
    while (i < n && text[i] == '0') ++i;
    const size_t digits_start = i;
    while (i < n && IsDigit(text[i])) ++i;
    if (i == start) return std::nullopt;
    const size_t exponent_digits = i - digits_start;
    if (exponent_digits == 0) {
      plain += '0';
    } else if (exponent_digits > 18) {
      // Far beyond any reach either way, yet further than any text has digits; keeps the exponent
      // parse bounded.
      plain += "999999999999999999";
    } else {
      plain.append(text, digits_start, exponent_digits);
    }
  }
  while (i < n && IsBlank(text[i])) ++i;
  // Anything but blanks after the number rejects the whole text.
  if (i != n) return std::nullopt;
  return plain;
}

}  // namespace detail

std::optional<double> ToLocaleDouble(const std::string& text) {
  const std::optional<std::string> plain = detail::PlainNumber(text);
  if (!plain) return std::nullopt;
  double value = 0;
  auto [end, ec] = std::from_chars(plain->data(), plain->data() + plain->size(), value);
  // from_chars also fails when the value is out of a double's range, so "1e999" gives nothing.
  if (ec != std::errc() || end != plain->data() + plain->size()) return std::nullopt;
  return value;
}

std::optional<Decimal> ToLocaleDecimal(const std::string& text, Reach reach) {
  const std::optional<std::string> plain = detail::PlainNumber(text);
  if (!plain) return std::nullopt;
  return Decimal::FromText(*plain, reach);
}

std::optional<Decimal> DecimalWithEitherSeparator(const std::string& text, Reach reach) {
  std::string value = text;
  TakeEitherSeparator(value);
  return ToLocaleDecimal(value, reach);
}

bool HasNumberFormWithEitherSeparator(const std::string& text) {
  std::string value = text;
  TakeEitherSeparator(value);
  const std::optional<std::string> plain = detail::PlainNumber(value);
  return plain && Decimal::HasNumberForm(*plain);
}

std::optional<Decimal> PercentageValue(const std::string& text) {
  std::optional<Decimal> value = ToLocaleDecimal(text);
  // Accepts 0 through 100 inclusive.
  if (!value || value->IsNegative() || *value > *Decimal::FromText("100")) return std::nullopt;
  return value;
}

bool IsLocaleNumber(const std::string& text) { return ToLocaleDecimal(text).has_value(); }

bool IsLocaleNumberWithin(const std::string& text, int decimals) {
  const std::optional<Decimal> value = ToLocaleDecimal(text);
  return value && WithinReach(*value, decimals);
}

bool IsNonNegativeNumber(const std::string& text) {
  const std::optional<Decimal> value = ToLocaleDecimal(text);
  return value && !value->IsNegative();
}

std::string DoubleToText(double value) {
  // Infinity and NaN throw "Overflow".
  if (!std::isfinite(value)) throw NumberError(kOverflow);
  if (value == 0) return "0";
  DecimalDigits d = SignificantDigits(value);
  // The value is nonzero, so at least one digit survives the trailing-zero strip.
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
  const std::string sep = GetDecimalSeparator();
  const int exponent = d.point - 1;
  std::string out = d.negative ? "-" : "";
  // The value is written with an exponent below 1e-4 or from 1e15 up, with at least two exponent
  // digits: 1.5e20 gives "1,5E+20" when the separator is ",".
  if (exponent < -4 || exponent >= 15) {
    out += d.digits[0];
    if (d.digits.size() > 1) out += sep + d.digits.substr(1);
    std::string e = std::to_string(std::abs(exponent));
    if (e.size() < 2) e.insert(0, "0");
    out += (exponent < 0 ? "E-" : "E+") + e;
  } else if (exponent >= 0) {
    // DigitAt pads with zeros past the stored digits: 1200 (digits "12", point 4) gives "1200".
    for (long i = 0; i < d.point; ++i) out += DigitAt(d, i);
    if (d.digits.size() > static_cast<size_t>(d.point)) out += sep + d.digits.substr(d.point);
  } else {
    // 0.00123 is 0.123 x 10^-2, so two zeros follow the separator before "123".
    out += "0" + sep + std::string(-d.point, '0') + d.digits;
  }
  return out;
}

std::string FormatNumber(const std::string& value, const NumberPattern& pattern) {
  // Negative counts, or counts above 255, throw before any text is read.
  if (pattern.decimals < 0 || pattern.min_integer_digits < 0 ||
      pattern.decimals > kMaxPatternDigits || pattern.min_integer_digits > kMaxPatternDigits) {
    throw NumberError(kInvalidCall);
  }
  if (value.empty()) return value;
  const std::optional<Decimal> number = ToLocaleDecimal(value, Reach::kComputed);
  // Empty texts and texts that are no number come back unchanged.
  if (!number) return value;
  if (pattern.min_integer_digits == 0 && pattern.decimals == 0) {
    // With no whole digits and no decimals asked, the number keeps its own count of decimals
    // instead of being rounded to none.
    return number->Text(number->Decimals(), ZeroDecimals::kNoSeparator);
  }
  return WithIntegerDigits(number->Text(pattern.decimals, pattern.zero_decimals),
                           pattern.min_integer_digits);
}

std::string FormatDecimals(const std::string& value, int decimals, ZeroDecimals zero_decimals) {
  return FormatNumber(value, {1, decimals, zero_decimals});
}

std::string FormatDecimals(double value, int decimals, ZeroDecimals zero_decimals) {
  // The double's 15-digit text is what gets rounded, not its binary value.
  return FormatDecimals(DoubleToText(value), decimals, zero_decimals);
}

int KeptDecimals(const std::string& value, int min_decimals, int max_decimals) {
  const std::optional<Decimal> v = ToLocaleDecimal(value, Reach::kComputed);
  if (!v) return min_decimals;
  // The upper bound is raised to the minimum, so that a maximum below the minimum still meets
  // std::clamp's requirement.
  return std::clamp(v->Decimals(), min_decimals, std::max(min_decimals, max_decimals));
}

double RoundDecimal(double value, int decimals) {
  if (!std::isfinite(value)) throw NumberError(kOverflow);
  if (decimals < 0 || decimals > kMaxPatternDigits) throw NumberError(kInvalidCall);
  DecimalDigits d = SignificantDigits(value);
  RoundHalfAwayFromZero(d, decimals);
  // Covers a value rounded away entirely; the result is then +0.0 whatever the sign.
  if (d.digits.empty()) return 0.0;
  // 0.digits x 10^point, read back exactly as the decimal text it is.
  std::string text = "0." + d.digits + "e" + std::to_string(d.point);
  double rounded = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), rounded);
  return d.negative ? -rounded : rounded;
}

std::string NormalizeNumber(std::string& text, int decimals, ZeroDecimals zero_decimals) {
  // Changes the caller's string: its separators are replaced in place.
  TakeEitherSeparator(text);
  return FormatDecimals(text, decimals, zero_decimals);
}

std::string NormalizedKeepingDecimals(std::string text, int min_decimals, int max_decimals,
                                      ZeroDecimals zero_decimals) {
  TakeEitherSeparator(text);
  // The decimals are counted on the text after its separators are unified.
  return FormatDecimals(text, KeptDecimals(text, min_decimals, max_decimals), zero_decimals);
}

std::string WithUserSeparator(std::string text) {
  // A text that is no number comes back exactly as given, blanks included.
  if (!IsNumberWithEitherSeparator(text)) return text;
  TakeEitherSeparator(text);
  return WithoutBlanksAround(text);
}

bool IsNumberWithEitherSeparator(const std::string& text) {
  return DecimalWithEitherSeparator(text).has_value();
}

std::optional<double> ToDoubleWithEitherSeparator(const std::string& text) {
  std::string value = text;
  TakeEitherSeparator(value);
  return ToLocaleDouble(value);
}

bool ShownPastReach(const std::string& shown, int decimals) {
  const std::optional<Decimal> number = ToLocaleDecimal(shown, Reach::kComputed);
  return number && !WithinReach(*number, decimals);
}

std::string KeptAsGiven(std::string given) {
  std::string kept = WithoutBlanksAround(given);
  // A given text that is all blanks comes back unchanged rather than empty.
  return kept.empty() ? given : kept;
}

std::string ShownWithinReach(std::string shown, std::string given, int decimals) {
  // The shown text is kept unless it carries more decimals than allowed; then the given text
  // replaces it.
  return ShownPastReach(shown, decimals) ? KeptAsGiven(std::move(given)) : shown;
}

std::string NormalizedNumber(std::string text, int decimals, ZeroDecimals zero_decimals) {
  return NormalizeNumber(text, decimals, zero_decimals);
}

std::string CommaToDot(std::string_view text) {
  std::string out(text);
  ReplaceAll(out, ",", ".");
  return out;
}

namespace {

// The user's separator of a number in the user's form replaced by "."; a text that is no number
// so read ("12,500.5" as a file gave it) as it came: its separators changed, it would be a text
// nobody wrote.
std::string UserFormToDocument(std::string text) {
  // Only a number in the user's form has its separator changed.
  if (!ToLocaleDecimal(text, Reach::kComputed)) return text;
  ReplaceAll(text, GetDecimalSeparator(), ".");
  return text;
}

}  // namespace

std::string DocumentNumberText(std::string_view cell) {
  std::string out(cell);
  if (!DecimalWithEitherSeparator(out, Reach::kComputed)) return out;
  TakeEitherSeparator(out);
  // After TakeEitherSeparator every separator is the user's, so this turns each into "."; when the
  // user's separator is "." the step changes nothing.
  ReplaceAll(out, GetDecimalSeparator(), ".");
  return WithoutBlanksAround(out);
}

std::string FormatNumberXml(std::string& text, int decimals, EmptyNumber empty,
                            ZeroDecimals zero_decimals) {
  text = FormatDecimals(text, decimals, zero_decimals);
  // "-1" reads as a number and passes through UserFormToDocument unchanged.
  if (text.empty() && empty == EmptyNumber::kMinusOne) text = "-1";
  return UserFormToDocument(text);
}

double MyDouble(std::string& text, forms::FormHost* warnings, const ConversionBox& box) {
  return MyDecimal(text, warnings, box).ToDouble();
}

Decimal MyDecimal(std::string& text, forms::FormHost* warnings, const ConversionBox& box) {
  // The caller's text is rewritten in place, rounded to 3 decimals with its separators unified. An
  // empty or non-numeric text fails here and falls through to the warning.
  std::optional<Decimal> value = ToLocaleDecimal(NormalizeNumber(text, 3));
  if (value) return *value;
  if (warnings != nullptr) {
    warnings->ShowMessage(forms::MessageBox{box.before + text + box.after, box.title,
                                            forms::MsgIcon::kCritical, forms::MsgButtons::kOk});
  }
  // With no host, a failed text gives the default Decimal silently.
  return Decimal();
}

bool MyIsInStr(const std::string& text, const std::string& part) {
  // An empty part is found in any non-empty text, but an empty text never matches.
  if (text.empty()) return false;
  return text.find(part) != std::string::npos;
}

}  // namespace kvad::numbers
