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

// The item's server tooltip ("tooltip" of the main info): an HTML text, an optional round icon (a bundle
// image named through a fixed table, else an image address), an optional arrow corner and its colours.
class VDVIPTooltipModel : public platform::Object {
  VD_OBJECT(VDVIPTooltipModel)
 public:
  explicit VDVIPTooltipModel(platform::json::ObjectView record);
  std::optional<std::string> tooltipId;
  std::optional<std::string> text;
  std::optional<std::string> imageUrl;
  // The bundle image of "resource_name"; nothing for a name outside the table.
  std::optional<std::string> resourceName;
  std::optional<std::string> backgroundColor;
  std::optional<std::string> tooltipbackgroundColor;
  std::optional<std::string> tooltipCrossColor;
  bool showIcon = false;
  bool showArrow = false;
};
