#include "VDNetworking/Service/VDRestClientService.h"

#include <atomic>
#include <memory>

#include "Foundation/Errors/Log.h"
#include "Foundation/Json/Json.h"

VD_REGISTER_CLASS(VDRestClientService, VDNetworkingOperation);

void VDRestClientService::performRequest() {
  if (authenticationMode() == VDRestClientAuthenticationModeUser &&
      !VDRestClientManager::sharedInstance()->isUserAuthenticated()) {
    // The wait, and the need-login notification, belong to the main loop.
    onMainLoop([self = self<VDRestClientService>()] { self->waitForLoginThenSend(); });
    return;
  }
  sendRequest();
}

void VDRestClientService::operationDidSucceed(const platform::Ref<VDNetworkingOperationResponse>& response) {
  auto self = this->self<VDRestClientService>();
  auto called = std::make_shared<std::atomic<bool>>(false);
  parseWithVDResponseWithCompletionBlock(response, [self, called](std::any result) {
    if (called->exchange(true)) {
      platform::assertionFailure("The parse completion of " + self->className() + " was called more than once.");
      return;
    }
    onMainLoop([self, result = std::move(result)] {
      if (!self->claimOutcome()) return;  // cancelled meanwhile
      if (!self->isInvalidated()) self->onServiceSuccessParseFinished(result);
      self->finish();
    });
  });
}

void VDRestClientService::operationDidFail(const VDNetworkingOperationError& error) {
  if (!isInvalidated()) onServiceFinishWithError(error);
}

void VDRestClientService::operationWasCancelled(const VDNetworkingOperationError& error) {
  if (!isInvalidated()) onServiceCanceled(error);
}

void VDRestClientService::invalidate() {
  invalidated_ = true;
  cancel();
}

// The completion is taken by value so that overrides may keep it for later.
void VDRestClientService::parseWithVDResponseWithCompletionBlock(
    const platform::Ref<VDNetworkingOperationResponse>& response,
    VDRestClientServiceCompletionBlock completion) {  // NOLINT(performance-unnecessary-value-param)
  std::any result;
  if (auto data = response ? response->responseData() : std::nullopt) {
    if (auto json = platform::json::parse(*data)) result = std::move(*json);
  }
  completion(std::move(result));
}

void VDRestClientService::onServiceSuccessParseFinished(const std::any&) {}

void VDRestClientService::onServiceFinishWithError(const VDNetworkingOperationError&) {}

void VDRestClientService::onServiceCanceled(const VDNetworkingOperationError&) {}
