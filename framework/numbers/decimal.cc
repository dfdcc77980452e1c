#include "framework/numbers/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "framework/numbers/internal.h"

namespace kvad::numbers {
namespace {

using detail::IsBlank;
using detail::IsDigit;

// An exponent beyond this moves a digit further than any text has digits: past the reach of a
// number either way.
constexpr long kFarExponent = 1000000000000000;
// The whole digits a computed number may reach: far past any sum or product of numbers that came
// in, yet short of a text that would take a computation's memory and time.
constexpr int kMostComputedDigits = 100;
// The most decimals a number is written or divided to.
constexpr int kMaxDecimalsWritten = 255;

}  // namespace

Decimal::Decimal(ExactUnits units, int scale) : units_(std::move(units)), scale_(scale) {
  // Trailing zeros of the fraction say nothing: the smallest scale keeps products small and makes
  // equal numbers equal in their parts.
  while (scale_ > 0) {
    std::optional<ExactUnits> tenth = units_.Tenth();
    if (!tenth) break;
    units_ = std::move(*tenth);
    --scale_;
  }
  if (units_.Sign() == 0) scale_ = 0;
}

namespace {

// A number's text taken apart: its sign, its digits without leading zeros and how many of them
// are decimals (less by an exponent), or an exponent so far that no text holds as many digits.
struct NumberParts {
  bool negative = false;
  std::string digits;
  long scale = 0;
  bool far = false;
};

// The parts of a text that has a number's form, at any size; nothing for any other text.
std::optional<NumberParts> NumberPartsOf(std::string_view text) {
  NumberParts parts;
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && IsBlank(text[i])) ++i;
  if (i < n && (text[i] == '+' || text[i] == '-')) parts.negative = text[i++] == '-';
  std::string& digits = parts.digits;
  long& scale = parts.scale;
  bool any_digit = false;
  bool in_fraction = false;
  for (; i < n; ++i) {
    if (IsDigit(text[i])) {
      any_digit = true;
      if (in_fraction) ++scale;
      if (!digits.empty() || text[i] != '0')
        digits += text[i];
      else if (in_fraction)
        continue;
    } else if ((text[i] == ',' || text[i] == '.') && !in_fraction) {
      in_fraction = true;
    } else {
      break;
    }
  }
  if (!any_digit) return std::nullopt;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool exponent_negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) exponent_negative = text[i++] == '-';
    const size_t start = i;
    long exponent = 0;
    for (; i < n && IsDigit(text[i]); ++i) {
      if (exponent < kFarExponent) {
        exponent = exponent * 10 + (text[i] - '0');
      } else {
        parts.far = true;
      }
    }
    if (i == start) return std::nullopt;
    if (!parts.far) scale += exponent_negative ? exponent : -exponent;
  }
  while (i < n && IsBlank(text[i])) ++i;
  if (i != n) return std::nullopt;
  return parts;
}

}  // namespace

std::optional<Decimal> Decimal::FromText(std::string_view text, Reach reach) {
  std::optional<NumberParts> parts = NumberPartsOf(text);
  if (!parts) return std::nullopt;
  std::string& digits = parts->digits;
  long& scale = parts->scale;
  // No text holds as many digits as a far exponent moves: any digit but 0 lands past the reach
  // of a number.
  if (parts->far) {
    if (digits.empty()) return Decimal();
    return std::nullopt;
  }
  // Trailing zeros of the decimals count for nothing; those of whole digits are digits.
  while (!digits.empty() && digits.back() == '0' && scale > 0) {
    digits.pop_back();
    --scale;
  }
  if (digits.empty()) return Decimal();
  const long whole_digits = static_cast<long>(digits.size()) - scale;
  const int most = reach == Reach::kNumber ? kMostWholeDigits : kMostComputedDigits;
  if (scale > kMostKeptDecimals || whole_digits > most) return std::nullopt;
  ExactUnits units = ExactUnits::FromDigits(digits);
  if (scale < 0) units = units * ExactUnits::Pow10(static_cast<int>(-scale));
  if (parts->negative) units = -units;
  return Decimal(std::move(units), static_cast<int>(std::max(scale, 0L)));
}

bool Decimal::HasNumberForm(std::string_view text) { return NumberPartsOf(text).has_value(); }

Decimal Decimal::FromDouble(double value) {
  if (!std::isfinite(value)) throw NumberError("Overflow");
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  if (ec != std::errc()) throw NumberError("Overflow");
  const std::optional<Decimal> out = FromText(std::string_view(buf, end - buf));
  if (!out) throw NumberError("Overflow");
  return *out;
}

ExactUnits Decimal::UnitsAt(int scale) const {
  if (scale <= scale_) return units_;
  return units_ * ExactUnits::Pow10(scale - scale_);
}

