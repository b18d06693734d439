// The deep-link processor and the section navigator it hands routers to: legacy routers first, then the route
// registry pushed from the given screen, "tel" links to the phone; and the navigator's holding of its tasks.
#include <gtest/gtest.h>

#include "Foundation/Threads/MainLoop.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"
#include "UI/Application/Application.h"
#include "UI/Application/DeviceSettings.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Testing/UIDriver.h"
#include "Vendaro/Routing/VDDeepLinkingRouters.h"
#include "Vendaro/Routing/VDDeeplinkProcessor.h"
#include "Vendaro/Routing/VDRouterFactory.h"
#include "Vendaro/Routing/VDSectionNavigator.h"

// A navigator task that records what it was given; it completes at once unless told to wait.
class RoutingRecordingTask : public platform::Object, public VDSectionNavigatorTask {
  VD_OBJECT(RoutingRecordingTask)

 public:
  static inline std::vector<platform::Ref<VDLegacyRouter>> navigated;
  static inline std::vector<RoutingRecordingTask*> waiting;
  static inline bool wait = false;

  void navigate() override {
    navigated.push_back(router_);
    if (wait) {
      waiting.push_back(this);
    } else {
      complete();
    }
  }
  void complete() { completion_(); }
  platform::Ref<platform::TabBarController> tabBarController() override { return tabBar_.lock(); }
  void setTabBarController(const platform::Ref<platform::TabBarController>& tabBar) override { tabBar_ = tabBar; }
  std::function<void()> completionHandler() override { return completion_; }
  void setCompletionHandler(std::function<void()> handler) override { completion_ = std::move(handler); }
  platform::Ref<VDLegacyRouter> router() override { return router_; }
  void setRouter(const platform::Ref<VDLegacyRouter>& router) override { router_ = router; }

 private:
  platform::Weak<platform::TabBarController> tabBar_;
  std::function<void()> completion_;
  platform::Ref<VDLegacyRouter> router_;
};
VD_REGISTER_CLASS(RoutingRecordingTask, Object);

namespace {

class RoutingDeeplinkProcessor : public ::testing::Test {
 protected:
  void SetUp() override {
    VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDA");
    RoutingRecordingTask::navigated.clear();
    RoutingRecordingTask::waiting.clear();
    RoutingRecordingTask::wait = false;
    navigator_ = VDSectionNavigator::sharedVDSectionNavigator();
    auto helper = navigator_->routerHelper();
    helper["VDCartDeepLinkingRouter"] = "RoutingRecordingTask";
    helper["VDVIPDeepLinkingRouter"] = "RoutingRecordingTask";
    navigator_->setRouterHelper(helper);
    VDDeeplinkProcessor::load();
  }

  void post(const std::string& url, const platform::Ref<platform::ViewController>& pusher,
            std::optional<bool> animated) {
    platform::Notification notification{kVDProcessDeeplinkURLNotification, nullptr, {{"url", url}}, {}};
    if (animated) notification.userInfo["animated"] = *animated;
    if (pusher) notification.userObjects["view_controller"] = pusher;
    platform::NotificationCenter::defaultCenter()->post(notification);
  }

