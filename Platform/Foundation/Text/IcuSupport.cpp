#include "Foundation/Text/IcuSupport.h"

#include <cmath>
#include <map>
#include <mutex>

#include "Foundation/Text/Text.h"

namespace platform::icu_support {

icu::UnicodeString toIcu(std::string_view utf8) {
  const std::u16string utf16 = text::toUtf16(utf8);
  return icu::UnicodeString(utf16.data(), static_cast<int32_t>(utf16.size()));
}

std::string fromIcu(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

icu::Locale locale(const std::string& identifier) { return icu::Locale(identifier.c_str()); }

std::shared_ptr<const icu::TimeZone> timeZone(std::string_view identifier) {
  // Reading a zone's rules is not free and formatters are made often: known zones are kept. Unknown names
  // (which may come from outside) are not, so the cache stays as small as the set of real zones.
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const icu::TimeZone>, std::less<>> cache;
  {
    std::lock_guard lock(mutex);
    if (auto it = cache.find(identifier); it != cache.end()) return it->second;
  }
  if (identifier.empty()) return nullptr;
  std::shared_ptr<const icu::TimeZone> zone(icu::TimeZone::createTimeZone(toIcu(identifier)));
  if (!zone || *zone == icu::TimeZone::getUnknown()) return nullptr;
  std::lock_guard lock(mutex);
  return cache.emplace(std::string(identifier), std::move(zone)).first->second;
}

double toUDate(Date date) {
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(date.time_since_epoch()).count();
  return static_cast<double>(micros) / 1000.0;
}

std::optional<Date> fromUDate(double udate) {
  if (!std::isfinite(udate)) return std::nullopt;
  using Millis = std::chrono::duration<double, std::milli>;
  // Keep a margin of one second inside what Date's duration can hold.
  const double limit = std::chrono::duration_cast<Millis>(Date::duration::max()).count() - 1000.0;
  if (udate > limit || udate < -limit) return std::nullopt;
  const auto micros = static_cast<int64_t>(std::llround(udate * 1000.0));
  return Date(std::chrono::duration_cast<Date::duration>(std::chrono::microseconds(micros)));
}

Error error(const std::string& domain, int64_t code, const std::string& what, UErrorCode status) {
  return Error(domain, code, what + " (" + u_errorName(status) + ")");
}

}  // namespace platform::icu_support
