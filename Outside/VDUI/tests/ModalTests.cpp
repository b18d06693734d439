// The modal container: presentation from the top screen, closing every way, the dismiss block's timing,
// footer buttons and stacking.
#include <gtest/gtest.h>

#include "Foundation/Errors/Log.h"
#include "Foundation/Threads/MainLoop.h"
#include "UI/Testing/UIDriver.h"
#include "VDUI/Modal/VDModal.h"

using platform::Ref;
using platform::ViewController;
using platform::testing::UIDriver;

namespace {

class VDModalTest : public ::testing::Test {
 protected:
  Ref<ViewController> screen = std::make_shared<ViewController>();
  UIDriver driver = UIDriver::forRoot(screen);
  std::vector<std::string> events;

  Ref<ViewController> content(double height = 200) {
    auto c = std::make_shared<ViewController>();
    c->view()->setFixedSize(platform::Size{300, height});
    return c;
  }
  VDModal::Block note(std::string what) {
    return [this, what = std::move(what)] { events.push_back(what); };
  }
};

TEST_F(VDModalTest, PresentsTheContentOverTheTopScreen) {
  auto body = content();
  auto modal = VDModal::showModalWithViewControllerTitle(body, "Ubicación");
  driver.settle();
  ASSERT_TRUE(modal->isShowing());
  EXPECT_EQ(driver.topScreen(), modal);
  EXPECT_EQ(screen->presentedViewController(), modal);
  EXPECT_EQ(body->parent(), modal);
  EXPECT_TRUE(body->isAppeared());
  EXPECT_TRUE(driver.showsText("Ubicación"));
  // The card: header, then the content at its height; no footer.
  EXPECT_EQ(modal->cardView()->frame().height(), 48 + 200);
  EXPECT_EQ(body->view()->frame(), platform::Rect(0, 48, 375 - 32, 200));
  EXPECT_TRUE(modal->actionButton()->isHidden());
  EXPECT_EQ(modal->scrollView(), nullptr);
}

TEST_F(VDModalTest, TheDismissBlockRunsOnceAfterClosingWhicheverWayItCloses) {
  struct Way {
    const char* name;
    std::function<void(UIDriver&, const Ref<VDModal>&)> close;
  };
  const Way ways[] = {
      {"dismissModal", [](UIDriver&, const Ref<VDModal>& m) { m->dismissModal(); }},
      {"presenter",
       [](UIDriver& d, const Ref<VDModal>&) { d.window()->rootViewController()->dismissViewController(false); }},
      {"close button", [](UIDriver& d, const Ref<VDModal>&) { EXPECT_TRUE(d.tap("modal_close").ok()); }},
  };
  for (const auto& way : ways) {
    int dismissed = 0;
    auto modal = VDModal::showModalWithViewControllerDismissBlock(content(), [&] { ++dismissed; });
    driver.settle();
    ASSERT_TRUE(modal->isShowing()) << way.name;
    way.close(driver, modal);
    EXPECT_FALSE(modal->isShowing()) << way.name;
    driver.settle();
    EXPECT_EQ(dismissed, 1) << way.name;
    EXPECT_EQ(driver.topScreen(), screen) << way.name;
    modal->dismissModal();  // closed already: nothing
    driver.settle();
    EXPECT_EQ(dismissed, 1) << way.name;
  }
}

TEST_F(VDModalTest, TheDismissBlockNeverRunsInsideTheCallThatCloses) {
  int dismissed = 0;
  auto modal = VDModal::showModalWithViewControllerDismissBlock(content(), [&] { ++dismissed; });
  driver.settle();
  modal->dismissModal();
  EXPECT_EQ(dismissed, 0);
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(dismissed, 1);
}

TEST_F(VDModalTest, FooterButtonsRunTheirBlockThenClose) {
  auto modal = VDModal::
      showModalWithViewControllerTitleActionTitleActionBlockSecondaryActionTitleSecondaryActionBlockDismissBlockEnableScroll(
          content(), std::nullopt, "Continuar", note("action"), "Ahora no", note("secondary"), note("dismissed"),
          false);
  driver.settle();
  EXPECT_EQ(modal->actionButton()->style(), 0);
  EXPECT_EQ(modal->secondaryActionButton()->style(), 2);
  EXPECT_TRUE(modal->titleLabel()->isHidden());
  // Header, content, two buttons 8 apart, 16 below.
  EXPECT_EQ(modal->cardView()->frame().height(), 48 + 200 + 48 + 8 + 48 + 16);
  EXPECT_EQ(modal->secondaryActionButton()->frame().y(), modal->actionButton()->frame().maxY() + 8);

  ASSERT_TRUE(driver.tap("Continuar").ok());
  EXPECT_EQ(events, (std::vector<std::string>{"action", "dismissed"}));
  EXPECT_EQ(driver.topScreen(), screen);

  events.clear();
  VDModal::
      showModalWithViewControllerTitleActionTitleActionBlockSecondaryActionTitleSecondaryActionBlockDismissBlockEnableScroll(
          content(), std::nullopt, "Continuar", note("action"), "Ahora no", note("secondary"), note("dismissed"),
          false);
  driver.settle();
  ASSERT_TRUE(driver.tap("Ahora no").ok());
  EXPECT_EQ(events, (std::vector<std::string>{"secondary", "dismissed"}));
}

TEST_F(VDModalTest, ModalsStackAndCloseFromTheTop) {
  auto lower = VDModal::showModalWithViewControllerDismissBlock(content(), note("lower"));
  driver.settle();
  auto upper = VDModal::showModalWithViewControllerDismissBlock(content(), note("upper"));
  driver.settle();
  EXPECT_EQ(upper->presentingViewController(), lower);
  EXPECT_EQ(driver.topScreen(), upper);

  upper->dismissModal();
  driver.settle();
  EXPECT_EQ(events, std::vector<std::string>{"upper"});
  EXPECT_TRUE(lower->isShowing());

  // Closing a modal closes what is stacked on it too; each block runs once, the top one first.
  auto again = VDModal::showModalWithViewControllerDismissBlock(content(), note("again"));
  driver.settle();
  lower->dismissModal();
  driver.settle();
  EXPECT_EQ(events, (std::vector<std::string>{"upper", "again", "lower"}));
  EXPECT_FALSE(again->isShowing());
  EXPECT_EQ(driver.topScreen(), screen);
}

TEST_F(VDModalTest, AClearedDismissBlockDoesNotRun) {
  auto modal = VDModal::showModalWithViewControllerDismissBlock(content(), note("dismissed"));
  driver.settle();
  modal->setDismissBlock({});
  modal->dismissModal();
  driver.settle();
  EXPECT_TRUE(events.empty());
}

TEST_F(VDModalTest, ScrollingContentTakesTheRoomLeft) {
  auto tall = content(2000);
  auto modal = VDModal::
      showModalWithViewControllerTitleActionTitleActionBlockSecondaryActionTitleSecondaryActionBlockDismissBlockEnableScroll(
          tall, "Fecha", "Continuar", {}, std::nullopt, {}, {}, true);
  driver.settle();
  ASSERT_NE(modal->scrollView(), nullptr);
  EXPECT_EQ(tall->view()->superview(), modal->scrollView());
  EXPECT_EQ(modal->scrollView()->contentSize().height, 2000);
  // The card is as tall as the screen allows; the footer stays on it.
  EXPECT_EQ(modal->cardView()->frame().height(), 667 - 80);
  EXPECT_EQ(modal->actionButton()->frame().maxY() + 16, modal->cardView()->frame().height());
}

TEST(VDModalWithoutScreen, IsAnsweredUnshownWithAWarning) {
  platform::log::clear();
  int dismissed = 0;
  auto modal =
      VDModal::showModalWithViewControllerDismissBlock(std::make_shared<ViewController>(), [&] { ++dismissed; });
  EXPECT_FALSE(modal->isShowing());
  EXPECT_TRUE(platform::log::containsText("No screen to present the modal from"));
  modal->dismissModal();
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(dismissed, 0);
}

}  // namespace
