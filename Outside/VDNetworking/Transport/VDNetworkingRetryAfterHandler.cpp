#include "VDNetworking/Transport/VDNetworkingRetryAfterHandler.h"

#include <algorithm>

#include "Foundation/Testing/Reset.h"
#include "Foundation/Time/DateFormatter.h"
#include "Foundation/Url/Url.h"

VD_REGISTER_CLASS(VDNetworkingRetryAfterHandler, Object);

namespace {

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

platform::Ref<VDNetworkingRetryAfterHandler> VDNetworkingRetryAfterHandler::sharedInstance() {
  static platform::SharedInstance<VDNetworkingRetryAfterHandler> instance("VDNetworkingRetryAfterHandler");
  return instance.get();
}

void VDNetworkingRetryAfterHandler::setCacheSizeLimit(size_t bytes) {
  std::lock_guard lock(mutex_);
  limit_ = bytes;
  evictLocked();
}

size_t VDNetworkingRetryAfterHandler::cacheSizeLimit() const {
  std::lock_guard lock(mutex_);
  return limit_;
}

size_t VDNetworkingRetryAfterHandler::cacheSize() const {
  std::lock_guard lock(mutex_);
  return size_;
}

size_t VDNetworkingRetryAfterHandler::entryCount() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

void VDNetworkingRetryAfterHandler::removeAllEntries() {
  std::lock_guard lock(mutex_);
  entries_.clear();
  size_ = 0;
}

void VDNetworkingRetryAfterHandler::evictLocked() {
  while (size_ > limit_ && !entries_.empty()) {
    size_ -= costOf(entries_.front());
    entries_.pop_front();
  }
}

platform::TimeInterval VDNetworkingRetryAfterHandler::remainingDelayForURL(std::string_view url) {
  auto origin = originOf(url);
  if (!origin) return 0;
  const auto now = platform::Clock::now();
  std::lock_guard lock(mutex_);
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->origin != *origin) continue;
    if (it->retryAt <= now) {
      size_ -= costOf(*it);
      entries_.erase(it);
      return 0;
    }
    return platform::timeIntervalBetween(now, it->retryAt);
  }
  return 0;
}

bool VDNetworkingRetryAfterHandler::handleResponse(const platform::HttpResponse& response,
                                                   std::string_view requestURL) {
  if (response.statusCode != 429 && response.statusCode != 503) return false;
  auto header = response.header("Retry-After");
  if (!header) return false;
  const auto now = platform::Clock::now();
  auto delay = parseRetryAfter(*header, now);
  auto origin = originOf(requestURL);
  if (!delay || *delay <= 0 || !origin) return false;

  Entry entry{*origin, platform::dateByAdding(now, std::min(*delay, kMaximumDelay))};
  std::lock_guard lock(mutex_);
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->origin == entry.origin) {
      size_ -= costOf(*it);
      entries_.erase(it);
      break;
    }
  }
  if (costOf(entry) > limit_) return false;
  size_ += costOf(entry);
  entries_.push_back(std::move(entry));
  evictLocked();
  return true;
}

std::optional<platform::TimeInterval> VDNetworkingRetryAfterHandler::parseRetryAfter(std::string_view value,
                                                                                     platform::Date now) {
  value = trimmed(value);
  if (value.empty()) return std::nullopt;
  if (std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    // Ten digits already exceed any wait worth honouring; more would only overflow.
    if (value.size() > 10) return static_cast<platform::TimeInterval>(9999999999.0);
    return static_cast<platform::TimeInterval>(std::stoll(std::string(value)));
  }
  static const platform::DateFormatter kHttpDate("EEE, dd MMM yyyy HH:mm:ss 'GMT'", "en_US_POSIX", "UTC");
  auto date = kHttpDate.dateFromString(value);
  if (!date) return std::nullopt;
  auto seconds = platform::timeIntervalBetween(now, *date);
  if (seconds <= 0) return std::nullopt;
  return seconds;
}

std::optional<std::string> VDNetworkingRetryAfterHandler::originOf(std::string_view text) {
  auto url = platform::Url::parse(text);
  if (!url || !url->host()) return std::nullopt;
  const std::string scheme = url->scheme();
  const int port = url->port().value_or(scheme == "https" ? 443 : 80);
  return scheme + "://" + *url->host() + ":" + std::to_string(port);
}
