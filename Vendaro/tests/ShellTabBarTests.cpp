#include <gtest/gtest.h>

#include "Foundation/Notifications/NotificationCenter.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "KeltoSDK/LibraryComponents/VC+LoadingMessage/VDLoadingMessage.h"
#include "Testing/Fixture.h"
#include "UI/Testing/UIDriver.h"
#include "VDHome/VDHomeViewController.h"
#include "Vendaro/Placeholders/VDMyAccountViewController.h"
#include "Vendaro/Placeholders/VDNotificationCenterViewController.h"
#include "Vendaro/Placeholders/VDSellListFlowContainerViewController.h"
#include "Vendaro/Shell/VDTabBarController.h"

using platform::NavigationController;
using platform::Ref;

namespace {

// A home screen that keeps its stack on a double tap and counts the taps.
class KeepingHome : public VDHomeViewController {
 public:
  bool implementsShouldPopToRootViewControllerOnDoubleTap() const override { return true; }
  bool shouldPopToRootViewControllerOnDoubleTap() override { return false; }
  bool implementsOnDoubleTap() const override { return true; }
  void onDoubleTap() override { ++doubleTaps; }
  int doubleTaps = 0;
};

class ShellTabBar : public ::testing::Test {
 protected:
  void SetUp() override {
    // A stored site: the home root skips the first-launch onboarding.
    VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDA");
    tabBar = VDTabBarController::tabBarController();
    tabBar->setTabTracker([this](const std::string& label) { tracked.push_back(label); });
    driver.emplace(platform::testing::UIDriver::forRoot(tabBar));
  }
  Ref<NavigationController> stack(int index) {
    return std::dynamic_pointer_cast<NavigationController>(tabBar->viewControllers()[index]);
  }
  void pushOnto(int index) {
    stack(index)->pushViewController(std::make_shared<platform::ViewController>(), false);
    driver->settle();
  }

  Ref<VDTabBarController> tabBar;
  std::optional<platform::testing::UIDriver> driver;
  std::vector<std::string> tracked;
};

TEST_F(ShellTabBar, BuildsFiveStacksWithTheirRootsAndItems) {
  ASSERT_EQ(tabBar->viewControllers().size(), 5u);
  const std::vector<std::string> roots = {"VDHomeViewController", "VDMyBookmarksViewController",
                                          "VDSellListFlowContainerViewController", "VDNotificationCenterViewController",
                                          "VDMyAccountViewController"};
  const std::vector<std::string> images = {"search_icon_tabbar", "fav_icon_tabbar", "syi_icon_tabbar",
                                           "notifications_icon_tabbar", "account_icon_tabbar"};
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(stack(i)) << i;
    EXPECT_EQ(stack(i)->viewControllers().front()->className(), roots[i]);
    auto item = tabBar->itemForTab(i);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->imageName(), images[i]);
    EXPECT_EQ(item->selectedImageName(), images[i] + "_roll");
  }
  EXPECT_EQ(tabBar->itemForTab(3)->title(), "");
  EXPECT_EQ(tabBar->selectedIndex(), 0);
  EXPECT_FALSE(tabBar->tabBar()->isTranslucent());
  EXPECT_TRUE(tabBar->tabBar()->clipsToBounds());
}

TEST_F(ShellTabBar, TappingAnotherTabPostsItsIndexOnceThenTracksItsLabel) {
  std::vector<std::string> events;
  auto observer = std::make_shared<platform::Object>();
  platform::NotificationCenter::defaultCenter()->addObserver(
      observer, kVDTabBarControllerIndexChange, [&](const platform::Notification& n) {
        events.push_back("index " + std::to_string(n.userInfo.at(kVDTabBarControllerNewIndexKey).to_number<int64_t>()));
        EXPECT_TRUE(tracked.empty());  // posted before the selection changes and is tracked
      });
  ASSERT_TRUE(driver->tapTab(4));
  EXPECT_EQ(events, std::vector<std::string>{"index 4"});
  EXPECT_EQ(tracked, std::vector<std::string>{"MY_ACCOUNT"});
  EXPECT_EQ(tabBar->selectedIndex(), 4);
}

TEST_F(ShellTabBar, DoubleTapOnARootWithoutTheProtocolPopsToTheRoot) {
  tabBar->setSelectedIndex(1);
  pushOnto(1);
  ASSERT_EQ(stack(1)->viewControllers().size(), 2u);
  ASSERT_TRUE(driver->tapTab(1));
  EXPECT_EQ(stack(1)->viewControllers().size(), 1u);
}

TEST_F(ShellTabBar, DoubleTapAnsweredNoKeepsTheStackButStillCallsOnDoubleTap) {
  auto home = std::make_shared<KeepingHome>();
  stack(0)->setViewControllers({home});
  driver->settle();
  ASSERT_FALSE(driver->tapTab(0));
  EXPECT_EQ(home->doubleTaps, 1);
  EXPECT_EQ(stack(0)->viewControllers().size(), 1u);
}

