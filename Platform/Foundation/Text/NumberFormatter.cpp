#include "Foundation/Text/NumberFormatter.h"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/fmtable.h>
#include <unicode/numfmt.h>
#include <unicode/parsepos.h>

#include <algorithm>

#include "Foundation/Errors/Log.h"
#include "Foundation/Text/IcuSupport.h"
#include "Foundation/Text/Text.h"

namespace platform {

struct NumberFormatter::Cache {
  // Null when ICU could not make a formatter for the locale and style; formatting then gives "".
  std::unique_ptr<icu::DecimalFormat> format;
};

namespace {

icu::NumberFormat::ERoundingMode icuRounding(RoundingMode mode) {
  switch (mode) {
    case RoundingMode::Ceiling:
      return icu::NumberFormat::kRoundCeiling;
    case RoundingMode::Floor:
      return icu::NumberFormat::kRoundFloor;
    case RoundingMode::Down:
      return icu::NumberFormat::kRoundDown;
    case RoundingMode::Up:
      return icu::NumberFormat::kRoundUp;
    case RoundingMode::HalfEven:
      return icu::NumberFormat::kRoundHalfEven;
    case RoundingMode::HalfDown:
      return icu::NumberFormat::kRoundHalfDown;
    case RoundingMode::HalfUp:
      return icu::NumberFormat::kRoundHalfUp;
  }
  return icu::NumberFormat::kRoundHalfEven;
}

int clampDigits(int digits) { return std::clamp(digits, 0, 100); }

// A currency code as ISO 4217 writes it, or nothing.
std::optional<std::u16string> isoCurrency(const std::string& code) {
  if (code.size() != 3) return std::nullopt;
  std::u16string out;
  for (char c : code) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c < 'A' || c > 'Z') return std::nullopt;
    out.push_back(static_cast<char16_t>(c));
  }
  return out;
}

// Parses the whole of `subject`; nothing unless every character was taken.
std::optional<Decimal> parseWhole(const icu::DecimalFormat& format, const icu::UnicodeString& subject) {
  icu::Formattable result;
  icu::ParsePosition position(0);
  format.parse(subject, result, position);
  if (position.getErrorIndex() >= 0 || position.getIndex() != subject.length()) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  const icu::StringPiece number = result.getDecimalNumber(status);
  if (U_FAILURE(status)) return std::nullopt;
  // ICU writes large or tiny values with an exponent ("1.5E+40"), which fromString reads; NaN and
  // infinities are refused there.
  return Decimal::fromString(std::string_view(number.data(), static_cast<size_t>(number.length())));
}

}  // namespace

NumberFormatter::NumberFormatter() = default;

NumberFormatter::NumberFormatter(NumberStyle style, std::string locale) {
  settings_.style = style;
  settings_.locale = std::move(locale);
}

NumberFormatter::NumberFormatter(const NumberFormatter& other) {
  std::lock_guard lock(other.mutex_);
  settings_ = other.settings_;
}

NumberFormatter& NumberFormatter::operator=(const NumberFormatter& other) {
  if (this == &other) return *this;
  std::scoped_lock lock(mutex_, other.mutex_);
  settings_ = other.settings_;
  cache_.reset();
  return *this;
}

NumberFormatter::~NumberFormatter() = default;

template <class F>
void NumberFormatter::change(F&& f) {
  std::lock_guard lock(mutex_);
  f(settings_);
  cache_.reset();
}

