// The processor: payload choice, user check, events, badge, showing and opening, in both variants.

#include "Foundation/Errors/Log.h"
#include "NotificationsTestSupport.h"
#include "UI/Alerts/AlertController.h"
#include "UI/Application/Application.h"
#include "UI/Screens/ViewController.h"
#include "UI/Views/Window.h"
#include "VDNotifications/Notifications/VDNotificationPresenter.h"

using platform::Ref;

namespace vdnotest {
namespace {

class ProcessorTest : public PushTest {
 protected:
  void SetUp() override {
    PushTest::SetUp();
    server.route("PUT", "/users/me/news/*", Answer::json("{}"));
  }

  // Processes `text` and answers what the completion handler got (nothing when it was not called).
  std::optional<bool> process(const std::string& text, std::optional<std::string> actionId = std::nullopt,
                              VDNotificationResponseInfo response = std::nullopt) {
    std::optional<bool> handled;
    int calls = 0;
    processor()->processNotification(parse(text), actionId, response, [&](bool value) {
      handled = value;
      ++calls;
    });
    EXPECT_LE(calls, 1);
    return handled;
  }

  static void becomeActive() { platform::Application::shared()->becomeActive(); }
  static int64_t icon() { return platform::Application::shared()->applicationIconBadgeNumber(); }

