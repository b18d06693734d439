#pragma once
// Keeps secrets out of what the issue tracker records and logs: access and refresh tokens, passwords,
// one-time codes, API keys and the like.
//
// A key is sensitive when, split into words at "_", "-", ".", spaces and lower-to-upper case changes
// ("accessToken" → access token), it has a word that ends in "token", "password", "passwd" or "secret";
// or a word that is "pwd", "pin", "otp", "totp", "passcode", "cookie", "authorization", "apikey", "credentials"
// or "signature"; or "api" followed by "key"; or "code" after "otp", "time" (one-time), "verification",
// "security", "auth", "sms", "mfa", "2fa" or "confirmation". Plain "code", "country_code" or "zip_code" are
// not sensitive.
//
// In text, a value that follows a sensitive key as `key=value` (query strings, forms), `key: value` or
// `"key": "value"` (JSON, headers) is replaced by kVDRedacted up to the next space, "&", ",", ";", quote or
// bracket (a quoted value up to its closing quote); so is the credential after "Bearer " or "Basic ".

#include <string>
#include <string_view>

#include "Foundation/Json/Json.h"

inline const std::string kVDRedacted = "[REDACTED]";

class VDRedaction {
 public:
  static bool isSensitiveKey(std::string_view key);
  static std::string redactedText(std::string_view text);
  // A value stored under `key`: kVDRedacted for a sensitive key (unless null); else objects have their
  // sensitive members redacted at every depth, strings are redacted as text, other values stay.
  static platform::json::Value redactedValue(std::string_view key, const platform::json::Value& value);
  static platform::json::Object redactedObject(const platform::json::Object& object);
};
