#include <gtest/gtest.h>

#include "FlowTestSupport.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Notifications/NotificationCenter.h"

namespace {

TEST(CheckoutWorkflowManager, CleanModeDropsTheOtherCheckoutScreensOnceThePushHasFinished) {
  Flow flow({"FlowLoadingScreen", "FlowShippingScreen"});
  auto screen =
      flow.manager->startViewControllerWithStackModeAnimated("FlowShippingScreen", VDCheckoutStackModeClean, true);
  ASSERT_TRUE(screen);
  EXPECT_EQ(flow.stack(), (std::vector<std::string>{"home", "item", "FlowShippingScreen"}));
  EXPECT_EQ(flow.navigation->topViewController(), screen);
  EXPECT_FALSE(screen->hidesBottomBarWhenPushed());
}

TEST(CheckoutWorkflowManager, NonCheckoutClassesMakeNothingInEveryMode) {
  for (auto mode : {VDCheckoutStackModePush, VDCheckoutStackModeClean, VDCheckoutStackModeRecreate}) {
    Flow flow;
    for (const char* name : {"ViewController", "VDViewController", "NoSuchClass", ""}) {
      EXPECT_FALSE(flow.manager->startViewControllerWithStackModeAnimated(name, mode, true)) << name << " " << mode;
    }
    EXPECT_EQ(flow.stack(), (std::vector<std::string>{"home", "item", "FlowLoadingScreen"}));
  }
}

TEST(CheckoutWorkflowManager, PushModeAndUnknownModesHideTheTabBar) {
  for (VDCheckoutStackMode mode : {VDCheckoutStackModePush, VDCheckoutStackMode{7}, VDCheckoutStackMode{-1}}) {
    Flow flow;
    auto screen = flow.manager->startViewControllerWithStackModeAnimated("FlowShippingScreen", mode, false);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->hidesBottomBarWhenPushed());
    EXPECT_EQ(flow.stack(), (std::vector<std::string>{"home", "item", "FlowLoadingScreen", "FlowShippingScreen"}));
    EXPECT_EQ(std::dynamic_pointer_cast<VDCheckoutCommonViewController>(screen)->manager(), flow.manager);
  }
}

TEST(CheckoutWorkflowManager, GoToReviewInEditModeRebuildsTheStackAndEndsEditMode) {
  Flow flow({"FlowLoadingScreen", "FlowShippingScreen", "FlowReviewScreen", "FlowShippingScreen"});
  flow.manager->cache.editing = true;
  flow.manager->goToReview();
  EXPECT_EQ(flow.stack(), (std::vector<std::string>{"home", "item", "FlowShippingScreen",
                                                    "VDCheckoutCommonPaymentOptionsSelectorViewController",
                                                    "header(FlowReviewScreen)"}));
  EXPECT_FALSE(flow.manager->cache.editing);
  // The rebuilt steps under the review load their views before they go on the stack.
  const auto& stack = flow.navigation->viewControllers();
  EXPECT_TRUE(stack[2]->isViewLoaded());
  EXPECT_TRUE(stack[3]->isViewLoaded());
}

TEST(CheckoutWorkflowManager, GoToReviewOutsideEditModePushesOneMoreReview) {
  Flow flow({"FlowLoadingScreen", "FlowReviewScreen"});
  flow.manager->goToReview();
  EXPECT_EQ(flow.stack(), (std::vector<std::string>{"home", "item", "FlowLoadingScreen", "header(FlowReviewScreen)",
                                                    "header(FlowReviewScreen)"}));
}

TEST(CheckoutWorkflowManager, TheResultRebuildsReviewUnderItAndAFlowWithoutShippingSkipsThatStep) {
  for (bool hasShipping : {true, false}) {
    Flow flow({"FlowLoadingScreen", "FlowReviewScreen"});
    flow.manager->hasShipping = hasShipping;
    flow.navigation->pushViewController(named("web"), false);  // a page opened from inside the checkout
    auto result = flow.manager->startViewControllerWithStackModeAnimated("VDCheckoutCommonCongratsViewController",
                                                                         VDCheckoutStackModeRecreate, false);
    ASSERT_TRUE(result);
    std::vector<std::string> expected{"home", "item"};
    if (hasShipping) expected.push_back("FlowShippingScreen");
    expected.insert(expected.end(), {"VDCheckoutCommonPaymentOptionsSelectorViewController", "header(FlowReviewScreen)",
                                     "VDCheckoutCommonCongratsViewController"});
    EXPECT_EQ(flow.stack(), expected);
    EXPECT_EQ(flow.navigation->topViewController(), result);
  }
}

TEST(CheckoutWorkflowManager, RecreateModeOfAnotherScreenFallsBackToAPush) {
  Flow flow;
  auto screen =
      flow.manager->startViewControllerWithStackModeAnimated("FlowShippingScreen", VDCheckoutStackModeRecreate, false);
  ASSERT_TRUE(screen);
  EXPECT_EQ(flow.navigation->topViewController(), screen);
  EXPECT_EQ(flow.stack(), (std::vector<std::string>{"home", "item", "FlowLoadingScreen", "FlowShippingScreen"}));
}

