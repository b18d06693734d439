#pragma once
// Helpers shared by the records of a search answer: one record per object of a JSON list.

#include <string_view>
#include <vector>

#include "Foundation/Json/Json.h"
#include "VDCommons/Extensions/VDCollectionExtensions.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"

namespace vdsearch {

// make(object) for each object of the list under `key`, in order; elements that are not objects are skipped,
// a missing list gives an empty one.
template <class Make>
auto recordsForKey(platform::json::ObjectView dictionary, std::string_view key, Make&& make) {
  using Record = decltype(make(std::declval<const platform::json::Object&>()));
  std::vector<Record> records;
  const auto* list = vd_arrayForKey(dictionary, key);
  if (!list) return records;
  records = vd_map(*list, [&](const platform::json::Value& value) -> Record {
    const auto* object = vd_asDictionary(value);
    return object ? make(*object) : nullptr;
  });
  return records;
}

// The record made from the value under `key`, only when the key has a value (not missing, not JSON null).
template <class Record>
auto recordForKey(platform::json::ObjectView dictionary, std::string_view key)
    -> decltype(Record::initWithDictionary(std::declval<const platform::json::Value&>())) {
  const auto* value = vd_objectForKey(dictionary, key);
  if (!value) return nullptr;
  return Record::initWithDictionary(*value);
}

}  // namespace vdsearch
