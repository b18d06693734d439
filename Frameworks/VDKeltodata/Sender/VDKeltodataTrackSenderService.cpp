#include "VDKeltodata/Sender/VDKeltodataTrackSenderService.h"

#include "Foundation/Json/Json.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDSquasha/Compression/VDSquasha.h"

VD_REGISTER_ABSTRACT_CLASS(VDKeltodataTrackSenderService, VDRestClientService);

std::string kVDKeltodataURI() { return VDNetworkingEnvironment::baseURLString(VDApiHost::Tracking); }

VDKeltodataTrackSenderService::VDKeltodataTrackSenderService(const VDKeltodataTrackPool& tracks,
                                                             bool isCustomStreamTrack) {
  auto config = std::make_shared<VDNetworkingConfigurationDataJSON>();
  auto body = buildTracksPayload(tracks, isCustomStreamTrack);
  config->setBaseURLString(kVDKeltodataURI());
  config->setHttpMethod(VDNetworkingHttpMethodPOST);
  config->setPath(isCustomStreamTrack ? "/tracks/mobile" : "/tracks");
  if (auto compressed = dataByGZipCompressingWithError(body)) {
    config->setBody(std::move(compressed.value()));
    config->setAditionalHeaders({{"Content-Encoding", "gzip"}});
  } else {
    config->setBody(std::move(body));
  }
  setConfig(config);
}

std::string VDKeltodataTrackSenderService::buildTracksPayload(const VDKeltodataTrackPool& tracks,
                                                              bool isCustomStreamTrack) {
  std::string body = "{ \"tracks\" : [";
  bool first = true;
  for (const auto& track : tracks) {
    if (!track) continue;
    if (isCustomStreamTrack) track->track["stream_name"] = track->streamName;
    if (!first) body += ",";
    body += track->jsonPayload();
    first = false;
  }
  body += "]}";
  return body;
}

void VDKeltodataTrackSenderService::setSuccessBlock(SuccessBlock block) {
  std::lock_guard lock(mutex_);
  successBlock_ = std::move(block);
}
void VDKeltodataTrackSenderService::setFailureBlock(FailureBlock block) {
  std::lock_guard lock(mutex_);
  failureBlock_ = std::move(block);
}
void VDKeltodataTrackSenderService::setCanceledBlock(FailureBlock block) {
  std::lock_guard lock(mutex_);
  canceledBlock_ = std::move(block);
}
VDKeltodataTrackSenderService::SuccessBlock VDKeltodataTrackSenderService::successBlock() const {
  std::lock_guard lock(mutex_);
  return successBlock_;
}
VDKeltodataTrackSenderService::FailureBlock VDKeltodataTrackSenderService::failureBlock() const {
  std::lock_guard lock(mutex_);
  return failureBlock_;
}
VDKeltodataTrackSenderService::FailureBlock VDKeltodataTrackSenderService::canceledBlock() const {
  std::lock_guard lock(mutex_);
  return canceledBlock_;
}

void VDKeltodataTrackSenderService::parseWithVDResponseWithCompletionBlock(
    const platform::Ref<VDNetworkingOperationResponse>& response, VDRestClientServiceCompletionBlock completion) {
  std::any result;
  if (auto data = response ? response->responseData() : std::nullopt) {
    if (auto json = platform::json::parse(*data)) result = std::move(json.value());
  }
  completion(std::move(result));
}

void VDKeltodataTrackSenderService::onServiceSuccessParseFinished(const std::any& result) {
  if (auto block = successBlock()) block(self<VDKeltodataTrackSenderService>(), result);
}

void VDKeltodataTrackSenderService::onServiceFinishWithError(const VDNetworkingOperationError& error) {
  if (auto block = failureBlock()) block(self<VDKeltodataTrackSenderService>(), error);
}

void VDKeltodataTrackSenderService::onServiceCanceled(const VDNetworkingOperationError& error) {
  if (auto block = canceledBlock()) block(self<VDKeltodataTrackSenderService>(), error);
}