Decimal Decimal::operator*(const Decimal& other) const {
  return Decimal(units_ * other.units_, scale_ + other.scale_);
}

Decimal Decimal::operator+(const Decimal& other) const {
  const int scale = std::max(scale_, other.scale_);
  return Decimal(UnitsAt(scale) + other.UnitsAt(scale), scale);
}

Decimal Decimal::operator-(const Decimal& other) const {
  const int scale = std::max(scale_, other.scale_);
  return Decimal(UnitsAt(scale) - other.UnitsAt(scale), scale);
}

Decimal Decimal::Percent() const { return Decimal(units_, scale_ + 2); }

Decimal Decimal::DividedBy(const Decimal& divisor, int decimals) const {
  if (divisor.units_.Sign() == 0) throw NumberError("Division by zero");
  if (decimals < 0 || decimals > kMaxDecimalsWritten) {
    throw NumberError("Invalid procedure call or argument");
  }
  // units_ / 10^scale_ / (divisor.units_ / 10^divisor.scale_), as units of 10^-decimals.
  const int shift = divisor.scale_ + decimals - scale_;
  const ExactUnits numerator = shift > 0 ? units_ * ExactUnits::Pow10(shift) : units_;
  const ExactUnits denominator =
      shift < 0 ? divisor.units_ * ExactUnits::Pow10(-shift) : divisor.units_;
  return Decimal(numerator.RoundedQuotient(denominator), decimals);
}

Decimal Decimal::Rounded(int decimals) const { return RoundedAt(decimals, false); }

Decimal Decimal::RoundedHalfEven(int decimals) const { return RoundedAt(decimals, true); }

Decimal Decimal::RoundedAt(int decimals, bool half_even) const {
  if (scale_ <= decimals) return *this;
  return Decimal(units_.RoundedQuotient(ExactUnits::Pow10(scale_ - decimals), half_even),
                 std::max(decimals, 0));
}

std::string Decimal::Text(int decimals, ZeroDecimals zero_decimals) const {
  if (decimals < 0 || decimals > kMaxDecimalsWritten) {
    throw NumberError("Invalid procedure call or argument");
  }
  const Decimal rounded = Rounded(decimals);
  std::string digits = rounded.units_.MagnitudeDigits();
  if (static_cast<int>(digits.size()) <= rounded.scale_) {
    digits.insert(0, rounded.scale_ + 1 - digits.size(), '0');
  }
  const size_t point = digits.size() - rounded.scale_;
  std::string out = rounded.IsNegative() ? "-" : "";
  out.append(digits, 0, point);
  if (decimals > 0 || zero_decimals == ZeroDecimals::kKeepSeparator) out += GetDecimalSeparator();
  out.append(digits, point);
  out.append(decimals - rounded.scale_, '0');
  return out;
}

double Decimal::ToDouble() const {
  std::string text = IsNegative() ? "-" : "";
  text += units_.MagnitudeDigits();
  text += "e-";
  text += std::to_string(scale_);
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::optional<long long> Decimal::WholeUnits() const {
  const std::string digits = units_.MagnitudeDigits();
  if (static_cast<int>(digits.size()) <= scale_) return 0;
  std::string whole = IsNegative() ? "-" : "";
  whole.append(digits, 0, digits.size() - scale_);
  long long value = 0;
  auto [end, ec] = std::from_chars(whole.data(), whole.data() + whole.size(), value);
  if (ec != std::errc()) return std::nullopt;
  return value;
}

int Decimal::WholeDigits() const {
  if (units_.Sign() == 0) return 0;
  // Every amount of a document fits a long long: its digits are counted without writing them.
  int digits = 0;
  if (const std::optional<long long> small = units_.ToLongLong()) {
    for (unsigned long long magnitude = *small < 0 ? 0ULL - static_cast<unsigned long long>(*small)
                                                   : static_cast<unsigned long long>(*small);
         magnitude != 0; magnitude /= 10) {
      ++digits;
    }
  } else {
    digits = static_cast<int>(units_.MagnitudeDigits().size());
  }
  return std::max(digits - scale_, 0);
}

int Decimal::Compare(const Decimal& other) const {
  const int scale = std::max(scale_, other.scale_);
  return UnitsAt(scale).Compare(other.UnitsAt(scale));
}

bool WithinReach(const Decimal& value, int decimals) {
  return value.Rounded(decimals).WholeDigits() <= kMostWholeDigits;
}

std::optional<Decimal> WrittenWithinReach(const std::string& text, int decimals) {
  const std::optional<Decimal> value = DecimalWithEitherSeparator(text);
  if (!value || !WithinReach(*value, decimals)) return std::nullopt;
  return value;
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
