#pragma once
// What one request is: method, where it goes, what it carries. Filled by its maker before the request starts
// and only read afterwards.
//
// The URL is the base URL text followed by the path ("https://api.vendaro.com" + "/users/1/navigation"; one
// "/" between them is kept when both have it). A path that is not valid URL text as given (spaces, non-ASCII
// text) is percent-encoded as a path; one that already is (with its own "%XX") is kept as it is. The query
// parameters are then added after any query the base already has, each name and value encoded for its place
// by the platform's percent-encoding (a space is %20; "&", "=", "+" and "#" are encoded), in the dictionary's
// order. Values that are not strings are written as text (numbers in full, booleans "true"/"false"); a null
// value gives the name with an empty value.
//
// Method codes: 0 GET, 1 POST, 2 PUT, 3 PATCH, 4 DELETE. Any other code fails the request (-1002).
// Time-out: 60 seconds unless set (the longest time without progress, in real time).
// Extra headers (setAditionalHeaders, spelled as the callers call it) are set last and win.
//
// The request type, session type and cache policy are kept for the callers that set them: there is one kind of
// session, and no HTTP cache of answers (every request is loaded from the network, whatever the policy).

#include <boost/json/object.hpp>
#include <optional>
#include <string>

#include "Foundation/Errors/Result.h"
#include "Foundation/Http/HttpClient.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Time/Clock.h"

inline constexpr int VDNetworkingHttpMethodGET = 0;
inline constexpr int VDNetworkingHttpMethodPOST = 1;
inline constexpr int VDNetworkingHttpMethodPUT = 2;
inline constexpr int VDNetworkingHttpMethodPATCH = 3;
inline constexpr int VDNetworkingHttpMethodDELETE = 4;

class VDNetworkingConfiguration : public platform::Object {
  VD_OBJECT(VDNetworkingConfiguration)

 public:
  static constexpr platform::TimeInterval kDefaultTimeout = 60;

  VDNetworkingConfiguration() = default;

  // "GET", "POST", ... for a method code; nothing for an unknown code.
  static std::optional<std::string> httpMethodName(int code);

  int requestType() const { return requestType_; }
  void setRequestType(int type) { requestType_ = type; }
  int sessionType() const { return sessionType_; }
  void setSessionType(int type) { sessionType_ = type; }
  int cachePolicy() const { return cachePolicy_; }
  void setCachePolicy(int policy) { cachePolicy_ = policy; }

  int httpMethod() const { return httpMethod_; }
  void setHttpMethod(int code) { httpMethod_ = code; }
  const std::string& baseURLString() const { return baseURLString_; }
  void setBaseURLString(std::string base) { baseURLString_ = std::move(base); }
  const std::string& path() const { return path_; }
  void setPath(std::string path) { path_ = std::move(path); }
  const boost::json::object& queryParams() const { return queryParams_; }
  void setQueryParams(boost::json::object params) { queryParams_ = std::move(params); }
  const boost::json::object& aditionalHeaders() const { return aditionalHeaders_; }
  void setAditionalHeaders(boost::json::object headers) { aditionalHeaders_ = std::move(headers); }
  platform::TimeInterval timeoutInterval() const { return timeoutInterval_; }
  void setTimeoutInterval(platform::TimeInterval seconds) { timeoutInterval_ = seconds; }

  // Raw body bytes, sent as they are. Replaces a body dictionary.
  const std::optional<std::string>& body() const { return body_; }
  void setBody(std::string bytes) {
    body_ = std::move(bytes);
    bodyDic_.reset();
  }
  // A dictionary sent as a JSON body ("Content-Type: application/json"). Replaces raw body bytes.
  const std::optional<boost::json::object>& bodyDic() const { return bodyDic_; }
  void setBodyDic(boost::json::object body) {
    bodyDic_ = std::move(body);
    body_.reset();
  }

  // The full URL (see above); an error (-1000) when base and path do not make an http(s) URL.
  platform::Result<std::string> urlString() const;
  // The request to send; an error for a bad URL (-1000) or an unknown method (-1002).
  virtual platform::Result<platform::HttpRequest> makeRequest() const;

 protected:
  // The "Content-Type" of a raw body (none by default).
  virtual std::optional<std::string> rawBodyContentType() const { return std::nullopt; }
  // The "Accept" header (none by default).
  virtual std::optional<std::string> acceptHeader() const { return std::nullopt; }

 private:
  int requestType_ = 0;
  int sessionType_ = 0;
  int cachePolicy_ = 0;
  int httpMethod_ = VDNetworkingHttpMethodGET;
  std::string baseURLString_;
  std::string path_;
  boost::json::object queryParams_;
  boost::json::object aditionalHeaders_;
  platform::TimeInterval timeoutInterval_ = kDefaultTimeout;
  std::optional<std::string> body_;
  std::optional<boost::json::object> bodyDic_;
};
