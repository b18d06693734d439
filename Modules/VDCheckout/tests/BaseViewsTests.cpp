#include <gtest/gtest.h>

#include "UI/Application/Application.h"
#include "VDCheckout/Checkout/Views/VDCheckoutUIActionButton.h"
#include "VDCheckout/Checkout/Views/VDCheckoutView.h"
#include "VDCheckout/Common/Utils/VDCheckoutCommonColors.h"
#include "VDCheckout/Common/Utils/VDCheckoutLayouts.h"
#include "VDCheckout/Common/Views/VDCheckoutCommonHeaderViews.h"

using platform::Ref;

namespace {

TEST(CheckoutActionButton, HeightConstraintFromTheLayoutOrMadeHere) {
  auto button = std::make_shared<VDCheckoutUIActionButton>();
  button->awakeFromNib();
  ASSERT_TRUE(button->heightConstraint());
  EXPECT_EQ(button->heightConstraint()->constant(), 44);
  EXPECT_EQ(button->constraints().size(), 1u);

  auto fromLayout = std::make_shared<VDCheckoutUIActionButton>();
  auto given = platform::LayoutConstraint::makeConstant(fromLayout, platform::LayoutAttribute::Height, 30);
  fromLayout->addConstraint(given);
  fromLayout->setHeightConstraint(given);
  fromLayout->awakeFromNib();
  EXPECT_EQ(given->constant(), 44);
  EXPECT_EQ(fromLayout->constraints().size(), 1u);
}

TEST(CheckoutActionButton, EveryStyleLooksTheSameAndPressingKeepsTheBlue) {
  for (int64_t style : {0, 1, 7}) {
    auto button = std::make_shared<VDCheckoutUIActionButton>("Buy");
    button->setButtonStyle(style);
    EXPECT_EQ(button->buttonStyle(), style);
    EXPECT_EQ(button->backgroundColor(), vd_checkoutUIButtonPrimaryForegroundColor());
    EXPECT_EQ(button->cornerRadius(), 4);
    EXPECT_EQ(button->titleFont(), platform::Font::system(16));
    EXPECT_FALSE(button->mustChangeBackgroundColor());
    button->setHighlighted(true);
    EXPECT_EQ(button->backgroundColor(), vd_checkoutUIButtonPrimaryForegroundColor());
    EXPECT_EQ(button->titleColor(platform::ControlState::Highlighted), platform::Color::white());
  }
}

class NoLayoutView : public VDCheckoutCommonView {
  VD_OBJECT(NoLayoutView)
};

TEST(CheckoutBaseViews, LoadTheLayoutOfTheirOwnClass) {
  auto empty = VDCheckoutCommonView::make<NoLayoutView>();
  EXPECT_FALSE(empty->contentView());
  EXPECT_TRUE(empty->subviews().empty());

  auto header = VDCheckoutCommonView::make<VDCheckoutCommonLocatedHeaderView>({0, 0, 320, 100});
  ASSERT_TRUE(header->contentView());
  EXPECT_EQ(header->contentView()->superview(), header);
  EXPECT_TRUE(header->locatedValueLabel.lock());
  EXPECT_EQ(header->constraints().size(), 4u);  // the content pinned to the four edges
}

struct Located {
  Ref<VDCheckoutCommonLocatedHeaderView> header =
      VDCheckoutCommonView::make<VDCheckoutCommonLocatedHeaderView>({0, 0, 320, 100});
  std::string first() const { return header->locatedValueLabel.lock()->text(); }
  std::string second() const { return header->locatedZipCodeLabel.lock()->text(); }
};

TEST(CheckoutLocatedHeader, MexicoSwapsTheLines) {
  Located located;
  located.header->titleString = "Shipping to";
  located.header->locationValueString = "Centro";
  located.header->locationZipCodeString = "06000";
  located.header->locationCountryID = "MX";
  located.header->layoutView();
  EXPECT_EQ(located.first(), "06000");
  EXPECT_EQ(located.second(), "Centro");
  located.header->locationCountryID = "AR";
  located.header->setLabelTexts();
  EXPECT_EQ(located.first(), "Centro");
  EXPECT_EQ(located.second(), "06000");
}

TEST(CheckoutLocatedHeader, AbsentTitleAndZipCodeTakeNoRoom) {
  Located located;
  double titleHeight = located.header->titleHeightConstraint.lock()->constant();
  located.header->titleString = "";  // empty counts as present
  located.header->locationValueString = "Centro";
  located.header->locationZipCodeString = "";
  located.header->layoutView();
  EXPECT_EQ(located.header->titleHeightConstraint.lock()->constant(), titleHeight);
  EXPECT_TRUE(located.header->locatedZipCodeLabel.lock()->superview());

  Located absent;
  absent.header->locationValueString = "Centro";
  absent.header->layoutView();
  EXPECT_EQ(absent.header->titleHeightConstraint.lock()->constant(), 0);
  EXPECT_FALSE(absent.header->locatedZipCodeLabel.lock());  // removed from the view: nothing holds it
  auto tie = absent.header->contentView()->constraints().back();
  EXPECT_EQ(tie->constant(), 35);
}

TEST(CheckoutLocatedHeader, AWidePlaceNameDoublesItsLine) {
  Located located;
  double height = located.header->valueHeightConstraint.lock()->constant();
  located.header->locationValueString = "A place name far too wide for the single line the header gives it";
  located.header->locationZipCodeString = "1000";
  located.header->layoutView();
  EXPECT_EQ(located.header->valueHeightConstraint.lock()->constant(), 2 * height);
  located.header->layoutView();
  EXPECT_EQ(located.header->valueHeightConstraint.lock()->constant(), 4 * height);  // once per call
}

TEST(CheckoutTitleHeader, ThresholdsAreTheTitleEdges) {
  auto header = VDCheckoutCommonTitleHeaderView::regionSelectorHeaderView();
  ASSERT_TRUE(header);
  header->title = "Choose your region";
  double top = header->titleLabelTopConstraint.lock()->constant();
  header->layoutView();
  auto label = header->titleLabel.lock();
  EXPECT_EQ(label->text(), "Choose your region");
  EXPECT_EQ(header->titleLabelTopConstraint.lock()->constant(), top + platform::Application::statusBarHeight());
  EXPECT_EQ(header->titleInitialPosition(), label->frame().y());
  EXPECT_EQ(header->titleFinalPosition(), label->frame().maxY());
}

TEST(CheckoutCenterTitle, TextStyleAndSeparator) {
  auto title = VDCheckoutCommonView::make<VDCheckoutCommonCenterTitleView>({0, 0, 320, 44});
  title->setTitleText("Options");
  title->setTitleFontColor(platform::Font::system(18), platform::Color::black());
  title->setContainerBackgroundColor(platform::Color::white());
  title->hideSeparator();
  EXPECT_EQ(title->label.lock()->text(), "Options");
  EXPECT_EQ(title->label.lock()->font(), platform::Font::system(18));
  EXPECT_EQ(title->containerView.lock()->backgroundColor(), platform::Color::white());
  EXPECT_TRUE(title->separatorLine.lock()->isHidden());
}

}  // namespace
