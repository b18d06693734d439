#pragma once
// Whether a failed request is a network failure or a server failure, and whether retrying it makes sense.
//
// A network failure is "not connected" (-1009) or "timed out" (-1001) of the platform's URL error domain. The
// networking layer reports a transport failure in its own domain with the URL error underneath; that
// underlying error counts the same. Everything else, a missing error included, is a server failure.

#include <cstdint>
#include <optional>

#include "Foundation/Errors/Error.h"

enum VDErrorClassifierErrorType : int64_t {
  VDErrorClassifierErrorTypeNetwork = 0,
  VDErrorClassifierErrorTypeServer = 1,
};

class VDErrorClassifier {
 public:
  // errorType:
  static VDErrorClassifierErrorType errorType(const std::optional<platform::Error>& error);
  // errorCanRetry: false for no error and for codes 400 to 499 (a client error, whatever the domain).
  static bool errorCanRetry(const std::optional<platform::Error>& error);
};
