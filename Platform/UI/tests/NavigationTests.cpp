#include <gtest/gtest.h>

#include "Foundation/Errors/Log.h"
#include "Foundation/Threads/MainLoop.h"
#include "ScreenTestSupport.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Views/Window.h"

namespace platform {
namespace {

using testing::LifecycleLog;
using testing::makeScreen;
using testing::RecordingScreen;

void settle() { MainLoop::main().runUntilIdle(); }

class NavigationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    a = makeScreen("A", log);
    nav = NavigationController::withRoot(a);
    window = std::make_shared<Window>();
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    settle();
    log->take();
  }
  std::shared_ptr<LifecycleLog> log = std::make_shared<LifecycleLog>();
  Ref<RecordingScreen> a;
  Ref<NavigationController> nav;
  Ref<Window> window;
};

TEST_F(NavigationTest, WindowShowsRootOnceWithWillThenDidOnMainLoop) {
  auto log2 = std::make_shared<LifecycleLog>();
  auto root = makeScreen("R", log2);
  auto w = std::make_shared<Window>();
  w->setRootViewController(root);
  EXPECT_EQ(log2->take(), "R.viewDidLoad");
  w->makeKeyAndVisible();
  EXPECT_EQ(log2->take(), "R.willAppear");
  EXPECT_TRUE(w->isKeyWindow());
  EXPECT_EQ(Window::keyWindow(), w);
  settle();
  EXPECT_EQ(log2->take(), "R.didAppear");
  w->makeKeyAndVisible();
  settle();
  EXPECT_EQ(log2->take(), "");
  EXPECT_EQ(root->view()->window(), w);
}

TEST_F(NavigationTest, PushCallsLifeCycleInPlatformOrder) {
  auto b = makeScreen("B", log);
  b->logMoves = true;
  b->logFlags = true;
  nav->pushViewController(b, true);
  EXPECT_EQ(log->take(), "B.willMove(NavigationController), B.viewDidLoad, A.willDisappear, B.willAppear(moving)");
  EXPECT_EQ(nav->topViewController(), b);
  EXPECT_TRUE(nav->lastTransitionAnimated());
  EXPECT_EQ(b->view()->window(), window);
  EXPECT_EQ(a->view()->window(), nullptr);
  settle();
  EXPECT_EQ(log->take(), "A.didDisappear, B.didAppear, B.didMove(NavigationController)");
  EXPECT_FALSE(b->isMovingToParent());
  EXPECT_EQ(b->navigationController(), nav);
  EXPECT_EQ(b->parent(), nav);
}

TEST_F(NavigationTest, PopCallsLifeCycleAndDetachesThePoppedScreen) {
  auto b = makeScreen("B", log);
  nav->pushViewController(b, false);
  settle();
  log->take();
  b->logMoves = true;
  b->logFlags = true;
  auto popped = nav->popViewController(false);
  EXPECT_EQ(popped, b);
  EXPECT_FALSE(nav->lastTransitionAnimated());
  EXPECT_EQ(log->take(), "B.willMove(nil), B.willDisappear(moving), A.willAppear");
  settle();
  EXPECT_EQ(log->take(), "B.didDisappear, A.didAppear, B.didMove(nil)");
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_EQ(nav->viewControllers().size(), 1u);
  EXPECT_EQ(nav->popViewController(true), nullptr);  // the root stays
}

TEST_F(NavigationTest, QuickTransitionsNeverInterleave) {
  auto b = makeScreen("B", log);
  auto c = makeScreen("C", log);
  nav->pushViewController(b, true);
  nav->pushViewController(c, true);
  settle();
  EXPECT_EQ(log->take(),
            "B.viewDidLoad, A.willDisappear, B.willAppear, A.didDisappear, B.didAppear, "
            "C.viewDidLoad, B.willDisappear, C.willAppear, B.didDisappear, C.didAppear");
  auto popped = nav->popToRootViewController(true);
  ASSERT_EQ(popped.size(), 2u);
  EXPECT_EQ(popped[0], b);
  EXPECT_EQ(popped[1], c);
  settle();
  // Only the top screen takes part in the transition.
  EXPECT_EQ(log->take(), "C.willDisappear, A.willAppear, C.didDisappear, A.didAppear");
}

TEST_F(NavigationTest, RejectedOperationsAreAssertionsNotCrashes) {
  nav->pushViewController(a, true);
  nav->pushViewController(NavigationController::withRoot(makeScreen("X", log)), true);
  nav->popToViewController(makeScreen("Y", log), true);
  EXPECT_EQ(failedAssertions().size(), 3u);
  EXPECT_EQ(nav->viewControllers().size(), 1u);
  clearFailedAssertions();
}

TEST_F(NavigationTest, SetViewControllersShowsTheNewTop) {
  auto b = makeScreen("B", log);
  auto c = makeScreen("C", log);
  nav->setViewControllers({a, b, c}, false);
  settle();
  EXPECT_EQ(log->take(), "C.viewDidLoad, A.willDisappear, C.willAppear, A.didDisappear, C.didAppear");
  EXPECT_FALSE(b->isViewLoaded());  // screens below the top load only when shown
  EXPECT_EQ(nav->backButtonTitle(), "B");
  nav->popViewController(false);
  settle();
  EXPECT_EQ(log->take(), "B.viewDidLoad, C.willDisappear, B.willAppear, C.didDisappear, B.didAppear");
}

