#include <gtest/gtest.h>

#include "Foundation/Threads/MainLoop.h"
#include "UI/Alerts/AlertView.h"
#include "UI/Controls/Button.h"
#include "UI/Screens/ViewController.h"
#include "UI/Views/Window.h"

namespace platform {
namespace {

void settle() { MainLoop::main().runUntilIdle(); }

class AlertTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    settle();
  }
  Ref<ViewController> root = std::make_shared<ViewController>();
  Ref<Window> window = std::make_shared<Window>();
};

TEST_F(AlertTest, AnActionThatKeepsTheAlertRunsItsHandlerAtOnceEveryTime) {
  std::vector<std::string> log;
  auto alert = AlertController::make("Code", "Enter the code");
  auto resend =
      AlertAction::make("Resend", AlertActionStyle::Default, [&](AlertAction& a) { log.push_back(a.title()); });
  resend->setDismissesAlert(false);
  alert->addAction(resend);
  alert->addAction(
      AlertAction::make("OK", AlertActionStyle::Default, [&](AlertAction& a) { log.push_back(a.title()); }));
  EXPECT_FALSE(alert->pickAction("Resend"));  // not presented
  root->presentViewController(alert, true);
  settle();

  EXPECT_TRUE(alert->pickAction("Resend"));
  EXPECT_TRUE(alert->pickAction(0));
  EXPECT_EQ(log, (std::vector<std::string>{"Resend", "Resend"}));
  settle();
  EXPECT_EQ(root->presentedViewController(), alert);

  resend->setEnabled(false);
  EXPECT_FALSE(alert->pickAction("Resend"));
  EXPECT_TRUE(alert->pickAction("OK"));  // a dismissing action still closes it, handler after
  EXPECT_EQ(log.size(), 2u);
  settle();
  EXPECT_EQ(root->presentedViewController(), nullptr);
  EXPECT_EQ(log.back(), "OK");
}

TEST_F(AlertTest, DismissAlertClosesOnceAndRefusesWhenNotShown) {
  auto alert = AlertController::make("Title", std::nullopt);
  int completions = 0;
  EXPECT_FALSE(alert->dismissAlert(true, [&] { ++completions; }));
  root->presentViewController(alert, false);
  settle();
  EXPECT_TRUE(alert->dismissAlert(true, [&] { ++completions; }));
  EXPECT_FALSE(alert->dismissAlert(true, [&] { ++completions; }));  // already going
  EXPECT_FALSE(alert->pickAction(0));
  settle();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(root->presentedViewController(), nullptr);
}

class RecordingAlertDelegate : public AlertViewDelegate {
 public:
  void alertViewClickedButtonAtIndex(AlertView&, long index) override {
    events.push_back("clicked " + std::to_string(index));
  }
  void alertViewDidDismissWithButtonIndex(AlertView&, long index) override {
    events.push_back("dismissed " + std::to_string(index));
  }
  std::vector<std::string> events;
};

TEST_F(AlertTest, AlertViewNumbersItsButtonsFromTheCancelButton) {
  auto alert = AlertView::make("Title", "Message", {}, "Cancel", {"One", "Two"});
  EXPECT_EQ(alert->cancelButtonIndex(), 0);
  EXPECT_EQ(alert->addButtonWithTitle("Three"), 3);
  EXPECT_EQ(alert->numberOfButtons(), 4);
  EXPECT_EQ(alert->buttonTitleAtIndex(1), "One");
  EXPECT_EQ(alert->buttonTitleAtIndex(4), std::nullopt);
  EXPECT_EQ(alert->buttonTitleAtIndex(-1), std::nullopt);
  EXPECT_EQ(alert->actions()[0]->style(), AlertActionStyle::Cancel);

  auto plain = AlertView::make(std::nullopt, "No cancel", {}, std::nullopt, {"OK"});
  EXPECT_EQ(plain->cancelButtonIndex(), -1);
  EXPECT_EQ(plain->buttonTitleAtIndex(0), "OK");
}

TEST_F(AlertTest, AlertViewTellsTheDelegateThenClosesWhicheverButton) {
  auto delegate = std::make_shared<RecordingAlertDelegate>();
  auto alert = AlertView::make("Title", std::nullopt, delegate, "Cancel", {"OK"});
  EXPECT_TRUE(alert->show());
  settle();
  EXPECT_EQ(root->presentedViewController(), alert);
  EXPECT_TRUE(alert->isVisible());

  EXPECT_TRUE(alert->pickAction("OK"));
  EXPECT_EQ(delegate->events, (std::vector<std::string>{"clicked 1"}));
  settle();
  EXPECT_EQ(delegate->events, (std::vector<std::string>{"clicked 1", "dismissed 1"}));
  EXPECT_FALSE(alert->isVisible());
  EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(AlertTest, AlertViewShowWithoutAWindowFails) {
  window.reset();
  auto alert = AlertView::make("Title", std::nullopt, {}, "Cancel");
  EXPECT_FALSE(alert->show());
}

}  // namespace
}  // namespace platform
