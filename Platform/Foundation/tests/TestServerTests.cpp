// The loopback server that every request test talks to.

#include <gtest/gtest.h>
#include <zlib.h>

#include <boost/json/parse.hpp>
#include <chrono>
#include <string>
#include <vector>

#include "Foundation/Http/HttpClient.h"
#include "Foundation/Threads/MainLoop.h"
#include "HttpTestSupport.h"
#include "testserver/TestServer.h"

namespace platform {
namespace {

using testing::fetch;
using testserver::Answer;
using testserver::RecordedRequest;

class TestServerTest : public ::testing::Test {
 protected:
  // The body answered to `method` `pathAndQuery`, or "<status>" when it has none.
  std::string answer(const std::string& pathAndQuery, const std::string& method = "GET") {
    auto result = fetch(HttpRequest(server.url(pathAndQuery), method));
    if (!result.ok()) return "error " + std::to_string(result.error().code);
    return result->body.empty() ? "<" + std::to_string(result->statusCode) + ">" : result->body;
  }

  testserver::TestServer server;
};

TEST_F(TestServerTest, RoutesPreferTheQueryThenThePathThenTheLongestPrefix) {
  server.route("GET", "/items", Answer::text("all"));
  server.route("GET", "/items?id=1", Answer::text("one"));
  server.route("GET", "/items?id=1&size=L", Answer::text("one large"));
  server.route("GET", "/items/*", Answer::text("an item"));
  server.route("GET", "/items/7/*", Answer::text("part of 7"));
  server.route("POST", "/items", Answer::text("posted"));
  server.route("GET", "/replaced", Answer::text("first"));
  server.route("GET", "/replaced", Answer::text("second"));

  EXPECT_EQ(answer("/items"), "all");
  EXPECT_EQ(answer("/items?id=1"), "one");
  EXPECT_EQ(answer("/items?size=L&id=1&x=0"), "one large");
  EXPECT_EQ(answer("/items?id=2"), "all");
  EXPECT_EQ(answer("/items/3"), "an item");
  EXPECT_EQ(answer("/items/7/photos"), "part of 7");
  EXPECT_EQ(answer("/items", "POST"), "posted");
  EXPECT_EQ(answer("/items", "PUT"), R"({"error":"not_found","message":"No answer scripted for PUT /items"})");
  EXPECT_EQ(answer("/items", "HEAD"), "<200>");  // the GET route, without its body
  EXPECT_EQ(answer("/replaced"), "second");

  server.removeAllRoutes();
  EXPECT_EQ(fetch(server.url("/items"))->statusCode, 404);
}

TEST_F(TestServerTest, QueuedAnswersPlayInTurnAndTheLastRepeats) {
  server.route("POST", "/cart",
               {Answer::json(R"({"error":"slow down"})", 429).withRetryAfter(2), Answer::empty(503),
                Answer::json(R"({"ok":true})", 201)});
  std::vector<int> statuses;
  for (int i = 0; i < 4; ++i) {
    auto result = fetch(HttpRequest(server.url("/cart"), "POST"));
    ASSERT_TRUE(result.ok());
    statuses.push_back(result->statusCode);
    if (i == 0) {
      EXPECT_EQ(result->header("Retry-After"), "2");
    }
  }
  EXPECT_EQ(statuses, (std::vector<int>{429, 503, 201, 201}));
}

TEST_F(TestServerTest, QueuedAnswersGoOutInArrivalOrderUnderLoad) {
  // Each request learns which queued answer it got; the n-th request to arrive must get the n-th answer.
  constexpr int kCount = 40;
  std::vector<Answer> answers;
  for (int i = 0; i < kCount; ++i) answers.push_back(Answer::text(std::to_string(i)));
  for (int round = 0; round < 5; ++round) {
    server.route("GET", "/turn", answers);
    server.clearRequests();
    std::vector<std::string> bodies(kCount);
    int done = 0;
    for (int i = 0; i < kCount; ++i) {
      HttpClient::shared()->send(HttpRequest(server.url("/turn?i=" + std::to_string(i))),
                                 [&, i](Result<HttpResponse> r) {
                                   ++done;
                                   if (r.ok()) bodies[i] = r->body;
                                 });
    }
    ASSERT_TRUE(MainLoop::main().runUntil([&] { return done == kCount; }));
    auto arrived = server.requests();
    ASSERT_EQ(arrived.size(), size_t{kCount});
    for (int n = 0; n < kCount; ++n) EXPECT_EQ(bodies[std::stoi(*arrived[n].param("i"))], std::to_string(n));
  }
}

TEST_F(TestServerTest, HandlersAnswerFromTheRequest) {
  server.route("PUT", "/profile/*", [](const RecordedRequest& request) {
    return Answer::json(R"({"path":")" + request.path + R"(","name":")" + request.param("name").value_or("") +
                            R"(","body":")" + request.body + R"("})",
                        request.header("Authorization") ? 200 : 401);
  });
  HttpRequest r(server.url("/profile/42?name=Ana"), "PUT");
  r.body = "hello";
  r.setHeader("Authorization", "Bearer t");
  auto result = fetch(r);
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result->statusCode, 200);
  EXPECT_EQ(result->body, R"({"path":"/profile/42","name":"Ana","body":"hello"})");
}

