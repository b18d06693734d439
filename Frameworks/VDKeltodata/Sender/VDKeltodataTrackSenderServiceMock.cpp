#include "VDKeltodata/Sender/VDKeltodataTrackSenderServiceMock.h"

#include <random>

#include "Foundation/Errors/Log.h"
#include "Foundation/Threads/MainLoop.h"
#include "VDKeltodata/Sender/VDKeltodataTrackValidationService.h"
#include "VDNetworking/Service/VDRestClientServiceManager.h"

VD_REGISTER_ABSTRACT_CLASS(VDKeltodataTrackSenderServiceMock, VDKeltodataTrackSenderService);

namespace {
const char* const kCategory = "keltodata";
}

VDKeltodataTrackSenderServiceMock::VDKeltodataTrackSenderServiceMock(const VDKeltodataTrackPool& tracks,
                                                                     bool isCustomStreamTrack)
    : VDKeltodataTrackSenderService(tracks, isCustomStreamTrack), tracks_(tracks) {}

int64_t VDKeltodataTrackSenderServiceMock::drawFailures(int64_t n) {
  int64_t quarter = n / 4;
  if (quarter <= 1) return 0;
  thread_local std::mt19937_64 engine{std::random_device{}()};
  return std::uniform_int_distribution<int64_t>(0, quarter - 1)(engine);
}

void VDKeltodataTrackSenderServiceMock::start() {
  operationFinished_ = true;
  if (!successBlock()) return;
  platform::dispatchAsyncMain([self = self<VDKeltodataTrackSenderServiceMock>()] { self->simulate(); });
}

platform::json::Object VDKeltodataTrackSenderServiceMock::createResponseMockWithSuccessAndFailures(int64_t,
                                                                                                   int64_t failures) {
  platform::json::Array records;
  for (int64_t i = 0; i < failures; ++i) {
    records.push_back({{"status", 500},
                       {"error_code", "AccessDeniedException"},
                       {"error_message", "User: is not authorized to perform: kinesis:PutRecord on resource"}});
  }
  return {{"failed_record_count", failures},
          {"records", std::move(records)},
          {"configuration", {{"database_status_check_interval", 30}}}};
}

void VDKeltodataTrackSenderServiceMock::simulate() {
  auto n = static_cast<int64_t>(tracks_.size());
  auto failures = drawFailures(n);
  auto answer = createResponseMockWithSuccessAndFailures(n - failures, failures);
  for (int64_t i = 0; i < n - failures; ++i) {
    const auto& track = tracks_[static_cast<size_t>(i)];
    platform::log::info(kCategory, "Keltodata Track: " + track->jsonPayloadPretty());
    auto path = platform::json::stringFor(track->track, "path").value_or("");
    if (path.find("/unknown") != std::string::npos && level_ >= 2) {
      platform::log::warning(kCategory, "Unknown track: " + path);
    }
    validateTrack(track);
  }
  if (auto block = successBlock()) block(self<VDKeltodataTrackSenderService>(), platform::json::Value(answer));
}

void VDKeltodataTrackSenderServiceMock::validateTrack(const platform::Ref<VDKeltodataTrackInPool>& track) {
  VDRestClientServiceManager::sharedInstance()->enqueueService(createValidationService(track));
}

platform::Ref<VDKeltodataTrackValidationService> VDKeltodataTrackSenderServiceMock::createValidationService(
    const platform::Ref<VDKeltodataTrackInPool>& track) {
  auto service = std::make_shared<VDKeltodataTrackValidationService>(track);
  auto path = platform::json::stringFor(track->track, "path").value_or("");
  auto platformName =
      platform::json::stringFor(platform::json::objectFor(track->track, "device"), "platform").value_or("");
  auto level = level_;
  service->setSuccessBlock([level, path, platformName](const auto&, const std::any& answer) {
    auto value = std::any_cast<platform::json::Value>(&answer);
    if (value && value->is_object() && value->as_object().contains("passed") && level >= 1) {
      platform::log::info(
          kCategory, "Track " + path + " ( " + platformName + " ) validated succesfully against keltodata catalog");
    }
  });
  service->setFailureBlock([level, path, platformName](const auto&, const VDNetworkingOperationError& error) {
    auto body = error.userInfoString(VDNetworkingOperationErrorResponse).value_or("");
    auto parsed = platform::json::parse(body);
    if (parsed && parsed->is_object() && error.code == 400) {
      bool passed = platform::json::boolFor(*parsed, "passed").value_or(false);
      auto messages = platform::json::valueFor(*parsed, "messages");
      if (!passed && level >= 2) {
        platform::log::warning(kCategory, "Track " + path + " ( " + platformName +
                                              " ) does not validate against keltodata catalog. Reasons: " +
                                              (messages ? platform::json::stringify(*messages) : "(null)"));
      }
    } else if (level >= 2) {
      platform::log::warning(kCategory, "Could not validate your track " + path + " ( " + platformName + " ). " +
                                            error.localizedDescription());
    }
  });
  service->setCanceledBlock([level](const auto&, const VDNetworkingOperationError&) {
    if (level >= 2) platform::log::warning(kCategory, "Cancelation when validating track");
  });
  return service;
}
