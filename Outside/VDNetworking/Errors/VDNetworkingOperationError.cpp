#include "VDNetworking/Errors/VDNetworkingOperationError.h"

#include <memory>

namespace vdnetworking {

VDNetworkingOperationError httpStatusError(const platform::HttpResponse& response) {
  VDNetworkingOperationError error(VDNetworkingOperationErrorDomain, response.statusCode,
                                   "The server answered with status " + std::to_string(response.statusCode) + ".");
  error.userInfo[VDNetworkingOperationErrorResponse] = response.body;
  error.userInfo[VDNetworkingOperationErrorStatusCode] = response.statusCode;
  error.userInfo[platform::kErrorFailingURLStringKey] = response.url;
  error.response = std::make_shared<const platform::HttpResponse>(response);
  return error;
}

VDNetworkingOperationError transportError(const platform::Error& underlying) {
  if (underlying.domain == VDNetworkingOperationErrorDomain) return underlying;
  VDNetworkingOperationError error(VDNetworkingOperationErrorDomain, underlying.code,
                                   underlying.localizedDescription());
  if (auto url = underlying.userInfoString(platform::kErrorFailingURLStringKey)) {
    error.userInfo[platform::kErrorFailingURLStringKey] = *url;
  }
  error.response = underlying.response;
  error.underlying = std::make_shared<const platform::Error>(underlying);
  return error;
}

VDNetworkingOperationError cancelledError() {
  return VDNetworkingOperationError(VDNetworkingOperationErrorDomain, VDNetworkingOperationErrorCodeCancelled,
                                    "The request was cancelled.");
}

VDNetworkingOperationError loginCanceledError() {
  return VDNetworkingOperationError(VDNetworkingOperationErrorDomain, VDNetworkingOperationErrorCodeLoginCanceled,
                                    "The user cancelled the login.");
}

VDNetworkingOperationError makeError(int64_t code, const std::string& description) {
  return VDNetworkingOperationError(VDNetworkingOperationErrorDomain, code, description);
}

}  // namespace vdnetworking
