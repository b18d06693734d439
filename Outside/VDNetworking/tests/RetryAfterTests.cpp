#include <gtest/gtest.h>

#include "Foundation/Time/DateFormatter.h"
#include "NetworkingTestSupport.h"
#include "Testing/Fixture.h"
#include "VDNetworking/Transport/VDNetworkingRetryAfterHandler.h"
#include "VDNetworking/Transport/VDNetworkingSessionManager.h"

namespace vdtest {
namespace {

using platform::testing::kStartDate;

TEST(VDNetworkingRetryAfter, ReadsSecondsAndHttpDates) {
  struct Case {
    std::string value;
    std::optional<double> seconds;
  };
  // kStartDate is Thu, 15 Jan 2026 12:00:00 GMT.
  const std::vector<Case> cases = {
      {"120", 120},
      {" 5 ", 5},
      {"0", 0},
      {"Thu, 15 Jan 2026 12:01:30 GMT", 90},
      {"Thu, 15 Jan 2026 11:59:00 GMT", std::nullopt},  // in the past
      {"-5", std::nullopt},
      {"1.5", std::nullopt},
      {"soon", std::nullopt},
      {"", std::nullopt},
      {"99999999999999999999999", 9999999999.0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VDNetworkingRetryAfterHandler::parseRetryAfter(c.value, kStartDate), c.seconds) << c.value;
  }
}

TEST(VDNetworkingRetryAfter, RemembersOriginsWithinTheCacheSizeLimit) {
  auto handler = VDNetworkingRetryAfterHandler::sharedInstance();
  auto answer = [](int status, const std::string& retryAfter) {
    platform::HttpResponse response;
    response.statusCode = status;
    response.headers = {{"Retry-After", retryAfter}};
    return response;
  };
  EXPECT_FALSE(handler->handleResponse(answer(500, "10"), "https://a.vendaro.com/x"));  // only 429 and 503
  EXPECT_FALSE(handler->handleResponse(answer(429, "later"), "https://a.vendaro.com/x"));
  EXPECT_TRUE(handler->handleResponse(answer(429, "10"), "https://a.vendaro.com/x"));
  EXPECT_DOUBLE_EQ(handler->remainingDelayForURL("https://a.vendaro.com/other?q=1"), 10);
  EXPECT_EQ(handler->remainingDelayForURL("https://a.vendaro.com:8443/x"), 0);  // another origin
  EXPECT_EQ(handler->remainingDelayForURL("http://a.vendaro.com/x"), 0);

  EXPECT_TRUE(handler->handleResponse(answer(503, "999999"), "https://b.vendaro.com/"));
  EXPECT_DOUBLE_EQ(handler->remainingDelayForURL("https://b.vendaro.com/"),
                   VDNetworkingRetryAfterHandler::kMaximumDelay);

  // Room for two entries: recording a third forgets the oldest one.
  const size_t entry = std::string("https://a.vendaro.com:443").size() + VDNetworkingRetryAfterHandler::kEntryOverhead;
  handler->setCacheSizeLimit(2 * entry);
  EXPECT_TRUE(handler->handleResponse(answer(429, "10"), "https://c.vendaro.com/"));
  EXPECT_EQ(handler->entryCount(), 2u);
  EXPECT_LE(handler->cacheSize(), 2 * entry);
  EXPECT_EQ(handler->remainingDelayForURL("https://a.vendaro.com/x"), 0);
  EXPECT_GT(handler->remainingDelayForURL("https://b.vendaro.com/"), 0);
  EXPECT_GT(handler->remainingDelayForURL("https://c.vendaro.com/"), 0);

  // Entries end when their time has passed on the platform clock.
  platform::MainLoop::main().advanceBy(10);
  EXPECT_EQ(handler->remainingDelayForURL("https://c.vendaro.com/"), 0);
  EXPECT_EQ(handler->entryCount(), 1u);
  handler->setCacheSizeLimit(0);
  EXPECT_EQ(handler->entryCount(), 0u);
}

using RetryAfterTest = NetworkingTest;

TEST_F(RetryAfterTest, RequestsToABusyOriginAreHeldUntilTheTimePasses) {
  server.route("POST", "/cart", {Answer::empty(503).withRetryAfter(30), Answer::json(R"({"ok":true})", 201)});
  auto first = enqueue("/cart", VDNetworkingHttpMethodPOST);
  ASSERT_TRUE(runUntil([&] { return first->done(); }));
  ASSERT_TRUE(first->error);
  EXPECT_EQ(first->error->code, 503);  // the answer is reported as it is, not repeated

  auto second = enqueue("/cart", VDNetworkingHttpMethodPOST);
  auto cancelled = enqueue("/cart", VDNetworkingHttpMethodPOST);
  EXPECT_EQ(VDNetworkingSessionManager::sharedInstance()->heldRequestCount(), 2u);
  cancelled->cancel();
  platform::MainLoop::main().advanceBy(29);
  EXPECT_FALSE(second->done());
  EXPECT_EQ(cancelled->hooks, std::vector<std::string>{"cancel"});
  EXPECT_EQ(server.requestCount(), 1u);

  platform::MainLoop::main().advanceBy(1);
  ASSERT_TRUE(runUntil([&] { return second->done(); }));
  EXPECT_EQ(second->hooks, (std::vector<std::string>{"parse", "success"}));
  EXPECT_EQ(server.requestCount(), 2u);
  EXPECT_EQ(VDNetworkingSessionManager::sharedInstance()->heldRequestCount(), 0u);

  // Another origin was never held.
  testserver::TestServer other;
  other.route("GET", "/x", Answer::json("{}"));
  auto elsewhere = RecordingService::make(other.baseUrl(), "/x");
  VDRestClientServiceManager::sharedInstance()->enqueueService(elsewhere);
  ASSERT_TRUE(runUntil([&] { return elsewhere->done(); }));
  EXPECT_EQ(elsewhere->hooks.back(), "success");
}

TEST_F(RetryAfterTest, AnHttpDateHoldsUntilThatMoment) {
  platform::DateFormatter http("EEE, dd MMM yyyy HH:mm:ss 'GMT'");
  const auto at = platform::dateByAdding(platform::Clock::now(), 120);
  server.route("GET", "/feed",
               {Answer::empty(429).withHeader("Retry-After", http.stringFromDate(at)), Answer::json("[]")});
  auto first = enqueue("/feed");
  ASSERT_TRUE(runUntil([&] { return first->done(); }));
  EXPECT_EQ(first->error->code, 429);

  auto second = enqueue("/feed");
  platform::MainLoop::main().advanceBy(119);
  EXPECT_EQ(server.requestCount(), 1u);
  platform::MainLoop::main().advanceBy(1);
  ASSERT_TRUE(runUntil([&] { return second->done(); }));
  EXPECT_EQ(second->hooks.back(), "success");
}

}  // namespace
}  // namespace vdtest
