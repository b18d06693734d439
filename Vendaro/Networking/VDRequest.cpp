#include "Vendaro/Networking/VDRequest.h"

#include <cstdio>

#include "Foundation/Text/Text.h"
#include "Foundation/Url/Url.h"
#include "KeltoSDK/LibraryComponents/SDK/VDSDK.h"
#include "VDCommons/Extensions/VDJSONExtensions.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "Vendaro/Utilities/VDUtil.h"

namespace {

constexpr double kPictureUploadTimeout = 600;

// Every byte but the unreserved characters A-Z a-z 0-9 - . _ ~ as %XX (upper-case hex).
std::string encodeQueryPart(std::string_view text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

// A query value as text: a string, or a number written as a number. Other values are not sent.
std::optional<std::string> queryValue(const platform::json::Value& value) {
  if (value.is_string()) return std::string(value.get_string());
  if (value.is_number()) return platform::json::asStringLike(value);
  return std::nullopt;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
  size_t at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
  return text;
}

}  // namespace

std::string VDResponse::description() const {
  return "Class: VDResponse \nStatusCode:" + std::to_string(statusCode) +
         " \nResponseBody:" + responseBody.value_or("(null)");
}

VDRequest::VDRequest() : uri_(VDNetworkingEnvironment::baseURLString(VDApiHost::Api)) {}

VDRequest::~VDRequest() {
  delegate_.reset();
  if (task_) task_->cancel();
}

std::string VDRequest::description() const {
  // The URL may carry the access token: only the path is shown.
  auto url = platform::Url::parse(originalURL_);
  return "VDRequest " + (url ? url->percentEncodedPath() : std::string("(no URL)")) +
         " status:" + std::to_string(statusCode_);
}

std::string VDRequest::getURLWithParamsIsMobile(const std::string& resource,
                                                const std::optional<platform::json::Object>& params, bool isMobile) {
  if (isMobile) uri_ = VDNetworkingEnvironment::baseURLString(VDApiHost::Mobile);
  std::string url = uri_ + resource;
  if (!params) return url;
  std::string joined;
  for (const auto& member : *params) {
    auto value = queryValue(member.value());
    if (!value) continue;
    if (!joined.empty()) joined += "&";
    joined += encodeQueryPart(member.key()) + "=" + encodeQueryPart(*value);
  }
  if (joined.empty()) return url;
  return url + "?" + joined;
}

void VDRequest::requestHttpMethodWithParamsBodyDelegateIsMobile(
    const std::string& resource, const std::string& httpMethod, const std::optional<platform::json::Object>& params,
    const std::optional<std::string>& body, const std::weak_ptr<VDRequestDelegate>& delegate, bool isMobile) {
  requestHttpMethodContentTypeWithParamsBodyDelegateIsMobile(resource, httpMethod, "application/json", params, body,
                                                             delegate, isMobile);
}

void VDRequest::requestHttpMethodContentTypeWithParamsBodyDelegateIsMobile(
    const std::string& resource, const std::string& httpMethod, const std::string& contentType,
    const std::optional<platform::json::Object>& params, const std::optional<std::string>& body,
    const std::weak_ptr<VDRequestDelegate>& delegate, bool isMobile) {
  delegate_ = delegate;
  std::string path = resource;
  auto session = VDRestClientManager::sharedInstance()->session();
  if (session && session->userId()) {
    path = replaceAll(path, "@me@", platform::percentEncode(*session->userId(), platform::Allowed::PathSegment));
  }
  originalURL_ = getURLWithParamsIsMobile(path, params, isMobile);

  platform::HttpRequest request(originalURL_, httpMethod);
  request.timeout = timeOutInterval_;
  VDSDK::sharedInstance()->setGenericHeadersForRequest(request);
  if (body) {
    request.setHeader("Content-Type", contentType);
    request.body = *body;
    request.setHeader("Content-Length", std::to_string(body->size()));
  }
  if (params && params->contains(kVDImageDataKey)) {
    request = VDRequestUtils::createRequestForImageForURLWithParamsWithHTTPMethod(originalURL_, *params, httpMethod);
  }
  sentRequest_ = request;
  std::weak_ptr<VDRequest> weak = weakSelf<VDRequest>();
  task_ = platform::HttpClient::shared()->send(std::move(request), [weak](platform::Result<platform::HttpResponse> r) {
    if (auto self = weak.lock()) self->handleResult(std::move(r));
  });
}

void VDRequest::handleResult(platform::Result<platform::HttpResponse> result) {
  task_.reset();
  if (cancelled_) return;
  auto delegate = delegate_.lock();
  if (!result) {
    if (delegate) delegate->didFailWithError(result.error());
    return;
  }
  const platform::HttpResponse& response = *result;
  responseData_.clear();
  statusCode_ = response.statusCode;
  location_ = response.header("Location");
  allHeaderFields_.clear();
  for (const auto& [name, value] : response.headers) allHeaderFields_.emplace(name, value);
  responseData_ = response.body;
  if (delegate && !responseData_.empty()) delegate->didReceiveData(responseData_);
  if (cancelled_) return;

  std::optional<std::string> text;
  if (platform::text::isValidUtf8(responseData_)) text = responseData_;
  delegate = delegate_.lock();
  if (!delegate) return;
  if (statusCode_ < 400) {
    auto answer = std::make_shared<VDResponse>();
    answer->responseBody = text;
    answer->statusCode = statusCode_;
    answer->header = allHeaderFields_;
    if (!text) answer->data = responseData_;
    delegate->didLoadResponse(answer);
    return;
  }
  platform::Error error(kVDHTTPStatusErrorDomain, statusCode_);
  error.userInfo.clear();
  if (text) error.userInfo[kVDErrorResponseKey] = *text;
  error.response = std::make_shared<platform::HttpResponse>(response);
  delegate->didFailWithError(error);
}

void VDRequest::cancel() {
  cancelled_ = true;
  if (task_) {
    task_->cancel();
    task_.reset();
  }
  if (auto listener = cancelator_.lock()) listener->requestDidCancel(self<VDRequest>());
}

platform::HttpRequest VDRequestUtils::createRequestForImageForURLWithParamsWithHTTPMethod(
    const std::string& url, const platform::json::Object& params, const std::string& httpMethod) {
  platform::HttpRequest request(url, httpMethod);
  request.timeout = kPictureUploadTimeout;
  request.setHeader("Content-Type", "multipart/form-data; boundary=" + kBoundary);
  std::string picture;
  if (const auto* value = params.if_contains(kVDImageDataKey); value && value->is_string()) {
    picture = std::string(value->get_string());
  }
  std::string body = "\r\n--" + kBoundary + "\r\n";
  body += "Content-Disposition: form-data; name=\"file\"; filename=\"temp.jpg\"\r\n";
  body += "Content-Type: image/jpeg\r\n\r\n";
  body += picture;
  body += "\r\n--" + kBoundary + "--\r\n";
  request.setHeader("Content-Length", std::to_string(body.size()));
  request.setHeader("User-Agent", VDSDK::sharedInstance()->userAgent());
  request.setHeader("Accept-Encoding", "gzip,deflate");
  request.body = std::move(body);
  return request;
}

VDError::VDError(const platform::Error& source) : platform::Error(source) {
  const auto* response = userInfo.if_contains(kVDErrorResponseKey);
  if (VDUtil::isNullOrEmpty(response) || !response->is_string()) return;
  auto json = vd_JSONValue(std::string_view(response->get_string()));
  if (!json || !json->is_object()) return;
  const auto& body = json->get_object();
  if (auto text = platform::json::stringFor(body, "message"); text && !text->empty()) message = text;
  if (auto text = platform::json::stringFor(body, "error"); text && !text->empty()) error = text;
  if (const auto* array = platform::json::arrayFor(body, "cause")) cause = *array;
}

bool VDError::canRetry() const { return code == platform::URLError::kNotConnectedToInternet || code >= 500; }
