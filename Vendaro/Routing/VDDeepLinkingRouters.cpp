#include "Vendaro/Routing/VDDeepLinkingRouters.h"

#include "Vendaro/Utilities/VDJSONAndURL.h"

VD_REGISTER_CLASS(VDMyAccountGenericDeeplinkRouter, VDDeepLinkingRouter);
VD_REGISTER_CLASS(VDBuyerQuestionsDeepLinkingRouter, VDDeepLinkingRouter);
VD_REGISTER_CLASS(VDSellerQuestionsDeepLinkingRouter, VDDeepLinkingRouter);
VD_REGISTER_CLASS(VDCartDeepLinkingRouter, VDDeepLinkingRouter);
VD_REGISTER_CLASS(VDSalesDeepLinkingRouter, VDDeepLinkingRouter);
VD_REGISTER_CLASS(VDPurchasesDeepLinkingRouter, VDDeepLinkingRouter);
VD_REGISTER_CLASS(VDNotificationListingsDetailRouter, VDDeepLinkingRouter);
VD_REGISTER_CLASS(VDSuggestedDiscountsDeepLinkingRouter, VDDeepLinkingRouter);
VD_REGISTER_CLASS(VDMessagesDeepLinkingRouter, VDDeepLinkingRouter);
VD_REGISTER_CLASS(VDSearchDeepLinkingRouter, VDDeepLinkingRouter);
VD_REGISTER_CLASS(VDHomeDeepLinkingRouter, VDDeepLinkingRouter);
VD_REGISTER_CLASS(VDHomeGenericDeepLinkingRouter, VDDeepLinkingRouter);
VD_REGISTER_CLASS(VDVIPDeepLinkingRouter, VDDeepLinkingRouter);
VD_REGISTER_CLASS(VDCheckoutDeepLinkingRouter, VDDeepLinkingRouter);
VD_REGISTER_CLASS(VDSiteSecurityEnrollmentNotificationRouter, VDDeepLinkingRouter);
VD_REGISTER_CLASS(VDReputationDeepLinkingRouter, VDDeepLinkingRouter);
VD_REGISTER_CLASS(VDLoyaltyDeepLinkRouter, VDDeepLinkingRouter);
VD_REGISTER_CLASS(VDSYIDeepLinkingRouter, VDDeepLinkingRouter);
VD_REGISTER_CLASS(VDSiteSecurityFeedbackNotificationRouter, VDNotificationsRouter);
VD_REGISTER_CLASS(VDSiteSecurityCodeNotificationRouter, VDNotificationsRouter);
VD_REGISTER_CLASS(VDSiteSecurityAccountValidationNotificationRouter, VDNotificationsRouter);

namespace {

std::optional<std::string> text(const std::optional<platform::json::Object>& dictionary, const std::string& key) {
  if (!dictionary) return std::nullopt;
  return platform::json::stringLike(*dictionary, key);
}

std::optional<platform::Url> deeplinkOf(const std::optional<platform::json::Object>& dictionary) {
  auto string = text(dictionary, kVDDeepLinkRouterDeeplinkKey);
  if (!string) return std::nullopt;
  return platform::Url::parse(*string);
}

}  // namespace

void VDDeeplinkFieldRouter::initWithDictionary(const std::optional<platform::json::Object>& dictionary) {
  VDDeepLinkingRouter::initWithDictionary(dictionary);
  deeplink_ = deeplinkOf(dictionary);
}

void VDSearchDeepLinkingRouter::initWithDeeplink(const platform::Url& url) {
  VDDeepLinkingRouter::initWithDictionary(queryDictionary(url));
  deeplink_ = url;
}

void VDHomeShapeRouter::initWithDictionary(const std::optional<platform::json::Object>& dictionary) {
  VDDeeplinkFieldRouter::initWithDictionary(dictionary);
  popToRootViewController_ = dictionary && VDRouterBoolValue(dictionary->if_contains(kVDDeepLinkRouterPopToRootKey));
}

void VDVIPDeepLinkingRouter::initWithDictionary(const std::optional<platform::json::Object>& dictionary) {
  VDDeepLinkingRouter::initWithDictionary(dictionary);
  itemId_ = text(dictionary, "id");
  source_ = text(dictionary, "source");
}

void VDCheckoutDeepLinkingRouter::initWithDictionary(const std::optional<platform::json::Object>& dictionary) {
  VDDeepLinkingRouter::initWithDictionary(dictionary);
  if (!dictionary) return;
  if (const auto* params = platform::json::objectFor(*dictionary, kVDDeepLinkRouterParamsKey)) {
    itemId_ = platform::json::stringLike(*params, "itemId");
    congrats_ = VDRouterBoolValue(params->if_contains("congrats"));
  }
  if (const auto* query = platform::json::objectFor(*dictionary, kVDDeepLinkRouterQueryKey)) {
    variationId_ = platform::json::stringLike(*query, "variation_id");
    quantity_ = platform::json::stringLike(*query, "quantity");
    paymentId_ = platform::json::stringLike(*query, "payment_id");
    orderId_ = platform::json::stringLike(*query, "order_id");
  }
}

void VDSiteSecurityEnrollmentNotificationRouter::initWithDictionary(
    const std::optional<platform::json::Object>& dictionary) {
  VDDeepLinkingRouter::initWithDictionary(dictionary);
  if (auto url = text(dictionary, "url")) url_ = std::move(url);
}

void VDReputationDeepLinkingRouter::initWithDictionary(const std::optional<platform::json::Object>& dictionary) {
  VDDeepLinkingRouter::initWithDictionary(dictionary);
  itemId_ = text(dictionary, "id");
}

void VDLoyaltyDeepLinkRouter::initWithDictionary(const std::optional<platform::json::Object>& dictionary) {
  VDDeepLinkingRouter::initWithDictionary(dictionary);
  deepLink_ = deeplinkOf(dictionary);
}