TEST_F(ShellTabBar, SelectNotificationsSwitchTabsUnderAModalWithoutClosingIt) {
  const std::vector<std::pair<std::string, int>> cases = {{kTabBarSelectMyAccount, 4},
                                                          {kTabBarSelectFavorites, 1},
                                                          {kTabBarSelectSYI, 2},
                                                          {kTabBarSelectNotificationCenter, 3},
                                                          {kTabBarSelectHome, 0}};
  tabBar->presentViewController(std::make_shared<platform::ViewController>(), false);
  driver->settle();
  for (auto& [name, index] : cases) {
    platform::NotificationCenter::defaultCenter()->postNotificationName(name);
    EXPECT_EQ(tabBar->selectedIndex(), index) << name;
  }
  EXPECT_TRUE(tabBar->presentedViewController());
  EXPECT_TRUE(tracked.empty());  // selections in code are not tracked

  pushOnto(0);
  tabBar->setSelectedIndex(3);
  tabBar->showLoadingMessage();
  driver->settle();
  EXPECT_EQ(tabBar->selectedIndex(), 0);
  EXPECT_FALSE(tabBar->presentedViewController());
  EXPECT_EQ(stack(0)->viewControllers().size(), 1u);
  EXPECT_TRUE(vd_isLoadingMessage(stack(0)->viewControllers().front()));
  tabBar->hideLoadingMessage();
  EXPECT_FALSE(vd_isLoadingMessage(stack(0)->viewControllers().front()));
}

TEST_F(ShellTabBar, CountryChangedPopsEveryStackAndRefreshesTheRootsThatCan) {
  for (int i = 0; i < 5; ++i) pushOnto(i);
  platform::NotificationCenter::defaultCenter()->postNotificationName("CountryChanged");
  driver->settle();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(stack(i)->viewControllers().size(), 1u) << i;
  auto root = [&](int i) {
    return std::dynamic_pointer_cast<VDPlaceholderViewController>(stack(i)->viewControllers().front());
  };
  // The home and favourites roots are the real screens; the other three stand in and count refreshes.
  for (int i = 2; i < 5; ++i) EXPECT_EQ(root(i)->refreshCount(), 1) << i;
}

TEST_F(ShellTabBar, SellContainerIsThePresentedOneWhenMyAccountRunsTheFlow) {
  auto tabContainer = tabBar->currentSellContainer();
  ASSERT_TRUE(tabContainer);
  EXPECT_EQ(tabContainer, stack(2)->viewControllers().front());
  EXPECT_FALSE(tabBar->isSellFlowPresentedInMyAccountTab());

  auto presented = std::make_shared<VDSellListFlowContainerViewController>();
  presented->setDidLoadFlowOnStartup(true);
  tabBar->setSelectedIndex(4);
  driver->settle();
  stack(4)->viewControllers().front()->presentViewController(presented, false);
  driver->settle();
  EXPECT_TRUE(tabBar->isSellFlowPresentedInMyAccountTab());
  EXPECT_EQ(tabBar->currentSellContainer(), presented);
  EXPECT_TRUE(tabBar->isSellFlowRunningInSellTab());
}

TEST(ShellTabBarLabels, TrackLabelsByIndex) {
  EXPECT_EQ(VDTabBarController::trackLabelForIndex(0), "HOME");
  EXPECT_EQ(VDTabBarController::trackLabelForIndex(2), "SYI");
  EXPECT_EQ(VDTabBarController::trackLabelForIndex(3), "NOTIF_CENTER");
  EXPECT_FALSE(VDTabBarController::trackLabelForIndex(5));
  EXPECT_FALSE(VDTabBarController::currentTabBar());  // before any launch
}

}  // namespace

namespace {

TEST(ShellPlaceholder, ShowsTheLinkAndParametersItWasOpenedWith) {
  auto screen = std::make_shared<VDMyAccountViewController>();
  screen->initWithDictionary(platform::json::Object{{"url", "kelto://my_account?x=1"},
                                                    {"params", platform::json::Object{}},
                                                    {"query", platform::json::Object{{"x", "1"}}}});
  auto driver = platform::testing::UIDriver::forRoot(screen);
  EXPECT_TRUE(driver.showsText("VDMyAccountViewController"));
  EXPECT_TRUE(driver.showsText("url: kelto://my_account?x=1"));
  EXPECT_TRUE(driver.showsText(R"(query: {"x":"1"})"));
  EXPECT_EQ(driver.screenText().find("params:"), std::string::npos);  // empty parameters are left out
}

}  // namespace
