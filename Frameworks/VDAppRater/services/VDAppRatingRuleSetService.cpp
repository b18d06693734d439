#include "VDAppRater/services/VDAppRatingRuleSetService.h"

#include "Foundation/Json/Json.h"
#include "Foundation/Threads/MainLoop.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"

VD_REGISTER_CLASS(VDAppRatingRuleSetService, Object);

namespace {

platform::Error rulesError(int64_t code, const std::string& message) {
  platform::Error error;
  error.domain = kVDAppRatingRulesErrorDomain;
  error.code = code;
  error.userInfo["message"] = message;
  return error;
}

}  // namespace

std::string VDAppRatingRuleSetService::urlForVersion(int64_t version) {
  return VDNetworkingEnvironment::baseURLString(VDApiHost::Mobile) +
         "/review_rules?version=" + std::to_string(version) + "&platform=ios";
}

platform::Ref<platform::HttpTask> VDAppRatingRuleSetService::makeCallWithForVersionWithSuccessBlockFailBlock(
    int64_t version, SuccessBlock success, FailureBlock failure) {
  platform::assertOnMainLoop();
  if (dataTask_) dataTask_->cancel();
  successBlock_ = std::move(success);
  failureBlock_ = std::move(failure);
  version_ = version;
  platform::Weak<VDAppRatingRuleSetService> weak = self<VDAppRatingRuleSetService>();
  auto generation = ++generation_;
  dataTask_ = platform::HttpClient::shared()->send(platform::HttpRequest(urlForVersion(version)),
                                                   [weak, generation](platform::Result<platform::HttpResponse> result) {
                                                     auto service = weak.lock();
                                                     if (!service || service->generation_ != generation) return;
                                                     if (!result) return service->didFailWithError(result.error());
                                                     service->didLoadResponse(result.value());
                                                   });
  return dataTask_;
}

void VDAppRatingRuleSetService::didLoadResponse(const platform::HttpResponse& response) {
  if (!successBlock_) return clear();
  if (response.statusCode < 200 || response.statusCode > 299)
    return fail(rulesError(response.statusCode, "HTTP status " + std::to_string(response.statusCode)));
  auto parsed = platform::json::parse(response.body);
  const auto* document = parsed ? platform::json::asObject(parsed.value()) : nullptr;
  if (!document) return fail(rulesError(400, "not a dictionary"));
  auto ruleSet = VDAppRatingRuleSet::ruleSetWithDictionary(*document);
  if (version_ > 0 && ruleSet->version < static_cast<uint64_t>(version_)) return fail(rulesError(409, "older version"));
  auto success = std::move(successBlock_);
  clear();
  success(self<VDAppRatingRuleSetService>(), ruleSet);
}

void VDAppRatingRuleSetService::didFailWithError(const platform::Error& error) { fail(error); }

void VDAppRatingRuleSetService::fail(const platform::Error& error) {
  auto failure = std::move(failureBlock_);
  clear();
  if (failure) failure(self<VDAppRatingRuleSetService>(), error);
}

void VDAppRatingRuleSetService::clear() {
  successBlock_ = nullptr;
  failureBlock_ = nullptr;
  dataTask_ = nullptr;
}

void VDAppRatingRuleSetService::invalidate() {
  ++generation_;
  if (dataTask_) dataTask_->cancel();
  dataTask_ = nullptr;
}
