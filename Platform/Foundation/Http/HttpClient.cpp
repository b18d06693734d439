#include "Foundation/Http/HttpClient.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "Foundation/Testing/Reset.h"
#include "Foundation/Threads/MainLoop.h"

namespace platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

const std::string kDebugDescriptionKey = "NSDebugDescription";
constexpr long kMaxRedirects = 16;
constexpr long kMaxConnectionsPerHost = 6;

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

std::string describe(int64_t code) {
  switch (code) {
    case URLError::kCancelled:
      return "cancelled";
    case URLError::kBadURL:
      return "bad URL";
    case URLError::kTimedOut:
      return "The request timed out.";
    case URLError::kUnsupportedURL:
      return "unsupported URL";
    case URLError::kCannotFindHost:
      return "A server with the specified hostname could not be found.";
    case URLError::kCannotConnectToHost:
      return "Could not connect to the server.";
    case URLError::kNetworkConnectionLost:
      return "The network connection was lost.";
    case URLError::kHTTPTooManyRedirects:
      return "too many HTTP redirects";
    case URLError::kNotConnectedToInternet:
      return "The Internet connection appears to be offline.";
    case URLError::kBadServerResponse:
      return "bad server response";
    case URLError::kCannotDecodeContentData:
      return "cannot decode content data";
    case URLError::kDataLengthExceedsMaximum:
      return "resource exceeds maximum size";
    case URLError::kSecureConnectionFailed:
      return "An SSL error has occurred and a secure connection to the server cannot be made.";
    default:
      return "unknown error";
  }
}

Error urlError(int64_t code, const std::string& url, const std::string& detail = {}) {
  Error error(kURLErrorDomain, code, describe(code));
  error.userInfo[kErrorFailingURLStringKey] = url;
  if (!detail.empty()) error.userInfo[kDebugDescriptionKey] = detail;
  return error;
}

int64_t codeForCurl(CURLcode code, long osErrno, bool tooLarge) {
  switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
      return URLError::kUnsupportedURL;
    case CURLE_URL_MALFORMAT:
      return URLError::kBadURL;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return URLError::kCannotFindHost;
    case CURLE_COULDNT_CONNECT:
      return osErrno == ENETUNREACH || osErrno == ENETDOWN ? URLError::kNotConnectedToInternet
                                                           : URLError::kCannotConnectToHost;
    case CURLE_OPERATION_TIMEDOUT:
      return URLError::kTimedOut;
    case CURLE_TOO_MANY_REDIRECTS:
      return URLError::kHTTPTooManyRedirects;
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
      return URLError::kNetworkConnectionLost;
    case CURLE_WEIRD_SERVER_REPLY:
      return URLError::kBadServerResponse;
    case CURLE_BAD_CONTENT_ENCODING:
      return URLError::kCannotDecodeContentData;
    case CURLE_FILESIZE_EXCEEDED:
      return URLError::kDataLengthExceedsMaximum;
    case CURLE_WRITE_ERROR:
      return tooLarge ? URLError::kDataLengthExceedsMaximum : URLError::kUnknown;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CLIENTCERT:
      return URLError::kSecureConnectionFailed;
    default:
      return URLError::kUnknown;
  }
}

bool isToken(std::string_view s) {
  if (s.empty()) return false;
  for (unsigned char c : s) {
    if (c <= 32 || c >= 127 ||
        std::string_view("()<>@,;:\\\"/[]?={}").find(static_cast<char>(c)) != std::string_view::npos) {
      return false;
    }
  }
  return true;
}

bool isFieldValue(std::string_view s) {
  for (unsigned char c : s) {
    if (c == '\r' || c == '\n' || c == '\0') return false;
  }
  return true;
}

// The scheme of an absolute URL ("" when there is none).
std::string_view schemeOf(std::string_view url) {
  auto colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0]))) return {};
  for (unsigned char c : url.substr(0, colon)) {
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return {};
  }
  return url.substr(0, colon);
}