  EventRecorder recorder;
};

TEST_F(ProcessorTest, DictionaryThatNoClassAcceptsIsDiscardedWithEverythingItCameWith) {
  configuration->registerDefaultNotificationWithClass(std::nullopt);
  configureProcessor();
  EXPECT_EQ(process(R"({"aps": {"alert": "x"}})", "reply-1", boost::json::object{{"text", "hi"}}), true);
  ASSERT_EQ(recorder.names(), std::vector<std::string>{VDNotificationEventTypeDiscardedPayload});
  const auto& event = recorder.events()[0];
  EXPECT_EQ(event.object, processor());
  EXPECT_EQ(event.userInfo.at(VDNotificationEventPayloadInfoKey), parse(R"({"aps": {"alert": "x"}})"));
  EXPECT_EQ(event.userInfo.at(VDNotificationEventActionIdKey), "reply-1");
  EXPECT_EQ(event.userInfo.at(VDNotificationEventResponseInfoKey), (boost::json::object{{"text", "hi"}}));
  EXPECT_EQ(event.userInfo.at("discard_reason"), "invalid_payload");

  // A registered name that names no payload class is no class either.
  recorder.clear();
  configuration->registerNotificationForTypeWithClass("ghost", "NoSuchClass");
  configuration->registerNotificationForTypeWithClass("wrongkind", "VDNotificationManagerConfiguration");
  configureProcessor();
  EXPECT_EQ(process(R"({"notification_type": "ghost"})"), true);
  EXPECT_EQ(process(R"({"notification_type": "wrongkind"})"), true);
  EXPECT_EQ(recorder.named(VDNotificationEventTypeDiscardedPayload).size(), 2u);
  EXPECT_EQ(recorder.names().size(), 2u);
}

TEST_F(ProcessorTest, UnregisteredTypeFallsBackToDefaultClass) {
  configureProcessor();
  auto payload = processor()->createNotification(parse(R"({"notification_type": "other"})"));
  ASSERT_TRUE(payload);
  EXPECT_EQ(payload->className(), "VDNotificationDefaultPayload");
  EXPECT_EQ(processor()->createNotification(parse(R"({"notification_type": "orders"})"))->className(), "TestPayload");
  EXPECT_FALSE(processor()->createNotification(std::nullopt));
}

TEST_F(ProcessorTest, PushIsCheckedAgainstTheSignedInUser) {
  configureProcessor();
  struct Case {
    std::optional<std::string> signedIn;
    const char* payload;
    bool passes;
  } cases[] = {
      {"42", R"({"notification_type": "orders", "user_id": "42"})", true},
      {"42", R"({"notification_type": "orders", "user_id": 42})", true},
      {"42", R"({"notification_type": "orders", "user_id": "43"})", false},
      {std::nullopt, R"({"notification_type": "orders", "user_id": "42"})", false},
      {std::nullopt, R"({"notification_type": "orders"})", true},
  };
  for (const auto& c : cases) {
    if (c.signedIn) {
      signIn(*c.signedIn);
    } else {
      VDRestClientManager::sharedInstance()->setSession(nullptr);
    }
    recorder.clear();
    auto handled = process(c.payload);
    ASSERT_FALSE(recorder.names().empty());
    EXPECT_EQ(recorder.names()[0], VDNotificationEventTypeArrived) << c.payload;
    if (c.passes) {
      EXPECT_EQ(recorder.names()[1], VDNotificationEventTypeReceived) << c.payload;
    } else {
      EXPECT_EQ(recorder.names(),
                (std::vector<std::string>{VDNotificationEventTypeArrived, VDNotificationEventTypeDiscarded}))
          << c.payload;
      EXPECT_EQ(recorder.events()[1].userInfo.at("discard_reason"), "invalid_user");
      EXPECT_EQ(handled, true);
    }
  }
}

TEST_F(ProcessorTest, ForegroundPushIsShownWithEventsInOrder) {
  configureProcessor();
  allowNotifications();
  becomeActive();
  auto handled = process(R"({"notification_type": "orders", "aps": {"alert": "Sold!", "badge": 2},
                             "counter_type": "orders"})");
  EXPECT_EQ(handled, false);  // the system presents it
  EXPECT_EQ(recorder.names(),
            (std::vector<std::string>{VDNotificationEventTypeArrived, VDNotificationEventTypeReceived,
                                      VDNotificationEventTypeCounterUpdate, VDNotificationEventTypeBadgeUpdate,
                                      VDNotificationEventTypeWillShown, VDNotificationEventTypeShown}));
  EXPECT_EQ(icon(), 2);
  auto shown = recorder.named(VDNotificationEventTypeShown)[0];
  ASSERT_TRUE(shown.userObjects.count(VDNotificationEventNotificationKey));
  EXPECT_FALSE(shown.userObjects.count(VDNotificationEventActionKey));
  EXPECT_FALSE(shown.userInfo.contains(VDNotificationEventResponseInfoKey));
  auto willShow = recorder.named(VDNotificationEventTypeWillShown)[0];
  EXPECT_TRUE(willShow.userObjects.count(VDNotificationEventConfigurationKey));
  EXPECT_EQ(recorder.named(VDNotificationEventTypeBadgeUpdate)[0].userInfo.at(VDNotificationEventBadgeKey), 2);
  EXPECT_EQ(TestPayload::opened, 0);
}

TEST_F(ProcessorTest, ForegroundPushNotShown) {
  configureProcessor();
  becomeActive();
  // An empty in-app text: asked, not shown, and the system must not present it either.
  EXPECT_EQ(process(R"({"notification_type": "orders", "aps": {"alert": ""}})"), true);
  EXPECT_EQ(recorder.named(VDNotificationEventTypeWillShown).size(), 1u);
  EXPECT_TRUE(recorder.named(VDNotificationEventTypeShown).empty());
  EXPECT_TRUE(recorder.named(VDNotificationEventTypeShowSuggestion).empty());

  // The delegate's veto gives a suggestion, whatever "update-center" says.
  recorder.clear();
  delegate->answer = false;
  EXPECT_EQ(process(R"({"notification_type": "orders", "aps": {"alert": "x"}, "update-center": false})"), true);
  EXPECT_EQ(recorder.named(VDNotificationEventTypeShowSuggestion).size(), 1u);
  EXPECT_TRUE(recorder.named(VDNotificationEventTypeShown).empty());

  // An observer's preventDefault wins over a delegate that would show it.
  recorder.clear();
  delegate->answer = true;
  auto token = platform::NotificationCenter::defaultCenter()->addObserverForName(
      VDNotificationEventTypeWillShown, nullptr, [](const platform::Notification& n) {
        std::dynamic_pointer_cast<VDNotificationEventConfiguration>(
            n.userObjects.at(VDNotificationEventConfigurationKey))
            ->preventDefault();
      });
  EXPECT_EQ(process(R"({"notification_type": "orders", "aps": {"alert": "x"}})"), true);
  platform::NotificationCenter::defaultCenter()->removeObserver(token.get());
  EXPECT_TRUE(recorder.named(VDNotificationEventTypeShown).empty());
  EXPECT_EQ(recorder.named(VDNotificationEventTypeShowSuggestion).size(), 1u);
}

TEST_F(ProcessorTest, TapOnPushOpensItMarksItReadAndDecrementsTheBadge) {
  configureProcessor();
  signIn("42");
  allowNotifications();
  auto handled = process(R"({"notification_type": "orders", "user_id": "42", "news_id": "n/1",
                             "aps": {"alert": "x", "badge": 5}})",
                         platform::kNotificationDefaultActionIdentifier);
  EXPECT_EQ(handled, false);
  EXPECT_EQ(TestPayload::opened, 1);
  EXPECT_EQ(recorder.names(),
            (std::vector<std::string>{VDNotificationEventTypeArrived, VDNotificationEventTypeReceived,
                                      VDNotificationEventTypeBadgeUpdate, VDNotificationEventTypeBadgeUpdate,
                                      VDNotificationEventTypeOpened}));
  auto badges = recorder.named(VDNotificationEventTypeBadgeUpdate);
  EXPECT_EQ(badges[0].userInfo.at(VDNotificationEventBadgeKey), 5);
  EXPECT_EQ(badges[1].userInfo.at(VDNotificationEventBadgeKey), 4);
  EXPECT_EQ(icon(), 4);

  // The news id is one path segment: its "/" cannot reach another endpoint.
  ASSERT_TRUE(runUntil([&] { return server.requestCount() == 1; }));
  auto request = server.lastRequest();
  EXPECT_EQ(request->method, "PUT");
  EXPECT_EQ(request->path, "/users/me/news/n%2F1");
  EXPECT_EQ(request->header("Authorization"), "Bearer token-123");
  auto body = platform::json::parse(request->body).value().as_object();
  EXPECT_EQ(body.at("read"), "true");
  EXPECT_EQ(body.at("watched"), "true");
  EXPECT_TRUE(body.at("device_id").is_string());
}

