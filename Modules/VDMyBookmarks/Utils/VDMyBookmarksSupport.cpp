#include "VDMyBookmarks/Utils/VDMyBookmarksSupport.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "Foundation/Errors/Log.h"
#include "KeltoSDK/LibraryComponents/GA/VDSiteConfigManager.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDCommons/Extensions/VDBundleExtensions.h"
#include "VDNetworking/Session/VDRestClientManager.h"

VD_REGISTER_LIBRARY_BUNDLE();

namespace {

constexpr std::array<const char*, 4> kVerticalNames = {"CORE", "SERVICES", "MOTORS", "REAL_STATE"};
constexpr std::array<const char*, 7> kListingTypeIds = {"gold_pro", "gold_special", "gold_premium", "gold",
                                                        "silver",   "bronze",       "free"};

void sendEvent(const std::string& action, const std::string& category, const std::optional<std::string>& label,
               const std::optional<VDAnalyticsCustomDimensions>& dimensions) {
  auto siteId = VDCoreUserDefaults::coreUserDefaults()->siteId();
  if (!siteId) return;
  auto config = VDSiteConfigManager::sharedInstance()->siteConfigForSiteId(*siteId);
  if (!config || !config->eventTracking().value_or(false)) return;
  auto status = VDAnalyticsFacade::sharedInstance()->trackEventWithAction(
      action, category, label, std::nullopt, dimensions, *siteId,
      VDRestClientManager::sharedInstance()->authenticatedUserId(), config->sampleRate());
  if (!status) platform::log::warning("VDMyBookmarks", "The event " + action + " was not sent.");
}

}  // namespace

platform::Ref<platform::Bundle> VDMyBookmarksBundle::bundle() { return VD_LIBRARY_BUNDLE(); }

platform::Image VDMyBookmarksBundle::imageNamed(const std::string& name) {
  if (auto found = bundle()->imageNamed(name)) return platform::Image::named(name, found->width, found->height);
  return platform::Image::named(name);
}

std::string VDMyBookmarksStringProvider::localizedString(const std::string& key) {
  platform::Ref<platform::Bundle> strings;
  if (auto path = VDMyBookmarksBundle::bundle()->pathForResource("VDMyBookmarksStrings", "bundle")) {
    strings = platform::Bundle::atPath(*path);
  }
  return vd_localizedStringFromTableInBundle(key, "VDBookmarksLocalizable", strings);
}

std::optional<std::string> VDMyBookmarksAnalyticsDimensionsBuilder::verticalFromItem(const VDMyBookmarksItem& item) {
  if (item.vertical < 1 || item.vertical > 4) return std::nullopt;
  return kVerticalNames[static_cast<size_t>(item.vertical - 1)];
}

std::string VDMyBookmarksAnalyticsDimensionsBuilder::businessFromItem(const VDMyBookmarksItem& item) {
  return item.vertical == 1 ? "MARKETPLACE" : "CLASSIFIED";
}

std::optional<std::string> VDMyBookmarksAnalyticsDimensionsBuilder::getListingTypeIdFromListingType(
    int32_t listingType) {
  if (listingType < 0 || listingType > 6) return std::nullopt;
  return kListingTypeIds[static_cast<size_t>(listingType)];
}

VDAnalyticsCustomDimensions VDMyBookmarksAnalyticsDimensionsBuilder::customDimensionsForItem(
    const VDMyBookmarksItem& item) {
  VDAnalyticsCustomDimensions dimensions;
  if (auto vertical = verticalFromItem(item)) dimensions[8] = *vertical;
  dimensions[7] = businessFromItem(item);
  if (item.isClassified()) {
    if (item.listing_source) dimensions[20] = *item.listing_source;
    if (auto listing = getListingTypeIdFromListingType(item.itemListingType)) dimensions[19] = *listing;
    dimensions[35] = item.isCarDealer ? "car_dealer" : item.isRealEstateAgency ? "real_estate_agency" : "normal";
  }
  if (!item.isFromOfficialStore()) {
    dimensions[9] = "(none)";
  } else if (item.brandName) {
    std::string brand = *item.brandName;
    std::transform(brand.begin(), brand.end(), brand.begin(), [](unsigned char c) { return std::toupper(c); });
    dimensions[9] = brand;
  }
  return dimensions;
}

void VDMyBookmarksAnalyticsTracker::trackDeleteFavoriteForItem(const VDMyBookmarksItem& item) {
  sendEvent("DELETE_FAVORITE", "ITEM", std::nullopt, VDMyBookmarksAnalyticsDimensionsBuilder::customDimensionsForItem(item));
}

void VDMyBookmarksAnalyticsTracker::trackFavoriteAddToCartForItem(const std::string& action) {
  sendEvent(action, "CART", "FAVORITE", std::nullopt);
}
