#pragma once
// Conversions between our strings, locales and dates and ICU's, shared by the formatter and text sources
// of this library. Not part of the platform's interface: nothing outside Foundation includes it.

#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>
#include <unicode/utypes.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Foundation/Errors/Error.h"
#include "Foundation/Time/Clock.h"

namespace platform::icu_support {

// Invalid UTF-8 becomes U+FFFD, one per maximal invalid subsequence (the same rule as text::toUtf16).
icu::UnicodeString toIcu(std::string_view utf8);
std::string fromIcu(const icu::UnicodeString& text);
// A locale from an identifier such as "es_AR", "pt-BR" or "en_US_POSIX"; ICU takes either separator.
icu::Locale locale(const std::string& identifier);

// Milliseconds since 1970 as ICU counts them, and back. Sub-millisecond precision is kept as a fraction;
// a time outside what Date can hold gives nothing.
double toUDate(Date date);
std::optional<Date> fromUDate(double udate);

// A zone ICU knows (Olson name, "UTC", "GMT-03:00"), shared and never changed; null for an unknown one.
std::shared_ptr<const icu::TimeZone> timeZone(std::string_view identifier);

// An Error in `domain` carrying ICU's name for the status.
Error error(const std::string& domain, int64_t code, const std::string& what, UErrorCode status);

}  // namespace platform::icu_support
