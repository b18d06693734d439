// Snackbars: showing on the top screen, timing on the virtual clock, the action, swipes, replacement, and
// the screen extension that presents banners and other views.
#include <gtest/gtest.h>

#include "Foundation/Errors/Log.h"
#include "Foundation/Threads/MainLoop.h"
#include "UI/Gestures/GestureSimulation.h"
#include "UI/Gestures/SwipeGestureRecognizer.h"
#include "UI/Testing/UIDriver.h"
#include "VDUI/ErrorView/VDGenericErrorView.h"
#include "VDUI/Snackbar/VDSnackbar.h"
#include "VDUI/StyleSheet/VDStyleSheetManager.h"

using platform::Ref;
using platform::View;
using platform::ViewController;
using platform::testing::UIDriver;

namespace {

class SnackbarTest : public ::testing::Test {
 protected:
  Ref<ViewController> screen = std::make_shared<ViewController>();
  UIDriver driver = UIDriver::forRoot(screen);
  std::vector<VDSnackbarDismissCause> causes;

  VDSnackbar::DismissBlock recordCause() {
    return [this](VDSnackbarDismissCause cause) { causes.push_back(cause); };
  }
  bool onScreen(const Ref<View>& view) const { return view->superview() == screen->view(); }
};

TEST_F(SnackbarTest, ShowsAtTheBottomOfTheTopScreenAndLeavesWhenItsTimeIsUp) {
  auto snackbar = VDSnackbar::showWithTitleActionTitleActionBlockTypeDurationDismissBlock(
      "Sin conexión", std::nullopt, {}, VDSnackbarType::defaultType(), kVDSnackbarDurationShort, recordCause());
  driver.settle();
  ASSERT_TRUE(snackbar->isShowing());
  ASSERT_TRUE(onScreen(snackbar));
  EXPECT_TRUE(driver.showsText("Sin conexión"));
  const auto& bounds = screen->view()->bounds();
  EXPECT_EQ(snackbar->frame().width(), bounds.width());
  EXPECT_EQ(snackbar->frame().maxY(), bounds.height());
  EXPECT_GE(snackbar->frame().height(), 48);
  EXPECT_FALSE(snackbar->isActionButtonShown());
  EXPECT_EQ(VDSnackbar::currentSnackbar(), snackbar);

  driver.advance(kVDSnackbarShortLength - 0.01);
  EXPECT_TRUE(snackbar->isShowing());
  driver.advance(0.01);
  // Its time is up: it no longer counts as shown and fades out, then leaves.
  EXPECT_FALSE(snackbar->isShowing());
  EXPECT_TRUE(causes.empty());
  driver.advance(kVDSnackBarAnimationDuration);
  EXPECT_FALSE(onScreen(snackbar));
  EXPECT_EQ(causes, std::vector{VDSnackbarDismissCause::Timeout});
  EXPECT_EQ(VDSnackbar::currentSnackbar(), nullptr);
  driver.advance(60);
  EXPECT_EQ(causes.size(), 1u);
}

TEST_F(SnackbarTest, DurationCodesGiveTheirLengths) {
  struct Case {
    int code;
    double seconds;  // 0: stays
  };
  for (const Case c : {Case{kVDSnackbarDurationIndefinite, 0}, Case{kVDSnackbarDurationShort, kVDSnackbarShortLength},
                       Case{kVDSnackbarDurationLong, kVDSnackbarLongLength}, Case{7, kVDSnackbarLongLength},
                       Case{-1, kVDSnackbarLongLength}}) {
    auto snackbar = VDSnackbar::showWithTitleTypeDuration("Message", nullptr, c.code);
    EXPECT_EQ(VDSnackbar::lengthOfDuration(c.code), c.seconds) << c.code;
    if (c.seconds == 0) {
      EXPECT_EQ(snackbar->durationInMilliseconds(), -1);
      driver.advance(3600);
      EXPECT_TRUE(snackbar->isShowing()) << c.code;
      snackbar->dismissSnackbar();
    } else {
      driver.advance(c.seconds - 0.001);
      EXPECT_TRUE(snackbar->isShowing()) << c.code;
      driver.advance(0.001);
      EXPECT_FALSE(snackbar->isShowing()) << c.code;
    }
    driver.advance(1);
    EXPECT_FALSE(onScreen(snackbar)) << c.code;
  }
}

TEST_F(SnackbarTest, TheActionDismissesThenRunsOnceAndTheDismissBlockSeesTheAction) {
  int retries = 0;
  Ref<VDSnackbar> snackbar;
  snackbar = VDSnackbar::showWithTitleActionTitleActionBlockTypeDurationDismissGestureEnabledDismissBlock(
      "Error del servidor", "Reintentar",
      [&] {
        ++retries;
        snackbar->dismissSnackbar();  // callers often dismiss in the action too
      },
      VDSnackbarType::errorType(), kVDSnackbarDurationIndefinite, false, recordCause());
  driver.settle();
  ASSERT_TRUE(snackbar->isActionButtonShown());
  EXPECT_EQ(snackbar->actionButtonText(), "Reintentar");
  EXPECT_EQ(snackbar->backgroundColor(), VDStyleSheetManager::styleSheet()->errorColor());

  ASSERT_TRUE(driver.tap("Reintentar").ok());
  EXPECT_EQ(retries, 1);
  EXPECT_FALSE(snackbar->isShowing());
  driver.advance(kVDSnackBarAnimationDuration);
  EXPECT_FALSE(onScreen(snackbar));
  EXPECT_EQ(causes, std::vector{VDSnackbarDismissCause::Action});
  // Gone: a second tap finds nothing.
  EXPECT_FALSE(driver.tap("Reintentar").ok());
  EXPECT_EQ(retries, 1);
}

TEST_F(SnackbarTest, SwipeDismissesOnlyWhenTheGestureIsEnabled) {
  using namespace platform::SwipeDirection;
  auto fixed = VDSnackbar::showWithTitleActionTitleActionBlockTypeDurationDismissGestureEnabledDismissBlock(
      "Fixed", std::nullopt, {}, nullptr, kVDSnackbarDurationIndefinite, false, recordCause());
  EXPECT_EQ(platform::simulateSwipe(fixed, kDown), 0);
  EXPECT_TRUE(fixed->isShowing());

  auto swipeable = VDSnackbar::showWithTitleActionTitleActionBlockTypeDurationDismissGestureEnabledDismissBlock(
      "Swipe me", std::nullopt, {}, nullptr, kVDSnackbarDurationIndefinite, true, recordCause());
  // The newer snackbar replaced the fixed one.
  EXPECT_FALSE(fixed->isShowing());
  EXPECT_EQ(platform::simulateSwipe(swipeable, kUp), 0);
  EXPECT_TRUE(swipeable->isShowing());
  EXPECT_EQ(platform::simulateSwipe(swipeable, kLeft), 1);
  EXPECT_FALSE(swipeable->isShowing());
  driver.advance(kVDSnackBarAnimationDuration);
  EXPECT_EQ(causes, (std::vector{VDSnackbarDismissCause::Replaced, VDSnackbarDismissCause::Swipe}));
}

TEST_F(SnackbarTest, OneSnackbarAtATime) {
  auto first = VDSnackbar::showWithTitleTypeDuration("First", nullptr, kVDSnackbarDurationLong);
  first->setDismissBlock(recordCause());
  auto second = VDSnackbar::showWithTitleTypeDuration("Second", VDSnackbarType::successType(), kVDSnackbarDurationLong);
  driver.settle();
  EXPECT_FALSE(onScreen(first));
  EXPECT_TRUE(onScreen(second));
  EXPECT_EQ(vd_presentedSnackBars(screen), std::vector<Ref<View>>{second});
  EXPECT_EQ(causes, std::vector{VDSnackbarDismissCause::Replaced});
  EXPECT_EQ(VDSnackbar::currentSnackbar(), second);
  // The first one's timer is gone with it: only the second leaves at 4 s.
  driver.advance(kVDSnackbarLongLength + kVDSnackBarAnimationDuration);
  EXPECT_FALSE(onScreen(second));
  EXPECT_EQ(causes.size(), 1u);
}

TEST_F(SnackbarTest, ShowsOnTheScreenOnTopAndDismissingTwiceIsHarmless) {
  auto modal = std::make_shared<ViewController>();
  screen->presentViewController(modal, false);
  driver.settle();
  auto snackbar = VDSnackbar::showWithTitleTypeDuration("Arriba", nullptr, kVDSnackbarDurationIndefinite);
  EXPECT_EQ(snackbar->superview(), modal->view());
  EXPECT_EQ(vdui::screenPresentingSnackBar(*snackbar), modal);
  snackbar->dismissSnackbar();
  snackbar->dismissSnackbar();
  driver.advance(1);
  EXPECT_EQ(snackbar->superview(), nullptr);
}

TEST(SnackbarWithoutScreen, IsAnsweredUnshownWithAWarning) {
  platform::log::clear();
  int dismissed = 0;
  auto snackbar = VDSnackbar::showWithTitleActionTitleActionBlockTypeDurationDismissBlock(
      "Nowhere", "OK", {}, nullptr, kVDSnackbarDurationShort, [&](VDSnackbarDismissCause) { ++dismissed; });
  ASSERT_NE(snackbar, nullptr);
  EXPECT_FALSE(snackbar->isShowing());
  EXPECT_TRUE(platform::log::containsText("No screen to show the snackbar on"));
  snackbar->dismissSnackbar();
  platform::MainLoop::main().advanceBy(10);
  EXPECT_EQ(dismissed, 0);
}

// --- The screen extension -------------------------------------------------------------------------------

// The app's error-view interface reaches the presenter's interface too; a banner adopts both.
class AppErrorViewProtocol : public virtual VDUISnackBarPresentable {
 public:
  virtual void setErrorCode(int code) = 0;
};

// A banner that keeps its own action block, as the app's banner error views do.
class OwnBlockBanner : public VDUISnackBarView, public AppErrorViewProtocol {
 public:
  std::function<void()> actionButtonBlock() const override { return own; }
  void setActionButtonBlock(std::function<void()> block) override { own = std::move(block); }
  void setErrorCode(int code) override { setMessage("Error " + std::to_string(code)); }
  std::function<void()> own;
};

TEST_F(SnackbarTest, BannersStayUntilDismissedAndTheirButtonRunsTheBlock) {
  auto banner = std::make_shared<OwnBlockBanner>();
  banner->setErrorCode(500);
  int taps = 0;
  banner->setActionButtonBlock([&] { ++taps; });
  // No title: no button.
  vd_presentSnackBarAnimated(screen, banner, true);
  driver.settle();
  EXPECT_FALSE(banner->isActionButtonShown());
  banner->setActionButtonText("Reintentar");
  driver.settle();
  EXPECT_TRUE(banner->isActionButtonShown());
  EXPECT_TRUE(driver.showsText("Error 500"));
  // Placed through its own constraints: the bottom edge, full width.
  EXPECT_EQ(banner->frame().maxY(), screen->view()->bounds().height());
  EXPECT_EQ(screen->view()->constraints().size(), 3u);

  driver.advance(3600);
  ASSERT_TRUE(onScreen(banner));
  ASSERT_TRUE(driver.tap("snackbar_action").ok());
  ASSERT_TRUE(driver.tap("snackbar_action").ok());
  EXPECT_EQ(taps, 2);
  EXPECT_TRUE(onScreen(banner));  // a banner's button does not dismiss it

  banner->setActionButtonHidden(true);
  EXPECT_FALSE(banner->isActionButtonShown());
  banner->setActionButtonText(std::nullopt);  // nothing keeps the title
  EXPECT_EQ(banner->actionButtonText(), "Reintentar");

  vd_dismissSnackBarAnimated(screen, banner, false);
  EXPECT_FALSE(onScreen(banner));
  EXPECT_TRUE(vd_presentedSnackBars(screen).empty());
}

TEST_F(SnackbarTest, PlacementComesFromTheViewsConstraints) {
  auto full = VDGenericErrorView::genericErrorViewWithImageTitleSubtitleButtonTitleActionBlock(
      std::nullopt, "Error", "Detalle", "Reintentar", {});
  auto plain = std::make_shared<View>();
  plain->setFixedSize(platform::Size{10, 30});
  vd_presentSnackBarAnimated(screen, full, false);
  vd_presentSnackBarAnimated(screen, plain, false);
  const auto& bounds = screen->view()->bounds();
  // The full-screen view fills the root view; its four constraints are on the root view.
  EXPECT_EQ(full->frame(), bounds);
  EXPECT_EQ(screen->view()->constraints().size(), 4u);
  // A view that does not say: bottom edge, full width, its own height.
  EXPECT_EQ(plain->frame(), platform::Rect(0, bounds.height() - 30, bounds.width(), 30));
  // Newest on top.
  EXPECT_EQ(screen->view()->subviews().back(), plain);

  // The placement follows a resize of the screen.
  screen->view()->setFrame({0, 0, 320, 480});
  EXPECT_EQ(full->frame(), platform::Rect(0, 0, 320, 480));
  EXPECT_EQ(plain->frame(), platform::Rect(0, 450, 320, 30));

  vd_dismissAllSnackBars(screen);
  EXPECT_EQ(full->superview(), nullptr);
  EXPECT_EQ(plain->superview(), nullptr);
  EXPECT_TRUE(screen->view()->constraints().empty());
  vd_dismissAllSnackBars(screen);  // nothing left: nothing happens
}

// A banner whose constraints hang it from the top, 10 points in, with a collapsed side margin.
class TopBanner : public VDUISnackBarView {
 public:
  std::vector<Ref<platform::LayoutConstraint>> getConstraintsToSuperView() override {
    using platform::LayoutAttribute;
    using platform::LayoutConstraint;
    using platform::LayoutRelation;
    auto self = this->self<View>();
    auto super = superview();
    auto left =
        LayoutConstraint::make(self, LayoutAttribute::Left, LayoutRelation::Equal, super, LayoutAttribute::Left, 1, 20);
    left->setCollapsed(true);
    return {
        left,
        LayoutConstraint::make(super, LayoutAttribute::Right, LayoutRelation::Equal, self, LayoutAttribute::Right, 1,
                               10),
        LayoutConstraint::make(self, LayoutAttribute::Top, LayoutRelation::Equal, super, LayoutAttribute::Top, 1, 10),
        LayoutConstraint::makeConstant(self, LayoutAttribute::Height, 60)};
  }
  int64_t durationInMilliseconds() override { return 1500; }
  void snackBarDidDismiss(VDSnackbarDismissCause cause) override { causes.push_back(cause); }
  std::vector<VDSnackbarDismissCause> causes;
};

TEST_F(SnackbarTest, EdgeConstraintsAndTheViewsOwnDuration) {
  auto banner = std::make_shared<TopBanner>();
  vd_presentSnackBarAnimated(screen, banner, true);
  const auto& bounds = screen->view()->bounds();
  EXPECT_EQ(banner->frame(), platform::Rect(0, 10, bounds.width() - 10, 60));
  driver.advance(1.499);
  EXPECT_TRUE(onScreen(banner));
  driver.advance(0.001 + kVDSnackBarAnimationDuration);
  EXPECT_FALSE(onScreen(banner));
  EXPECT_EQ(banner->causes, std::vector{VDSnackbarDismissCause::Timeout});
}

TEST_F(SnackbarTest, PresentingAgainWhileFadingOutKeepsTheView) {
  auto banner = std::make_shared<TopBanner>();
  vd_presentSnackBarAnimated(screen, banner, false);
  vd_dismissSnackBarAnimated(screen, banner, true);
  vd_presentSnackBarAnimated(screen, banner, true);
  driver.advance(kVDSnackBarAnimationDuration);
  EXPECT_TRUE(onScreen(banner));
  EXPECT_EQ(banner->alpha(), 1);
  EXPECT_EQ(banner->causes, std::vector{VDSnackbarDismissCause::Dismissed});
  // The new presentation has its own timer.
  driver.advance(1.5);
  EXPECT_FALSE(onScreen(banner));
}

TEST_F(SnackbarTest, AnotherScreenCannotDismissAndPresentingTwiceAddsNothing) {
  auto other = std::make_shared<ViewController>();
  auto banner = std::make_shared<VDUISnackBarView>();
  vd_presentSnackBarAnimated(screen, banner, false);
  vd_presentSnackBarAnimated(screen, banner, false);
  EXPECT_EQ(vd_presentedSnackBars(screen).size(), 1u);
  EXPECT_EQ(screen->view()->constraints().size(), 3u);
  vd_dismissSnackBarAnimated(other, banner, false);
  vd_dismissAllSnackBars(other);
  EXPECT_TRUE(onScreen(banner));
  // Null arguments are ignored.
  vd_presentSnackBarAnimated(nullptr, banner, true);
  vd_presentSnackBarAnimated(screen, nullptr, true);
  vd_dismissAllSnackBars(nullptr);
  // Moving to another screen takes it off the first.
  vd_presentSnackBarAnimated(other, banner, false);
  EXPECT_EQ(banner->superview(), other->view());
  EXPECT_TRUE(vd_presentedSnackBars(screen).empty());
  EXPECT_TRUE(screen->view()->constraints().empty());
}

}  // namespace
