#include "VDNotifications/Devices/VDDevicePostTokenService.h"

#include "Device/Hardware/Device.h"
#include "Foundation/Url/Url.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Service/VDRestClientServiceManager.h"
#include "VDNetworking/Session/VDRestClientAuthenticationMode.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "VDNotifications/Notifications/VDNotificationManager.h"

std::string kKeltoMobileLocalApiUrl;

std::string VDDeviceRegistrationBaseURL() {
  return kKeltoMobileLocalApiUrl.empty() ? VDNetworkingEnvironment::baseURLString(VDApiHost::Mobile)
                                         : kKeltoMobileLocalApiUrl;
}

std::string VDDeviceRegistrationPath() {
  return "/devices/" +
         platform::percentEncode(platform::Device::current()->identifierForVendor(), platform::Allowed::PathSegment);
}

int VDDeviceRegistrationAuthenticationMode() {
  return VDRestClientManager::sharedInstance()->isUserAuthenticated() ? VDRestClientAuthenticationModeSignedIn
                                                                      : VDRestClientAuthenticationModeApplication;
}

void VDDevicePostTokenService::postTokenServiceWithTokenUserId(const std::optional<std::string>& token,
                                                               const std::optional<std::string>& userId,
                                                               OkCallback okCallback, ErrorCallback errorCallback) {
  okCallback_ = std::move(okCallback);
  errorCallback_ = std::move(errorCallback);

  auto config = std::make_shared<VDNetworkingConfigurationDataJSON>();
  config->setBaseURLString(VDDeviceRegistrationBaseURL());
  config->setPath(VDDeviceRegistrationPath());
  config->setHttpMethod(VDNetworkingHttpMethodPOST);

  boost::json::object body;
  if (token) body["device_token"] = *token;
  if (userId) body["user_id"] = *userId;
  if (auto datasource = VDNotificationManager::sharedInstance()->datasource()) {
    auto add = [&body](const char* key, const std::optional<std::string>& value) {
      if (value) body[key] = *value;
    };
    add("platform", datasource->getPlatform());
    add("app_version", datasource->getAppVersion());
    add("os_version", datasource->getOsVersion());
    add("site_id", datasource->getSiteId());
    add("lang", datasource->getLanguage());
    add("utc_offset", datasource->getTimezoneOffset());
  }
  config->setBodyDic(std::move(body));
  setConfig(config);
  setAuthenticationMode(VDDeviceRegistrationAuthenticationMode());
  VDRestClientServiceManager::sharedInstance()->enqueueService(self<VDRestClientService>());
}

void VDDevicePostTokenService::parseWithVDResponseWithCompletionBlock(
    const platform::Ref<VDNetworkingOperationResponse>&, VDRestClientServiceCompletionBlock completion) {
  completion(std::any());
}

void VDDevicePostTokenService::onServiceSuccessParseFinished(const std::any&) {
  if (okCallback_) okCallback_(self<VDRestClientService>());
}

void VDDevicePostTokenService::onServiceFinishWithError(const VDNetworkingOperationError& error) {
  if (errorCallback_) errorCallback_(self<VDRestClientService>(), error);
}

void VDDevicePostTokenService::onServiceCanceled(const VDNetworkingOperationError& error) {
  if (errorCallback_) errorCallback_(self<VDRestClientService>(), error);
}

VD_REGISTER_CLASS(VDDevicePostTokenService, VDRestClientService);
