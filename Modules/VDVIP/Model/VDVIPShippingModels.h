#pragma once
// The shipping records the page core reads (the least it needs of them): the item's shipping summary and its
// calculator action, the calculator data handed through, and the shipping view of the item.
//
//   shipping  {"shipping_method_id", "fulfillment_message", "has_loyalty",
//              "action": {"type", "url", "web_view_title", "configuration": {"type", "item_id", "zip_code",
//                         "selected_shipping_method_id", "selected_quantity", "query_params"}}}

#include <map>
#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

class VDVIPMainInfo;

struct VDVIPCity {
  std::optional<std::string> name;
  std::optional<std::string> identifier;
};
using VDVIPStates = VDVIPCity;

class VDVIPShippingActionConfiguration : public platform::Object {
  VD_OBJECT(VDVIPShippingActionConfiguration)
 public:
  explicit VDVIPShippingActionConfiguration(platform::json::ObjectView record);
  std::optional<std::string> type;
  std::optional<int64_t> itemSelectedShippingMethodId;
  std::optional<int64_t> itemSelectedQuantity;
  std::optional<std::string> itemId;
  std::optional<std::string> zipCode;
  std::optional<VDVIPCity> city;
  std::optional<VDVIPStates> state;
  std::map<std::string, std::string> queryParams;
  bool isZipCodeType() const;
  bool isCityType() const;
};

class VDVIPShippingAction : public platform::Object {
  VD_OBJECT(VDVIPShippingAction)
 public:
  explicit VDVIPShippingAction(platform::json::ObjectView record);
  // "url" 1, "city_calculator" 2, "zip_code_calculator" 3 (lower-cased), anything else 0.
  int type = 0;
  std::optional<std::string> url;
  std::optional<std::string> webViewTitle;
  platform::Ref<VDVIPShippingActionConfiguration> configuration;
};

class VDVIPShipping : public platform::Object {
  VD_OBJECT(VDVIPShipping)
 public:
  explicit VDVIPShipping(platform::json::ObjectView record);
  std::optional<int64_t> shippingMethodId;
  std::optional<std::string> fulfillmentMessage;
  platform::Ref<VDVIPShippingAction> action;
  bool hasLoyalty = false;
  bool isInternational = false;
  void setIsInternational(bool international) { isInternational = international; }
};

class VDVIPShippingCalculatorData : public platform::Object {
  VD_OBJECT(VDVIPShippingCalculatorData)
 public:
  explicit VDVIPShippingCalculatorData(platform::json::ObjectView record);
  platform::json::Object record;  // handed through unchanged
  std::optional<std::string> shippingMode;
};

// The shipping view of an item.
class VDVIPItem : public platform::Object {
  VD_OBJECT(VDVIPItem)
 public:
  explicit VDVIPItem(const VDVIPMainInfo& mainInfo);
  std::optional<std::string> itemId;
  std::optional<std::string> siteId;
  bool isPortano = false;
};

class VDVIPShippingUtil {
 public:
  // True for nothing or an empty text.
  static bool isNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }
};