TEST_F(ProcessorTest, OpeningWithoutNewsIdSendsNothing) {
  configureProcessor();
  EXPECT_EQ(process(R"({"notification_type": "orders"})", platform::kNotificationDefaultActionIdentifier), false);
  EXPECT_EQ(TestPayload::opened, 1);
  EXPECT_EQ(recorder.named(VDNotificationEventTypeOpened).size(), 1u);
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(ProcessorTest, PickedActionOpensExactlyThatAction) {
  configureProcessor();
  const std::string push = R"({"notification_type": "orders", "actions": [{"id": "a", "type": "reply"},
                                                                          {"id": "b", "type": "reply"}]})";
  boost::json::object typed{{UIUserNotificationActionResponseTypedTextKey, "ok!"}};
  EXPECT_EQ(process(push, "b", typed), false);
  EXPECT_EQ(TestAction::opened, std::vector<std::string>{"b"});
  EXPECT_EQ(TestAction::lastResponse, typed);
  EXPECT_EQ(TestPayload::opened, 0);
  auto opened = recorder.named(VDNotificationEventTypeOpenedAction);
  ASSERT_EQ(opened.size(), 1u);
  auto action =
      std::dynamic_pointer_cast<VDNotificationPayloadAction>(opened[0].userObjects.at(VDNotificationEventActionKey));
  EXPECT_EQ(action->identifier(), "b");
  EXPECT_EQ(opened[0].userInfo.at(VDNotificationEventResponseInfoKey), typed);

  // An identifier that matches no action: reported, then the push itself is opened.
  platform::clearFailedAssertions();
  EXPECT_EQ(process(push, "zzz"), false);
  EXPECT_EQ(platform::failedAssertions(),
            std::vector<std::string>{"must exist an action with the same identifier actionId"});
  EXPECT_EQ(TestPayload::opened, 1);
}

TEST_F(ProcessorTest, BadgeDecrementRules) {
  configureProcessor();
  auto payload = processor()->createNotification(parse(R"({"aps": {"badge": 3}})"));
  // With permission: from the icon, never below 0.
  allowNotifications();
  platform::Application::shared()->setApplicationIconBadgeNumber(0);
  processor()->decrementBadgeWithPayload(payload, nullptr, std::nullopt);
  EXPECT_EQ(icon(), 0);
  EXPECT_EQ(recorder.named(VDNotificationEventTypeBadgeUpdate).back().userInfo.at(VDNotificationEventBadgeKey), 0);

  // Without permission and active: from the payload's badge, the icon untouched.
  allowNotifications(false);
  platform::Application::shared()->setApplicationIconBadgeNumber(9);
  becomeActive();
  recorder.clear();
  processor()->decrementBadgeWithPayload(payload, nullptr, std::nullopt);
  EXPECT_EQ(icon(), 9);
  EXPECT_EQ(recorder.named(VDNotificationEventTypeBadgeUpdate).at(0).userInfo.at(VDNotificationEventBadgeKey), 2);

  // Without permission and not active: only a suggestion.
  platform::Application::shared()->enterBackground();
  recorder.clear();
  processor()->decrementBadgeWithPayload(payload, nullptr, std::nullopt);
  EXPECT_EQ(recorder.names(), std::vector<std::string>{VDNotificationEventTypeBadgeUpdateSuggestion});

  // A payload without a badge changes nothing.
  recorder.clear();
  processor()->decrementBadgeWithPayload(processor()->createNotification(parse("{}")), nullptr, std::nullopt);
  EXPECT_TRUE(recorder.names().empty());
}

