#include "VDCart/Services/VDCartServiceError.h"

#include "Foundation/Json/Json.h"
#include "VDCart/Bundle/VDCartBundle.h"
#include "VDNetworking/Errors/VDNetworkingOperationError.h"

VD_REGISTER_CLASS(VDCartServiceError, Object);

namespace {

// The "display_message" of the answer's body, when the body is a JSON object that has one.
std::optional<std::string> serverMessage(const std::optional<platform::Error>& error) {
  if (!error) return std::nullopt;
  auto body = error->userInfoString(VDNetworkingOperationErrorResponse);
  if (!body) return std::nullopt;
  auto json = platform::json::parse(*body);
  if (!json) return std::nullopt;
  const auto* object = platform::json::asObject(*json);
  if (!object) return std::nullopt;
  return platform::json::stringFor(*object, "display_message");
}

}  // namespace

VDCartServiceError::VDCartServiceError(std::optional<platform::Error> error,
                                       std::optional<std::string> customErrorMessage)
    : error_(std::move(error)) {
  auto message = serverMessage(error_);
  if (!message || message->empty()) message = std::move(customErrorMessage);
  if (!message || message->empty()) message = VDCartBundle::localizedString("GENERIC_ERROR_MESSAGE");
  displayMessage_ = std::move(*message);
}
