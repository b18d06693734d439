#include <gtest/gtest.h>

#include "UI/Views/LayoutConstraint.h"
#include "VDCheckout/Common/Views/VDCheckoutCommonParallaxedView.h"
#include "VDCheckout/Common/Views/VDCheckoutCommonTitleBarView.h"

namespace {

TEST(CheckoutTitleBar, FadesInBetweenStartAndEndInWholePoints) {
  auto screen = std::make_shared<platform::View>(platform::Rect{0, 0, 320, 480});
  auto bar = VDCheckoutCommonTitleBarView::initWithSuperview(screen, {.text = "Done"}, 0, 100);
  EXPECT_EQ(bar->superview(), screen);
  EXPECT_EQ(bar->alpha(), 0);
  struct Case {
    double value, alpha;
    bool titleShown;
  };
  for (const Case& c : {Case{-20, 0, false}, Case{0, 0, false}, Case{50, 0.5, false}, Case{49.9, 0.5, false},
                        Case{100, 1, true}, Case{180, 1, true}}) {
    bar->setVisibilityForValue(c.value);
    EXPECT_DOUBLE_EQ(bar->alpha(), c.alpha) << c.value;
    EXPECT_EQ(!bar->titleLabel()->isHidden(), c.titleShown) << c.value;
  }
}

TEST(CheckoutTitleBar, DefaultsHeightAndOffset) {
  auto screen = std::make_shared<platform::View>(platform::Rect{0, 0, 320, 480});
  auto bar = VDCheckoutCommonTitleBarView::initWithSuperview(screen, {}, 0, 85);
  EXPECT_EQ(bar->frame().height(), 85);
  EXPECT_EQ(bar->titleLabel()->frame().y(), 0);
  bool hasHeight = false;
  for (const auto& c : screen->constraints()) {
    if (c->firstAttribute() == platform::LayoutAttribute::Height) hasHeight = c->constant() == 85;
  }
  EXPECT_TRUE(hasHeight);

  auto offset = VDCheckoutCommonTitleBarView::initWithSuperview(screen, {.height = 84, .textOffsetY = 17}, 0, 84);
  EXPECT_EQ(offset->titleLabel()->frame(), (platform::Rect{0, 17, 320, 67}));
}

TEST(CheckoutParallax, ContentMovesAtHalfSpeedWithinItsHeight) {
  auto parallax = VDCheckoutCommonParallaxedView::initWithFrame({0, 0, 320, 150});
  EXPECT_TRUE(parallax->clipsToBounds());
  auto content = std::make_shared<platform::View>();
  parallax->addParallaxedSubview(content);
  EXPECT_EQ(content->superview(), parallax->subviewsContainer());
  parallax->setStartPosition(100);
  struct Case {
    double position, y;
  };
  for (const Case& c : {Case{100, 0}, Case{300, 100}, Case{50, 0}, Case{1000, 150}}) {
    parallax->updateForPosition(c.position);
    EXPECT_EQ(parallax->subviewsContainer()->frame().y(), c.y) << c.position;
  }
}

}  // namespace