TEST_F(NavigationTest, StackBuiltBeforeShowingLoadsNothingUntilShown) {
  auto log2 = std::make_shared<LifecycleLog>();
  auto root = makeScreen("R", log2);
  auto next = makeScreen("N", log2);
  auto n2 = NavigationController::withRoot(root);
  n2->pushViewController(next, false);
  EXPECT_EQ(log2->take(), "");
  auto w = std::make_shared<Window>();
  w->setRootViewController(n2);
  w->makeKeyAndVisible();
  settle();
  EXPECT_EQ(log2->take(), "N.viewDidLoad, N.willAppear, N.didAppear");
}

class RecordingNavigationDelegate : public NavigationControllerDelegate {
 public:
  explicit RecordingNavigationDelegate(std::shared_ptr<LifecycleLog> log) : log_(std::move(log)) {}
  void willShowViewController(NavigationController&, ViewController& screen, bool) override {
    log_->add("willShow " + screen.title());
  }
  void didShowViewController(NavigationController&, ViewController& screen, bool) override {
    log_->add("didShow " + screen.title());
  }

 private:
  std::shared_ptr<LifecycleLog> log_;
};

TEST_F(NavigationTest, DelegateIsToldAroundTheTransitionAndHeldWeakly) {
  auto delegate = std::make_shared<RecordingNavigationDelegate>(log);
  nav->setDelegate(delegate);
  nav->pushViewController(makeScreen("B", log), true);
  settle();
  EXPECT_EQ(log->take(),
            "B.viewDidLoad, A.willDisappear, B.willAppear, willShow B, A.didDisappear, B.didAppear, didShow B");
  delegate.reset();
  nav->popViewController(true);
  settle();
  EXPECT_EQ(log->take(), "B.willDisappear, A.willAppear, B.didDisappear, A.didAppear");
}

TEST_F(NavigationTest, BackButtonFollowsTheItemsOfBothScreens) {
  auto b = makeScreen("B", log);
  EXPECT_FALSE(nav->backButtonTitle());
  EXPECT_FALSE(nav->simulateBackTap());
  nav->pushViewController(b, false);
  EXPECT_EQ(nav->backButtonTitle(), "A");
  a->navigationItem()->setBackBarButtonItem(BarButtonItem::withTitle("Listings"));
  EXPECT_EQ(nav->backButtonTitle(), "Listings");
  b->navigationItem()->setLeftBarButtonItem(BarButtonItem::withTitle("Close"));
  EXPECT_FALSE(nav->backButtonTitle());
  b->navigationItem()->setLeftItemsSupplementBackButton(true);
  EXPECT_EQ(nav->backButtonTitle(), "Listings");
  b->navigationItem()->setHidesBackButton(true);
  EXPECT_FALSE(nav->simulateBackTap());
  b->navigationItem()->setHidesBackButton(false);
  nav->setNavigationBarHidden(true);
  EXPECT_FALSE(nav->simulateBackTap());
  nav->setNavigationBarHidden(false);
  EXPECT_TRUE(nav->simulateBackTap());
  EXPECT_EQ(nav->topViewController(), a);
}

TEST(ViewControllerTest, ViewLoadsLazilyOnceAndKnowsItsScreen) {
  auto log = std::make_shared<LifecycleLog>();
  auto s = makeScreen("S", log);
  EXPECT_FALSE(s->isViewLoaded());
  auto v = s->view();
  EXPECT_TRUE(s->isViewLoaded());
  EXPECT_EQ(s->view(), v);
  EXPECT_EQ(s->loadCount, 1);
  EXPECT_EQ(v->owningViewController(), s);
  EXPECT_EQ(v->frame(), kDefaultScreenBounds);
}

TEST(ViewControllerTest, ChildScreensGetAppearanceWhenTheirViewIsInTheParentsTree) {
  auto log = std::make_shared<LifecycleLog>();
  auto parent = makeScreen("P", log);
  auto inside = makeScreen("In", log);
  auto outside = makeScreen("Out", log);
  inside->logMoves = true;
  parent->addChildViewController(inside);
  parent->view()->addSubview(inside->view());
  inside->didMoveToParent(parent.get());
  parent->addChildViewController(outside);
  outside->loadViewIfNeeded();
  auto w = std::make_shared<Window>();
  w->setRootViewController(parent);
  w->makeKeyAndVisible();
  settle();
  EXPECT_EQ(log->take(),
            "In.willMove(ViewController), P.viewDidLoad, In.viewDidLoad, In.didMove(ViewController), "
            "Out.viewDidLoad, P.willAppear, In.willAppear, P.didAppear, In.didAppear");
  inside->willMoveToParent(nullptr);
  inside->removeFromParent();
  EXPECT_EQ(log->take(), "In.willMove(nil), In.didMove(nil)");
  EXPECT_EQ(parent->children().size(), 1u);
}

}  // namespace
}  // namespace platform