void NumberFormatter::setNumberStyle(NumberStyle style) {
  change([&](Settings& s) { s.style = style; });
}
void NumberFormatter::setLocale(std::string locale) {
  change([&](Settings& s) { s.locale = std::move(locale); });
}
void NumberFormatter::setCurrencyCode(std::string code) {
  change([&](Settings& s) { s.currencyCode = std::move(code); });
}
void NumberFormatter::setCurrencySymbol(std::optional<std::string> symbol) {
  change([&](Settings& s) { s.currencySymbol = std::move(symbol); });
}
void NumberFormatter::setDecimalSeparator(std::optional<std::string> separator) {
  change([&](Settings& s) { s.decimalSeparator = std::move(separator); });
}
void NumberFormatter::setGroupingSeparator(std::optional<std::string> separator) {
  change([&](Settings& s) { s.groupingSeparator = std::move(separator); });
}
void NumberFormatter::setUsesGroupingSeparator(std::optional<bool> uses) {
  change([&](Settings& s) { s.usesGrouping = uses; });
}
void NumberFormatter::setGroupingSize(std::optional<int> size) {
  change([&](Settings& s) { s.groupingSize = size; });
}
void NumberFormatter::setMinimumFractionDigits(std::optional<int> digits) {
  change([&](Settings& s) { s.minimumFractionDigits = digits; });
}
void NumberFormatter::setMaximumFractionDigits(std::optional<int> digits) {
  change([&](Settings& s) { s.maximumFractionDigits = digits; });
}
void NumberFormatter::setMinimumIntegerDigits(std::optional<int> digits) {
  change([&](Settings& s) { s.minimumIntegerDigits = digits; });
}
void NumberFormatter::setRoundingMode(RoundingMode mode) {
  change([&](Settings& s) { s.roundingMode = mode; });
}
void NumberFormatter::setPositivePrefix(std::optional<std::string> prefix) {
  change([&](Settings& s) { s.positivePrefix = std::move(prefix); });
}
void NumberFormatter::setNegativePrefix(std::optional<std::string> prefix) {
  change([&](Settings& s) { s.negativePrefix = std::move(prefix); });
}
void NumberFormatter::setPositiveSuffix(std::optional<std::string> suffix) {
  change([&](Settings& s) { s.positiveSuffix = std::move(suffix); });
}
void NumberFormatter::setNegativeSuffix(std::optional<std::string> suffix) {
  change([&](Settings& s) { s.negativeSuffix = std::move(suffix); });
}
void NumberFormatter::setLenient(bool lenient) {
  change([&](Settings& s) { s.lenient = lenient; });
}

NumberFormatter::Cache& NumberFormatter::cache() const {
  if (cache_) return *cache_;
  cache_ = std::make_unique<Cache>();
  const Settings& s = settings_;
  UErrorCode status = U_ZERO_ERROR;
  const UNumberFormatStyle style = s.style == NumberStyle::Percent    ? UNUM_PERCENT
                                   : s.style == NumberStyle::Currency ? UNUM_CURRENCY
                                                                      : UNUM_DECIMAL;
  std::unique_ptr<icu::NumberFormat> created(
      icu::NumberFormat::createInstance(icu_support::locale(s.locale), style, status));
  auto* format = dynamic_cast<icu::DecimalFormat*>(created.get());
  if (U_FAILURE(status) || !format) {
    log::warning("NumberFormatter", "ICU has no number format for " + s.locale + " (" + u_errorName(status) + ")");
    return *cache_;
  }
  cache_->format.reset(format);
  static_cast<void>(created.release());  // now owned by the cache

  if (s.style == NumberStyle::None) {
    format->setMaximumFractionDigits(0);
    format->setGroupingUsed(false);
  }
  if (!s.currencyCode.empty()) {
    if (const auto code = isoCurrency(s.currencyCode)) {
      status = U_ZERO_ERROR;
      format->setCurrency(code->c_str(), status);
      if (U_FAILURE(status)) log::warning("NumberFormatter", "ICU refuses the currency " + s.currencyCode);
    } else {
      log::warning("NumberFormatter", "not a currency code: " + s.currencyCode);
    }
  }
  if (s.decimalSeparator || s.groupingSeparator || s.currencySymbol) {
    icu::DecimalFormatSymbols symbols(*format->getDecimalFormatSymbols());
    if (s.decimalSeparator) {
      const icu::UnicodeString separator = icu_support::toIcu(*s.decimalSeparator);
      symbols.setSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol, separator);
      symbols.setSymbol(icu::DecimalFormatSymbols::kMonetarySeparatorSymbol, separator);
    }
    if (s.groupingSeparator) {
      const icu::UnicodeString separator = icu_support::toIcu(*s.groupingSeparator);
      symbols.setSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol, separator);
      symbols.setSymbol(icu::DecimalFormatSymbols::kMonetaryGroupingSeparatorSymbol, separator);
    }
    if (s.currencySymbol) {
      symbols.setSymbol(icu::DecimalFormatSymbols::kCurrencySymbol, icu_support::toIcu(*s.currencySymbol));
    }
    format->setDecimalFormatSymbols(symbols);
  }
  if (s.usesGrouping) format->setGroupingUsed(static_cast<UBool>(*s.usesGrouping));
  if (s.groupingSize) format->setGroupingSize(clampDigits(*s.groupingSize));
  if (s.minimumFractionDigits) format->setMinimumFractionDigits(clampDigits(*s.minimumFractionDigits));
  if (s.maximumFractionDigits) format->setMaximumFractionDigits(clampDigits(*s.maximumFractionDigits));
  if (s.minimumIntegerDigits) format->setMinimumIntegerDigits(clampDigits(*s.minimumIntegerDigits));
  format->setRoundingMode(icuRounding(s.roundingMode));
  if (s.positivePrefix) format->setPositivePrefix(icu_support::toIcu(*s.positivePrefix));
  if (s.negativePrefix) format->setNegativePrefix(icu_support::toIcu(*s.negativePrefix));
  if (s.positiveSuffix) format->setPositiveSuffix(icu_support::toIcu(*s.positiveSuffix));
  if (s.negativeSuffix) format->setNegativeSuffix(icu_support::toIcu(*s.negativeSuffix));
  format->setLenient(static_cast<UBool>(s.lenient));
  return *cache_;
}

