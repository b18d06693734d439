#include "VDPMS/Campaign/VDPMS.h"

#include <unicode/timezone.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <memory>

#include "Foundation/Archives/KeyedArchiver.h"
#include "Foundation/Archives/KeyedUnarchiver.h"
#include "Foundation/Time/Calendar.h"

VD_REGISTER_CLASS(VDPMS, Object);

namespace {
// The Gregorian calendar of the device's time zone (UTC when the system names none ICU knows).
platform::Calendar deviceCalendar() {
  std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createDefault());
  if (zone) {
    icu::UnicodeString id;
    zone->getID(id);
    std::string text;
    id.toUTF8String(text);
    if (auto calendar = platform::Calendar::inTimeZone(text)) return *calendar;
  }
  return platform::Calendar::utc();
}

int64_t integerPrefix(const std::string& text) {
  size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  int64_t value = 0;
  const int64_t limit = std::numeric_limits<int64_t>::max();
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
    int digit = text[at] - '0';
    value = value > (limit - digit) / 10 ? limit : value * 10 + digit;
  }
  return negative ? -value : value;
}

platform::Date expiryFromNow(int64_t seconds) {
  return platform::dateByAdding(platform::Clock::now(), static_cast<double>(seconds));
}
}  // namespace

VDPMS::VDPMS(std::string toolId, std::optional<std::string> query, int64_t type, platform::Ref<VDPMSProvider> provider)
    : toolId_(std::move(toolId)),
      query_(std::move(query)),
      type_(type),
      expireDate_(expiryFromNow(kVDPMSMaxTimeToLive)),
      thirdPartyProvider_(std::move(provider)) {}

VDPMS::VDPMS(std::string toolId, std::optional<std::string> query, int64_t type, platform::Ref<VDPMSProvider> provider,
             const std::optional<platform::json::Value>& ttl)
    : VDPMS(std::move(toolId), std::move(query), type, std::move(provider)) {
  int64_t seconds = integerValue(ttl);
  if (seconds > 0) expireDate_ = expiryFromNow(std::min(seconds, kVDPMSMaxTimeToLive));
}

int64_t VDPMS::integerValue(const std::optional<platform::json::Value>& ttl) {
  if (!ttl) return 0;
  if (ttl->is_string()) return integerPrefix(std::string(ttl->get_string()));
  if (ttl->is_int64()) return ttl->get_int64();
  if (ttl->is_uint64()) {
    auto value = ttl->get_uint64();
    return value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max()
                                                                              : static_cast<int64_t>(value);
  }
  if (ttl->is_double()) {
    double value = ttl->get_double();
    if (std::isnan(value)) return 0;
    if (value >= 9.2e18) return std::numeric_limits<int64_t>::max();
    if (value <= -9.2e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
  }
  if (ttl->is_bool()) return ttl->get_bool() ? 1 : 0;
  return 0;
}

int64_t VDPMS::daysBetween(platform::Date from, platform::Date to) {
  if (to < from) return -daysBetween(to, from);
  auto calendar = deviceCalendar();
  // Start from the count of 24-hour days and correct it by whole local days (a day may have 23 or 25 hours).
  auto days = static_cast<int64_t>(std::floor(platform::timeIntervalBetween(from, to) / 86400.0));
  auto after = [&](int64_t n) {
    auto moved = calendar.dateByAddingDays(from, static_cast<int>(n));
    return moved ? *moved : platform::dateByAdding(from, static_cast<double>(n) * 86400.0);
  };
  while (after(days + 1) <= to) ++days;
  while (days > 0 && after(days) > to) --days;
  return days;
}

bool VDPMS::isExpired() const { return daysBetween(expireDate_, platform::Clock::now()) >= 1; }

void VDPMS::encodeWithCoder(platform::KeyedArchiver& coder) const {
  coder.encodeString("tool", toolId_);
  if (query_) coder.encodeString("query", *query_);
  coder.encodeInt64("type", static_cast<int32_t>(type_));
  coder.encodeDate("created_date", expireDate_);
  coder.encodeObject("third_party_provider", thirdPartyProvider_);
}

bool VDPMS::initWithCoder(platform::KeyedUnarchiver& coder) {
  auto tool = coder.decodeString("tool");
  auto expiry = coder.decodeDate("created_date");
  if (!tool || !expiry) return false;
  toolId_ = std::move(*tool);
  query_ = coder.decodeString("query");
  type_ = static_cast<int32_t>(coder.decodeInt64("type"));
  expireDate_ = *expiry;
  thirdPartyProvider_ = coder.decodeObjectOfClass<VDPMSProvider>("third_party_provider");
  return true;
}
