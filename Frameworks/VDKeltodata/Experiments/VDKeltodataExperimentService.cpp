#include "VDKeltodata/Experiments/VDKeltodataExperimentService.h"

#include "Foundation/Json/Json.h"
#include "Foundation/Threads/MainLoop.h"
#include "Foundation/Url/Url.h"
#include "VDKeltodata/Tracker/VDKeltodata.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Service/VDRestClientServiceManager.h"

VD_REGISTER_CLASS(VDKeltodataExperimentService, VDRestClientService);

namespace {
// The format with its one placeholder replaced.
std::string fillPath(const std::string& format, const std::string& segment) {
  std::string filled = format;
  if (auto at = filled.find("%@"); at != std::string::npos) filled.replace(at, 2, segment);
  return filled;
}
}  // namespace

VDKeltodataExperimentService::VDKeltodataExperimentService() : path_(kPathFormat) {
  auto config = std::make_shared<VDNetworkingConfigurationDataJSON>();
  config->setHttpMethod(VDNetworkingHttpMethodGET);
  config->setBaseURLString(VDNetworkingEnvironment::baseURLString(VDApiHost::Api));
  config->setQueryParams({{kPlatformParameter, kPlatformValue}});
  setConfig(config);
}

void VDKeltodataExperimentService::setSuccessBlock(ResultBlock block) {
  std::lock_guard lock(blocksMutex_);
  successBlock_ = std::move(block);
}
void VDKeltodataExperimentService::setFailureBlock(ErrorBlock block) {
  std::lock_guard lock(blocksMutex_);
  failureBlock_ = std::move(block);
}
void VDKeltodataExperimentService::setCanceledBlock(ErrorBlock block) {
  std::lock_guard lock(blocksMutex_);
  canceledBlock_ = std::move(block);
}
VDKeltodataExperimentService::ResultBlock VDKeltodataExperimentService::successBlock() const {
  std::lock_guard lock(blocksMutex_);
  return successBlock_;
}
VDKeltodataExperimentService::ErrorBlock VDKeltodataExperimentService::failureBlock() const {
  std::lock_guard lock(blocksMutex_);
  return failureBlock_;
}
VDKeltodataExperimentService::ErrorBlock VDKeltodataExperimentService::canceledBlock() const {
  std::lock_guard lock(blocksMutex_);
  return canceledBlock_;
}

void VDKeltodataExperimentService::dispatch() {
  auto uid = VDKeltodata::getUid();
  if (!uid || uid->empty()) {
    // Without the device's id the path has no last segment: nothing is asked.
    auto self = this->self<VDKeltodataExperimentService>();
    platform::dispatchAsyncMain([self] {
      self->onServiceFinishWithError(
          vdnetworking::makeError(platform::URLError::kBadURL, "No unique id for the experiments request"));
    });
    return;
  }
  config()->setPath(fillPath(path_, platform::percentEncode(*uid, platform::Allowed::PathSegment)));
  VDRestClientServiceManager::sharedInstance()->enqueueService(self<VDKeltodataExperimentService>());
}

void VDKeltodataExperimentService::parseWithVDResponseWithCompletionBlock(
    const platform::Ref<VDNetworkingOperationResponse>& response, VDRestClientServiceCompletionBlock completion) {
  auto data = response ? response->responseData() : std::nullopt;
  if (!data) {
    // An answer without a body holds no assignments.
    completion(platform::json::Value(platform::json::Array()));
    return;
  }
  auto parsed = platform::json::parse(*data);
  completion(parsed.ok() ? std::any(std::move(parsed).value()) : std::any());
}

void VDKeltodataExperimentService::onServiceSuccessParseFinished(const std::any& result) {
  if (auto block = successBlock()) block(self<VDKeltodataExperimentService>(), result);
}

void VDKeltodataExperimentService::onServiceFinishWithError(const VDNetworkingOperationError& error) {
  if (auto block = failureBlock()) block(self<VDKeltodataExperimentService>(), error);
}

void VDKeltodataExperimentService::onServiceCanceled(const VDNetworkingOperationError& error) {
  if (auto block = canceledBlock()) block(self<VDKeltodataExperimentService>(), error);
}
