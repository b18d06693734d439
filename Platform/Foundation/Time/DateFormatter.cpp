#include "Foundation/Time/DateFormatter.h"

#include <unicode/datefmt.h>
#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>

#include "Foundation/Errors/Log.h"
#include "Foundation/Text/IcuSupport.h"

namespace platform {

struct DateFormatter::Cache {
  // Null when the settings make no formatter (no pattern or style, or a pattern ICU rejects).
  std::unique_ptr<icu::DateFormat> format;
};

namespace {

icu::DateFormat::EStyle icuStyle(DateStyle style) {
  switch (style) {
    case DateStyle::None:
      return icu::DateFormat::kNone;
    case DateStyle::Short:
      return icu::DateFormat::kShort;
    case DateStyle::Medium:
      return icu::DateFormat::kMedium;
    case DateStyle::Long:
      return icu::DateFormat::kLong;
    case DateStyle::Full:
      return icu::DateFormat::kFull;
  }
  return icu::DateFormat::kNone;
}

}  // namespace

DateFormatter::DateFormatter() = default;

DateFormatter::DateFormatter(std::string pattern, std::string locale, const std::string& timeZone)
    : pattern_(std::move(pattern)), locale_(std::move(locale)) {
  if (!setTimeZone(timeZone)) log::warning("DateFormatter", "unknown time zone " + timeZone + ", using UTC");
}

DateFormatter DateFormatter::withStyles(DateStyle dateStyle, DateStyle timeStyle, std::string locale,
                                        const std::string& timeZone) {
  DateFormatter formatter({}, std::move(locale), timeZone);
  formatter.dateStyle_ = dateStyle;
  formatter.timeStyle_ = timeStyle;
  return formatter;
}

DateFormatter::DateFormatter(const DateFormatter& other) {
  std::lock_guard lock(other.mutex_);
  pattern_ = other.pattern_;
  dateStyle_ = other.dateStyle_;
  timeStyle_ = other.timeStyle_;
  locale_ = other.locale_;
  timeZone_ = other.timeZone_;
  lenient_ = other.lenient_;
}

DateFormatter& DateFormatter::operator=(const DateFormatter& other) {
  if (this == &other) return *this;
  std::scoped_lock lock(mutex_, other.mutex_);
  pattern_ = other.pattern_;
  dateStyle_ = other.dateStyle_;
  timeStyle_ = other.timeStyle_;
  locale_ = other.locale_;
  timeZone_ = other.timeZone_;
  lenient_ = other.lenient_;
  cache_.reset();
  return *this;
}

DateFormatter::DateFormatter(DateFormatter&& other) noexcept {
  std::lock_guard lock(other.mutex_);
  pattern_ = std::move(other.pattern_);
  dateStyle_ = other.dateStyle_;
  timeStyle_ = other.timeStyle_;
  locale_ = std::move(other.locale_);
  timeZone_ = std::move(other.timeZone_);
  lenient_ = other.lenient_;
  cache_ = std::move(other.cache_);
}

DateFormatter& DateFormatter::operator=(DateFormatter&& other) noexcept {
  if (this == &other) return *this;
  std::scoped_lock lock(mutex_, other.mutex_);
  pattern_ = std::move(other.pattern_);
  dateStyle_ = other.dateStyle_;
  timeStyle_ = other.timeStyle_;
  locale_ = std::move(other.locale_);
  timeZone_ = std::move(other.timeZone_);
  lenient_ = other.lenient_;
  cache_ = std::move(other.cache_);
  return *this;
}

DateFormatter::~DateFormatter() = default;

void DateFormatter::setDateFormat(std::string pattern) {
  std::lock_guard lock(mutex_);
  pattern_ = std::move(pattern);
  dateStyle_ = DateStyle::None;
  timeStyle_ = DateStyle::None;
  cache_.reset();
}

void DateFormatter::setDateStyle(DateStyle style) {
  std::lock_guard lock(mutex_);
  pattern_.clear();
  dateStyle_ = style;
  cache_.reset();
}

void DateFormatter::setTimeStyle(DateStyle style) {
  std::lock_guard lock(mutex_);
  pattern_.clear();
  timeStyle_ = style;
  cache_.reset();
}

bool DateFormatter::setLocalizedDateFormatFromTemplate(std::string_view fieldsTemplate) {
  std::string locale;
  {
    std::lock_guard lock(mutex_);
    locale = locale_;
  }
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::DateTimePatternGenerator> generator(
      icu::DateTimePatternGenerator::createInstance(icu_support::locale(locale), status));
  if (U_FAILURE(status) || !generator) return false;
  const icu::UnicodeString pattern = generator->getBestPattern(icu_support::toIcu(fieldsTemplate), status);
  if (U_FAILURE(status) || pattern.isEmpty()) return false;
  setDateFormat(icu_support::fromIcu(pattern));
  return true;
}

void DateFormatter::setLocale(std::string locale) {
  std::lock_guard lock(mutex_);
  locale_ = std::move(locale);
  cache_.reset();
}

bool DateFormatter::setTimeZone(std::string_view identifier) {
  if (!icu_support::timeZone(identifier)) return false;
  std::lock_guard lock(mutex_);
  timeZone_ = std::string(identifier);
  cache_.reset();
  return true;
}

void DateFormatter::setLenient(bool lenient) {
  std::lock_guard lock(mutex_);
  lenient_ = lenient;
  cache_.reset();
}

DateFormatter::Cache* DateFormatter::cache() const {
  if (cache_) return cache_.get();
  auto cache = std::make_unique<Cache>();
  const icu::Locale locale = icu_support::locale(locale_);
  UErrorCode status = U_ZERO_ERROR;
  if (!pattern_.empty()) {
    cache->format = std::make_unique<icu::SimpleDateFormat>(icu_support::toIcu(pattern_), locale, status);
  } else if (dateStyle_ != DateStyle::None || timeStyle_ != DateStyle::None) {
    cache->format.reset(icu::DateFormat::createDateTimeInstance(icuStyle(dateStyle_), icuStyle(timeStyle_), locale));
  }
  if (U_FAILURE(status)) {
    log::warning("DateFormatter", "ICU rejects the date pattern \"" + pattern_ + "\" (" + u_errorName(status) + ")");
    cache->format.reset();
  }
  if (cache->format) {
    if (auto zone = icu_support::timeZone(timeZone_)) cache->format->setTimeZone(*zone);
    cache->format->setLenient(static_cast<UBool>(lenient_));
  }
  cache_ = std::move(cache);
  return cache_.get();
}

std::string DateFormatter::dateFormat() const {
  std::lock_guard lock(mutex_);
  if (!pattern_.empty()) return pattern_;
  const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(cache()->format.get());
  if (!simple) return {};
  icu::UnicodeString pattern;
  simple->toPattern(pattern);
  return icu_support::fromIcu(pattern);
}

std::string DateFormatter::stringFromDate(Date date) const {
  std::lock_guard lock(mutex_);
  const auto* format = cache()->format.get();
  if (!format) return {};
  icu::UnicodeString out;
  format->format(icu_support::toUDate(date), out);
  return icu_support::fromIcu(out);
}

std::optional<Date> DateFormatter::dateFromString(std::string_view text) const {
  std::lock_guard lock(mutex_);
  const auto* format = cache()->format.get();
  if (!format || text.empty()) return std::nullopt;
  const icu::UnicodeString subject = icu_support::toIcu(text);
  icu::ParsePosition position(0);
  const UDate udate = format->parse(subject, position);
  if (position.getErrorIndex() >= 0 || position.getIndex() != subject.length()) return std::nullopt;
  return icu_support::fromUDate(udate);
}

}  // namespace platform
