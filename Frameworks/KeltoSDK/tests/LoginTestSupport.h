#pragma once
// Shared helpers of the login tests: the first-party tracks the login sent, a record of the login notifications,
// and the sign-in endpoint on a loopback server.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Threads/MainLoop.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginDismiss.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginViewController.h"
#include "VDKeltodata/Tracker/VDKeltodata.h"
#include "VDKeltodata/tests/KeltodataTestSupport.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "testserver/TestServer.h"

namespace logintest {

// The event tracks stored so far, oldest first, as {path, event data}.
struct SentTrack {
  std::string path;
  platform::json::Object data;
};

inline std::vector<SentTrack> sentEvents() {
  std::vector<SentTrack> events;
  for (const auto& stored : keltodatatest::storedTracks(VDKeltodata::sharedTracker())) {
    const auto& track = stored->track;
    if (!track.contains("type") || track.at("type") != "event") continue;
    SentTrack sent;
    if (const auto* path = track.if_contains("path"); path && path->is_string()) sent.path = path->as_string().c_str();
    if (const auto* data = track.if_contains("event_data"); data && data->is_object()) sent.data = data->as_object();
    events.push_back(std::move(sent));
  }
  return events;
}

inline std::vector<std::string> sentEventPaths() {
  std::vector<std::string> paths;
  for (const auto& event : sentEvents()) paths.push_back(event.path);
  return paths;
}

// Records, in order, every post of the names it watches.
class NotificationLog {
 public:
  explicit NotificationLog(std::vector<std::string> names) : token_(std::make_shared<platform::Object>()) {
    for (const auto& name : names) {
      platform::NotificationCenter::defaultCenter()->addObserver(
          token_, name, [this](const platform::Notification& note) { posted.push_back(note.name); });
    }
  }
  ~NotificationLog() { platform::NotificationCenter::defaultCenter()->removeObserver(token_.get()); }
  NotificationLog(const NotificationLog&) = delete;
  NotificationLog& operator=(const NotificationLog&) = delete;

  std::vector<std::string> posted;

 private:
  platform::Ref<platform::Object> token_;
};

inline std::vector<std::string> allLoginNotifications() {
  return {VDLoginWillShowNotification,
          VDLoginDidShowNotification,
          VDLoginWillHideNotification,
          VDLoginDidHideNotification,
          VDRestClientLoginEndedNotification,
          VDRestClientLoginCanceledNotification,
          kVDRegistrationFlowCleanConfigurationNotification};
}

// A loopback server as the API base, with the app's credentials set and tracking on.
class LoginServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(VDNetworkingEnvironment::setApiBaseOverride(server.baseUrl()));
    VDRestClientManager::initializeWithAppIdAndAppSecret("5107", "AppSecretAppSecretAppSecret01234");
    VDKeltodata::setTrackerEnabledOnSharedTracker(true);
  }
  // Tracks handed over at the end of a test are stored before its data directory goes.
  void TearDown() override { keltodatatest::drain(VDKeltodata::sharedTracker()); }

  // Runs the main loop until `done` (an answer came back and was handled), then what it posted.
  [[nodiscard]] static bool waitFor(const std::function<bool()>& done) {
    bool ok = platform::MainLoop::main().runUntil(done, 5);
    platform::MainLoop::main().runUntilIdle();
    return ok;
  }
  std::vector<platform::json::Object> tokenRequests() const {
    std::vector<platform::json::Object> bodies;
    for (const auto& request : server.requests()) {
      if (request.path != "/oauth/token") continue;
      auto parsed = platform::json::parse(request.body);
      if (parsed && parsed->is_object()) bodies.push_back(parsed->as_object());
    }
    return bodies;
  }

  testserver::TestServer server;
};

}  // namespace logintest
