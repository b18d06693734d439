// The device-token manager: hand-over rules, superseding, back-off, retry limit, reachability and persistence.

#include "Device/Hardware/Device.h"
#include "Device/Network/NetworkStatus.h"
#include "Foundation/Defaults/UserDefaults.h"
#include "NotificationsTestSupport.h"
#include "Testing/Fixture.h"
#include "UI/Application/Application.h"
#include "VDNotifications/Devices/VDDeviceTokenManager.h"
#include "VDNotifications/Devices/VDDeviceUserDefaults.h"

using platform::PropertyValue;
using platform::Ref;

namespace vdnotest {
namespace {

class TokenManagerTest : public PushTest {
 protected:
  void SetUp() override {
    PushTest::SetUp();
    devicePath = "/devices/" + platform::Device::current()->identifierForVendor();
    server.route("POST", devicePath, Answer::json("{}"));
    server.route("DELETE", devicePath, Answer::empty(204));
  }

  Ref<VDDeviceTokenManager> manager() { return VDDeviceTokenManager::sharedInstance(); }
  Ref<VDDeviceUserDefaults> store() { return VDDeviceUserDefaults::deviceUserDefaults(); }
  std::vector<VDDeviceTokenManager::TaskState> tasks() { return manager()->tasksSnapshot(); }

  // Waits until the queue is empty or its head waits (back-off or reachability), not running.
  bool settle() {
    return runUntil([&] {
      auto state = tasks();
      return state.empty() || (!state[0].running && server.requestCount() >= sent_);
    });
  }
  bool waitForRequests(size_t count) {
    sent_ = count;
    return runUntil([&] { return server.requestCount() >= count; }) && settle();
  }
  boost::json::object bodyOf(size_t index) {
    return platform::json::parse(server.requests().at(index).body).value().as_object();
  }

  static PropertyValue record(int64_t type, std::optional<std::string> userId, std::string token, int64_t retries = 0,
                              std::optional<platform::Date> lastDate = std::nullopt) {
    PropertyValue::Dictionary r{{"task_type", type}, {"device_token", token}, {"retry_count", retries}};
    if (userId) r["user_id"] = *userId;
    if (lastDate) r["last_date"] = *lastDate;
    return r;
  }