// "scheme://host:port" of `location` read against `base` (a relative location keeps base's origin), or
// nothing when it does not parse.
std::optional<std::string> originOf(const std::string& base, const std::string& location) {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
  if (!url || curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK ||
      curl_url_set(url.get(), CURLUPART_URL, location.c_str(), 0) != CURLUE_OK) {
    return std::nullopt;
  }
  std::string origin;
  for (auto [part, flags] :
       {std::pair{CURLUPART_SCHEME, 0u}, {CURLUPART_HOST, 0u}, {CURLUPART_PORT, CURLU_DEFAULT_PORT}}) {
    char* text = nullptr;
    if (curl_url_get(url.get(), part, &text, flags) != CURLUE_OK || !text) return std::nullopt;
    for (char* c = text; *c; ++c) origin += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    origin += part == CURLUPART_PORT ? "" : (part == CURLUPART_SCHEME ? "://" : ":");
    curl_free(text);
  }
  return origin;
}

// Whether the request has a body that curl sends again when a 307 or 308 answer sends it elsewhere.
bool sendsBody(const HttpRequest& request) {
  const std::string& method = request.method;
  return method == "POST" || method == "PUT" || method == "PATCH" || !request.body.empty();
}

// What is wrong with the request before anything is sent, or nothing.
std::optional<Error> checkRequest(const HttpRequest& request) {
  // curl reads the URL up to its first NUL: the rest would be dropped without a word.
  if (request.url.find('\0') != std::string::npos) return urlError(URLError::kBadURL, request.url, "NUL in the URL");
  auto scheme = schemeOf(request.url);
  if (scheme.empty()) return urlError(URLError::kBadURL, request.url, "not an absolute URL");
  if (!equalsIgnoringCase(scheme, "http") && !equalsIgnoringCase(scheme, "https")) {
    return urlError(URLError::kUnsupportedURL, request.url, "only http and https are supported");
  }
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, request.url.c_str(), 0) != CURLUE_OK) {
    return urlError(URLError::kBadURL, request.url, "malformed URL");
  }
  if (!isToken(request.method)) return urlError(URLError::kBadURL, request.url, "invalid HTTP method");
  for (auto& [name, value] : request.headers) {
    if (!isToken(name) || !isFieldValue(value)) {
      return urlError(URLError::kBadURL, request.url, "invalid header field \"" + name + "\"");
    }
  }
  return std::nullopt;
}

// Tasks whose completion has not run yet, so that the fixture's reset can drop them.
struct PendingTasks {
  std::mutex mutex;
  std::unordered_map<uint64_t, Weak<HttpTask>> tasks;
  uint64_t nextId = 1;

  static PendingTasks& shared() {
    static auto* pending = new PendingTasks;  // never destroyed: tasks may finish during exit
    return *pending;
  }
};

}  // namespace

std::optional<std::string> findHeader(const HttpHeaders& headers, std::string_view name) {
  for (auto& [field, value] : headers) {
    if (equalsIgnoringCase(field, name)) return value;
  }
  return std::nullopt;
}

void HttpRequest::setHeader(std::string name, std::string value) {
  std::erase_if(headers, [&](const auto& field) { return equalsIgnoringCase(field.first, name); });
  headers.emplace_back(std::move(name), std::move(value));
}

struct HttpTaskAccess {
  static Ref<HttpTask> make(HttpRequest request, HttpCompletion completion) {
    auto& pending = PendingTasks::shared();
    std::lock_guard lock(pending.mutex);
    auto task =
        std::make_shared<HttpTask>(HttpTask::Key{}, pending.nextId++, std::move(request), std::move(completion));
    pending.tasks.emplace(task->id_, task);
    return task;
  }
  static uint64_t id(const HttpTask& task) { return task.id_; }
  static bool streams(const HttpTask& task) { return task.streams_; }
  static void setStream(HttpTask& task, HttpStreamHandlers handlers) {
    task.stream_ = std::move(handlers);
    task.streams_ = true;
  }
  // Main loop: hands a streamed answer head or chunk over unless the task has finished (cancelled).
  static void deliverHead(const Ref<HttpTask>& task, const HttpResponse& head) {
    assertOnMainLoop();
    if (!isFinished(*task) && task->stream_.didReceiveResponse) task->stream_.didReceiveResponse(head);
  }
  static void deliverChunk(const Ref<HttpTask>& task, std::string chunk) {
    assertOnMainLoop();
    if (!isFinished(*task) && task->stream_.didReceiveData) task->stream_.didReceiveData(std::move(chunk));
  }
  static bool isFinished(const HttpTask& task) { return task.finished_.load(); }

