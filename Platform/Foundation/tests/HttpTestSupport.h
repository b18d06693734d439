#pragma once
// Helpers for tests that talk to the loopback test server over the platform's HTTP client.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Foundation/Http/HttpClient.h"
#include "Foundation/Threads/MainLoop.h"

namespace platform::testing {

// Sends `request` over the shared client and runs the main loop (real time, bounded) until it is answered.
inline Result<HttpResponse> fetch(HttpRequest request, TimeInterval wait = 5) {
  auto result = std::make_shared<std::optional<Result<HttpResponse>>>();
  HttpClient::shared()->send(std::move(request), [result](Result<HttpResponse> r) {
    EXPECT_TRUE(MainLoop::isMainThread());
    EXPECT_FALSE(result->has_value()) << "completion called twice";
    result->emplace(std::move(r));
  });
  if (!MainLoop::main().runUntil([&] { return result->has_value(); }, wait)) {
    return Error("HttpTestSupport", 0, "no answer within " + std::to_string(wait) + " s");
  }
  return std::move(**result);
}

inline Result<HttpResponse> fetch(const std::string& url) { return fetch(HttpRequest(url)); }

}  // namespace platform::testing
