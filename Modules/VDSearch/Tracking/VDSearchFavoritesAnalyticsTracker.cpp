#include "VDSearch/Tracking/VDSearchFavoritesAnalyticsTracker.h"

#include "Foundation/Errors/Log.h"
#include "KeltoSDK/LibraryComponents/GA/VDSiteConfigManager.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "VDSearch/Tracking/VDSearchAnalyticsCustomDimensionsBuilder.h"

void VDSearchFavoritesAnalyticsTracker::trackAddFavoriteForItemAndGalleryType(
    const platform::Ref<VDSearchItem>& item, const platform::Ref<VDSearchGalleryType>& galleryType) {
  trackFavoriteForItemWithActionAndGalleryType(item, "ADD_FAVORITE", galleryType);
}

void VDSearchFavoritesAnalyticsTracker::trackDeleteFavoriteForItemAndGalleryType(
    const platform::Ref<VDSearchItem>& item, const platform::Ref<VDSearchGalleryType>& galleryType) {
  trackFavoriteForItemWithActionAndGalleryType(item, "DELETE_FAVORITE", galleryType);
}

void VDSearchFavoritesAnalyticsTracker::trackFavoriteForItemWithActionAndGalleryType(
    const platform::Ref<VDSearchItem>& item, const std::string& action,
    const platform::Ref<VDSearchGalleryType>& galleryType) {
  auto siteId = VDCoreUserDefaults::coreUserDefaults()->siteId().value_or("");
  auto config = VDSiteConfigManager::sharedInstance()->siteConfigForSiteId(siteId);
  if (!config || !config->eventTracking().value_or(false)) return;
  auto dimensions = VDSearchAnalyticsCustomDimensionsBuilder::customDimensionsForItemAndGalleryType(item, galleryType);
  auto status = VDAnalyticsFacade::sharedInstance()->trackEventWithAction(
      action, "ITEM", std::nullopt, std::nullopt, dimensions, siteId,
      VDRestClientManager::sharedInstance()->authenticatedUserId(), config->sampleRate());
  if (!status.ok())
    platform::log::debug("VDSearch", "favourite event not sent: " + status.error().localizedDescription());
}
