#pragma once
// The sort order of a search answer: its choices and the current one. The answer's "sort" object is the
// first value and the selected one; each of "available_sorts" follows. Main loop only.

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

class VDSearchSortValue : public platform::Object {
  VD_OBJECT(VDSearchSortValue)

 public:
  VDSearchSortValue() = default;
  // {"id", "name"}.
  static platform::Ref<VDSearchSortValue> initWithDictionary(platform::json::ObjectView dictionary);

  std::optional<std::string> identifier;
  std::optional<std::string> name;
};

class VDSearchSort : public platform::Object {
  VD_OBJECT(VDSearchSort)

 public:
  VDSearchSort() = default;

  std::vector<platform::Ref<VDSearchSortValue>> sortValues;
  platform::Ref<VDSearchSortValue> selectedSortValue;
};
