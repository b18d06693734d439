#include <gtest/gtest.h>

#include <cmath>

#include "Foundation/Threads/MainLoop.h"
#include "VDCheckout/Checkout/Loading/VDCheckoutLoadingView.h"

using platform::Color;

namespace {

platform::ShapeLayer& ringOf(VDCheckoutLoadingView& view) {
  return dynamic_cast<platform::ShapeLayer&>(*view.layer()->sublayers().at(0));
}

TEST(CheckoutLoadingRing, DefaultStrokeAndRadiusFitTheArea) {
  auto view = VDCheckoutLoadingView::loadingViewWithType(0, {40, 20}, Color::rgba(0, 0, 1), false, 0);
  EXPECT_EQ(view->frame(), platform::Rect{});
  view->startAnimating();
  ASSERT_EQ(view->layer()->sublayers().size(), 1u);
  auto& ring = ringOf(*view);
  EXPECT_EQ(ring.lineWidth(), 3);
  EXPECT_FALSE(ring.fillColor());
  EXPECT_EQ(ring.lineCap(), platform::ShapeLayer::LineCap::Round);
  EXPECT_EQ(ring.path(), platform::Path::arc({20, 10}, 8.5, 0, 2 * M_PI, true));
  EXPECT_EQ(ring.animationKeys(),
            (std::vector<std::string>{"strokeLineAnimation", "rotationAnimation", "strokeColorAnimation"}));

  auto group = std::dynamic_pointer_cast<platform::AnimationGroup>(ring.animationForKey("strokeLineAnimation"));
  ASSERT_TRUE(group);
  EXPECT_EQ(group->duration(), 1.5);
  EXPECT_EQ(group->repeatCount(), platform::kRepeatForever);
  ASSERT_EQ(group->animations().size(), 2u);
  EXPECT_EQ(group->animations()[0]->beginTime(), 0.5);  // the tail half a second behind
  EXPECT_EQ(group->animations()[1]->beginTime(), 0);

  // One colour: key times 0 and 1, 1.5 s, changing nothing.
  auto colours = std::dynamic_pointer_cast<platform::KeyframeAnimation>(ring.animationForKey("strokeColorAnimation"));
  ASSERT_TRUE(colours);
  EXPECT_EQ(colours->keyTimes(), (std::vector<double>{0, 1}));
  EXPECT_EQ(colours->duration(), 1.5);
  EXPECT_EQ(colours->calculationMode(), platform::CalculationMode::Discrete);
}

TEST(CheckoutLoadingRing, ChangingColourHoldsEachColourForACycle) {
  auto view = VDCheckoutLoadingView::loadingViewWithType(0, {32, 32}, Color::rgba(0, 0, 1), true, 5);
  view->startAnimating();
  auto& ring = ringOf(*view);
  EXPECT_EQ(ring.lineWidth(), 5);
  auto colours = std::dynamic_pointer_cast<platform::KeyframeAnimation>(ring.animationForKey("strokeColorAnimation"));
  EXPECT_EQ(colours->keyTimes(), (std::vector<double>{0, 0.5, 1}));
  EXPECT_EQ(colours->duration(), 3);
  EXPECT_EQ(colours->valueAt(0.49, {}), platform::AnimationValue(Color::rgba(0, 0, 1)));
  EXPECT_EQ(colours->valueAt(0.5, {}), platform::AnimationValue(Color::white()));
}

TEST(CheckoutLoadingRing, StopAndStartAgainKeepTheRing) {
  auto view = VDCheckoutLoadingView::loadingViewWithType(0, {32, 32}, Color::black(), false, 0);
  view->startAnimating();
  view->startAnimating();  // a second start does nothing
  EXPECT_EQ(view->layer()->sublayers().size(), 1u);
  auto ring = view->layer()->sublayers().at(0);
  view->stopAnimating();
  EXPECT_FALSE(view->isAnimating());
  EXPECT_TRUE(ring->animationKeys().empty());
  view->startAnimating();
  EXPECT_EQ(view->layer()->sublayers().at(0), ring);
  EXPECT_EQ(ring->animationKeys().size(), 3u);
}

TEST(CheckoutLoadingRing, OtherTypesHaveNoRing) {
  auto view = VDCheckoutLoadingView::loadingViewWithType(3, {32, 32}, Color::black(), false, 0);
  view->startAnimating();
  EXPECT_TRUE(view->isAnimating());
  EXPECT_TRUE(view->layer()->sublayers().empty());
  view->stopAnimating();
  EXPECT_FALSE(view->isAnimating());
}

}  // namespace
