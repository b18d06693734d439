#pragma once
// The platform's one HTTP client, over libcurl.
//
// send() runs the request on the client's worker thread (one curl multi handle for the whole process, so
// connections to a host are kept and reused) and calls the completion exactly once, on the main loop:
//
//   HttpRequest request("https://api.example.com/items?id=1");
//   request.setHeader("Accept", "application/json");
//   auto task = HttpClient::shared()->send(std::move(request), [](Result<HttpResponse> result) {
//     if (!result) return show(result.error());          // transport failure: NSURLErrorDomain code
//     if (result->statusCode == 200) use(result->body);  // any HTTP status is an answer
//   });
//   task->cancel();  // the completion then gets NSURLErrorDomain -999, unless it already ran
//
// Only http and https are spoken, also across redirects. A 307 or 308 answer that would send the request's
// body to another origin (scheme, host, port) is not followed: it is the answer. A URL holding a NUL byte
// fails with -1000; an answer whose status line cannot be read with -1011.
//
// The request's timeout is real time (the network is real, even under the virtual clock), counted from when
// the request really goes out, never while it waits for one of the host's connections (at most 6 per host):
// connecting may take that long, and then the transfer may stay that long without progress.
// The fixture's reset drops every request in flight without calling its completion.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Foundation/Errors/Result.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Time/Clock.h"

namespace platform {

// Header fields in the order they are sent or were received.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// The value of the first field named `name` (ASCII case-insensitively), or nothing.
std::optional<std::string> findHeader(const HttpHeaders& headers, std::string_view name);

struct HttpRequest {
  static constexpr size_t kDefaultMaxResponseSize = size_t{64} << 20;

  HttpRequest() = default;
  explicit HttpRequest(std::string url, std::string method = "GET") : url(std::move(url)), method(std::move(method)) {}

  std::string url;
  std::string method = "GET";
  HttpHeaders headers;
  std::string body;
  TimeInterval timeout = 60;
  bool followRedirects = true;
  // Larger bodies (after decoding) fail with URLError::kDataLengthExceedsMaximum.
  size_t maxResponseSize = kDefaultMaxResponseSize;

  std::optional<std::string> header(std::string_view name) const { return findHeader(headers, name); }
  // Replaces the fields named `name` (case-insensitively) with one field, or appends it.
  void setHeader(std::string name, std::string value);
};

struct HttpResponse {
  int statusCode = 0;
  // The URL that gave this answer, after redirects.
  std::string url;
  HttpHeaders headers;
  // Decoded when the server compressed it (gzip, deflate).
  std::string body;
  // Each URL that answered with a redirect, in order; empty when the first URL answered.
  std::vector<std::string> redirects;

  std::optional<std::string> header(std::string_view name) const { return findHeader(headers, name); }
};

using HttpCompletion = std::function<void(Result<HttpResponse>)>;

// What a streaming download (HttpClient::stream) hands over while it runs, each on the main loop, in order,
// before the completion: the final answer's head once (status, headers and URL; the body empty), then each
// chunk of the body as it arrives. Redirects and interim (1xx) answers are not reported. Nothing more is
// delivered once the task is cancelled, also from inside a handler.
struct HttpStreamHandlers {
  std::function<void(const HttpResponse& head)> didReceiveResponse;
  std::function<void(std::string chunk)> didReceiveData;
};

struct HttpTaskAccess;

// One request in flight, made by HttpClient::send.
class HttpTask : public Object {
  struct Key {
    explicit Key() = default;
  };

 public:
  HttpTask(Key, uint64_t id, HttpRequest request, HttpCompletion completion);

  const HttpRequest& request() const { return request_; }
  // Stops the transfer; the completion gets NSURLErrorDomain -999 on the main loop unless it already ran.
  // Safe from any thread, and more than once.
  void cancel();

 private:
  friend struct HttpTaskAccess;
  const uint64_t id_;
  const HttpRequest request_;
  HttpCompletion completion_;  // touched on the main loop only
  HttpStreamHandlers stream_;  // main loop only; set before the task starts
  bool streams_ = false;       // set before the task starts, then only read
  std::atomic<bool> finished_{false};
};

class HttpClient : public Object {
 public:
  static Ref<HttpClient> shared();

  // Starts the request; `completion` runs once, on the main loop. Safe from any thread.
  Ref<HttpTask> send(HttpRequest request, HttpCompletion completion);
  // The same request, its body handed over in chunks as it arrives (see HttpStreamHandlers) instead of
  // gathered: the completion then gets the answer without its body, or the error. `maxResponseSize` still
  // bounds the whole body.
  //
  //   auto task = HttpClient::shared()->stream(HttpRequest(url), {
  //       .didReceiveResponse = [](const HttpResponse& head) { if (head.statusCode != 200) task->cancel(); },
  //       .didReceiveData = [](std::string chunk) { bytes += chunk; }},
  //     [](Result<HttpResponse> done) { ... });
  Ref<HttpTask> stream(HttpRequest request, HttpStreamHandlers handlers, HttpCompletion completion);

  // Requests sent whose answer has not been delivered to the main loop yet. A cancelled request leaves the
  // count at once (its -999 is then a task on the main loop). Safe from any thread.
  static size_t requestsInFlight();

 private:
  Ref<HttpTask> start(HttpRequest request, std::optional<HttpStreamHandlers> handlers, HttpCompletion completion);
};

}  // namespace platform
