#pragma once
// An exact decimal number for money and quantities: at most 38 significant digits, at most 38 of them
// after the decimal point. Addition, subtraction and multiplication are exact; a result that does not fit
// gives nothing, never a wrapped or silently rounded value. Division and rounding take an explicit scale
// (digits after the point) and rounding mode.
//
// Values are kept normalised (no trailing fraction zeros), so 1.50 == 1.5 and toString() gives "1.5";
// toString(2) gives "1.50".

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class RoundingMode {
  Ceiling,   // towards +infinity
  Floor,     // towards -infinity
  Down,      // towards zero
  Up,        // away from zero
  HalfEven,  // to the nearest; a tie goes to the even neighbour
  HalfDown,  // to the nearest; a tie goes towards zero
  HalfUp,    // to the nearest; a tie goes away from zero
};

class Decimal {
 public:
  static constexpr int kMaxDigits = 38;
  static constexpr int kMaxScale = 38;

  constexpr Decimal() = default;
  // Every integer type converts exactly (bool and floating point do not convert: see fromJsonNumber).
  template <std::integral I>
  requires(!std::same_as<I, bool>) constexpr Decimal(I value) : mantissa_(value) {}
  Decimal(float) = delete;
  Decimal(double) = delete;
  Decimal(long double) = delete;

  // Plain decimal text: an optional sign, digits with an optional point, an optional exponent
  // ("1234.50", "-0.01", "+7", ".5", "1e3", "2.5E-2"). No spaces, no grouping, ASCII digits only.
  // Nothing for anything else or for a value that does not fit.
  static std::optional<Decimal> fromString(std::string_view text);
  // The number a JSON parser produced as a double, taken at its shortest round-trip text, so 0.1 is
  // exactly 0.1. Nothing for NaN, infinities and magnitudes that do not fit.
  static std::optional<Decimal> fromJsonNumber(double value);
  // mantissa × 10^exponent (fromMantissa(12345, -2) is 123.45). Nothing when it does not fit.
  static std::optional<Decimal> fromMantissa(int64_t mantissa, int exponent);

  // The shortest plain text: "1234.5", "-0.01", "1000", "0"; never an exponent.
  std::string toString() const;
  // Exactly `scale` digits after the point (0 to kMaxScale), rounded with `mode`: toString(2) of 1234.5
  // is "1234.50".
  std::string toString(int scale, RoundingMode mode = RoundingMode::HalfUp) const;
  // The nearest double. Only for computations that are not money and not shown (ratios, layout).
  explicit operator double() const { return toDouble(); }
  double toDouble() const;

  bool isZero() const { return mantissa_ == 0; }
  bool isNegative() const { return mantissa_ < 0; }
  // -1, 0 or 1.
  int sign() const { return mantissa_ < 0 ? -1 : (mantissa_ > 0 ? 1 : 0); }
  bool isInteger() const { return scale_ == 0; }
  // Digits after the point in the normalised value (0 for integers).
  int scale() const { return scale_; }

  Decimal negated() const;
  Decimal abs() const;
  // Rounded to `scale` digits after the point (a negative scale counts as 0). Always fits.
  Decimal rounded(int scale, RoundingMode mode = RoundingMode::HalfUp) const;

  // Exact results, or nothing when they do not fit.
  std::optional<Decimal> adding(const Decimal& other) const;
  std::optional<Decimal> subtracting(const Decimal& other) const;
  std::optional<Decimal> multiplying(const Decimal& other) const;
  // The product rounded to `scale` digits after the point: for rates and percentages whose exact product
  // has more digits than needed.
  std::optional<Decimal> multiplying(const Decimal& other, int scale, RoundingMode mode) const;
  // The quotient rounded to `scale` digits after the point. Nothing for division by zero or when the
  // quotient does not fit.
  std::optional<Decimal> dividing(const Decimal& by, int scale, RoundingMode mode = RoundingMode::HalfUp) const;

  friend bool operator==(const Decimal& a, const Decimal& b) = default;
  friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

 private:
  // value = mantissa_ × 10^-scale_, with |mantissa_| < 10^38, 0 <= scale_ <= 38 and, when scale_ > 0,
  // no trailing zero digit in mantissa_. Zero is (0, 0).
  __int128 mantissa_ = 0;
  int32_t scale_ = 0;

  friend struct DecimalAccess;
};

// Arithmetic operators give nothing on overflow. The forms taking optionals let a chain carry a failure
// to its end: `auto total = price * quantity + shipping;` is nothing if any step overflowed.
std::optional<Decimal> operator+(const Decimal& a, const Decimal& b);
std::optional<Decimal> operator-(const Decimal& a, const Decimal& b);
std::optional<Decimal> operator*(const Decimal& a, const Decimal& b);
std::optional<Decimal> operator+(const std::optional<Decimal>& a, const std::optional<Decimal>& b);
std::optional<Decimal> operator-(const std::optional<Decimal>& a, const std::optional<Decimal>& b);
std::optional<Decimal> operator*(const std::optional<Decimal>& a, const std::optional<Decimal>& b);
inline Decimal operator-(const Decimal& a) { return a.negated(); }

std::ostream& operator<<(std::ostream& out, const Decimal& value);

}  // namespace platform
