#pragma once
// Exact decimal arithmetic for amounts. A binary double holds 15 significant digits of a decimal
// and no more, so a product such as 10000,001 x 1004,99999 (10050000,90499999...) cannot be
// rounded right from it: the double rounds it to 10050000,9050000 first. An amount is computed
// here from the decimals as given and rounded once, half away from zero, to the decimals it is
// written with.

#include <optional>
#include <string>
#include <string_view>

#include "framework/numbers/exact_units.h"
#include "framework/numbers/numbers.h"

namespace kvad::numbers {

// A decimal number: units / 10^scale, exact at any size (ExactUnits), so no sum, difference,
// product or comparison fails or loses a digit; a number is rounded only where it is written with
// fewer decimals, once, half away from zero.
class Decimal {
 public:
  Decimal() = default;

  // The number a text shows: blanks around it, an optional sign, digits with at most one "," or
  // "." (either, whatever the locale), an optional exponent ("1E3"). Nothing for a text that is
  // no number so read, or that passes the reach of a number (kMostWholeDigits whole digits,
  // kMostKeptDecimals decimals): such a text is refused, never cut to fit.
  // With Reach::kComputed the text is read at any size a computation makes.
  static std::optional<Decimal> FromText(std::string_view text, Reach reach = Reach::kNumber);
  // True when the text has a number's form as FromText reads it, at any size: a number past the
  // reach of any reading is still a number the user gave, kept for a check to name.
  static bool HasNumberForm(std::string_view text);
  // The decimal a double was read from: its shortest text that reads back as the same double,
  // so 0.989041097 is that number and not its binary neighbour. Throws NumberError("Overflow")
  // for infinity, NaN or a double past the reach of a number.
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
  // The whole digits the number shows, leading zeros not counted: 3 for 123,4, 0 for 0,5.
  int WholeDigits() const;
  bool IsNegative() const { return units_.Sign() < 0; }

  bool operator==(const Decimal& other) const { return Compare(other) == 0; }
  bool operator<(const Decimal& other) const { return Compare(other) < 0; }
  bool operator>(const Decimal& other) const { return Compare(other) > 0; }
  bool operator<=(const Decimal& other) const { return Compare(other) <= 0; }
  bool operator>=(const Decimal& other) const { return Compare(other) >= 0; }

 private:
  Decimal(ExactUnits units, int scale);
  // Rounded as Rounded, or half to even.
  Decimal RoundedAt(int decimals, bool half_even) const;
  // The units of the same number at a scale not below its own.
  ExactUnits UnitsAt(int scale) const;
  // Below 0, 0 or above 0 as this number is below, equal to or above the other.
  int Compare(const Decimal& other) const;

  // Kept without trailing zeros of the decimals, so that equal numbers have equal parts.
  ExactUnits units_;
  int scale_ = 0;
};

// The number a text shows in the user's locale, read as ToLocaleDouble reads it (the locale's
// separator only) but exactly: "1,004999999999996" is that number, not the double nearest it.
// Nothing for a text that is no number so read, or that passes the reach of a number ("1E40",
// "1E-40"): such a text is refused as no number, never cut to fit.
// Reach::kComputed reads a sum or another number the control computed and wrote, at any size.
std::optional<Decimal> ToLocaleDecimal(const std::string& text, Reach reach = Reach::kNumber);
// The same with "," and "." both taken as the separator, as NormalizeNumber reads a text.
std::optional<Decimal> DecimalWithEitherSeparator(const std::string& text,
                                                  Reach reach = Reach::kNumber);
// True when the text, with either separator, has a number's form at any size (HasNumberForm):
// a number typed past the reach of a number, which a check refuses by its field.
bool HasNumberFormWithEitherSeparator(const std::string& text);

// True when the value, written with that many decimals (rounded as Decimal::Text), stays within
// the reach of a number: what a box with those decimals holds, and how far a computed amount may
// go before its line is refused.
bool WithinReach(const Decimal& value, int decimals);
// The number a text shows with either separator (DecimalWithEitherSeparator) when that many
// decimals write it within the reach of a number: what a document may carry for it. Nothing for a
// text that is no number so read, or one its decimals carry past the reach (38 nines and ".9996"
// with 3 decimals), which a reader keeps as it came for the line check to name.
std::optional<Decimal> WrittenWithinReach(const std::string& text, int decimals);

// A tax rate: a percentage from 0 to 100 in the user's form (ToLocaleDecimal). Nothing for a text
// that is no number or a percentage outside that range, which is no rate.
std::optional<Decimal> PercentageValue(const std::string& text);

// MyDouble's reading, exact: NormalizeNumber(text, 3) as a decimal (text keeps the separator
// replacement); a text that is no number gives 0 and shows the box as MyDouble does.
Decimal MyDecimal(std::string& text, forms::FormHost* warnings, const ConversionBox& box = {});

// The product a x b (x the factor, 1 by default) of two number texts (either separator), rounded
// once to that many decimals, written in the user's form (Decimal::Text). Empty when a text is no
// number.
std::string RoundedProductText(const std::string& a, const std::string& b, int decimals);
// The same for values held as doubles read from their texts (Decimal::FromDouble), as a double.
double RoundedProduct(double a, double b, int decimals);

}  // namespace kvad::numbers