  // Marks the task finished; true for the one caller that did it.
  static bool finish(HttpTask& task) {
    if (task.finished_.exchange(true)) return false;
    auto& pending = PendingTasks::shared();
    std::lock_guard lock(pending.mutex);
    pending.tasks.erase(task.id_);
    return true;
  }
  // Main loop: runs the completion if it is still there.
  static void complete(HttpTask& task, Result<HttpResponse> result) {
    assertOnMainLoop();
    auto completion = std::move(task.completion_);
    task.completion_ = nullptr;
    if (completion) completion(std::move(result));
  }
  // Main loop: delivers a result unless the task was cancelled or dropped first.
  static void deliver(const Ref<HttpTask>& task, Result<HttpResponse> result) {
    if (finish(*task)) complete(*task, std::move(result));
  }
  // Main loop: forgets every pending task without calling its completion.
  static void abandonAll() {
    std::unordered_map<uint64_t, Weak<HttpTask>> tasks;
    {
      auto& pending = PendingTasks::shared();
      std::lock_guard lock(pending.mutex);
      tasks.swap(pending.tasks);
    }
    for (auto& [id, weak] : tasks) {
      if (auto task = weak.lock()) {
        task->finished_ = true;
        task->completion_ = nullptr;
      }
    }
  }
};

namespace {

// One request on the worker thread.
struct Transfer {
  Ref<HttpTask> task;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  HttpResponse response;
  int blockStatus = 0;        // status of the header block being read
  std::string blockLocation;  // the Location of the header block being read
  bool tooLarge = false;
  // A 307/308 answer would have sent the body to another origin: the transfer stopped at that answer.
  bool stoppedAtRedirect = false;
  // Set once the request is on its way (a connection is up), not while it waits for a free connection: the
  // time-out counts from then. Connecting has its own limit of the same length, counted by curl.
  bool sent = false;
  SteadyClock::time_point lastActivity = SteadyClock::now();
  SteadyClock::duration idleLimit{};
  curl_off_t lastDownloaded = 0;
  curl_off_t lastUploaded = 0;
  char errorText[CURL_ERROR_SIZE] = {};
  size_t streamed = 0;  // body bytes handed over so far (streaming tasks)

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headerList);
  }
  const HttpRequest& request() const { return task->request(); }
  void touch() { lastActivity = SteadyClock::now(); }
  std::string currentUrl() const {
    char* url = nullptr;
    curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &url);
    return url ? std::string(url) : request().url;
  }
};

size_t onHeader(char* data, size_t size, size_t count, void* context) {
  auto* transfer = static_cast<Transfer*>(context);
  size_t length = size * count;
  transfer->touch();
  std::string_view line(data, length);
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  auto& headers = transfer->response.headers;
  if (line.starts_with("HTTP/")) {
    // A new answer (after a redirect or an interim 1xx): only the last one counts.
    headers.clear();
    transfer->response.body.clear();
    auto space = line.find(' ');
    transfer->blockStatus =
        space == std::string_view::npos ? 0 : std::atoi(std::string(line.substr(space + 1, 3)).c_str());
    transfer->blockLocation.clear();
  } else if (line.empty()) {
    int status = transfer->blockStatus;
    bool redirect = status == 300 || status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
    if (redirect && !transfer->blockLocation.empty() && transfer->request().followRedirects) {
      // 307 and 308 keep the method and the body; the body never goes to another origin.
      const std::string current = transfer->currentUrl();
      if ((status == 307 || status == 308) && sendsBody(transfer->request()) &&
          originOf(current, transfer->blockLocation) != originOf(current, current)) {
        transfer->stoppedAtRedirect = true;
        return 0;  // stops the transfer; finish() answers with this redirect
      }
      transfer->response.redirects.push_back(current);
    } else if (status >= 200 && HttpTaskAccess::streams(*transfer->task)) {
      HttpResponse head;
      head.statusCode = status;
      head.url = transfer->currentUrl();
      head.headers = headers;
      dispatchAsyncMain([task = transfer->task, head = std::move(head)] { HttpTaskAccess::deliverHead(task, head); });
    }
  } else if ((line.front() == ' ' || line.front() == '\t') && !headers.empty()) {
    headers.back().second += " " + std::string(trim(line));
  } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
    auto name = trim(line.substr(0, colon));
    if (equalsIgnoringCase(name, "Location")) transfer->blockLocation = trim(line.substr(colon + 1));
    headers.emplace_back(std::string(name), std::string(trim(line.substr(colon + 1))));
  }
  return length;
}

