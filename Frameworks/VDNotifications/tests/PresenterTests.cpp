// The in-app alert of older systems: buttons, the answer's mapping, and the pending records' tags.

#include "NotificationsTestSupport.h"
#include "UI/Alerts/AlertController.h"
#include "UI/Application/Application.h"
#include "UI/Screens/ViewController.h"
#include "UI/Views/Window.h"
#include "VDNotifications/Notifications/VDNotificationPresenter.h"

using platform::Ref;

namespace vdnotest {
namespace {

class PresenterTest : public PushTest {
 protected:
  void SetUp() override {
    PushTest::SetUp();
    configureProcessor();
    window = std::make_shared<platform::Window>();
    window->setRootViewController(std::make_shared<platform::ViewController>());
    window->makeKeyAndVisible();
    platform::MainLoop::main().runUntilIdle();
  }
  Ref<VDNotificationPayload> payload(const std::string& text) { return processor()->createNotification(parse(text)); }
  Ref<platform::AlertController> alert() {
    return std::dynamic_pointer_cast<platform::AlertController>(platform::Application::shared()->topViewController());
  }

  struct Answer {
    int64_t type = -1;
    Ref<VDNotificationPayloadAction> action;
  };
  VDNotificationPresenterBlock recordInto(std::shared_ptr<Answer> answer) {
    return [answer](int64_t type, const Ref<VDNotificationPayloadAction>& action) {
      answer->type = type;
      answer->action = action;
    };
  }

  Ref<VDNotificationPresenter> presenter = VDNotificationPresenter::sharedInstance();
  Ref<platform::Window> window;
};

TEST_F(PresenterTest, PayloadWithoutActionsHasCloseAndOpen) {
  auto answer = std::make_shared<Answer>();
  presenter->showAlertForPayload(payload(R"({"aps": {"alert": "Text"}})"), recordInto(answer));
  ASSERT_TRUE(alert());
  EXPECT_EQ(alert()->title(), "Vendaro");
  EXPECT_EQ(alert()->actionTitles(), (std::vector<std::string>{"Close", "Open"}));
  ASSERT_TRUE(alert()->pickAction(1));
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(answer->type, VDNotificationPresenterActionTypeOpen);
  EXPECT_FALSE(answer->action);
  EXPECT_EQ(presenter->pendingCount(), 0u);
}

TEST_F(PresenterTest, OnlyVisibleActionsWithIdentifierGetButtonsInOrder) {
  auto push = payload(R"({"aps": {"alert": "Text"}, "actions": [{"type": "reply"}, {"id": "hidden", "type": "reply"},
                          {"id": "first", "type": "reply"}, {"id": "second", "type": "reply"}]})");
  push->actions()->at(1)->setHideInNotificationsAlert(true);
  auto answer = std::make_shared<Answer>();
  presenter->showAlertForPayload(push, recordInto(answer));
  EXPECT_EQ(alert()->actionTitles(), (std::vector<std::string>{"Close", "Open", "Do first", "Do second"}));
  ASSERT_TRUE(alert()->pickAction(2));
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(answer->type, VDNotificationPresenterActionTypeAction);
  ASSERT_TRUE(answer->action);
  EXPECT_EQ(answer->action->identifier(), "first");
}

TEST_F(PresenterTest, AnswerMapping) {
  auto push = payload(R"({"actions": [{"id": "a", "type": "reply"}]})");
  struct Case {
    int64_t index;
    int64_t type;
    std::optional<std::string> action;
  } cases[] = {{0, VDNotificationPresenterActionTypeDismiss, std::nullopt},
               {1, VDNotificationPresenterActionTypeOpen, std::nullopt},
               {2, VDNotificationPresenterActionTypeAction, "a"},
               {7, VDNotificationPresenterActionTypeOpen, std::nullopt}};
  for (const auto& c : cases) {
    auto answer = std::make_shared<Answer>();
    int64_t tag = presenter->nextTag();
    presenter->showAlertForPayload(push, recordInto(answer));
    presenter->alertViewWillDismissWithButtonIndex(tag, c.index);
    EXPECT_EQ(answer->type, c.type) << c.index;
    EXPECT_EQ(answer->action ? answer->action->identifier() : std::nullopt, c.action) << c.index;
    alert()->dismissViewController(false);
    platform::MainLoop::main().runUntilIdle();
  }
}

TEST_F(PresenterTest, TagsOfPendingAlertsStayDistinct) {
  auto push = payload(R"({"aps": {"alert": "x"}})");
  auto first = std::make_shared<Answer>();
  auto second = std::make_shared<Answer>();
  EXPECT_EQ(presenter->nextTag(), 0);
  presenter->showAlertForPayload(push, recordInto(first));
  EXPECT_EQ(presenter->nextTag(), 1);
  presenter->showAlertForPayload(push, recordInto(second));
  EXPECT_EQ(presenter->pendingCount(), 2u);

  // The older one answered first: the next alert must not take the tag still in use.
  presenter->alertViewWillDismissWithButtonIndex(0, 0);
  EXPECT_EQ(first->type, VDNotificationPresenterActionTypeDismiss);
  EXPECT_EQ(presenter->nextTag(), 0);
  auto third = std::make_shared<Answer>();
  presenter->showAlertForPayload(push, recordInto(third));
  EXPECT_EQ(presenter->nextTag(), 2);
  presenter->alertViewWillDismissWithButtonIndex(1, 1);
  EXPECT_EQ(second->type, VDNotificationPresenterActionTypeOpen);
  EXPECT_EQ(third->type, -1);
  presenter->alertViewWillDismissWithButtonIndex(0, 1);
  EXPECT_EQ(third->type, VDNotificationPresenterActionTypeOpen);
  EXPECT_EQ(presenter->nextTag(), 0);

  // A record without a block is removed and nothing else happens; an unknown tag is ignored.
  presenter->showAlertForPayload(push, nullptr);
  presenter->alertViewWillDismissWithButtonIndex(0, 1);
  presenter->alertViewWillDismissWithButtonIndex(5, 1);
  EXPECT_EQ(presenter->pendingCount(), 0u);
}

}  // namespace
}  // namespace vdnotest
