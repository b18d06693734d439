// The device store and the token tasks: records, cancellation rules, outcomes and their events.

#include "Foundation/Defaults/UserDefaults.h"
#include "Foundation/Errors/Log.h"
#include "NotificationsTestSupport.h"
#include "Testing/Fixture.h"
#include "VDNotifications/Devices/VDDeviceTokenTask.h"
#include "VDNotifications/Devices/VDDeviceUserDefaults.h"

using platform::PropertyValue;
using platform::Ref;

namespace vdnotest {
namespace {

TEST(DeviceStoreTest, EmptyStoreAndTokenRules) {
  auto store = VDDeviceUserDefaults::deviceUserDefaults();
  EXPECT_EQ(store->notificationsToken(), "");
  EXPECT_FALSE(store->deviceTokenTasks());
  EXPECT_FALSE(store->lastDatePutDevices());

  store->setNotificationsToken("abc123");
  EXPECT_EQ(platform::UserDefaults::standard()->stringForKey("VDNotificationsTokenKey"), "abc123");
  store->setNotificationsToken("");
  EXPECT_EQ(store->notificationsToken(), "");
  EXPECT_FALSE(platform::UserDefaults::standard()->object("VDNotificationsTokenKey"));
  store->setNotificationsToken("abc123");
  store->setNotificationsToken(std::nullopt);
  EXPECT_EQ(store->notificationsToken(), "");
}

TEST(DeviceStoreTest, ValuesSurviveARestart) {
  auto store = VDDeviceUserDefaults::deviceUserDefaults();
  PropertyValue::Dictionary first{{"task_type", 0}, {"retry_count", 0}};
  PropertyValue::Dictionary second{
      {"task_type", 1}, {"user_id", "5"}, {"retry_count", 2}, {"last_date", platform::testing::kStartDate}};
  store->setNotificationsToken("abc123");
  store->setDeviceTokenTasks({first, second});
  store->setLastDatePutDevices(platform::testing::kStartDate);
  ASSERT_TRUE(platform::UserDefaults::standard()->synchronize());
  platform::UserDefaults::dropInMemoryStores();

  EXPECT_EQ(store->notificationsToken(), "abc123");
  EXPECT_EQ(store->deviceTokenTasks(), (PropertyValue::Array{first, second}));
  EXPECT_EQ(store->lastDatePutDevices(), platform::testing::kStartDate);
  store->removeDeviceTokenTasks();
  store->removeLastDatePutDevices();
  EXPECT_FALSE(store->deviceTokenTasks());
  EXPECT_FALSE(store->lastDatePutDevices());
}

TEST(DeviceTokenTaskTest, RecordsAndTypes) {
  auto restored = VDDeviceTokenTask::createTaskWithDictionary(
      PropertyValue::Dictionary{{"task_type", 1}, {"user_id", "45"}, {"device_token", "a1b2"}});
  ASSERT_TRUE(restored);
  EXPECT_EQ(restored->className(), "VDDeviceDeleteTokenTask");
  EXPECT_EQ(restored->retryCount(), 0);
  EXPECT_FALSE(restored->lastDate());
  EXPECT_EQ(restored->userId(), "45");

  platform::clearFailedAssertions();
  EXPECT_FALSE(VDDeviceTokenTask::createTaskWithDictionary(PropertyValue::Dictionary{{"task_type", 7}}));
  EXPECT_FALSE(VDDeviceTokenTask::createTaskWithDictionary(PropertyValue("not a record")));
  EXPECT_FALSE(VDDeviceTokenTask::createTaskWithTypeUserIdToken(9, "1", "t"));
  EXPECT_EQ(platform::failedAssertions().size(), 3u);
  EXPECT_EQ(platform::failedAssertions()[0], "must exists a subclass for the task type");

  auto post = VDDeviceTokenTask::createTaskWithTypeUserIdToken(VDDeviceTokenTaskTypePost, std::nullopt, "a1b2");
  EXPECT_EQ(post->className(), "VDDevicePostTokenTask");
  EXPECT_EQ(post->toDictionary(),
            (PropertyValue::Dictionary{{"task_type", 0}, {"device_token", "a1b2"}, {"retry_count", 0}}));
  post->incrementRetryCount();
  post->updateLastDate();
  auto back = VDDeviceTokenTask::createTaskWithDictionary(PropertyValue(post->toDictionary()));
  EXPECT_EQ(back->retryCount(), 1);
  EXPECT_EQ(back->lastDate(), platform::testing::kStartDate);
  EXPECT_FALSE(back->running || back->scheduled || back->isDirty);
}

// Records the outcome a task reports.
class RecordingDelegate : public VDDeviceTokenTaskDelegate {
 public:
  std::vector<std::string> outcomes;
  std::optional<platform::Error> error;
  size_t tokenEventsAtSuccess = 0;
  EventRecorder* recorder = nullptr;
  void taskDidSuccess(const Ref<VDDeviceTokenTask>&) override {
    outcomes.push_back("success");
    if (recorder) tokenEventsAtSuccess = recorder->named(VDNotificationEventTypeTokenPushedSuccess).size();
  }
  void taskDidCanceled(const Ref<VDDeviceTokenTask>&) override { outcomes.push_back("canceled"); }
  void taskDidFailWithError(const Ref<VDDeviceTokenTask>&, const std::optional<platform::Error>& e) override {
    outcomes.push_back("failed");
    error = e;
  }
};

class TaskTest : public PushTest {
 protected:
  Ref<VDDeviceTokenTask> run(int64_t type, std::optional<std::string> userId, std::optional<std::string> token) {
    auto task = VDDeviceTokenTask::createTaskWithTypeUserIdToken(type, userId, token);
    task->setDelegate(delegateOfTask);
    task->process();
    tasks.push_back(task);  // the request's callbacks hold the task weakly: its owner keeps it
    return task;
  }
  bool waitForOutcome() {
    return runUntil([&] { return !delegateOfTask->outcomes.empty(); });
  }
  std::vector<Ref<VDDeviceTokenTask>> tasks;
  std::shared_ptr<RecordingDelegate> delegateOfTask = std::make_shared<RecordingDelegate>();
  EventRecorder recorder;
};

TEST_F(TaskTest, TasksWithNothingToSendAreCancelled) {
  struct Case {
    int64_t type;
    std::optional<std::string> userId;
    std::optional<std::string> token;
  } cases[] = {
      {VDDeviceTokenTaskTypePost, std::nullopt, std::nullopt},
      {VDDeviceTokenTaskTypeDelete, "0", "a1b2"},
      {VDDeviceTokenTaskTypeDelete, "45", ""},
      {VDDeviceTokenTaskTypeDelete, "", "a1b2"},
      {VDDeviceTokenTaskTypeDelete, std::nullopt, "a1b2"},
  };
  for (const auto& c : cases) {
    delegateOfTask->outcomes.clear();
    run(c.type, c.userId, c.token);
    EXPECT_EQ(delegateOfTask->outcomes, std::vector<std::string>{"canceled"});  // synchronously
  }
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(server.requestCount(), 0u);
  EXPECT_TRUE(recorder.names().empty());
}

TEST_F(TaskTest, EmptyTokenWithoutUserIsStillSent) {
  server.route("POST", "/devices/*", Answer::json("{}"));
  run(VDDeviceTokenTaskTypePost, std::nullopt, "");
  ASSERT_TRUE(waitForOutcome());
  EXPECT_EQ(delegateOfTask->outcomes, std::vector<std::string>{"success"});
  EXPECT_EQ(server.requestCount("POST", server.lastRequest()->path), 1u);
}

TEST_F(TaskTest, SuccessfulPostStoresTheDateAndPostsTheEventFirst) {
  server.route("POST", "/devices/*", Answer::json("{}"));
  delegateOfTask->recorder = &recorder;
  run(VDDeviceTokenTaskTypePost, "77", "a1b2");
  ASSERT_TRUE(waitForOutcome());
  EXPECT_EQ(delegateOfTask->outcomes, std::vector<std::string>{"success"});
  EXPECT_EQ(delegateOfTask->tokenEventsAtSuccess, 1u);
  auto event = recorder.named(VDNotificationEventTypeTokenPushedSuccess).at(0);
  EXPECT_EQ(event.object, nullptr);
  EXPECT_EQ(event.userInfo, (boost::json::object{{VDNotificationEventTokenKey, "a1b2"}}));
  EXPECT_EQ(VDDeviceUserDefaults::deviceUserDefaults()->lastDatePutDevices(), platform::Clock::now());
}

TEST_F(TaskTest, FailedPostReportsTheErrorAndItsEvent) {
  server.route("POST", "/devices/*", Answer::json("{}", 503));
  run(VDDeviceTokenTaskTypePost, "77", "a1b2");
  ASSERT_TRUE(waitForOutcome());
  EXPECT_EQ(delegateOfTask->outcomes, std::vector<std::string>{"failed"});
  ASSERT_TRUE(delegateOfTask->error);
  EXPECT_EQ(delegateOfTask->error->code, 503);
  auto event = recorder.named(VDNotificationEventTypeTokenPushedWithError).at(0);
  EXPECT_EQ(event.userInfo.at(VDNotificationEventTokenKey), "a1b2");
  auto error = std::dynamic_pointer_cast<VDNotificationEventError>(event.userObjects.at(VDNotificationEventErrorKey));
  EXPECT_EQ(error->error.code, 503);
  EXPECT_FALSE(VDDeviceUserDefaults::deviceUserDefaults()->lastDatePutDevices());
}

TEST_F(TaskTest, DeleteReportsOutcomeWithoutEvents) {
  server.route("DELETE", "/devices/*", Answer::empty(204));
  run(VDDeviceTokenTaskTypeDelete, "77", "a1b2");
  ASSERT_TRUE(waitForOutcome());
  EXPECT_EQ(delegateOfTask->outcomes, std::vector<std::string>{"success"});
  EXPECT_TRUE(recorder.names().empty());
  EXPECT_FALSE(VDDeviceUserDefaults::deviceUserDefaults()->lastDatePutDevices());
}

}  // namespace
}  // namespace vdnotest
