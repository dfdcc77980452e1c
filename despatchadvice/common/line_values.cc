/*
 * Computes a despatched line's derived values. Unit codes come from a lower-cased table lookup.
 * Amounts come from normalizing the quantity to 3 decimals and the price to its own (at least 2),
 * then taking a rounded product. Expiry dates use chrono calendar arithmetic, guarded by 16-bit
 * periods and the years 100 to 9999. EAN and GLN match keys come from a hand-written decimal scan.
 * LineAmount wraps CalcAmount, whose result uses "." as separator, and brings it back to two
 * decimals.
 */
#include "despatchadvice/common/line_values.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "framework/numbers/dates.h"
#include "framework/numbers/decimal.h"
#include "framework/numbers/numbers.h"
#include "platform/text/text.h"

namespace kvad::despatch {
namespace {

struct UnitName {
  const char* name;
  const char* code;
};
// Names must stay lower-case, because the lookup compares them with LCase of the input; a
// mixed-case entry could never match.
constexpr UnitName kUnitNames[] = {
    {"штука", "PCE"},    {"килограмм", "KGM"}, {"метр", "MTR"},
    {"kilometr", "KMT"}, {"opakowanie", "PA"}, {"komplet", "SET"},
    {"para", "PR"},      {"tona", "TNE"},      {"литр", "LTR"},
};

// These bounds limit both the rounded period and, for weeks, the day count it gives.
constexpr int kMin16 = -32768;
constexpr int kMax16 = 32767;

// The period as the whole number it rounds to (half to even), when it fits 16 bits.
std::optional<int> ToInt16(const std::string& period) {
  const std::optional<double> value = numbers::ToLocaleDouble(period);
  if (!value) return std::nullopt;
  // nearbyint uses the current rounding mode, half to even by default: "2.5" gives 2, "3.5" gives
  // 4.
  const double rounded = std::nearbyint(*value);
  // The check runs while the value is still a double, so a huge period is refused before the int
  // cast.
  if (rounded < kMin16 || rounded > kMax16) return std::nullopt;
  return static_cast<int>(rounded);
}

bool InDateRange(const std::chrono::year_month_day& d) {
  // ok() refuses impossible calendar days, such as a 30th of February.
  return d.ok() && d.year() >= std::chrono::year{100} && d.year() <= std::chrono::year{9999};
}

}  // namespace

std::string JednostkiMiaryNazwaToSymbol(const std::string& nazwa) {
  const std::string lower = text::LCase(nazwa);
  for (const UnitName& unit : kUnitNames) {
    if (lower == unit.name) return unit.code;
  }
  // The name comes back as given, not lower-cased.
  return nazwa;
}

std::string DotToComma(const std::string& s) { return text::Replace(s, ".", ","); }

std::string PriceAsShown(const std::string& price) {
  return numbers::NormalizedKeepingDecimals(price, 2);
}

std::string CalcAmount(const std::string& quantity, const std::string& price) {
  std::string q_text = quantity;
  const std::string q = numbers::NormalizeNumber(q_text, 3);
  const std::string p = PriceAsShown(price);
  // The number check follows normalization, so "" comes back for either text that doesn't
  // normalize to a number.
  if (!numbers::IsLocaleNumber(q) || !numbers::IsLocaleNumber(p)) return "";
  return numbers::CommaToDot(numbers::RoundedProductText(q, p, 2));
}

std::string LineAmount(const std::string& quantity, const std::string& price) {
  // The inputs go to "." form first, and CalcAmount's "." result is brought back to 2 decimals by
  // NormalizedNumber.
  return numbers::NormalizedNumber(
      CalcAmount(numbers::CommaToDot(quantity), numbers::CommaToDot(price)), 2);
}

std::string CalcExpiryDate(const std::chrono::year_month_day& production_date,
                           const std::string& period, const std::string& period_format) {
  using namespace std::chrono;
  const std::optional<int> n = ToInt16(period);
  if (!n || !InDateRange(production_date)) return "";
  year_month_day expiry = production_date;
  // Months are added to the year and month alone, then the day is clamped: day 31 moved into a
  // 30-day month becomes day 30.
  if (period_format == "802") {
    const year_month moved =
        year_month{production_date.year(), production_date.month()} + months{*n};
    const day last = year_month_day_last{moved.year(), month_day_last{moved.month()}}.day();
    expiry = year_month_day{moved.year(), moved.month(), std::min(production_date.day(), last)};
  } else if (period_format == "803") {
    // n fits 16 bits, so n*7 can't overflow int, but it can leave the range: period 5000 gives
    // 35000, so "".
    const int days_to_add = *n * 7;
    if (days_to_add < kMin16 || days_to_add > kMax16) return "";
    expiry = year_month_day{sys_days{production_date} + days{days_to_add}};
  } else if (period_format == "804") {
    expiry = year_month_day{sys_days{production_date} + days{*n}};
  }
  if (!InDateRange(expiry)) return "";
  return numbers::FormatXmlDate(expiry);
}

std::optional<double> MatchKey(const std::string& text) {
  const std::string_view t = text::TrimWhiteSpace(text);
  size_t i = 0;
  if (i < t.size() && t[i] == '-') ++i;
  size_t digits = 0;
  // Digits on both sides of "." are counted, so "-" or "." alone is refused, while ".5" and "5."
  // pass.
  for (; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i) ++digits;
  if (i < t.size() && t[i] == '.') {
    for (++i; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i) ++digits;
  }
  if (digits == 0 || i != t.size()) return std::nullopt;
  double value = 0;
  // The scan has already checked the text, and leading zeros fall away in the value; 13- and
  // 14-digit codes stay below 2^53, so the double holds them exactly.
  std::from_chars(t.data(), t.data() + t.size(), value);
  return value;
}

}  // namespace kvad::despatch
