#include "VDNotifications/Devices/VDDeviceDisassociateTokenService.h"

#include "VDNetworking/Service/VDRestClientServiceManager.h"

void VDDeviceDisassociateTokenService::disassiociateTokenUserId(const std::optional<std::string>& token,
                                                                const std::optional<std::string>& userId,
                                                                OkCallback okCallback, ErrorCallback errorCallback) {
  if (!token || token->empty() || !userId || userId->empty()) {
    if (errorCallback) errorCallback(self<VDRestClientService>(), std::nullopt);
    return;
  }
  okCallback_ = std::move(okCallback);
  errorCallback_ = std::move(errorCallback);

  auto config = std::make_shared<VDNetworkingConfigurationDataJSON>();
  config->setBaseURLString(VDDeviceRegistrationBaseURL());
  config->setPath(VDDeviceRegistrationPath());
  config->setHttpMethod(VDNetworkingHttpMethodDELETE);
  config->setQueryParams({{"device_token", *token}, {"user_id", *userId}});
  setConfig(config);
  setAuthenticationMode(VDDeviceRegistrationAuthenticationMode());
  VDRestClientServiceManager::sharedInstance()->enqueueService(self<VDRestClientService>());
}

void VDDeviceDisassociateTokenService::parseWithVDResponseWithCompletionBlock(
    const platform::Ref<VDNetworkingOperationResponse>&, VDRestClientServiceCompletionBlock completion) {
  completion(std::any());
}

void VDDeviceDisassociateTokenService::onServiceSuccessParseFinished(const std::any&) {
  if (okCallback_) okCallback_(self<VDRestClientService>());
}

void VDDeviceDisassociateTokenService::onServiceFinishWithError(const VDNetworkingOperationError& error) {
  if (errorCallback_) errorCallback_(self<VDRestClientService>(), error);
}

void VDDeviceDisassociateTokenService::onServiceCanceled(const VDNetworkingOperationError& error) {
  if (errorCallback_) errorCallback_(self<VDRestClientService>(), error);
}

VD_REGISTER_CLASS(VDDeviceDisassociateTokenService, VDRestClientService);