TEST_F(ProcessorTest, CountersInTheBackgroundAreOnlySuggested) {
  configureProcessor();
  platform::Application::shared()->enterBackground();
  process(R"({"notification_type": "orders", "counter_type": "questions"})");
  EXPECT_EQ(recorder.named(VDNotificationEventTypeCounterUpdateSuggestion).size(), 1u);
  EXPECT_TRUE(recorder.named(VDNotificationEventTypeCounterUpdate).empty());
}

// ---- Systems before version 10 ----

class LegacyProcessorTest : public ProcessorTest {
 protected:
  void SetUp() override {
    platform::DeviceSettings::shared()->systemVersion = "9.3.5";
    ProcessorTest::SetUp();
    window = std::make_shared<platform::Window>();
    window->setRootViewController(std::make_shared<platform::ViewController>());
    window->makeKeyAndVisible();
    platform::MainLoop::main().runUntilIdle();
  }
  Ref<platform::AlertController> alert() {
    return std::dynamic_pointer_cast<platform::AlertController>(platform::Application::shared()->topViewController());
  }
  Ref<platform::Window> window;
};

TEST_F(LegacyProcessorTest, VariantFollowsTheSystemVersion) {
  EXPECT_EQ(processor()->className(), "VDNotificationProcessorForLegacyNotification");
  EXPECT_TRUE(VDNotificationProcessorFactory::isVersion10OrLater("10.0"));
  EXPECT_TRUE(VDNotificationProcessorFactory::isVersion10OrLater("11.3"));
  EXPECT_TRUE(VDNotificationProcessorFactory::isVersion10OrLater("10.3.1"));
  EXPECT_FALSE(VDNotificationProcessorFactory::isVersion10OrLater("9.3.5"));
}

TEST_F(LegacyProcessorTest, ActivePushShowsTheInAppAlertAndItsAnswerOpensTheAction) {
  configureProcessor();
  becomeActive();
  EXPECT_EQ(process(R"({"notification_type": "orders", "aps": {"alert": {"title": "T", "body": "B"}},
                        "actions": [{"id": "a", "type": "reply"}]})"),
            false);
  EXPECT_EQ(recorder.named(VDNotificationEventTypeShown).size(), 1u);  // posted without waiting for the user
  auto shown = alert();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->title(), "T");
  EXPECT_EQ(shown->message(), "B");
  EXPECT_EQ(shown->actionTitles(), (std::vector<std::string>{"Close", "Open", "Do a"}));
  ASSERT_TRUE(shown->pickAction(2));
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(TestAction::opened, std::vector<std::string>{"a"});
  EXPECT_EQ(recorder.named(VDNotificationEventTypeOpenedAction).size(), 1u);
}

TEST_F(LegacyProcessorTest, ClosingTheAlertPostsDismissed) {
  configureProcessor();
  becomeActive();
  process(R"({"notification_type": "orders", "aps": {"alert": "B"}})");
  ASSERT_TRUE(alert());
  EXPECT_EQ(alert()->title(), "Vendaro");
  ASSERT_TRUE(alert()->pickAction(0));
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(recorder.named(VDNotificationEventTypeDismissed).size(), 1u);
  EXPECT_EQ(TestPayload::opened, 0);
}

TEST_F(LegacyProcessorTest, NotShownRespectsUpdateCenterAndEmptyTextShowsNothing) {
  configureProcessor();
  becomeActive();
  delegate->answer = false;
  process(R"({"notification_type": "orders", "aps": {"alert": "x"}, "update-center": false})");
  EXPECT_TRUE(recorder.named(VDNotificationEventTypeShowSuggestion).empty());
  process(R"({"notification_type": "orders", "aps": {"alert": "x"}})");
  EXPECT_EQ(recorder.named(VDNotificationEventTypeShowSuggestion).size(), 1u);

  delegate->answer = true;
  recorder.clear();
  EXPECT_EQ(process(R"({"notification_type": "orders", "aps": {"alert": ""}})"), false);
  EXPECT_FALSE(alert());
  EXPECT_TRUE(recorder.named(VDNotificationEventTypeShown).empty());
  EXPECT_TRUE(recorder.named(VDNotificationEventTypeShowSuggestion).empty());
}

TEST_F(LegacyProcessorTest, InactiveAppOpensThePush) {
  configureProcessor();
  EXPECT_EQ(platform::Application::shared()->applicationState(), platform::ApplicationState::Inactive);
  EXPECT_EQ(process(R"({"notification_type": "orders"})"), false);
  EXPECT_EQ(TestPayload::opened, 1);
  EXPECT_FALSE(alert());
}

}  // namespace
}  // namespace vdnotest
