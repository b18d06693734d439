#include "VDAnalyticsHits/Hits/VDAnalyticsHits.h"

#include <algorithm>
#include <cctype>

#include "Device/Hardware/Device.h"
#include "Foundation/Defaults/UserDefaults.h"
#include "Foundation/Testing/Reset.h"

VD_REGISTER_CLASS(VDAnalyticsHitsLogger, Object);
VD_REGISTER_CLASS(VDAnalyticsHits, Object);
VD_REGISTER_ABSTRACT_CLASS(VDAnalyticsHitTracker, Object);

unsigned VDAnalyticsHitsLogger::logLevel() const {
  std::lock_guard lock(mutex_);
  return logLevel_;
}

void VDAnalyticsHitsLogger::setLogLevel(unsigned level) {
  std::lock_guard lock(mutex_);
  logLevel_ = level;
}

platform::Ref<VDAnalyticsHits> VDAnalyticsHits::sharedInstance() {
  static platform::SharedInstance<VDAnalyticsHits> shared("VDAnalyticsHits");
  return shared.get();
}

VDAnalyticsHits::VDAnalyticsHits() = default;

platform::TimeInterval VDAnalyticsHits::dispatchInterval() const {
  std::lock_guard lock(mutex_);
  return dispatchInterval_;
}
void VDAnalyticsHits::setDispatchInterval(platform::TimeInterval seconds) {
  std::lock_guard lock(mutex_);
  dispatchInterval_ = seconds;
}
bool VDAnalyticsHits::dryRun() const {
  std::lock_guard lock(mutex_);
  return dryRun_;
}
void VDAnalyticsHits::setDryRun(bool dryRun) {
  std::lock_guard lock(mutex_);
  dryRun_ = dryRun;
}
bool VDAnalyticsHits::trackUncaughtExceptions() const {
  std::lock_guard lock(mutex_);
  return trackUncaughtExceptions_;
}
void VDAnalyticsHits::setTrackUncaughtExceptions(bool track) {
  std::lock_guard lock(mutex_);
  trackUncaughtExceptions_ = track;
}

std::string VDAnalyticsHits::clientId() {
  auto defaults = platform::UserDefaults::standard();
  if (auto stored = defaults->stringForKey(kClientIdDefaultsKey); stored && platform::isUUIDString(*stored))
    return *stored;
  std::string made = platform::makeUUIDString();
  std::transform(made.begin(), made.end(), made.begin(), [](unsigned char c) { return std::tolower(c); });
  defaults->set(kClientIdDefaultsKey, made);
  return made;
}

platform::Ref<VDAnalyticsHitTracker> VDAnalyticsHits::trackerWithTrackingId(const std::string& trackingId) {
  if (trackingId.empty()) return nullptr;
  {
    std::lock_guard lock(mutex_);
    if (auto found = trackers_.find(trackingId); found != trackers_.end()) return found->second;
  }
  auto tracker = std::make_shared<VDAnalyticsHitTracker>(trackingId, clientId(), weakSelf<VDAnalyticsHits>());
  std::lock_guard lock(mutex_);
  // Another thread may have made it meanwhile: keep the first.
  return trackers_.emplace(trackingId, tracker).first->second;
}

std::vector<VDAnalyticsHit> VDAnalyticsHits::sentHits() const {
  std::lock_guard lock(mutex_);
  return sent_;
}

void VDAnalyticsHits::clearSentHits() {
  std::lock_guard lock(mutex_);
  sent_.clear();
}

void VDAnalyticsHits::record(const VDAnalyticsHit& hit) {
  std::lock_guard lock(mutex_);
  sent_.push_back(hit);
}
