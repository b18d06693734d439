#include "KeltoSDK/LibraryComponents/VDErrorHandling/VDErrorClassifier.h"

namespace {

bool isNetworkFailure(const platform::Error& error) {
  if (error.domain != platform::kURLErrorDomain) return false;
  return error.code == platform::URLError::kNotConnectedToInternet || error.code == platform::URLError::kTimedOut;
}

}  // namespace

VDErrorClassifierErrorType VDErrorClassifier::errorType(const std::optional<platform::Error>& error) {
  if (!error) return VDErrorClassifierErrorTypeServer;
  if (isNetworkFailure(*error)) return VDErrorClassifierErrorTypeNetwork;
  // A transport failure wrapped by the networking layer keeps the URL error underneath, with the same code.
  if (error->underlying && error->underlying->code == error->code && isNetworkFailure(*error->underlying)) {
    return VDErrorClassifierErrorTypeNetwork;
  }
  return VDErrorClassifierErrorTypeServer;
}

bool VDErrorClassifier::errorCanRetry(const std::optional<platform::Error>& error) {
  if (!error) return false;
  return !(error->code >= 400 && error->code < 500);
}
