#pragma once
// A failure: domain, code and user info. A request failure also carries the response it got.

#include <boost/json/object.hpp>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {

struct HttpResponse;

// Domains and codes of the platform's own failures.
inline const std::string kURLErrorDomain = "NSURLErrorDomain";
inline const std::string kCocoaErrorDomain = "NSCocoaErrorDomain";
inline const std::string kPOSIXErrorDomain = "NSPOSIXErrorDomain";

namespace URLError {
inline constexpr int64_t kUnknown = -1;
inline constexpr int64_t kCancelled = -999;
inline constexpr int64_t kBadURL = -1000;
inline constexpr int64_t kTimedOut = -1001;
inline constexpr int64_t kUnsupportedURL = -1002;
inline constexpr int64_t kCannotFindHost = -1003;
inline constexpr int64_t kCannotConnectToHost = -1004;
inline constexpr int64_t kNetworkConnectionLost = -1005;
inline constexpr int64_t kDNSLookupFailed = -1006;
inline constexpr int64_t kHTTPTooManyRedirects = -1007;
inline constexpr int64_t kResourceUnavailable = -1008;
inline constexpr int64_t kNotConnectedToInternet = -1009;
inline constexpr int64_t kBadServerResponse = -1011;
inline constexpr int64_t kUserAuthenticationRequired = -1013;
inline constexpr int64_t kZeroByteResource = -1014;
inline constexpr int64_t kCannotDecodeRawData = -1015;
inline constexpr int64_t kCannotDecodeContentData = -1016;
inline constexpr int64_t kCannotParseResponse = -1017;
inline constexpr int64_t kDataLengthExceedsMaximum = -1103;  // the answer is larger than the request allows
inline constexpr int64_t kSecureConnectionFailed = -1200;
}  // namespace URLError

namespace CocoaError {
inline constexpr int64_t kFileNoSuchFile = 4;
inline constexpr int64_t kFileReadCorruptFile = 259;
inline constexpr int64_t kFileWriteUnknown = 512;
inline constexpr int64_t kPropertyListReadCorrupt = 3840;
}  // namespace CocoaError

// User-info keys.
inline const std::string kLocalizedDescriptionKey = "NSLocalizedDescription";
inline const std::string kErrorFailingURLStringKey = "NSErrorFailingURLStringKey";
inline const std::string kUnderlyingErrorKey = "NSUnderlyingError";

struct Error {
  std::string domain;
  int64_t code = 0;
  boost::json::object userInfo;
  // The response of a failed request, when there was one.
  std::shared_ptr<const HttpResponse> response;
  std::shared_ptr<const Error> underlying;

  Error() = default;
  Error(std::string domain, int64_t code, std::string description = {});

  // The user-info description, or a generic one made of the domain and code.
  std::string localizedDescription() const;
  // A string value of the user info, or nothing.
  std::optional<std::string> userInfoString(const std::string& key) const;
  std::string debugDescription() const;

  bool is(const std::string& d, int64_t c) const { return domain == d && code == c; }
};

}  // namespace platform
