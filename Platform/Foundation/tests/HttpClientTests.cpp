#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Foundation/Http/HttpClient.h"
#include "Foundation/Testing/Reset.h"
#include "Foundation/Threads/DispatchQueue.h"
#include "Foundation/Threads/MainLoop.h"
#include "HttpTestSupport.h"
#include "testserver/TestServer.h"

namespace platform {
namespace {

using testing::fetch;
using testserver::Answer;
using testserver::RecordedRequest;

class HttpClientTest : public ::testing::Test {
 protected:
  HttpRequest request(const std::string& pathAndQuery, const std::string& method = "GET") {
    return HttpRequest(server.url(pathAndQuery), method);
  }

  testserver::TestServer server;
};

void expectURLError(const Result<HttpResponse>& result, int64_t code, const std::string& failingUrl = {}) {
  ASSERT_FALSE(result.ok()) << "status " << result->statusCode;
  EXPECT_EQ(result.error().domain, kURLErrorDomain);
  EXPECT_EQ(result.error().code, code) << result.error().debugDescription();
  EXPECT_FALSE(result.error().localizedDescription().empty());
  if (!failingUrl.empty()) {
    EXPECT_EQ(result.error().userInfoString(kErrorFailingURLStringKey), failingUrl);
  }
}

TEST_F(HttpClientTest, GetSendsHeadersAndReturnsTheAnswer) {
  server.route("GET", "/items?id=1", Answer::json(R"({"id":1})").withHeader("X-Trace", "abc"));
  auto r = request("/items?id=1&lang=es");
  r.setHeader("Accept", "application/json");
  r.setHeader("accept", "application/vnd.items+json");  // replaces, whatever the case
  auto result = fetch(r);

  ASSERT_TRUE(result.ok()) << result.error().debugDescription();
  EXPECT_EQ(result->statusCode, 200);
  EXPECT_EQ(result->body, R"({"id":1})");
  EXPECT_EQ(result->url, server.url("/items?id=1&lang=es"));
  EXPECT_TRUE(result->redirects.empty());
  EXPECT_EQ(result->header("x-trace"), "abc");
  EXPECT_EQ(result->header("CONTENT-TYPE"), "application/json");
  EXPECT_EQ(result->header("X-Missing"), std::nullopt);

  auto seen = server.lastRequest();
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->method, "GET");
  EXPECT_EQ(seen->path, "/items");
  EXPECT_EQ(seen->param("lang"), "es");
  EXPECT_EQ(seen->header("Accept"), "application/vnd.items+json");
  EXPECT_EQ(seen->body, "");
}

TEST_F(HttpClientTest, BodiesArriveAsSentForEveryMethod) {
  struct Case {
    std::string method;
    std::string body;
  };
  const std::vector<Case> cases = {
      {"POST", R"({"title":"Lamp","price":"12.50"})"},
      {"POST", ""},
      {"PUT", std::string(300000, 'x')},  // large enough for curl to consider 100-continue
      {"PATCH", "a=1&b=2"},
      {"PUT", ""},
      {"DELETE", ""},
      {"DELETE", R"({"reason":"sold"})"},
  };
  server.route("POST", "/things", Answer::json("{}", 201));
  server.route("PUT", "/things", Answer::json("{}"));
  server.route("PATCH", "/things", Answer::json("{}"));
  server.route("DELETE", "/things", Answer::empty(204));
  for (auto& c : cases) {
    SCOPED_TRACE(c.method + " with " + std::to_string(c.body.size()) + " bytes");
    auto r = request("/things", c.method);
    r.body = c.body;
    r.setHeader("Content-Type", "application/json");
    auto result = fetch(r);
    ASSERT_TRUE(result.ok()) << result.error().debugDescription();
    EXPECT_EQ(result->statusCode, c.method == "POST" ? 201 : c.method == "DELETE" ? 204 : 200);
    auto seen = server.lastRequest();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->method, c.method);
    EXPECT_EQ(seen->body, c.body);
    EXPECT_EQ(seen->header("Content-Type"), "application/json");
    EXPECT_EQ(seen->header("Content-Length").value_or("0"), std::to_string(c.body.size()));
  }
}

