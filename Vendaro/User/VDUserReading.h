#pragma once
// The reading rule of the legacy user records: a "guarded" member counts only when it is present, not JSON
// null and not the empty text (VDUtil::isNullOrEmpty); a member of the wrong kind reads as missing.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Json/Json.h"

namespace vduser {

// The member when it passes the guard, else nullptr.
const platform::json::Value* guarded(const platform::json::Object& object, std::string_view key);
// Text (a number is written as text: ids come either way).
std::optional<std::string> guardedString(const platform::json::Object& object, std::string_view key);
std::optional<double> guardedNumber(const platform::json::Object& object, std::string_view key);
std::optional<int64_t> guardedInteger(const platform::json::Object& object, std::string_view key);
// A boolean, or a number (non-zero is true); text "true"/"false" as well.
std::optional<bool> guardedTruth(const platform::json::Object& object, std::string_view key);
const platform::json::Object* guardedObject(const platform::json::Object& object, std::string_view key);
const platform::json::Array* guardedArray(const platform::json::Object& object, std::string_view key);
// The text elements of an array member (other elements are skipped).
std::optional<std::vector<std::string>> guardedStrings(const platform::json::Object& object, std::string_view key);

}  // namespace vduser