NumberStyle NumberFormatter::numberStyle() const {
  std::lock_guard lock(mutex_);
  return settings_.style;
}

std::string NumberFormatter::locale() const {
  std::lock_guard lock(mutex_);
  return settings_.locale;
}

RoundingMode NumberFormatter::roundingMode() const {
  std::lock_guard lock(mutex_);
  return settings_.roundingMode;
}

bool NumberFormatter::isLenient() const {
  std::lock_guard lock(mutex_);
  return settings_.lenient;
}

template <class F>
auto NumberFormatter::withFormat(F&& read) const {
  std::lock_guard lock(mutex_);
  return read(cache().format.get());
}

namespace {

using Format = const icu::DecimalFormat*;

// One of the texts before or after the digits, read by `get` (empty without a formatter).
template <class Get>
std::string affix(Format format, Get get) {
  icu::UnicodeString out;
  if (format) get(*format, out);
  return icu_support::fromIcu(out);
}

// A symbol of the formatter; currency formats use the locale's monetary separators, which may differ
// from the plain ones.
std::string symbol(Format format, NumberStyle style, icu::DecimalFormatSymbols::ENumberFormatSymbol plain,
                   icu::DecimalFormatSymbols::ENumberFormatSymbol monetary) {
  return icu_support::fromIcu(
      format->getDecimalFormatSymbols()->getSymbol(style == NumberStyle::Currency ? monetary : plain));
}

// A double or an integer in the format ("" without a formatter).
template <class Value>
std::string formatted(Format format, Value value) {
  icu::UnicodeString out;
  if (format) format->format(value, out);
  return icu_support::fromIcu(out);
}

}  // namespace

std::string NumberFormatter::currencyCode() const {
  return withFormat([&](Format format) {
    if (!format) return settings_.currencyCode;
    const char16_t* code = format->getCurrency();
    return code ? text::toUtf8(code) : std::string();
  });
}

std::string NumberFormatter::currencySymbol() const {
  return withFormat([&](Format format) {
    if (!format) return settings_.currencySymbol.value_or("");
    return icu_support::fromIcu(
        format->getDecimalFormatSymbols()->getSymbol(icu::DecimalFormatSymbols::kCurrencySymbol));
  });
}

