#include "Vendaro/Placeholders/Routing/VDNeighbourRouters.h"

VD_REGISTER_CLASS(VDNotificationActionRouter, VDLegacyRouter);
VD_REGISTER_CLASS(VDNotificationSellActionRouter, VDNotificationActionRouter);
VD_REGISTER_CLASS(VDNotificationFavoriteActionRouter, VDNotificationActionRouter);
VD_REGISTER_CLASS(VDNotificationCheckoutActionRouter, VDNotificationActionRouter);
VD_REGISTER_CLASS(VDNotificationAnswerQuestionActionRouter, VDNotificationActionRouter);
VD_REGISTER_CLASS(VDNotificationShippingActionRouter, VDNotificationActionRouter);
VD_REGISTER_CLASS(VDNotificationAskQuestionActionRouter, VDNotificationActionRouter);
VD_REGISTER_CLASS(VDNotificationPostponeActionRouter, VDNotificationActionRouter);
VD_REGISTER_CLASS(VDNotificationCallActionRouter, VDNotificationActionRouter);
VD_REGISTER_CLASS(VDNotificationMessageActionRouter, VDNotificationActionRouter);
VD_REGISTER_CLASS(VDNotificationURLActionRouter, VDNotificationActionRouter);
VD_REGISTER_CLASS(VDNotificationContractActionRouter, VDNotificationActionRouter);
VD_REGISTER_CLASS(VDListingsDetailDeepLinkingRouter, VDDeepLinkingRouter);
VD_REGISTER_CLASS(VDNotificationUpdateListingTypeRouter, VDDeepLinkingRouter);

void VDNotificationActionRouter::initWithPayloadActionResponseInfo(platform::Ref<VDNotificationPayload> payload,
                                                                   platform::Ref<VDNotificationPayloadAction> action,
                                                                   std::optional<platform::json::Object> responseInfo) {
  setNotificationPayload(std::move(payload));
  action_ = std::move(action);
  responseInfo_ = std::move(responseInfo);
}

void VDListingsDetailDeepLinkingRouter::initWithDictionaryAndPathComponents(
    const platform::json::Object& query, const std::vector<std::string>& pathComponents) {
  VDDeepLinkingRouter::initWithDictionary(query);
  query_ = query;
  pathComponents_ = pathComponents;
}

void VDNotificationUpdateListingTypeRouter::initWithDictionary(
    const std::optional<platform::json::Object>& dictionary) {
  VDDeepLinkingRouter::initWithDictionary(dictionary);
  if (!dictionary) return;
  if (auto text = platform::json::stringLike(*dictionary, kVDDeepLinkRouterDeeplinkKey)) {
    deeplink_ = platform::Url::parse(*text);
  }
}
