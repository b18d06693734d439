#include "Foundation/Text/Decimal.h"

#include <array>
#include <boost/multiprecision/cpp_int.hpp>
#include <charconv>
#include <cmath>
#include <ostream>

namespace platform {

namespace {

// Intermediate results: products of two 38-digit mantissas and dividends scaled by up to 10^76 stay far
// below 2^512.
using Wide = boost::multiprecision::int512_t;

constexpr int kPow10Count = 160;

const Wide& pow10(int n) {
  static const std::array<Wide, kPow10Count> table = [] {
    std::array<Wide, kPow10Count> t;
    t[0] = 1;
    for (int i = 1; i < kPow10Count; ++i) t[i] = t[i - 1] * 10;
    return t;
  }();
  return table[static_cast<size_t>(n)];
}

Wide toWide(__int128 v) {
  const bool negative = v < 0;
  const unsigned __int128 magnitude = negative ? -static_cast<unsigned __int128>(v) : static_cast<unsigned __int128>(v);
  Wide w = static_cast<uint64_t>(magnitude >> 64);
  w <<= 64;
  w += static_cast<uint64_t>(magnitude);
  return negative ? Wide(-w) : w;
}

// |w| < 10^38 has already been checked.
__int128 fromWide(const Wide& w) {
  const Wide magnitude = boost::multiprecision::abs(w);
  const auto lo = static_cast<uint64_t>(magnitude & Wide(UINT64_MAX));
  const auto hi = static_cast<uint64_t>(magnitude >> 64);
  const __int128 value = static_cast<__int128>((static_cast<unsigned __int128>(hi) << 64) | lo);
  return w < 0 ? -value : value;
}

// num / den rounded to an integer with `mode`; den > 0.
Wide divideRounded(const Wide& num, const Wide& den, RoundingMode mode) {
  Wide quotient = num / den;  // truncates towards zero
  const Wide remainder = num % den;
  if (remainder == 0) return quotient;
  const int sign = num < 0 ? -1 : 1;
  const Wide twice = boost::multiprecision::abs(remainder) * 2;
  const int half = twice < den ? -1 : (twice == den ? 0 : 1);
  bool awayFromZero = false;
  switch (mode) {
    case RoundingMode::Up:
      awayFromZero = true;
      break;
    case RoundingMode::Down:
      awayFromZero = false;
      break;
    case RoundingMode::Ceiling:
      awayFromZero = sign > 0;
      break;
    case RoundingMode::Floor:
      awayFromZero = sign < 0;
      break;
    case RoundingMode::HalfUp:
      awayFromZero = half >= 0;
      break;
    case RoundingMode::HalfDown:
      awayFromZero = half > 0;
      break;
    case RoundingMode::HalfEven:
      awayFromZero = half > 0 || (half == 0 && (quotient & 1) != 0);
      break;
  }
  if (awayFromZero) quotient += sign;
  return quotient;
}

int clampScale(int scale) { return scale < 0 ? 0 : (scale > Decimal::kMaxScale ? Decimal::kMaxScale : scale); }

std::string digitsOf(__int128 value) {
  unsigned __int128 magnitude =
      value < 0 ? -static_cast<unsigned __int128>(value) : static_cast<unsigned __int128>(value);
  char buffer[48];
  char* end = buffer + sizeof buffer;
  char* p = end;
  do {
    *--p = static_cast<char>('0' + static_cast<int>(magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  return std::string(p, end);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

struct DecimalAccess {
  // The normalised decimal of mantissa × 10^-scale (scale >= 0), or nothing when it does not fit.
  static std::optional<Decimal> make(Wide mantissa, int64_t scale) {
    if (mantissa == 0) return Decimal();
    while (scale > 0 && mantissa % 10 == 0) {
      mantissa /= 10;
      --scale;
    }
    if (scale > Decimal::kMaxScale) return std::nullopt;
    if (boost::multiprecision::abs(mantissa) >= pow10(Decimal::kMaxDigits)) return std::nullopt;
    Decimal d;
    d.mantissa_ = fromWide(mantissa);
    d.scale_ = static_cast<int32_t>(scale);
    return d;
  }
  static Wide mantissa(const Decimal& d) { return toWide(d.mantissa_); }
  static int scale(const Decimal& d) { return d.scale_; }
  static __int128 rawMantissa(const Decimal& d) { return d.mantissa_; }
};

std::optional<Decimal> Decimal::fromString(std::string_view text) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  std::string digits;  // significant digits, integer and fraction parts together
  int64_t fractionDigits = 0;
  bool sawDigit = false;
  for (; i < text.size() && isDigit(text[i]); ++i) {
    sawDigit = true;
    if (!digits.empty() || text[i] != '0') digits += text[i];
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    for (; i < text.size() && isDigit(text[i]); ++i) {
      sawDigit = true;
      ++fractionDigits;
      if (!digits.empty() || text[i] != '0') digits += text[i];
    }
  }
  if (!sawDigit) return std::nullopt;

  int64_t exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool exponentNegative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) exponentNegative = text[i++] == '-';
    if (i >= text.size() || !isDigit(text[i])) return std::nullopt;
    for (; i < text.size() && isDigit(text[i]); ++i) {
      // Past a million the value cannot fit unless it is zero; keep reading so the text is still checked.
      if (exponent < 1000000) exponent = exponent * 10 + (text[i] - '0');
    }
    if (exponentNegative) exponent = -exponent;
  }
  if (i != text.size()) return std::nullopt;
  if (digits.empty()) return Decimal();

  // value = digits × 10^(exponent - fractionDigits); drop trailing zeros into the exponent.
  int64_t power = exponent - fractionDigits;
  while (digits.back() == '0') {
    digits.pop_back();
    ++power;
  }
  const auto count = static_cast<int64_t>(digits.size());
  if (count > kMaxDigits) return std::nullopt;
  if (power >= 0 && count + power > kMaxDigits) return std::nullopt;
  if (power < 0 && -power > kMaxScale) return std::nullopt;

  Wide mantissa = 0;
  for (char c : digits) mantissa = mantissa * 10 + (c - '0');
  if (power > 0) mantissa *= pow10(static_cast<int>(power));
  if (negative) mantissa = -mantissa;
  return DecimalAccess::make(mantissa, power < 0 ? -power : 0);
}

std::optional<Decimal> Decimal::fromJsonNumber(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (error != std::errc()) return std::nullopt;
  return fromString(std::string_view(buffer, static_cast<size_t>(end - buffer)));
}

std::optional<Decimal> Decimal::fromMantissa(int64_t mantissa, int exponent) {
  if (mantissa == 0) return Decimal();
  // An int64 has at most 19 digits, so anything further out cannot fit.
  if (exponent > kMaxDigits || exponent < -(kMaxScale + 19)) return std::nullopt;
  Wide m = mantissa;
  if (exponent > 0) m *= pow10(exponent);
  return DecimalAccess::make(m, exponent < 0 ? -exponent : 0);
}

std::string Decimal::toString() const {
  std::string digits = digitsOf(mantissa_);
  std::string out = mantissa_ < 0 ? "-" : "";
  if (scale_ == 0) return out + digits;
  const auto scale = static_cast<size_t>(scale_);
  if (digits.size() <= scale) digits.insert(0, scale - digits.size() + 1, '0');
  out += digits.substr(0, digits.size() - scale);
  out += '.';
  out += digits.substr(digits.size() - scale);
  return out;
}

std::string Decimal::toString(int scale, RoundingMode mode) const {
  scale = clampScale(scale);
  const Decimal r = rounded(scale, mode);
  std::string out = r.toString();
  if (scale == 0) return out;
  if (r.scale_ == 0) out += '.';
  out.append(static_cast<size_t>(scale - r.scale_), '0');
  return out;
}

double Decimal::toDouble() const {
  const std::string text = toString();
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

Decimal Decimal::negated() const {
  Decimal d = *this;
  d.mantissa_ = -mantissa_;  // |mantissa_| < 10^38 so the negation always fits
  return d;
}

Decimal Decimal::abs() const { return mantissa_ < 0 ? negated() : *this; }

Decimal Decimal::rounded(int scale, RoundingMode mode) const {
  scale = clampScale(scale);
  if (scale_ <= scale) return *this;
  const Wide q = divideRounded(toWide(mantissa_), pow10(scale_ - scale), mode);
  // Rounding away a fraction adds at most one to the last kept digit: the result still fits.
  return DecimalAccess::make(q, scale).value_or(*this);
}

std::optional<Decimal> Decimal::adding(const Decimal& other) const {
  const int scale = std::max(scale_, other.scale_);
  const Wide sum = toWide(mantissa_) * pow10(scale - scale_) + toWide(other.mantissa_) * pow10(scale - other.scale_);
  return DecimalAccess::make(sum, scale);
}

std::optional<Decimal> Decimal::subtracting(const Decimal& other) const { return adding(other.negated()); }

std::optional<Decimal> Decimal::multiplying(const Decimal& other) const {
  return DecimalAccess::make(toWide(mantissa_) * toWide(other.mantissa_), scale_ + other.scale_);
}

std::optional<Decimal> Decimal::multiplying(const Decimal& other, int scale, RoundingMode mode) const {
  scale = clampScale(scale);
  Wide product = toWide(mantissa_) * toWide(other.mantissa_);
  const int productScale = scale_ + other.scale_;
  if (productScale > scale) {
    product = divideRounded(product, pow10(productScale - scale), mode);
    return DecimalAccess::make(product, scale);
  }
  return DecimalAccess::make(product, productScale);
}

std::optional<Decimal> Decimal::dividing(const Decimal& by, int scale, RoundingMode mode) const {
  if (by.mantissa_ == 0) return std::nullopt;
  scale = clampScale(scale);
  // (a / 10^sa) / (b / 10^sb) × 10^scale = a × 10^(sb + scale) / (b × 10^sa)
  Wide num = toWide(mantissa_) * pow10(by.scale_ + scale);
  Wide den = toWide(by.mantissa_) * pow10(scale_);
  if (den < 0) {
    den = -den;
    num = -num;
  }
  return DecimalAccess::make(divideRounded(num, den, mode), scale);
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
  if (DecimalAccess::scale(a) == DecimalAccess::scale(b)) {
    return DecimalAccess::rawMantissa(a) <=> DecimalAccess::rawMantissa(b);
  }
  const int scale = std::max(DecimalAccess::scale(a), DecimalAccess::scale(b));
  const Wide x = DecimalAccess::mantissa(a) * pow10(scale - DecimalAccess::scale(a));
  const Wide y = DecimalAccess::mantissa(b) * pow10(scale - DecimalAccess::scale(b));
  if (x < y) return std::strong_ordering::less;
  if (x > y) return std::strong_ordering::greater;
  return std::strong_ordering::equal;
}

std::optional<Decimal> operator+(const Decimal& a, const Decimal& b) { return a.adding(b); }
std::optional<Decimal> operator-(const Decimal& a, const Decimal& b) { return a.subtracting(b); }
std::optional<Decimal> operator*(const Decimal& a, const Decimal& b) { return a.multiplying(b); }

std::optional<Decimal> operator+(const std::optional<Decimal>& a, const std::optional<Decimal>& b) {
  if (!a || !b) return std::nullopt;
  return a->adding(*b);
}
std::optional<Decimal> operator-(const std::optional<Decimal>& a, const std::optional<Decimal>& b) {
  if (!a || !b) return std::nullopt;
  return a->subtracting(*b);
}
std::optional<Decimal> operator*(const std::optional<Decimal>& a, const std::optional<Decimal>& b) {
  if (!a || !b) return std::nullopt;
  return a->multiplying(*b);
}

std::ostream& operator<<(std::ostream& out, const Decimal& value) { return out << value.toString(); }

}  // namespace platform
