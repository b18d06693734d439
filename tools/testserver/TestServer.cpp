#include "testserver/TestServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <strings.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <boost/json/object.hpp>
#include <boost/json/serialize.hpp>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace testserver {
namespace {

// A connection serves many requests (so that clients can reuse it) and waits this long for the next one.
constexpr size_t kMaxRequestsPerConnection = 1000;
constexpr int kKeepAliveSeconds = 5;
constexpr int kReadTimeoutMs = 5000;
constexpr int kWriteTimeoutMs = 5000;

// The connection the current server thread is answering on.
thread_local int tCurrentSocket = -1;

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes a query component: %XX escapes and "+" for a space.
std::string decodeQueryComponent(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%' && i + 2 < s.size() && hexValue(s[i + 1]) >= 0 && hexValue(s[i + 2]) >= 0) {
      out += static_cast<char>(hexValue(s[i + 1]) * 16 + hexValue(s[i + 2]));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

Fields parseQuery(std::string_view query) {
  Fields params;
  while (!query.empty()) {
    auto amp = query.find('&');
    auto pair = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    if (pair.empty()) continue;
    auto eq = pair.find('=');
    params.emplace_back(decodeQueryComponent(pair.substr(0, eq)),
                        eq == std::string_view::npos ? std::string() : decodeQueryComponent(pair.substr(eq + 1)));
  }
  return params;
}

std::optional<std::string> findField(const Fields& fields, std::string_view name, bool ignoringCase) {
  for (auto& [key, value] : fields) {
    if (ignoringCase ? equalsIgnoringCase(key, name) : key == name) return value;
  }
  return std::nullopt;
}

std::string gzipCompress(const std::string& data) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("deflateInit2 failed");
  }
  std::string out(deflateBound(&stream, data.size()) + 32, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  int status = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (status != Z_STREAM_END) throw std::runtime_error("gzip compression failed");
  return out;
}

// Waits until `fd` (ignored when negative) is ready for `events`; false on time-out or once the server stops.
bool waitFor(int fd, short events, int stopFd, int timeoutMs) {
  pollfd fds[2] = {{fd, events, 0}, {stopFd, POLLIN, 0}};
  for (;;) {
    int n = ::poll(fds, 2, timeoutMs);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || fds[1].revents) return false;
    return fds[0].revents != 0;
  }
}

void socketAddress(int fd, bool peer, std::string& ip, int& port) {
  sockaddr_storage address{};
  socklen_t length = sizeof(address);
  int rc = peer ? ::getpeername(fd, reinterpret_cast<sockaddr*>(&address), &length)
                : ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  if (rc != 0 || address.ss_family != AF_INET) return;
  auto* in = reinterpret_cast<sockaddr_in*>(&address);
  char text[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &in->sin_addr, text, sizeof(text));
  ip = text;
  port = ntohs(in->sin_port);
}

// One accepted connection as httplib reads and writes it: every wait also ends when the server stops,
// and writes never raise SIGPIPE.
class Connection : public httplib::Stream {
 public:
  Connection(int sock, int stopFd) : sock_(sock), stopFd_(stopFd) {}

  bool waitForRequest(int timeoutMs) const { return begin_ != end_ || waitFor(sock_, POLLIN, stopFd_, timeoutMs); }
  bool is_readable() const override { return waitForRequest(kReadTimeoutMs); }
  bool is_writable() const override { return waitFor(sock_, POLLOUT, stopFd_, kWriteTimeoutMs); }

  ssize_t read(char* ptr, size_t size) override {
    if (begin_ == end_) {
      if (!is_readable()) return -1;
      ssize_t got;
      do {
        got = ::recv(sock_, buffer_, sizeof(buffer_), 0);
      } while (got < 0 && errno == EINTR);
      if (got <= 0) return got;
      begin_ = 0;
      end_ = static_cast<size_t>(got);
    }
    size_t n = std::min(size, end_ - begin_);
    std::memcpy(ptr, buffer_ + begin_, n);
    begin_ += n;
    return static_cast<ssize_t>(n);
  }

