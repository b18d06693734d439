// Universal links: a marketplace web page becomes the "kelto" link of its app section and opens it.
#include <gtest/gtest.h>

#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "UI/Application/Application.h"
#include "Vendaro/Navigation/VDDeepLinkSectionNavigator.h"
#include "Vendaro/Placeholders/Navigation/VDNavigationPlaceholders.h"
#include "Vendaro/Shell/VDTabBarController.h"
#include "Vendaro/Shell/VendaroAppDelegate.h"

namespace {

std::optional<std::string> translate(const std::string& page) {
  auto url = platform::Url::parse(page);
  EXPECT_TRUE(url) << page;
  return url ? std::make_shared<VDDeepLinkSectionNavigator>()->decideSectionForURL(*url) : std::nullopt;
}

TEST(NavigationUniversalLinks, PagesTranslateToTheirSectionLinks) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      // Search keeps the page without its query; the campaign follows, re-encoded.
      {"https://list.vendaro.com.ar/phone?tool=55&word=red%20case&sort=price",
       "kelto://search?go=https://list.vendaro.com.ar/phone&tool=55&word=red%20case"},
      {"https://item.vendaro.com.ar/VDA-123456-phone-case", "kelto://item?id=VDA123456"},
      {"https://item.vendaro.com.ar/VDA-123456-phone?tool=7&k_clickid=c1",
       "kelto://item?id=VDA123456&tool=7&k_clickid=c1"},
      // An item path without "-" gives no item link, and no later section takes the host.
      {"https://item.vendaro.com.ar/VDA123456", std::nullopt},
      // A value from the page never adds a parameter to the link.
      {"https://item.vendaro.com.ar/VDA-1%26go%3Devil-x", "kelto://item?id=VDA1%26go%3Devil"},
      {"https://www.vendaro.com.ar/?tool=55&pms_ttl=10", "kelto://home?tool=55&pms_ttl=10"},
      {"https://www.vendaro.com.ar", "kelto://home"},
      {"https://www.vendaro.com.ar/ofertas", std::nullopt},
      // A campaign redirect: its campaign replaces the target's own query.
      {"https://click.vendaro.com.ar/?go=https%3A%2F%2Fitem.vendaro.com.ar%2FVDA-1-x%3Ftool%3D9&tool=55",
       "kelto://item?id=VDA1&tool=55"},
      {"https://click.vendaro.com.ar/?go=https%3A%2F%2Fitem.vendaro.com.ar%2FVDA-1-x%3Ftool%3D9",
       "kelto://item?id=VDA1&tool=9"},
      {"https://click.vendaro.com.ar/?tool=55", std::nullopt},
      {"https://click.vendaro.com.ar/?go=https%3A%2F%2Fexample.org%2FVDA-1-x", std::nullopt},
      {"https://myaccount.vendaro.com.ar/tracking?tracking_number=TN%2F1",
       "kelto://purchases/orderId/shipments/TN%2F1"},
      {"https://myaccount.vendaro.com.ar/tracking", std::nullopt},
      {"https://cart-recovery.vendaro.com.ar/carts/P77", "kelto://checkout_cart?purchase_id=P77"},
      {"https://cart-recovery.vendaro.com.ar/", std::nullopt},
      {"https://reviews.vendaro.com.ar/VDA1/R9", "kelto://reviews?item_id=R9"},
      {"https://reviews.vendaro.com.ar/VDA1", std::nullopt},
      // The loyalty page while no loyalty summary is stored.
      {"https://www.vendaro.com.ar/premiora", std::nullopt},
      // A host matches a list by whole labels at its end, never by letters somewhere inside it.
      {"https://list.vendaro.item.vendaro.com/VDA-1-x", "kelto://item?id=VDA1"},
      {"https://shop.item.vendaro.com.ar/VDA-1-x", "kelto://item?id=VDA1"},
      {"https://ITEM.Vendaro.com.ar/VDA-1-x", "kelto://item?id=VDA1"},
      {"https://www.vendaro.com.ar.evil.example/", std::nullopt},
      {"https://item.vendaro.com.ar.evil.example/VDA-1-x", std::nullopt},
      {"https://myitem.vendaro.com.ar/VDA-1-x", std::nullopt},
      {"https://item.vendaro.example.net/VDA-1-x", std::nullopt},
      {"https://example.org/VDA-1-x", std::nullopt},
  };
  for (const auto& [page, expected] : cases) EXPECT_EQ(translate(page), expected) << page;

  VDLoyalSummaryUserInfo::setHasSavedData(true);
  EXPECT_EQ(translate("https://www.vendaro.com.ar/premiora"), "kelto://loyalty");
}

TEST(NavigationUniversalLinks, RedirectsAreFollowedOnlySoFar) {
  std::string page = "https://item.vendaro.com.ar/VDA-1-x";
  for (int depth = 1; depth <= 10; ++depth) {
    page = "https://click.vendaro.com.ar/?go=" + platform::percentEncode(page, platform::Allowed::QueryValue);
    if (depth == 3) {
      EXPECT_EQ(translate(page), "kelto://item?id=VDA1");
    }
  }
  EXPECT_EQ(translate(page), std::nullopt);
}

TEST(NavigationUniversalLinks, TheAppOpensTranslatedPagesAndLandsTheOthers) {
  auto app = platform::Application::shared();
  ASSERT_TRUE(app->launch(VendaroAppDelegate::staticClassName(), {}));
  platform::MainLoop::main().runUntilIdle();
  VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDA");
  auto tabs = VDTabBarController::currentTabBar();
  ASSERT_TRUE(tabs);
  auto home = std::dynamic_pointer_cast<platform::NavigationController>(tabs->viewControllers().at(0));

  // Without a router for the link the translator answers no.
  EXPECT_FALSE(std::make_shared<VDDeepLinkSectionNavigator>()->makeSectionForURL(
      *platform::Url::parse("https://example.org/VDA-1-x")));

  platform::UserActivity activity{
      platform::kUserActivityTypeBrowsingWeb, platform::Url::parse("https://item.vendaro.com.ar/VDA-123-phone"), {}};
  EXPECT_TRUE(app->simulateContinueUserActivity(activity));
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(home->topViewController()->className(), "VDVIPViewController");

  activity.webpageURL = platform::Url::parse("https://ayuda.vendaro.com.ar/faq?x=1");
  EXPECT_TRUE(app->simulateContinueUserActivity(activity));
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(home->topViewController()->className(), "VDGenericLandingWebViewController");
}

}  // namespace
