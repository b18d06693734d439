#include "Vendaro/User/VDUserReading.h"

#include "Vendaro/Utilities/VDUtil.h"

namespace vduser {

const platform::json::Value* guarded(const platform::json::Object& object, std::string_view key) {
  const auto* value = object.if_contains(key);
  return VDUtil::isNullOrEmpty(value) ? nullptr : value;
}

std::optional<std::string> guardedString(const platform::json::Object& object, std::string_view key) {
  const auto* value = guarded(object, key);
  return value ? platform::json::asStringLike(*value) : std::nullopt;
}

std::optional<double> guardedNumber(const platform::json::Object& object, std::string_view key) {
  const auto* value = guarded(object, key);
  return value ? platform::json::asNumberLike(*value) : std::nullopt;
}

std::optional<int64_t> guardedInteger(const platform::json::Object& object, std::string_view key) {
  const auto* value = guarded(object, key);
  return value ? platform::json::asInt64Like(*value) : std::nullopt;
}

std::optional<bool> guardedTruth(const platform::json::Object& object, std::string_view key) {
  const auto* value = guarded(object, key);
  if (!value) return std::nullopt;
  if (value->is_bool()) return value->get_bool();
  if (auto number = platform::json::asNumber(*value)) return *number != 0;
  if (value->is_string()) {
    if (value->get_string() == "true") return true;
    if (value->get_string() == "false") return false;
  }
  return std::nullopt;
}

const platform::json::Object* guardedObject(const platform::json::Object& object, std::string_view key) {
  const auto* value = guarded(object, key);
  return value ? value->if_object() : nullptr;
}

const platform::json::Array* guardedArray(const platform::json::Object& object, std::string_view key) {
  const auto* value = guarded(object, key);
  return value ? value->if_array() : nullptr;
}

std::optional<std::vector<std::string>> guardedStrings(const platform::json::Object& object, std::string_view key) {
  const auto* array = guardedArray(object, key);
  if (!array) return std::nullopt;
  std::vector<std::string> out;
  for (const auto& element : *array) {
    if (element.is_string()) out.emplace_back(element.get_string());
  }
  return out;
}

}  // namespace vduser
