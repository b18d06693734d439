#pragma once
// The results screen's tests: a loopback server as the API of the site VDA (adult content off, zip code
// "1414"), and the screen opened by link on a navigation stack in a window.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Foundation/Url/Url.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouter.h"
#include "SearchTestSupport.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Testing/UIDriver.h"
#include "VDSearch/Views/VDSearchViewController.h"
#include "testserver/TestServer.h"

namespace searchtest {

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(useSiteVDA(server.baseUrl())); }

  // Opens `link` through the router on a navigation stack in a window, and waits for its first search.
  platform::Ref<VDSearchViewController> open(const std::string& link) {
    auto screen = std::dynamic_pointer_cast<VDSearchViewController>(
        VDRouter::router()->viewControllerForURLIsPublic(platform::Url::parse(link), false));
    EXPECT_TRUE(screen) << link;
    if (!screen) return nullptr;
    navigation = platform::NavigationController::withRoot(std::make_shared<platform::ViewController>());
    driver.emplace(platform::testing::UIDriver::forRoot(navigation));
    navigation->pushViewController(screen, false);
    settle();
    return screen;
  }

  // Waits for the requests in flight and lets the list's fade and the batch updates finish.
  void settle() {
    EXPECT_TRUE(searchtest::settle());
    driver->advance(1);
    EXPECT_TRUE(searchtest::settle());
  }

  // Scrolls so that `remaining` points of content lie below the top of the visible area.
  void scrollToRemaining(VDSearchViewController& screen, double remaining) {
    auto collection = screen.collectionView();
    collection->setContentOffset({0, collection->contentSize().height - remaining});
    settle();
  }

  testserver::TestServer server;
  platform::Ref<platform::NavigationController> navigation;
  std::optional<platform::testing::UIDriver> driver;
};

}  // namespace searchtest
