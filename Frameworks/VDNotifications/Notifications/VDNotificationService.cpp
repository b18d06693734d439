#include "VDNotifications/Notifications/VDNotificationService.h"

#include "Device/Hardware/Device.h"
#include "Foundation/Url/Url.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Service/VDRestClientServiceManager.h"
#include "VDNetworking/Session/VDRestClientAuthenticationMode.h"

namespace json = platform::json;
using platform::Ref;

std::string VDNotificationsBaseURL;

std::string VDNotificationsResolvedBaseURL() {
  return VDNotificationsBaseURL.empty() ? VDNetworkingEnvironment::baseURLString(VDApiHost::FrontEnd)
                                        : VDNotificationsBaseURL;
}

// ---- Models ----

VDNotificationPaging VDNotificationPaging::initWithDictionary(json::ObjectView dictionary) {
  VDNotificationPaging paging;
  paging.offset = json::int64For(dictionary, "offset");
  paging.limit = json::int64For(dictionary, "limit");
  paging.total = json::int64For(dictionary, "total");
  return paging;
}

VDNotificationNew VDNotificationNew::initWithDictionary(json::ObjectView dictionary) {
  VDNotificationNew item;
  item.thumbnail = json::stringFor(dictionary, "thumbnail");
  item.icon = json::stringFor(dictionary, "icon");
  item.newsId = json::stringLike(dictionary, "news_id");
  item.title = json::stringFor(dictionary, "title");
  item.text = json::stringFor(dictionary, "text");
  item.url = json::stringFor(dictionary, "url");
  item.read = vd_boolForKey(dictionary, "read");
  item.dateMessage = json::stringFor(dictionary, "date");
  return item;
}

VDNotificationFetchResult VDNotificationFetchResult::initWithDictionary(json::ObjectView dictionary) {
  VDNotificationFetchResult result;
  if (const json::Object* paging = json::objectFor(dictionary, "paging")) {
    result.paging = VDNotificationPaging::initWithDictionary(*paging);
  }
  if (const json::Array* items = json::arrayFor(dictionary, "results")) {
    std::vector<VDNotificationNew> news;
    news.reserve(items->size());
    for (const auto& element : *items) news.push_back(VDNotificationNew::initWithDictionary(element));
    result.results = std::move(news);
  }
  return result;
}

// ---- Base service ----

VDNotificationBaseService::ParseRequestBlock VDNotificationBaseService::parseRequestBlock() const {
  std::lock_guard lock(blocksMutex_);
  return parseRequestBlock_;
}
void VDNotificationBaseService::setParseRequestBlock(ParseRequestBlock block) {
  std::lock_guard lock(blocksMutex_);
  parseRequestBlock_ = std::move(block);
}
VDNotificationBaseService::SuccessBlock VDNotificationBaseService::successBlock() const {
  std::lock_guard lock(blocksMutex_);
  return successBlock_;
}
void VDNotificationBaseService::setSuccessBlock(SuccessBlock block) {
  std::lock_guard lock(blocksMutex_);
  successBlock_ = std::move(block);
}
VDNotificationBaseService::FailureBlock VDNotificationBaseService::failureBlock() const {
  std::lock_guard lock(blocksMutex_);
  return failureBlock_;
}
void VDNotificationBaseService::setFailureBlock(FailureBlock block) {
  std::lock_guard lock(blocksMutex_);
  failureBlock_ = std::move(block);
}
VDNotificationBaseService::CanceledBlock VDNotificationBaseService::canceledBlock() const {
  std::lock_guard lock(blocksMutex_);
  return canceledBlock_;
}
void VDNotificationBaseService::setCanceledBlock(CanceledBlock block) {
  std::lock_guard lock(blocksMutex_);
  canceledBlock_ = std::move(block);
}

void VDNotificationBaseService::dispatch() {
  VDRestClientServiceManager::sharedInstance()->enqueueService(self<VDRestClientService>());
}

void VDNotificationBaseService::parseWithVDResponseWithCompletionBlock(
    const Ref<VDNetworkingOperationResponse>& response, VDRestClientServiceCompletionBlock completion) {
  std::optional<json::Value> decoded;
  if (auto body = response ? response->responseData() : std::nullopt) {
    if (auto parsed = json::parse(*body)) decoded = std::move(parsed.value());
  }
  std::any result;
  if (auto parse = parseRequestBlock()) {
    result = parse(decoded);
  } else if (decoded) {
    result = *decoded;
  }
  completion(std::move(result));
}

void VDNotificationBaseService::onServiceSuccessParseFinished(const std::any& result) {
  if (auto block = successBlock()) block(self<VDNotificationBaseService>(), result);
}

void VDNotificationBaseService::onServiceFinishWithError(const VDNetworkingOperationError& error) {
  if (auto block = failureBlock()) block(self<VDNotificationBaseService>(), error);
}

void VDNotificationBaseService::onServiceCanceled(const VDNetworkingOperationError& error) {
  if (auto block = canceledBlock()) block(self<VDNotificationBaseService>(), error);
}

// ---- Requests ----

Ref<VDNotificationService> VDNotificationService::fetchNotificationsWithOffset(std::optional<int64_t> offset,
                                                                               std::optional<int64_t> limit) {
  auto config = std::make_shared<VDNetworkingConfigurationDataJSON>();
  config->setBaseURLString(VDNotificationsResolvedBaseURL());
  config->setPath("/users/me/news");
  config->setHttpMethod(VDNetworkingHttpMethodGET);
  boost::json::object query;
  if (offset && *offset >= 0) query["offset"] = *offset;
  if (limit && *limit >= 0) query["limit"] = *limit;
  config->setQueryParams(std::move(query));

  auto service = std::make_shared<VDNotificationService>();
  service->setConfig(config);
  service->setAuthenticationMode(VDRestClientAuthenticationModeUser);
  service->setParseRequestBlock([](const std::optional<json::Value>& decoded) -> std::any {
    return VDNotificationFetchResult::initWithDictionary(decoded ? &*decoded : nullptr);
  });
  return service;
}

Ref<VDNotificationService> VDNotificationService::putNotification(const std::optional<std::string>& newsId, bool read,
                                                                  bool watched) {
  if (!newsId || newsId->empty()) return nullptr;
  auto config = std::make_shared<VDNetworkingConfigurationDataJSON>();
  config->setBaseURLString(VDNotificationsResolvedBaseURL());
  config->setPath("/users/me/news/" + platform::percentEncode(*newsId, platform::Allowed::PathSegment));
  config->setHttpMethod(VDNetworkingHttpMethodPUT);
  config->setBodyDic({{"device_id", platform::Device::current()->identifierForVendor()},
                      {"read", read ? "true" : "false"},
                      {"watched", watched ? "true" : "false"}});

  auto service = std::make_shared<VDNotificationService>();
  service->setConfig(config);
  service->setAuthenticationMode(VDRestClientAuthenticationModeUser);
  return service;
}

VD_REGISTER_CLASS(VDNotificationBaseService, VDRestClientService);
VD_REGISTER_CLASS(VDNotificationService, VDNotificationBaseService);
