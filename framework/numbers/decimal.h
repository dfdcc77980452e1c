#pragma once
// Exact decimal arithmetic for amounts. A binary double holds 15 significant digits of a decimal
// and no more, so a product such as 10000,001 x 1004,99999 (10050000,90499999...) cannot be
// rounded right from it: the double rounds it to 10050000,9050000 first. An amount is computed
// here from the decimals as given and rounded once, half away from zero, to the decimals it is
// written with.

#include <optional>
#include <string>
#include <string_view>

#include "framework/numbers/numbers.h"

namespace kvad::numbers {

__extension__ typedef __int128 DecimalUnits;

// The digits, whole and decimal together, an exact decimal holds.
inline constexpr int kExactDigits = 38;

// A decimal number: units / 10^scale, exact. Every operation throws NumberError("Overflow")
// when its result does not fit 38 digits.
class Decimal {
 public:
  Decimal() = default;

  // The number a text shows: blanks around it, an optional sign, digits with at most one "," or
  // "." (either, whatever the locale), an optional exponent ("1E3"). Nothing for a text that is
  // no number so read.
  static std::optional<Decimal> FromText(std::string_view text);
  // The decimal a double was read from: its shortest text that reads back as the same double,
  // so 0.989041097 is that number and not its binary neighbour. Throws for infinity or NaN.
  static Decimal FromDouble(double value);

  Decimal operator*(const Decimal& other) const;
  Decimal operator+(const Decimal& other) const;
  Decimal operator-(const Decimal& other) const;
  // The number divided by 100: a rate in percent as a factor.
  Decimal Percent() const;
  // The quotient by a divisor other than 0, rounded once, half away from zero, to that many
  // decimals (a net price from a gross price); NumberError("Division by zero") for 0.
  Decimal DividedBy(const Decimal& divisor, int decimals) const;

  // Rounded once, half away from zero, to that many decimals.
  Decimal Rounded(int decimals) const;
  // Rounded once to that many decimals, a value exactly halfway going to the even last digit.
  Decimal RoundedHalfEven(int decimals) const;
  // The number with exactly that many decimals (rounded as Rounded), the user's separator and
  // no grouping, as FormatDecimals writes it: no "-" when every written digit is 0.
  std::string Text(int decimals, ZeroDecimals zero_decimals = ZeroDecimals::kKeepSeparator) const;
  // The number with its own decimals (none written when it has none), in the user's form:
  // "12,5", "100", "-0,001".
  std::string OwnText() const { return Text(scale_, ZeroDecimals::kNoSeparator); }
  // The nearest double.
  double ToDouble() const;
  // The whole units of the number, toward zero (2 for 2,9, -2 for -2,9), when they fit a long
  // long.
  std::optional<long long> WholeUnits() const;
  // The decimals the number shows, trailing zeros not counted: 2 for 12,50, 0 for 100.
  int Decimals() const { return scale_; }
  bool IsNegative() const { return units_ < 0; }

  bool operator==(const Decimal& other) const;
  bool operator<(const Decimal& other) const { return (*this - other).IsNegative(); }
  bool operator>(const Decimal& other) const { return other < *this; }

 private:
  Decimal(DecimalUnits units, int scale) : units_(units), scale_(scale) {}
  // Rounded as Rounded, or half to even.
  Decimal RoundedAt(int decimals, bool half_even) const;
  // The same number with at least that scale.
  Decimal AtScale(int scale) const;

  DecimalUnits units_ = 0;
  int scale_ = 0;
};

// The number a text shows in the user's locale, read as ToLocaleDouble reads it (the locale's
// separator only) but exactly: "1,004999999999996" is that number, not the double nearest it.
// Nothing for a text that is no number so read, or whose digits or decimals pass the 38 an exact
// decimal holds ("1E40", "1E-400"): such a text is refused as no number, never cut to fit.
std::optional<Decimal> ToLocaleDecimal(const std::string& text);
// The same with "," and "." both taken as the separator, as NormalizeNumber reads a text.
std::optional<Decimal> DecimalWithEitherSeparator(const std::string& text);

// MyDouble's reading, exact: NormalizeNumber(text, 3) as a decimal (text keeps the separator
// replacement); a text that is no number gives 0 and shows the box as MyDouble does.
Decimal MyDecimal(std::string& text, forms::FormHost* warnings, const ConversionBox& box = {});

// The product a x b (x the factor, 1 by default) of two number texts (either separator), rounded
// once to that many decimals, written in the user's form (Decimal::Text). Empty when a text is no
// number. Throws NumberError("Overflow") when the product is beyond exact reach.
std::string RoundedProductText(const std::string& a, const std::string& b, int decimals);
// The same for values held as doubles read from their texts (Decimal::FromDouble), as a double.
double RoundedProduct(double a, double b, int decimals);

}  // namespace kvad::numbers
