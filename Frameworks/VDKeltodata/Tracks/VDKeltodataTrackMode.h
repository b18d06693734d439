#pragma once
// How a screen's page track was sent: 0 normal, 1 deferred (built early, sent later), 2 reload.

#include <cstdint>
#include <string>

struct VDKeltodataTrackMode {
  static constexpr uint64_t kNormal = 0;
  static constexpr uint64_t kDeferred = 1;
  static constexpr uint64_t kReload = 2;

  uint64_t trackMode = kNormal;

  // "normal", "deferred", "reload", or "UNKNOWN" for any other value.
  std::string formatToString() const;
};
