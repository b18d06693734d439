#include <gtest/gtest.h>

#include "UI/Testing/UIDriver.h"
#include "VDUI/Modal/VDModal.h"
#include "Vendaro/Services/VDLocationPermissionViewController.h"

namespace {

struct RecordingDelegate : VDLocationPermissionDelegate {
  int dismissed = 0, accepted = 0, denied = 0;
  void dismiss() override { ++dismissed; }
  void didAcceptLocationPermission() override { ++accepted; }
  void didDenyLocationPermission() override { ++denied; }
};

}  // namespace

TEST(ServicesLocationPermission, TextsFollowTheContext) {
  struct Case {
    uint64_t context;
    const char* description;
  };
  const Case cases[] = {
      {VDLocationPermissionContextShippingCalculator, "LOCATION_PERMISSION_MODAL_DESCRIPTION_SHIPPING_CALCULATOR"},
      {VDLocationPermissionContextHome, "LOCATION_PERMISSION_MODAL_DESCRIPTION_HOME"},
      {7, "LOCATION_PERMISSION_MODAL_DESCRIPTION_HOME"}};
  for (const auto& c : cases) {
    auto screen = VDLocationPermissionViewController::initWithContext(c.context);
    screen->loadViewIfNeeded();
    EXPECT_EQ(screen->descriptionLabel()->text(), c.description) << c.context;
    EXPECT_EQ(screen->titleLabel()->text(), "LOCATION_PERMISSION_MODAL_TITLE");
    EXPECT_EQ(screen->acceptButton()->buttonTitle(), "LOCATION_PERMISSION_ACCEPT_BUTTON_TEXT");
    EXPECT_EQ(screen->acceptButton()->style(), 0);
    EXPECT_EQ(screen->cancelButton()->buttonTitle(), "LOCATION_PERMISSION_CANCEL_BUTTON_TEXT");
    EXPECT_EQ(screen->cancelButton()->style(), 3);
  }
}

TEST(ServicesLocationPermission, ButtonsReachTheDelegateInsideTheModal) {
  auto root = std::make_shared<platform::ViewController>();
  auto driver = platform::testing::UIDriver::forRoot(root);
  auto screen = VDLocationPermissionViewController::initWithContext(VDLocationPermissionContextHome);
  auto delegate = std::make_shared<RecordingDelegate>();
  screen->setDelegate(delegate);
  auto modal = VDModal::showModalWithViewController(screen);
  driver.settle();
  ASSERT_TRUE(modal->isShowing());

  ASSERT_TRUE(driver.tap("location_permission_cancel").ok());
  EXPECT_EQ(delegate->dismissed, 1);
  EXPECT_EQ(delegate->denied, 0);
  // The screen never closes itself.
  EXPECT_TRUE(modal->isShowing());
  ASSERT_TRUE(driver.tap("location_permission_accept").ok());
  EXPECT_EQ(delegate->accepted, 1);
}

TEST(ServicesLocationPermission, WithoutDelegateButtonsDoNothing) {
  auto screen = VDLocationPermissionViewController::initWithContext(VDLocationPermissionContextHome);
  screen->loadViewIfNeeded();
  EXPECT_TRUE(screen->acceptButton()->simulateTap());
  EXPECT_TRUE(screen->cancelButton()->simulateTap());

  auto delegate = std::make_shared<RecordingDelegate>();
  screen->setDelegate(delegate);
  delegate.reset();  // held weakly: gone with its owner
  EXPECT_TRUE(screen->acceptButton()->simulateTap());
}
