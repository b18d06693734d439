#include "VDBookmarks/Bookmarks/VDBookmarksService.h"

#include "Foundation/Json/Json.h"
#include "Foundation/Url/Url.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Operations/VDNetworkingConfigurationDataJSON.h"
#include "VDNetworking/Service/VDRestClientServiceManager.h"
#include "VDNetworking/Session/VDRestClientAuthenticationMode.h"

VD_REGISTER_CLASS(VDBookmarksService, VDRestClientService);

platform::Ref<VDBookmarksService> VDBookmarksService::make(int method, std::string path, int authenticationMode,
                                                           std::optional<std::string> itemId) {
  auto config = std::make_shared<VDNetworkingConfigurationDataJSON>();
  config->setBaseURLString(VDNetworkingEnvironment::baseURLString(VDApiHost::Mobile));
  config->setPath(std::move(path));
  config->setHttpMethod(method);
  auto service = std::make_shared<VDBookmarksService>();
  service->setConfig(config);
  service->setAuthenticationMode(authenticationMode);
  service->itemId_ = std::move(itemId);
  return service;
}

platform::Ref<VDBookmarksService> VDBookmarksService::getBookmarksIds() {
  return make(VDNetworkingHttpMethodGET, kBookmarksPath, VDRestClientAuthenticationModeSignedIn, std::nullopt);
}

platform::Ref<VDBookmarksService> VDBookmarksService::addBookmarkWithId(const std::string& itemId) {
  auto service = make(VDNetworkingHttpMethodPOST, kBookmarksPath, VDRestClientAuthenticationModeUser, itemId);
  service->config()->setBodyDic({{"item_id", itemId}});
  return service;
}

platform::Ref<VDBookmarksService> VDBookmarksService::removeBookmarkWithId(const std::string& itemId) {
  // The id is one path segment: "/" and dot segments are encoded, so an id never reaches another endpoint.
  std::string path = kBookmarksPath + "/" + platform::percentEncode(itemId, platform::Allowed::PathSegment);
  return make(VDNetworkingHttpMethodDELETE, std::move(path), VDRestClientAuthenticationModeUser, itemId);
}

VDBookmarksService::ResultBlock VDBookmarksService::successBlock() const {
  std::lock_guard lock(blocksMutex_);
  return successBlock_;
}

void VDBookmarksService::setSuccessBlock(ResultBlock block) {
  std::lock_guard lock(blocksMutex_);
  successBlock_ = std::move(block);
}

VDBookmarksService::ErrorBlock VDBookmarksService::failureBlock() const {
  std::lock_guard lock(blocksMutex_);
  return failureBlock_;
}

void VDBookmarksService::setFailureBlock(ErrorBlock block) {
  std::lock_guard lock(blocksMutex_);
  failureBlock_ = std::move(block);
}

VDBookmarksService::ErrorBlock VDBookmarksService::canceledBlock() const {
  std::lock_guard lock(blocksMutex_);
  return canceledBlock_;
}

void VDBookmarksService::setCanceledBlock(ErrorBlock block) {
  std::lock_guard lock(blocksMutex_);
  canceledBlock_ = std::move(block);
}

void VDBookmarksService::dispatch() {
  VDRestClientServiceManager::sharedInstance()->enqueueService(self<VDBookmarksService>());
}

// Any top-level JSON value is accepted; a body that does not read as JSON gives an empty result.
void VDBookmarksService::parseWithVDResponseWithCompletionBlock(
    const platform::Ref<VDNetworkingOperationResponse>& response,
    VDRestClientServiceCompletionBlock completion) {  // NOLINT(performance-unnecessary-value-param)
  std::any result;
  if (auto data = response ? response->responseData() : std::nullopt) {
    if (auto json = platform::json::parse(*data)) result = std::move(*json);
  }
  completion(std::move(result));
}

void VDBookmarksService::onServiceSuccessParseFinished(const std::any& result) {
  if (auto block = successBlock()) block(self<VDBookmarksService>(), result);
}

void VDBookmarksService::onServiceFinishWithError(const VDNetworkingOperationError& error) {
  if (auto block = failureBlock()) block(self<VDBookmarksService>(), error);
}

void VDBookmarksService::onServiceCanceled(const VDNetworkingOperationError& error) {
  if (auto block = canceledBlock()) block(self<VDBookmarksService>(), error);
}
