#include <gtest/gtest.h>

#include "Device/Notifications/UserNotificationCenter.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Testing/Reset.h"
#include "Foundation/Threads/MainLoop.h"
#include "UI/Application/Application.h"

using namespace platform;

namespace {

struct RecordingNotificationDelegate : UserNotificationCenterDelegate {
  unsigned presentAs = NotificationPresentationOption::kBanner | NotificationPresentationOption::kList;
  std::vector<UserNotification> presented;
  std::vector<NotificationResponse> responses;
  void willPresentNotification(UserNotificationCenter&, const UserNotification& n,
                               std::function<void(unsigned)> completion) override {
    presented.push_back(n);
    completion(presentAs);
  }
  void didReceiveNotificationResponse(UserNotificationCenter&, const NotificationResponse& r,
                                      std::function<void()> completion) override {
    responses.push_back(r);
    completion();
  }
};

class UserNotificationTest : public ::testing::Test {
 protected:
  void SetUp() override { center->setDelegate(delegate); }
  void allow() { DeviceSettings::shared()->notificationStatus = NotificationAuthorizationStatus::Authorized; }
  NotificationRequest request(std::string id, std::optional<NotificationTrigger> trigger) {
    NotificationRequest r;
    r.identifier = std::move(id);
    r.content.title = "Price drop";
    r.trigger = trigger;
    return r;
  }
  Ref<UserNotificationCenter> center = UserNotificationCenter::current();
  Ref<RecordingNotificationDelegate> delegate = std::make_shared<RecordingNotificationDelegate>();
};

}  // namespace

TEST_F(UserNotificationTest, PermissionIsAskedOnceAndAnsweredOnTheMainLoop) {
  std::vector<bool> answers;
  center->requestAuthorization(NotificationAuthorizationOption::kAlert | NotificationAuthorizationOption::kBadge,
                               [&](bool granted, std::optional<Error> error) {
                                 EXPECT_FALSE(error);
                                 answers.push_back(granted);
                               });
  EXPECT_TRUE(answers.empty());
  MainLoop::main().runUntilIdle();
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(center->authorizationStatus(), NotificationAuthorizationStatus::Authorized);

  DeviceSettings::shared()->notificationAnswer = NotificationAuthorizationStatus::Denied;
  center->requestAuthorization(NotificationAuthorizationOption::kAlert, [&](bool g, auto) { answers.push_back(g); });
  std::optional<NotificationSettings> settings;
  center->getNotificationSettings([&](NotificationSettings s) { settings = s; });
  MainLoop::main().runUntilIdle();
  EXPECT_EQ(answers, (std::vector<bool>{true, true}));
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->grantedOptions,
            NotificationAuthorizationOption::kAlert | NotificationAuthorizationOption::kBadge);
}

TEST_F(UserNotificationTest, DeniedOrProvisionalAnswers) {
  DeviceSettings::shared()->notificationAnswer = NotificationAuthorizationStatus::Denied;
  std::optional<bool> granted;
  center->requestAuthorization(NotificationAuthorizationOption::kAlert, [&](bool g, auto) { granted = g; });
  MainLoop::main().runUntilIdle();
  EXPECT_EQ(granted, false);

  resetAll();
  auto fresh = UserNotificationCenter::current();
  fresh->requestAuthorization(NotificationAuthorizationOption::kProvisional, [&](bool g, auto) { granted = g; });
  MainLoop::main().runUntilIdle();
  EXPECT_EQ(granted, true);
  EXPECT_EQ(fresh->authorizationStatus(), NotificationAuthorizationStatus::Provisional);
}

TEST_F(UserNotificationTest, ScheduledNotificationsFireOnTheClock) {
  allow();
  std::vector<std::optional<Error>> results;
  center->addNotificationRequest(request("cart", NotificationTrigger{3600, false}),
                                 [&](std::optional<Error> e) { results.push_back(e); });
  center->addNotificationRequest(request("daily", NotificationTrigger{86400, true}));
  MainLoop::main().runUntilIdle();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(results[0]);
  EXPECT_EQ(center->pendingNotificationRequests().size(), 2u);

  MainLoop::main().advanceBy(3599);
  EXPECT_TRUE(center->deliveredNotifications().empty());
  MainLoop::main().advanceBy(1);
  ASSERT_EQ(center->deliveredNotifications().size(), 1u);
  EXPECT_EQ(center->deliveredNotifications()[0].request.identifier, "cart");
  ASSERT_EQ(delegate->presented.size(), 1u) << "the app is not in the background: the delegate decides";
  EXPECT_EQ(center->pendingNotificationRequests().size(), 1u);

  Application::shared()->enterBackground();
  MainLoop::main().advanceBy(86400 * 2);
  EXPECT_EQ(delegate->presented.size(), 1u) << "in the background the system shows it";
  EXPECT_EQ(center->deliveredNotifications().size(), 2u) << "a repeat replaces its earlier delivery";
  EXPECT_EQ(center->pendingNotificationRequests().size(), 1u) << "a repeating request stays scheduled";
}

