#include "VDCheckout/Common/Service/VDCheckoutCommonBaseService.h"

#include "VDNetworking/Operations/VDNetworkingOperationResponse.h"
#include "VDNetworking/Service/VDRestClientServiceManager.h"

VD_REGISTER_CLASS(VDCheckoutCommonBaseService, VDRestClientService);

void VDCheckoutCommonBaseService::setParseRequestBlock(ParseRequestBlock block) {
  std::lock_guard lock(mutex_);
  blocks_.parse = std::move(block);
}

void VDCheckoutCommonBaseService::setSuccessBlock(SuccessBlock block) {
  std::lock_guard lock(mutex_);
  blocks_.success = std::move(block);
}

void VDCheckoutCommonBaseService::setFailureBlock(FailureBlock block) {
  std::lock_guard lock(mutex_);
  blocks_.failure = std::move(block);
}

void VDCheckoutCommonBaseService::setCanceledBlock(FailureBlock block) {
  std::lock_guard lock(mutex_);
  blocks_.canceled = std::move(block);
}

VDCheckoutCommonBaseService::Blocks VDCheckoutCommonBaseService::blocks() const {
  std::lock_guard lock(mutex_);
  return blocks_;
}

void VDCheckoutCommonBaseService::dispatch() {
  VDRestClientServiceManager::sharedInstance()->enqueueService(self<VDCheckoutCommonBaseService>());
}

void VDCheckoutCommonBaseService::parseWithVDResponseWithCompletionBlock(
    const platform::Ref<VDNetworkingOperationResponse>& response, VDRestClientServiceCompletionBlock completion) {
  std::optional<platform::json::Value> decoded;
  if (auto data = response ? response->responseData() : std::nullopt) {
    if (auto json = platform::json::parse(*data)) decoded = std::move(*json);
  }
  auto parse = blocks().parse;
  if (!parse) {
    completion(decoded ? std::any(*decoded) : std::any());
    return;
  }
  auto parsed = parse(decoded ? &*decoded : nullptr);
  completion(parsed.ok() ? std::move(parsed.value()) : std::any(parsed.error()));
}

void VDCheckoutCommonBaseService::onServiceSuccessParseFinished(const std::any& result) {
  if (const auto* refused = std::any_cast<platform::Error>(&result)) {
    onServiceFinishWithError(*refused);
    return;
  }
  if (auto success = blocks().success) success(self<VDCheckoutCommonBaseService>(), result);
}

void VDCheckoutCommonBaseService::onServiceFinishWithError(const VDNetworkingOperationError& error) {
  if (auto failure = blocks().failure) failure(self<VDCheckoutCommonBaseService>(), error);
}

void VDCheckoutCommonBaseService::onServiceCanceled(const VDNetworkingOperationError& error) {
  if (auto canceled = blocks().canceled) canceled(self<VDCheckoutCommonBaseService>(), error);
}