  ssize_t write(const char* ptr, size_t size) override {
    if (!is_writable()) return -1;
    ssize_t sent;
    do {
      sent = ::send(sock_, ptr, size, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent;
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { socketAddress(sock_, true, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { socketAddress(sock_, false, ip, port); }
  socket_t socket() const override { return sock_; }

 private:
  int sock_;
  int stopFd_;
  char buffer_[16384];
  size_t begin_ = 0;
  size_t end_ = 0;
};

// A thread per connection: a connection kept open by a client never holds up another one.
class ConnectionThreads : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> fn) override {
    std::lock_guard lock(mutex_);
    std::erase_if(threads_, [](Worker& worker) {
      if (!*worker.done) return false;
      worker.thread.join();
      return true;
    });
    auto done = std::make_shared<std::atomic<bool>>(false);
    threads_.push_back({std::thread([fn = std::move(fn), done] {
                          fn();
                          *done = true;
                        }),
                        done});
  }

  void shutdown() override {
    std::vector<Worker> threads;
    {
      std::lock_guard lock(mutex_);
      threads.swap(threads_);
    }
    for (auto& worker : threads) worker.thread.join();
  }

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  std::mutex mutex_;
  std::vector<Worker> threads_;
};

class HttpServer : public httplib::Server {
 public:
  explicit HttpServer(int stopFd) : stopFd_(stopFd) {
    new_task_queue = [] { return new ConnectionThreads; };
    set_keep_alive_max_count(kMaxRequestsPerConnection);
    set_keep_alive_timeout(kKeepAliveSeconds);
  }

 private:
  bool process_and_close_socket(socket_t sock) override {
    tCurrentSocket = sock;
    int on = 1;  // the head and the body of an answer go out in separate writes
    ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    Connection connection(sock, stopFd_);
    bool ok = true;
    for (size_t served = 0; ok && served < kMaxRequestsPerConnection; ++served) {
      if (!connection.waitForRequest(kKeepAliveSeconds * 1000)) break;
      bool closed = false;
      ok = process_request(connection, served + 1 == kMaxRequestsPerConnection, closed, {});
      if (closed) break;
    }
    tCurrentSocket = -1;
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ok;
  }

  int stopFd_;
};

bool isInternalHeader(const std::string& name) {
  // httplib adds these to every request it reads.
  return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

}  // namespace

std::optional<std::string> RecordedRequest::header(std::string_view name) const {
  return findField(headers, name, true);
}

std::optional<std::string> RecordedRequest::param(std::string_view name) const {
  return findField(params, name, false);
}

Answer Answer::json(std::string body, int status) {
  return Answer(status, std::move(body)).withHeader("Content-Type", "application/json");
}

Answer Answer::text(std::string body, int status) {
  return Answer(status, std::move(body)).withHeader("Content-Type", "text/plain; charset=utf-8");
}

Answer Answer::malformedJson() { return json(R"({"items": [{"id": 1, "title": "Lamp"},)"); }

Answer Answer::redirect(std::string location, int status) {
  return Answer(status).withHeader("Location", std::move(location));
}

Answer Answer::dropConnection() {
  Answer answer;
  answer.fault = Fault::DropConnection;
  return answer;
}

Answer Answer::raw(std::string bytes) {
  Answer answer(200, std::move(bytes));
  answer.fault = Fault::Raw;
  return answer;
}

Answer& Answer::withHeader(std::string name, std::string value) {
  headers.emplace_back(std::move(name), std::move(value));
  return *this;
}

Answer& Answer::withDelay(int milliseconds) {
  delayMs = milliseconds;
  return *this;
}

Answer& Answer::gzipped() {
  gzip = true;
  return *this;
}

Answer& Answer::truncated() {
  fault = Fault::TruncateBody;
  return *this;
}

struct TestServer::Impl {
  struct Route {
    std::string method;
    std::string target;
    std::string path;  // without the query, or the prefix of a "*" route
    Fields query;
    bool prefix = false;
    std::vector<Answer> answers;
    size_t answered = 0;
    Handler handler;
  };

  int stopFd = -1;
  std::unique_ptr<HttpServer> server;
  std::thread listener;
  std::atomic<bool> listening{true};
  int port = 0;
  bool stopped = false;

  mutable std::mutex mutex;
  mutable std::condition_variable arrived;
  std::vector<Route> routes;
  std::vector<RecordedRequest> recorded;

  void addRoute(const std::string& method, const std::string& target, std::vector<Answer> answers, Handler handler) {
    Route route;
    route.method = method;
    route.target = target;
    auto question = target.find('?');
    route.path = target.substr(0, question);
    if (question != std::string::npos) route.query = parseQuery(std::string_view(target).substr(question + 1));
    if (route.path.ends_with('*')) {
      route.prefix = true;
      route.path.pop_back();
    }
    route.answers = std::move(answers);
    route.handler = std::move(handler);
    std::lock_guard lock(mutex);
    std::erase_if(routes, [&](const Route& r) { return r.method == method && r.target == target; });
    routes.push_back(std::move(route));
  }

  // The best route for the request of that method, or nothing.
  Route* match(const RecordedRequest& request, const std::string& method) {
    Route* best = nullptr;
    std::pair<int, size_t> bestScore{0, 0};
    for (auto& route : routes) {
      if (route.method != method) continue;
      std::pair<int, size_t> score;
      if (route.prefix) {
        if (!request.path.starts_with(route.path)) continue;
        score = {1, route.path.size()};
      } else {
        if (request.path != route.path) continue;
        bool hasQuery = std::all_of(route.query.begin(), route.query.end(), [&](const auto& wanted) {
          return std::find(request.params.begin(), request.params.end(), wanted) != request.params.end();
        });
        if (!hasQuery) continue;
        score = {route.query.empty() ? 2 : 3, route.query.size()};
      }
      if (score > bestScore) {
        best = &route;
        bestScore = score;
      }
    }
    return best;
  }

  // Records the request and picks its answer in one step, so scripted answers go out in arrival order
  // whichever server thread runs first.
  Answer recordAndAnswer(const RecordedRequest& request) {
    Handler handler;
    {
      std::lock_guard lock(mutex);
      recorded.push_back(request);
      arrived.notify_all();
      Route* route = match(request, request.method);
      if (!route && request.method == "HEAD") route = match(request, "GET");
      if (!route) {
        boost::json::object body{{"error", "not_found"},
                                 {"message", "No answer scripted for " + request.method + " " + request.path}};
        return Answer::json(boost::json::serialize(body), 404);
      }
      if (!route->handler) {
        size_t index = std::min(route->answered++, route->answers.size() - 1);
        return route->answers[index];
      }
      handler = route->handler;
    }
    return handler(request);
  }

  void handle(const httplib::Request& req, httplib::Response& res) {
    RecordedRequest request;
    request.method = req.method;
    auto question = req.target.find('?');
    request.path = req.target.substr(0, question);
    if (question != std::string::npos) request.query = req.target.substr(question + 1);
    request.params = parseQuery(request.query);
    for (auto& [name, value] : req.headers) {
      if (!isInternalHeader(name)) request.headers.emplace_back(name, value);
    }
    request.body = req.body;
    request.remotePort = req.remote_port;

    Answer answer = recordAndAnswer(request);
    if (answer.delayMs > 0) waitFor(-1, 0, stopFd, answer.delayMs);
    write(answer, res);
  }

  void write(const Answer& answer, httplib::Response& res) {
    if (answer.fault == Answer::Fault::Raw) {
      for (size_t sent = 0; sent < answer.body.size();) {
        ssize_t n = ::send(tCurrentSocket, answer.body.data() + sent, answer.body.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
      }
      ::shutdown(tCurrentSocket, SHUT_RDWR);
      return;
    }
    if (answer.fault == Answer::Fault::DropConnection) {
      // httplib's write of the answer then fails and it closes the connection.
      ::shutdown(tCurrentSocket, SHUT_RDWR);
      return;
    }
    res.status = answer.status;
    std::string contentType;
    for (auto& [name, value] : answer.headers) {
      if (equalsIgnoringCase(name, "Content-Type")) {
        contentType = value;
      } else if (!equalsIgnoringCase(name, "Content-Length")) {
        res.set_header(name, value);
      }
    }
    auto body = std::make_shared<std::string>(answer.gzip ? gzipCompress(answer.body) : answer.body);
    if (answer.gzip) res.set_header("Content-Encoding", "gzip");
    if (body->empty()) {
      if (!contentType.empty()) res.set_header("Content-Type", contentType);
      return;
    }
    // A content provider with the length sends the bytes as they are (httplib compresses a plain body
    // on its own), and lets a truncated answer stop halfway.
    size_t sent = answer.fault == Answer::Fault::TruncateBody ? body->size() / 2 : body->size();
    res.set_content_provider(body->size(), contentType.empty() ? "application/octet-stream" : contentType,
                             [body, sent](size_t offset, size_t length, httplib::DataSink& sink) {
                               if (offset >= sent) return false;
                               return sink.write(body->data() + offset, std::min(length, sent - offset));
                             });
  }
};

TestServer::TestServer() : impl_(std::make_unique<Impl>()) {
  Impl& impl = *impl_;
  impl.stopFd = ::eventfd(0, EFD_CLOEXEC);
  if (impl.stopFd < 0) throw std::runtime_error("test server: eventfd failed");
  impl.server = std::make_unique<HttpServer>(impl.stopFd);
  auto handler = [&impl](const httplib::Request& req, httplib::Response& res) { impl.handle(req, res); };
  impl.server->Get(".*", handler);
  impl.server->Post(".*", handler);
  impl.server->Put(".*", handler);
  impl.server->Patch(".*", handler);
  impl.server->Delete(".*", handler);
  impl.server->Options(".*", handler);
  impl.port = impl.server->bind_to_any_port("127.0.0.1");
  if (impl.port <= 0) throw std::runtime_error("test server: no free port on 127.0.0.1");
  impl.listener = std::thread([&impl] {
    impl.server->listen_after_bind();
    impl.listening = false;
  });
  // stop() works only once the accept loop runs.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!impl.server->is_running() && impl.listening && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

TestServer::~TestServer() {
  stop();
  ::close(impl_->stopFd);
}

int TestServer::port() const { return impl_->port; }

std::string TestServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(impl_->port); }

std::string TestServer::url(std::string_view pathAndQuery) const { return baseUrl() + std::string(pathAndQuery); }

void TestServer::route(const std::string& method, const std::string& target, Answer answer) {
  impl_->addRoute(method, target, {std::move(answer)}, nullptr);
}

void TestServer::route(const std::string& method, const std::string& target, std::vector<Answer> answers) {
  if (answers.empty()) answers.emplace_back();
  impl_->addRoute(method, target, std::move(answers), nullptr);
}

void TestServer::route(const std::string& method, const std::string& target, Handler handler) {
  impl_->addRoute(method, target, {}, std::move(handler));
}

void TestServer::removeAllRoutes() {
  std::lock_guard lock(impl_->mutex);
  impl_->routes.clear();
}

std::vector<RecordedRequest> TestServer::requests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->recorded;
}

std::optional<RecordedRequest> TestServer::lastRequest() const {
  std::lock_guard lock(impl_->mutex);
  if (impl_->recorded.empty()) return std::nullopt;
  return impl_->recorded.back();
}

size_t TestServer::requestCount() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->recorded.size();
}

size_t TestServer::requestCount(const std::string& method, const std::string& path) const {
  std::lock_guard lock(impl_->mutex);
  return std::count_if(impl_->recorded.begin(), impl_->recorded.end(),
                       [&](const RecordedRequest& r) { return r.method == method && r.path == path; });
}

bool TestServer::waitForRequests(size_t count, double timeoutSeconds) const {
  std::unique_lock lock(impl_->mutex);
  return impl_->arrived.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                                 [&] { return impl_->recorded.size() >= count; });
}

void TestServer::clearRequests() {
  std::lock_guard lock(impl_->mutex);
  impl_->recorded.clear();
}

void TestServer::stop() {
  Impl& impl = *impl_;
  if (impl.stopped) return;
  impl.stopped = true;
  uint64_t one = 1;
  [[maybe_unused]] auto written = ::write(impl.stopFd, &one, sizeof(one));
  impl.server->stop();
  if (impl.listener.joinable()) impl.listener.join();
}

}  // namespace testserver
