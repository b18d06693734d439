#pragma once
// One upload of a batch of pending tracks: POST to the tracking host (kVDKeltodataURI()) at "/tracks", or at
// "/tracks/mobile" for a batch of non-default streams (each track then carries its "stream_name"). The body
// is `{ "tracks" : [` + the tracks' compact JSON joined by "," + `]}`, gzip-compressed with
// "Content-Encoding: gzip" (sent plain, without that header, when compression fails).
//
// The outcome reaches exactly one callback, on the main loop: success with the answer body read as JSON (an
// empty std::any when it is empty or not JSON), failure with the error (code = HTTP status for an answer of
// 400 and above), or cancellation.

#include <any>
#include <functional>
#include <mutex>
#include <string>

#include "VDKeltodata/Persistence/VDKeltodataDAO.h"
#include "VDNetworking/Service/VDRestClientService.h"

// The tracking endpoint's base address: the tracking host of the networking environment (a setting; the API
// base override moves it with every other host).
std::string kVDKeltodataURI();

class VDKeltodataTrackSenderService : public VDRestClientService {
  VD_OBJECT(VDKeltodataTrackSenderService)

 public:
  using SuccessBlock = std::function<void(const platform::Ref<VDKeltodataTrackSenderService>&, const std::any&)>;
  using FailureBlock =
      std::function<void(const platform::Ref<VDKeltodataTrackSenderService>&, const VDNetworkingOperationError&)>;

  // initWithTracks:isCustomStreamTrack: builds and installs the whole configuration; the list is not kept.
  VDKeltodataTrackSenderService(const VDKeltodataTrackPool& tracks, bool isCustomStreamTrack);

  // The body before compression. With the flag set, each track first gets its stream under "stream_name".
  static std::string buildTracksPayload(const VDKeltodataTrackPool& tracks, bool isCustomStreamTrack);

  void setSuccessBlock(SuccessBlock block);
  void setFailureBlock(FailureBlock block);
  void setCanceledBlock(FailureBlock block);

  void parseWithVDResponseWithCompletionBlock(const platform::Ref<VDNetworkingOperationResponse>& response,
                                              VDRestClientServiceCompletionBlock completion) override;
  void onServiceSuccessParseFinished(const std::any& result) override;
  void onServiceFinishWithError(const VDNetworkingOperationError& error) override;
  void onServiceCanceled(const VDNetworkingOperationError& error) override;

 protected:
  // For the debug sender: the configuration is made the same way but never used.
  SuccessBlock successBlock() const;
  FailureBlock failureBlock() const;
  FailureBlock canceledBlock() const;

 private:
  mutable std::mutex mutex_;
  SuccessBlock successBlock_;
  FailureBlock failureBlock_;
  FailureBlock canceledBlock_;
};
