#include <gtest/gtest.h>

#include "Foundation/Threads/MainLoop.h"
#include "UI/Animation/Transaction.h"
#include "UI/Views/LayoutConstraint.h"
#include "VDCheckout/Common/Utils/VDCheckoutTextHelpers.h"
#include "VDCheckout/Common/Utils/VDCheckoutViewLayout.h"
#include "VDUI/Extensions/VDFontExtensions.h"

using platform::LayoutAttribute;
using platform::LayoutConstraint;
using platform::Ref;
using platform::View;

namespace {

struct Pinned {
  Ref<View> superview = std::make_shared<View>(platform::Rect{0, 0, 100, 100});
  Ref<View> view = std::make_shared<View>();
  Pinned() { superview->addSubview(view); }
  Ref<LayoutConstraint> find(LayoutAttribute attribute) const {
    for (const auto& c : superview->constraints()) {
      if (c->firstAttribute() == attribute) return c;
    }
    return nullptr;
  }
};

TEST(CheckoutLayoutHelpers, ConstraintsNeedASuperview) {
  auto alone = std::make_shared<View>();
  constraintsSizeHeight(alone, 10);
  constraintsSizeEqualsAsSuperView(alone);
  EXPECT_TRUE(alone->constraints().empty());
}

TEST(CheckoutLayoutHelpers, SpacingToTheSuperviewEdges) {
  Pinned pinned;
  constraintsSpacingToSuperViewLeftTopRightBottom(pinned.view, 8, 16, 8, 0);
  ASSERT_EQ(pinned.superview->constraints().size(), 4u);
  auto left = pinned.find(LayoutAttribute::Leading);
  EXPECT_EQ(left->firstItem(), pinned.view);
  EXPECT_EQ(left->constant(), 8);
  EXPECT_EQ(pinned.find(LayoutAttribute::Top)->constant(), 16);
  auto right = pinned.find(LayoutAttribute::Trailing);
  EXPECT_EQ(right->firstItem(), pinned.superview);  // superview.trailing = view.trailing + 8
  EXPECT_EQ(right->secondItem(), pinned.view);
  EXPECT_EQ(right->constant(), 8);
  EXPECT_EQ(pinned.find(LayoutAttribute::Bottom)->constant(), 0);

  constraintsSizeHeight(pinned.view, 10);
  constraintsSizeHeight(pinned.view, 20);  // two conflicting height constraints
  int heights = 0;
  for (const auto& c : pinned.superview->constraints()) heights += c->firstAttribute() == LayoutAttribute::Height;
  EXPECT_EQ(heights, 2);
}

TEST(CheckoutLayoutHelpers, AppendedSubviewFillsWithSoftTopAndBottom) {
  auto container = std::make_shared<View>();
  auto content = std::make_shared<View>();
  vd_addSubviewWithConstraints(container, content);
  ASSERT_EQ(content->superview(), container);
  ASSERT_EQ(container->constraints().size(), 4u);
  for (const auto& c : container->constraints()) {
    bool vertical = c->firstAttribute() == LayoutAttribute::Top || c->firstAttribute() == LayoutAttribute::Bottom;
    EXPECT_EQ(c->priority(), vertical ? 750 : 1000) << c->description();
  }
}

TEST(CheckoutLayoutHelpers, FrameHelpersChangeOneField) {
  View view(platform::Rect{5, 10, 30, 20});
  EXPECT_EQ(frameMaxY(view), 30);
  EXPECT_EQ(frameMaxX(view), 35);
  setFrameWidth(view, 50);
  EXPECT_EQ(view.frame(), (platform::Rect{5, 10, 50, 20}));
  setFrameOrigin(view, {1, 2});
  EXPECT_EQ(view.frame(), (platform::Rect{1, 2, 50, 20}));
}

TEST(CheckoutLayoutHelpers, PushWithoutAnimationStillCompletesOnce) {
  auto root = std::make_shared<platform::ViewController>();
  auto navigation = platform::NavigationController::withRoot(root);
  int completions = 0;
  vd_pushViewControllerAnimatedCompletion(navigation, std::make_shared<platform::ViewController>(), false,
                                          [&] { ++completions; });
  EXPECT_EQ(completions, 0);
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(navigation->viewControllers().size(), 2u);

  vd_setViewControllersAnimatedCompletion(navigation, {root}, true, [&] { ++completions; });
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(completions, 2);
}

TEST(CheckoutLayoutHelpers, TransactionWaitsForItsLongestAnimation) {
  auto view = std::make_shared<View>();
  bool done = false;
  platform::Transaction::begin();
  platform::Transaction::setCompletionBlock([&] { done = true; });
  view->animate(0.5, [&] { view->setAlpha(0); });
  platform::Transaction::commit();
  platform::MainLoop::main().runUntilIdle();
  EXPECT_FALSE(done);
  platform::MainLoop::main().advanceBy(0.5);
  EXPECT_TRUE(done);
}

TEST(CheckoutTextHelpers, FontWeightsBecomeTheKitsTwoWeights) {
  platform::AttributedText text = {platform::TextRun("Bold", platform::Font::boldSystem(20)),
                                   platform::TextRun(" plain", platform::Font::system(12)), platform::TextRun("bare")};
  auto adjusted = adjustFontWeights(text);
  EXPECT_EQ(adjusted[0].font, vd_mediumSystemFontOfSize(kVDFontsSizeMedium));
  EXPECT_EQ(adjusted[1].font, vd_lightSystemFontOfSize(kVDFontsSizeMedium));
  EXPECT_FALSE(adjusted[2].font);
  platform::AttributedText bare = {platform::TextRun("x")};
  EXPECT_EQ(adjustFontWeights(bare), bare);
}

TEST(CheckoutTextHelpers, LineSpacingAndRangesOfALabel) {
  platform::Label label;
  label.setTextAlignment(platform::TextAlignment::Center);
  vd_setAttributedStringWithLineSpacing(label, "", 4);
  EXPECT_EQ(platform::plainText(label.attributedText()), "");
  vd_setAttributedStringWithLineSpacing(label, "Pay now", 4);
  ASSERT_EQ(label.attributedText().size(), 1u);
  EXPECT_EQ(label.attributedText()[0].lineSpacing, 4);
  EXPECT_EQ(label.attributedText()[0].alignment, platform::TextAlignment::Center);
  EXPECT_FALSE(label.attributedText()[0].font);

  platform::Label twoLines("first line second");
  twoLines.setFont(platform::Font::system(10));
  twoLines.setFrame({0, 0, 50, 40});
  auto onFirst = boundingRectForCharacterRange(twoLines, {0, 5});
  auto onSecond = boundingRectForCharacterRange(twoLines, {11, 6});
  EXPECT_EQ(onFirst.y(), 0);
  EXPECT_GT(onSecond.y(), onFirst.y());
  EXPECT_TRUE(boundingRectForCharacterRange(twoLines, {40, 2}).isEmpty());
}

}  // namespace