TEST_F(HttpClientTest, EveryHttpStatusIsAnAnswer) {
  server.route("GET", "/bad", Answer::json(R"({"error":"bad"})", 400));
  server.route("GET", "/broken", Answer::text("oops", 500));
  server.route("GET", "/busy", Answer::empty(503).withRetryAfter(7));
  server.route("HEAD", "/head", Answer::text("not sent", 200));

  auto bad = fetch(server.url("/bad"));
  ASSERT_TRUE(bad.ok());
  EXPECT_EQ(bad->statusCode, 400);
  EXPECT_EQ(bad->body, R"({"error":"bad"})");

  auto broken = fetch(server.url("/broken"));
  ASSERT_TRUE(broken.ok());
  EXPECT_EQ(broken->statusCode, 500);

  auto busy = fetch(server.url("/busy"));
  ASSERT_TRUE(busy.ok());
  EXPECT_EQ(busy->statusCode, 503);
  EXPECT_EQ(busy->header("Retry-After"), "7");

  auto missing = fetch(server.url("/nowhere"));
  ASSERT_TRUE(missing.ok());
  EXPECT_EQ(missing->statusCode, 404);
  EXPECT_NE(missing->body.find("not_found"), std::string::npos);

  auto head = fetch(request("/head", "HEAD"));
  ASSERT_TRUE(head.ok()) << head.error().debugDescription();
  EXPECT_EQ(head->statusCode, 200);
  EXPECT_EQ(head->body, "");
}

TEST_F(HttpClientTest, CompressedBodiesAreDecoded) {
  std::string json = "[";
  for (int i = 0; i < 500; ++i) json += R"({"id":)" + std::to_string(i) + R"(,"title":"Lamp"},)";
  json.back() = ']';
  server.route("GET", "/feed", Answer::json(json).gzipped());
  server.route("GET", "/garbled", Answer::json("this is not gzip").withHeader("Content-Encoding", "gzip"));

  auto result = fetch(server.url("/feed"));
  ASSERT_TRUE(result.ok()) << result.error().debugDescription();
  EXPECT_EQ(result->body, json);
  EXPECT_EQ(result->header("Content-Encoding"), "gzip");
  EXPECT_NE(server.lastRequest()->header("Accept-Encoding").value_or("").find("gzip"), std::string::npos);

  expectURLError(fetch(server.url("/garbled")), URLError::kCannotDecodeContentData, server.url("/garbled"));
}

TEST_F(HttpClientTest, RedirectsAreFollowedAndReported) {
  server.route("GET", "/old", Answer::redirect("/moved"));
  server.route("GET", "/moved", Answer::redirect(server.url("/new?x=1"), 301));
  server.route("GET", "/new", Answer::text("here"));

  auto result = fetch(server.url("/old"));
  ASSERT_TRUE(result.ok()) << result.error().debugDescription();
  EXPECT_EQ(result->statusCode, 200);
  EXPECT_EQ(result->body, "here");
  EXPECT_EQ(result->url, server.url("/new?x=1"));
  EXPECT_EQ(result->redirects, (std::vector<std::string>{server.url("/old"), server.url("/moved")}));
  EXPECT_FALSE(result->header("Location"));

  auto r = request("/old");
  r.followRedirects = false;
  auto unfollowed = fetch(r);
  ASSERT_TRUE(unfollowed.ok());
  EXPECT_EQ(unfollowed->statusCode, 302);
  EXPECT_EQ(unfollowed->header("Location"), "/moved");
  EXPECT_EQ(unfollowed->url, server.url("/old"));
  EXPECT_TRUE(unfollowed->redirects.empty());

  // A POST answered with 303 continues as a GET without the body.
  server.route("POST", "/orders", Answer::redirect("/orders/7", 303));
  server.route("GET", "/orders/7", Answer::json(R"({"id":7})"));
  auto post = request("/orders", "POST");
  post.body = R"({"item":1})";
  auto created = fetch(post);
  ASSERT_TRUE(created.ok());
  EXPECT_EQ(created->body, R"({"id":7})");
  EXPECT_EQ(server.lastRequest()->method, "GET");
  EXPECT_EQ(server.lastRequest()->body, "");
}

TEST_F(HttpClientTest, RedirectLoopsAndOtherSchemesFail) {
  server.route("GET", "/loop", Answer::redirect("/loop"));
  server.route("GET", "/ftp", Answer::redirect("ftp://127.0.0.1/file"));
  server.route("GET", "/file", Answer::redirect("file:///etc/passwd"));

  expectURLError(fetch(server.url("/loop")), URLError::kHTTPTooManyRedirects);
  EXPECT_LE(server.requestCount("GET", "/loop"), 20u);
  expectURLError(fetch(server.url("/ftp")), URLError::kUnsupportedURL);
  expectURLError(fetch(server.url("/file")), URLError::kUnsupportedURL);
}

