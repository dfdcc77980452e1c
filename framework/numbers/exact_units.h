#pragma once
// A signed whole number of any size: the units of an exact decimal. Amounts, quantities and
// prices of real documents fit 128 bits, so the number is kept there and computed with the
// processor's own arithmetic; a step whose result would not fit goes to GMP, and a result that fits
// again comes back. No step fails for size.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kvad::numbers {

class ExactUnits {
 public:
  ExactUnits() = default;
  ExactUnits(long long value) : small_(value) {}  // NOLINT: a whole number is units
  ExactUnits(const ExactUnits& other);
  ExactUnits& operator=(const ExactUnits& other);
  ExactUnits(ExactUnits&& other) noexcept;
  ExactUnits& operator=(ExactUnits&& other) noexcept;
  ~ExactUnits();

  // The number the decimal digits show ("0" to "9" only, most significant first).
  static ExactUnits FromDigits(std::string_view digits);
  // 10^n, n not below 0.
  static ExactUnits Pow10(int n);

  friend ExactUnits operator+(const ExactUnits& a, const ExactUnits& b);
  friend ExactUnits operator-(const ExactUnits& a, const ExactUnits& b);
  friend ExactUnits operator*(const ExactUnits& a, const ExactUnits& b);
  ExactUnits operator-() const;

  // The quotient by a divisor other than 0, rounded once: half away from zero, or a value
  // exactly halfway to the even quotient.
  ExactUnits RoundedQuotient(const ExactUnits& divisor, bool half_even = false) const;
  // The number over 10 when 10 divides it without rest; nothing otherwise.
  std::optional<ExactUnits> Tenth() const;

  // -1, 0 or 1.
  int Sign() const;
  // Below 0, 0 or above 0 as this number is below, equal to or above the other.
  int Compare(const ExactUnits& other) const;
  bool operator==(const ExactUnits& other) const { return Compare(other) == 0; }

  // The decimal digits of the magnitude, most significant first; "0" for 0.
  std::string MagnitudeDigits() const;
  // The number, when it fits a long long.
  std::optional<long long> ToLongLong() const;

 private:
  struct Big;  // the GMP number, present only while the number passes 128 bits

  __extension__ typedef __int128 Small;

  explicit ExactUnits(Small value) : small_(value) {}
  explicit ExactUnits(std::unique_ptr<Big> big);

  bool IsBig() const { return big_ != nullptr; }
  // The number as GMP holds it, for the steps that pass 128 bits.
  std::unique_ptr<Big> Widened() const;

  Small small_ = 0;
  // Owned; null while the number fits small_. A plain pointer, so that this header need not see
  // GMP's: every step that touches it lives beside GMP.
  Big* big_ = nullptr;
};

}  // namespace kvad::numbers
