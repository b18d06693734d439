#pragma once
// The business vertical of a result item, read from the item's "vertical" code: "CORE" 1, "SRV" 2, "MOT" 3,
// "RES" 4 (exact case); "Unknown" and every other code give 0 with the value "Unknown"; no code gives 0 and no
// value.

#include <cstdint>
#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

enum VDSearchVerticalType : int64_t {
  VDSearchVerticalTypeUnknown = 0,
  VDSearchVerticalTypeCore = 1,
  VDSearchVerticalTypeServices = 2,
  VDSearchVerticalTypeMotors = 3,
  VDSearchVerticalTypeRealEstate = 4,
};

class VDSearchVertical : public platform::Object {
  VD_OBJECT(VDSearchVertical)

 public:
  VDSearchVertical() = default;
  // `item` is the whole item dictionary.
  static platform::Ref<VDSearchVertical> initWithDictionary(platform::json::ObjectView item);

  int64_t type() const { return type_; }
  const std::optional<std::string>& value() const { return value_; }

 private:
  int64_t type_ = VDSearchVerticalTypeUnknown;
  std::optional<std::string> value_;
};
