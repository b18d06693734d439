#include "Vendaro/Placeholders/Navigation/VDNavigationPlaceholders.h"

#include <algorithm>

#include "Foundation/Errors/Log.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Testing/Reset.h"
#include "Foundation/Threads/DispatchQueue.h"
#include "Foundation/Threads/MainLoop.h"
#include "UI/Alerts/AlertController.h"

VD_REGISTER_CLASS(VDLoyalSummaryUserInfo, Object);
VD_REGISTER_CLASS(VDNotificationSiteSecurityCodePayload, VDNotificationPayload);
VD_REGISTER_CLASS(VDSiteSecurityNotificationWebViewController, VDPlaceholderViewController);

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