TEST_F(HttpClientTest, RequestsThatCannotBeSentFail) {
  struct Case {
    std::string url;
    std::string method;
    HttpHeaders headers;
    int64_t code;
  };
  const std::string ok = server.url("/x");
  const std::vector<Case> cases = {
      {"", "GET", {}, URLError::kBadURL},
      {"not a url", "GET", {}, URLError::kBadURL},
      {"http://", "GET", {}, URLError::kBadURL},
      {"http://exa mple.com/", "GET", {}, URLError::kBadURL},
      {"ftp://127.0.0.1/file", "GET", {}, URLError::kUnsupportedURL},
      {"file:///etc/passwd", "GET", {}, URLError::kUnsupportedURL},
      {"javascript:alert(1)", "GET", {}, URLError::kUnsupportedURL},
      {ok, "GE T", {}, URLError::kBadURL},
      {ok, "", {}, URLError::kBadURL},
      {ok, "GET", {{"X-Token", "a\r\nX-Injected: 1"}}, URLError::kBadURL},
      {ok, "GET", {{"Bad Name", "1"}}, URLError::kBadURL},
      // curl would read only up to the NUL and call another URL.
      {ok + std::string("\0/../admin", 10), "GET", {}, URLError::kBadURL},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.url + " " + c.method);
    HttpRequest r(c.url, c.method);
    r.headers = c.headers;
    expectURLError(fetch(r), c.code, c.url);
  }
  EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(HttpClientTest, UnreadableStatusLinesAreBadServerResponses) {
  for (std::string answer : {"HTTP/1.1 abc\r\n\r\n", "HTTP/9.9 200 OK\r\n\r\n", "garbage without a status\r\n\r\n"}) {
    SCOPED_TRACE(answer);
    server.route("GET", "/odd", Answer::raw(answer));
    expectURLError(fetch(server.url("/odd")), URLError::kBadServerResponse, server.url("/odd"));
  }
}

TEST_F(HttpClientTest, BodiesAreNeverSentAgainToAnotherOrigin) {
  testserver::TestServer elsewhere;
  elsewhere.route("POST", "/token", Answer::json("{}"));
  server.route("POST", "/token", Answer::json("{}"));
  for (int status : {307, 308}) {
    SCOPED_TRACE(status);
    server.route("POST", "/login", Answer::redirect(elsewhere.url("/token"), status));
    server.route("POST", "/same", Answer::redirect("/token", status));
    auto post = request("/login", "POST");
    post.body = R"({"password":"secret"})";

    // The redirect is the answer; the other origin never sees the body.
    auto result = fetch(post);
    ASSERT_TRUE(result.ok()) << result.error().debugDescription();
    EXPECT_EQ(result->statusCode, status);
    EXPECT_EQ(result->header("Location"), elsewhere.url("/token"));
    EXPECT_TRUE(result->redirects.empty());
    EXPECT_EQ(elsewhere.requestCount(), 0u);

    // Within the origin the body follows, as it should.
    post.url = server.url("/same");
    auto same = fetch(post);
    ASSERT_TRUE(same.ok());
    EXPECT_EQ(same->statusCode, 200);
    EXPECT_EQ(server.lastRequest()->body, post.body);
  }
  // A 302 turns the POST into a GET without the body, so it may go anywhere.
  elsewhere.route("GET", "/token", Answer::json(R"({"ok":1})"));
  server.route("POST", "/login", Answer::redirect(elsewhere.url("/token"), 302));
  auto post = request("/login", "POST");
  post.body = "x";
  auto moved = fetch(post);
  ASSERT_TRUE(moved.ok());
  EXPECT_EQ(moved->statusCode, 200);
  EXPECT_EQ(elsewhere.lastRequest()->body, "");
}

