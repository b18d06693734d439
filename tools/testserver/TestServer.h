#pragma once
// A real HTTP server on 127.0.0.1 for tests: scripted answers, a record of every request, and faults.
//
//   testserver::TestServer server;  // listening on a free port until it is destroyed
//   server.route("GET", "/items?id=1", Answer::json(R"({"id": 1})"));
//   server.route("POST", "/cart", {Answer::empty(503).withRetryAfter(2), Answer::json("{}", 201)});
//   server.route("GET", "/slow", Answer::json("{}").withDelay(50));
//   server.route("GET", "/echo", [](const RecordedRequest& request) { return Answer::text(request.query); });
//   ... send requests to server.url("/items?id=1") ...
//   EXPECT_EQ(server.requestCount("POST", "/cart"), 1u);
//   EXPECT_EQ(server.lastRequest()->header("Authorization"), "Bearer t");
//
// Routes match the method and the path as sent (percent-encoding kept). A route whose target has a query
// matches requests that carry at least those parameters, and wins over the route of the bare path; a
// path ending in "*" matches every path with that prefix (the longest prefix wins). HEAD falls back to
// the GET route. A request that no route matches gets 404 with a JSON body.
//
// Every route and record is safe to use from the test while the server answers on its own threads.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testserver {

using Fields = std::vector<std::pair<std::string, std::string>>;

// What the server received.
struct RecordedRequest {
  std::string method;
  std::string path;   // as sent, without the query
  std::string query;  // as sent, without "?"
  Fields params;      // the query's parameters, decoded, in order
  Fields headers;
  std::string body;    // decoded when it was sent with Content-Encoding: gzip
  int remotePort = 0;  // the client's port: two requests with the same one shared a connection

  // The first header field or parameter of that name (header names case-insensitively).
  std::optional<std::string> header(std::string_view name) const;
  std::optional<std::string> param(std::string_view name) const;
};

// What the server answers, and how it misbehaves.
struct Answer {
  enum class Fault {
    None,
    DropConnection,  // close the connection without answering
    TruncateBody,    // declare the whole body's length, send half of it, close
    Raw,             // send `body` as the whole answer, as it stands (a malformed one), and close
  };

  int status = 200;
  Fields headers;
  std::string body;
  int delayMs = 0;    // real time before answering (keep it short; the server's stop cuts it)
  bool gzip = false;  // send the body gzip-compressed with Content-Encoding: gzip
  Fault fault = Fault::None;

  Answer() = default;
  explicit Answer(int status, std::string body = {}) : status(status), body(std::move(body)) {}

  // An answer without a body.
  static Answer empty(int status = 204) { return Answer(status); }
  static Answer json(std::string body, int status = 200);
  static Answer text(std::string body, int status = 200);
  // A 200 application/json answer that does not parse.
  static Answer malformedJson();
  static Answer redirect(std::string location, int status = 302);
  static Answer dropConnection();
  // `bytes` as the whole answer, status line and all, then the connection closes.
  static Answer raw(std::string bytes);

  Answer& withHeader(std::string name, std::string value);
  Answer& withRetryAfter(int seconds) { return withHeader("Retry-After", std::to_string(seconds)); }
  Answer& withDelay(int milliseconds);
  Answer& gzipped();
  Answer& truncated();
};

using Handler = std::function<Answer(const RecordedRequest&)>;

class TestServer {
 public:
  // Starts listening on a free port of 127.0.0.1.
  TestServer();
  ~TestServer();
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  int port() const;
  // "http://127.0.0.1:PORT"
  std::string baseUrl() const;
  // baseUrl() followed by `pathAndQuery`.
  std::string url(std::string_view pathAndQuery) const;

  // Scripts the answer to `method` and `target` (a path, a path with a query, or a prefix ending in "*"),
  // replacing an earlier route of the same method and target.
  void route(const std::string& method, const std::string& target, Answer answer);
  // Answers in turn, in the order the requests arrived; the last one repeats.
  void route(const std::string& method, const std::string& target, std::vector<Answer> answers);
  // Answers with what `handler` returns; it runs on a server thread.
  void route(const std::string& method, const std::string& target, Handler handler);
  void removeAllRoutes();

  std::vector<RecordedRequest> requests() const;
  std::optional<RecordedRequest> lastRequest() const;
  size_t requestCount() const;
  // Requests of that method and path (without the query).
  size_t requestCount(const std::string& method, const std::string& path) const;
  // Waits (real time, bounded) until `count` requests have arrived in all; true when they have.
  [[nodiscard]] bool waitForRequests(size_t count, double timeoutSeconds = 5) const;
  void clearRequests();

  // Stops listening and closes every connection, cutting delays short. Also done by the destructor.
  void stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace testserver
