#include "KeltoSDK/LibraryComponents/Tracking/VDTrackingHelper.h"

#include "Foundation/Errors/Log.h"
#include "KeltoSDK/LibraryComponents/GA/VDSiteConfigManager.h"
#include "KeltoSDK/LibraryComponents/Tracking/VDGAGlobalDimensionsBuilder.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDNetworking/Session/VDRestClientManager.h"

void VDTrackingHelper::trackPageWithScreenName(const std::string& screenName) {
  trackPageOnGAWithScreenName(screenName);
}

void VDTrackingHelper::trackPageOnGAWithScreenName(const std::string& screenName) {
  trackPageOnGAWithScreenNameAndCustomDimensions(screenName, std::nullopt);
}

void VDTrackingHelper::trackPageOnGAWithScreenNameAndCustomDimensions(
    const std::string& screenName, const std::optional<VDAnalyticsCustomDimensions>& customDimensions) {
  auto facade = VDAnalyticsFacade::sharedInstance();
  facade->setAppName(kVDTrackingHelperAppName);
  facade->setCustomDimension(
      {{kVDGAConnectionTypeDimension, VDGAGlobalDimensionsBuilder::connectionTypeCustomDimension()}});
  auto configManager = VDSiteConfigManager::sharedInstance();
  facade->setTrackingKeys(configManager->trackingKeys());
  const std::string site = VDCoreUserDefaults::coreUserDefaults()->siteId().value_or("");
  auto config = configManager->siteConfigForSiteId(site);
  auto tracked =
      facade->trackScreenWithPath(screenName, site, VDRestClientManager::sharedInstance()->authenticatedUserId(),
                                  config ? config->sampleRate() : std::nullopt, customDimensions);
  if (!tracked)
    platform::log::warning("VDTrackingHelper", "page not tracked: " + tracked.error().localizedDescription());
}
