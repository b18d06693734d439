// The app shell's hosts of the route registry: every link of the table reaches the screen of its row with the
// route parameters it carries.
#include <gtest/gtest.h>

#include "Foundation/Errors/Log.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouter.h"
#include "Vendaro/Placeholders/VDPlaceholderViewController.h"
#include "Vendaro/Routing/VDAppShellRouteHandlers.h"

namespace {

using platform::json::Object;

struct Case {
  std::string link;
  std::string screen;
  Object params;
};

TEST(RoutingShellRouteHandlers, EveryRowReachesItsScreen) {
  const std::vector<Case> cases = {
      {"kelto://reputation/me?role=buyer", "VDMyReputationWebViewController", {}},
      {"kelto://reputation/42", "VDUserReputationWebViewController", {{"userId", "42"}}},
      {"kelto://notifications/permissions?request_type=push", "VDNotificationPermissionViewController", {}},
      {"kelto://denounce/VDA1", "VDDenounceViewController", {{"itemId", "VDA1"}}},
      {"kelto://mediations", "VDClaimsWebViewController", {}},
      {"kelto://mediations/claims/initClaim", "VDClaimsWebViewController", {}},
      {"kelto://mediations/claims/search", "VDClaimsWebViewController", {}},
      {"kelto://generic_landing?url=https%3A%2F%2Fvendaro.com", "VDGenericLandingWebViewController", {}},
      {"kelto://notifications_settings", "NPNotificationsViewController", {}},
      {"kelto://security", "VDSiteSecurityViewController", {}},
      {"kelto://checkout/VDA1?quantity=2", "VDCheckoutProxyViewController", {{"itemId", "VDA1"}}},
      {"kelto://sales/7/feedback", "VDMyOrdersFeedbackSaleViewController", {{"orderId", "7"}}},
      {"kelto://sales", "VDMyOrdersProxyViewController", {}},
      {"kelto://sales/7/shipments/8", "VDMyOrdersProxyViewController", {{"orderId", "7"}, {"shipmentId", "8"}}},
      {"kelto://sales/7", "VDMyOrdersProxyViewController", {{"orderId", "7"}}},
      {"kelto://home", "VDHomeViewController", {}},
      {"kelto://home/navigation", "VDHomeNavigationHistoryViewController", {}},
      {"kelto://help?url=https%3A%2F%2Fwww.vendaro.com.ar%2Fhelp", "VDCXPortalViewController", {}},
      {"kelto://help", "VDCXPortalViewController", {}},
      {"kelto://purchases/7/feedback", "VDMyOrdersFeedbackPurchaseViewController", {{"orderId", "7"}}},
      {"kelto://purchases/55/claims/77", "VDClaimsWebViewController", {{"orderId", "55"}, {"claimId", "77"}}},
      {"kelto://purchases/orderId/shipments/123",
       "VDMyOrdersProxyViewController",
       {{"orderId", "orderId"}, {"shipmentId", "123"}}},
      {"kelto://purchases/7", "VDMyOrdersProxyViewController", {{"orderId", "7"}}},
      {"kelto://purchases", "VDMyOrdersProxyViewController", {}},
      {"kelto://settings", "SettingsViewController", {}},
  };
  auto router = VDRouter::router();
  for (const auto& c : cases) {
    auto screen = router->viewControllerForURLIsPublic(platform::Url::parse(c.link), false);
    ASSERT_TRUE(screen) << c.link;
    EXPECT_EQ(screen->className(), c.screen) << c.link;
    if (auto placeholder = std::dynamic_pointer_cast<VDPlaceholderViewController>(screen)) {
      const auto& parameters = placeholder->routeParameters();
      EXPECT_EQ(parameters.at("url"), platform::json::Value(c.link));
      EXPECT_EQ(parameters.at("params"), c.params) << c.link;
    }
  }
}

TEST(RoutingShellRouteHandlers, PageLinksOpenOnlyHttpsPagesOnAuthorisedDomains) {
  auto router = VDRouter::router();
  for (const char* page :
       {"javascript%3Aalert(1)", "http%3A%2F%2Fwww.vendaro.com.ar%2F", "https%3A%2F%2Fexample.net%2F",
        "https%3A%2F%2Fwww.vendaro.com.ar.example.net%2F", "www.vendaro.com.ar", ""}) {
    for (const char* host : {"generic_landing", "help"}) {
      auto link = std::string("kelto://") + host + "?url=" + page + "&authenticate=true&token=secret";
      EXPECT_FALSE(router->viewControllerForURLIsPublic(platform::Url::parse(link), false)) << link;
      EXPECT_FALSE(platform::log::containsText("secret")) << "the query is never logged";
    }
  }
  EXPECT_TRUE(platform::log::containsText("not https on an authorised domain"));
  auto landing = router->viewControllerForURLIsPublic(
      platform::Url::parse("kelto://generic_landing?url=https%3A%2F%2Fshop.vendaro.com.br%2Fa&authenticate=true"),
      true);
  ASSERT_TRUE(landing);
  EXPECT_EQ(landing->className(), "VDGenericLandingWebViewController");
}

TEST(RoutingShellRouteHandlers, QueryReachesTheScreenAndUnknownPathsGetNothing) {
  auto router = VDRouter::router();
  auto help = std::dynamic_pointer_cast<VDPlaceholderViewController>(router->viewControllerForURLIsPublic(
      platform::Url::parse("kelto://help?url=https%3A%2F%2Fvendaro.com%2Fx&role=buyer"), false));
  ASSERT_TRUE(help);
  EXPECT_EQ(help->routeParameters().at("query"), (Object{{"url", "https://vendaro.com/x"}, {"role", "buyer"}}));
  for (const char* link : {"kelto://notifications", "kelto://settings/x", "kelto://denounce", "kelto://mediations/x"}) {
    EXPECT_FALSE(router->viewControllerForURLIsPublic(platform::Url::parse(link), false)) << link;
  }
  // Thirteen hosts, twenty-four routes.
  size_t routes = 0;
  for (const char* host :
       {"reputation", "notifications", "denounce", "mediations", "generic_landing", "notifications_settings",
        "security", "checkout", "sales", "home", "help", "purchases", "settings"}) {
    auto handler = router->handlerForHost(host);
    ASSERT_TRUE(handler) << host;
    routes += handler->routes().size();
  }
  EXPECT_EQ(routes, 24u);
}

}  // namespace
