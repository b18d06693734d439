#include "VDRecommendations/Request/VDRecommendationsRestClient.h"

#include "Foundation/Threads/MainLoop.h"
#include "Foundation/Url/Url.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Service/VDRestClientServiceManager.h"

VD_REGISTER_ABSTRACT_CLASS(VDRecommendationsRestClient, VDRestClientService);

std::string VD_RECOMMENDATIONS_API() { return VDNetworkingEnvironment::baseURLString(VDApiHost::FrontEnd); }

VDRecommendationsRestClient::VDRecommendationsRestClient(SuccessBlock success, FailureBlock failure, CancelBlock cancel,
                                                         const platform::Ref<VDRecommendationsRequestData>& parameters)
    : successBlock_(std::move(success)), failureBlock_(std::move(failure)), canceledBlock_(std::move(cancel)) {
  auto config = std::make_shared<VDNetworkingConfiguration>();
  config->setRequestType(0);
  config->setSessionType(0);
  config->setHttpMethod(VDNetworkingHttpMethodGET);
  config->setBaseURLString(VD_RECOMMENDATIONS_API());
  std::string userId = parameters && parameters->userId() ? *parameters->userId() : std::string();
  hasUserId_ = !userId.empty();
  config->setPath(kPathFormat + platform::percentEncode(userId, platform::Allowed::PathSegment));
  if (parameters) config->setQueryParams(parameters->toDictionary());
  setConfig(config);
}

void VDRecommendationsRestClient::dispatch() {
  VDRestClientServiceManager::sharedInstance()->enqueueService(self<VDRecommendationsRestClient>());
}

void VDRecommendationsRestClient::performRequest() {
  if (hasUserId_) {
    VDRestClientService::performRequest();
    return;
  }
  // "/recommendations/users/" alone is another endpoint: nothing is sent.
  platform::dispatchAsyncMain([self = self<VDRecommendationsRestClient>()] {
    if (!self->claimOutcome()) return;
    self->onServiceFinishWithError(
        vdnetworking::makeError(platform::URLError::kBadURL, "The recommendations request has no user id."));
    self->finish();
  });
}

// ---- Callbacks ----

VDRecommendationsRestClient::ParseRequestBlock VDRecommendationsRestClient::parseRequestBlock() const {
  std::lock_guard lock(blocksMutex_);
  return parseRequestBlock_;
}

void VDRecommendationsRestClient::setParseRequestBlock(ParseRequestBlock block) {
  std::lock_guard lock(blocksMutex_);
  parseRequestBlock_ = std::move(block);
}

VDRecommendationsRestClient::SuccessBlock VDRecommendationsRestClient::successBlock() const {
  std::lock_guard lock(blocksMutex_);
  return successBlock_;
}

void VDRecommendationsRestClient::setSuccessBlock(SuccessBlock block) {
  std::lock_guard lock(blocksMutex_);
  successBlock_ = std::move(block);
}

VDRecommendationsRestClient::FailureBlock VDRecommendationsRestClient::failureBlock() const {
  std::lock_guard lock(blocksMutex_);
  return failureBlock_;
}

void VDRecommendationsRestClient::setFailureBlock(FailureBlock block) {
  std::lock_guard lock(blocksMutex_);
  failureBlock_ = std::move(block);
}

VDRecommendationsRestClient::CancelBlock VDRecommendationsRestClient::canceledBlock() const {
  std::lock_guard lock(blocksMutex_);
  return canceledBlock_;
}

void VDRecommendationsRestClient::setCanceledBlock(CancelBlock block) {
  std::lock_guard lock(blocksMutex_);
  canceledBlock_ = std::move(block);
}

// ---- Outcomes ----

void VDRecommendationsRestClient::parseWithVDResponseWithCompletionBlock(
    const platform::Ref<VDNetworkingOperationResponse>& response,
    VDRestClientServiceCompletionBlock completion) {  // NOLINT(performance-unnecessary-value-param)
  std::optional<platform::json::Value> parsed;
  if (auto data = response ? response->responseData() : std::nullopt) {
    if (auto json = platform::json::parse(*data)) parsed = std::move(*json);
  }
  if (auto hook = parseRequestBlock()) parsed = hook(parsed);
  std::any result;
  if (parsed) result = std::move(*parsed);
  completion(std::move(result));
}

void VDRecommendationsRestClient::onServiceSuccessParseFinished(const std::any& result) {
  const auto* value = std::any_cast<platform::json::Value>(&result);
  const auto* object = value ? value->if_object() : nullptr;
  if (!object) {
    if (auto failure = failureBlock()) {
      failure(self<VDRecommendationsRestClient>(),
              VDNetworkingOperationError(kVDRecommendationsParsingErrorDomain, kVDRecommendationsParsingErrorCode));
    }
    return;
  }
  auto model = VDRecommendationsModel::modelWithDictionary(*object);
  if (!model) {
    if (auto failure = failureBlock()) failure(self<VDRecommendationsRestClient>(), model.error());
    return;
  }
  if (auto success = successBlock()) success(self<VDRecommendationsRestClient>(), *model);
}

void VDRecommendationsRestClient::onServiceFinishWithError(const VDNetworkingOperationError& error) {
  if (auto failure = failureBlock()) failure(self<VDRecommendationsRestClient>(), error);
}

void VDRecommendationsRestClient::onServiceCanceled(const VDNetworkingOperationError& error) {
  if (auto cancel = canceledBlock()) cancel(self<VDRecommendationsRestClient>(), error);
}
