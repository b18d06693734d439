#include "KeltoSDK/LibraryComponents/History/VDNavigationHistoryService.h"

#include "Foundation/Json/Json.h"
#include "Foundation/Url/Url.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Service/VDRestClientServiceManager.h"
#include "VDNetworking/Session/VDRestClientAuthenticationMode.h"
#include "VDNetworking/Session/VDRestClientManager.h"

VD_REGISTER_ABSTRACT_CLASS(VDNavigationHistoryService, VDRestClientService);

namespace {

constexpr int kHistoryAuthenticationMode = 2;

// One path segment. "." and ".." are encoded whole, so that a query can never climb to another endpoint.
std::string segment(const std::string& text, platform::Allowed allowed) {
  std::string encoded = platform::percentEncode(text, allowed);
  if (encoded == ".") return "%2E";
  if (encoded == "..") return "%2E%2E";
  return encoded;
}

std::string userPath(const std::string& userId) {
  return "/users/" + segment(userId, platform::Allowed::PathSegment) + "/navigation";
}

}  // namespace

std::string VDNavigationHistoryServiceBaseUrl() { return VDNetworkingEnvironment::baseURLString(VDApiHost::FrontEnd); }

VDNavigationHistoryService::VDNavigationHistoryService(std::string userId, std::string siteId)
    : userId_(std::move(userId)), siteId_(std::move(siteId)) {}

platform::Ref<VDNavigationHistoryService> VDNavigationHistoryService::create() {
  auto userId = VDRestClientManager::sharedInstance()->authenticatedUserId();
  auto siteId = VDCoreUserDefaults::coreUserDefaults()->siteId();
  if (!userId || userId->empty() || !siteId || siteId->empty()) return nullptr;
  return std::make_shared<VDNavigationHistoryService>(*userId, *siteId);
}

void VDNavigationHistoryService::configure(int method, const std::string& path,
                                           const boost::json::object& extraParams) {
  auto config = std::make_shared<VDNetworkingConfigurationDataJSON>();
  config->setHttpMethod(method);
  config->setBaseURLString(VDNavigationHistoryServiceBaseUrl());
  config->setPath(path);
  boost::json::object params{{"os", kVDNavigationHistoryServiceOS},
                             {"site_id", siteId_},
                             {"platform_id", kVDNavigationHistoryServicePlatform}};
  for (auto& [key, value] : extraParams) params[key] = value;
  config->setQueryParams(std::move(params));
  setConfig(config);
  setAuthenticationMode(kHistoryAuthenticationMode);
}

platform::Ref<VDNavigationHistoryService>
VDNavigationHistoryService::getSearchesWithLocalHistoryToMergeLocalHistoryAndDeletedHistory(
    const VDHistorySearchList& localHistoryToMerge, const VDHistorySearchList& localHistory,
    const VDHistorySearchList& deletedHistory) {
  auto service = create();
  if (!service) return nullptr;
  service->action_ = kVDNavigationHistoryServiceActionGetSearches;
  boost::json::object params;
  if (!localHistoryToMerge.empty()) {
    params["local_history_searches"] = VDNavigationHistoryHelper::convertHistorySearchArrayToParam(localHistoryToMerge);
  }
  if (!localHistory.empty()) {
    params["history_searches"] = VDNavigationHistoryHelper::convertHistorySearchArrayToParam(localHistory);
  }
  if (!deletedHistory.empty()) {
    params["deleted_history_searches"] = VDNavigationHistoryHelper::convertHistorySearchArrayToParam(deletedHistory);
  }
  service->configure(VDNetworkingHttpMethodGET, userPath(service->userId_) + "/searches/last", params);
  return service;
}

platform::Ref<VDNavigationHistoryService> VDNavigationHistoryService::getSearches() {
  return getSearchesWithLocalHistoryToMergeLocalHistoryAndDeletedHistory({}, {}, {});
}

platform::Ref<VDNavigationHistoryService> VDNavigationHistoryService::removeSearchWithHistorySearch(
    const VDHistorySearch& search) {
  auto service = create();
  if (!service) return nullptr;
  service->historySearch_ = search;
  service->configure(
      VDNetworkingHttpMethodDELETE,
      userPath(service->userId_) + "/searches/" + segment(search.query().value_or(""), platform::Allowed::User), {});
  return service;
}

