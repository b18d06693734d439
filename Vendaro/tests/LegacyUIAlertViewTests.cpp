#include <gtest/gtest.h>

#include "UI/Screens/ViewController.h"
#include "UI/Testing/UIDriver.h"
#include "Vendaro/LegacyUI/VDAlertView.h"

namespace {

class RecordingDelegate : public platform::AlertViewDelegate {
 public:
  void alertViewClickedButtonAtIndex(platform::AlertView&, long index) override { clicked.push_back(index); }
  void alertViewDidDismissWithButtonIndex(platform::AlertView&, long index) override { dismissed.push_back(index); }
  std::vector<long> clicked;
  std::vector<long> dismissed;
};

class LegacyAlertView : public ::testing::Test {
 protected:
  platform::Ref<platform::ViewController> root = std::make_shared<platform::ViewController>();
  platform::testing::UIDriver driver = platform::testing::UIDriver::forRoot(root);
  std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

TEST_F(LegacyAlertView, StaysOpenAfterOtherButtonsAndClosesThroughCancel) {
  auto alert = platform::AlertView::make<VDAlertView>("Aviso", "Texto", delegate, "Cancelar", {"Reintentar", "Ayuda"});
  ASSERT_TRUE(alert->isKindOf("AlertView"));
  ASSERT_TRUE(alert->show());
  driver.settle();
  ASSERT_EQ(driver.topScreen(), alert);

  // Button 1 by the driver, button 2 by a tap on its button in the alert's view: both stay open.
  ASSERT_TRUE(driver.pickAlertAction("Reintentar"));
  driver.settle();
  ASSERT_TRUE(driver.tap("Ayuda"));
  driver.settle();
  EXPECT_EQ(driver.topScreen(), alert);
  EXPECT_TRUE(alert->isVisible());
  EXPECT_EQ(delegate->clicked, (std::vector<long>{1, 2}));
  EXPECT_TRUE(delegate->dismissed.empty());

  ASSERT_TRUE(driver.pickAlertAction("Cancelar"));
  driver.settle();
  EXPECT_EQ(driver.topScreen(), root);
  EXPECT_FALSE(alert->isVisible());
  EXPECT_EQ(delegate->clicked, (std::vector<long>{1, 2, 0}));
  EXPECT_EQ(delegate->dismissed, (std::vector<long>{0}));
}

TEST_F(LegacyAlertView, DismissalFollowsTheCancelIndexWhereverItIs) {
  auto alert = platform::AlertView::make<VDAlertView>("Aviso", std::nullopt, delegate, std::nullopt, {"Uno", "Dos"});
  alert->setCancelButtonIndex(1);
  ASSERT_TRUE(alert->show());
  driver.settle();

  alert->dismissWithClickedButtonIndexAnimated(0, true);
  alert->dismissWithClickedButtonIndexAnimated(-1, false);
  driver.settle();
  EXPECT_TRUE(alert->isVisible());

  ASSERT_TRUE(alert->pickAction(1));
  driver.settle();
  EXPECT_FALSE(alert->isVisible());
  EXPECT_EQ(delegate->dismissed, (std::vector<long>{1}));
}

TEST_F(LegacyAlertView, WithoutACancelButtonNoTapClosesIt) {
  auto alert = platform::AlertView::make<VDAlertView>("Aviso", std::nullopt, delegate, std::nullopt, {"OK"});
  ASSERT_EQ(alert->cancelButtonIndex(), -1);
  ASSERT_TRUE(alert->show());
  driver.settle();
  ASSERT_TRUE(alert->pickAction("OK"));
  ASSERT_TRUE(alert->pickAction("OK"));
  driver.settle();
  EXPECT_TRUE(alert->isVisible());
  EXPECT_EQ(delegate->clicked, (std::vector<long>{0, 0}));
  // Its owner can still close it as a cancel would.
  alert->setCancelButtonIndex(0);
  alert->dismissWithClickedButtonIndexAnimated(0, false);
  driver.settle();
  EXPECT_FALSE(alert->isVisible());
}

}  // namespace
