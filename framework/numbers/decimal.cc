#include "framework/numbers/decimal.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "framework/numbers/internal.h"

namespace kvad::numbers {
namespace {

using detail::IsBlank;
using detail::IsDigit;

constexpr int kMostDigits = kExactDigits;  // 10^38 is the largest power of ten 128 bits hold

[[noreturn]] void Overflow() { throw NumberError("Overflow"); }

DecimalUnits Pow10(int n) {
  DecimalUnits p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

DecimalUnits Times(DecimalUnits a, DecimalUnits b) {
  DecimalUnits out = 0;
  if (__builtin_mul_overflow(a, b, &out)) Overflow();
  return out;
}

DecimalUnits Plus(DecimalUnits a, DecimalUnits b) {
  DecimalUnits out = 0;
  if (__builtin_add_overflow(a, b, &out)) Overflow();
  return out;
}

// 10^n, or an overflow when it passes the digits the units hold.
DecimalUnits Pow10Checked(int n) {
  if (n > kMostDigits) Overflow();
  return Pow10(n);
}

DecimalUnits Magnitude(DecimalUnits units) { return units < 0 ? -units : units; }

// The digits of a magnitude, most significant first; "0" for 0.
std::string Digits(DecimalUnits magnitude) {
  std::string out;
  do {
    out.insert(out.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
    magnitude /= 10;
  } while (magnitude != 0);
  return out;
}

}  // namespace

std::optional<Decimal> Decimal::FromText(std::string_view text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  DecimalUnits units = 0;
  int scale = 0;
  int digits = 0;
  bool in_fraction = false;
  // Zeros after the last other digit, whole ones and decimals: taken in only when another digit
  // follows, so that trailing zeros of the decimals never take a place of the 38.
  int zeros = 0;
  int zero_decimals = 0;
  for (; i < n; ++i) {
    if (IsDigit(text[i])) {
      ++digits;
      if (in_fraction) ++scale;
      if (text[i] == '0') {
        if (units != 0) ++(in_fraction ? zero_decimals : zeros);
        continue;
      }
      units = Plus(Times(units, Pow10Checked(zeros + zero_decimals + 1)), text[i] - '0');
      zeros = 0;
      zero_decimals = 0;
    } else if ((text[i] == ',' || text[i] == '.') && !in_fraction) {
      in_fraction = true;
    } else {
      break;
    }
  }
  if (digits == 0) return std::nullopt;
  units = Times(units, Pow10Checked(zeros));
  scale -= zero_decimals;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool exponent_negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) exponent_negative = text[i++] == '-';
    const size_t start = i;
    long exponent = 0;
    for (; i < n && IsDigit(text[i]); ++i) {
      if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
    }
    if (i == start) return std::nullopt;
    if (units != 0) {
      const long shifted = scale + (exponent_negative ? exponent : -exponent);
      if (shifted < 0) {
        if (-shifted > kMostDigits) Overflow();
        units = Times(units, Pow10(static_cast<int>(-shifted)));
        scale = 0;
      } else {
        if (shifted > 100000) return Decimal();  // far below any decimal an amount keeps
        scale = static_cast<int>(shifted);
      }
    }
  }
  while (i < n && IsBlank(text[i])) ++i;
  if (i != n) return std::nullopt;
  if (units == 0) return Decimal();
  return Decimal(negative ? -units : units, scale).Rounded(scale);
}

Decimal Decimal::FromDouble(double value) {
  if (!std::isfinite(value)) Overflow();
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  if (ec != std::errc()) Overflow();
  return *FromText(std::string_view(buf, end - buf));
}

Decimal Decimal::AtScale(int scale) const {
  if (scale <= scale_) return *this;
  if (scale - scale_ > kMostDigits) Overflow();
  return Decimal(Times(units_, Pow10(scale - scale_)), scale);
}

Decimal Decimal::operator*(const Decimal& other) const {
  return Decimal(Times(units_, other.units_), scale_ + other.scale_).Rounded(scale_ + other.scale_);
}

Decimal Decimal::operator+(const Decimal& other) const {
  const int scale = std::max(scale_, other.scale_);
  return Decimal(Plus(AtScale(scale).units_, other.AtScale(scale).units_), scale).Rounded(scale);
}

Decimal Decimal::operator-(const Decimal& other) const {
  return *this + Decimal(-other.units_, other.scale_);
}

Decimal Decimal::Percent() const { return Decimal(units_, scale_ + 2).Rounded(scale_ + 2); }

Decimal Decimal::DividedBy(const Decimal& divisor, int decimals) const {
  if (divisor.units_ == 0) throw NumberError("Division by zero");
  if (decimals < 0 || decimals > kMostDigits)
    throw NumberError("Invalid procedure call or argument");
  // units_ / 10^scale_ / (divisor.units_ / 10^divisor.scale_), as units of 10^-decimals.
  DecimalUnits numerator = units_;
  DecimalUnits denominator = divisor.units_;
  const int shift = divisor.scale_ + decimals - scale_;
  if (shift >= 0) {
    if (shift > kMostDigits) Overflow();
    numerator = Times(numerator, Pow10(shift));
  } else {
    if (-shift > kMostDigits) return Decimal();
    denominator = Times(denominator, Pow10(-shift));
  }
  DecimalUnits quotient = numerator / denominator;
  const DecimalUnits rest = Magnitude(numerator % denominator);
  if (rest >= Magnitude(denominator) - rest)
    quotient += (numerator < 0) != (denominator < 0) ? -1 : 1;
  return Decimal(quotient, decimals).Rounded(decimals);
}

Decimal Decimal::Rounded(int decimals) const { return RoundedAt(decimals, false); }

Decimal Decimal::RoundedHalfEven(int decimals) const { return RoundedAt(decimals, true); }

Decimal Decimal::RoundedAt(int decimals, bool half_even) const {
  DecimalUnits units = units_;
  int scale = scale_;
  if (scale > decimals) {
    const int cut = scale - decimals;
    // A magnitude below 10^39 divided by 10^39 or more is below a half: it rounds to 0.
    if (cut > kMostDigits) return Decimal();
    const DecimalUnits power = Pow10(cut);
    DecimalUnits kept = units / power;
    const DecimalUnits rest = Magnitude(units % power);
    const bool tie = rest == power - rest;
    if (tie ? !half_even || kept % 2 != 0 : rest > power - rest) kept += units < 0 ? -1 : 1;
    units = kept;
    scale = decimals;
  }
  // Trailing zeros of the fraction say nothing: the smallest scale keeps products small.
  while (scale > 0 && units % 10 == 0) {
    units /= 10;
    --scale;
  }
  if (units == 0) scale = 0;
  return Decimal(units, scale);
}

std::string Decimal::Text(int decimals, ZeroDecimals zero_decimals) const {
  if (decimals < 0 || decimals > 255) throw NumberError("Invalid procedure call or argument");
  const Decimal rounded = Rounded(decimals);
  std::string digits = Digits(Magnitude(rounded.units_));
  if (static_cast<int>(digits.size()) <= rounded.scale_) {
    digits.insert(0, rounded.scale_ + 1 - digits.size(), '0');
  }
  const size_t point = digits.size() - rounded.scale_;
  std::string out = rounded.units_ < 0 ? "-" : "";
  out += digits.substr(0, point);
  if (decimals > 0 || zero_decimals == ZeroDecimals::kKeepSeparator) out += GetDecimalSeparator();
  out += digits.substr(point);
  out.append(decimals - rounded.scale_, '0');
  return out;
}

double Decimal::ToDouble() const {
  const std::string text =
      (units_ < 0 ? "-" : "") + Digits(Magnitude(units_)) + "e-" + std::to_string(scale_);
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::optional<long long> Decimal::WholeUnits() const {
  // Units below 10^39 over 10^39 or more leave no whole unit.
  if (scale_ > kMostDigits) return 0;
  const DecimalUnits whole = units_ / Pow10(scale_);
  if (whole > std::numeric_limits<long long>::max() ||
      whole < std::numeric_limits<long long>::min()) {
    return std::nullopt;
  }
  return static_cast<long long>(whole);
}

bool Decimal::operator==(const Decimal& other) const {
  const Decimal a = Rounded(scale_);
  const Decimal b = other.Rounded(other.scale_);
  return a.units_ == b.units_ && a.scale_ == b.scale_;
}

std::string RoundedProductText(const std::string& a, const std::string& b, int decimals) {
  const std::optional<Decimal> x = Decimal::FromText(a);
  const std::optional<Decimal> y = Decimal::FromText(b);
  if (!x || !y) return "";
  return (*x * *y).Text(decimals);
}

double RoundedProduct(double a, double b, int decimals) {
  return (Decimal::FromDouble(a) * Decimal::FromDouble(b)).Rounded(decimals).ToDouble();
}

}  // namespace kvad::numbers
