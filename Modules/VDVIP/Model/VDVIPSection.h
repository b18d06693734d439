#pragma once
// One card of the item page, as the server lists it: identifier, type, title, link, style, status and a typed
// model made by VDVIPSectionModelStrategy from the card's "model" record. Placeholder cards of the provisional
// page are sections too (sectionType 1), replaced by the real card of the same identifier later.

#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

// Base of the typed card models; the base reads nothing and tracks nothing.
class VDVIPSectionModel : public platform::Object {
  VD_OBJECT(VDVIPSectionModel)
 public:
  VDVIPSectionModel() = default;
  explicit VDVIPSectionModel(platform::json::ObjectView record) {}
  virtual void trackSectionInfo() {}
};

inline constexpr int64_t VDVIPSectionTypeRegular = 0;
inline constexpr int64_t VDVIPSectionTypePlaceholder = 1;

class VDVIPSection : public platform::Object {
  VD_OBJECT(VDVIPSection)
 public:
  VDVIPSection() = default;
  // "id", "type", "title", "url", "status" ("provided" when absent), "style", then "model" through the
  // factory when present.
  explicit VDVIPSection(platform::json::ObjectView record);

  bool isDeferred() const { return status == "deferred"; }

  std::optional<std::string> identifier;
  std::optional<std::string> type;
  std::optional<std::string> title;
  std::optional<std::string> url;
  std::optional<std::string> style;
  platform::Ref<VDVIPSectionModel> model;
  std::optional<std::string> status;
  int64_t sectionType = VDVIPSectionTypeRegular;
};

class VDVIPSectionModelStrategy {
 public:
  // The model class registered for `type` (exact match) made from `record`, or nothing for another type.
  static platform::Ref<VDVIPSectionModel> modelWithTypeAndDictionary(const std::string& type,
                                                                     platform::json::ObjectView record);
};
