#include "VDVIP/Services/VDVIPBaseService.h"

#include "Foundation/Http/HttpClient.h"
#include "Foundation/Threads/MainLoop.h"
#include "Foundation/Url/Url.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Operations/VDNetworkingConfigurationDataJSON.h"
#include "VDNetworking/Operations/VDNetworkingOperationResponse.h"
#include "VDNetworking/Service/VDRestClientServiceManager.h"
#include "VDNetworking/Session/VDRestClientAuthenticationMode.h"

VD_REGISTER_CLASS(VDVIPBaseService, VDRestClientService);
VD_REGISTER_CLASS(VDVIPProductAdService, VDVIPBaseService);

void VDVIPBaseService::setParseRequestBlock(ParseRequestBlock block) {
  std::lock_guard lock(mutex_);
  blocks_.parse = std::move(block);
}

void VDVIPBaseService::setSuccessBlock(SuccessBlock block) {
  std::lock_guard lock(mutex_);
  blocks_.success = std::move(block);
}

void VDVIPBaseService::setFailureBlock(FailureBlock block) {
  std::lock_guard lock(mutex_);
  blocks_.failure = std::move(block);
}

void VDVIPBaseService::setCanceledBlock(FailureBlock block) {
  std::lock_guard lock(mutex_);
  blocks_.canceled = std::move(block);
}

VDVIPBaseService::Blocks VDVIPBaseService::blocks() const {
  std::lock_guard lock(mutex_);
  return blocks_;
}

void VDVIPBaseService::dispatch() {
  VDRestClientServiceManager::sharedInstance()->enqueueService(self<VDVIPBaseService>());
}

void VDVIPBaseService::parseWithVDResponseWithCompletionBlock(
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

void VDVIPBaseService::onServiceSuccessParseFinished(const std::any& result) {
  if (const auto* refused = std::any_cast<platform::Error>(&result)) {
    onServiceFinishWithError(*refused);
    return;
  }
  if (auto success = blocks().success) success(self<VDVIPBaseService>(), result);
}

void VDVIPBaseService::onServiceFinishWithError(const VDNetworkingOperationError& error) {
  if (auto failure = blocks().failure) failure(self<VDVIPBaseService>(), error);
}

void VDVIPBaseService::onServiceCanceled(const VDNetworkingOperationError& error) {
  if (auto canceled = blocks().canceled) canceled(self<VDVIPBaseService>(), error);
}

std::string VDVIPBaseService::routedApiURL(const std::string& clickURL) {
  for (auto host : {VDApiHost::FrontEnd, VDApiHost::Api, VDApiHost::Mobile}) {
    for (auto environment : {VDNetworkingEnvironmentKind::Production, VDNetworkingEnvironmentKind::Beta}) {
      auto known = VDNetworkingEnvironment::knownBaseURLString(host, environment) + "/";
      if (clickURL.starts_with(known)) {
        return VDNetworkingEnvironment::baseURLString(host) + clickURL.substr(known.size() - 1);
      }
    }
  }
  return clickURL;
}

platform::Ref<VDVIPProductAdService> VDVIPProductAdService::productAdServiceWithClickURL(const std::string& given) {
  const std::string clickURL = routedApiURL(given);
  auto url = platform::Url::parse(clickURL);
  if (!url || (url->scheme() != "https" && url->scheme() != "http")) return nullptr;
  auto config = std::make_shared<VDNetworkingConfigurationDataJSON>();
  config->setHttpMethod(0);
  config->setBaseURLString(clickURL);
  auto service = std::make_shared<VDVIPProductAdService>();
  service->setConfig(config);
  service->setAuthenticationMode(VDRestClientAuthenticationModeNone);
  return service;
}

void VDVIPProductAdService::performRequest() {
  auto config = this->config();
  platform::HttpRequest request(config ? config->baseURLString() : std::string(), "GET");
  platform::HttpClient::shared()->send(std::move(request), [self = self<VDVIPProductAdService>()](auto) {
    if (self->claimOutcome()) self->finish();  // the answer is not used
  });
}
