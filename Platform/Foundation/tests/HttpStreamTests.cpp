#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Http/HttpClient.h"
#include "Foundation/Threads/MainLoop.h"
#include "testserver/TestServer.h"

namespace platform {
namespace {

using testserver::Answer;

// What a streaming download handed over, in the order it came.
struct Streamed {
  std::vector<std::string> events;  // "head 200", "data" per chunk, "done", "error <code>"
  std::string body;
  std::optional<Result<HttpResponse>> result;
};

Ref<HttpTask> startStream(const std::string& url, const std::shared_ptr<Streamed>& out,
                          std::function<void(const Ref<HttpTask>&, const HttpResponse&)> onHead = {}) {
  auto task = std::make_shared<Ref<HttpTask>>();
  HttpStreamHandlers handlers;
  handlers.didReceiveResponse = [out, task, onHead](const HttpResponse& head) {
    EXPECT_TRUE(MainLoop::isMainThread());
    out->events.push_back("head " + std::to_string(head.statusCode));
    if (onHead) onHead(*task, head);
  };
  handlers.didReceiveData = [out](std::string chunk) {
    out->events.push_back("data");
    out->body += chunk;
  };
  *task = HttpClient::shared()->stream(HttpRequest(url), std::move(handlers), [out](Result<HttpResponse> result) {
    out->events.push_back(result.ok() ? "done" : "error " + std::to_string(result.error().code));
    out->result.emplace(std::move(result));
  });
  return *task;
}

bool waitForResult(const std::shared_ptr<Streamed>& out) {
  bool ok = MainLoop::main().runUntil([&] { return out->result.has_value(); }, 5);
  MainLoop::main().runUntilIdle();
  return ok;
}

TEST(HttpStreamTest, TheHeadThenTheChunksThenTheCompletionWithoutBody) {
  testserver::TestServer server;
  const std::string big(300000, 'x');  // several chunks
  server.route("GET", "/moved", Answer::redirect("/big"));
  server.route("GET", "/big", Answer::text(big).withHeader("X-Kind", "big"));
  auto out = std::make_shared<Streamed>();
  auto task = startStream(server.url("/moved"), out);
  ASSERT_TRUE(waitForResult(out));

  ASSERT_GE(out->events.size(), 3u);
  EXPECT_EQ(out->events.front(), "head 200") << "the redirect is not reported";
  EXPECT_EQ(out->events.back(), "done");
  EXPECT_EQ(std::count(out->events.begin(), out->events.end(), "head 200"), 1);
  EXPECT_EQ(out->body, big);
  ASSERT_TRUE(out->result->ok());
  EXPECT_EQ((*out->result)->statusCode, 200);
  EXPECT_EQ((*out->result)->header("X-Kind"), "big");
  EXPECT_TRUE((*out->result)->body.empty()) << "the body went out in chunks";
  EXPECT_EQ(HttpClient::requestsInFlight(), 0u);
}

TEST(HttpStreamTest, CancellingOnTheHeadStopsEverythingButTheCancellation) {
  testserver::TestServer server;
  server.route("GET", "/missing.png", Answer::text(std::string(200000, 'n'), 404));
  auto out = std::make_shared<Streamed>();
  startStream(server.url("/missing.png"), out, [](const Ref<HttpTask>& task, const HttpResponse& head) {
    if (head.statusCode != 200) task->cancel();
  });
  ASSERT_TRUE(waitForResult(out));
  EXPECT_EQ(out->events, (std::vector<std::string>{"head 404", "error -999"}));
}

TEST(HttpStreamTest, ABodyOverTheLimitFails) {
  testserver::TestServer server;
  server.route("GET", "/big", Answer::text(std::string(100000, 'x')));
  HttpRequest request(server.url("/big"));
  request.maxResponseSize = 1000;
  auto out = std::make_shared<Streamed>();
  HttpClient::shared()->stream(std::move(request), {}, [out](Result<HttpResponse> result) {
    out->result.emplace(std::move(result));
  });
  ASSERT_TRUE(waitForResult(out));
  ASSERT_FALSE(out->result->ok());
  EXPECT_EQ(out->result->error().code, URLError::kDataLengthExceedsMaximum);
}

}  // namespace
}  // namespace platform