TEST(CheckoutWorkflowManager, LeavingKeepsOnlyTheScreensBelowTheCheckout) {
  Flow flow({"FlowLoadingScreen", "FlowReviewScreen"});
  flow.manager->startWebViewControllerInstance(named("web"));
  EXPECT_EQ(flow.navigation->viewControllers().size(), 5u);
  flow.manager->exitCheckout();
  EXPECT_EQ(flow.stack(), (std::vector<std::string>{"home", "item"}));

  Flow home;
  int selected = 0;
  auto token = platform::NotificationCenter::defaultCenter()->addObserverForName(
      "kTabBarSelectHome", nullptr, [&](const platform::Notification&) { ++selected; });
  home.manager->goToHomeAndExitCheckout();
  EXPECT_EQ(home.stack(), (std::vector<std::string>{"home"}));
  EXPECT_EQ(selected, 1);
  platform::NotificationCenter::defaultCenter()->removeObserver(token.get());
}

TEST(CheckoutWorkflowManager, GoToViewControllerReturnsToTheUpperScreenOfExactlyThatClass) {
  Flow flow({"FlowShippingScreen", "FlowReviewScreen", "FlowShippingScreen", "FlowSpecialReviewScreen"});
  flow.manager->goToViewController("FlowLoadingScreen");  // not on the stack
  EXPECT_EQ(flow.navigation->viewControllers().size(), 6u);
  flow.manager->goToViewController("FlowShippingScreen");
  EXPECT_EQ(flow.stack(), (std::vector<std::string>{"home", "item", "FlowShippingScreen", "header(FlowReviewScreen)",
                                                    "FlowShippingScreen"}));
  flow.manager->goToViewController("FlowReviewScreen");  // matched through its header container
  EXPECT_EQ(flow.stack().back(), "header(FlowReviewScreen)");
}

TEST(CheckoutWorkflowManager, ACheckoutScreenInsideAHeaderContainerCountsAsCheckout) {
  auto manager = std::make_shared<FlowManager>(nullptr);
  auto review = std::make_shared<ReviewBuilder>()->buildWithWorkflowManager(manager);
  EXPECT_TRUE(VDCheckoutCommonWorkflowManager::isCheckoutViewController(review));
  EXPECT_FALSE(
      VDCheckoutCommonWorkflowManager::isCheckoutViewController(std::make_shared<VDHeaderController>(named("plain"))));
  EXPECT_FALSE(VDCheckoutCommonWorkflowManager::isCheckoutViewController(named("plain")));
  EXPECT_FALSE(VDCheckoutCommonWorkflowManager::isCheckoutViewController(nullptr));
}

TEST(CheckoutWorkflowManager, ACheckoutAtTheBottomKeepsANonEmptyStack) {
  auto navigation = platform::NavigationController::withRoot(named("root"));
  auto manager = std::make_shared<FlowManager>(navigation);
  navigation->setViewControllers({manager->createCheckoutViewControllerBuilder("FlowLoadingScreen", nullptr)});
  manager->startViewControllerWithStackModeAnimated("FlowShippingScreen", VDCheckoutStackModeClean, false);
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(stackOf(*navigation), (std::vector<std::string>{"FlowShippingScreen"}));
  manager->exitCheckout();
  EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST(CheckoutScreenFactory, RegisteredCallerAndMissingBuilders) {
  auto factory = VDCheckoutCommonViewControllerFactory::init();
  EXPECT_EQ(factory->classToBuilder().size(), 2u);  // the map and the issuer choice every flow shares
  auto manager = std::make_shared<FlowManager>(nullptr);
  auto map =
      factory->createViewControllerWithWorkflowManagerAndBuilder("VDCheckoutCommonMapViewController", manager, nullptr);
  EXPECT_EQ(map->className(), "VDCheckoutCommonMapViewController");

  auto first = std::make_shared<ReviewBuilder>();
  auto second = std::make_shared<ReviewBuilder>();
  factory->addBuilderForViewController(first, "FlowReviewScreen");
  factory->addBuilderForViewController(second, "FlowReviewScreen");
  factory->addBuilderForViewController(nullptr, "FlowReviewScreen");
  EXPECT_EQ(factory->resolveBuilderForViewController(nullptr, "FlowReviewScreen"), second);
  EXPECT_EQ(factory->resolveBuilderForViewController(first, "FlowReviewScreen"), first);
  EXPECT_FALSE(factory->resolveBuilderForViewController(nullptr, "FlowShippingScreen"));

  auto plain = factory->createViewControllerWithWorkflowManagerAndBuilder("FlowShippingScreen", manager, nullptr);
  EXPECT_EQ(std::dynamic_pointer_cast<VDCheckoutCommonViewController>(plain)->manager(), manager);

  factory->addBuilderForViewController(first, "");
  EXPECT_EQ(platform::failedAssertions(), (std::vector<std::string>{"viewController cannot be nil"}));
}

}  // namespace