  std::string devicePath;
  size_t sent_ = 0;
  EventRecorder recorder;
};

TEST_F(TokenManagerTest, NewTokenIsStoredAndRegisteredForTheSignedInUser) {
  signIn("77");
  manager()->updateDeviceTokenForce("a1b2", false);
  EXPECT_EQ(store()->notificationsToken(), "a1b2");
  ASSERT_TRUE(waitForRequests(1));
  EXPECT_EQ(bodyOf(0).at("device_token"), "a1b2");
  EXPECT_EQ(bodyOf(0).at("user_id"), "77");
  EXPECT_TRUE(tasks().empty());
  EXPECT_EQ(store()->lastDatePutDevices(), platform::Clock::now());
  EXPECT_EQ(recorder.named(VDNotificationEventTypeTokenPushedSuccess).size(), 1u);
}

TEST_F(TokenManagerTest, UnchangedTokenIsRegisteredAtMostOncePerDay) {
  store()->setNotificationsToken("a1b2");
  // Earlier the same day: nothing sent, success reported at once.
  store()->setLastDatePutDevices(platform::dateByAdding(platform::Clock::now(), -3600));
  manager()->updateDeviceTokenForce("a1b2", false);
  ASSERT_EQ(recorder.named(VDNotificationEventTypeTokenPushedSuccess).size(), 1u);
  EXPECT_EQ(recorder.events()[0].userInfo.at(VDNotificationEventTokenKey), "a1b2");
  settle();
  EXPECT_EQ(server.requestCount(), 0u);

  // Forced: sent all the same.
  manager()->updateDeviceTokenForce("a1b2", true);
  ASSERT_TRUE(waitForRequests(1));

  // The previous day: sent again.
  store()->setLastDatePutDevices(platform::dateByAdding(platform::Clock::now(), -86400));
  manager()->updateWithLastDeviceToken(false);
  ASSERT_TRUE(waitForRequests(2));
  EXPECT_EQ(bodyOf(1).at("device_token"), "a1b2");
}

TEST_F(TokenManagerTest, AbsentTokenWithNothingStoredRegistersTheEmptyToken) {
  manager()->updateDeviceTokenForce(std::nullopt, false);
  ASSERT_TRUE(waitForRequests(1));
  EXPECT_EQ(bodyOf(0).at("device_token"), "");
  EXPECT_FALSE(bodyOf(0).contains("user_id"));
  EXPECT_FALSE(platform::UserDefaults::standard()->object(VDNotificationsTokenKey));
}

TEST_F(TokenManagerTest, ServerErrorsBackOffLinearlyThenTheTaskIsDropped) {
  server.route("POST", devicePath, Answer::json("{}", 503));
  manager()->updateDeviceToken("a1b2");
  ASSERT_TRUE(waitForRequests(1));
  for (int retry = 1; retry <= 5; ++retry) {
    auto state = tasks();
    ASSERT_EQ(state.size(), 1u);
    EXPECT_TRUE(state[0].scheduled);
    EXPECT_EQ(state[0].record.at("retry_count"), PropertyValue(retry));
    platform::MainLoop::main().advanceBy(5.0 * retry - 0.5);
    platform::MainLoop::main().runUntilIdle();
    EXPECT_EQ(server.requestCount(), static_cast<size_t>(retry)) << "too early at retry " << retry;
    platform::MainLoop::main().advanceBy(0.5);
    ASSERT_TRUE(waitForRequests(retry + 1)) << retry;
  }
  EXPECT_TRUE(tasks().empty());  // dropped after the sixth failure
  platform::MainLoop::main().advanceBy(60);
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(server.requestCount(), 6u);
  EXPECT_EQ(recorder.named(VDNotificationEventTypeTokenPushedWithError).size(), 6u);
}

TEST(TokenManagerFailureTest, ClassificationByRetryCountAndCode) {
  using Action = VDDeviceTokenManager::FailureAction;
  struct Case {
    int64_t retries, code;
    Action action;
  } cases[] = {
      {0, 503, Action::Retry},
      {4, 599, Action::Retry},
      {0, -1001, Action::Retry},
      {5, 503, Action::Drop},
      {5, -1009, Action::Drop},
      {0, 400, Action::Drop},
      {0, 499, Action::Drop},
      {0, 0, Action::WaitForNetwork},
      {0, -1009, Action::WaitForNetwork},
      {0, -999, Action::WaitForNetwork},
      {3, 600, Action::WaitForNetwork},
      {0, 399, Action::WaitForNetwork},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VDDeviceTokenManager::failureActionFor(c.retries, c.code), c.action) << c.retries << " " << c.code;
  }
}

TEST_F(TokenManagerTest, ClientErrorDropsTheTaskAndTheNextRunsAtOnce) {
  store()->setDeviceTokenTasks({record(0, "77", "a1b2"), record(1, "5", "old")});
  server.route("POST", devicePath, Answer::json("{}", 404));
  manager()->notifyManager();
  ASSERT_TRUE(waitForRequests(2));
  EXPECT_EQ(server.requests()[0].method, "POST");
  EXPECT_EQ(server.requests()[1].method, "DELETE");
  EXPECT_EQ(server.requests()[1].param("user_id"), "5");
  EXPECT_TRUE(tasks().empty());
}

TEST_F(TokenManagerTest, ConnectivityFailureWaitsForTheNetworkWithoutLooping) {
  server.route("POST", devicePath, Answer::dropConnection());
  manager()->updateDeviceToken("a1b2");
  ASSERT_TRUE(waitForRequests(1));
  auto state = tasks();
  ASSERT_EQ(state.size(), 1u);
  EXPECT_FALSE(state[0].scheduled);
  EXPECT_EQ(state[0].record.at("retry_count"), PropertyValue(0));
  EXPECT_TRUE(manager()->isWatchingReachability());
  platform::MainLoop::main().advanceBy(120);
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(server.requestCount(), 1u);

  // The network comes back: the head runs again, and succeeds.
  server.route("POST", devicePath, Answer::json("{}"));
  platform::NetworkStatus::setStatus(platform::NetworkReachability::None);
  platform::NetworkStatus::setStatus(platform::NetworkReachability::WiFi);
  ASSERT_TRUE(waitForRequests(2));
  EXPECT_TRUE(tasks().empty());
  EXPECT_FALSE(manager()->isWatchingReachability());
}

TEST_F(TokenManagerTest, NewPostSupersedesOneWaitingForItsBackOff) {
  server.route("POST", devicePath, {Answer::json("{}", 500), Answer::json("{}")});
  manager()->updateDeviceToken("first");
  ASSERT_TRUE(waitForRequests(1));
  ASSERT_TRUE(tasks().at(0).scheduled);
  manager()->updateDeviceToken("second");
  ASSERT_TRUE(waitForRequests(2));
  EXPECT_EQ(bodyOf(1).at("device_token"), "second");
  EXPECT_TRUE(tasks().empty());
  platform::MainLoop::main().advanceBy(30);
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(TokenManagerTest, NewerDeleteReplacesOlderDeleteOfTheSameUserOnly) {
  store()->setDeviceTokenTasks({record(1, "5", "old"), record(1, "6", "six")});
  manager()->deleteDeviceTokenWithUserId("new", "5");
  ASSERT_TRUE(waitForRequests(2));
  EXPECT_EQ(server.requests()[0].param("user_id"), "6");
  EXPECT_EQ(server.requests()[1].param("user_id"), "5");
  EXPECT_EQ(server.requests()[1].param("device_token"), "new");
  EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(TokenManagerTest, RunningPostIsNotInterruptedByANewDelete) {
  server.route("POST", devicePath, Answer::json("{}").withDelay(100));
  manager()->updateDeviceToken("a1b2");
  ASSERT_TRUE(runUntil([&] { return !tasks().empty() && tasks()[0].running; }));
  manager()->deleteDeviceTokenWithUserId("a1b2", "77");
  ASSERT_TRUE(runUntil([&] { return tasks().size() == 2; }));
  auto state = tasks();
  EXPECT_TRUE(state[0].running);
  EXPECT_TRUE(state[0].dirty);
  ASSERT_TRUE(waitForRequests(2));
  EXPECT_EQ(server.requests()[0].method, "POST");
  EXPECT_EQ(server.requests()[1].method, "DELETE");
  EXPECT_EQ(recorder.named(VDNotificationEventTypeTokenPushedSuccess).size(), 1u);
}

TEST_F(TokenManagerTest, StoredQueueLoadsValidRecordsAndKeepsItsBackOff) {
  auto threeSecondsAgo = platform::dateByAdding(platform::Clock::now(), -3);
  store()->setDeviceTokenTasks({PropertyValue::Dictionary{{"task_type", 7}}, PropertyValue("junk"),
                                record(0, "77", "a1b2", 2, threeSecondsAgo)});
  auto loaded = tasks();
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_FALSE(loaded[0].running || loaded[0].scheduled || loaded[0].dirty);
  manager()->notifyManager();
  ASSERT_TRUE(runUntil([&] { return tasks().at(0).scheduled; }));
  platform::MainLoop::main().advanceBy(6.9);
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(server.requestCount(), 0u);
  platform::MainLoop::main().advanceBy(0.1);
  ASSERT_TRUE(waitForRequests(1));
  EXPECT_EQ(VDDeviceTokenManager::waitToProcess(VDDeviceTokenTask()), 0);
}

TEST_F(TokenManagerTest, QueueIsSavedWhenTheAppResignsAndTheForegroundRunsIt) {
  manager()->configure();
  manager()->configure();  // once only
  server.route("POST", devicePath, Answer::dropConnection());
  signIn("77");
  manager()->updateDeviceToken("a1b2");
  ASSERT_TRUE(waitForRequests(1));

  platform::Application::shared()->becomeActive();
  platform::Application::shared()->resignActive();
  ASSERT_TRUE(runUntil([&] { return store()->deviceTokenTasks().has_value(); }));
  auto saved = store()->deviceTokenTasks().value();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0], record(0, "77", "a1b2"));

  // Entering the foreground runs the kept head again; once it succeeds, a save removes the stored list.
  server.route("POST", devicePath, Answer::json("{}"));
  platform::Application::shared()->enterBackground();
  platform::Application::shared()->enterForeground();
  ASSERT_TRUE(waitForRequests(2));
  EXPECT_TRUE(tasks().empty());
  manager()->save();
  ASSERT_TRUE(runUntil([&] { return !store()->deviceTokenTasks().has_value(); }));
}

}  // namespace
}  // namespace vdnotest