size_t onBody(char* data, size_t size, size_t count, void* context) {
  auto* transfer = static_cast<Transfer*>(context);
  size_t length = size * count;
  transfer->touch();
  const size_t received = HttpTaskAccess::streams(*transfer->task) ? transfer->streamed : transfer->response.body.size();
  if (received + length > transfer->request().maxResponseSize) {
    transfer->tooLarge = true;
    return 0;  // fails the transfer with CURLE_WRITE_ERROR
  }
  if (HttpTaskAccess::streams(*transfer->task)) {
    transfer->streamed += length;
    dispatchAsyncMain([task = transfer->task, chunk = std::string(data, length)]() mutable {
      HttpTaskAccess::deliverChunk(task, std::move(chunk));
    });
    return length;
  }
  transfer->response.body.append(data, length);
  return length;
}

int onProgress(void* context, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded) {
  auto* transfer = static_cast<Transfer*>(context);
  if (downloaded != transfer->lastDownloaded || uploaded != transfer->lastUploaded) {
    transfer->lastDownloaded = downloaded;
    transfer->lastUploaded = uploaded;
    transfer->touch();
  }
  return 0;
}

// Called by curl right before the request goes out on a connection (new or reused).
int onSend(void* context, char*, char*, int, int) {
  auto* transfer = static_cast<Transfer*>(context);
  transfer->sent = true;
  transfer->touch();
  return CURL_PREREQFUNC_OK;
}

// The worker thread and its curl multi handle, one for the process.
class Engine {
 public:
  // The engine, started on first use. It stops at exit and is never destroyed, so that a late call is safe.
  static Engine* get() {
    static Engine* engine = [] {
      instance() = new Engine;
      std::atexit([] { instance().load()->shutdown(); });
      return instance().load();
    }();
    return engine;
  }
  // The engine if it was started, without starting it.
  static Engine* existing() { return instance(); }

  // False once the process is exiting.
  bool start(Ref<HttpTask> task) {
    std::lock_guard lock(mutex_);
    if (!multi_ || stopping_) return false;
    toAdd_.push_back(std::move(task));
    curl_multi_wakeup(multi_);
    return true;
  }

  // Makes the worker drop the transfers of tasks that were cancelled or dropped.
  void wake() {
    std::lock_guard lock(mutex_);
    if (multi_) curl_multi_wakeup(multi_);
  }

