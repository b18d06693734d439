#include "VDCheckout/Common/Model/VDCheckoutCommonError.h"

namespace json = platform::json;

namespace {

std::optional<json::Value> presentValue(const json::Object& body, const char* key) {
  const json::Value* value = body.if_contains(key);
  if (!value || value->is_null()) return std::nullopt;
  return *value;
}

}  // namespace

VDCheckoutCommonError VDCheckoutCommonError::withError(const platform::Error& error) {
  VDCheckoutCommonError record{error, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                               std::nullopt};
  auto text = error.userInfoString("response");
  if (!text || text->empty()) return record;
  auto parsed = json::parse(*text);
  if (!parsed.ok() || !parsed->is_object()) return record;
  const json::Object& body = parsed->get_object();
  record.message = presentValue(body, "message");
  record.serverError = presentValue(body, "error");
  record.cause = presentValue(body, "cause");
  const json::Value* userMessage = body.if_contains("user_message");
  if (userMessage && userMessage->is_string()) {
    record.userMessage = std::string(userMessage->get_string());
  } else if (userMessage && userMessage->is_object()) {
    record.userTitle = json::stringFor(*userMessage, "title");
    record.userDescription = json::stringFor(*userMessage, "description");
  }
  return record;
}
