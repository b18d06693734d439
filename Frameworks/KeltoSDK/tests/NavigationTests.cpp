#include <gtest/gtest.h>

#include "Foundation/Errors/Log.h"
#include "KeltoSDK/LibraryComponents/Navigation/VDItemAnimatedTransitioning.h"
#include "KeltoSDK/LibraryComponents/Navigation/VDItemListNavigationControllerDelegate.h"
#include "Testing/Fixture.h"
#include "UI/Screens/TabBarController.h"
#include "UI/Testing/UIDriver.h"

using platform::ImageView;
using platform::NavigationController;
using platform::Rect;
using platform::Ref;
using platform::testing::UIDriver;

namespace {

class ListScreen : public platform::ViewController, public VDItemListAnimatedTransitioning {
 public:
  Ref<ImageView> picture = std::make_shared<ImageView>(platform::Image::named("item-1"));
  Ref<ImageView> imageViewToAnimate() override { return picture; }
  Rect imageViewToAnimateFrame() override { return Rect(10, 100, 80, 80); }
};

class PageScreen : public platform::ViewController, public VDItemAnimatedTransitioning {
 public:
  bool ready = true;
  std::vector<std::string> calls;
  Ref<ImageView> landed;
  std::function<void()> finish;

  bool viewIsReadyToAnimate() override { return ready; }
  Rect imageGalleryFrame() override { return Rect(0, 64, 375, 300); }
  void viewWillPresent() override { calls.push_back("willPresent"); }
  void viewWillHide() override { calls.push_back("willHide"); }
  void transitionDidFinishWithImage(const Ref<ImageView>& imageView, std::function<void()> block) override {
    calls.push_back("didFinish");
    landed = imageView;
    finish = std::move(block);
  }
};

struct Stack {
  Ref<ListScreen> list = std::make_shared<ListScreen>();
  Ref<NavigationController> navigation = NavigationController::withRoot(list);
  UIDriver driver = UIDriver::forRoot(navigation);
  Ref<VDItemListNavigationControllerDelegate> delegate =
      VDNavigationControllerDelegate::create<VDItemListNavigationControllerDelegate>(navigation);

  // The flying copy: an image view of the list's picture laid over the navigation controller's view.
  Ref<ImageView> flyingCopy() const {
    for (const auto& v : navigation->view()->subviews()) {
      if (auto image = std::dynamic_pointer_cast<ImageView>(v); image && image != list->picture) return image;
    }
    return nullptr;
  }
};

}  // namespace

TEST(NavigationTransitions, ZoomsFromTheListPictureToTheItemPageAndBack) {
  Stack s;
  auto page = std::make_shared<PageScreen>();
  s.navigation->pushViewController(page, true);

  ASSERT_TRUE(s.delegate->lastTransitionContext());
  EXPECT_TRUE(s.delegate->itemAnimator().presenting());
  EXPECT_EQ(s.delegate->toViewController(), page);
  EXPECT_EQ(page->calls, std::vector<std::string>{"willPresent"});
  EXPECT_TRUE(s.list->picture->isHidden());
  auto copy = s.flyingCopy();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->imageName(), "item-1");
  EXPECT_TRUE(copy->clipsToBounds());
  EXPECT_EQ(copy->frame(), page->imageGalleryFrame());
  EXPECT_EQ(page->view()->frame(), s.navigation->view()->bounds());

  s.driver.advance(0.29);
  EXPECT_FALSE(s.delegate->lastTransitionContext()->isCompleted());
  s.driver.advance(0.01);
  EXPECT_TRUE(s.delegate->lastTransitionContext()->isCompleted());
  EXPECT_EQ(page->calls.back(), "didFinish");
  EXPECT_EQ(page->landed, copy);
  // The picture stays hidden until the page has called the block and the copy has faded.
  s.driver.advance(1);
  EXPECT_TRUE(s.list->picture->isHidden());
  page->finish();
  EXPECT_EQ(copy->alpha(), 0);
  s.driver.advance(0.3);
  EXPECT_FALSE(copy->superview());
  EXPECT_FALSE(s.list->picture->isHidden());
  EXPECT_EQ(s.navigation->delegate(), s.delegate);

  s.navigation->popViewController(true);
  EXPECT_FALSE(s.delegate->itemAnimator().presenting());
  EXPECT_EQ(page->calls.back(), "willHide");
  EXPECT_TRUE(s.list->picture->isHidden());
  auto back = s.flyingCopy();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->frame(), s.list->imageViewToAnimateFrame());
  EXPECT_EQ(s.list->view()->alpha(), 1);
  s.driver.advance(0.3);
  EXPECT_FALSE(s.list->picture->isHidden());
  EXPECT_FALSE(s.flyingCopy());
}

TEST(NavigationTransitions, PopSlidesTheTabBarBackIntoPlace) {
  auto list = std::make_shared<ListScreen>();
  auto navigation = NavigationController::withRoot(list);
  auto tabs = std::make_shared<platform::TabBarController>();
  tabs->setViewControllers({navigation});
  auto driver = UIDriver::forRoot(tabs);
  auto delegate = VDNavigationControllerDelegate::create<VDItemListNavigationControllerDelegate>(navigation);
  auto page = std::make_shared<PageScreen>();
  navigation->pushViewController(page, true);
  driver.advance(0.3);
  page->finish();
  driver.advance(0.3);
  Rect tabBarFrame = tabs->tabBar()->frame();
  navigation->popViewController(true);
  EXPECT_EQ(tabs->tabBar()->frame(), Rect(0, tabBarFrame.y(), tabBarFrame.width(), tabBarFrame.height()));
  driver.advance(0.3);
  EXPECT_TRUE(delegate->lastTransitionContext()->isCompleted());
}

