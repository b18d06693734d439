#include <gtest/gtest.h>

#include "Foundation/Threads/MainLoop.h"
#include "UI/Application/Application.h"
#include "UI/Views/LayoutConstraint.h"
#include "VDVIP/Utils/VDVIPDeviceCapabilities.h"
#include "VDVIP/Utils/VDVIPViewHelpers.h"
#include "VDVIP/Views/VDVIPLoadingView.h"

using platform::Color;
using platform::Ref;
using platform::View;

namespace {

TEST(VIPDeviceCapabilitiesTest, DialsOnlyWhatAPhoneNumberCanHold) {
  auto app = platform::Application::shared();
  EXPECT_TRUE(VDVIPDeviceCapabilities::vdvip_canMakeCalls() == app->canOpenURL("telprompt://1"));
  VDVIPDeviceCapabilities::vdvip_callTo("+54 11 5555-0100");
  EXPECT_FALSE(VDVIPDeviceCapabilities::vdvip_callWithSchemePhone("tel", "call me"));
  EXPECT_FALSE(VDVIPDeviceCapabilities::vdvip_callWithSchemePhone("tel", "x@evil.example/?"));
  EXPECT_EQ(app->openedURLs(), std::vector<std::string>{"tel://+541155550100"});
}

TEST(VIPLoadingViewTest, RingTurnsUntilStopAndEachViewKeepsItsOwnRing) {
  auto parent = std::make_shared<View>(platform::Rect(0, 0, 375, 200));
  auto first = VDVIPLoadingView::withFrame({0, 0, 375, 100});
  auto second = VDVIPLoadingView::withFrame({0, 100, 375, 100});
  parent->addSubview(first);
  parent->addSubview(second);
  EXPECT_EQ(first->ring()->animationKeys(),
            (std::vector<std::string>{"animateStroke", "animateColor", "animateRotation"}));
  EXPECT_EQ(first->ring()->frame(), platform::Rect(152.5, 15, 70, 70));
  platform::MainLoop::main().advanceBy(1);
  auto turn = first->ring()->presentationValue("transform.rotation.z");
  ASSERT_TRUE(turn && std::holds_alternative<double>(*turn));
  EXPECT_NEAR(std::get<double>(*turn), M_PI, 1e-9);
  first->stop();
  EXPECT_TRUE(first->ring()->animationKeys().empty());
  EXPECT_FALSE(first->superview());
  EXPECT_EQ(second->ring()->animationKeys().size(), 3u);
}

TEST(VIPViewHelpersTest, HexColoursStacksAndOrientation) {
  EXPECT_EQ(vd_colorWithHexString("#FFF"), Color::white());
  EXPECT_EQ(vd_colorWithHexString("80ff0000"), Color::rgba(1, 0, 0, 128 / 255.0));
  EXPECT_EQ(vd_colorWithHexString("##FF0000"), vd_colorWithHexString("ff0000"));
  EXPECT_EQ(vd_colorWithHexString("12345"), Color::clear());
  EXPECT_FALSE(vd_colorWith255RedAnd255GreenAnd255BlueAndAlpha("1,2,3", ","));
  EXPECT_EQ(vd_colorWith255RedAnd255GreenAnd255BlueAndAlpha("255,0,0,0.5", ","), Color::rgba(1, 0, 0, 0.5));

  auto container = std::make_shared<View>();
  auto only = std::make_shared<View>();
  vdvip_addSubviewsStackedVertically(container, {only}, {4, 8, 6, 8}, 99);
  ASSERT_EQ(container->constraints().size(), 4u);  // two sides, top and bottom; no spacing
  for (const auto& c : container->constraints()) EXPECT_NE(c->constant(), 99);
  auto row = std::make_shared<View>();
  vdvip_addSubviewsStackedHorizontally(row, {std::make_shared<View>()}, {}, 4, true);
  EXPECT_EQ(row->constraints().size(), 4u);  // no width constraint for a single column

  EXPECT_EQ(vdvip_sizeForOrientation(3, 1, {320, 568}), (platform::Size{568, 320}));
  EXPECT_EQ(vdvip_sizeForOrientation(3, 0, {320, 568}), (platform::Size{320, 568}));
}

}  // namespace

#include "VDVIP/Utils/VDVIPHtmlAttributeProvider.h"

namespace {

TEST(VIPHtmlTest, SuperscriptsAreSmallerAndRaisedInAnyCaseOtherTagsUntouched) {
  VDVIPHtmlAttributeProvider provider;
  VDHtmlTagAttributes sup{platform::Font::system(20), std::nullopt, 0};
  provider.processAttributesForTagAttributes("SUP", sup);
  EXPECT_DOUBLE_EQ(sup.font->size, 11);
  EXPECT_DOUBLE_EQ(sup.baselineOffset, 20 * 0.8 - 11 * 0.8);
  VDHtmlTagAttributes bold{platform::Font::system(20), std::nullopt, 0};
  provider.processAttributesForTagAttributes("b", bold);
  EXPECT_DOUBLE_EQ(bold.font->size, 20);
  VDHtmlTagAttributes fontless;
  provider.processAttributesForTagAttributes("sup", fontless);
  EXPECT_FALSE(fontless.font);

  platform::Label label;
  ASSERT_TRUE(vdvip_setHtmlTextFontColor(label, "$ 1.234<sup>50</sup>", platform::Font::system(20), Color::black()));
  const auto& runs = label.attributedText();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "$ 1.234");
  EXPECT_EQ(runs[1].text, "50");
  EXPECT_DOUBLE_EQ(runs[1].font->size, 11);
  EXPECT_GT(runs[1].baselineOffset, 0);
}

}  // namespace