 private:
  Engine() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, kMaxConnectionsPerHost);
    thread_ = std::thread([this] { run(); });
  }

  static std::atomic<Engine*>& instance() {
    static std::atomic<Engine*> engine{nullptr};
    return engine;
  }

  void shutdown() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
      if (multi_) curl_multi_wakeup(multi_);
    }
    if (thread_.joinable()) thread_.join();
  }

  void run() {
    for (;;) {
      std::vector<Ref<HttpTask>> adds;
      {
        std::lock_guard lock(mutex_);
        if (stopping_) break;
        adds.swap(toAdd_);
      }
      dropFinishedTasks();
      for (auto& task : adds) {
        if (!HttpTaskAccess::isFinished(*task)) add(std::move(task));
      }

      int running = 0;
      curl_multi_perform(multi_, &running);
      int queued = 0;
      while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (transfer) finish(*transfer, message->data.result);
      }
      curl_multi_poll(multi_, nullptr, 0, expireIdleTransfers(), nullptr);
    }
    while (!transfers_.empty()) drop(transfers_.begin()->first);
    std::lock_guard lock(mutex_);
    curl_multi_cleanup(multi_);
    multi_ = nullptr;
  }

  void add(Ref<HttpTask> task) {
    auto transfer = std::make_unique<Transfer>();
    transfer->task = std::move(task);
    transfer->easy = curl_easy_init();
    if (!transfer->easy) {
      post(*transfer, urlError(URLError::kUnknown, transfer->request().url, "out of memory"));
      return;
    }
    configure(*transfer);
    if (curl_multi_add_handle(multi_, transfer->easy) != CURLM_OK) {
      post(*transfer, urlError(URLError::kUnknown, transfer->request().url, "could not start the transfer"));
      return;
    }
    transfers_.emplace(HttpTaskAccess::id(*transfer->task), std::move(transfer));
  }

  static void configure(Transfer& transfer) {
    CURL* easy = transfer.easy;
    const HttpRequest& request = transfer.request();
    // Not a positive number: the default. At most a day, which is as good as no limit.
    TimeInterval timeout = std::isfinite(request.timeout) && request.timeout > 0 ? request.timeout : 60;
    timeout = std::min(timeout, 86400.0);
    transfer.idleLimit = std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(timeout));

    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(std::min<uint64_t>(request.maxResponseSize, INT64_MAX)));
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, onSend);
    curl_easy_setopt(easy, CURLOPT_PREREQDATA, &transfer);
    // Counted by curl from when the transfer leaves the queue for a free connection.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::ceil(timeout * 1000)));

    for (auto& [name, value] : request.headers) {
      if (equalsIgnoringCase(name, "Content-Length")) continue;  // follows from the body
      // "Name;" is how curl sends a field with an empty value.
      std::string line = name;
      line += value.empty() ? ";" : ": ";
      line += value;
      transfer.headerList = curl_slist_append(transfer.headerList, line.c_str());
    }
    // No "Expect: 100-continue" round trip before a large body unless the caller asks for it.
    if (!request.header("Expect")) transfer.headerList = curl_slist_append(transfer.headerList, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headerList);

    const std::string& method = request.method;
    if (method == "HEAD") {
      curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (method == "POST") {
      // A plain POST, so that a 301/302/303 turns it into a GET as browsers do.
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
    } else if (method != "GET" || !request.body.empty()) {
      curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
    }
    // An empty body of a method that carries one still goes out, as "Content-Length: 0".
    if (method == "POST" || method == "PUT" || method == "PATCH" || !request.body.empty()) {
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    }
  }

  void finish(Transfer& transfer, CURLcode code) {
    uint64_t id = HttpTaskAccess::id(*transfer.task);
    if (transfer.stoppedAtRedirect) {
      // The redirect is the answer, as when redirects are not followed.
      transfer.response.statusCode = transfer.blockStatus;
      transfer.response.url = transfer.currentUrl();
      post(transfer, std::move(transfer.response));
    } else if (code == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
      transfer.response.statusCode = static_cast<int>(status);
      transfer.response.url = transfer.currentUrl();
      post(transfer, std::move(transfer.response));
    } else {
      long osErrno = 0;
      curl_easy_getinfo(transfer.easy, CURLINFO_OS_ERRNO, &osErrno);
      std::string detail = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(code);
      int64_t urlCode = codeForCurl(code, osErrno, transfer.tooLarge);
      // The URL's scheme was checked before sending, so unless a redirect named another scheme, curl's
      // "unsupported protocol" is about an answer whose status line it cannot read.
      bool redirecting = transfer.blockStatus / 100 == 3 && !transfer.blockLocation.empty();
      if (code == CURLE_UNSUPPORTED_PROTOCOL && !redirecting) urlCode = URLError::kBadServerResponse;
      post(transfer, urlError(urlCode, transfer.currentUrl(), detail));
    }
    drop(id);
  }

  // Fails every transfer that stayed without progress for longer than its timeout; returns how long the
  // worker may then wait, in milliseconds.
  int expireIdleTransfers() {
    auto now = SteadyClock::now();
    auto wait = std::chrono::milliseconds(1000);
    std::vector<uint64_t> expired;
    for (auto& [id, transfer] : transfers_) {
      if (!transfer->sent) continue;  // still waiting for a connection: curl's connect limit applies
      auto deadline = transfer->lastActivity + transfer->idleLimit;
      if (deadline <= now) {
        expired.push_back(id);
      } else {
        wait = std::min(wait, std::chrono::ceil<std::chrono::milliseconds>(deadline - now));
      }
    }
    for (auto id : expired) {
      auto& transfer = *transfers_.at(id);
      post(transfer, urlError(URLError::kTimedOut, transfer.currentUrl()));
      drop(id);
    }
    return expired.empty() ? static_cast<int>(wait.count()) : 0;
  }

  static void post(Transfer& transfer, Result<HttpResponse> result) {
    dispatchAsyncMain([task = transfer.task, result = std::move(result)]() mutable {
      HttpTaskAccess::deliver(task, std::move(result));
    });
  }

  // A task that finished while its transfer runs was cancelled or dropped: it gets no answer.
  void dropFinishedTasks() {
    std::vector<uint64_t> finished;
    for (auto& [id, transfer] : transfers_) {
      if (HttpTaskAccess::isFinished(*transfer->task)) finished.push_back(id);
    }
    for (auto id : finished) drop(id);
  }

  void drop(uint64_t id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    curl_multi_remove_handle(multi_, it->second->easy);
    transfers_.erase(it);
  }

  std::mutex mutex_;
  std::vector<Ref<HttpTask>> toAdd_;
  bool stopping_ = false;
  CURLM* multi_ = nullptr;
  std::thread thread_;
  std::unordered_map<uint64_t, std::unique_ptr<Transfer>> transfers_;  // worker thread only
};

