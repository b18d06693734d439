#include "VDVIP/Services/VDVIPPNValidationService.h"

#include "Foundation/Url/Url.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDNetworking/Operations/VDNetworkingConfigurationDataJSON.h"
#include "VDNetworking/Session/VDRestClientAuthenticationMode.h"
#include "VDVIP/Utils/VDVIPUtils.h"

namespace json = platform::json;

VD_REGISTER_ABSTRACT_CLASS(VDVIPPNValidation, Object);
VD_REGISTER_CLASS(VDVIPPNValidationService, VDVIPBaseService);

VDVIPPNValidation::VDVIPPNValidation(json::ObjectView record)
    : status(vd_stringForKey(record, "status")),
      title(vd_stringForKey(record, "title")),
      titleCompleted(vd_boolForKey(record, "title_completed")) {
  if (const auto* list = vd_arrayForKey(record, "buttons")) buttons = *list;
  if (const auto* option = vd_dictionaryForKey(record, "shipping")) shipping = std::make_shared<VDVIPShipping>(*option);
  if (const auto* data = vd_dictionaryForKey(record, "shipping_calculator_data")) {
    shippingCalculatorData = std::make_shared<VDVIPShippingCalculatorData>(*data);
  }
}

platform::Ref<VDVIPPNValidationService> VDVIPPNValidationService::serviceWithItemIdQueryParams(
    const std::string& itemId, const json::Object& queryParams) {
  auto config = std::make_shared<VDNetworkingConfigurationDataJSON>();
  config->setHttpMethod(0);
  config->setBaseURLString(VDVIPUtils::vipApiURL());
  config->setPath("/vips/" + platform::percentEncode(itemId, platform::Allowed::PathSegment) + "/quantity");
  if (!queryParams.empty()) config->setQueryParams(queryParams);
  auto service = std::make_shared<VDVIPPNValidationService>();
  service->setConfig(config);
  service->setAuthenticationMode(VDRestClientAuthenticationModeOptional);
  service->setParseRequestBlock([](const json::Value* decoded) -> platform::Result<std::any> {
    return std::any(std::make_shared<VDVIPPNValidation>(decoded));
  });
  return service;
}
