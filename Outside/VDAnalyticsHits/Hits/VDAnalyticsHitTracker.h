#pragma once
// A tracker of the hit-dispatch SDK for one tracking id: fields that go with every hit it sends, and the hits
// it sent (kept, never dispatched over the network). Safe from any thread.

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Objects/Object.h"
#include "VDAnalyticsHits/Hits/VDAnalyticsHit.h"

class VDAnalyticsHits;

class VDAnalyticsHitTracker : public platform::Object {
  VD_OBJECT(VDAnalyticsHitTracker)

 public:
  VDAnalyticsHitTracker(std::string trackingId, std::string clientId, platform::Weak<VDAnalyticsHits> owner);

  const std::string& trackingId() const { return trackingId_; }

  // Sets a field for every later hit; nothing removes it.
  void set(const std::string& field, const std::optional<std::string>& value);
  // The field's value, or nothing.
  std::optional<std::string> get(const std::string& field) const;
  VDAnalyticsHitFields fields() const;

  // Records the hit: the tracker's fields overlaid with the hit's own.
  void send(const VDAnalyticsHitFields& hit);
  // The hits this tracker sent, oldest first.
  std::vector<VDAnalyticsHit> sentHits() const;

 private:
  const std::string trackingId_;
  platform::Weak<VDAnalyticsHits> owner_;
  mutable std::mutex mutex_;
  VDAnalyticsHitFields fields_;
  std::vector<VDAnalyticsHit> sent_;
};
