#include "VDSearch/Tracking/VDSearchAdvertoService.h"

#include "Foundation/Errors/Log.h"
#include "Foundation/Url/Url.h"
#include "VDNetworking/Transport/VDNetworkingSessionManager.h"

VD_REGISTER_CLASS(VDSearchAdvertoService, platform::Object);

namespace {

constexpr int64_t kCancelledCode = -999;
constexpr int kFirstFailureStatus = 400;

bool isWebAddress(const std::string& text) {
  auto url = platform::Url::parse(text);
  return url && (url->scheme() == "https" || url->scheme() == "http");
}

}  // namespace

void VDSearchAdvertoService::dispatch() {
  if (dispatched_) return;
  dispatched_ = true;
  if (!isWebAddress(url_)) {
    platform::log::info("VDSearch", "advert click without a web address: nothing sent");
    return;
  }
  platform::HttpRequest request(url_, "GET");
  VDNetworkingRequestOptions options;
  options.authenticationMode = VDRestClientAuthenticationModeNone;
  options.applyInterceptors = false;
  auto self = this->self<VDSearchAdvertoService>();
  VDNetworkingSessionManager::sharedInstance()->sendRequest(
      std::move(request), options,
      [self](platform::Result<platform::HttpResponse> result) { self->finish(std::move(result)); });
}

void VDSearchAdvertoService::finish(platform::Result<platform::HttpResponse> result) {
  auto self = this->self<VDSearchAdvertoService>();
  if (!result.ok()) {
    const auto& error = result.error();
    const auto& block = error.code == kCancelledCode ? canceledBlock_ : failureBlock_;
    if (block) block(self, error);
    return;
  }
  if (result->statusCode >= kFirstFailureStatus) {
    if (failureBlock_) failureBlock_(self, VDNetworkingOperationError("NSURLErrorDomain", result->statusCode));
    return;
  }
  if (!successBlock_) return;
  auto parsed = platform::json::parse(result->body);
  successBlock_(self, parsed.ok() ? std::optional<platform::json::Value>(*parsed) : std::nullopt);
}
