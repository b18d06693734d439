#pragma once
// Numbers to text and back with ICU, in a locale: plain, decimal, percent and currency styles, with the
// separators, digits, rounding, currency symbol and affixes a screen may set on top of the locale's.
//
//   NumberFormatter price(NumberStyle::Currency, "es_AR");
//   price.setCurrencyCode("ARS");
//   price.stringFromDecimal(*Decimal::fromString("1234.5"));  // "$ 1.234,50" (a no-break space)
//
// Decimals are formatted exactly (ICU reads their decimal text, never a binary double). Defaults: style
// None (integers, no grouping), locale "en_US_POSIX", rounding half-even, strict parsing. Getters give
// the values in effect, the locale's where nothing was set.
//
// The ICU formatter is made on first use and kept until a setting changes. Uses are serialised by an
// internal lock, so a formatter that is configured first may then be shared, as price formatters are.

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "Foundation/Text/Decimal.h"

namespace platform {

enum class NumberStyle {
  None,      // integers: no fraction digits, no grouping
  Decimal,   // the locale's decimal format: "1,234.568"
  Percent,   // 0.25 is "25%"
  Currency,  // the locale's currency format with the currency code's symbol and digits
};

class NumberFormatter {
 public:
  NumberFormatter();
  explicit NumberFormatter(NumberStyle style, std::string locale = "en_US_POSIX");
  NumberFormatter(const NumberFormatter& other);
  NumberFormatter& operator=(const NumberFormatter& other);
  ~NumberFormatter();

  void setNumberStyle(NumberStyle style);
  void setLocale(std::string locale);
  // An ISO 4217 code ("ARS", "BRL", "USD"); it also sets the fraction digits unless they are set.
  void setCurrencyCode(std::string code);
  // Shown instead of the currency's own symbol ("U$S"); nothing restores the currency's.
  void setCurrencySymbol(std::optional<std::string> symbol);
  void setDecimalSeparator(std::optional<std::string> separator);
  void setGroupingSeparator(std::optional<std::string> separator);
  void setUsesGroupingSeparator(std::optional<bool> uses);
  void setGroupingSize(std::optional<int> size);
  void setMinimumFractionDigits(std::optional<int> digits);
  void setMaximumFractionDigits(std::optional<int> digits);
  void setMinimumIntegerDigits(std::optional<int> digits);
  void setRoundingMode(RoundingMode mode);
  // Replace the pattern's text before or after the digits (currency symbol included when it is part of
  // the prefix). A negative prefix usually carries the minus sign itself: "-$ ".
  void setPositivePrefix(std::optional<std::string> prefix);
  void setNegativePrefix(std::optional<std::string> prefix);
  void setPositiveSuffix(std::optional<std::string> suffix);
  void setNegativeSuffix(std::optional<std::string> suffix);
  // Lenient parsing also takes a missing currency symbol, loose grouping and other near misses. Strict
  // parsing (the default) takes what this formatter writes, with ordinary spaces for no-break ones.
  void setLenient(bool lenient);

  NumberStyle numberStyle() const;
  std::string locale() const;
  std::string currencyCode() const;
  std::string currencySymbol() const;
  std::string decimalSeparator() const;
  std::string groupingSeparator() const;
  bool usesGroupingSeparator() const;
  int groupingSize() const;
  int minimumFractionDigits() const;
  int maximumFractionDigits() const;
  int minimumIntegerDigits() const;
  RoundingMode roundingMode() const;
  std::string positivePrefix() const;
  std::string negativePrefix() const;
  std::string positiveSuffix() const;
  std::string negativeSuffix() const;
  bool isLenient() const;

  std::string stringFromDecimal(const Decimal& value) const;
  std::string stringFromDouble(double value) const;
  std::string stringFromInteger(int64_t value) const;
  // The number the whole text spells in this format (surrounding white space aside), or nothing.
  std::optional<Decimal> decimalFromString(std::string_view text) const;

 private:
  struct Settings {
    NumberStyle style = NumberStyle::None;
    std::string locale = "en_US_POSIX";
    std::string currencyCode;
    std::optional<std::string> currencySymbol;
    std::optional<std::string> decimalSeparator;
    std::optional<std::string> groupingSeparator;
    std::optional<bool> usesGrouping;
    std::optional<int> groupingSize;
    std::optional<int> minimumFractionDigits;
    std::optional<int> maximumFractionDigits;
    std::optional<int> minimumIntegerDigits;
    RoundingMode roundingMode = RoundingMode::HalfEven;
    std::optional<std::string> positivePrefix;
    std::optional<std::string> negativePrefix;
    std::optional<std::string> positiveSuffix;
    std::optional<std::string> negativeSuffix;
    bool lenient = false;
  };
  struct Cache;

  template <class F>
  void change(F&& f);
  Cache& cache() const;  // with mutex_ held
  // Calls `read` with the ICU formatter (null when ICU could not make one), holding the lock.
  template <class F>
  auto withFormat(F&& read) const;

  Settings settings_;
  mutable std::mutex mutex_;
  mutable std::unique_ptr<Cache> cache_;
};

}  // namespace platform
