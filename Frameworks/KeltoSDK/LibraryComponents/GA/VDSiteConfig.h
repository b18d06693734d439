#pragma once
// The analytics settings of one site: its tracking key from the framework's "GAConfig" list and three
// tuning values that the app's version check may override (sample rate 100, both flags off by default).

#include <optional>
#include <string>

#include "Foundation/Objects/Object.h"

class VDSiteConfig : public platform::Object {
  VD_OBJECT(VDSiteConfig)

 public:
  explicit VDSiteConfig(std::optional<std::string> trackingKey)
      : trackingKey_(std::move(trackingKey)), sampleRate_(100.0), eventTracking_(false), serverSideTracking_(false) {}
  static platform::Ref<VDSiteConfig> initWithKey(std::optional<std::string> trackingKey) {
    return std::make_shared<VDSiteConfig>(std::move(trackingKey));
  }

  const std::optional<std::string>& trackingKey() const { return trackingKey_; }
  void setTrackingKey(std::optional<std::string> key) { trackingKey_ = std::move(key); }
  // Each value may be unset by an override that carries none.
  const std::optional<double>& sampleRate() const { return sampleRate_; }
  void setSampleRate(std::optional<double> rate) { sampleRate_ = rate; }
  const std::optional<bool>& eventTracking() const { return eventTracking_; }
  void setEventTracking(std::optional<bool> value) { eventTracking_ = value; }
  const std::optional<bool>& serverSideTracking() const { return serverSideTracking_; }
  void setServerSideTracking(std::optional<bool> value) { serverSideTracking_ = value; }

 private:
  std::optional<std::string> trackingKey_;
  std::optional<double> sampleRate_;
  std::optional<bool> eventTracking_;
  std::optional<bool> serverSideTracking_;
};
