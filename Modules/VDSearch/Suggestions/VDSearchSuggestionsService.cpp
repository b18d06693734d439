#include "VDSearch/Suggestions/VDSearchSuggestionsService.h"

#include "Foundation/Errors/Log.h"
#include "Foundation/Url/Url.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Operations/VDNetworkingConfigurationDataJSON.h"
#include "VDNetworking/Operations/VDNetworkingOperationResponse.h"
#include "VDSearch/Model/VDSearchRecordReading.h"

VD_REGISTER_CLASS(VDSearchSuggestionsService, VDRestClientService);

std::string VDSearchSuggestionsService::kSuggestionsURL() {
  return VDNetworkingEnvironment::baseURLString(VDApiHost::Api);
}

VDSearchSuggestionsService::VDSearchSuggestionsService() {
  auto siteId = VDCoreUserDefaults::coreUserDefaults()->siteId().value_or("");
  auto config = std::make_shared<VDNetworkingConfigurationDataJSON>();
  config->setHttpMethod(VDNetworkingHttpMethodGET);
  config->setBaseURLString(kSuggestionsURL());
  config->setPath("/sites/" + platform::percentEncode(siteId, platform::Allowed::PathSegment) + "/autosuggest");
  setConfig(config);
}

void VDSearchSuggestionsService::setSearchQuery(const std::string& text) {
  config()->setQueryParams({{"q", text}, {"api_version", "2"}, {"showFilters", "true"}});
}

std::optional<platform::json::Value> VDSearchSuggestionsService::jsonSerializedFromNetworkingOperationResponse(
    const platform::Ref<VDNetworkingOperationResponse>& response) {
  auto body = response ? response->responseData() : std::nullopt;
  if (!body) return std::nullopt;
  auto json = platform::json::parse(*body);
  if (!json) return std::nullopt;
  return std::move(*json);
}

platform::Ref<VDSearchSuggestionsServiceResults> VDSearchSuggestionsService::suggestionsFromJSON(
    const platform::json::Value* answer) {
  auto suggests = vdsearch::recordsForKey(answer, "suggested_queries", [](const platform::json::Object& object) {
    return VDSearchSuggestion::initWidthDictionary(object);
  });
  return VDSearchSuggestionsServiceResults::initWithQueryAndSuggests(vd_stringForKey(answer, "q"), std::move(suggests));
}

void VDSearchSuggestionsService::parseWithVDResponseWithCompletionBlock(
    const platform::Ref<VDNetworkingOperationResponse>& response, VDRestClientServiceCompletionBlock completion) {
  auto json = jsonSerializedFromNetworkingOperationResponse(response);
  auto results = suggestionsFromJSON(json ? &*json : nullptr);
  if (!completion) {
    platform::log::warning("VDSearch", "completitionBlock is nill");
    return;
  }
  completion(results);
}

void VDSearchSuggestionsService::onServiceSuccessParseFinished(const std::any& result) {
  auto delegate = delegate_.lock();
  const auto* results = std::any_cast<platform::Ref<VDSearchSuggestionsServiceResults>>(&result);
  if (delegate && results && *results) {
    delegate->suggestionsServiceDidEndWithSuggestions(self<VDSearchSuggestionsService>(), *results);
  }
}

void VDSearchSuggestionsService::onServiceFinishWithError(const VDNetworkingOperationError& error) {
  if (auto delegate = delegate_.lock()) {
    delegate->suggestionsServiceDidFailWithError(self<VDSearchSuggestionsService>(), error);
  }
}

void VDSearchSuggestionsService::onServiceCanceled(const VDNetworkingOperationError& error) {
  onServiceFinishWithError(error);
}
