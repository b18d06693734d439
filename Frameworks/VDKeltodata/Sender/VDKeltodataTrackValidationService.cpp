#include "VDKeltodata/Sender/VDKeltodataTrackValidationService.h"

#include "Foundation/Json/Json.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"

VD_REGISTER_ABSTRACT_CLASS(VDKeltodataTrackValidationService, VDRestClientService);

VDKeltodataTrackValidationService::VDKeltodataTrackValidationService(platform::Ref<VDKeltodataTrackInPool> track)
    : trackToValidate_(std::move(track)) {
  auto config = std::make_shared<VDNetworkingConfigurationDataJSON>();
  config->setHttpMethod(VDNetworkingHttpMethodPOST);
  config->setBaseURLString(VDNetworkingEnvironment::baseURLString(VDApiHost::Api));
  config->setPath("/keltodata/catalog/validate");
  config->setBody(trackToValidate_ ? trackToValidate_->jsonPayload() : std::string("{}"));
  setConfig(config);
}

void VDKeltodataTrackValidationService::parseWithVDResponseWithCompletionBlock(
    const platform::Ref<VDNetworkingOperationResponse>& response, VDRestClientServiceCompletionBlock completion) {
  std::any result;
  if (auto data = response ? response->responseData() : std::nullopt) {
    if (auto json = platform::json::parse(*data)) result = std::move(json.value());
  }
  completion(std::move(result));
}

void VDKeltodataTrackValidationService::onServiceSuccessParseFinished(const std::any& result) {
  if (successBlock_) successBlock_(self<VDKeltodataTrackValidationService>(), result);
}

void VDKeltodataTrackValidationService::onServiceFinishWithError(const VDNetworkingOperationError& error) {
  if (failureBlock_) failureBlock_(self<VDKeltodataTrackValidationService>(), error);
}

void VDKeltodataTrackValidationService::onServiceCanceled(const VDNetworkingOperationError& error) {
  if (canceledBlock_) canceledBlock_(self<VDKeltodataTrackValidationService>(), error);
}
