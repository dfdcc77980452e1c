/*
 * Keeps an ExactUnits in a native signed 128-bit integer and moves it to a GMP number only while
 * its magnitude reaches 2^127. Each arithmetic step first tries the 128-bit path, using
 * overflow-checked builtins. On overflow, or when either operand is already big, the step widens
 * both operands to fresh GMP copies and computes there. The result then goes through the Big
 * constructor, which brings it back to small_ when its magnitude is below 2^127. A small_ may
 * still hold -2^127 from a native step, so negation and division route that one value to GMP.
 */
#include "framework/numbers/exact_units.h"

#include <gmpxx.h>

#include <cstdint>
#include <limits>
#include <utility>

namespace kvad::numbers {

struct ExactUnits::Big {
  mpz_class value;
};

namespace {

__extension__ typedef __int128 Wide;
__extension__ typedef unsigned __int128 WideMagnitude;

// 10^38 is the largest power of ten below 2^127.
constexpr int kWideDigits = 38;
// -2^127, the one 128-bit value whose negation and whose division by -1 overflow.
constexpr Wide kWideMin = static_cast<Wide>(WideMagnitude{1} << 127);

// Computed in unsigned arithmetic, so kWideMin yields 2^127 without signed overflow.
WideMagnitude Magnitude(Wide value) {
  return value < 0 ? WideMagnitude{0} - static_cast<WideMagnitude>(value)
                   : static_cast<WideMagnitude>(value);
}

mpz_class ToMpz(Wide value) {
  const WideMagnitude magnitude = Magnitude(value);
  // Splits the magnitude into two 64-bit words, least significant first; the order -1 given to
  // mpz_import matches that. The sign is applied afterwards.
  const std::uint64_t words[2] = {static_cast<std::uint64_t>(magnitude),
                                  static_cast<std::uint64_t>(magnitude >> 64)};
  mpz_class out;
  mpz_import(out.get_mpz_t(), 2, -1, sizeof words[0], 0, 0, words);
  if (value < 0) out = -out;
  return out;
}

// The number in 128 bits, when its magnitude is below 2^127.
std::optional<Wide> ToWide(const mpz_class& value) {
  // The bit count of the magnitude; above 127 means a magnitude of at least 2^127, so -2^127
  // coming from GMP stays big.
  if (mpz_sizeinbase(value.get_mpz_t(), 2) > 127) return std::nullopt;
  std::uint64_t words[2] = {0, 0};
  // Writes only the magnitude, least significant word first, and never more than the two words.
  mpz_export(words, nullptr, -1, sizeof words[0], 0, 0, value.get_mpz_t());
  const Wide magnitude = static_cast<Wide>(words[0] | (WideMagnitude{words[1]} << 64));
  // The magnitude is below 2^127, so negating it cannot overflow.
  return sgn(value) < 0 ? -magnitude : magnitude;
}

// Callers pass n up to kWideDigits, and 10^38 stays below 2^127.
Wide WidePow10(int n) {
  Wide out = 1;
  for (int i = 0; i < n; ++i) out *= 10;
  return out;
}

// q moved one unit away from zero when the rest decides so: rest and divisor as magnitudes.
template <typename T>
bool RoundsAway(const T& rest, const T& divisor, bool odd_quotient, bool half_even) {
  // Compares rest with divisor minus rest instead of doubling rest, so nothing overflows. With
  // divisor 4, rest 3 rounds away and rest 1 does not. With rest 2 the tie rounds away, or under
  // half_even only when the quotient is odd.
  const T other = divisor - rest;
  if (rest != other) return rest > other;
  return !half_even || odd_quotient;
}

}  // namespace

ExactUnits::ExactUnits(const ExactUnits& other)
    : small_(other.small_), big_(other.big_ ? new Big(*other.big_) : nullptr) {}

// Copies into a temporary and move-assigns it; the swap leaves the old big_ in the temporary,
// which deletes it.
ExactUnits& ExactUnits::operator=(const ExactUnits& other) {
  if (this != &other) *this = ExactUnits(other);
  return *this;
}

// The moved-from object keeps no pointer, so its destructor frees nothing.
ExactUnits::ExactUnits(ExactUnits&& other) noexcept
    : small_(other.small_), big_(std::exchange(other.big_, nullptr)) {}

// The old big_ passes to other, whose destructor frees it.
ExactUnits& ExactUnits::operator=(ExactUnits&& other) noexcept {
  std::swap(small_, other.small_);
  std::swap(big_, other.big_);
  return *this;
}

ExactUnits::~ExactUnits() { delete big_; }

// When the value fits, the unique_ptr frees the GMP number on return and only small_ is set;
// otherwise ownership moves into big_.
ExactUnits::ExactUnits(std::unique_ptr<Big> big) {
  if (const std::optional<Wide> wide = ToWide(big->value)) {
    small_ = *wide;
  } else {
    big_ = big.release();
  }
}

std::unique_ptr<ExactUnits::Big> ExactUnits::Widened() const {
  // Always a fresh copy, so callers may change it freely.
  return std::make_unique<Big>(Big{IsBig() ? big_->value : ToMpz(small_)});
}

ExactUnits ExactUnits::FromDigits(std::string_view digits) {
  // Up to 38 digits stay below 10^38 and are summed natively; an empty text gives 0. Longer texts,
  // even with leading zeros, go through GMP and may come back small.
  if (digits.size() <= static_cast<size_t>(kWideDigits)) {
    Wide out = 0;
    for (const char c : digits) out = out * 10 + (c - '0');
    return ExactUnits(out);
  }
  auto big = std::make_unique<Big>();
  big->value.set_str(std::string(digits), 10);
  return ExactUnits(std::move(big));
}

ExactUnits ExactUnits::Pow10(int n) {
  if (n <= kWideDigits) return ExactUnits(WidePow10(n));
  auto big = std::make_unique<Big>();
  mpz_ui_pow_ui(big->value.get_mpz_t(), 10, static_cast<unsigned long>(n));
  return ExactUnits(std::move(big));
}

ExactUnits operator+(const ExactUnits& a, const ExactUnits& b) {
  ExactUnits::Small out = 0;
  if (!a.IsBig() && !b.IsBig() && !__builtin_add_overflow(a.small_, b.small_, &out)) {
    return ExactUnits(out);
  }
  std::unique_ptr<ExactUnits::Big> sum = a.Widened();
  sum->value += b.Widened()->value;
  return ExactUnits(std::move(sum));
}

ExactUnits ExactUnits::operator-() const {
  // Negating kWideMin would overflow, so it goes to GMP, where +2^127 stays big.
  if (!IsBig() && small_ != kWideMin) return ExactUnits(-small_);
  std::unique_ptr<Big> out = Widened();
  out->value = -out->value;
  return ExactUnits(std::move(out));
}

ExactUnits operator-(const ExactUnits& a, const ExactUnits& b) { return a + -b; }

ExactUnits operator*(const ExactUnits& a, const ExactUnits& b) {
  ExactUnits::Small out = 0;
  if (!a.IsBig() && !b.IsBig() && !__builtin_mul_overflow(a.small_, b.small_, &out)) {
    return ExactUnits(out);
  }
  std::unique_ptr<ExactUnits::Big> product = a.Widened();
  product->value *= b.Widened()->value;
  return ExactUnits(std::move(product));
}

ExactUnits ExactUnits::RoundedQuotient(const ExactUnits& divisor, bool half_even) const {
  // The sign of the true quotient, used to step the truncated quotient one unit away from zero.
  const int direction = Sign() * divisor.Sign();
  if (!IsBig() && !divisor.IsBig() && small_ != kWideMin && divisor.small_ != kWideMin) {
    // Native division truncates toward zero, and the remainder takes the dividend's sign. For -7 /
    // 2 that gives -3 rest -1, a tie, which rounds to -4 both ways because -3 is odd. For 5 / 2
    // the tie gives 3, or 2 under half_even.
    Wide quotient = small_ / divisor.small_;
    const WideMagnitude rest = Magnitude(small_ % divisor.small_);
    if (rest != 0 && RoundsAway(rest, Magnitude(divisor.small_), quotient % 2 != 0, half_even)) {
      quotient += direction;
    }
    return ExactUnits(quotient);
  }
  const mpz_class numerator = Widened()->value;
  const mpz_class denominator = divisor.Widened()->value;
  auto quotient = std::make_unique<Big>();
  mpz_class rest;
  // Truncating division, so the quotient and remainder follow the same rules as the native path.
  mpz_tdiv_qr(quotient->value.get_mpz_t(), rest.get_mpz_t(), numerator.get_mpz_t(),
              denominator.get_mpz_t());
  const mpz_class rest_magnitude = abs(rest);
  if (rest_magnitude != 0 && RoundsAway(rest_magnitude, mpz_class(abs(denominator)),
                                        mpz_odd_p(quotient->value.get_mpz_t()) != 0, half_even)) {
    quotient->value += direction;
  }
  return ExactUnits(std::move(quotient));
}

std::optional<ExactUnits> ExactUnits::Tenth() const {
  if (!IsBig()) {
    // Most numbers fit 64 bits, whose division the processor does itself.
    if (small_ >= std::numeric_limits<long long>::min() &&
        small_ <= std::numeric_limits<long long>::max()) {
      const long long value = static_cast<long long>(small_);
      if (value % 10 != 0) return std::nullopt;
      return ExactUnits(value / 10);
    }
    // Values past 64 bits use the 128-bit division.
    if (small_ % 10 != 0) return std::nullopt;
    return ExactUnits(small_ / 10);
  }
  // Nonzero means divisible; mpz_divexact_ui is only valid then.
  if (mpz_divisible_ui_p(big_->value.get_mpz_t(), 10) == 0) return std::nullopt;
  auto out = std::make_unique<Big>();
  mpz_divexact_ui(out->value.get_mpz_t(), big_->value.get_mpz_t(), 10);
  return ExactUnits(std::move(out));
}

int ExactUnits::Sign() const {
  if (IsBig()) return sgn(big_->value);
  return small_ < 0 ? -1 : small_ > 0 ? 1 : 0;
}

int ExactUnits::Compare(const ExactUnits& other) const {
  if (!IsBig() && !other.IsBig()) return small_ < other.small_ ? -1 : small_ > other.small_ ? 1 : 0;
  // Mixed or big operands are compared as GMP copies.
  return cmp(Widened()->value, other.Widened()->value);
}

std::string ExactUnits::MagnitudeDigits() const {
  if (IsBig()) return mpz_class(abs(big_->value)).get_str(10);
  // The magnitude is at most 2^127, which has 39 digits, so 40 bytes are enough. Digits are
  // written backwards from the end, and the do-while makes 0 give "0".
  char buffer[kWideDigits + 2];
  char* end = buffer + sizeof buffer;
  char* start = end;
  WideMagnitude magnitude = Magnitude(small_);
  do {
    *--start = static_cast<char>('0' + static_cast<int>(magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  return std::string(start, end);
}

std::optional<long long> ExactUnits::ToLongLong() const {
  if (IsBig() || small_ < std::numeric_limits<long long>::min() ||
      small_ > std::numeric_limits<long long>::max()) {
    return std::nullopt;
  }
  return static_cast<long long>(small_);
}

}  // namespace kvad::numbers
