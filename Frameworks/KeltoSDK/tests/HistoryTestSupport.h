#pragma once
// A loopback server as the API base, a site, and sign-in helpers for the navigation history tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Threads/MainLoop.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "testserver/TestServer.h"

namespace historytest {

using testserver::Answer;

class HistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(VDNetworkingEnvironment::setApiBaseOverride(server.baseUrl()));
    VDCoreUserDefaults::coreUserDefaults()->setSiteId(std::string("VDA"));
  }

  static void signIn(const std::string& userId = "42") {
    VDSession::Values values;
    values.accessToken = "token-" + userId;
    values.userId = userId;
    VDRestClientManager::sharedInstance()->setSession(std::make_shared<VDSession>(values));
  }

  // Runs the main loop until `done` holds (real time, bounded), then drains what is ready.
  template <class F>
  [[nodiscard]] bool runUntil(F done, double seconds = 5) {
    bool ok = platform::MainLoop::main().runUntil(done, seconds);
    platform::MainLoop::main().runUntilIdle();
    return ok;
  }
  // Counts posts of a notification.
  struct Counter {
    platform::Ref<platform::Object> token;
    std::shared_ptr<int> count = std::make_shared<int>(0);
    explicit Counter(const std::string& name) {
      auto c = count;
      token = platform::NotificationCenter::defaultCenter()->addObserverForName(
          name, nullptr, [c](const platform::Notification&) { ++*c; });
    }
    ~Counter() { platform::NotificationCenter::defaultCenter()->removeObserver(token.get()); }
    int value() const { return *count; }
  };

  testserver::TestServer server;
};

}  // namespace historytest