TEST_F(TestServerTest, RecordsEveryRequestInOrder) {
  server.route("POST", "/search", Answer::json("[]"));
  HttpRequest r(server.url("/search?q=caf%C3%A9+noir&page=2&tag=a&tag=b"), "POST");
  r.body = R"({"filters":[]})";
  r.setHeader("X-Client", "phone");
  ASSERT_TRUE(fetch(r).ok());
  ASSERT_TRUE(fetch(server.url("/items/a%2Fb")).ok());

  auto seen = server.requests();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].path, "/search");
  EXPECT_EQ(seen[0].query, "q=caf%C3%A9+noir&page=2&tag=a&tag=b");
  EXPECT_EQ(seen[0].params, (testserver::Fields{{"q", "café noir"}, {"page", "2"}, {"tag", "a"}, {"tag", "b"}}));
  EXPECT_EQ(seen[0].param("tag"), "a");
  EXPECT_EQ(seen[0].param("missing"), std::nullopt);
  EXPECT_EQ(seen[0].header("x-client"), "phone");
  EXPECT_EQ(seen[0].header("Host"), "127.0.0.1:" + std::to_string(server.port()));
  EXPECT_EQ(seen[0].body, R"({"filters":[]})");
  EXPECT_EQ(seen[1].path, "/items/a%2Fb") << "paths are recorded as sent";
  EXPECT_GT(seen[1].remotePort, 0);

  EXPECT_EQ(server.requestCount("POST", "/search"), 1u);
  EXPECT_EQ(server.requestCount("GET", "/search"), 0u);
  EXPECT_EQ(server.lastRequest()->path, "/items/a%2Fb");
  server.clearRequests();
  EXPECT_EQ(server.requestCount(), 0u);
  EXPECT_FALSE(server.lastRequest());
}

TEST_F(TestServerTest, GzippedRequestBodiesAreRecordedDecoded) {
  const std::string json = R"({"events":[)" + std::string(2000, ' ') + "]}";
  std::string packed(compressBound(json.size()) + 32, '\0');
  z_stream z{};
  ASSERT_EQ(deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY), Z_OK);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(json.data()));
  z.avail_in = static_cast<uInt>(json.size());
  z.next_out = reinterpret_cast<Bytef*>(packed.data());
  z.avail_out = static_cast<uInt>(packed.size());
  ASSERT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  packed.resize(z.total_out);
  deflateEnd(&z);

  server.route("POST", "/track", Answer::empty(204));
  HttpRequest r(server.url("/track"), "POST");
  r.body = packed;
  r.setHeader("Content-Encoding", "gzip");
  ASSERT_EQ(fetch(r)->statusCode, 204);
  EXPECT_EQ(server.lastRequest()->body, json);
}

TEST_F(TestServerTest, MalformedJsonDoesNotParse) {
  server.route("GET", "/feed", Answer::malformedJson());
  auto result = fetch(server.url("/feed"));
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result->statusCode, 200);
  EXPECT_EQ(result->header("Content-Type"), "application/json");
  boost::system::error_code ec;
  boost::json::parse(result->body, ec);
  EXPECT_TRUE(ec);
}

TEST_F(TestServerTest, WaitsForRequestsSentFromOtherThreads) {
  server.route("GET", "/ping", Answer::text("pong"));
  for (int i = 0; i < 3; ++i) {
    HttpClient::shared()->send(HttpRequest(server.url("/ping")), [](const Result<HttpResponse>&) {});
  }
  // The requests go out from the client's worker while the main loop stands still.
  EXPECT_TRUE(server.waitForRequests(3));
  EXPECT_FALSE(server.waitForRequests(4, 0.05));
  EXPECT_EQ(server.requestCount("GET", "/ping"), 3u);
}

TEST_F(TestServerTest, StopClosesKeptConnectionsAndCutsDelaysShort) {
  server.route("GET", "/quick", Answer::text("ok"));
  server.route("GET", "/slow", Answer::text("late").withDelay(3000));
  ASSERT_TRUE(fetch(server.url("/quick")).ok());  // leaves a kept-alive connection open
  std::optional<Result<HttpResponse>> slow;
  HttpClient::shared()->send(HttpRequest(server.url("/slow")),
                             [&](Result<HttpResponse> result) { slow.emplace(std::move(result)); });
  ASSERT_TRUE(server.waitForRequests(2));

  auto started = std::chrono::steady_clock::now();
  server.stop();
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500));
  ASSERT_TRUE(MainLoop::main().runUntil([&] { return slow.has_value(); }, 2));
  ASSERT_FALSE(slow->ok());
  // Lost, or refused when the client retried the kept connection on a new one.
  EXPECT_TRUE(slow->error().code == URLError::kNetworkConnectionLost ||
              slow->error().code == URLError::kCannotConnectToHost)
      << slow->error().debugDescription();
  server.stop();  // again: nothing happens
}

}  // namespace
}  // namespace platform
