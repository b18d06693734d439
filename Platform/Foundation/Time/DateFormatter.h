#pragma once
// Dates to text and back with ICU: a pattern ("yyyy-MM-dd'T'HH:mm:ss.SSSZ", "dd/MM/yyyy",
// "EEEE d 'de' MMMM") or a locale's date and time styles, in a locale and a time zone.
//
// Defaults: locale "en_US_POSIX" (fixed, machine-readable output), time zone "UTC", strict parsing.
// Parsing takes the whole text: text that does not match the whole pattern, or names an impossible date
// (30 February when strict), gives nothing.
//
// The ICU formatter is made on first use and kept until a setting changes, so keep one DateFormatter and
// reuse it. ICU formatters are not thread-safe; this one serialises its use with an internal lock, so a
// formatter that is configured first may then be shared between threads (each thread having its own
// avoids waiting).

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "Foundation/Time/Clock.h"

namespace platform {

enum class DateStyle { None, Short, Medium, Long, Full };

class DateFormatter {
 public:
  // No pattern and no styles: formats to "" and parses nothing until one is set.
  DateFormatter();
  // An unknown time zone leaves UTC (and logs a warning).
  explicit DateFormatter(std::string pattern, std::string locale = "en_US_POSIX", const std::string& timeZone = "UTC");
  // The locale's own formats, e.g. withStyles(DateStyle::Short, DateStyle::None, "es_AR") gives "15/1/26".
  static DateFormatter withStyles(DateStyle dateStyle, DateStyle timeStyle, std::string locale = "en_US_POSIX",
                                  const std::string& timeZone = "UTC");

  DateFormatter(const DateFormatter& other);
  DateFormatter& operator=(const DateFormatter& other);
  DateFormatter(DateFormatter&& other) noexcept;
  DateFormatter& operator=(DateFormatter&& other) noexcept;
  ~DateFormatter();

  // Setting a pattern clears the styles, and setting a style clears the pattern.
  void setDateFormat(std::string pattern);
  void setDateStyle(DateStyle style);
  void setTimeStyle(DateStyle style);
  // The locale's best pattern for the fields of a template ("MMMd" → "MMM d" in en_US, "d MMM" in es_AR),
  // resolved now with the current locale. False (and nothing changed) when ICU cannot resolve it.
  bool setLocalizedDateFormatFromTemplate(std::string_view fieldsTemplate);
  void setLocale(std::string locale);
  // False, leaving the zone unchanged, for a zone ICU does not know.
  bool setTimeZone(std::string_view identifier);
  void setLenient(bool lenient);

  // The pattern in use: the one set, or the one the styles give in the locale.
  std::string dateFormat() const;
  DateStyle dateStyle() const { return dateStyle_; }
  DateStyle timeStyle() const { return timeStyle_; }
  const std::string& locale() const { return locale_; }
  const std::string& timeZone() const { return timeZone_; }
  bool isLenient() const { return lenient_; }

  std::string stringFromDate(Date date) const;
  std::optional<Date> dateFromString(std::string_view text) const;

 private:
  struct Cache;
  Cache* cache() const;  // with mutex_ held

  std::string pattern_;
  DateStyle dateStyle_ = DateStyle::None;
  DateStyle timeStyle_ = DateStyle::None;
  std::string locale_ = "en_US_POSIX";
  std::string timeZone_ = "UTC";
  bool lenient_ = false;

  mutable std::mutex mutex_;
  mutable std::unique_ptr<Cache> cache_;
};

// ISO 8601 / RFC 3339 in UTC: "2026-01-15T12:00:00Z", or "2026-01-15T12:00:00.250Z" with milliseconds.
std::string iso8601String(Date date, bool withFractionalSeconds = false);
// "2026-01-15T12:00:00Z", with any number of fraction digits ("...:00.5Z") and with an offset instead of
// Z ("+03:00", "-0300", "+03"). 't' and 'z' are taken too. Nothing for anything else, for impossible
// fields (month 13, 30 February, 24:00) and for a moment outside what Date can hold.
std::optional<Date> dateFromISO8601(std::string_view text);

}  // namespace platform
