#include <gtest/gtest.h>

#include "Foundation/Errors/Log.h"
#include "KeltoSDK/LibraryComponents/HeaderController/VDHeaderController.h"
#include "Testing/Fixture.h"
#include "UI/Testing/UIDriver.h"

using platform::Color;
using platform::Point;
using platform::Ref;
using platform::testing::UIDriver;

namespace {

class PlainChild : public platform::ViewController {};

// A child with a header of `headerHeight` points and content of `contentHeight` points.
class HeaderChild : public platform::ViewController, public VDHeaderControllerDelegate {
 public:
  double headerHeight = 200;
  double contentHeight = 2000;
  std::optional<double> minAnswer, maxAnswer;
  Ref<platform::View> header;

  std::optional<bool> shouldScrollContentInHeaderController(VDHeaderController&) override { return true; }
  Ref<platform::View> headerForHeaderController(VDHeaderController&) override {
    header = std::make_shared<platform::View>();
    header->setFixedSize(platform::Size{375, headerHeight});
    header->setBackgroundColor(Color::rgb255(255, 0, 0));
    return header;
  }
  std::optional<double> headerControllerMinNavigationBarVisibilityThresholdForHeaderHeight(VDHeaderController&,
                                                                                           double) override {
    return minAnswer;
  }
  std::optional<double> headerControllerMaxNavigationBarVisibilityThresholdForHeaderHeight(VDHeaderController&,
                                                                                           double) override {
    return maxAnswer;
  }

 protected:
  void loadView() override {
    auto v = std::make_shared<platform::View>(platform::kDefaultScreenBounds);
    v->setFixedSize(platform::Size{375, contentHeight});
    setView(v);
  }
};

struct Shown {
  Ref<VDHeaderController> container;
  Ref<platform::NavigationController> navigation;
  UIDriver driver;
  explicit Shown(const Ref<platform::ViewController>& child, bool dynamicVisibility = true)
      : container(std::make_shared<VDHeaderController>(child)),
        navigation(platform::NavigationController::withRoot(configure(container, dynamicVisibility))),
        driver(UIDriver::forRoot(navigation)) {}
  static Ref<VDHeaderController> configure(const Ref<VDHeaderController>& c, bool dynamicVisibility) {
    c->setNavigationBarScrollDynamicVisibilityEnabled(dynamicVisibility);
    return c;
  }
  void scrollTo(double y) {
    container->scrollView()->setContentOffset(Point{0, y});
    driver.settle();
  }
  double barAlpha() { return container->navigationBar()->alpha(); }
};

}  // namespace

TEST(HeaderController, AChildThatAnswersNothingGetsAnOpaqueBarOverAFixedScrollView) {
  auto child = std::make_shared<PlainChild>();
  child->setTitle("Summary");
  Shown s(child);
  EXPECT_EQ(s.container->mode(), VDHeaderControllerModeBarOnly);
  EXPECT_EQ(s.barAlpha(), 1);
  EXPECT_TRUE(s.container->scrollViewProvided());
  EXPECT_FALSE(s.container->scrollView()->isScrollEnabled());
  EXPECT_EQ(s.container->scrollView()->contentInset().top, 64);
  EXPECT_EQ(child->view()->superview(), s.container->scrollView());
  EXPECT_EQ(s.container->navigationBarLabel()->text(), "Summary");
  EXPECT_FALSE(s.container->hasOpaqueNavigationBar());
  EXPECT_EQ(s.navigation->navigationBar()->barTintColor(), Color::clear());
  EXPECT_TRUE(child->isAppeared());
}

TEST(HeaderController, TheBarFadesInAsTheHeaderScrollsAway) {
  auto child = std::make_shared<HeaderChild>();
  child->setTitle("Checkout");
  Shown s(child);
  EXPECT_EQ(s.container->mode(), VDHeaderControllerModeHeader);
  EXPECT_EQ(s.container->headerViewHeight(), 200);
  EXPECT_EQ(s.container->scrollView()->contentInset().top, 200);
  EXPECT_EQ(s.container->scrollView()->contentOffset().y, -200);
  EXPECT_EQ(s.barAlpha(), 0);
  EXPECT_EQ(s.container->navigationBarLabel()->alpha(), 0);

  s.scrollTo(-68);
  EXPECT_NEAR(s.barAlpha(), 132.0 / 136, 1e-9);
  EXPECT_EQ(s.container->navigationBarLabel()->alpha(), 0);
  s.scrollTo(-64);
  EXPECT_EQ(s.barAlpha(), 1);
  auto label = s.container->navigationBarLabel();
  EXPECT_EQ(label->text(), "Checkout");
  EXPECT_TRUE(label->hasPendingAnimation());
  s.driver.advance(0.3);
  EXPECT_FALSE(label->hasPendingAnimation());

  // While shown, a new title waits for the next fade-in or mode change.
  child->setTitle("Review");
  s.container->childTitleDidChange();
  EXPECT_EQ(label->text(), "Checkout");
  s.container->setMode(VDHeaderControllerModeHeader);
  EXPECT_EQ(label->text(), "Review");

  s.scrollTo(-200);
  EXPECT_EQ(s.barAlpha(), 0);
  EXPECT_EQ(label->alpha(), 0);
  EXPECT_EQ(label->text(), "");
}

