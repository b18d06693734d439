#include <gtest/gtest.h>

#include "CheckoutTestSupport.h"
#include "Foundation/Threads/MainLoop.h"
#include "UI/Testing/UIDriver.h"
#include "VDCommons/IssueTracker/VDIssueTracker.h"

using platform::Ref;
using platform::testing::UIDriver;

namespace {

Ref<TestCheckoutScreen> screenWithKey(const Ref<TestWorkflowManager>& manager, std::optional<std::string> key) {
  auto screen = VDCheckoutCommonViewController::initWithWorkflowManager<TestCheckoutScreen>(manager);
  screen->key = std::move(key);
  return screen;
}

size_t invalidTrackReports() {
  size_t count = 0;
  for (const auto& report : VDIssueTracker::loggedExceptions())
    count += report.exception.name == kVDCheckoutInvalidTrackExceptionName;
  return count;
}

TEST(CheckoutBaseScreen, PageTrackCarriesTheFlowsPathAndTheStatusAtEachSend) {
  auto manager = makeManager();
  manager->status->status = {{"status", "pending"}, {"total_amount", 100}};
  auto screen = screenWithKey(manager, "review");
  auto driver = UIDriver::forRoot(platform::NavigationController::withRoot(screen));
  auto track = screen->keltodataPageTrackBuilder()->mTrack();
  EXPECT_EQ(track->path, "/checkout/review/");
  EXPECT_EQ(track->eventData.at("status"), "pending");
  EXPECT_TRUE(screen->keltodataPageTrackBuilder()->isSent());

  // A later appearance sends the purchase as it is then, not as it was at the view's load.
  manager->status->status = {{"total_amount", 130}};
  screen->trackPageViewOnKeltodata();
  EXPECT_EQ(track->eventData.at("total_amount"), 130);
  EXPECT_FALSE(track->eventData.contains("status"));
  EXPECT_EQ(invalidTrackReports(), 0u);
}

TEST(CheckoutBaseScreen, KeysWithoutPathsAreReportedAndScreensWithoutKeysStayQuiet) {
  auto manager = makeManager();
  auto none = screenWithKey(manager, std::nullopt);
  none->loadViewIfNeeded();
  auto empty = screenWithKey(manager, "");
  empty->loadViewIfNeeded();
  EXPECT_EQ(invalidTrackReports(), 0u);
  EXPECT_EQ(none->keltodataPageTrackBuilder()->mTrack()->path, none->screenName());  // the path it was made with

  auto missing = screenWithKey(manager, "nowhere");
  missing->loadViewIfNeeded();
  ASSERT_EQ(invalidTrackReports(), 1u);
  EXPECT_EQ(VDIssueTracker::loggedExceptions().back().exception.reason,
            "[CHO] Keltodata screen track is invalid for path cho_nowhere");
  EXPECT_FALSE(missing->keltodataPageTrackBuilder()->mTrack()->path);
}

TEST(CheckoutBaseScreen, EventTrackPaths) {
  auto screen = screenWithKey(makeManager(), "review");
  EXPECT_EQ(screen->eventTrackPath("i_dont_know_my_cp", "shipping", "shipping_input_zip_code"),
            "/checkout/shipping/input_zip_code//shipping/i_dont_know_my_cp");
  EXPECT_EQ(screen->eventTrackPath("i_dont_know_my_cp", "shipping", "unknown_key"), "shipping/i_dont_know_my_cp");
  EXPECT_EQ(invalidTrackReports(), 1u);
  EXPECT_FALSE(screen->eventTrackPath(std::nullopt, std::nullopt, std::nullopt));
  EXPECT_EQ(invalidTrackReports(), 2u);  // the failed lookup of the absent key is still reported
}

TEST(CheckoutBaseScreen, HooksAndNavigationGroups) {
  auto manager = makeManager();
  manager->dimensions = VDAnalyticsCustomDimensions{{4, "cart"}};
  auto first = screenWithKey(manager, std::nullopt);
  auto second = screenWithKey(manager, std::nullopt);
  auto navigation = platform::NavigationController::withRoot(first);
  auto driver = UIDriver::forRoot(navigation);
  navigation->pushViewController(second, false);
  driver.settle();
  EXPECT_FALSE(second->wantsOpaqueNavigationBar());
  EXPECT_EQ(second->preferredStatusBarStyle(), 0);
  EXPECT_EQ(second->getCustomDimensions(), manager->dimensions);
  EXPECT_TRUE(second->automaticallyAdjustsScrollViewInsets());

  second->vd_setWhiteColorNavArrow();
  EXPECT_EQ(navigation->navigationBar()->tintColor(), platform::Color::white());
  second->vd_setBlackNavArrow();
  EXPECT_EQ(navigation->navigationBar()->tintColor(), platform::Color::black());

  second->vd_removeCurrentViewControllerFromNavigationController();
  driver.settle();
  EXPECT_EQ(navigation->topViewController(), first);
  EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST(CheckoutLoadingOverlay, ShowAndHideInOneTurnNeverShowsTheOverlay) {
  auto manager = makeManager();
  auto screen = screenWithKey(manager, std::nullopt);
  auto overlay = screen->loadingViewHandler()->genericLoadingView();
  ASSERT_TRUE(overlay);
  int continued = 0;
  screen->showLoadingView();
  screen->hideLoadingViewWithCloseBlock([&] { ++continued; });
  EXPECT_EQ(continued, 1);  // during the hide
  platform::MainLoop::main().runUntilIdle();
  EXPECT_FALSE(overlay->superview());
  EXPECT_EQ(continued, 1);
}

TEST(CheckoutLoadingOverlay, HideBetweenTheStepsRunsInTheSecondStep) {
  auto parent = std::make_shared<platform::View>();
  auto handler = std::make_shared<VDCheckoutCommonGenericLoadingViewHandler>();
  handler->showLoadingViewToParentView(parent);
  int continued = 0;
  bool shownDuringTheHide = false;
  // Queued behind the first step, so it runs after it and before the second.
  platform::MainLoop::main().post([&] {
    shownDuringTheHide = handler->genericLoadingView()->superview() == parent;
    EXPECT_TRUE(handler->isSecondStepPending());
    handler->hideLoadingViewWithCloseBlock([&] { continued += 10; });
    handler->hideLoadingViewWithCloseBlock([&] { ++continued; });  // replaces the first continuation
    EXPECT_EQ(continued, 0);
  });
  platform::MainLoop::main().runUntilIdle();
  EXPECT_TRUE(shownDuringTheHide);
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(handler->genericLoadingView()->superview());
}

TEST(CheckoutLoadingOverlay, HideLongAfterTheShowRemovesTheSettledOverlay) {
  auto parent = std::make_shared<platform::View>();
  auto handler = std::make_shared<VDCheckoutCommonGenericLoadingViewHandler>();
  handler->showLoadingViewToParentView(parent);
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(handler->genericLoadingView()->superview(), parent);
  EXPECT_TRUE(handler->genericLoadingView()->spinnerView()->isSpinning());
  int continued = 0;
  handler->hideLoadingViewWithCloseBlock([&] { ++continued; });
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(handler->genericLoadingView()->superview());
}

TEST(CheckoutLoadingOverlay, ShowHideShowInOneTurnLeavesOneChain) {
  auto parent = std::make_shared<platform::View>();
  auto handler = std::make_shared<VDCheckoutCommonGenericLoadingViewHandler>();
  int first = 0, second = 0;
  handler->showLoadingViewToParentView(parent);
  handler->hideLoadingViewWithCloseBlock([&] { ++first; });
  handler->showLoadingViewToParentView(parent);
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(parent->subviews().size(), 1u);  // one overlay, one chain
  handler->hideLoadingViewWithCloseBlock([&] { ++second; });
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_TRUE(parent->subviews().empty());
}

TEST(CheckoutLoadingOverlay, WithoutANavigationControllerTheContinuationStillRuns) {
  auto manager = std::make_shared<TestWorkflowManager>();
  auto screen = screenWithKey(manager, std::nullopt);
  screen->showLoadingView();
  platform::MainLoop::main().runUntilIdle();
  int continued = 0;
  screen->hideLoadingViewWithCloseBlock([&] { ++continued; });
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(screen->loadingViewHandler()->genericLoadingView()->superview());
}

TEST(CheckoutLoadingOverlay, HideWithoutShowRunsAtOnce) {
  auto handler = std::make_shared<VDCheckoutCommonGenericLoadingViewHandler>();
  int continued = 0;
  handler->hideLoadingViewWithCloseBlock([&] { ++continued; });
  EXPECT_EQ(continued, 1);
}

}  // namespace
