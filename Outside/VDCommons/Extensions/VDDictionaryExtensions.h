#pragma once
// Readers and writers that the commons framework adds to JSON dictionaries, tolerant of missing keys, JSON
// nulls and values of the wrong kind. Every reader takes an Object, a Value (that may not be an object) or a
// pointer to either (see platform::json::ObjectView), so reads chain without checks.
//
//   vd_objectForKey       the value, or nullptr when the key is missing or its value is a JSON null
//   vd_stringForKey ...   the value when it is of that kind, else nothing (strict: "12" is not a number,
//                         12 is not a string, true is not a number)
//   vd_boolForKey         true, a number other than 0, or a string that reads "true"/"yes" (any case) or a
//                         non-zero integer, else false (or the given default when the key is missing, null or
//                         of another kind)
//   vd_setObjectForKey    stores the value under the key; a missing value (null, nullptr, empty optional) or
//                         a missing key leaves the dictionary as it was
//   vd_dictionaryByRemovingNullValues   the dictionary without null values, at every depth (null elements
//                         of arrays are dropped too)

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Foundation/Json/Json.h"

const platform::json::Value* vd_objectForKey(platform::json::ObjectView dictionary, std::string_view key);

std::optional<std::string> vd_stringForKey(platform::json::ObjectView dictionary, std::string_view key);
// Any JSON number (integer or not), as a double.
std::optional<double> vd_numberForKey(platform::json::ObjectView dictionary, std::string_view key);
// A JSON number with an integral value in int64's range.
std::optional<int64_t> vd_integerForKey(platform::json::ObjectView dictionary, std::string_view key);
const platform::json::Array* vd_arrayForKey(platform::json::ObjectView dictionary, std::string_view key);
const platform::json::Object* vd_dictionaryForKey(platform::json::ObjectView dictionary, std::string_view key);
bool vd_boolForKey(platform::json::ObjectView dictionary, std::string_view key);
bool vd_boolForKeyDefaultValue(platform::json::ObjectView dictionary, std::string_view key, bool defaultValue);

// The value when it is a dictionary, else nullptr.
const platform::json::Object* vd_asDictionary(const platform::json::Value& value);

void vd_setObjectForKey(platform::json::Object& dictionary, const platform::json::Value& value,
                        const std::optional<std::string>& key);
void vd_setObjectForKey(platform::json::Object& dictionary, const platform::json::Value* value,
                        const std::optional<std::string>& key);
template <class T>
void vd_setObjectForKey(platform::json::Object& dictionary, const std::optional<T>& value,
                        const std::optional<std::string>& key) {
  if (value) vd_setObjectForKey(dictionary, platform::json::Value(*value), key);
}

platform::json::Object vd_dictionaryByRemovingNullValues(const platform::json::Object& dictionary);
