// The notification manager and the application-delegate base: configuration, token road, launch, activation,
// and the user-notification centre's calls.

#include "Device/Hardware/Device.h"
#include "Device/Notifications/UserNotificationCenter.h"
#include "NotificationsTestSupport.h"
#include "UI/Application/Application.h"
#include "VDNotifications/Devices/VDDeviceTokenManager.h"
#include "VDNotifications/Devices/VDDeviceUserDefaults.h"
#include "VDNotifications/Notifications/VDNotificationApplicationDelegate.h"

using platform::Ref;

namespace vdnotest {
namespace {

class ManagerTest : public PushTest {
 protected:
  void SetUp() override {
    PushTest::SetUp();
    devicePath = "/devices/" + platform::Device::current()->identifierForVendor();
    server.route("POST", devicePath, Answer::json("{}"));
  }
  Ref<VDNotificationManager> manager() { return VDNotificationManager::sharedInstance(); }
  bool waitForPosts(size_t count) {
    return runUntil([&] {
      return server.requestCount("POST", devicePath) >= count &&
             VDDeviceTokenManager::sharedInstance()->tasksSnapshot().empty();
    });
  }
  boost::json::object lastBody() { return platform::json::parse(server.lastRequest()->body).value().as_object(); }

  std::string devicePath;
  EventRecorder recorder;
};

TEST_F(ManagerTest, SecondConfigureReplacesRegistriesButObservesOnce) {
  allowNotifications();
  configure();
  auto second = std::make_shared<VDNotificationManagerConfiguration>();
  second->setDelegate(delegate);
  second->setDatasource(datasource);
  second->registerNotificationForTypeWithClass("questions", TestPayload::staticClassName());
  manager()->configure(second);
  EXPECT_EQ(manager()->notificationProcessor()->notificationByType(),
            (std::map<std::string, std::string>{{"questions", "TestPayload"}}));
  platform::Application::shared()->becomeActive();
  EXPECT_EQ(delegate->registerCalls, 1);  // one observer, with permission: the delegate registers again
  EXPECT_TRUE(VDDeviceTokenManager::sharedInstance()->isConfigured());
}

TEST_F(ManagerTest, ConfigurationProgrammingErrorsAreReported) {
  platform::clearFailedAssertions();
  auto bare = std::make_shared<VDNotificationManagerConfiguration>();
  bare->registerNotificationForTypeWithClass("", "TestPayload");
  bare->registerNotificationActionForTypeWithClass("", "TestAction");
  EXPECT_TRUE(bare->getNotificationsByType().empty());
  EXPECT_TRUE(bare->getNotificationsActionsByType().empty());
  // Without a set datasource the default one answers; it has no site or language.
  auto defaults = bare->datasource();
  ASSERT_TRUE(defaults);
  EXPECT_FALSE(defaults->getSiteId());
  EXPECT_FALSE(defaults->getLanguage());
  EXPECT_EQ(bare->defaultNotification(), "VDNotificationDefaultPayload");
  manager()->configure(bare);
  auto failed = platform::failedAssertions();
  EXPECT_EQ(std::count(failed.begin(), failed.end(), "type must be non nil"), 2);
  EXPECT_GE(std::count(failed.begin(), failed.end(), "configuration delegate cannot be nil"), 1);
  // A datasource that is gone is no datasource.
  {
    auto shortLived = std::make_shared<TestDatasource>();
    bare->setDatasource(shortLived);
  }
  platform::clearFailedAssertions();
  manager()->configure(bare);
  failed = platform::failedAssertions();
  EXPECT_EQ(std::count(failed.begin(), failed.end(), "configuration datasource cannot be nil"), 1);
}

TEST_F(ManagerTest, DefaultDatasourceValues) {
  platform::DeviceSettings::shared()->platformString = "iPhone(10;3)/x";
  VDNotificationManagerDefaultDatasource defaults;
  EXPECT_EQ(defaults.getPlatform(), "iPhone#10#3##x");
  platform::DeviceSettings::shared()->platformString = "";
  EXPECT_EQ(defaults.getPlatform(), "unknown");
  platform::DeviceSettings::shared()->systemVersion = "11.3";
  EXPECT_EQ(defaults.getOsVersion(), "11.3.0");
  platform::DeviceSettings::shared()->systemVersion = "10.3.1";
  EXPECT_EQ(defaults.getOsVersion(), "10.3.1");
}

TEST_F(ManagerTest, DeviceTokenBytesBecomeLowercaseHexAndReachTheRegistration) {
  configure();
  EXPECT_EQ(VDNotificationManager::tokenString(std::string("\x0a\xbc\x00", 3)), "0abc00");
  auto app = platform::Application::shared();
  auto appDelegate = std::make_shared<VDNotificationApplicationDelegate>();
  appDelegate->didRegisterForRemoteNotificationsWithDeviceToken(*app, std::string("\x0a\xbc\x00", 3));
  auto retrieved = recorder.named(VDNotificationEventTypeTokenRetrieved);
  ASSERT_EQ(retrieved.size(), 1u);
  EXPECT_EQ(retrieved[0].object, manager());
  EXPECT_EQ(retrieved[0].userInfo.at(VDNotificationEventTokenKey), "0abc00");
  ASSERT_TRUE(waitForPosts(1));
  EXPECT_EQ(lastBody().at("device_token"), "0abc00");
  EXPECT_EQ(VDDeviceUserDefaults::deviceUserDefaults()->notificationsToken(), "0abc00");

  // Without a token the event carries nothing.
  recorder.clear();
  manager()->tokenRetrieved(std::nullopt);
  EXPECT_TRUE(recorder.events().at(0).userInfo.empty());
}

TEST_F(ManagerTest, GrantedSettingsRegisterForPushAndTheTokenRoadEndsAtTheServer) {
  allowNotifications();  // becoming active at launch then asks the delegate, not the server
  configure();
  signIn("77");
  auto app = platform::Application::shared();
  auto appDelegate = std::make_shared<VDNotificationApplicationDelegate>();
  ASSERT_TRUE(app->launch(appDelegate));
  appDelegate->didRegisterUserNotificationSettings(*app);
  ASSERT_TRUE(waitForPosts(1));
  EXPECT_EQ(server.requestCount(), 1u);
  EXPECT_EQ(delegate->registerCalls, 1);
  EXPECT_TRUE(app->isRegisteredForRemoteNotifications());
  EXPECT_EQ(recorder.named(VDNotificationEventTypeTokenRetrieved).at(0).userInfo.at(VDNotificationEventTokenKey),
            platform::kTestPushToken.c_str());
  EXPECT_EQ(lastBody().at("device_token"), platform::kTestPushToken.c_str());
  EXPECT_EQ(lastBody().at("user_id"), "77");
  EXPECT_EQ(server.lastRequest()->header("Authorization"), "Bearer token-123");
}

TEST_F(ManagerTest, RegistrationFailureResubmitsTheStoredToken) {
  configure();
  VDDeviceUserDefaults::deviceUserDefaults()->setNotificationsToken("stored");
  auto appDelegate = std::make_shared<VDNotificationApplicationDelegate>();
  appDelegate->didFailToRegisterForRemoteNotificationsWithError(*platform::Application::shared(),
                                                                platform::Error("d", 3010, "no push"));
  auto failed = recorder.named(VDNotificationEventTypeTokenRetrievedWithError);
  ASSERT_EQ(failed.size(), 1u);
  auto error =
      std::dynamic_pointer_cast<VDNotificationEventError>(failed[0].userObjects.at(VDNotificationEventErrorKey));
  EXPECT_EQ(error->error.code, 3010);
  ASSERT_TRUE(waitForPosts(1));  // never registered: the stored token goes out again
  EXPECT_EQ(lastBody().at("device_token"), "stored");
}

TEST_F(ManagerTest, BecomingActiveWithoutPermissionRegistersTheEmptyToken) {
  allowNotifications(false);
  configure();
  platform::Application::shared()->becomeActive();
  EXPECT_EQ(delegate->registerCalls, 0);
  ASSERT_TRUE(waitForPosts(1));
  EXPECT_EQ(lastBody().at("device_token"), "");
}

TEST_F(ManagerTest, LaunchOptionsAreProcessedAndTheManagerBecomesTheCentresDelegate) {
  configure();
  auto appDelegate = std::make_shared<VDNotificationApplicationDelegate>();
  platform::LaunchOptions urlOnly;
  urlOnly.url = platform::Url::parse("kelto://home").value();
  EXPECT_TRUE(appDelegate->didFinishLaunchingWithOptions(*platform::Application::shared(), urlOnly));
  EXPECT_EQ(recorder.names(), std::vector<std::string>{VDNotificationEventTypeDiscardedPayload});
  EXPECT_EQ(platform::UserNotificationCenter::current()->delegate().get(),
            static_cast<platform::UserNotificationCenterDelegate*>(manager().get()));

  recorder.clear();
  EXPECT_TRUE(appDelegate->didFinishLaunchingWithOptions(*platform::Application::shared(), {}));
  EXPECT_TRUE(recorder.names().empty());  // no options: nothing processed

  boost::json::object local{
      {VDApplicationLaunchOptionsLocalNotificationKey, {{"notification_type", "orders"}, {"extra", "local"}}}};
  manager()->applicationDidFinishLaunchingWithOptions(local);
  auto arrived = recorder.named(VDNotificationEventTypeArrived);
  ASSERT_EQ(arrived.size(), 1u);
  auto payload = std::dynamic_pointer_cast<TestPayload>(arrived[0].userObjects.at(VDNotificationEventNotificationKey));
  ASSERT_TRUE(payload);
  EXPECT_EQ(payload->extra, "local");
}

TEST_F(ManagerTest, WillPresentAnswersByWhatTheProcessorReports) {
  configure();
  manager()->applicationDidFinishLaunchingWithOptions(std::nullopt);
  auto centre = platform::UserNotificationCenter::current();
  allowNotifications();
  centre->simulatePush(parse(R"({"notification_type": "orders", "aps": {"alert": "Sold"}})"));
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(centre->lastPresentationOptions(), VDNotificationManager::presentAllOptions());
  EXPECT_EQ(recorder.named(VDNotificationEventTypeShown).size(), 1u);

  delegate->answer = false;
  centre->simulatePush(parse(R"({"notification_type": "orders", "aps": {"alert": "Sold"}})"));
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(centre->lastPresentationOptions(), 0u);
}

TEST_F(ManagerTest, ResponsesCarryTypedTextOnlyForTextInput) {
  configure();
  manager()->applicationDidFinishLaunchingWithOptions(std::nullopt);
  allowNotifications();
  auto centre = platform::UserNotificationCenter::current();
  auto deliver = [&] {
    auto delivered = centre->simulatePush(parse(R"({"notification_type": "orders", "aps": {"alert": "Question"},
                                                    "actions": [{"id": "answer", "type": "reply"}]})"));
    platform::MainLoop::main().runUntilIdle();
    return delivered.request.identifier;
  };
  int done = 0;
  centre->simulateResponseToDelivered(deliver(), "answer", std::string("On my way"), [&] { ++done; });
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(TestAction::opened, std::vector<std::string>{"answer"});
  EXPECT_EQ(TestAction::lastResponse,
            (boost::json::object{{UIUserNotificationActionResponseTypedTextKey, "On my way"}}));

  centre->simulateResponseToDelivered(deliver(), "answer", std::nullopt, [&] { ++done; });
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(done, 2);
  EXPECT_FALSE(TestAction::lastResponse);
  // A tap on the notification itself opens the push.
  centre->simulateResponseToDelivered(deliver());
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(TestPayload::opened, 1);
}

TEST_F(ManagerTest, ApplicationDelegateForwardsAndCompletesOnce) {
  configure();
  auto app = platform::Application::shared();
  auto appDelegate = std::make_shared<VDNotificationApplicationDelegate>();
  const boost::json::object push = parse(
      R"({"notification_type": "orders", "actions": [{"id": "a", "type": "reply"}, {"id": "b", "type": "reply"}]})");
  int completions = 0;
  appDelegate->handleActionWithIdentifierForRemoteNotificationWithResponseInfo(
      *app, "b", push, {{UIUserNotificationActionResponseTypedTextKey, "hi"}}, [&] { ++completions; });
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(TestAction::opened, std::vector<std::string>{"b"});
  EXPECT_EQ(TestAction::lastResponse, (boost::json::object{{UIUserNotificationActionResponseTypedTextKey, "hi"}}));

  platform::NotificationRequest local;
  local.content.userInfo = push;
  appDelegate->handleActionWithIdentifierForLocalNotification(*app, "a", local, [&] { ++completions; });
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(TestAction::opened, (std::vector<std::string>{"b", "a"}));

  // The platform's remote-notification callback reaches the processor and completes the fetch.
  ASSERT_TRUE(app->launch(appDelegate));
  recorder.clear();
  std::optional<platform::BackgroundFetchResult> fetched;
  app->simulateRemoteNotification(parse(R"({"notification_type": "orders"})"),
                                  [&](platform::BackgroundFetchResult r) { fetched = r; });
  EXPECT_EQ(fetched, platform::BackgroundFetchResult::NoData);
  EXPECT_EQ(recorder.named(VDNotificationEventTypeArrived).size(), 1u);
}

}  // namespace
}  // namespace vdnotest
