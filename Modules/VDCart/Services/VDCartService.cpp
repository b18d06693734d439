#include "VDCart/Services/VDCartService.h"

#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Operations/VDNetworkingConfigurationDataJSON.h"
#include "VDNetworking/Service/VDRestClientServiceManager.h"
#include "VDNetworking/Session/VDRestClientAuthenticationMode.h"
#include "VDNetworking/Session/VDRestClientManager.h"

VD_REGISTER_CLASS(VDCartService, VDRestClientService);

std::string VDCartService::baseVDCartURL() {
  return VDNetworkingEnvironment::baseURLString(VDApiHost::FrontEnd) + "/carts";
}

platform::Ref<VDCartService> VDCartService::make(int method, std::string path, int authenticationMode) {
  boost::json::object query;
  if (auto userId = VDRestClientManager::sharedInstance()->authenticatedUserId()) query["user_id"] = *userId;
  if (auto siteId = VDCoreUserDefaults::coreUserDefaults()->siteId()) query["site_id"] = *siteId;
  auto config = std::make_shared<VDNetworkingConfigurationDataJSON>();
  config->setBaseURLString(baseVDCartURL());
  config->setPath(std::move(path));
  config->setHttpMethod(method);
  config->setQueryParams(std::move(query));
  config->setAditionalHeaders(
      {{"X-CLIENT-NAME", "native"}, {"X-CLIENT-VERSION", kVDCartApiVersion}, {"X-public", "true"}});
  auto service = std::make_shared<VDCartService>();
  service->setConfig(config);
  service->setAuthenticationMode(authenticationMode);
  return service;
}

platform::Ref<VDCartService> VDCartService::getCartInfo() {
  return make(VDNetworkingHttpMethodGET, "/info", VDRestClientAuthenticationModeSignedIn);
}

platform::Ref<VDCartService> VDCartService::addItemWithIdAndVariationIdAndQuantityInSaveList(
    const std::string& itemId, const std::optional<std::string>& variationId, const std::optional<int64_t>& quantity,
    bool inSaveList) {
  if (itemId.empty()) return nullptr;
  boost::json::object body{{"item_id", itemId}};
  if (variationId) body["variation_id"] = *variationId;
  body["quantity"] = quantity.value_or(1);
  if (inSaveList) body["status"] = "saved_for_later";
  auto service = make(VDNetworkingHttpMethodPOST, "/items", VDRestClientAuthenticationModeUser);
  service->config()->setBodyDic(std::move(body));
  return service;
}

void VDCartService::setSuccessBlock(SuccessBlock block) { successBlock_.set(std::move(block)); }
void VDCartService::setFailureBlock(ErrorBlock block) { failureBlock_.set(std::move(block)); }
void VDCartService::setCanceledBlock(ErrorBlock block) { canceledBlock_.set(std::move(block)); }

void VDCartService::dispatch() { VDRestClientServiceManager::sharedInstance()->enqueueService(self<VDCartService>()); }

void VDCartService::onServiceSuccessParseFinished(const std::any& result) {
  // Only a JSON object is an answer; anything else (no body, not JSON, an array, a scalar) is a failure
  // without an error.
  const auto* json = std::any_cast<platform::json::Value>(&result);
  const auto* answer = json ? platform::json::asObject(*json) : nullptr;
  if (!answer) return reportFailure(std::nullopt);
  successBlock_.call(self<VDCartService>(), *answer);
}

void VDCartService::onServiceFinishWithError(const VDNetworkingOperationError& error) { reportFailure(error); }

void VDCartService::onServiceCanceled(const VDNetworkingOperationError& error) {
  canceledBlock_.call(self<VDCartService>(), error);
}

void VDCartService::reportFailure(const std::optional<platform::Error>& error) {
  failureBlock_.call(self<VDCartService>(), error);
}
