#include "Vendaro/Placeholders/Navigation/VDNavigationPlaceholders.h"

#include "Foundation/Testing/Reset.h"

VD_REGISTER_CLASS(VDAppRatingManager, Object);
VD_REGISTER_CLASS(VDLoyalSummaryUserInfo, Object);
VD_REGISTER_CLASS(VDNotificationSiteSecurityCodePayload, VDNotificationPayload);
VD_REGISTER_CLASS(VDSiteSecurityNotificationWebViewController, VDPlaceholderViewController);

platform::Ref<VDAppRatingManager> VDAppRatingManager::sharedInstance() {
  static platform::SharedInstance<VDAppRatingManager> instance("VDAppRatingManager");
  return instance.get();
}

platform::Ref<VDLoyalSummaryUserInfo> VDLoyalSummaryUserInfo::sharedInstance() {
  static platform::SharedInstance<VDLoyalSummaryUserInfo> instance("VDLoyalSummaryUserInfo");
  return instance.get();
}

namespace {

platform::Ref<VDSiteSecurityNotificationWebViewController> makeSecurityScreen(
    const std::optional<std::string>& url, const std::optional<std::string>& code,
    const std::optional<std::string>& userId) {
  auto screen = std::make_shared<VDSiteSecurityNotificationWebViewController>();
  platform::json::Object parameters;
  if (url) parameters["url"] = *url;
  if (userId) parameters["userId"] = *userId;
  if (code) parameters["code"] = *code;
  screen->initWithDictionary(parameters);
  return screen;
}

}  // namespace

platform::Ref<VDSiteSecurityNotificationWebViewController>
VDSiteSecurityNotificationWebViewController::controllerWithURLControllerWithUserIdUserService(
    const std::optional<std::string>& url, const std::optional<std::string>& userId) {
  return makeSecurityScreen(url, std::nullopt, userId);
}

platform::Ref<VDSiteSecurityNotificationWebViewController>
VDSiteSecurityNotificationWebViewController::controllerWithURLControllerWithCodeControllerWithUserIdUserService(
    const std::optional<std::string>& url, const std::optional<std::string>& code,
    const std::optional<std::string>& userId) {
  return makeSecurityScreen(url, code, userId);
}
