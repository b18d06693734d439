#pragma once
// The wire layer of the legacy REST client: one call (resource path, method, query parameters, text body)
// becomes one HTTP request on the marketplace API host or the mobile API host, sent at once through the
// platform's HTTP client; the answer reaches the delegate on the main loop as a VDResponse (status below
// 400) or as an error (status 400 or more: domain "HTTPPropertyStatusCode", the status as code and the body
// under "response"; transport failures keep the platform's URL error).
//
// The URL (originalURL) may hold the user's access token: it is never logged nor shown by description().

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "Foundation/Errors/Error.h"
#include "Foundation/Http/HttpClient.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

class VDRequest;

inline const std::string kVDHTTPStatusErrorDomain = "HTTPPropertyStatusCode";
// The user-info key of the body of a failed answer.
inline const std::string kVDErrorResponseKey = "response";
// A parameter holding picture bytes (a string of raw bytes) turns the request into a picture upload.
inline const std::string kVDImageDataKey = "VDImageDataKey";

// The outcome of a transfer whose status is below 400.
class VDResponse : public platform::Object {
  VD_OBJECT(VDResponse)

 public:
  // The body as text; nothing when it is not valid UTF-8.
  std::optional<std::string> responseBody;
  std::map<std::string, std::string> header;
  int64_t statusCode = 0;
  // The raw body, only when responseBody is nothing.
  std::optional<std::string> data;

  std::string description() const override;
};

// The legacy callbacks; every one is optional (the defaults do nothing).
class VDRequestDelegate {
 public:
  virtual ~VDRequestDelegate() = default;
  virtual void didLoadResponse(const platform::Ref<VDResponse>& response) {}
  virtual void didFailWithError(const platform::Error& error) {}
  virtual void didNotAuthorize(bool notAuthorized) {}
  virtual void didFinishLoginWillFireRequest(const platform::Ref<VDRequest>& request) {}
  virtual void didReceiveData(const std::string& data) {}
  virtual void didSendBodyData(int64_t bytesWritten, int64_t totalBytesWritten, int64_t totalBytesExpectedToWrite) {}
};

class VDRequestCancelatorDelegate {
 public:
  virtual ~VDRequestCancelatorDelegate() = default;
  virtual void requestDidCancel(const platform::Ref<VDRequest>& request) = 0;
};

// What legacy services adopt: start and invalidate.
class VDServiceProtocol {
 public:
  virtual ~VDServiceProtocol() = default;
  virtual void request() = 0;
  virtual void invalidate() = 0;
};

class VDRequest : public platform::Object, public VDServiceProtocol {
  VD_OBJECT(VDRequest)

 public:
  // uri = the marketplace API host's base URL; time-out 30 seconds.
  VDRequest();
  ~VDRequest() override;

  // The call with content type "application/json".
  void requestHttpMethodWithParamsBodyDelegateIsMobile(const std::string& resource, const std::string& httpMethod,
                                                       const std::optional<platform::json::Object>& params,
                                                       const std::optional<std::string>& body,
                                                       const std::weak_ptr<VDRequestDelegate>& delegate, bool isMobile);
  // Builds the request and starts it: "@me@" in the path becomes the signed-in user's id, the core SDK's
  // generic headers are set, a body is sent with its type and length, and a picture parameter makes it
  // a multipart upload.
  void requestHttpMethodContentTypeWithParamsBodyDelegateIsMobile(
      const std::string& resource, const std::string& httpMethod, const std::string& contentType,
      const std::optional<platform::json::Object>& params, const std::optional<std::string>& body,
      const std::weak_ptr<VDRequestDelegate>& delegate, bool isMobile);
  // The base, the path and the query: text values percent-encoded (unreserved characters only kept), numbers
  // written as numbers, other values left out; names encoded the same way. No "?" without a pair.
  std::string getURLWithParamsIsMobile(const std::string& resource, const std::optional<platform::json::Object>& params,
                                       bool isMobile);
  // Stops the transfer (nothing reaches the delegate afterwards) and tells the cancel listener.
  void cancel();
  void invalidate() override { cancel(); }
  // The transfer starts when the request is built.
  void request() override {}

  const std::weak_ptr<VDRequestDelegate>& delegate() const { return delegate_; }
  void setDelegate(const std::weak_ptr<VDRequestDelegate>& delegate) { delegate_ = delegate; }
  void setCancelatorDelegate(const std::weak_ptr<VDRequestCancelatorDelegate>& listener) { cancelator_ = listener; }
  const std::string& uri() const { return uri_; }
  void setUri(std::string uri) { uri_ = std::move(uri); }
  double timeOutInterval() const { return timeOutInterval_; }
  const std::string& originalURL() const { return originalURL_; }
  int64_t statusCode() const { return statusCode_; }
  const std::optional<std::string>& location() const { return location_; }
  const std::map<std::string, std::string>& allHeaderFields() const { return allHeaderFields_; }
  // The request as sent (tests and the picture upload look at it).
  const std::optional<platform::HttpRequest>& sentRequest() const { return sentRequest_; }
  bool isRunning() const { return task_ != nullptr; }

  std::string description() const override;

 private:
  void handleResult(platform::Result<platform::HttpResponse> result);

  std::weak_ptr<VDRequestDelegate> delegate_;
  std::weak_ptr<VDRequestCancelatorDelegate> cancelator_;
  platform::Ref<platform::HttpTask> task_;
  std::string responseData_;
  int64_t statusCode_ = 0;
  std::optional<std::string> location_;
  std::map<std::string, std::string> allHeaderFields_;
  std::string uri_;
  double timeOutInterval_ = 30;
  std::string originalURL_;
  std::optional<platform::HttpRequest> sentRequest_;
  bool cancelled_ = false;
};

class VDRequestUtils {
 public:
  static inline const std::string kBoundary = "----------------------------50a03459df9e";
  // The multipart picture upload of the bytes under kVDImageDataKey (not started).
  static platform::HttpRequest createRequestForImageForURLWithParamsWithHTTPMethod(const std::string& url,
                                                                                   const platform::json::Object& params,
                                                                                   const std::string& httpMethod);
};

// The marketplace's JSON error body read out of a failed request's error.
class VDError : public platform::Error {
 public:
  explicit VDError(const platform::Error& error);

  std::optional<std::string> message;
  std::optional<platform::json::Array> cause;
  std::optional<std::string> error;

  // A device without a connection (-1009) or a status of 500 or more.
  bool canRetry() const;
};