std::string NumberFormatter::decimalSeparator() const {
  return withFormat([&](Format format) {
    if (!format) return settings_.decimalSeparator.value_or(".");
    return symbol(format, settings_.style, icu::DecimalFormatSymbols::kDecimalSeparatorSymbol,
                  icu::DecimalFormatSymbols::kMonetarySeparatorSymbol);
  });
}

std::string NumberFormatter::groupingSeparator() const {
  return withFormat([&](Format format) {
    if (!format) return settings_.groupingSeparator.value_or(",");
    return symbol(format, settings_.style, icu::DecimalFormatSymbols::kGroupingSeparatorSymbol,
                  icu::DecimalFormatSymbols::kMonetaryGroupingSeparatorSymbol);
  });
}

bool NumberFormatter::usesGroupingSeparator() const {
  return withFormat([](Format format) { return format ? static_cast<bool>(format->isGroupingUsed()) : false; });
}

int NumberFormatter::groupingSize() const {
  return withFormat([](Format format) { return format ? format->getGroupingSize() : 0; });
}

int NumberFormatter::minimumFractionDigits() const {
  return withFormat([](Format format) { return format ? format->getMinimumFractionDigits() : 0; });
}

int NumberFormatter::maximumFractionDigits() const {
  return withFormat([](Format format) { return format ? format->getMaximumFractionDigits() : 0; });
}

int NumberFormatter::minimumIntegerDigits() const {
  return withFormat([](Format format) { return format ? format->getMinimumIntegerDigits() : 0; });
}

std::string NumberFormatter::positivePrefix() const {
  return withFormat([](Format format) { return affix(format, [](auto& f, auto& out) { f.getPositivePrefix(out); }); });
}

std::string NumberFormatter::negativePrefix() const {
  return withFormat([](Format format) { return affix(format, [](auto& f, auto& out) { f.getNegativePrefix(out); }); });
}

std::string NumberFormatter::positiveSuffix() const {
  return withFormat([](Format format) { return affix(format, [](auto& f, auto& out) { f.getPositiveSuffix(out); }); });
}

std::string NumberFormatter::negativeSuffix() const {
  return withFormat([](Format format) { return affix(format, [](auto& f, auto& out) { f.getNegativeSuffix(out); }); });
}

std::string NumberFormatter::stringFromDecimal(const Decimal& value) const {
  const std::string digits = value.toString();
  return withFormat([&](Format format) -> std::string {
    if (!format) return {};
    icu::UnicodeString out;
    UErrorCode status = U_ZERO_ERROR;
    format->format(icu::StringPiece(digits.data(), static_cast<int32_t>(digits.size())), out, nullptr, status);
    if (U_FAILURE(status)) return {};
    return icu_support::fromIcu(out);
  });
}

std::string NumberFormatter::stringFromDouble(double value) const {
  return withFormat([&](Format format) { return formatted(format, value); });
}

std::string NumberFormatter::stringFromInteger(int64_t value) const {
  return withFormat([&](Format format) { return formatted(format, value); });
}

std::optional<Decimal> NumberFormatter::decimalFromString(std::string_view text) const {
  const std::string trimmedText = text::trimmed(text);
  if (trimmedText.empty()) return std::nullopt;
  return withFormat([&](Format format) -> std::optional<Decimal> {
    if (!format) return std::nullopt;
    const icu::UnicodeString subject = icu_support::toIcu(trimmedText);
    if (auto value = parseWhole(*format, subject)) return value;
    // Locales put no-break spaces (U+00A0, U+202F) between symbol and digits or between digit groups;
    // a person types ordinary ones.
    if (subject.indexOf(u' ') < 0) return std::nullopt;
    for (const char16_t space : {u'\u00a0', u'\u202f'}) {
      icu::UnicodeString respaced(subject);
      respaced.findAndReplace(u" ", icu::UnicodeString(space));
      if (auto value = parseWhole(*format, respaced)) return value;
    }
    return std::nullopt;
  });
}

}  // namespace platform
