#include "VDCommons/Extensions/VDDictionaryExtensions.h"

namespace json = platform::json;

namespace {

std::string asciiLowercased(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::optional<bool> boolValue(const json::Value& value) {
  if (auto b = value.if_bool()) return *b;
  if (auto number = json::asNumber(value)) return *number != 0;
  if (auto text = value.if_string()) {
    std::string lower = asciiLowercased(std::string_view(text->data(), text->size()));
    if (lower == "true" || lower == "yes") return true;
    if (lower == "false" || lower == "no") return false;
    if (auto integer = json::asInt64Like(value)) return *integer != 0;
  }
  return std::nullopt;
}

json::Value withoutNulls(const json::Value& value) {
  if (auto object = value.if_object()) return vd_dictionaryByRemovingNullValues(*object);
  if (auto array = value.if_array()) {
    json::Array cleaned;
    cleaned.reserve(array->size());
    for (const auto& element : *array) {
      if (!element.is_null()) cleaned.push_back(withoutNulls(element));
    }
    return cleaned;
  }
  return value;
}

}  // namespace

const json::Value* vd_objectForKey(json::ObjectView dictionary, std::string_view key) {
  const json::Value* value = dictionary.find(key);
  return value && !value->is_null() ? value : nullptr;
}

std::optional<std::string> vd_stringForKey(json::ObjectView dictionary, std::string_view key) {
  const json::Value* value = vd_objectForKey(dictionary, key);
  return value ? json::asString(*value) : std::nullopt;
}

std::optional<double> vd_numberForKey(json::ObjectView dictionary, std::string_view key) {
  const json::Value* value = vd_objectForKey(dictionary, key);
  return value ? json::asNumber(*value) : std::nullopt;
}

std::optional<int64_t> vd_integerForKey(json::ObjectView dictionary, std::string_view key) {
  const json::Value* value = vd_objectForKey(dictionary, key);
  return value ? json::asInt64(*value) : std::nullopt;
}

const json::Array* vd_arrayForKey(json::ObjectView dictionary, std::string_view key) {
  const json::Value* value = vd_objectForKey(dictionary, key);
  return value ? value->if_array() : nullptr;
}

const json::Object* vd_dictionaryForKey(json::ObjectView dictionary, std::string_view key) {
  const json::Value* value = vd_objectForKey(dictionary, key);
  return value ? value->if_object() : nullptr;
}

bool vd_boolForKey(json::ObjectView dictionary, std::string_view key) {
  return vd_boolForKeyDefaultValue(dictionary, key, false);
}

bool vd_boolForKeyDefaultValue(json::ObjectView dictionary, std::string_view key, bool defaultValue) {
  const json::Value* value = vd_objectForKey(dictionary, key);
  if (!value) return defaultValue;
  return boolValue(*value).value_or(defaultValue);
}

const json::Object* vd_asDictionary(const json::Value& value) { return value.if_object(); }

void vd_setObjectForKey(json::Object& dictionary, const json::Value& value, const std::optional<std::string>& key) {
  if (!key || value.is_null()) return;
  dictionary[*key] = value;
}

void vd_setObjectForKey(json::Object& dictionary, const json::Value* value, const std::optional<std::string>& key) {
  if (value) vd_setObjectForKey(dictionary, *value, key);
}

json::Object vd_dictionaryByRemovingNullValues(const json::Object& dictionary) {
  json::Object cleaned;
  cleaned.reserve(dictionary.size());
  for (const auto& [key, value] : dictionary) {
    if (!value.is_null()) cleaned[key] = withoutNulls(value);
  }
  return cleaned;
}
