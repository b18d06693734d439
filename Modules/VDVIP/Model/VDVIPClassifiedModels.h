#pragma once
// The classified sections' records that the page core reads: the main action, coordination and reservation
// info of a classified item.

#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

inline const std::string kContactTypeKey = "contact";
inline const std::string kQuotationTypeKey = "quotation";
inline const std::string kFastContactTypeKey = "fast-contact";

class VDVIPClassifiedsMainActionModel : public platform::Object {
  VD_OBJECT(VDVIPClassifiedsMainActionModel)
 public:
  explicit VDVIPClassifiedsMainActionModel(platform::json::ObjectView record);
  // A text in lower case: "quotation" 1, "contact" 0, "fast-contact" 2; anything else (or not a text) 0.
  static int typeFromString(const platform::json::Value* value);
  // The key of a type; "contact" for any other value.
  static const std::string& stringFromType(int type);
  int type = 0;
  std::optional<std::string> url;  // without white space or line breaks at either end
  std::optional<std::string> label;
};

class VDVIPCoordinationInfoModel : public platform::Object {
  VD_OBJECT(VDVIPCoordinationInfoModel)
 public:
  // Nothing when the value is not a record.
  static platform::Ref<VDVIPCoordinationInfoModel> modelFromDictionary(const platform::json::Value* value);
  std::optional<std::string> icon;
  std::optional<std::string> label;
  std::optional<std::string> additionalInfo;
};

class VDVIPReservationInfoModel : public platform::Object {
  VD_OBJECT(VDVIPReservationInfoModel)
 public:
  explicit VDVIPReservationInfoModel(platform::json::ObjectView record);
  std::optional<std::string> title;
  std::optional<std::string> message;
  std::optional<std::string> url;
};