TEST_F(HttpClientTest, TimeOutCountsFromTheRealSendNotTheWaitForAConnection) {
  // Three times the host's connections: the last third waits two answers long before it is sent.
  server.route("GET", "/slow", Answer::json("{}").withDelay(400));
  constexpr int kCount = 18;
  int done = 0;
  std::vector<int64_t> failures;
  for (int i = 0; i < kCount; ++i) {
    auto r = request("/slow?i=" + std::to_string(i));
    r.timeout = 1.0;
    HttpClient::shared()->send(std::move(r), [&](Result<HttpResponse> result) {
      ++done;
      if (!result.ok()) failures.push_back(result.error().code);
    });
  }
  ASSERT_TRUE(MainLoop::main().runUntil([&] { return done == kCount; }, 20));
  EXPECT_TRUE(failures.empty()) << failures.size() << " failed, the first with " << failures.front();
}

TEST_F(HttpClientTest, SlowAnswersTimeOut) {
  server.route("GET", "/slow", Answer::json("{}").withDelay(1000));
  auto r = request("/slow");
  r.timeout = 0.2;
  auto started = std::chrono::steady_clock::now();
  auto result = fetch(r);
  auto elapsed = std::chrono::steady_clock::now() - started;
  expectURLError(result, URLError::kTimedOut, server.url("/slow"));
  EXPECT_GE(elapsed, std::chrono::milliseconds(190));
  EXPECT_LT(elapsed, std::chrono::milliseconds(900));
}

TEST_F(HttpClientTest, CancelCompletesOnceWithCancelled) {
  server.route("GET", "/slow", Answer::json(R"({"late":true})").withDelay(100));
  std::vector<Result<HttpResponse>> cancelledResults, keptResults;
  auto record = [](std::vector<Result<HttpResponse>>& into) {
    return [&into](Result<HttpResponse> r) {
      EXPECT_TRUE(MainLoop::isMainThread());
      into.push_back(std::move(r));
    };
  };
  auto cancelled = HttpClient::shared()->send(request("/slow"), record(cancelledResults));
  auto kept = HttpClient::shared()->send(request("/slow"), record(keptResults));
  ASSERT_TRUE(server.waitForRequests(2));
  cancelled->cancel();
  cancelled->cancel();
  EXPECT_TRUE(cancelledResults.empty()) << "the completion runs on the main loop, not inside cancel()";

  // The kept request's answer comes when the cancelled one's would have.
  ASSERT_TRUE(MainLoop::main().runUntil([&] { return !keptResults.empty(); }));
  MainLoop::main().runUntilIdle();
  ASSERT_EQ(cancelledResults.size(), 1u);
  expectURLError(cancelledResults[0], URLError::kCancelled, server.url("/slow"));
  ASSERT_EQ(keptResults.size(), 1u);
  ASSERT_TRUE(keptResults[0].ok());

  // Cancelling after the answer changes nothing.
  kept->cancel();
  MainLoop::main().runUntilIdle();
  EXPECT_EQ(keptResults.size(), 1u);

  // Cancelled before the worker has even started it.
  std::vector<Result<HttpResponse>> early;
  HttpClient::shared()->send(request("/slow"), record(early))->cancel();
  ASSERT_TRUE(MainLoop::main().runUntil([&] { return !early.empty(); }));
  expectURLError(early[0], URLError::kCancelled);
}

TEST_F(HttpClientTest, ResetDropsRequestsInFlightWithoutAnswer) {
  server.route("GET", "/slow", Answer::json("{}").withDelay(100));
  bool called = false;
  HttpClient::shared()->send(request("/slow"), [&](const Result<HttpResponse>&) { called = true; });
  ASSERT_TRUE(server.waitForRequests(1));
  resetAll();

  // A request sent after the reset is answered after the dropped one would have been.
  auto after = fetch(request("/slow"));
  ASSERT_TRUE(after.ok()) << after.error().debugDescription();
  MainLoop::main().runUntilIdle();
  EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, RequestsCountInFlightUntilTheirAnswerIsDelivered) {
  server.route("GET", "/slow", Answer::json("{}").withDelay(100));
  EXPECT_EQ(HttpClient::requestsInFlight(), 0u);
  std::vector<std::string> seen;
  HttpClient::shared()->send(request("/slow"), [&](const Result<HttpResponse>&) { seen.push_back("answered"); });
  auto cancelled = HttpClient::shared()->send(request("/slow"), [&](const Result<HttpResponse>& result) {
    seen.push_back(result.ok() ? "answered" : "cancelled");
  });
  EXPECT_EQ(HttpClient::requestsInFlight(), 2u);
  cancelled->cancel();
  EXPECT_EQ(HttpClient::requestsInFlight(), 1u) << "a cancelled request stops counting at once";

  // Quiet means the slow answer has arrived and been delivered, and the -999 has run too.
  ASSERT_TRUE(MainLoop::main().runUntilQuiet(5));
  EXPECT_EQ(HttpClient::requestsInFlight(), 0u);
  EXPECT_EQ(seen, (std::vector<std::string>{"cancelled", "answered"}));

  // Work on a background queue that sends a request and posts to the loop is waited for as well.
  bool chained = false;
  DispatchQueue::global()->async([&] {
    HttpClient::shared()->send(request("/slow"),
                               [&](const Result<HttpResponse>&) { MainLoop::main().post([&] { chained = true; }); });
  });
  ASSERT_TRUE(MainLoop::main().runUntilQuiet(5));
  EXPECT_TRUE(chained);

  // A request that outlives the time-out makes the wait fail.
  HttpClient::shared()->send(request("/slow"), [](const Result<HttpResponse>&) {});
  EXPECT_FALSE(MainLoop::main().runUntilQuiet(0.01));
  EXPECT_EQ(HttpClient::requestsInFlight(), 1u);
  ASSERT_TRUE(MainLoop::main().runUntilQuiet(5));
}

