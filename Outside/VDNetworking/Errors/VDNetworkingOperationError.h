#pragma once
// The errors of the networking layer. Every failure a request reports is a VDNetworkingOperationError (a
// platform::Error) in VDNetworkingOperationErrorDomain:
//
//   an answer with status 400 or above   code = the HTTP status; user info "response" = the body text,
//                                        "statusCode" = the status; `response` = the whole answer
//   a transport failure                  code = the platform's URL error code (-1009 not connected, -1001
//                                        timed out, -1004 cannot connect, ...); `underlying` = that error
//   a bad configuration                  -1000 (bad URL) or -1002 (unsupported method)
//   the user's token is needed but       -1013: no session, or the URL may not carry the token
//   cannot be sent
//   cancelled by the caller              -999 (handed to the cancel hook)
//   the user cancelled the login         -803 (handed to the cancel hook)

#include <cstdint>
#include <string>

#include "Foundation/Errors/Error.h"
#include "Foundation/Http/HttpClient.h"

using VDNetworkingOperationError = platform::Error;

inline const std::string VDNetworkingOperationErrorDomain = "VDNetworkingOperationErrorDomain";
// User-info key of a failed answer's body (text).
inline const std::string VDNetworkingOperationErrorResponse = "response";
// User-info key of a failed answer's HTTP status (number).
inline const std::string VDNetworkingOperationErrorStatusCode = "statusCode";

inline constexpr int64_t VDNetworkingOperationErrorCodeCancelled = -999;
inline constexpr int64_t VDNetworkingOperationErrorCodeLoginCanceled = -803;
inline constexpr int64_t VDNetworkingOperationErrorCodeAuthenticationRequired = -1013;

namespace vdnetworking {

// The error for an answer whose status is 400 or above.
VDNetworkingOperationError httpStatusError(const platform::HttpResponse& response);
// A platform error (a transport failure) in the networking domain, keeping its code and description.
VDNetworkingOperationError transportError(const platform::Error& error);
VDNetworkingOperationError cancelledError();
VDNetworkingOperationError loginCanceledError();
VDNetworkingOperationError makeError(int64_t code, const std::string& description);

}  // namespace vdnetworking
