#pragma once
// A loopback server as the API base, a service that records its hooks, and a session helper.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Threads/MainLoop.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Service/VDRestClientService.h"
#include "VDNetworking/Service/VDRestClientServiceManager.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "testserver/TestServer.h"

namespace vdtest {

using testserver::Answer;

// Records every hook, checks each runs on the main loop and that exactly one outcome comes.
class RecordingService : public VDRestClientService {
 public:
  std::vector<std::string> hooks;
  std::optional<std::string> body;                      // responseData handed to the parse hook
  std::any result;                                      // handed to onServiceSuccessParseFinished
  std::optional<VDNetworkingOperationError> error;      // onServiceFinishWithError
  std::optional<VDNetworkingOperationError> cancelled;  // onServiceCanceled

  static platform::Ref<RecordingService> make(const std::string& base, const std::string& path, int method = 0,
                                              int mode = VDRestClientAuthenticationModeNone) {
    auto service = std::make_shared<RecordingService>();
    auto config = std::make_shared<VDNetworkingConfigurationDataJSON>();
    config->setBaseURLString(base);
    config->setPath(path);
    config->setHttpMethod(method);
    service->setConfig(config);
    service->setAuthenticationMode(mode);
    return service;
  }

  size_t outcomes() const { return (sawSuccess_ ? 1 : 0) + (error ? 1 : 0) + (cancelled ? 1 : 0); }
  bool done() const { return outcomes() > 0; }

  void parseWithVDResponseWithCompletionBlock(const platform::Ref<VDNetworkingOperationResponse>& response,
                                              VDRestClientServiceCompletionBlock completion) override {
    EXPECT_TRUE(platform::MainLoop::isMainThread());
    hooks.push_back("parse");
    body = response->responseData();
    VDRestClientService::parseWithVDResponseWithCompletionBlock(response, std::move(completion));
  }
  void onServiceSuccessParseFinished(const std::any& value) override {
    EXPECT_TRUE(platform::MainLoop::isMainThread());
    EXPECT_FALSE(done()) << "a second outcome";
    hooks.push_back("success");
    sawSuccess_ = true;
    result = value;
  }
  void onServiceFinishWithError(const VDNetworkingOperationError& e) override {
    EXPECT_TRUE(platform::MainLoop::isMainThread());
    EXPECT_FALSE(done()) << "a second outcome";
    hooks.push_back("error");
    error = e;
  }
  void onServiceCanceled(const VDNetworkingOperationError& e) override {
    EXPECT_TRUE(platform::MainLoop::isMainThread());
    EXPECT_FALSE(done()) << "a second outcome";
    hooks.push_back("cancel");
    cancelled = e;
  }

 private:
  bool sawSuccess_ = false;
};

// The API base points at a fresh loopback server.
class NetworkingTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(VDNetworkingEnvironment::setApiBaseOverride(server.baseUrl())); }

  // Runs the main loop until `done` holds (real time, bounded), then drains what is ready.
  template <class F>
  [[nodiscard]] bool runUntil(F done, double seconds = 5) {
    bool ok = platform::MainLoop::main().runUntil(done, seconds);
    platform::MainLoop::main().runUntilIdle();
    return ok;
  }

  platform::Ref<RecordingService> enqueue(const std::string& path, int method = 0,
                                          int mode = VDRestClientAuthenticationModeNone) {
    auto service = RecordingService::make(server.baseUrl(), path, method, mode);
    VDRestClientServiceManager::sharedInstance()->enqueueService(service);
    return service;
  }

  static void signIn(const std::string& token = "token-123", const std::string& userId = "42") {
    VDSession::Values values;
    values.accessToken = token;
    values.userId = userId;
    values.nickname = "ANA";
    values.deviceProfileId = "device-7";
    VDRestClientManager::sharedInstance()->setSession(std::make_shared<VDSession>(values));
  }

  // Counts posts of `name` (and checks they carry no object).
  struct NotificationCounter {
    platform::Ref<platform::Object> token;
    std::shared_ptr<int> count = std::make_shared<int>(0);
    explicit NotificationCounter(const std::string& name) {
      auto c = count;
      token = platform::NotificationCenter::defaultCenter()->addObserverForName(name, nullptr,
                                                                                [c](const platform::Notification& n) {
                                                                                  EXPECT_EQ(n.object, nullptr);
                                                                                  ++*c;
                                                                                });
    }
    ~NotificationCounter() { platform::NotificationCenter::defaultCenter()->removeObserver(token.get()); }
    int value() const { return *count; }
  };

  testserver::TestServer server;
};

}  // namespace vdtest
