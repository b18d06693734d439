// The shipping, chrome and classified records that the page core reads.
#include <map>

#include "Foundation/Text/Text.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDVIP/Model/VDVIPChromeModels.h"
#include "VDVIP/Model/VDVIPClassifiedModels.h"
#include "VDVIP/Model/VDVIPJson.h"
#include "VDVIP/Model/VDVIPMainInfo.h"
#include "VDVIP/Model/VDVIPShippingModels.h"

namespace json = platform::json;

VD_REGISTER_ABSTRACT_CLASS(VDVIPShippingActionConfiguration, Object);
VD_REGISTER_ABSTRACT_CLASS(VDVIPShippingAction, Object);
VD_REGISTER_ABSTRACT_CLASS(VDVIPShipping, Object);
VD_REGISTER_ABSTRACT_CLASS(VDVIPShippingCalculatorData, Object);
VD_REGISTER_ABSTRACT_CLASS(VDVIPItem, Object);
VD_REGISTER_CLASS(VDVIPModal, Object);
VD_REGISTER_ABSTRACT_CLASS(VDVIPTooltipModel, Object);
VD_REGISTER_ABSTRACT_CLASS(VDVIPClassifiedsMainActionModel, Object);
VD_REGISTER_CLASS(VDVIPCoordinationInfoModel, Object);
VD_REGISTER_ABSTRACT_CLASS(VDVIPReservationInfoModel, Object);

VDVIPShippingActionConfiguration::VDVIPShippingActionConfiguration(json::ObjectView record)
    : type(vd_stringForKey(record, "type")),
      itemSelectedShippingMethodId(json::int64Like(record, "selected_shipping_method_id")),
      itemSelectedQuantity(json::int64Like(record, "selected_quantity")),
      itemId(vd_stringForKey(record, "item_id")),
      zipCode(vd_stringForKey(record, "zip_code")) {
  if (const auto* params = vd_dictionaryForKey(record, "query_params")) {
    for (const auto& entry : *params) {
      if (auto text = json::asStringLike(entry.value())) queryParams[std::string(entry.key())] = *text;
    }
  }
}

bool VDVIPShippingActionConfiguration::isZipCodeType() const {
  return type && platform::text::lowercased(*type) == "zip_code";
}

bool VDVIPShippingActionConfiguration::isCityType() const {
  return type && platform::text::lowercased(*type) == "city_id";
}

VDVIPShippingAction::VDVIPShippingAction(json::ObjectView record)
    : url(vd_stringForKey(record, "url")), webViewTitle(vd_stringForKey(record, "web_view_title")) {
  auto kind = platform::text::lowercased(vd_stringForKey(record, "type").value_or(""));
  type = kind == "url" ? 1 : kind == "city_calculator" ? 2 : kind == "zip_code_calculator" ? 3 : 0;
  configuration = std::make_shared<VDVIPShippingActionConfiguration>(vd_dictionaryForKey(record, "configuration"));
}

VDVIPShipping::VDVIPShipping(json::ObjectView record)
    : shippingMethodId(json::int64Like(record, "shipping_method_id")),
      fulfillmentMessage(vd_stringForKey(record, "fulfillment_message")),
      hasLoyalty(vd_boolForKey(record, "has_loyalty")) {
  if (const auto* action = vd_dictionaryForKey(record, "action")) {
    this->action = std::make_shared<VDVIPShippingAction>(*action);
  }
}

VDVIPShippingCalculatorData::VDVIPShippingCalculatorData(json::ObjectView record)
    : shippingMode(vd_stringForKey(record, "shipping_mode")) {
  if (record.object()) this->record = *record.object();
}

VDVIPItem::VDVIPItem(const VDVIPMainInfo& mainInfo) : itemId(mainInfo.itemId), siteId(mainInfo.siteId) {
  isPortano = mainInfo.hasTag("PORTANO");
}

platform::Ref<VDVIPModal> VDVIPModal::modelWithDictionary(const json::Value* record) {
  const auto* model = vd_dictionaryForKey(record, "model");
  if (!model) return nullptr;
  auto modal = std::make_shared<VDVIPModal>();
  modal->identifier = vdvip::idTextFor(record, "id");
  modal->type = vd_stringForKey(record, "type");
  modal->model = *model;
  if (const auto* tracking = vd_dictionaryForKey(record, "tracking")) modal->tracking = *tracking;
  return modal;
}

namespace {

std::optional<std::string> tooltipResourceImage(const std::optional<std::string>& name) {
  static const std::map<std::string, std::string> kImages = {
      {"vip_tooltip_reservation_card", "VDVIPReservationTooltipIcon"},
      {"vip_tooltip_loyalty_cup", "VDVIPLoyaltyTooltipIcon"},
      {"vip_tooltip_shipping_truck", "VDVIShippingTooltipIcon"},
  };
  auto found = name ? kImages.find(*name) : kImages.end();
  if (found == kImages.end()) return std::nullopt;
  return found->second;
}

}  // namespace

VDVIPTooltipModel::VDVIPTooltipModel(json::ObjectView record)
    : tooltipId(vdvip::idTextFor(record, "id")),
      text(vd_stringForKey(record, "text")),
      imageUrl(vd_stringForKey(record, "thumbnail")),
      resourceName(tooltipResourceImage(vd_stringForKey(record, "resource_name"))),
      backgroundColor(vd_stringForKey(record, "thumbnail_background")),
      tooltipbackgroundColor(vd_stringForKey(record, "tooltip_background")),
      tooltipCrossColor(vd_stringForKey(record, "close_color")),
      showIcon(vd_boolForKey(record, "show_icon")),
      showArrow(vd_boolForKey(record, "show_arrow")) {}

VDVIPClassifiedsMainActionModel::VDVIPClassifiedsMainActionModel(json::ObjectView record)
    : type(typeFromString(vd_objectForKey(record, "type"))), label(vd_stringForKey(record, "label")) {
  if (auto text = vd_stringForKey(record, "url")) url = platform::text::trimmed(*text);
}

int VDVIPClassifiedsMainActionModel::typeFromString(const json::Value* value) {
  if (!value || !value->is_string()) return 0;
  auto kind = platform::text::lowercased(std::string(value->get_string()));
  if (kind == kQuotationTypeKey) return 1;
  if (kind == kContactTypeKey) return 0;
  if (kind == kFastContactTypeKey) return 2;
  return 0;
}

const std::string& VDVIPClassifiedsMainActionModel::stringFromType(int type) {
  if (type == 1) return kQuotationTypeKey;
  if (type == 2) return kFastContactTypeKey;
  return kContactTypeKey;
}

platform::Ref<VDVIPCoordinationInfoModel> VDVIPCoordinationInfoModel::modelFromDictionary(const json::Value* value) {
  if (!value || !value->is_object()) return nullptr;
  auto model = std::make_shared<VDVIPCoordinationInfoModel>();
  model->icon = vd_stringForKey(*value, "icon");
  model->label = vd_stringForKey(*value, "label");
  model->additionalInfo = vd_stringForKey(*value, "additional_info");
  return model;
}

VDVIPReservationInfoModel::VDVIPReservationInfoModel(json::ObjectView record)
    : title(vd_stringForKey(record, "title")),
      message(vd_stringForKey(record, "message")),
      url(vd_stringForKey(record, "url")) {}
