#pragma once
// The page chrome's records that the page core reads: the onboarding modal and the item's tooltip.

#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

class VDVIPModal : public platform::Object {
  VD_OBJECT(VDVIPModal)
 public:
  // Nothing for a missing record or one without a "model" record.
  static platform::Ref<VDVIPModal> modelWithDictionary(const platform::json::Value* record);
  std::optional<std::string> identifier;
  std::optional<std::string> type;
  platform::json::Object model;
  platform::json::Object tracking;
};

class VDVIPTooltipModel : public platform::Object {
  VD_OBJECT(VDVIPTooltipModel)
 public:
  explicit VDVIPTooltipModel(platform::json::ObjectView record);
  std::optional<std::string> identifier;
  std::optional<std::string> message;
};