TEST(NavigationTransitions, PushesThatCannotZoomAreStandardAndDetachTheDelegate) {
  {
    Stack s;  // the page cannot tell where its gallery will be yet
    auto page = std::make_shared<PageScreen>();
    page->ready = false;
    s.navigation->pushViewController(page, true);
    EXPECT_FALSE(s.delegate->lastTransitionContext());
    EXPECT_FALSE(s.navigation->delegate());
    EXPECT_TRUE(page->calls.empty());
  }
  {
    Stack s;  // the tapped cell has no picture yet
    s.list->picture->setImage(std::nullopt);
    s.navigation->pushViewController(std::make_shared<PageScreen>(), true);
    EXPECT_FALSE(s.delegate->lastTransitionContext());
    EXPECT_FALSE(s.navigation->delegate());
  }
  {
    Stack s;  // from the zoomed page onwards: standard, and a second page is not zoomed while the first lives
    auto page = std::make_shared<PageScreen>();
    s.navigation->pushViewController(page, true);
    s.driver.advance(0.3);
    auto second = std::make_shared<PageScreen>();
    EXPECT_FALSE(s.delegate->shouldAnimatePushOperationFromViewControllerToViewController(*s.list, *second));
    s.navigation->setDelegate(s.delegate);
    s.navigation->pushViewController(std::make_shared<platform::ViewController>(), true);
    EXPECT_FALSE(s.delegate->lastTransitionContext());
    EXPECT_FALSE(s.navigation->delegate());
  }
}

TEST(NavigationTransitions, PopOfAScreenTheDelegateDidNotZoomIsStandard) {
  Stack s;
  auto other = std::make_shared<PageScreen>();
  EXPECT_FALSE(s.delegate->shouldAnimatePopOperationFromViewControllerToViewController(*other, *s.list));
  s.navigation->setDelegate({});
  s.navigation->pushViewController(other, false);
  s.driver.settle();
  s.navigation->setDelegate(s.delegate);
  s.navigation->popViewController(true);
  EXPECT_FALSE(s.delegate->lastTransitionContext());
  EXPECT_TRUE(other->calls.empty());
}

TEST(NavigationTransitions, LeftEdgeSwipePopsOnceWhileTheBackSwipeIsOn) {
  Stack s;
  auto page = std::make_shared<PageScreen>();
  s.navigation->pushViewController(page, true);
  s.driver.advance(0.3);
  page->finish();
  s.driver.advance(0.3);
  std::vector<std::shared_ptr<VDScreenEdgePanGestureRecognizer>> swipes;
  for (const auto& r : page->view()->gestureRecognizers()) {
    if (auto edge = std::dynamic_pointer_cast<VDScreenEdgePanGestureRecognizer>(r)) swipes.push_back(edge);
  }
  ASSERT_EQ(swipes.size(), 1u);
  EXPECT_EQ(swipes[0]->edges(), VDRectEdge::Left);

  vd_setInteractivePopGestureEnabled(*s.navigation, false);
  EXPECT_FALSE(swipes[0]->simulatePan({{5, 0}, {80, 0}}));
  s.driver.settle();
  EXPECT_EQ(s.navigation->viewControllers().size(), 2u);

  vd_setInteractivePopGestureEnabled(*s.navigation, true);
  EXPECT_TRUE(swipes[0]->simulatePan({{5, 0}, {40, 0}, {120, 0}}));
  s.driver.settle();
  EXPECT_EQ(s.navigation->viewControllers().size(), 1u);  // one pop for the whole swipe, with the zoom
  EXPECT_EQ(page->calls.back(), "willHide");

  platform::PanGestureRecognizer plainPan;
  EXPECT_TRUE(s.delegate->shouldRecognizeSimultaneously(*swipes[0], plainPan));
  EXPECT_FALSE(s.delegate->shouldRecognizeSimultaneously(plainPan, *swipes[0]));
}

TEST(NavigationTransitions, TheBaseDelegateHasNoAnswerOfItsOwn) {
  auto list = std::make_shared<ListScreen>();
  auto navigation = NavigationController::withRoot(list);
  auto driver = UIDriver::forRoot(navigation);
  auto base = VDNavigationControllerDelegate::create<VDNavigationControllerDelegate>(
      navigation, std::make_shared<VDItemTransitionAnimator>());
  navigation->pushViewController(std::make_shared<PageScreen>(), true);
  EXPECT_FALSE(base->lastTransitionContext());
  ASSERT_FALSE(platform::failedAssertions().empty());
  EXPECT_NE(platform::failedAssertions().back().find("CannotInstantiateException"), std::string::npos);
  // Released while still the delegate: the navigation controller is left without one.
  base.reset();
  EXPECT_FALSE(navigation->delegate());
}
