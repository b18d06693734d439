#pragma once
// Checks one track against the server's track catalog: POST of the track's compact JSON (plain) to
// "/keltodata/catalog/validate" on the marketplace API host. Its hooks behave as the upload request's.

#include "VDKeltodata/Sender/VDKeltodataTrackSenderService.h"

class VDKeltodataTrackValidationService : public VDRestClientService {
  VD_OBJECT(VDKeltodataTrackValidationService)

 public:
  using SuccessBlock = std::function<void(const platform::Ref<VDKeltodataTrackValidationService>&, const std::any&)>;
  using FailureBlock =
      std::function<void(const platform::Ref<VDKeltodataTrackValidationService>&, const VDNetworkingOperationError&)>;

  // initWithTrack:
  explicit VDKeltodataTrackValidationService(platform::Ref<VDKeltodataTrackInPool> track);

  const platform::Ref<VDKeltodataTrackInPool>& trackToValidate() const { return trackToValidate_; }

  void setSuccessBlock(SuccessBlock block) { successBlock_ = std::move(block); }
  void setFailureBlock(FailureBlock block) { failureBlock_ = std::move(block); }
  void setCanceledBlock(FailureBlock block) { canceledBlock_ = std::move(block); }

  void parseWithVDResponseWithCompletionBlock(const platform::Ref<VDNetworkingOperationResponse>& response,
                                              VDRestClientServiceCompletionBlock completion) override;
  void onServiceSuccessParseFinished(const std::any& result) override;
  void onServiceFinishWithError(const VDNetworkingOperationError& error) override;
  void onServiceCanceled(const VDNetworkingOperationError& error) override;

 private:
  platform::Ref<VDKeltodataTrackInPool> trackToValidate_;
  SuccessBlock successBlock_;
  FailureBlock failureBlock_;
  FailureBlock canceledBlock_;
};
