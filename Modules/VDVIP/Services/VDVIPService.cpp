#include "VDVIP/Services/VDVIPService.h"

#include "Foundation/Url/Url.h"
#include "VDKeltodata/Experiments/VDKeltodataExperiment.h"
#include "VDKeltodata/Experiments/VDKeltodataExperiments.h"
#include "VDKeltodata/Experiments/VDKeltodataExperimentsManager.h"
#include "VDKeltodata/Experiments/VDKeltodataVariant.h"
#include "VDNetworking/Operations/VDNetworkingConfigurationDataJSON.h"
#include "VDNetworking/Session/VDRestClientAuthenticationMode.h"
#include "VDVIP/Model/VDVIPPurchaseModels.h"
#include "VDVIP/Utils/VDVIPUtils.h"

namespace json = platform::json;
using platform::Ref;

VD_REGISTER_CLASS(VDVIPService, VDVIPBaseService);

namespace {

json::Object toObject(const VDVIPStringMap& map) {
  json::Object object;
  for (const auto& [key, value] : map) object[key] = value;
  return object;
}

Ref<VDVIPService> makeService(const std::string& path) {
  auto config = std::make_shared<VDNetworkingConfigurationDataJSON>();
  config->setHttpMethod(0);
  config->setBaseURLString(VDVIPUtils::vipApiURL());
  config->setPath(path);
  auto service = std::make_shared<VDVIPService>();
  service->setConfig(config);
  service->setAuthenticationMode(VDRestClientAuthenticationModeOptional);
  return service;
}

std::string itemPath(const std::string& itemId) {
  return "/vips/" + platform::percentEncode(itemId, platform::Allowed::PathSegment);
}

platform::Error unreadablePage() {
  return platform::Error(platform::kURLErrorDomain, platform::URLError::kCannotParseResponse,
                         "The item page answer has no main info.");
}

}  // namespace

Ref<VDVIPService> VDVIPService::vipServiceWithItemIdHeader(const std::string& itemId, const VDVIPStringMap& header) {
  return vipServiceWithItemIdQueryParamsHeader(itemId, std::nullopt, header);
}

Ref<VDVIPService> VDVIPService::vipServiceWithItemIdQueryParamsHeader(const std::string& itemId,
                                                                      const std::optional<VDVIPStringMap>& queryParams,
                                                                      const std::optional<VDVIPStringMap>& header) {
  auto service = makeService(itemPath(itemId));
  auto config = service->config();
  auto params = queryParamsWithSubscriptionVariant(queryParams);
  if (params && !params->empty()) config->setQueryParams(toObject(*params));
  if (header && !header->empty()) config->setAditionalHeaders(toObject(*header));
  service->setParseRequestBlock([](const json::Value* decoded) -> platform::Result<std::any> {
    if (!json::objectFor(decoded, "main_info")) return unreadablePage();
    return std::any(std::make_shared<VDVIP>(decoded));
  });
  return service;
}

std::optional<VDVIPStringMap> VDVIPService::queryParamsWithSubscriptionVariant(
    const std::optional<VDVIPStringMap>& params) {
  auto experiment = VDKeltodataExperiments::sharedExperiments()->experimentsManager()->getExperimentWithName(
      VDVIPSubscriptionInfo::subscriptionInfoEnabledExperimentName());
  if (!experiment || !experiment->variant()) return params;
  auto value = experiment->variant()->getDataForKeyOrDefault("enabled", nullptr);
  std::optional<std::string> flag;
  if (value.is_string()) flag = std::string(value.get_string());
  if (value.is_bool()) flag = value.get_bool() ? "true" : "false";
  if (value.is_number()) flag = json::asNumber(value).value_or(0) != 0 ? "true" : "false";
  if (!flag) return params;
  VDVIPStringMap out = params.value_or(VDVIPStringMap{});
  out["subscription_enabled"] = *flag;
  return out;
}

Ref<VDVIPService> VDVIPService::vipServiceForSectionsIdsVipObject(const std::vector<std::string>& sectionIds,
                                                                  const Ref<VDVIP>& page) {
  auto service = makeService(itemPath(page->mainInfo->itemId.value_or("")) + "/sections");
  std::string ids;
  for (const auto& id : sectionIds) ids += (ids.empty() ? "" : ",") + id;
  service->config()->setQueryParams(json::Object{{"ids", ids}});
  service->setParseRequestBlock([page](const json::Value* decoded) -> platform::Result<std::any> {
    return std::any(page->completeVIPWithSections(json::asArray(decoded ? *decoded : json::Value())));
  });
  return service;
}