platform::Ref<VDNavigationHistoryService> VDNavigationHistoryService::getItemsWithLocalHistoryToMerge(
    const VDHistoryItemList& items) {
  auto service = create();
  if (!service) return nullptr;
  service->action_ = kVDNavigationHistoryServiceActionGetItems;
  boost::json::object params;
  if (!items.empty()) params["local_history_items"] = VDNavigationHistoryHelper::convertHistoryItemArrayToParam(items);
  service->configure(VDNetworkingHttpMethodGET, userPath(service->userId_) + "/items/last", params);
  return service;
}

platform::Ref<VDNavigationHistoryService> VDNavigationHistoryService::removeAll() {
  auto service = create();
  if (!service) return nullptr;
  service->configure(VDNetworkingHttpMethodDELETE, userPath(service->userId_), {});
  return service;
}

void VDNavigationHistoryService::dispatch() {
  VDRestClientServiceManager::sharedInstance()->enqueueService(self<VDNavigationHistoryService>());
}

VDNavigationHistoryService::SuccessBlock VDNavigationHistoryService::successBlock() const {
  std::lock_guard lock(blocksMutex_);
  return successBlock_;
}
void VDNavigationHistoryService::setSuccessBlock(SuccessBlock block) {
  std::lock_guard lock(blocksMutex_);
  successBlock_ = std::move(block);
}
VDNavigationHistoryService::FailureBlock VDNavigationHistoryService::failureBlock() const {
  std::lock_guard lock(blocksMutex_);
  return failureBlock_;
}
void VDNavigationHistoryService::setFailureBlock(FailureBlock block) {
  std::lock_guard lock(blocksMutex_);
  failureBlock_ = std::move(block);
}
VDNavigationHistoryService::CanceledBlock VDNavigationHistoryService::canceledBlock() const {
  std::lock_guard lock(blocksMutex_);
  return canceledBlock_;
}
void VDNavigationHistoryService::setCanceledBlock(CanceledBlock block) {
  std::lock_guard lock(blocksMutex_);
  canceledBlock_ = std::move(block);
}

void VDNavigationHistoryService::parseWithVDResponseWithCompletionBlock(
    const platform::Ref<VDNetworkingOperationResponse>& response,
    VDRestClientServiceCompletionBlock completion) {  // NOLINT(performance-unnecessary-value-param)
  std::optional<platform::json::Value> json;
  if (auto data = response ? response->responseData() : std::nullopt) {
    if (auto parsed = platform::json::parse(*data)) json = std::move(parsed.value());
  }
  if (!action_) {
    completion(json ? std::any(std::move(*json)) : std::any());
    return;
  }
  const auto* array = json ? json->if_array() : nullptr;
  if (!array) {
    completion(platform::Error(kVDNavigationHistoryServiceErrorDomain, kVDNavigationHistoryServiceErrorUnexpectedAnswer,
                               "The history answer is not a list"));
    return;
  }
  auto elements = platform::PropertyValue::fromJson(*json);
  const auto& list = *elements.get<platform::PropertyValue::Array>();
  auto formatter = VDNavigationHistoryHelper::dateFormaterToGETFromAPI();
  if (*action_ == kVDNavigationHistoryServiceActionGetSearches) {
    completion(VDNavigationHistoryHelper::dictionaryArrayToHistorySearchArrayWithDateFormatter(list, &formatter));
  } else if (*action_ == kVDNavigationHistoryServiceActionGetItems) {
    completion(VDNavigationHistoryHelper::dictionaryArrayToHistoryItemArrayWithDateFormatter(list, &formatter));
  } else {
    completion(std::any(std::move(*json)));
  }
}

void VDNavigationHistoryService::onServiceSuccessParseFinished(const std::any& result) {
  auto self = this->self<VDNavigationHistoryService>();
  if (const auto* error = std::any_cast<platform::Error>(&result)) {
    if (auto block = failureBlock()) block(self, *error);
    return;
  }
  if (auto block = successBlock()) block(self, result);
}

void VDNavigationHistoryService::onServiceFinishWithError(const VDNetworkingOperationError& error) {
  if (auto block = failureBlock()) block(self<VDNavigationHistoryService>(), error);
}

void VDNavigationHistoryService::onServiceCanceled(const VDNetworkingOperationError& error) {
  if (auto block = canceledBlock()) block(self<VDNavigationHistoryService>(), error);
}
