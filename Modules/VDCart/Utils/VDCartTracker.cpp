#include "VDCart/Utils/VDCartTracker.h"

#include <algorithm>
#include <cctype>
#include <mutex>

#include "Foundation/Errors/Log.h"
#include "Foundation/Testing/Reset.h"
#include "KeltoSDK/LibraryComponents/GA/VDSiteConfigManager.h"
#include "KeltoSDK/LibraryComponents/Tracking/VDTrackingHelper.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDAnalytics/Facade/VDAnalyticsFacade.h"
#include "VDKeltodata/Tracker/VDKeltodata.h"
#include "VDKeltodata/Tracks/VDKeltodataTrackBuilder.h"
#include "VDNetworking/Session/VDRestClientManager.h"

namespace {

constexpr long long kLoyaltyDimension = 63;
const std::string kCategory = "CART";

std::optional<std::string>& storedLoyaltyLevel() {
  static std::optional<std::string> level;
  return level;
}

const bool gResetRegistration = [] {
  platform::registerReset("VDCartTracker", [] { storedLoyaltyLevel().reset(); });
  return true;
}();

std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string uppered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

void sendEvent(const std::string& path, const std::optional<platform::json::Object>& data = std::nullopt) {
  auto builder = VDKeltodata::trackEventWithPath(lowered(path));
  if (data) builder->withDictionary(data);
  builder->send();
}

void sendPageEvent(long page, const std::string& word) {
  sendEvent("CART/" + VDCartTracker::stringForPage(page).value_or("(null)") + "/" + word);
}

}  // namespace

std::optional<std::string> VDCartTracker::stringForPage(long page) {
  if (page == VDCartPageCart) return kVDCartPageCart;
  if (page == VDCartPageSavedForLater) return kVDCartPageSavedForLater;
  return std::nullopt;
}

void VDCartTracker::setLoyaltyLevel(const std::optional<std::string>& level) { storedLoyaltyLevel() = level; }

std::optional<std::string> VDCartTracker::loyaltyLevel() { return storedLoyaltyLevel(); }

void VDCartTracker::trackAnalyticsWithActionCategoryLabel(const std::string& action, const std::string& category,
                                                          const std::optional<std::string>& label) {
  VDAnalyticsCustomDimensions dimensions;
  if (auto level = storedLoyaltyLevel()) dimensions[kLoyaltyDimension] = *level;
  auto siteId = VDCoreUserDefaults::coreUserDefaults()->siteId().value_or("");
  auto config = VDSiteConfigManager::sharedInstance()->siteConfigForSiteId(siteId);
  auto status = VDAnalyticsFacade::sharedInstance()->trackEventWithAction(
      action, category, label, std::nullopt, dimensions, siteId,
      VDRestClientManager::sharedInstance()->authenticatedUserId(), config ? config->sampleRate() : std::nullopt);
  if (!status) platform::log::info("VDCart", "The analytics event " + action + " was not sent");
}

void VDCartTracker::trackCartPageViewPage(long page, const platform::Ref<VDCartModel>& cart) {
  std::string pageText = page == VDCartPageCart ? kVDCartPageCart : kVDCartPageSavedForLater;
  VDAnalyticsCustomDimensions dimensions{{67, "High"}};
  auto tracking = cart ? cart->trackingInfo : nullptr;
  if (auto level = tracking ? tracking->loyaltyLevel() : std::nullopt) dimensions[63] = *level;
  auto list = cart ? (page == VDCartPageCart ? cart->activeItems : cart->savedItems) : nullptr;
  dimensions[64] = !list || list->items.empty() ? "YES" : "NO";
  if (page == VDCartPageCart) dimensions[66] = tracking && tracking->freeShippingBenefit() ? "YES" : "NO";
  VDTrackingHelper::trackPageOnGAWithScreenNameAndCustomDimensions(uppered("/CART/" + pageText + "/"), dimensions);
  auto builder = VDKeltodata::trackViewWithPath("/cart/" + pageText + "/");
  if (page == VDCartPageCart && tracking) builder->withDictionary(tracking->trackingDictionary);
  builder->send();
}

void VDCartTracker::trackBuyCart(const std::optional<platform::json::Object>& trackingDictionary) {
  sendEvent("CART/BUY-INTENTION-CART", trackingDictionary);
  trackAnalyticsWithActionCategoryLabel("BUY-INTENTION-CART", kCategory);
}

void VDCartTracker::trackBuyItemPage(long page) {
  sendPageEvent(page, "BUY-INTENTION");
  trackAnalyticsWithActionCategoryLabel("BUY-INTENTION", kCategory);
}

void VDCartTracker::trackMoveToSaveListItem() { sendPageEvent(VDCartPageCart, "SAVE_FOR_LATER"); }

void VDCartTracker::trackMoveToCartListItem() {
  trackAnalyticsWithActionCategoryLabel("ADD_TO_CART", kCategory, "SAVED_FOR_LATER");
  sendPageEvent(VDCartPageSavedForLater, "ADD_TO_CART");
}

void VDCartTracker::trackChangeQuantityItemPage(long page) { sendPageEvent(page, "CHANGE_QUANTITY"); }
void VDCartTracker::trackDeleteItemPage(long page) { sendPageEvent(page, "DELETE_ITEM"); }
void VDCartTracker::trackOpenNotificationPage(long page) { sendPageEvent(page, "OPEN_CHANGE_NOTIFICATION"); }
void VDCartTracker::trackCloseNotificationPage(long page) { sendPageEvent(page, "CLOSE_CHANGE_NOTIFICATION"); }
void VDCartTracker::trackTapOnCPHelp() { sendEvent("CART/I_DONT_KNOW_MY_CP"); }
void VDCartTracker::trackChangeAddressCart() { sendEvent("CART/EDIT_ADDRESS"); }
