#include "VDHome/Services/VDHomeSectionService.h"

#include <cstdio>

#include "Foundation/Json/Json.h"
#include "Foundation/Time/DateFormatter.h"
#include "Foundation/Url/Url.h"
#include "KeltoSDK/LibraryComponents/History/VDNavigationHistoryHelper.h"
#include "KeltoSDK/LibraryComponents/History/VDNavigationHistoryManager.h"
#include "KeltoSDK/LibraryComponents/Notifications/VDNotificationPermissionHelper.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "UI/Application/DeviceSettings.h"
#include "VDHome/Models/VDHomeModel.h"
#include "VDHome/Utils/VDHomeUtils.h"
#include "VDNetworking/Operations/VDNetworkingConfiguration.h"
#include "VDNetworking/Session/VDRestClientAuthenticationMode.h"

VD_REGISTER_CLASS(VDHomeSectionService, VDHomeBaseClientService);

namespace {

std::string decimalText(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%f", value);
  return buffer;
}

std::string joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const auto& part : parts) text += (text.empty() ? "" : ",") + part;
  return text;
}

}  // namespace

platform::Ref<VDHomeSectionService> VDHomeSectionService::initWithSiteIdWithSectionsWithNextPage(
    const std::optional<std::string>& siteId, const std::optional<std::vector<std::string>>& sections,
    const std::optional<std::string>& nextPage) {
  if (!VDHomeUtils::isValidSiteId(siteId)) return nullptr;
  auto screen = platform::DeviceSettings::shared();
  boost::json::object query{{"os", kVDHomeServiceOS},
                            {"screenScale", decimalText(screen->screenScale)},
                            {"screenWidth", decimalText(screen->screenWidth)},
                            {"screenHeight", decimalText(screen->screenHeight)},
                            {"kb_installed", VDHomeUtils::canOpenKobranaApp() ? "true" : "false"}};
  if (nextPage) query["next_page"] = *nextPage;
  std::string history = VDNavigationHistoryHelper::convertHistoryItemArrayToParam(
      VDNavigationHistoryManager::sharedNavigationHistoryInstance()->getItems());
  if (!history.empty()) query["history_item"] = history;
  if (sections) query["sections"] = joined(*sections);
  addNotificationsPermissionsParamsIfNeeded(query);

  auto config = std::make_shared<VDNetworkingConfiguration>();
  config->setHttpMethod(VDNetworkingHttpMethodGET);
  config->setBaseURLString(VDHomeServiceBaseUrl());
  config->setPath("/sites/" + platform::percentEncode(*siteId, platform::Allowed::PathSegment) + "/homes");
  config->setQueryParams(std::move(query));
  auto service = std::make_shared<VDHomeSectionService>();
  service->setConfig(config);
  service->setAuthenticationMode(VDRestClientAuthenticationModeOptional);
  return service;
}

void VDHomeSectionService::addNotificationsPermissionsParamsIfNeeded(boost::json::object& query) {
  auto helper = VDNotificationPermissionHelper::sharedInstance();
  if (helper->hasPermissionForNotifications()) return;
  query["has_permission_suggestion"] =
      helper->ignorePermissionRequestForType(kVDHomePermissionRequestType) ? "false" : "true";
  query["has_asked_os_permissions"] = helper->hasAskedOSPermissionForNotifications() ? "true" : "false";
  auto date = VDCoreUserDefaults::coreUserDefaults()->lastDateRequestedPermissionForNotifications(
      kVDHomePermissionRequestType);
  if (date) query["permission_date"] = platform::DateFormatter("ddMMyyyyHHmmss", "en_US_POSIX", "GMT").stringFromDate(*date);
}

void VDHomeSectionService::parseWithVDResponseWithCompletionBlock(
    const platform::Ref<VDNetworkingOperationResponse>& response,
    VDRestClientServiceCompletionBlock completion) {  // NOLINT(performance-unnecessary-value-param)
  std::optional<platform::json::Value> body;
  if (auto data = response ? response->responseData() : std::nullopt) {
    if (auto json = platform::json::parse(*data)) body = std::move(*json);
  }
  completion(VDHomeModel::fromJson(body ? &*body : nullptr));
}
