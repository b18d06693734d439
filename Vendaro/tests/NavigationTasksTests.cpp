// The navigator tasks, driven as the app drives them: a "kelto" link becomes a legacy router, the section
// navigator starts its task on the running app's tab bar, and the test looks at the tabs and stacks.
#include <gtest/gtest.h>

#include "KeltoSDK/LibraryComponents/Routing/VDRoute.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouteHandler.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouter.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "Testing/Fixture.h"
#include "UI/Application/Application.h"
#include "VDAppRater/VDAppRatingManager.h"
#include "VDSearch/Views/VDSearchViewController.h"
#include "VDVIP/Screen/VDVIPViewController.h"
#include "Vendaro/Navigation/VDNavigatorTasks.h"
#include "Vendaro/Placeholders/Navigation/VDNavigationPlaceholders.h"
#include "Vendaro/Placeholders/VDPlaceholderViewController.h"
#include "Vendaro/Routing/VDDeepLinkingRouters.h"
#include "Vendaro/Routing/VDRouterFactory.h"
#include "Vendaro/Shell/VendaroAppDelegate.h"

using platform::NavigationController;
using platform::Ref;
using platform::ViewController;

namespace {

// Screens for the hosts whose modules are not in this library.
class NavigationTestScreen : public VDPlaceholderViewController {
  VD_OBJECT(NavigationTestScreen)
};
class NavigationTestHandler : public VDRouteHandler {
  VD_OBJECT(NavigationTestHandler)

 public:
  NavigationTestHandler() { registerRoute(VDRoute::initWithPathViewController("/", "NavigationTestScreen")); }
};
VD_REGISTER_CLASS(NavigationTestScreen, VDPlaceholderViewController);

// The rating events stored so far, per name, once the rating queue has stored them.
VDAppRatingTrackCountMap ratingCounts() {
  VDAppRatingTrackCountMap counts;
  VDAppRatingManager::getSerialQueue()->sync(
      [&] { counts = VDAppRatingManager::sharedInstance()->statusDAO()->getIdentifierCounters(); });
  return counts;
}
VD_REGISTER_CLASS(NavigationTestHandler, VDRouteHandler);
VD_REGISTER_ROUTE_HANDLER(NavigationTestHandler, "messages");
VD_REGISTER_ROUTE_HANDLER(NavigationTestHandler, "seller_questions");

class NavigationTasks : public ::testing::Test {
 protected:
  void SetUp() override {
    // Links are routed once a site is chosen; with one, the home tab also skips the first-launch onboarding.
    VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDA");
    auto app = platform::Application::shared();
    ASSERT_TRUE(app->launch(VendaroAppDelegate::staticClassName(), {}));
    platform::MainLoop::main().runUntilIdle();
    tabs_ = std::dynamic_pointer_cast<VendaroAppDelegate>(app->delegate())->tabBarController();
    ASSERT_TRUE(tabs_);
    // A launch with a site asks for push permission first; the tasks start from the bare tabs.
    if (tabs_->presentedViewController()) {
      tabs_->dismissViewController(false);
      platform::MainLoop::main().runUntilIdle();
    }
  }

  bool open(const std::string& link, const Ref<ViewController>& pusher = nullptr, bool animated = false) {
    auto router = VDRouterFactory::sharedInstance()->createRouterForDeepLinkingURL(platform::Url::parse(link));
    if (!router) return false;
    router->setPusherViewController(pusher);
    router->setPushAnimated(animated);
    VDSectionNavigator::sharedVDSectionNavigator()->makeNavigationForRouter(router);
    platform::MainLoop::main().runUntilIdle();
    return true;
  }
  Ref<NavigationController> stack(int tab) const {
    return std::dynamic_pointer_cast<NavigationController>(tabs_->viewControllers().at(tab));
  }
  static std::string urlOf(const Ref<ViewController>& screen) {
    const platform::json::Object* parameters = nullptr;
    if (auto placeholder = std::dynamic_pointer_cast<VDPlaceholderViewController>(screen)) {
      parameters = &placeholder->routeParameters();
    } else if (auto item = std::dynamic_pointer_cast<VDVIPViewController>(screen)) {
      parameters = &item->routeParameters();
    } else if (auto search = std::dynamic_pointer_cast<VDSearchViewController>(screen)) {
      parameters = &search->routeParameters();
    }
    if (!parameters) return "";
    auto* url = parameters->if_contains("url");
    return url && url->is_string() ? std::string(url->get_string()) : "";
  }
  // Pushes a plain screen onto a tab and presents another over the tab bar.
  Ref<ViewController> pushAndPresentOver(int tab) {
    auto screen = std::make_shared<VDPlaceholderViewController>();
    stack(tab)->pushViewController(screen, false);
    tabs_->presentViewController(std::make_shared<VDPlaceholderViewController>(), false);
    platform::MainLoop::main().runUntilIdle();
    EXPECT_TRUE(tabs_->presentedViewController());
    return screen;
  }