TEST(HeaderController, ThresholdsComeFromPositionsInsideTheHeader) {
  auto child = std::make_shared<HeaderChild>();
  child->minAnswer = 100;
  child->maxAnswer = 150;
  Shown s(child);
  EXPECT_NEAR(s.container->minNavigationBarVisibilityThreshold(), 36.0 / 136, 1e-9);
  EXPECT_NEAR(s.container->maxNavigationBarVisibilityThreshold(), 86.0 / 136, 1e-9);

  auto inverted = std::make_shared<HeaderChild>();
  inverted->minAnswer = 64 + 0.8 * 136;
  inverted->maxAnswer = 64 + 0.4 * 136;
  platform::log::clear();
  Shown t(inverted);
  EXPECT_EQ(t.container->minNavigationBarVisibilityThreshold(), 0);
  EXPECT_EQ(t.container->maxNavigationBarVisibilityThreshold(), 1);
  bool logged = false;
  for (const auto& line : platform::log::recentLines()) {
    if (line.text.find(kVDHeaderControllerThresholdsMessage) != std::string::npos) logged = true;
  }
  EXPECT_TRUE(logged);
}

TEST(HeaderController, ShortContentKeepsTheBarHiddenUnlessDynamicVisibilityIsOff) {
  auto child = std::make_shared<HeaderChild>();
  child->contentHeight = 300;
  Shown s(child);
  EXPECT_EQ(s.container->statusBarAlphaBackgroundView()->backgroundColor(), Color::rgb255(255, 0, 0));
  s.scrollTo(-64);
  EXPECT_EQ(s.barAlpha(), 0);

  auto other = std::make_shared<HeaderChild>();
  other->contentHeight = 300;
  Shown t(other, false);
  EXPECT_EQ(t.container->statusBarAlphaBackgroundView()->alpha(), 0);
  t.scrollTo(-64);
  EXPECT_EQ(t.barAlpha(), 1);
}

TEST(HeaderController, AGrowingHeaderMovesTheInsetsAndKeepsTheContentInPlace) {
  auto child = std::make_shared<HeaderChild>();
  child->headerHeight = 120;
  Shown s(child);
  s.scrollTo(-100);
  auto header = s.container->headerView();
  header->setFrame(platform::Rect(0, 0, 375, 120.4));
  s.driver.settle();
  EXPECT_EQ(s.container->headerViewHeight(), 120);
  header->setFrame(platform::Rect(0, 0, 375, 180));
  s.driver.settle();
  EXPECT_EQ(s.container->headerViewHeight(), 180);
  EXPECT_EQ(s.container->scrollView()->contentInset().top, 180);
  EXPECT_EQ(s.container->scrollView()->contentOffset().y, -160);

  // Pulling down past the top shows the filler in the header's colour.
  auto back = s.container->scrollViewTopBackView();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->backgroundColor(), Color::rgb255(255, 0, 0));
  EXPECT_GE(back->frame().maxY(), -180);  // no gap between the filler and the header
  EXPECT_LE(back->frame().y(), -1000);
}

TEST(HeaderController, ChildrenFindTheirContainer) {
  auto inner = std::make_shared<platform::ViewController>();
  auto middle = std::make_shared<PlainChild>();
  middle->addChildViewController(inner);
  Shown s(middle);
  EXPECT_EQ(vd_headerController(*inner), s.container);
  EXPECT_EQ(vd_headerController(*middle), s.container);
  EXPECT_FALSE(vd_headerController(*s.container));
  EXPECT_FALSE(vd_headerController(*std::make_shared<platform::ViewController>()));
}
