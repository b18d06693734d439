#include <gtest/gtest.h>

#include "CheckoutTestSupport.h"
#include "Foundation/Threads/MainLoop.h"
#include "UI/Testing/UIDriver.h"
#include "VDCheckout/Common/Utils/VDCheckoutCommonColors.h"
#include "VDCheckout/Common/ViewControllers/VDCheckoutCommonGenericOptionModalViewController.h"
#include "VDCheckout/Common/Views/VDCheckoutCommonDisclaimerMessageView.h"
#include "VDCheckout/Common/Views/VDCheckoutCommonGenericModalViews.h"
#include "VDUI/Extensions/VDColorExtensions.h"

using platform::Ref;
using Modal = VDCheckoutCommonGenericOptionModalViewController;

namespace {

struct Answers : platform::Object, VDCheckoutCommonGenericOptionModalViewControllerDelegate {
  std::vector<std::string> picked;
  void firstOptionSelected() override { picked.push_back("first"); }
  void secondOptionSelected() override { picked.push_back("second"); }
};

TEST(CheckoutOptionModal, TextsGapsAndBothChoices) {
  auto answers = std::make_shared<Answers>();
  auto modal = Modal::initWithWorkflowManagerDelegate(makeManager(), answers);
  modal->setTitle("Navigation");  // nothing is loaded yet
  modal->loadViewIfNeeded();
  modal->configureWithTitleDescriptionFirstButtonTextSecondButtonText("Coupon no longer applies", std::nullopt,
                                                                      "Continue", "Change");
  EXPECT_EQ(modal->title(), "");  // the navigation title is never set
  auto title = modal->titleLabel.lock()->attributedText();
  ASSERT_EQ(title.size(), 1u);
  EXPECT_EQ(title[0].text, "Coupon no longer applies");
  EXPECT_EQ(title[0].lineSpacing, 4);
  EXPECT_EQ(title[0].alignment, platform::TextAlignment::Center);
  EXPECT_EQ(modal->descriptionTop.lock()->constant(), 0);

  modal->setDescription("Your coupon expired");
  EXPECT_EQ(modal->descriptionTop.lock()->constant(), 14);
  EXPECT_EQ(modal->descriptionLabel.lock()->attributedText()[0].color, vd_kelto_dark_grey());
  modal->configureWithAttributedTitleDescriptionFirstButtonTextSecondButtonText({platform::TextRun("T")}, std::nullopt,
                                                                                "A", "B");
  EXPECT_EQ(modal->descriptionTop.lock()->constant(), 0);
  EXPECT_EQ(modal->firstOptionButton.lock()->buttonTitle(), "A");

  auto first = modal->firstOptionButton.lock();
  auto second = modal->secondOptionButton.lock();
  first->sendActions(platform::ControlEvent::TouchDown);  // only touch-up-inside reports
  EXPECT_TRUE(answers->picked.empty());
  EXPECT_TRUE(first->simulateTap());
  EXPECT_TRUE(second->simulateTap());
  EXPECT_EQ(answers->picked, (std::vector<std::string>{"first", "second"}));
  answers.reset();
  EXPECT_TRUE(first->simulateTap());  // the delegate is gone: nothing happens
}

TEST(CheckoutOptionRow, SubtitleRoomAndOneBottomTie) {
  auto row = VDCheckoutCommonGenericModalTableViewCell::generateView();
  ASSERT_TRUE(row);
  row->setupForTitleAndSubtitle("Home", std::nullopt);
  row->setupForTitleAndSubtitle("Work", "");
  auto tie = row->bottomToTitleConstraint();
  ASSERT_TRUE(tie);
  EXPECT_EQ(tie->constant(), 16);
  size_t ties = 0;
  for (const auto& c : row->constraints()) ties += c == tie;
  EXPECT_EQ(ties, 1u);  // the same constraint, switched on, never added again
  EXPECT_TRUE(tie->isActive());
  EXPECT_TRUE(row->subtitleCollapseConstraints.front()->isCollapsed());
  double withoutSubtitle = row->cellHeightForWidth(320);
  EXPECT_EQ(withoutSubtitle, row->sizeThatFits({320, platform::kUnlimited}).height + 1);

  row->setupForTitleAndSubtitle("Work", "Main street 123");
  EXPECT_FALSE(tie->isActive());
  EXPECT_FALSE(row->subtitleCollapseConstraints.front()->isCollapsed());
  EXPECT_GT(row->cellHeightForWidth(320), withoutSubtitle);

  row->setSelectedOption(false);
  EXPECT_TRUE(row->selectedOptionCollapseConstraints.front()->isCollapsed());
  row->setSelectedOption(true);
  EXPECT_FALSE(row->selectedOptionCollapseConstraints.front()->isCollapsed());
}

TEST(CheckoutModalHeader, NoSubtitleAndAnAccessoryView) {
  auto accessory = std::make_shared<platform::View>();
  auto header =
      VDCheckoutCommonGenericHeaderModalView::viewWithOwnerModel(nullptr, {.title = "Addresses", .view = accessory});
  ASSERT_TRUE(header);
  EXPECT_EQ(header->titleView.lock()->text(), "Addresses");
  EXPECT_EQ(header->subtitleTop.lock()->constant(), 0);
  EXPECT_FALSE(header->subtitleBottomConstraint.lock());  // removed from the header, nothing holds it
  EXPECT_EQ(accessory->superview(), header);
  EXPECT_EQ(accessory->frame().size, (platform::Size{176, 102}));

  auto withSubtitle = VDCheckoutCommonGenericHeaderModalView::viewWithOwnerModel(
      nullptr, {.title = "Coupon", .subtitle = "One per purchase"});
  EXPECT_EQ(withSubtitle->subTitleView.lock()->text(), "One per purchase");
  EXPECT_EQ(withSubtitle->subtitleTop.lock()->constant(), 6);
  EXPECT_TRUE(withSubtitle->subtitleBottomConstraint.lock());
  withSubtitle->setTitleFont(platform::Font::system(20));
  EXPECT_EQ(withSubtitle->titleView.lock()->font(), platform::Font::system(20));
}

TEST(CheckoutDisclaimer, EveryTypeLooksTheSameAndTheBandFitsItsText) {
  auto band = VDCheckoutCommonDisclaimerMessageView::newDisclaimerMessageViewWithMessageType("Arrives Monday", 7);
  ASSERT_TRUE(band);
  EXPECT_EQ(band->backgroundColor(), vd_checkoutDisclaimerWarningColor());
  EXPECT_EQ(band->disclaimerImage.lock()->imageName(), "cho_disclaimers_exclamation");
  EXPECT_EQ(band->frame().height(), band->fittingHeight());
  EXPECT_EQ(band->frame().height(), 36 + 17);  // one line of the 14-point font
  for (int64_t type : {0, 1, 2}) {
    auto other = VDCheckoutCommonDisclaimerMessageView::newDisclaimerMessageViewWithMessageType("x", type);
    EXPECT_EQ(other->backgroundColor(), band->backgroundColor());
  }
}

TEST(CheckoutDisclaimer, TheContainerHeightFollowsTheBand) {
  auto container = std::make_shared<platform::View>(platform::Rect{0, 0, 320, 0});
  auto height = platform::LayoutConstraint::makeConstant(container, platform::LayoutAttribute::Height, 0);
  auto band = VDCheckoutCommonDisclaimerMessageView::newDisclaimerMessageViewWithMessageType("Short", 1);
  band->vd_disclaimerMessageAddViewIntoContentViewContentHeight(container, height);
  EXPECT_EQ(height->constant(), band->frame().height());
  double oneLine = band->frame().height();
  band->vd_disclaimerMessageUpdateMessageContentHeight(
      "A much longer condition text that certainly wraps onto a second line in the band", height);
  EXPECT_GT(band->frame().height(), oneLine);
  EXPECT_EQ(height->constant(), band->frame().height());
  band->vd_disclaimerMessageRemoveMessageUpdatingContentHeight(height);
  EXPECT_EQ(height->constant(), 0);
  EXPECT_FALSE(band->superview());
}

TEST(CheckoutDisclaimer, AnimatedAddFadesInWhileTheContainerGrows) {
  auto container = std::make_shared<platform::View>(platform::Rect{0, 0, 320, 0});
  auto height = platform::LayoutConstraint::makeConstant(container, platform::LayoutAttribute::Height, 0);
  auto band = VDCheckoutCommonDisclaimerMessageView::newDisclaimerMessageViewWithMessageType("Short", 1);
  band->vd_disclaimerMessageAddViewAnimatedIntoContentViewContentHeight(container, height);
  EXPECT_EQ(band->superview(), container);
  EXPECT_EQ(height->constant(), band->frame().height());
  EXPECT_TRUE(band->hasPendingAnimation());
  EXPECT_EQ(band->alpha(), 1);  // faded in over kAnimationTimeConstant on the virtual clock
  platform::MainLoop::main().advanceBy(kAnimationTimeConstant);
  EXPECT_FALSE(band->hasPendingAnimation());
}

TEST(CheckoutDisclaimer, AnimatedRemovalLeavesTheTreeEvenWhenInterrupted) {
  auto container = std::make_shared<platform::View>(platform::Rect{0, 0, 320, 0});
  auto height = platform::LayoutConstraint::makeConstant(container, platform::LayoutAttribute::Height, 0);
  auto band = VDCheckoutCommonDisclaimerMessageView::newDisclaimerMessageViewWithMessageType("Short", 1);
  band->vd_disclaimerMessageAddViewAnimatedIntoContentViewContentHeight(container, height);
  EXPECT_EQ(band->alpha(), 1);
  band->vd_disclaimerMessageRemoveMessageAnimatedUpdatingContentHeight(height);
  band->cancelAnimations();
  platform::MainLoop::main().runUntilIdle();
  EXPECT_FALSE(band->superview());
  EXPECT_EQ(height->constant(), 0);
}

TEST(CheckoutDisclaimer, AnimatedTextChangeTakesTwoHalves) {
  auto container = std::make_shared<platform::View>(platform::Rect{0, 0, 320, 0});
  auto band = VDCheckoutCommonDisclaimerMessageView::newDisclaimerMessageViewWithMessageType("Old", 1);
  band->vd_disclaimerMessageAddViewIntoContentView(container);
  band->vd_disclaimerMessageUpdateMessageAnimatedContentHeight("New", nullptr);
  auto& loop = platform::MainLoop::main();
  loop.advanceBy(0.29);
  EXPECT_EQ(band->disclaimerMessage.lock()->text(), "Old");
  loop.advanceBy(0.01);
  EXPECT_EQ(band->disclaimerMessage.lock()->text(), "New");
  EXPECT_TRUE(band->hasPendingAnimation());
  loop.advanceBy(0.3);
  EXPECT_FALSE(band->hasPendingAnimation());
}

}  // namespace
