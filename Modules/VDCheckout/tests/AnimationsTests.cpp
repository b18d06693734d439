#include <gtest/gtest.h>

#include "Foundation/Threads/MainLoop.h"
#include "UI/Layers/Layer.h"
#include "VDCheckout/Common/Utils/VDCheckoutCommonAnimations.h"
#include "VDCheckout/Common/Utils/VDCheckoutCommonColors.h"

using platform::Ref;
using platform::View;

namespace {

platform::Point scaleOf(View& view) { return view.layer()->scaleFactors(); }

platform::MainLoop& loop() { return platform::MainLoop::main(); }

TEST(CheckoutAnimations, SizeAboutTheCentreOrTheOrigin) {
  auto view = std::make_shared<View>(platform::Rect{10, 10, 100, 40});
  vd_UIAnimationSetSizeKeepingCenter(view, {40, 40}, true, 0.3, nullptr);
  EXPECT_EQ(view->frame(), (platform::Rect{40, 10, 40, 40}));
  vd_UIAnimationSetSizeKeepingCenter(view, {10, 10}, false, 0.3, nullptr);
  EXPECT_EQ(view->frame(), (platform::Rect{40, 10, 10, 10}));
}

TEST(CheckoutAnimations, CompletionsRunOnceAlsoWhenInterruptedOrInstant) {
  auto view = std::make_shared<View>();
  int done = 0;
  vd_UIAnimationSetAlpha(view, 0.5, 0, [&] { ++done; });
  EXPECT_EQ(done, 0);  // never inside the call
  loop().runUntilIdle();
  EXPECT_EQ(done, 1);
  vd_UIAnimationSetAlpha(view, 0, 1, [&] { ++done; });
  vd_UIAnimationCenter(view, {5, 5}, 1, [&] { ++done; });  // interrupts the fade
  loop().runUntilIdle();
  EXPECT_EQ(done, 2);
  loop().advanceBy(1);
  EXPECT_EQ(done, 3);
  loop().advanceBy(5);
  EXPECT_EQ(done, 3);
}

TEST(CheckoutAnimations, ScaleReplacesAnyTransform) {
  auto view = std::make_shared<View>();
  vd_UIAnimationScale(view, {2, 3}, 0.3, nullptr);
  vd_UIAnimationScale(view, {1, 1}, 0.3, nullptr);
  EXPECT_TRUE(scaleOf(*view) == (platform::Point{1, 1}));
}

TEST(CheckoutAnimations, CornerRadiusIsAKeyedLinearLayerAnimation) {
  auto view = std::make_shared<View>();
  vd_CAAnimationCornerRadius(view, 4, 24, 0.3);
  auto animation = std::dynamic_pointer_cast<platform::BasicAnimation>(view->layer()->animationForKey("cornerRadius"));
  ASSERT_TRUE(animation);
  EXPECT_EQ(animation->keyPath(), "cornerRadius");
  EXPECT_EQ(animation->timingFunction(), platform::TimingFunction::Linear);
  EXPECT_EQ(std::get<double>(animation->toValue()), 24);
  EXPECT_EQ(view->layer()->cornerRadius(), 24);  // stays there after the animation
  loop().advanceBy(0.3);
  EXPECT_TRUE(view->layer()->animationKeys().empty());
}

TEST(CheckoutAnimations, DiscsTakeHalfTheWidth) {
  View square(platform::Rect{0, 0, 40, 40}), wide(platform::Rect{0, 0, 60, 40});
  vd_circleRippleWithBackgroungColor(square, platform::Color::white());
  vd_circleRippleWithBackgroungColor(wide, platform::Color::white());
  EXPECT_EQ(square.cornerRadius(), 20);
  EXPECT_EQ(wide.cornerRadius(), 30);
  EXPECT_EQ(wide.backgroundColor(), platform::Color::white());
}

TEST(CheckoutAnimations, StatusImagesComeFromTheBundle) {
  EXPECT_EQ(vd_bombAnimationStatusOKImage()->name, "congrat_icon_ok");
  EXPECT_EQ(vd_bombAnimationStatusOKNotCompletedImage()->name, "congrat_icon_ok_points");
  EXPECT_EQ(vd_bombAnimationStatusWarningImage()->name, "congrat_icon_call_for_auth");
  EXPECT_EQ(vd_bombAnimationStatusErrorImage()->name, "congrat_icon_error");
}

struct BuyButton {
  Ref<View> screen = std::make_shared<View>(platform::Rect{0, 0, 320, 480});
  Ref<View> button = std::make_shared<View>(platform::Rect{10, 400, 300, 48});
  BuyButton() { screen->addSubview(button); }
};

TEST(CheckoutPurchaseAnimation, RunsItsStagesOnTheVirtualClock) {
  BuyButton b;
  int done = 0;
  bool extra = false;
  vd_bombAnimation(
      b.button, 48, vd_checkoutCongratsHedaerStatusOk(), vd_bombAnimationStatusOKImage(), [&] { extra = true; },
      [&] { ++done; });
  EXPECT_TRUE(extra);
  EXPECT_EQ(b.button->cornerRadius(), 24);
  EXPECT_EQ(b.button->frame(), (platform::Rect{136, 400, 48, 48}));  // same centre
  loop().advanceBy(0.3);
  ASSERT_EQ(b.button->subviews().size(), 1u);  // the icon
  loop().advanceBy(0.3 + 1.0);
  EXPECT_EQ(b.button->subviews().size(), 1u);  // faded out, not yet removed
  loop().advanceBy(0.3);
  EXPECT_TRUE(b.button->subviews().empty());
  EXPECT_EQ(b.button->center(), (platform::Point{160, 240}));
  loop().advanceBy(0.5 + 0.49);
  EXPECT_EQ(done, 0);
  loop().advanceBy(0.01);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(scaleOf(*b.button) == (platform::Point{17, 17}));
  EXPECT_EQ(b.button->backgroundColor(), vd_checkoutCongratsHedaerStatusOk());
  loop().advanceBy(10);
  EXPECT_EQ(done, 1);
}

TEST(CheckoutPurchaseAnimation, WithoutExtraOrCompletionStillRunsAndAReleasedViewEndsTheChain) {
  BuyButton b;
  vd_bombAnimation(b.button, 48, platform::Color::white(), std::nullopt, nullptr, nullptr);
  loop().advanceBy(3);
  EXPECT_TRUE(scaleOf(*b.button) == (platform::Point{17, 17}));

  int done = 0;
  platform::Weak<View> weak;
  {
    BuyButton gone;
    weak = gone.button;
    vd_bombAnimation(gone.button, 48, platform::Color::white(), std::nullopt, nullptr, [&] { ++done; });
    loop().advanceBy(0.7);  // in the hold of stage 3
  }
  loop().advanceBy(5);
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(done, 0);
}

}  // namespace