TEST_F(UserNotificationTest, InvalidReplacedRemovedAndDisallowedRequests) {
  std::vector<std::optional<Error>> results;
  auto record = [&](std::optional<Error> e) { results.push_back(e); };
  center->addNotificationRequest(request("", std::nullopt), record);
  center->addNotificationRequest(request("a", NotificationTrigger{0, false}), record);
  center->addNotificationRequest(request("b", NotificationTrigger{30, true}), record);
  MainLoop::main().runUntilIdle();
  ASSERT_EQ(results.size(), 3u);
  for (auto& r : results) ASSERT_TRUE(r && r->is(kNotificationErrorDomain, NotificationError::kInvalidRequest));
  EXPECT_TRUE(center->pendingNotificationRequests().empty());

  center->addNotificationRequest(request("x", NotificationTrigger{10, false}));
  center->addNotificationRequest(request("x", NotificationTrigger{100, false}));
  center->addNotificationRequest(request("y", NotificationTrigger{10, false}));
  center->removePendingNotificationRequests({"y"});
  EXPECT_EQ(center->pendingNotificationRequests().size(), 1u);
  MainLoop::main().advanceBy(200);
  EXPECT_TRUE(center->deliveredNotifications().empty()) << "not allowed: nothing is shown";
  EXPECT_TRUE(center->pendingNotificationRequests().empty());
}

TEST_F(UserNotificationTest, PresentationOptionsDecideWhetherItStaysListed) {
  allow();
  delegate->presentAs = NotificationPresentationOption::kSound;
  center->simulatePush({{"aps", {{"alert", "Hi"}}}});
  MainLoop::main().runUntilIdle();
  EXPECT_EQ(center->lastPresentationOptions(), NotificationPresentationOption::kSound);
  EXPECT_TRUE(center->deliveredNotifications().empty());

  delegate->presentAs = NotificationPresentationOption::kBanner;
  auto pushed = center->simulatePush({{"aps", {{"alert", "Again"}}}});
  MainLoop::main().runUntilIdle();
  ASSERT_EQ(center->deliveredNotifications().size(), 1u);
  EXPECT_EQ(center->deliveredNotifications()[0].request.identifier, pushed.request.identifier);
}

TEST_F(UserNotificationTest, PushPayloadsOfEveryShape) {
  struct Case {
    const char* payload;
    const char* title;
    const char* body;
    std::optional<int64_t> badge;
  } cases[] = {
      {R"({"aps":{"alert":"Sold!","badge":3}})", "", "Sold!", 3},
      {R"({"aps":{"alert":{"title":"Order","body":"Shipped"},"category":"order"}})", "Order", "Shipped", std::nullopt},
      {R"({"aps":["not","an","object"]})", "", "", std::nullopt},
      {R"({"aps":{"alert":12,"badge":"3"}})", "", "", std::nullopt},
      {R"({"aps":{"alert":{"title":5,"body":null}}})", "", "", std::nullopt},
      {R"({"id":"1"})", "", "", std::nullopt},
  };
  for (auto& c : cases) {
    auto parsed = json::parse(c.payload);
    ASSERT_TRUE(parsed.ok()) << c.payload;
    auto content = UserNotificationCenter::contentFromPushPayload(parsed->as_object());
    EXPECT_EQ(content.title, c.title) << c.payload;
    EXPECT_EQ(content.body, c.body) << c.payload;
    EXPECT_EQ(content.badge, c.badge) << c.payload;
    EXPECT_EQ(content.userInfo, parsed->as_object());
  }
}

TEST_F(UserNotificationTest, ResponsesReachTheDelegateOnTheMainLoop) {
  bool done = false;
  center->simulateResponse({{"deeplink", "kelto://order/5"}}, "track", [&] { done = true; });
  EXPECT_TRUE(delegate->responses.empty());
  MainLoop::main().runUntilIdle();
  ASSERT_EQ(delegate->responses.size(), 1u);
  EXPECT_TRUE(done);
  EXPECT_EQ(delegate->responses[0].actionIdentifier, "track");
  EXPECT_EQ(delegate->responses[0].notification.request.content.userInfo.at("deeplink"), "kelto://order/5");

  allow();
  Application::shared()->enterBackground();
  auto pushed = center->simulatePush({{"aps", {{"alert", "Reply?"}}}});
  MainLoop::main().runUntilIdle();
  center->simulateResponseToDelivered(pushed.request.identifier, "reply", std::string("Yes"));
  MainLoop::main().runUntilIdle();
  ASSERT_EQ(delegate->responses.size(), 2u);
  EXPECT_EQ(delegate->responses[1].userText, "Yes");
  EXPECT_EQ(delegate->responses[1].notification.request.content.body, "Reply?");
  EXPECT_TRUE(center->deliveredNotifications().empty());
}
