#pragma once
// A failed or cancelled cart request as a screen shows it.
//
// displayMessage(), in order: the "display_message" text of the failed answer's JSON body (the networking
// layer keeps the body under "response" in the error's user info), else the custom message the operation
// gave, else the cart's "GENERIC_ERROR_MESSAGE" text. Empty texts count as absent.

#include <optional>
#include <string>

#include "Foundation/Errors/Error.h"
#include "Foundation/Objects/Object.h"

class VDCartServiceError : public platform::Object {
  VD_OBJECT(VDCartServiceError)

 public:
  VDCartServiceError() = default;
  VDCartServiceError(std::optional<platform::Error> error, std::optional<std::string> customErrorMessage);

  const std::optional<platform::Error>& error() const { return error_; }
  const std::string& displayMessage() const { return displayMessage_; }

 private:
  std::optional<platform::Error> error_;
  std::string displayMessage_;
};
