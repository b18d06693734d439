#include "Vendaro/Services/VDBaseService.h"

#include "VDCommons/Extensions/VDJSONExtensions.h"
#include "VDNetworking/Operations/VDNetworkingOperationResponse.h"
#include "VDNetworking/Service/VDRestClientServiceManager.h"

void VDBaseService::setParseRequestBlock(ParseRequestBlock block) {
  std::lock_guard lock(mutex_);
  parseRequestBlock_ = std::move(block);
}
void VDBaseService::setSuccessBlock(SuccessBlock block) {
  std::lock_guard lock(mutex_);
  successBlock_ = std::move(block);
}
void VDBaseService::setFailureBlock(FailureBlock block) {
  std::lock_guard lock(mutex_);
  failureBlock_ = std::move(block);
}
void VDBaseService::setCanceledBlock(CanceledBlock block) {
  std::lock_guard lock(mutex_);
  canceledBlock_ = std::move(block);
}
VDBaseService::ParseRequestBlock VDBaseService::parseRequestBlock() const {
  std::lock_guard lock(mutex_);
  return parseRequestBlock_;
}
VDBaseService::SuccessBlock VDBaseService::successBlock() const {
  std::lock_guard lock(mutex_);
  return successBlock_;
}
VDBaseService::FailureBlock VDBaseService::failureBlock() const {
  std::lock_guard lock(mutex_);
  return failureBlock_;
}
VDBaseService::CanceledBlock VDBaseService::canceledBlock() const {
  std::lock_guard lock(mutex_);
  return canceledBlock_;
}

void VDBaseService::dispatch() { VDRestClientServiceManager::sharedInstance()->enqueueService(self<VDBaseService>()); }

void VDBaseService::parseWithVDResponseWithCompletionBlock(const platform::Ref<VDNetworkingOperationResponse>& response,
                                                           VDRestClientServiceCompletionBlock completion) {
  std::optional<platform::json::Value> json;
  if (response) {
    if (auto body = response->responseData()) json = vd_JSONValue(*body);
  }
  std::any result;
  if (auto parse = parseRequestBlock()) {
    result = parse(json);
  } else if (json) {
    result = *json;
  }
  if (completion) completion(std::move(result));
}

void VDBaseService::onServiceSuccessParseFinished(const std::any& result) {
  if (auto block = successBlock()) block(*this, result);
}

void VDBaseService::onServiceFinishWithError(const VDNetworkingOperationError& error) {
  if (auto block = failureBlock()) block(*this, error);
}

void VDBaseService::onServiceCanceled(const VDNetworkingOperationError& error) {
  if (auto block = canceledBlock()) block(*this, error);
}
