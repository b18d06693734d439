#include <gtest/gtest.h>

#include "Foundation/Threads/MainLoop.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Screens/TabBarController.h"
#include "UI/Testing/UIDriver.h"
#include "UI/Views/Window.h"
#include "VDUI/Extensions/VDColorExtensions.h"
#include "VDUI/Extensions/VDFontExtensions.h"
#include "Vendaro/LegacyUI/VDLegacyViewController.h"

namespace {

using platform::Ref;

class CountingRequest : public VDServiceProtocol {
 public:
  void request() override {}
  void invalidate() override { ++invalidations; }
  int invalidations = 0;
};

Ref<CountingRequest> request() { return std::make_shared<CountingRequest>(); }

TEST(LegacyScreen, PendingRequestsAreInvalidatedOnceWhenTheScreenLeaves) {
  auto root = std::make_shared<VDLegacyViewController>();
  auto nav = platform::NavigationController::withRoot(root);
  auto driver = platform::testing::UIDriver::forRoot(nav);
  driver.settle();

  EXPECT_FALSE(root->pendingRequests());
  root->cancelAllRequests();
  EXPECT_FALSE(root->pendingRequests());
  root->keepRequest(nullptr);
  ASSERT_TRUE(root->pendingRequests());
  EXPECT_TRUE(root->pendingRequests()->empty());

  auto kept = request();
  auto neverKept = request();
  root->keepRequest(kept);
  root->keepRequest(kept);
  root->setDoneRequest(neverKept);
  EXPECT_EQ(root->pendingRequests()->size(), 1u);

  nav->pushViewController(std::make_shared<VDLegacyViewController>(), false);
  driver.settle();
  EXPECT_EQ(kept->invalidations, 1);
  EXPECT_FALSE(root->pendingRequests());

  // A request kept after the screen disappeared belongs to a new set; only it goes the next time.
  auto later = request();
  root->keepRequest(later);
  nav->popViewController(false);
  driver.settle();
  nav->pushViewController(std::make_shared<VDLegacyViewController>(), false);
  driver.settle();
  EXPECT_EQ(kept->invalidations, 1);
  EXPECT_EQ(later->invalidations, 1);

  auto done = request();
  root->keepRequest(done);
  root->setDoneRequest(done);
  root->cancelAllRequests();
  EXPECT_EQ(done->invalidations, 0);
}

TEST(LegacyScreen, DestroyingTheScreenInvalidatesWhatItKeeps) {
  auto a = request(), b = request();
  {
    auto screen = std::make_shared<VDLegacyViewController>();
    screen->keepRequest(a);
    screen->keepRequest(b);
  }
  EXPECT_EQ(a->invalidations, 1);
  EXPECT_EQ(b->invalidations, 1);
}

TEST(LegacyScreen, BackButtonsOrientationAndBarButtons) {
  auto root = std::make_shared<VDLegacyViewController>();
  EXPECT_EQ(root->navigationItem()->backBarButtonItem()->title(), "Volver");  // no translation: the key
  EXPECT_EQ(root->supportedInterfaceOrientations() & ~kVDInterfaceOrientationMaskPortraitBoth, 0u);
  EXPECT_TRUE(root->shouldAutorotate());

  auto nav = platform::NavigationController::withRoot(root);
  auto driver = platform::testing::UIDriver::forRoot(nav);
  driver.settle();
  auto back = root->navigationItem()->backBarButtonItem();
  EXPECT_EQ(back->title(), "");
  EXPECT_EQ(back->accessibilityIdentifier(), "Volver");
  EXPECT_EQ(root->vdNavigationController(), nav);
  EXPECT_EQ(root->vdNavigationItem(), root->navigationItem());

  int taps = 0;
  root->showRightButtonWithTitleTargetSelector("Listo", [&](platform::BarButtonItem&) { ++taps; });
  EXPECT_EQ(root->navigationItem()->rightBarButtonItem()->accessibilityIdentifier(), "Listo");
  EXPECT_EQ(root->navigationItem()->rightBarButtonItem()->font(), vd_boldSystemFontOfSize(16));
  EXPECT_TRUE(root->navigationItem()->rightBarButtonItem()->simulateTap());
  EXPECT_EQ(taps, 1);

  auto second = std::make_shared<VDLegacyViewController>();
  nav->pushViewController(second, false);
  driver.settle();
  second->setupLeftBackButtonWithTitle("Atrás");
  EXPECT_EQ(second->navigationItem()->leftBarButtonItem()->font(), vd_lightSystemFontOfSize(16));
  EXPECT_EQ(second->navigationItem()->leftBarButtonItem()->tintColor(), vd_textNavigationBarColor());
  ASSERT_TRUE(second->navigationItem()->leftBarButtonItem()->simulateTap());
  driver.settle();
  EXPECT_EQ(nav->topViewController(), root);
}

TEST(LegacyScreen, CloseButtonDismissesTheModalScreenAnimated) {
  auto root = std::make_shared<VDLegacyViewController>();
  auto driver = platform::testing::UIDriver::forRoot(root);
  driver.settle();
  auto modal = std::make_shared<VDLegacyViewController>();
  auto modalNav = platform::NavigationController::withRoot(modal);
  root->presentViewController(modalNav, false);
  driver.settle();
  modal->setCloseModalBackButton();
  auto cancel = modal->navigationItem()->leftBarButtonItem();
  ASSERT_TRUE(cancel);
  EXPECT_EQ(cancel->systemItem(), platform::BarButtonSystemItem::Cancel);
  ASSERT_TRUE(cancel->simulateTap());
  driver.settle();
  EXPECT_FALSE(root->presentedViewController());
  EXPECT_TRUE(modalNav->lastTransitionAnimated());
}

TEST(LegacyScreen, TabBarSlidesOutOverAFixedTimeAndBackOverTheGivenTime) {
  auto screen = std::make_shared<VDLegacyViewController>();
  auto nav = platform::NavigationController::withRoot(screen);
  auto tabs = std::make_shared<platform::TabBarController>();
  tabs->setViewControllers({nav});
  auto driver = platform::testing::UIDriver::forRoot(tabs);
  driver.settle();
  auto view = screen->view();
  auto bar = tabs->tabBar();
  view->setFrame(platform::Rect(0, 64, 375, 554));
  bar->setFrame(platform::Rect(0, 618, 375, 49));
  double navHeight = nav->navigationBar()->frame().height();

  screen->hideTabBarAnimationTime(2);
  EXPECT_EQ(view->frame(), platform::Rect(0, 64, 375, 505));
  EXPECT_DOUBLE_EQ(bar->frame().y(), 20 + navHeight + 505);
  driver.advance(0.29);
  EXPECT_TRUE(view->hasPendingAnimation());
  driver.advance(0.02);
  EXPECT_FALSE(view->hasPendingAnimation());

  screen->showTabBarAnimationTime(2);
  EXPECT_EQ(view->frame(), platform::Rect(0, 64, 375, 554));
  EXPECT_DOUBLE_EQ(bar->frame().y(), 20 + navHeight + 554);
  driver.advance(1.9);
  EXPECT_TRUE(view->hasPendingAnimation());
  driver.advance(0.2);
  EXPECT_FALSE(view->hasPendingAnimation());
}

}  // namespace