TEST_F(HttpClientTest, ClosedPortCannotConnect) {
  std::string url;
  {
    testserver::TestServer closed;
    url = closed.url("/x");
  }
  expectURLError(fetch(url), URLError::kCannotConnectToHost, url);
}

TEST_F(HttpClientTest, BrokenConnectionsFail) {
  server.route("GET", "/dropped", Answer::dropConnection());
  server.route("GET", "/truncated", Answer::json(std::string(4000, ' ') + "{}").truncated());
  expectURLError(fetch(server.url("/dropped")), URLError::kNetworkConnectionLost, server.url("/dropped"));
  expectURLError(fetch(server.url("/truncated")), URLError::kNetworkConnectionLost, server.url("/truncated"));
}

TEST_F(HttpClientTest, BodiesOverTheLimitFail) {
  server.route("GET", "/big", Answer::text(std::string(5000, 'a')));
  server.route("GET", "/bomb", Answer::text(std::string(200000, 'a')).gzipped());  // small on the wire
  server.route("GET", "/fits", Answer::text(std::string(1000, 'a')));
  for (std::string path : {"/big", "/bomb"}) {
    SCOPED_TRACE(path);
    auto r = request(path);
    r.maxResponseSize = 1000;
    expectURLError(fetch(r), URLError::kDataLengthExceedsMaximum);
  }
  auto r = request("/fits");
  r.maxResponseSize = 1000;
  auto fits = fetch(r);
  ASSERT_TRUE(fits.ok());
  EXPECT_EQ(fits->body.size(), 1000u);
}

TEST_F(HttpClientTest, ManyConcurrentRequestsAllComplete) {
  server.route("GET", "/echo", [](const RecordedRequest& request) { return Answer::text(*request.param("i")); });
  constexpr int kCount = 60;
  std::vector<std::string> bodies(kCount);
  int done = 0;
  for (int i = 0; i < kCount; ++i) {
    HttpClient::shared()->send(request("/echo?i=" + std::to_string(i)), [&, i](Result<HttpResponse> r) {
      EXPECT_TRUE(MainLoop::isMainThread());
      ++done;
      if (r.ok()) bodies[i] = r->body;
    });
  }
  ASSERT_TRUE(MainLoop::main().runUntil([&] { return done == kCount; }));
  for (int i = 0; i < kCount; ++i) EXPECT_EQ(bodies[i], std::to_string(i));
}

TEST_F(HttpClientTest, ConnectionsAreReused) {
  server.route("GET", "/a", Answer::text("a"));
  ASSERT_TRUE(fetch(server.url("/a")).ok());
  ASSERT_TRUE(fetch(server.url("/a")).ok());
  auto seen = server.requests();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].remotePort, seen[1].remotePort);
}

TEST_F(HttpClientTest, SendDoesNotWaitForTheNetwork) {
  server.route("GET", "/slow", Answer::json("{}").withDelay(300));
  bool called = false;
  auto started = std::chrono::steady_clock::now();
  HttpClient::shared()->send(request("/slow"), [&](const Result<HttpResponse>&) { called = true; });
  MainLoop::main().runUntilIdle();
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(100));
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace platform
