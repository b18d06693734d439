#include "KeltoSDK/LibraryComponents/GA/VDSiteConfigManager.h"

#include "Foundation/Testing/Reset.h"
#include "KeltoSDK/LibraryComponents/NSBundle/VDSDKBundle.h"

platform::Ref<VDSiteConfigManager> VDSiteConfigManager::sharedInstance() {
  static platform::SharedInstance<VDSiteConfigManager> shared(
      "VDSiteConfigManager", [] { return std::make_shared<VDSiteConfigManager>(Private{}); });
  return shared.get();
}

VDSiteConfigManager::VDSiteConfigManager(Private) {
  for (const auto& [siteId, key] : VDSDKBundle::dictionaryFromPlist(VDSDKBundle::bundle(), "GAConfig")) {
    auto* text = key.get<std::string>();
    if (!text) continue;
    trackingKeys_[siteId] = *text;
    sitesConfig_[siteId] = VDSiteConfig::initWithKey(*text);
  }
}

platform::Ref<VDSiteConfig> VDSiteConfigManager::siteConfigForSiteId(const std::string& siteId) const {
  std::lock_guard lock(mutex_);
  auto it = sitesConfig_.find(siteId);
  return it == sitesConfig_.end() ? nullptr : it->second;
}

void VDSiteConfigManager::setSampleRateForSiteId(std::optional<double> sampleRate, const std::string& siteId) {
  std::lock_guard lock(mutex_);
  if (auto it = sitesConfig_.find(siteId); it != sitesConfig_.end()) it->second->setSampleRate(sampleRate);
}

void VDSiteConfigManager::setEventTrackingForSiteId(std::optional<bool> eventTracking, const std::string& siteId) {
  std::lock_guard lock(mutex_);
  if (auto it = sitesConfig_.find(siteId); it != sitesConfig_.end()) it->second->setEventTracking(eventTracking);
}

void VDSiteConfigManager::setServerSideTrackingForSiteId(std::optional<bool> serverSideTracking,
                                                         const std::string& siteId) {
  std::lock_guard lock(mutex_);
  if (auto it = sitesConfig_.find(siteId); it != sitesConfig_.end())
    it->second->setServerSideTracking(serverSideTracking);
}
