#pragma once
// Shared parts of the push framework's tests: the loopback server as every API base, an event recorder,
// payload and action classes that record what the processor does with them, and a manager configuration.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Errors/Log.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Threads/MainLoop.h"
#include "UI/Application/DeviceSettings.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "VDNotifications/Notifications/VDNotificationEvents.h"
#include "VDNotifications/Notifications/VDNotificationManager.h"
#include "VDNotifications/Notifications/VDNotificationPayload.h"
#include "testserver/TestServer.h"

namespace vdnotest {

using testserver::Answer;

// Records every event of the push framework, in order.
class EventRecorder {
 public:
  EventRecorder() {
    auto events = events_;
    token_ = platform::NotificationCenter::defaultCenter()->addObserverForName(
        "", nullptr, [events](const platform::Notification& n) {
          if (n.name.rfind("VDNotificationEventType", 0) == 0) events->push_back(n);
        });
  }
  ~EventRecorder() { platform::NotificationCenter::defaultCenter()->removeObserver(token_.get()); }

  const std::vector<platform::Notification>& events() const { return *events_; }
  std::vector<std::string> names() const {
    std::vector<std::string> result;
    for (const auto& n : *events_) result.push_back(n.name);
    return result;
  }
  std::vector<platform::Notification> named(const std::string& name) const {
    std::vector<platform::Notification> result;
    for (const auto& n : *events_) {
      if (n.name == name) result.push_back(n);
    }
    return result;
  }
  void clear() { events_->clear(); }

 private:
  std::shared_ptr<std::vector<platform::Notification>> events_ =
      std::make_shared<std::vector<platform::Notification>>();
  platform::Ref<platform::Object> token_;
};

// A payload that counts its openings and can change its in-app text.
class TestPayload : public VDNotificationPayload {
  VD_OBJECT(TestPayload)

 public:
  static inline int opened = 0;
  std::optional<std::string> extra;
  void initWithDictionary(const boost::json::object& dictionary) override {
    VDNotificationPayload::initWithDictionary(dictionary);
    extra = platform::json::stringFor(dictionary, "extra");
  }
  void notificationDidOpen() override { ++opened; }
};

// An action that records its openings and the response it got.
class TestAction : public VDNotificationPayloadAction {
  VD_OBJECT(TestAction)

 public:
  static inline std::vector<std::string> opened;
  static inline std::optional<boost::json::object> lastResponse;
  std::string actionLabel() const override { return "Do " + identifier().value_or("?"); }
  void notificationActionDidOpen(const platform::Ref<VDNotificationPayload>&,
                                 const std::optional<boost::json::object>& responseInfo) override {
    opened.push_back(identifier().value_or(""));
    lastResponse = responseInfo;
  }
};

class TestDelegate : public VDNotificationManagerDelegate {
 public:
  int registerCalls = 0;
  std::optional<bool> answer;
  void registerNotifications() override { ++registerCalls; }
  std::optional<bool> shouldShowAlert(const platform::Ref<VDNotificationPayload>&) override { return answer; }
};

class TestDatasource : public VDNotificationManagerDatasource {
 public:
  std::optional<std::string> getPlatform() override { return "ios"; }
  std::optional<std::string> getAppVersion() override { return "2.3.0"; }
};

// A test with the loopback server as every API base, payload classes registered and the manager configured.
class PushTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(VDNetworkingEnvironment::setApiBaseOverride(server.baseUrl()));
    TestPayload::opened = 0;
    TestAction::opened.clear();
    TestAction::lastResponse.reset();
    configuration = std::make_shared<VDNotificationManagerConfiguration>();
    configuration->setDelegate(delegate);
    configuration->setDatasource(datasource);
    configuration->registerNotificationForTypeWithClass("orders", TestPayload::staticClassName());
    configuration->registerNotificationActionForTypeWithClass("reply", TestAction::staticClassName());
  }

  // The whole manager (observes the application, configures the token manager).
  void configure() { VDNotificationManager::sharedInstance()->configure(configuration); }
  // Only the processor's registries and delegate, so that nothing else reacts to the application's state.
  void configureProcessor() { processor()->configure(configuration); }
  platform::Ref<VDNotificationProcessor> processor() {
    return VDNotificationManager::sharedInstance()->notificationProcessor();
  }

  template <class F>
  [[nodiscard]] bool runUntil(F done, double seconds = 5) {
    bool ok = platform::MainLoop::main().runUntil(done, seconds);
    platform::MainLoop::main().runUntilIdle();
    return ok;
  }

  static void signIn(const std::string& userId = "42") {
    VDSession::Values values;
    values.accessToken = "token-123";
    values.userId = userId;
    VDRestClientManager::sharedInstance()->setSession(std::make_shared<VDSession>(values));
  }

  static void allowNotifications(bool allowed = true) {
    platform::DeviceSettings::shared()->notificationStatus = allowed
                                                                 ? platform::NotificationAuthorizationStatus::Authorized
                                                                 : platform::NotificationAuthorizationStatus::Denied;
  }

  static boost::json::object parse(const std::string& text) { return platform::json::parse(text).value().as_object(); }

  testserver::TestServer server;
  std::shared_ptr<TestDelegate> delegate = std::make_shared<TestDelegate>();
  std::shared_ptr<TestDatasource> datasource = std::make_shared<TestDatasource>();
  platform::Ref<VDNotificationManagerConfiguration> configuration;
};

}  // namespace vdnotest
