#include <gtest/gtest.h>

#include "KeltoSDK/LibraryComponents/NotificationsPermissions/VDNotificationPermissionBannerView.h"
#include "KeltoSDK/LibraryComponents/NotificationsPermissions/VDNotificationPermissionColors.h"
#include "Testing/Fixture.h"
#include "UI/Testing/UIDriver.h"

using platform::Ref;
using platform::testing::UIDriver;

namespace {

class Owner : public VDNotificationPermissionBannerViewDelegate {
 public:
  std::vector<std::string> taps;
  void didAcceptPermissionForBanner(VDNotificationPermissionBannerView&) override { taps.push_back("accept"); }
  void didCancelPermissionForBanner(VDNotificationPermissionBannerView&) override { taps.push_back("cancel"); }
};

// A screen that shows the banner at its top, as the owners do.
struct BannerScreen {
  Ref<platform::ViewController> screen = std::make_shared<platform::ViewController>();
  Ref<VDNotificationPermissionBannerView> banner =
      std::make_shared<VDNotificationPermissionBannerView>(platform::Rect(0, 0, 375, 120));
  UIDriver driver = UIDriver::forRoot(screen);
  BannerScreen() {
    screen->view()->addSubview(banner);
    driver.settle();
  }
};

}  // namespace

TEST(NotificationPermissionBanner, ShowsTheDefaultTextsUntilTheOwnerSetsItsOwn) {
  BannerScreen s;
  EXPECT_TRUE(s.driver.showsText("Don't miss a thing"));
  EXPECT_TRUE(s.driver.showsText("Turn on notifications to hear about your purchases, sales and questions."));
  EXPECT_TRUE(s.driver.showsText("Turn on notifications"));
  EXPECT_TRUE(s.driver.showsText("Not now"));
  EXPECT_EQ(s.banner->actionButton()->cornerRadius(), 17);
  EXPECT_EQ(s.banner->actionButton()->backgroundColor(), VDNotificationPermissionActionBlue());
  EXPECT_EQ(s.banner->actionButton()->titleColor(), platform::Color::white());
  EXPECT_EQ(s.banner->cancelButton()->titleColor(), VDNotificationPermissionActionBlue());
  EXPECT_EQ(s.banner->imageViewContainer()->cornerRadius(), 20);
  EXPECT_EQ(s.banner->imageView()->tintColor(), platform::Color::white());
  EXPECT_FALSE(s.banner->descriptionTopConstraint()->isCollapsed());
}

TEST(NotificationPermissionBanner, AnEmptyOrMissingDescriptionLeavesNoGap) {
  BannerScreen s;
  s.banner->layoutIfNeeded();
  double withDescription = s.banner->sizeThatFits({375, platform::kUnlimited}).height;
  for (std::optional<std::string> none : {std::optional<std::string>(), std::optional<std::string>("")}) {
    s.banner->setTitleText("Know when your item sells");
    s.banner->setDescriptionText(none);
    s.banner->refreshUI();
    s.banner->layoutIfNeeded();
    EXPECT_TRUE(s.banner->descriptionTopConstraint()->isCollapsed());
    EXPECT_EQ(s.banner->bannerTitle()->text(), "Know when your item sells");
    EXPECT_EQ(s.banner->bannerDescription()->text(), "");
    EXPECT_EQ(s.banner->bannerDescription()->frame().y(), s.banner->bannerTitle()->frame().maxY());
  }
  EXPECT_LT(s.banner->sizeThatFits({375, platform::kUnlimited}).height, withDescription);
  s.banner->setDescriptionText("Back again");
  s.banner->refreshUI();
  s.banner->layoutIfNeeded();
  EXPECT_FALSE(s.banner->descriptionTopConstraint()->isCollapsed());
  EXPECT_EQ(s.banner->bannerDescription()->frame().y(), s.banner->bannerTitle()->frame().maxY() + 4);
  EXPECT_EQ(s.banner->bannerDescription()->preferredMaxLayoutWidth(), s.banner->bannerDescription()->frame().width());
}

TEST(NotificationPermissionBanner, ReportsTheTwoTapsToItsDelegate) {
  BannerScreen s;
  // Without a delegate a tap only changes the colour.
  ASSERT_TRUE(s.driver.tap("Turn on notifications"));
  auto owner = std::make_shared<Owner>();
  s.banner->setDelegate(owner);
  ASSERT_TRUE(s.driver.tap("notification_permission_banner_accept"));
  ASSERT_TRUE(s.driver.tap("notification_permission_banner_cancel"));
  EXPECT_EQ(owner->taps, (std::vector<std::string>{"accept", "cancel"}));

  auto button = s.banner->actionButton();
  button->sendActions(platform::ControlEvent::TouchDown);
  EXPECT_EQ(button->backgroundColor(), VDNotificationPermissionPressedBlue());
  button->sendActions(platform::ControlEvent::TouchUpOutside);
  EXPECT_EQ(button->backgroundColor(), VDNotificationPermissionActionBlue());
  EXPECT_EQ(owner->taps.size(), 2u);
}
