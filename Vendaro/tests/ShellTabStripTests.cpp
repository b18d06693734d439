#include <gtest/gtest.h>

#include "Testing/Fixture.h"
#include "UI/Gestures/GestureSimulation.h"
#include "VDCommons/Extensions/VDStringExtensions.h"
#include "Vendaro/Shell/VDTabBarItemBadge.h"
#include "Vendaro/Shell/VDTabBarView.h"

using platform::Color;
using platform::Rect;

namespace {

class RecordingDelegate : public VDTabBarViewDelegate {
 public:
  void tabIndexTapped(int64_t index) override { taps.push_back(index); }
  std::vector<int64_t> taps;
};

class ShellTabStrip : public ::testing::Test {
 protected:
  void SetUp() override {
    strip = VDTabBarView::make(Rect{0, 0, 320, 44}, {"A", "B", "C", "D"}, Color::black(), Color::gray());
    delegate = std::make_shared<RecordingDelegate>();
    strip->setDelegate(delegate);
  }
  const Color& colourOf(int index) const { return *strip->tabs()[index]->backgroundColor(); }

  platform::Ref<VDTabBarView> strip;
  std::shared_ptr<RecordingDelegate> delegate;
};

TEST_F(ShellTabStrip, FourTitlesShareTheWidthWithSeparatorsOnTheBorders) {
  ASSERT_EQ(strip->tabs().size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(strip->tabs()[i]->frame(), (Rect{80.0 * i, 0, 80, 44})) << i;
    EXPECT_EQ(strip->tabs()[i]->titleLabel()->text(), std::string(1, static_cast<char>('A' + i)));
    EXPECT_TRUE(strip->tabs()[i]->badgeLabel()->isHidden());
  }
  std::vector<double> separatorCentres;
  for (auto& view : strip->subviews())
    if (view->frame().size.width == 1) separatorCentres.push_back(view->frame().origin.x + 0.5);
  EXPECT_EQ(separatorCentres, (std::vector<double>{80, 160, 240}));
}

TEST_F(ShellTabStrip, TapsRecolourAndReportOnlyANewTab) {
  platform::simulateTap(strip->tabs()[0]);  // already the current index: ignored
  EXPECT_TRUE(delegate->taps.empty());
  EXPECT_EQ(colourOf(0), Color::white());  // no tab is coloured as selected yet

  platform::simulateTap(strip->tabs()[2]);
  EXPECT_EQ(delegate->taps, std::vector<int64_t>{2});
  EXPECT_EQ(colourOf(2), Color::black());
  EXPECT_EQ(colourOf(1), Color::gray());
  platform::simulateTap(strip->tabs()[2]);
  EXPECT_EQ(delegate->taps.size(), 1u);

  strip->setSelectedIndex(3);  // in code: recolours, tells no one
  EXPECT_EQ(strip->currentIndexTapped(), 3);
  EXPECT_EQ(colourOf(3), Color::black());
  EXPECT_EQ(colourOf(2), Color::gray());
  EXPECT_EQ(delegate->taps.size(), 1u);
}

TEST_F(ShellTabStrip, BadgeIsAPillAtTheTopRightSizedToItsText) {
  strip->setBadgeTitleForIndex("7", 1);
  auto badge = strip->tabs()[1]->badgeLabel();
  auto size = vd_boundingRectSizeWithSizeAndFont("7", platform::Size{60, 20}, platform::Font::system(11));
  EXPECT_FALSE(badge->isHidden());
  EXPECT_EQ(badge->frame(), (Rect{80 - size.width - 13, 2, size.width + 10, size.height + 5}));
  EXPECT_DOUBLE_EQ(badge->cornerRadius(), (size.height + 5) / 2);

  strip->hideBadgeForIndex(1);
  EXPECT_TRUE(badge->isHidden());
  // Indexes outside the tabs are ignored, not a crash.
  strip->hideBadgeForIndex(-1);
  strip->hideBadgeForIndex(4);
  strip->setBadgeTitleForIndex("1", 9);
  strip->setTitleForIndex("X", 4);
  strip->setSelectedIndex(7);
  EXPECT_EQ(strip->currentIndexTapped(), 0);
}

TEST(ShellTabItemBadge, WidthFollowsTheTextLengthAndNothingRemovesIt) {
  auto item = std::make_shared<platform::TabBarItem>();
  setVDCustomBadgeValue(item, "12");
  auto badge = vd_customBadge(item);
  ASSERT_TRUE(badge);
  EXPECT_EQ(item->badgeValue(), "12");
  EXPECT_DOUBLE_EQ(badge->width, 15);
  EXPECT_DOUBLE_EQ(badge->height, 15);
  EXPECT_DOUBLE_EQ(badge->offsetY, 9);
  EXPECT_EQ(badge->backgroundColor, Color::rgb255(246, 76, 65));
  EXPECT_EQ(badge->textColor, Color::white());

  setVDCustomBadgeValue(item, "123");
  auto measured = vd_boundingRectSizeWithSizeAndFont("123", platform::Size{30, 15}, platform::Font::system(11));
  EXPECT_DOUBLE_EQ(vd_customBadge(item)->width, 2 + measured.width);

  setVDCustomBadgeValue(item, std::nullopt);
  EXPECT_FALSE(item->badgeValue());
  EXPECT_FALSE(vd_customBadge(item));
}

}  // namespace
