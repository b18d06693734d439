#include <gtest/gtest.h>

#include "Foundation/Threads/MainLoop.h"
#include "VDNetworking/Operations/VDNetworkingConfigurationDataJSON.h"
#include "Vendaro/Services/VDBaseService.h"
#include "testserver/TestServer.h"

using platform::Ref;
using testserver::Answer;

namespace {

class BaseServiceTest : public ::testing::Test {
 protected:
  Ref<VDBaseService> makeService(const std::string& path) {
    auto service = std::make_shared<VDBaseService>();
    auto config = std::make_shared<VDNetworkingConfigurationDataJSON>();
    config->setHttpMethod(0);
    config->setBaseURLString(server.baseUrl());
    config->setPath(path);
    service->setConfig(config);
    service->setAuthenticationMode(0);
    service->setSuccessBlock([this](VDBaseService&, const std::any& result) {
      ++successes;
      lastResult = result;
    });
    service->setFailureBlock([this](VDBaseService&, const platform::Error& error) { lastError = error; });
    return service;
  }
  bool waitFor(const std::function<bool()>& done) { return platform::MainLoop::main().runUntil(done, 5); }

  testserver::TestServer server;
  int successes = 0;
  std::any lastResult;
  std::optional<platform::Error> lastError;
};

TEST_F(BaseServiceTest, BareScalarIsHandedOnAsJson) {
  server.route("GET", "/n", Answer::json("42"));
  auto service = makeService("/n");
  service->dispatch();
  ASSERT_TRUE(waitFor([&] { return successes == 1; }));
  const auto* json = std::any_cast<platform::json::Value>(&lastResult);
  ASSERT_TRUE(json);
  EXPECT_EQ(platform::json::asInt64(*json), 42);
}

TEST_F(BaseServiceTest, ParseBlockSeesNothingForABodyThatIsNotJson) {
  server.route("GET", "/bad", Answer::text("<html>"));
  auto service = makeService("/bad");
  int parsed = 0;
  service->setParseRequestBlock([&](const std::optional<platform::json::Value>& json) -> std::any {
    ++parsed;
    EXPECT_FALSE(json);
    return std::string("model");
  });
  service->dispatch();
  ASSERT_TRUE(waitFor([&] { return successes == 1; }));
  EXPECT_EQ(parsed, 1);
  EXPECT_EQ(std::any_cast<std::string>(lastResult), "model");

  auto plain = makeService("/bad");
  plain->dispatch();
  ASSERT_TRUE(waitFor([&] { return successes == 2; }));
  EXPECT_FALSE(lastResult.has_value());
}

TEST_F(BaseServiceTest, FailuresAndCancellationsReachTheirBlocks) {
  server.route("GET", "/err", Answer::json("{}", 503));
  auto service = makeService("/err");
  service->dispatch();
  ASSERT_TRUE(waitFor([&] { return lastError.has_value(); }));
  EXPECT_EQ(lastError->code, 503);

  server.route("GET", "/slow", Answer::json("{}").withDelay(100));
  auto slow = makeService("/slow");
  std::optional<int64_t> cancelCode;
  slow->setCanceledBlock([&](VDBaseService&, const platform::Error& error) { cancelCode = error.code; });
  slow->dispatch();
  slow->cancel();
  ASSERT_TRUE(waitFor([&] { return cancelCode.has_value(); }));
  EXPECT_EQ(cancelCode, -999);

  // Without a success block a success is dropped quietly.
  server.route("GET", "/ok", Answer::json("{}"));
  auto quiet = makeService("/ok");
  quiet->setSuccessBlock(nullptr);
  quiet->dispatch();
  ASSERT_TRUE(server.waitForRequests(server.requestCount() + 1, 2));
  (void)platform::MainLoop::main().runUntil([] { return false; }, 0.2);  // a pause: nothing is awaited
  EXPECT_EQ(successes, 0);
}

}  // namespace
