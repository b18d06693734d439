#include "VDVIP/Tracking/VDVIPAnalyticUtils.h"

#include "Foundation/Errors/Log.h"
#include "Foundation/Testing/Reset.h"
#include "Foundation/Text/Text.h"
#include "KeltoSDK/LibraryComponents/GA/VDSiteConfigManager.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "VDVIP/Model/VDVIP.h"

VD_REGISTER_CLASS(VDVIPAnalyticUtils, Object);

platform::Ref<VDVIPAnalyticUtils> VDVIPAnalyticUtils::sharedInstance() {
  static platform::SharedInstance<VDVIPAnalyticUtils> instance("VDVIPAnalyticUtils");
  return instance.get();
}

std::string VDVIPAnalyticUtils::getVertical(int64_t vertical) {
  switch (vertical) {
    case VDVIPVerticalServices:
      return "SERVICES";
    case VDVIPVerticalMotors:
      return "MOTORS";
    case VDVIPVerticalRealEstate:
      return "REAL_ESTATE";
    default:
      return "CORE";
  }
}

void VDVIPAnalyticUtils::trackAnalyticsEventWithActionCategoryLabel(const std::string& action,
                                                                    const std::string& category,
                                                                    const std::optional<std::string>& label) {
  auto site = VDCoreUserDefaults::coreUserDefaults()->siteId().value_or("");
  auto config = VDSiteConfigManager::sharedInstance()->siteConfigForSiteId(site);
  auto sent = VDAnalyticsFacade::sharedInstance()->trackEventWithAction(
      action, category, label, std::nullopt, customDimensions_, site,
      VDRestClientManager::sharedInstance()->authenticatedUserId(), config ? config->sampleRate() : std::nullopt);
  if (!sent.ok()) platform::log::warning("VIP", "Analytics event not sent: " + sent.error().localizedDescription());
}

VDAnalyticsCustomDimensions VDVIPAnalyticUtils::buildDefaultCustomDimensionsWithVipInfoStatusDicAndBuyingModeDic(
    const VDVIP& page, const VDVIPCodeNames& statusNames, const VDVIPCodeNames& buyingModeNames) {
  const auto& info = *page.mainInfo;
  const auto* tracking = page.trackingInfo.get();
  VDAnalyticsCustomDimensions d;
  auto put = [&d](long long index, const std::optional<std::string>& value) {
    if (value) d[index] = *value;
  };
  auto named = [](const VDVIPCodeNames& names, int64_t code) {
    auto it = names.find(code);
    return it == names.end() ? std::string("UNKNOWN") : it->second;
  };
  const bool classified = info.vertical == VDVIPVerticalRealEstate || info.vertical == VDVIPVerticalMotors ||
                          info.vertical == VDVIPVerticalServices;
  d[7] = classified ? "CLASSIFIED" : "MARKETPLACE";
  d[8] = getVertical(info.vertical);
  if (classified && tracking) {
    put(20, tracking->listingSource);
    put(19, tracking->listingTypeId);
    put(35, tracking->sellerType);
  }
  d[2] = VDRestClientManager::sharedInstance()->isUserAuthenticated() ? "1" : "0";
  if (tracking) {
    const long long levels[] = {3, 4, 5, 11};
    for (size_t i = 0; i < tracking->categories.size() && i < 4; ++i) d[levels[i]] = tracking->categories[i];
  }
  if (info.buyingMode != VDVIPBuyingModeUnknown) d[38] = named(buyingModeNames, info.buyingMode);
  if (info.shippingCalculatorData) put(37, info.shippingCalculatorData->shippingMode);
  if (info.status != VDVIPItemStatusUnknown) d[39] = named(statusNames, info.status);
  if (info.officialStore) put(9, info.officialStore->storeName);
  if (tracking && !tracking->dealIds.empty()) d[48] = tracking->buildDealsString();
  if (info.itemCondition) d[51] = platform::text::uppercased(*info.itemCondition);
  if (tracking) {
    put(58, tracking->officialStoreType);
    put(71, tracking->powerSellerStatus);
    put(72, tracking->sellerReputationLevel);
  }
  d[73] = trackingBoolValue(info.isFulfillment());
  if (tracking && tracking->quotationAvailable) d[74] = trackingBoolValue(*tracking->quotationAvailable);
  if (tracking) put(83, tracking->isTransactional);
  d[62] = trackingBoolValue(info.addToCart != nullptr);
  d[67] = "High";
  d[66] = trackingBoolValue(info.shipping() && info.shipping()->hasLoyalty);
  if (tracking && tracking->loyaltyLevel) d[63] = platform::json::stringify(*tracking->loyaltyLevel);
  if (page.source && !page.source->empty()) d[89] = *page.source;
  if (info.hasSubscriptionTrackingExtraData) {
    auto available = vd_stringForKey(info.subscriptionTrackingExtraData, "available_subscription");
    d[84] = trackingBoolValue(available && (platform::text::lowercased(*available) == "true" || *available == "1"));
  }
  customDimensions_ = d;
  return d;
}
