#pragma once
// The request for the device's experiment assignments: GET "/experiments/assignments/<unique id>" with
// "platform=/mobile/ios" on the marketplace API host (VDNetworkingEnvironment's Api host, so the API base
// setting moves it). The unique id is the tracker's (VDKeltodata::getUid), encoded as one path segment.
//
// Each hook calls its callback, when set, with the service and its argument: the success callback gets the
// parsed body (a platform::json::Value; an answer without a body reads as an empty array; a body that is not
// JSON gives an empty std::any), the failure and cancel callbacks the error. Hooks run on the main loop.

#include <any>
#include <functional>
#include <mutex>
#include <string>

#include "VDNetworking/Service/VDRestClientService.h"

class VDKeltodataExperimentService : public VDRestClientService {
  VD_OBJECT(VDKeltodataExperimentService)

 public:
  using ResultBlock =
      std::function<void(const platform::Ref<VDKeltodataExperimentService>& service, const std::any& result)>;
  using ErrorBlock = std::function<void(const platform::Ref<VDKeltodataExperimentService>& service,
                                        const VDNetworkingOperationError& error)>;

  static inline const std::string kPathFormat = "/experiments/assignments/%@";
  static inline const std::string kPlatformParameter = "platform";
  static inline const std::string kPlatformValue = "/mobile/ios";

  // Makes the GET configuration (base, query) and sets `path` to the format.
  VDKeltodataExperimentService();

  const std::string& path() const { return path_; }

  void setSuccessBlock(ResultBlock block);
  void setFailureBlock(ErrorBlock block);
  void setCanceledBlock(ErrorBlock block);

  // Fills the path with the tracker's unique id and enqueues the service on the shared service manager.
  // Without a unique id nothing is sent: the failure callback gets an error (code -1000) on the main loop.
  void dispatch();

  void parseWithVDResponseWithCompletionBlock(const platform::Ref<VDNetworkingOperationResponse>& response,
                                              VDRestClientServiceCompletionBlock completion) override;
  void onServiceSuccessParseFinished(const std::any& result) override;
  void onServiceFinishWithError(const VDNetworkingOperationError& error) override;
  void onServiceCanceled(const VDNetworkingOperationError& error) override;

 private:
  ResultBlock successBlock() const;
  ErrorBlock failureBlock() const;
  ErrorBlock canceledBlock() const;

  std::string path_;
  mutable std::mutex blocksMutex_;  // the three callbacks are read and set from any thread
  ResultBlock successBlock_;
  ErrorBlock failureBlock_;
  ErrorBlock canceledBlock_;
};
