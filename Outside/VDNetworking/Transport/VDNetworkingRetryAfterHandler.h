#pragma once
// Honours "Retry-After": when a server answers 429 (too many requests) or 503 (unavailable) with a
// Retry-After header, the handler remembers until when that origin (scheme, host and port) asked to be left
// alone. Until then every new request to that origin is held, not sent, and goes out by itself once the time
// has passed on the platform clock (VDNetworkingSessionManager does the holding). The answer that carried
// the header is still reported to its caller as it is (an error with its status); it is not sent again, since
// repeating a request that posts an order or a payment is the caller's decision.
//
// Retry-After is read as seconds ("120") or as an HTTP date ("Wed, 21 Oct 2026 07:28:00 GMT"); a date in the
// past or an unreadable value is ignored, and a wait longer than kMaximumDelay is cut to it.
//
// The remembered origins form a cache bounded by setCacheSizeLimit (bytes; each entry costs its origin's length
// plus kEntryOverhead). When an entry would pass the limit, the least recently recorded entries are forgotten
// first. Expired entries are dropped when met. Safe from any thread.

#include <cstddef>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "Foundation/Http/HttpClient.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Time/Clock.h"

class VDNetworkingRetryAfterHandler : public platform::Object {
  VD_OBJECT(VDNetworkingRetryAfterHandler)

 public:
  static constexpr size_t kDefaultCacheSizeLimit = size_t{1} << 20;
  static constexpr size_t kEntryOverhead = 64;
  static constexpr platform::TimeInterval kMaximumDelay = 3600;

  static platform::Ref<VDNetworkingRetryAfterHandler> sharedInstance();

  void setCacheSizeLimit(size_t bytes);
  size_t cacheSizeLimit() const;
  // Bytes the remembered entries take now.
  size_t cacheSize() const;
  size_t entryCount() const;
  void removeAllEntries();

  // Seconds until a request to the origin of `url` may be sent; 0 when it may go now.
  platform::TimeInterval remainingDelayForURL(std::string_view url);
  // Reads a 429 or 503 answer to a request for `requestURL`; true when its Retry-After was remembered.
  bool handleResponse(const platform::HttpResponse& response, std::string_view requestURL);

  // The seconds a Retry-After value asks for, seen at `now`; nothing when it is unreadable or in the past.
  // Not capped.
  static std::optional<platform::TimeInterval> parseRetryAfter(std::string_view value, platform::Date now);
  // "scheme://host:port" of `url`, or nothing when it is not a URL with a host.
  static std::optional<std::string> originOf(std::string_view url);

 private:
  struct Entry {
    std::string origin;
    platform::Date retryAt;
  };
  void evictLocked();
  static size_t costOf(const Entry& entry) { return entry.origin.size() + kEntryOverhead; }

  mutable std::mutex mutex_;
  size_t limit_ = kDefaultCacheSizeLimit;
  size_t size_ = 0;
  std::list<Entry> entries_;  // oldest record first
};