  Ref<VDTabBarController> tabs_;
};

TEST_F(NavigationTasks, LinksReachTheirScreensInTheirTabs) {
  struct Case {
    std::string link;
    int tab;
    std::string screen;
    std::string url;  // the link the screen was made from
  };
  const std::vector<Case> cases = {
      {"kelto://item?id=VDA123&source=mail", 0, "VDVIPViewController", "kelto://item/?id=VDA123&source=mail"},
      {"kelto://search?go=https%3A%2F%2Flist.vendaro.com.ar%2Fphone", 0, "VDSearchViewController",
       "kelto://search?go=https%3A%2F%2Flist.vendaro.com.ar%2Fphone"},
      {"kelto://mediations", 4, "VDClaimsWebViewController", "kelto://mediations"},
      {"kelto://reputation/me?id=99", 4, "VDMyReputationWebViewController", kVDReputationNavigatorURL},
      // The legacy checkout link goes through the checkout proxy to the direct checkout.
      {"kelto://checkout/VDA1?quantity=2", 0, "VDCheckoutViewController", "kelto://checkoutv2/VDA1?quantity=2"},
      {"kelto://checkout/VDA1", 0, "VDCheckoutViewController", "kelto://checkoutv2/VDA1?quantity=1"},
      {"kelto://checkout/VDA1?quantity=", 0, "VDCheckoutViewController", "kelto://checkoutv2/VDA1?quantity=1"},
      {"kelto://purchases/7", 4, "VDMyPurchasesViewController", "kelto://my_purchases/purchases/7?adapted_url=true"},
  };
  for (const auto& c : cases) {
    platform::testing::setUpTestEnvironment();
    SetUp();
    ASSERT_TRUE(open(c.link)) << c.link;
    EXPECT_EQ(tabs_->selectedIndex(), c.tab) << c.link;
    auto top = stack(c.tab)->topViewController();
    EXPECT_EQ(top->className(), c.screen) << c.link;
    EXPECT_EQ(urlOf(top), c.url) << c.link;
    EXPECT_EQ(stack(c.tab)->viewControllers().size(), 2u) << c.link;
    EXPECT_TRUE(VDSectionNavigator::sharedVDSectionNavigator()->pendingNavigators().empty()) << c.link;
  }
}

TEST_F(NavigationTasks, HomeLinkThatPopsToRootClosesWhatIsPresentedAndPushesNothing) {
  tabs_->setSelectedIndex(2);
  pushAndPresentOver(0);
  ASSERT_TRUE(open("kelto://home"));
  EXPECT_EQ(tabs_->selectedIndex(), 0);
  EXPECT_FALSE(tabs_->presentedViewController());
  EXPECT_EQ(stack(0)->viewControllers().size(), 1u);
}

TEST_F(NavigationTasks, MyAccountLinkResetsTheTabAndPushesOnItsRoot) {
  pushAndPresentOver(4);
  ASSERT_TRUE(open("kelto://mediations"));
  EXPECT_EQ(tabs_->selectedIndex(), 4);
  EXPECT_FALSE(tabs_->presentedViewController());
  ASSERT_EQ(stack(4)->viewControllers().size(), 2u);
  EXPECT_EQ(stack(4)->topViewController()->className(), "VDClaimsWebViewController");
}

TEST_F(NavigationTasks, MessageLinkEndsBothStacksAtTheirRootsWithTheMessageOnTabThree) {
  stack(3)->pushViewController(std::make_shared<VDPlaceholderViewController>(), false);
  stack(4)->pushViewController(std::make_shared<VDPlaceholderViewController>(), false);
  ASSERT_TRUE(open("kelto://messages"));
  platform::MainLoop::main().advanceBy(1);
  EXPECT_EQ(tabs_->selectedIndex(), 3);
  EXPECT_EQ(stack(4)->viewControllers().size(), 1u);
  ASSERT_EQ(stack(3)->viewControllers().size(), 2u);
  EXPECT_EQ(stack(3)->topViewController()->className(), "NavigationTestScreen");
}

TEST_F(NavigationTasks, APusherGetsTheScreenAndTheTabStays) {
  tabs_->setSelectedIndex(1);
  auto pusher = stack(1)->topViewController();
  for (const char* link : {"kelto://item?id=VDA5", "kelto://mediations", "kelto://messages", "kelto://reputation/me",
                           "kelto://checkout/VDA1"}) {
    ASSERT_TRUE(open(link, pusher, true)) << link;
    platform::MainLoop::main().advanceBy(1);
    EXPECT_EQ(tabs_->selectedIndex(), 1) << link;
    EXPECT_EQ(stack(1)->viewControllers().size(), 2u) << link;
    EXPECT_NE(stack(1)->topViewController(), pusher) << link;
    stack(1)->popToRootViewController(false);
    platform::MainLoop::main().runUntilIdle();
  }
  EXPECT_EQ(stack(0)->viewControllers().size(), 1u);
  EXPECT_EQ(stack(4)->viewControllers().size(), 1u);
}

TEST_F(NavigationTasks, LinksThatNoRouteServesShowNothingAndComplete) {
  for (const char* link : {"kelto://item?id=", "kelto://suggested_discounts", "kelto://buyer_questions"}) {
    ASSERT_TRUE(open(link)) << link;
    EXPECT_EQ(tabs_->selectedIndex(), 0) << link;
    EXPECT_EQ(stack(0)->viewControllers().size(), 1u) << link;
    EXPECT_TRUE(VDSectionNavigator::sharedVDSectionNavigator()->pendingNavigators().empty()) << link;
  }
}

TEST_F(NavigationTasks, LoyaltyPushesOntoTheSelectedStackOnlyWhenItIsANavigationStack) {
  tabs_->setSelectedIndex(1);
  auto router = std::make_shared<VDLoyaltyDeepLinkRouter>();
  router->initWithDictionary(platform::json::Object{{"deeplink", "kelto://loyalty"}});
  VDSectionNavigator::sharedVDSectionNavigator()->makeNavigationForRouter(router);
  platform::MainLoop::main().advanceBy(1);
  EXPECT_EQ(tabs_->selectedIndex(), 1);
  EXPECT_EQ(stack(1)->topViewController()->className(), "VDLoyaltyViewController");

  // A tab bar whose selected tab is a plain screen.
  auto plain = std::make_shared<platform::TabBarController>();
  plain->setViewControllers({std::make_shared<ViewController>()});
  VDLoyaltyNavigatorTask task;
  int completions = 0;
  task.setRouter(router);
  task.setTabBarController(plain);
  task.setCompletionHandler([&] { ++completions; });
  task.navigate();
  EXPECT_EQ(completions, 1);
}

TEST_F(NavigationTasks, TasksWithTooFewTabsOrNoTabBarOnlyComplete) {
  auto four = std::make_shared<platform::TabBarController>();
  std::vector<Ref<ViewController>> tabs;
  for (int i = 0; i < 4; ++i)
    tabs.push_back(NavigationController::withRoot(std::make_shared<VDPlaceholderViewController>()));
  four->setViewControllers(tabs);
  auto reputation = std::make_shared<VDReputationDeepLinkingRouter>();
  auto home = std::make_shared<VDHomeDeepLinkingRouter>();
  home->initWithDictionary(platform::json::Object{{"deeplink", "kelto://home"}, {"pop_to_root", true}});
  const std::vector<std::pair<Ref<VDNavigatorTaskProperties>, Ref<VDLegacyRouter>>> cases = {
      {std::make_shared<VDReputationSectionNavigatorTask>(), reputation},
      {std::make_shared<VDHomeNavigatorTask>(), home},
      {std::make_shared<VDCheckoutSectionNavigatorTask>(), std::make_shared<VDCheckoutDeepLinkingRouter>()},
      {std::make_shared<VDMessagesNavigatorTask>(), home},
  };
  for (const auto& withTabs : {true, false}) {
    for (const auto& [task, router] : cases) {
      int completions = 0;
      task->setRouter(router);
      task->setTabBarController(withTabs ? four : nullptr);
      task->setCompletionHandler([&] { ++completions; });
      task->navigate();
      EXPECT_EQ(completions, 1) << task->className();
      for (const auto& tab : tabs)
        EXPECT_EQ(std::dynamic_pointer_cast<NavigationController>(tab)->viewControllers().size(), 1u);
    }
  }
}

TEST_F(NavigationTasks, SellerQuestionTaskRecordsItsRatingEventWhateverTheRouter) {
  VDSellerQuestionNavigatorTask task;
  int completions = 0;
  task.setCompletionHandler([&] { ++completions; });
  task.setRouter(std::make_shared<VDHomeDeepLinkingRouter>());
  task.navigate();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(ratingCounts(), (VDAppRatingTrackCountMap{{kVDAppRatingQuestionResponseReceived, 1}}));
  ASSERT_TRUE(open("kelto://seller_questions"));
  EXPECT_EQ(ratingCounts(), (VDAppRatingTrackCountMap{{kVDAppRatingQuestionResponseReceived, 2}}));
  EXPECT_EQ(stack(4)->topViewController()->className(), "NavigationTestScreen");
}

TEST_F(NavigationTasks, SecurityPushesPresentTheirPagesModally) {
  auto app = platform::Application::shared();
  tabs_->setSelectedIndex(1);
  auto pusher = stack(1)->topViewController();

  // The code push ignores the pusher: presented, and the activity indicator turns on.
  auto payload = std::make_shared<VDNotificationSiteSecurityCodePayload>();
  payload->setUrl("https://security.vendaro.com/code");
  payload->setUserId("42");
  payload->setCode("1234");
  auto code = std::make_shared<VDSiteSecurityCodeNotificationRouter>();
  code->initWithPayload(payload);
  code->setPusherViewController(pusher);
  VDSectionNavigator::sharedVDSectionNavigator()->makeNavigationForRouter(code);
  platform::MainLoop::main().advanceBy(1);
  auto presented = std::dynamic_pointer_cast<NavigationController>(tabs_->presentedViewController());
  ASSERT_TRUE(presented);
  auto page = std::dynamic_pointer_cast<VDSiteSecurityNotificationWebViewController>(presented->topViewController());
  ASSERT_TRUE(page);
  EXPECT_EQ(page->routeParameters(),
            (platform::json::Object{{"url", "https://security.vendaro.com/code"}, {"userId", "42"}, {"code", "1234"}}));
  EXPECT_TRUE(app->isNetworkActivityIndicatorVisible());
  EXPECT_EQ(stack(1)->viewControllers().size(), 1u);
  tabs_->dismissViewController(false);
  platform::MainLoop::main().advanceBy(1);

  // The account validation push tries the pusher first.
  auto validation = std::make_shared<VDSiteSecurityAccountValidationNotificationRouter>();
  validation->initWithPayload(payload);
  validation->setPusherViewController(pusher);
  VDSectionNavigator::sharedVDSectionNavigator()->makeNavigationForRouter(validation);
  platform::MainLoop::main().advanceBy(1);
  EXPECT_FALSE(tabs_->presentedViewController());
  EXPECT_EQ(stack(1)->topViewController()->className(), "VDSiteSecurityNotificationWebViewController");

  // Enrollment from a link: the security screen with its callbacks, presented.
  ASSERT_TRUE(open("kelto://sitesec_enrollment?url=https%3A%2F%2Fsecurity.vendaro.com%2Fenroll"));
  platform::MainLoop::main().advanceBy(1);
  presented = std::dynamic_pointer_cast<NavigationController>(tabs_->presentedViewController());
  ASSERT_TRUE(presented);
  auto enrollment = std::dynamic_pointer_cast<VDPlaceholderViewController>(presented->topViewController());
  ASSERT_TRUE(enrollment);
  EXPECT_EQ(enrollment->className(), "VDSiteSecurityViewController");
  EXPECT_EQ(enrollment->routeParameters().at("url"), "https://security.vendaro.com/enroll");
  EXPECT_EQ(enrollment->routeParameters().at("callbacks"),
            (platform::json::Array{kVDEnrollmentSuccessCallback, kVDEnrollmentFailureCallback}));
}

TEST_F(NavigationTasks, EnrollmentOpensOnlyHttpsPagesOnAuthorisedDomains) {
  for (const char* link : {"kelto://sitesec_enrollment?url=javascript%3Aalert(1)",
                           "kelto://sitesec_enrollment?url=http%3A%2F%2Fsecurity.vendaro.com%2Fenroll",
                           "kelto://sitesec_enrollment?url=https%3A%2F%2Fsecurity.vendaro.com.example.net%2F"}) {
    ASSERT_TRUE(open(link)) << link;
    platform::MainLoop::main().advanceBy(1);
    EXPECT_FALSE(tabs_->presentedViewController()) << link;
    EXPECT_TRUE(VDSectionNavigator::sharedVDSectionNavigator()->pendingNavigators().empty()) << link;
  }
}

}  // namespace
