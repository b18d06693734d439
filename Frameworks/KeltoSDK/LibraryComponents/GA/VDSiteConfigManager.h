#pragma once
// Per site, the analytics configuration: the tracking keys of the framework's "GAConfig" list (site id →
// key) and a VDSiteConfig for each listed site. The version check overrides the tuning values; overrides
// for a site the list does not have change nothing, and none is persisted.
//
// A singleton only: the manager is reached through sharedInstance(); it cannot be made otherwise.
// Safe from any thread.

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "Foundation/Objects/Object.h"
#include "KeltoSDK/LibraryComponents/GA/VDSiteConfig.h"

class VDSiteConfigManager : public platform::Object {
  VD_OBJECT(VDSiteConfigManager)
  struct Private {
    explicit Private() = default;
  };

 public:
  static platform::Ref<VDSiteConfigManager> sharedInstance();
  // Loads "GAConfig" and makes the site configurations (what the shared instance is made with).
  explicit VDSiteConfigManager(Private);

  platform::Ref<VDSiteConfig> siteConfigForSiteId(const std::string& siteId) const;
  void setSampleRateForSiteId(std::optional<double> sampleRate, const std::string& siteId);
  void setEventTrackingForSiteId(std::optional<bool> eventTracking, const std::string& siteId);
  void setServerSideTrackingForSiteId(std::optional<bool> serverSideTracking, const std::string& siteId);

  // Site id → tracking key, as loaded.
  const std::map<std::string, std::string>& trackingKeys() const { return trackingKeys_; }

 private:
  std::map<std::string, std::string> trackingKeys_;
  mutable std::mutex mutex_;
  std::map<std::string, platform::Ref<VDSiteConfig>> sitesConfig_;
};
