#include "VDAnalyticsHits/Hits/VDAnalyticsHitTracker.h"

#include "VDAnalyticsHits/Hits/VDAnalyticsHits.h"

VDAnalyticsHitTracker::VDAnalyticsHitTracker(std::string trackingId, std::string clientId,
                                             platform::Weak<VDAnalyticsHits> owner)
    : trackingId_(std::move(trackingId)), owner_(std::move(owner)) {
  fields_[kVDAnalyticsHitClientId] = std::move(clientId);
}

void VDAnalyticsHitTracker::set(const std::string& field, const std::optional<std::string>& value) {
  std::lock_guard lock(mutex_);
  if (value)
    fields_[field] = *value;
  else
    fields_.erase(field);
}

std::optional<std::string> VDAnalyticsHitTracker::get(const std::string& field) const {
  std::lock_guard lock(mutex_);
  auto found = fields_.find(field);
  if (found == fields_.end()) return std::nullopt;
  return found->second;
}

VDAnalyticsHitFields VDAnalyticsHitTracker::fields() const {
  std::lock_guard lock(mutex_);
  return fields_;
}

void VDAnalyticsHitTracker::send(const VDAnalyticsHitFields& hit) {
  VDAnalyticsHit sent;
  sent.trackingId = trackingId_;
  {
    std::lock_guard lock(mutex_);
    sent.fields = fields_;
    for (const auto& [name, value] : hit) sent.fields[name] = value;
    sent_.push_back(sent);
  }
  if (auto owner = owner_.lock()) owner->record(sent);
}

std::vector<VDAnalyticsHit> VDAnalyticsHitTracker::sentHits() const {
  std::lock_guard lock(mutex_);
  return sent_;
}
