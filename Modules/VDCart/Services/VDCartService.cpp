#include "VDCart/Services/VDCartService.h"

#include "Foundation/Url/Url.h"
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

namespace {

std::string segment(const std::string& text) { return platform::percentEncode(text, platform::Allowed::PathSegment); }

}  // namespace

platform::Ref<VDCartService> VDCartService::make(int method, std::string path, int authenticationMode,
                                                 ResponseModelType type) {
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
  service->responseModelType_ = type;
  return service;
}

void VDCartService::addDestinationHeaderIfNeed() {
  auto destination = VDCoreUserDefaults::coreUserDefaults()->shippingDestination();
  if (!destination || !destination->zipCode() || destination->zipCode()->empty()) return;
  auto headers = config()->aditionalHeaders();
  headers["X-DESTINATION-VALUE"] = *destination->zipCode();
  config()->setAditionalHeaders(std::move(headers));
}

platform::Ref<VDCartService> VDCartService::getCart() {
  auto service = make(VDNetworkingHttpMethodGET, "", VDRestClientAuthenticationModeUser);
  service->addDestinationHeaderIfNeed();
  return service;
}

platform::Ref<VDCartService> VDCartService::getCartInfo() {
  return make(VDNetworkingHttpMethodGET, "/info", VDRestClientAuthenticationModeSignedIn, kCartInfo);
}

platform::Ref<VDCartService> VDCartService::getShippingOptionsForType(const std::string& type) {
  auto service = make(VDNetworkingHttpMethodGET, "/shipping/" + segment(type), VDRestClientAuthenticationModeUser,
                      kShippingOptions);
  service->addDestinationHeaderIfNeed();
  return service;
}

platform::Ref<VDCartService> VDCartService::removeNotificationWithItemId(const std::string& itemId) {
  return make(VDNetworkingHttpMethodDELETE, "/items/" + segment(itemId) + "/notifications",
              VDRestClientAuthenticationModeUser);
}

platform::Ref<VDCartService> VDCartService::removeItemWithId(const std::string& itemId) {
  if (itemId.empty()) return nullptr;
  return make(VDNetworkingHttpMethodDELETE, "/items/" + segment(itemId), VDRestClientAuthenticationModeUser);
}

boost::json::object VDCartService::bodyDictionaryForItemIdAndVariationIdAndQuantityInSaveList(
    const std::string& itemId, const std::optional<std::string>& variationId, const std::optional<int64_t>& quantity,
    bool inSaveList) {
  boost::json::object body{{"item_id", itemId}};
  if (variationId) body["variation_id"] = *variationId;
  body["quantity"] = quantity.value_or(1);
  if (inSaveList) body["status"] = "saved_for_later";
  return body;
}

platform::Ref<VDCartService> VDCartService::addItemWithIdAndVariationIdAndQuantityInSaveList(
    const std::string& itemId, const std::optional<std::string>& variationId, const std::optional<int64_t>& quantity,
    bool inSaveList) {
  if (itemId.empty()) return nullptr;
  auto service = make(VDNetworkingHttpMethodPOST, "/items", VDRestClientAuthenticationModeUser);
  service->config()->setBodyDic(
      bodyDictionaryForItemIdAndVariationIdAndQuantityInSaveList(itemId, variationId, quantity, inSaveList));
  return service;
}

platform::Ref<VDCartService> VDCartService::addItems(const std::vector<platform::Ref<VDCartItem>>& items) {
  if (items.empty()) return nullptr;
  boost::json::array body;
  for (const auto& item : items) {
    if (item)
      body.emplace_back(bodyDictionaryForItemIdAndVariationIdAndQuantityInSaveList(item->itemId, item->variationId,
                                                                                   item->quantity, false));
  }
  auto service = make(VDNetworkingHttpMethodPOST, "/items/bulk", VDRestClientAuthenticationModeUser);
  service->config()->setBody(platform::json::stringifyPretty(body));
  return service;
}

platform::Ref<VDCartService> VDCartService::moveToListWithNameAndItemWithId(const std::string& listName,
                                                                            const std::string& itemId) {
  if (listName.empty() || itemId.empty()) return nullptr;
  auto service = make(VDNetworkingHttpMethodPUT, "/items/" + segment(itemId), VDRestClientAuthenticationModeUser);
  service->config()->setBodyDic({{"list", listName}});
  return service;
}

platform::Ref<VDCartService> VDCartService::changeQuantityWithItemIdAndQuantity(
    const std::string& itemId, const std::optional<int64_t>& quantity) {
  if (itemId.empty() || !quantity) return nullptr;
  auto service = make(VDNetworkingHttpMethodPUT, "/items/" + segment(itemId), VDRestClientAuthenticationModeUser);
  service->config()->setBodyDic({{"quantity", *quantity}});
  return service;
}

platform::Ref<VDCartService> VDCartService::changeShippingTypeValue(const std::optional<std::string>& type,
                                                                    const std::optional<std::string>& value) {
  if (!type || !value) return nullptr;
  auto service = make(VDNetworkingHttpMethodPUT, "/shipping", VDRestClientAuthenticationModeUser);
  service->config()->setBodyDic({{"type", *type}, {"value", *value}});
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