// The fixture's reset: no request of one test answers into the next.
void dropRequestsInFlight() {
  HttpTaskAccess::abandonAll();
  if (auto* engine = Engine::existing()) engine->wake();
}
[[maybe_unused]] const bool kResetRegistered = (registerReset("HttpClient.requests", dropRequestsInFlight), true);

}  // namespace

HttpTask::HttpTask(Key, uint64_t id, HttpRequest request, HttpCompletion completion)
    : id_(id), request_(std::move(request)), completion_(std::move(completion)) {}

void HttpTask::cancel() {
  if (!HttpTaskAccess::finish(*this)) return;
  if (auto* engine = Engine::existing()) engine->wake();
  dispatchAsyncMain([task = self<HttpTask>()] {
    HttpTaskAccess::complete(*task, urlError(URLError::kCancelled, task->request().url));
  });
}

Ref<HttpClient> HttpClient::shared() {
  static SharedInstance<HttpClient> instance("HttpClient");
  return instance.get();
}

size_t HttpClient::requestsInFlight() {
  auto& pending = PendingTasks::shared();
  std::lock_guard lock(pending.mutex);
  return pending.tasks.size();
}

Ref<HttpTask> HttpClient::send(HttpRequest request, HttpCompletion completion) {
  return start(std::move(request), std::nullopt, std::move(completion));
}

Ref<HttpTask> HttpClient::stream(HttpRequest request, HttpStreamHandlers handlers, HttpCompletion completion) {
  return start(std::move(request), std::move(handlers), std::move(completion));
}

Ref<HttpTask> HttpClient::start(HttpRequest request, std::optional<HttpStreamHandlers> handlers,
                                HttpCompletion completion) {
  auto failure = checkRequest(request);
  auto task = HttpTaskAccess::make(std::move(request), std::move(completion));
  if (handlers) HttpTaskAccess::setStream(*task, std::move(*handlers));
  if (!failure && !Engine::get()->start(task)) {
    failure = urlError(URLError::kUnknown, task->request().url, "the HTTP client has shut down");
  }
  if (failure) {
    dispatchAsyncMain(
        [task, error = std::move(*failure)]() mutable { HttpTaskAccess::deliver(task, std::move(error)); });
  }
  return task;
}

}  // namespace platform