  platform::Ref<VDSectionNavigator> navigator_;
};

TEST_F(RoutingDeeplinkProcessor, LegacyLinkReachesTheNavigatorWithPusherAndAnimation) {
  auto pusher = std::make_shared<VDViewController>();
  post("kelto://cart", pusher, true);
  ASSERT_EQ(RoutingRecordingTask::navigated.size(), 1u);
  auto router = RoutingRecordingTask::navigated[0];
  EXPECT_EQ(router->className(), "VDCartDeepLinkingRouter");
  EXPECT_EQ(router->pusherViewController(), pusher);
  EXPECT_TRUE(router->pushAnimated());
  EXPECT_TRUE(navigator_->pendingNavigators().empty());

  post("kelto://cart", nullptr, std::nullopt);  // absent "animated" reads as false
  ASSERT_EQ(RoutingRecordingTask::navigated.size(), 2u);
  EXPECT_FALSE(RoutingRecordingTask::navigated[1]->pushAnimated());
  EXPECT_FALSE(RoutingRecordingTask::navigated[1]->pusherViewController());

  EXPECT_TRUE(
      VDDeeplinkProcessor::openURLPushViewControllerAnimated(platform::Url::parse("kelto://cart"), nullptr, false));
}

TEST_F(RoutingDeeplinkProcessor, RegistryLinkIsPushedOnlyFromAGivenScreen) {
  auto pusher = std::make_shared<VDViewController>();
  auto navigation = platform::NavigationController::withRoot(pusher);
  auto driver = platform::testing::UIDriver::forRoot(navigation);
  const auto settings = platform::Url::parse("kelto://settings");  // no legacy router serves it
  EXPECT_FALSE(VDDeeplinkProcessor::openURLPushViewControllerAnimated(settings, nullptr, true));
  EXPECT_EQ(navigation->viewControllers().size(), 1u);
  EXPECT_TRUE(VDDeeplinkProcessor::openURLPushViewControllerAnimated(settings, pusher, false));
  driver.settle();
  ASSERT_EQ(navigation->viewControllers().size(), 2u);
  EXPECT_EQ(navigation->viewControllers().back()->className(), "SettingsViewController");
  // A link that neither path serves.
  EXPECT_FALSE(
      VDDeeplinkProcessor::openURLPushViewControllerAnimated(platform::Url::parse("kelto://nowhere"), pusher, false));
  EXPECT_TRUE(RoutingRecordingTask::navigated.empty());
}

TEST_F(RoutingDeeplinkProcessor, TelephoneLinksGoToThePhoneLater) {
  auto app = platform::Application::shared();
  EXPECT_FALSE(VDDeeplinkProcessor::openURLPushViewControllerAnimated(
      platform::Url::parse("tel:+54%20(11)%205555-1234;x=1%0A"), nullptr, false));
  EXPECT_TRUE(app->openedURLs().empty());  // opened from the main loop, not in the call
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(app->openedURLs(), (std::vector<std::string>{"tel:+541155551234"}));

  app->clearOpenedURLs();
  platform::DeviceSettings::shared()->openableURLSchemes.erase("tel");  // a device that cannot place calls
  EXPECT_FALSE(VDDeeplinkProcessor::openURLPushViewControllerAnimated(platform::Url::parse("tel:123"), nullptr, false));
  platform::MainLoop::main().runUntilIdle();
  EXPECT_TRUE(app->openedURLs().empty());

  EXPECT_FALSE(VDDeeplinkProcessor::openURLPushViewControllerAnimated(platform::Url::parse("https://vendaro.com/x"),
                                                                      nullptr, false));
  platform::MainLoop::main().runUntilIdle();
  EXPECT_TRUE(app->openURLRecords().empty());
}

TEST_F(RoutingDeeplinkProcessor, NavigatorHoldsWaitingTasksUnderTheirOwnKeys) {
  RoutingRecordingTask::wait = true;
  auto first = VDRouterFactory::sharedInstance()->createRouterForDeepLinkingURL(platform::Url::parse("kelto://cart"));
  navigator_->makeNavigationForRouter(first);
  navigator_->makeNavigationForRouter(first);
  ASSERT_EQ(navigator_->pendingNavigators().size(), 2u);
  RoutingRecordingTask::waiting[0]->complete();
  ASSERT_EQ(navigator_->pendingNavigators().size(), 1u);
  navigator_->makeNavigationForRouter(first);
  ASSERT_EQ(navigator_->pendingNavigators().size(), 2u);
  auto second = navigator_->pendingNavigators().begin()->second.get();
  EXPECT_EQ(second, RoutingRecordingTask::waiting[1]);
  RoutingRecordingTask::waiting[1]->complete();
  ASSERT_EQ(navigator_->pendingNavigators().size(), 1u);
  EXPECT_EQ(navigator_->pendingNavigators().begin()->second.get(), RoutingRecordingTask::waiting[2]);
}

TEST_F(RoutingDeeplinkProcessor, NavigatorStartsOnlyTasksItCanMake) {
  // A subclass of a listed router has no row of its own; a listed router whose task class is unknown does
  // nothing; a router with a payload still ends in navigate, once.
  class CartSubclassRouter : public VDCartDeepLinkingRouter {
    VD_OBJECT(CartSubclassRouter)
  };
  navigator_->makeNavigationForRouter(std::make_shared<CartSubclassRouter>());
  navigator_->makeNavigationForRouter(std::make_shared<VDSearchDeepLinkingRouter>());
  navigator_->makeNavigationForRouter(nullptr);
  EXPECT_TRUE(RoutingRecordingTask::navigated.empty());
  EXPECT_TRUE(navigator_->pendingNavigators().empty());

  auto withPayload = std::make_shared<VDVIPDeepLinkingRouter>();
  withPayload->setNotificationPayload(std::make_shared<VDNotificationPayload>());
  navigator_->makeNavigationForRouter(withPayload);
  EXPECT_EQ(RoutingRecordingTask::navigated.size(), 1u);
}

}  // namespace
