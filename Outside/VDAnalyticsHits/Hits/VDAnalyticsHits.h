#pragma once
// The analytics hit-dispatch SDK (a stand-in of ours): its shared instance makes one tracker per tracking id
// and keeps every hit its trackers send. It never sends anything over the network; in dry-run mode a real
// SDK would not either, so the record is what the app would have sent.
//
// The client id (the install's analytics id) is made once and kept in the standard user defaults under
// "VDAnalyticsHitsClientId", so it stays the same across launches. Safe from any thread.

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "Foundation/Objects/Object.h"
#include "Foundation/Time/Clock.h"
#include "VDAnalyticsHits/Hits/VDAnalyticsHit.h"
#include "VDAnalyticsHits/Hits/VDAnalyticsHitTracker.h"

// Log levels of the SDK's logger, 0 (none) to 4 (verbose).
inline constexpr unsigned VDAnalyticsHitsLogLevelNone = 0;
inline constexpr unsigned VDAnalyticsHitsLogLevelError = 1;
inline constexpr unsigned VDAnalyticsHitsLogLevelWarning = 2;
inline constexpr unsigned VDAnalyticsHitsLogLevelInfo = 3;
inline constexpr unsigned VDAnalyticsHitsLogLevelVerbose = 4;

class VDAnalyticsHitsLogger : public platform::Object {
  VD_OBJECT(VDAnalyticsHitsLogger)

 public:
  unsigned logLevel() const;
  void setLogLevel(unsigned level);

 private:
  mutable std::mutex mutex_;
  unsigned logLevel_ = VDAnalyticsHitsLogLevelWarning;
};

class VDAnalyticsHits : public platform::Object {
  VD_OBJECT(VDAnalyticsHits)

 public:
  static inline const std::string kClientIdDefaultsKey = "VDAnalyticsHitsClientId";

  static platform::Ref<VDAnalyticsHits> sharedInstance();
  VDAnalyticsHits();

  platform::TimeInterval dispatchInterval() const;
  void setDispatchInterval(platform::TimeInterval seconds);
  bool dryRun() const;
  void setDryRun(bool dryRun);
  bool trackUncaughtExceptions() const;
  void setTrackUncaughtExceptions(bool track);
  const platform::Ref<VDAnalyticsHitsLogger>& logger() const { return logger_; }

  // The tracker of that tracking id (the same object for the same id); nothing for an empty id.
  platform::Ref<VDAnalyticsHitTracker> trackerWithTrackingId(const std::string& trackingId);

  // Every hit sent by any tracker, oldest first, and forgetting them.
  std::vector<VDAnalyticsHit> sentHits() const;
  void clearSentHits();

 private:
  friend class VDAnalyticsHitTracker;
  void record(const VDAnalyticsHit& hit);
  std::string clientId();

  mutable std::mutex mutex_;
  platform::TimeInterval dispatchInterval_ = 120;
  bool dryRun_ = false;
  bool trackUncaughtExceptions_ = false;
  platform::Ref<VDAnalyticsHitsLogger> logger_ = std::make_shared<VDAnalyticsHitsLogger>();
  std::map<std::string, platform::Ref<VDAnalyticsHitTracker>> trackers_;
  std::vector<VDAnalyticsHit> sent_;
};
