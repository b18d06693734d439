#include "Vendaro/Routing/VDAppShellRouteHandlers.h"

#include <initializer_list>
#include <utility>

#include "KeltoSDK/LibraryComponents/Routing/VDRoute.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouter.h"
#include "Vendaro/Routing/VDAuthorisedPageLinks.h"

#define VD_APP_SHELL_HANDLER_REGISTRATION(Name, host) \
  VD_REGISTER_CLASS(Name, VDRouteHandler);            \
  VD_REGISTER_ROUTE_HANDLER(Name, host)

VD_APP_SHELL_HANDLER_REGISTRATION(VDUserReputationRouteHandler, "reputation");
VD_APP_SHELL_HANDLER_REGISTRATION(VDNotificationRouteHandler, "notifications");
VD_APP_SHELL_HANDLER_REGISTRATION(VDDenounceRouteHandler, "denounce");
VD_APP_SHELL_HANDLER_REGISTRATION(VDMediationsRouteHandler, "mediations");
VD_APP_SHELL_HANDLER_REGISTRATION(VDGenericLandingRouteHandler, "generic_landing");
VD_APP_SHELL_HANDLER_REGISTRATION(VDNotificationsSettingsRouteHandler, "notifications_settings");
VD_APP_SHELL_HANDLER_REGISTRATION(VDSiteSecurityRouteHandler, "security");
VD_APP_SHELL_HANDLER_REGISTRATION(VDCheckoutRouteHandler, "checkout");
VD_APP_SHELL_HANDLER_REGISTRATION(VDSalesRouteHandler, "sales");
VD_APP_SHELL_HANDLER_REGISTRATION(VDHomeRouteHandler, "home");
VD_APP_SHELL_HANDLER_REGISTRATION(VDHelpRouteHandler, "help");
VD_APP_SHELL_HANDLER_REGISTRATION(VDPurchasesRouteHandler, "purchases");
VD_APP_SHELL_HANDLER_REGISTRATION(VDSettingsRouteHandler, "settings");

namespace {

using RouteRow = std::pair<const char*, const char*>;

void registerRoutes(VDRouteHandler& handler, std::initializer_list<RouteRow> rows) {
  for (const auto& [path, screen] : rows) handler.registerRoute(VDRoute::initWithPathViewController(path, screen));
}

}  // namespace

VDUserReputationRouteHandler::VDUserReputationRouteHandler() {
  registerRoutes(*this,
                 {{"/me", "VDMyReputationWebViewController"}, {"/:userId", "VDUserReputationWebViewController"}});
}

VDNotificationRouteHandler::VDNotificationRouteHandler() {
  registerRoutes(*this, {{"/permissions", "VDNotificationPermissionViewController"}});
}

VDDenounceRouteHandler::VDDenounceRouteHandler() { registerRoutes(*this, {{"/:itemId", "VDDenounceViewController"}}); }

VDMediationsRouteHandler::VDMediationsRouteHandler() {
  registerRoutes(*this, {{"/", "VDClaimsWebViewController"},
                         {"/claims/initClaim", "VDClaimsWebViewController"},
                         {"/claims/search", "VDClaimsWebViewController"}});
}

VDGenericLandingRouteHandler::VDGenericLandingRouteHandler() {
  registerRoutes(*this, {{"/", "VDGenericLandingWebViewController"}});
}

platform::Ref<platform::ViewController> VDGenericLandingRouteHandler::viewControllerForURLIsPublic(
    const std::optional<platform::Url>& url, bool isPublic) {
  if (url && !VDLinkOpensAuthorisedPage(*url)) return nullptr;
  return VDRouteHandler::viewControllerForURLIsPublic(url, isPublic);
}

VDNotificationsSettingsRouteHandler::VDNotificationsSettingsRouteHandler() {
  registerRoutes(*this, {{"/", "NPNotificationsViewController"}});
}

VDSiteSecurityRouteHandler::VDSiteSecurityRouteHandler() {
  registerRoutes(*this, {{"/", "VDSiteSecurityViewController"}});
}

VDCheckoutRouteHandler::VDCheckoutRouteHandler() {
  registerRoutes(*this, {{"/:itemId", "VDCheckoutProxyViewController"}});
}

VDSalesRouteHandler::VDSalesRouteHandler() {
  registerRoutes(*this, {{"/:orderId/feedback", "VDMyOrdersFeedbackSaleViewController"},
                         {"/", "VDMyOrdersProxyViewController"},
                         {"/:orderId/shipments/:shipmentId", "VDMyOrdersProxyViewController"},
                         {"/:orderId", "VDMyOrdersProxyViewController"}});
}

// "/navigation": the history of visited items, which the home module offers by link only.
VDHomeRouteHandler::VDHomeRouteHandler() {
  registerRoutes(*this, {{"/", "VDHomeViewController"}, {"/navigation", "VDHomeNavigationHistoryViewController"}});
}

VDHelpRouteHandler::VDHelpRouteHandler() { registerRoutes(*this, {{"/", "VDCXPortalViewController"}}); }

platform::Ref<platform::ViewController> VDHelpRouteHandler::viewControllerForURLIsPublic(
    const std::optional<platform::Url>& url, bool isPublic) {
  if (url && !VDLinkOpensAuthorisedPage(*url)) return nullptr;
  return VDRouteHandler::viewControllerForURLIsPublic(url, isPublic);
}

VDPurchasesRouteHandler::VDPurchasesRouteHandler() {
  registerRoutes(*this, {{"/:orderId/feedback", "VDMyOrdersFeedbackPurchaseViewController"},
                         {"/:orderId/claims/:claimId", "VDClaimsWebViewController"},
                         {"/:orderId/shipments/:shipmentId", "VDMyOrdersProxyViewController"},
                         {"/:orderId", "VDMyOrdersProxyViewController"},
                         {"/", "VDMyOrdersProxyViewController"}});
}

VDSettingsRouteHandler::VDSettingsRouteHandler() { registerRoutes(*this, {{"/", "SettingsViewController"}}); }
