#include "Vendaro/Services/VDNavigationTracker.h"

#include "Foundation/Errors/Log.h"
#include "KeltoSDK/LibraryComponents/GA/VDSiteConfigManager.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDAnalytics/Facade/VDAnalyticsFacade.h"
#include "VDKeltodata/Tracks/VDKeltodataTrackBuilder.h"
#include "VDNetworking/Session/VDRestClientManager.h"

namespace {
const std::string kTabSelected = "TAB_SELECTED";
}

void VDNavigationTracker::trackNavigationTabBarEvent(const std::string& tabLabel) {
  trackTabBarTappedEventInKeltodata(tabLabel);
  trackTabBarTappedEventInAnalytics(tabLabel);
}

void VDNavigationTracker::trackTabBarTappedEventInKeltodata(const std::string& tabLabel) {
  VDKeltodataTrackBuilder builder("/navigation/tabs", "event");
  builder.withDataForKey(boost::json::value(tabLabel), "tab")
      .withDataForKey(boost::json::value(kTabSelected), "action");
  builder.send();
}

void VDNavigationTracker::trackTabBarTappedEventInAnalytics(const std::string& tabLabel) {
  auto siteId = VDCoreUserDefaults::coreUserDefaults()->siteId();
  std::optional<double> sampleRate;
  if (siteId) {
    if (auto config = VDSiteConfigManager::sharedInstance()->siteConfigForSiteId(*siteId)) {
      sampleRate = config->sampleRate();
    }
  }
  auto tracked = VDAnalyticsFacade::sharedInstance()->trackEventWithAction(
      kTabSelected, kTabSelected, tabLabel, std::nullopt, std::nullopt, siteId.value_or(""),
      VDRestClientManager::sharedInstance()->authenticatedUserId(), sampleRate);
  if (!tracked)
    platform::log::warning("VDNavigationTracker", "tab tap not tracked: " + tracked.error().localizedDescription());
}
