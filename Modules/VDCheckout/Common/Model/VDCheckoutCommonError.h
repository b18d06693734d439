#pragma once
// A failed checkout request as every checkout screen receives it: the platform error (domain and code of
// the failed request: an HTTP status for a server answer, a negative URL-loading code for a failed
// connection) with what the server's error body said.
//
//   service.onFailure = [](const platform::Error& error) {
//     auto failure = VDCheckoutCommonError::withError(error);
//     if (failure.canRetry()) ...;  // 5xx, not connected, timed out
//   };
//
// The body is read from the error's user info "response" (the body text that VDNetworking puts there); an
// absent, empty or non-JSON body leaves the texts empty. Plain value; any thread.

#include <optional>
#include <string>

#include "Foundation/Errors/Error.h"
#include "Foundation/Json/Json.h"

struct VDCheckoutCommonError {
  platform::Error error;
  // "user_message" → "title" and "description", when "user_message" is an object.
  std::optional<std::string> userTitle;
  std::optional<std::string> userDescription;
  // "message" of the body.
  std::optional<platform::json::Value> message = std::nullopt;
  // The body's "error" (named apart from the wrapped `error`).
  std::optional<platform::json::Value> serverError = std::nullopt;
  // "cause" of the body, as it came.
  std::optional<platform::json::Value> cause = std::nullopt;
  // "user_message", when it is a text.
  std::optional<std::string> userMessage = std::nullopt;

  // initWithError:
  static VDCheckoutCommonError withError(const platform::Error& error);

  int64_t code() const { return error.code; }
  // Not connected to the internet (-1009) or timed out (-1001).
  bool isConnectionError() const { return code() == -1009 || code() == -1001; }
  // A server failure (500-599) or a connection error.
  bool canRetry() const { return (code() >= 500 && code() <= 599) || isConnectionError(); }
};
